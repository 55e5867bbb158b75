#pragma once

#include "app/iconfile.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVector>

// One line of the dialog: the condition on the derivative whose order is the row's index.
struct ConditionRow
{
    QLabel *label = nullptr;
    QLineEdit *pointEdit = nullptr;
    QLineEdit *valueEdit = nullptr;
};

namespace Ui {

// The widgets of the initial-conditions dialog; the dialog owns them through its layout.
class ConditionsWindow
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *grid = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QVector<ConditionRow> rows;
    QPushButton *cancelButton = nullptr;
    QIcon cancelButtonIcon;
    QPushButton *okButton = nullptr;
    QIcon okButtonIcon;

    // Builds rowCount empty rows, y'' ( [point] ) = [value] each, and the two buttons.
    void setupUi(QDialog *dialog, int rowCount)
    {
        grid = new QGridLayout();
        // Each row is given 25 pixels, field and gap together; the window's height is
        // counted from that, and a spacing on top would squeeze the rows below it.
        grid->setVerticalSpacing(0);
        rows.reserve(rowCount);
        for (int r = 0; r < rowCount; ++r) {
            ConditionRow row;
            row.label = new QLabel(dialog);
            row.pointEdit = new QLineEdit(dialog);
            row.valueEdit = new QLineEdit(dialog);
            grid->setRowMinimumHeight(r, 25);
            grid->addWidget(row.label, r, 0);
            grid->addWidget(row.pointEdit, r, 1);
            grid->addWidget(new QLabel(QStringLiteral(") ="), dialog), r, 2);
            grid->addItem(new QSpacerItem(50, 1, QSizePolicy::Minimum, QSizePolicy::Minimum),
                          r, 3);
            grid->addWidget(row.valueEdit, r, 4);
            rows.append(row);
        }

        cancelButton = new QPushButton(QStringLiteral("&Cancel"), dialog);
        cancelButtonIcon = IconFile::icon(QStringLiteral(":/icons/icons/cancel.ico"));
        cancelButton->setIcon(cancelButtonIcon);

        okButton = new QPushButton(QStringLiteral("&OK"), dialog);
        okButtonIcon = IconFile::icon(QStringLiteral(":/icons/icons/ok.ico"));
        okButton->setIcon(okButtonIcon);
        okButton->setDefault(true);

        buttonRow = new QHBoxLayout();
        buttonRow->addStretch();
        buttonRow->addWidget(cancelButton);
        buttonRow->addWidget(okButton);

        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->addLayout(grid);
        verticalLayout->addSpacing(10);
        verticalLayout->addLayout(buttonRow);
    }
};

} // namespace Ui
