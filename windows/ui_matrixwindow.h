#pragma once

#include "app/iconfile.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ui {

// The frame of the fundamental matrix window; the dialog puts the cells into grid.
class MatrixWindow
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *grid = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QLabel *determinantLabel = nullptr;
    QPushButton *okButton = nullptr;
    QIcon okButtonIcon;

    // Builds the empty grid, the reminder line and OK.
    void setupUi(QDialog *dialog)
    {
        grid = new QGridLayout();
        // Each row is given 25 pixels, field and gap together; the window's height is
        // counted from that, and a spacing on top would squeeze the rows below it.
        grid->setVerticalSpacing(0);

        determinantLabel = new QLabel(QStringLiteral("determinant of this matrix = wronskian"),
                                      dialog);
        // A 2 x 2 or 3 x 3 window is narrower than this line beside OK in common fonts; it
        // breaks in two rather than being cut off, and only when the window is that narrow.
        determinantLabel->setWordWrap(true);

        okButton = new QPushButton(QStringLiteral("&OK"), dialog);
        okButtonIcon = IconFile::icon(QStringLiteral(":/icons/icons/ok.ico"));
        okButton->setIcon(okButtonIcon);

        buttonRow = new QHBoxLayout();
        buttonRow->addWidget(determinantLabel);
        buttonRow->addWidget(okButton);
        buttonRow->insertStretch(1);
        // Without a stretch factor the wrapped label would stay at its narrow preferred width
        // and give every spare pixel to the stretch.
        buttonRow->setStretchFactor(determinantLabel, 1);

        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->addLayout(grid);
        verticalLayout->addSpacing(10);
        verticalLayout->addLayout(buttonRow);
    }
};

} // namespace Ui
