#pragma once

#include "app/iconfile.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Ui {

// The widgets of the step-by-step window; the dialog owns them through its layout.
class StepsWindow
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QTextEdit *stepsText = nullptr;
    QPushButton *showMatrix = nullptr;
    QIcon showMatrixIcon;
    QPushButton *showGraph = nullptr;
    QPushButton *copyContents = nullptr;
    QIcon copyContentsIcon;
    QPushButton *okButton = nullptr;
    QIcon okButtonIcon;

    // Builds the text pane and the buttons; the dialog fills in the content and the wiring.
    void setupUi(QDialog *dialog)
    {
        stepsText = new QTextEdit(dialog);
        stepsText->setReadOnly(true);
        // Long steps scroll sideways: a wrapped formula is harder to read than a scrolled one.
        stepsText->setLineWrapMode(QTextEdit::NoWrap);
        stepsText->setFont(QFont(QStringLiteral("Times"), 16));

        showMatrix = new QPushButton(QStringLiteral("Show &fundamental matrix"), dialog);
        showMatrixIcon = IconFile::icon(QStringLiteral(":/icons/icons/matrix.ico"));
        showMatrix->setIcon(showMatrixIcon);

        showGraph = new QPushButton(QStringLiteral("Show &graph"), dialog);

        copyContents = new QPushButton(QStringLiteral("&Copy contents to clipboard"), dialog);
        copyContentsIcon = IconFile::icon(QStringLiteral(":/icons/icons/copyclbd.ico"));
        copyContents->setIcon(copyContentsIcon);

        okButton = new QPushButton(QStringLiteral("&OK"), dialog);
        okButtonIcon = IconFile::icon(QStringLiteral(":/icons/icons/ok.ico"));
        okButton->setIcon(okButtonIcon);
        okButton->setDefault(true);

        // Buttons that open further views of the solution go left of the stretch, next to
        // showMatrix; the stretch keeps copy and OK at the right edge whatever is added there.
        buttonRow = new QHBoxLayout();
        buttonRow->addWidget(showMatrix);
        buttonRow->addWidget(showGraph);
        buttonRow->addWidget(copyContents);
        buttonRow->addWidget(okButton);
        buttonRow->insertStretch(2);

        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->addWidget(stepsText);
        verticalLayout->addLayout(buttonRow);
    }
};

} // namespace Ui
