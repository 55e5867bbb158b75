#pragma once

#include "app/iconfile.h"
#include "windows/chartnames.h"

#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ui {

// The widgets of the graph window; the dialog owns them through its layout.
class GraphWindow
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QtCharts::QChartView *chartView = nullptr;
    QLabel *coordinates = nullptr;
    QPushButton *resetView = nullptr;
    QPushButton *okButton = nullptr;
    QIcon okButtonIcon;

    // Builds the chart view and the buttons; the dialog fills in the series and the wiring.
    void setupUi(QDialog *dialog)
    {
        // The view takes the chart and deletes it with itself.
        chartView = new QtCharts::QChartView(new QtCharts::QChart(), dialog);
        chartView->setRenderHint(QPainter::Antialiasing);
        chartView->setRubberBand(QtCharts::QChartView::RectangleRubberBand);
        // The coordinates follow the pointer without a button held down.
        chartView->viewport()->setMouseTracking(true);

        coordinates = new QLabel(dialog);
        coordinates->setObjectName(QStringLiteral("coordinates"));

        resetView = new QPushButton(QStringLiteral("&Reset"), dialog);
        // Return must close the dialog, not quietly undo the user's zoom.
        resetView->setAutoDefault(false);

        okButton = new QPushButton(QStringLiteral("&OK"), dialog);
        okButtonIcon = IconFile::icon(QStringLiteral(":/icons/icons/ok.ico"));
        okButton->setIcon(okButtonIcon);
        okButton->setDefault(true);

        buttonRow = new QHBoxLayout();
        buttonRow->addWidget(coordinates);
        buttonRow->addStretch();
        buttonRow->addWidget(resetView);
        buttonRow->addWidget(okButton);

        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->addWidget(chartView);
        verticalLayout->addLayout(buttonRow);
    }
};

} // namespace Ui
