/*
 * Builds the widget tree of a dialog in one call to setupUi, which must come before any use of the
 * pointers, as they are null until then. Two helpers make the labels; setupUi puts logos and page
 * labels into two titled groups and stacks these between a description and a button row. The rich
 * labels stay empty for the caller to fill. Qt parenting makes the dialog the owner of the
 * widgets, so this object only borrows them.
 */
#pragma once

#include "app/iconfile.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ui {

// The widgets of the About dialog; the dialog fills the page labels from the resources.
class AboutWindow
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *environmentGrid = nullptr;
    QGridLayout *supportGrid = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QLabel *descriptionLabel = nullptr;
    QGroupBox *environmentGroup = nullptr;
    QPixmap frameworkLogo;
    QLabel *frameworkLogoLabel = nullptr;
    QLabel *frameworkPageLabel = nullptr;
    QPixmap versionControlLogo;
    QLabel *versionControlLogoLabel = nullptr;
    QLabel *versionControlPageLabel = nullptr;
    QGroupBox *supportGroup = nullptr;
    QPixmap institutionLogo;
    QLabel *institutionLogoLabel = nullptr;
    QLabel *institutionPageLabel = nullptr;
    QLabel *noticeLabel = nullptr;
    QPushButton *okButton = nullptr;
    QIcon okButtonIcon;

    // Builds the groups, logos and buttons with empty page labels.
    void setupUi(QDialog *dialog)
    {
        descriptionLabel = richLabel(dialog);
        // The closing paragraph of the description is a long sentence; unwrapped it would
        // stretch the dialog far beyond the width of the groups below it.
        descriptionLabel->setWordWrap(true);

        environmentGroup = new QGroupBox(QStringLiteral("Programming environment"), dialog);
        environmentGrid = new QGridLayout(environmentGroup);
        // A picture that fails to load leaves the pixmap null; its label then shows nothing and
        // the rest is still built.
        frameworkLogo.load(QStringLiteral(":/images/qt-logo.png"));
        frameworkLogoLabel = logoLabel(frameworkLogo, environmentGroup);
        frameworkPageLabel = richLabel(environmentGroup);
        environmentGrid->addWidget(frameworkLogoLabel, 0, 0);
        environmentGrid->addWidget(frameworkPageLabel, 0, 1, Qt::AlignHCenter);
        versionControlLogo.load(QStringLiteral(":/images/mercurial-logo.png"));
        versionControlLogoLabel = logoLabel(versionControlLogo, environmentGroup);
        versionControlPageLabel = richLabel(environmentGroup);
        environmentGrid->addWidget(versionControlLogoLabel, 1, 0);
        environmentGrid->addWidget(versionControlPageLabel, 1, 1, Qt::AlignHCenter);

        supportGroup = new QGroupBox(QStringLiteral("Development supported by"), dialog);
        supportGrid = new QGridLayout(supportGroup);
        institutionLogo.load(QStringLiteral(":/images/ulmo-logo.png"));
        institutionLogoLabel = logoLabel(institutionLogo, supportGroup);
        institutionPageLabel = richLabel(supportGroup);
        supportGrid->addWidget(institutionLogoLabel, 0, 0);
        supportGrid->addWidget(institutionPageLabel, 0, 1, Qt::AlignHCenter);
        // Column 0 keeps stretch 0, so column 1 takes the spare width: the logo stays at the left
        // and the page text is centred in what remains.
        supportGrid->setColumnStretch(1, 1);

        noticeLabel = richLabel(dialog);

        okButton = new QPushButton(QStringLiteral("&OK"), dialog);
        okButtonIcon = IconFile::icon(QStringLiteral(":/icons/icons/ok.ico"));
        okButton->setIcon(okButtonIcon);
        // Return presses this button, but its click is not connected here; that is left to the
        // caller.
        okButton->setDefault(true);

        buttonRow = new QHBoxLayout();
        buttonRow->addWidget(noticeLabel);
        buttonRow->addWidget(okButton);
        // Index 1 falls between the two widgets already in the row, giving notice, stretch, OK:
        // the notice stays left and the button right.
        buttonRow->insertStretch(1);

        // Passing the dialog installs this as its layout. A widget takes only one, so setupUi must
        // run once per dialog.
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->addWidget(descriptionLabel);
        verticalLayout->addSpacing(15);
        verticalLayout->addWidget(environmentGroup);
        verticalLayout->addWidget(supportGroup);
        verticalLayout->addLayout(buttonRow);
    }

private:
    // The pages carry links, but the program opens nothing: links are shown, not followed.
    static QLabel *richLabel(QWidget *parent)
    {
        QLabel *label = new QLabel(parent);
        // Set explicitly rather than detected from the text, so a page is read as markup whatever
        // it starts with.
        label->setTextFormat(Qt::RichText);
        label->setOpenExternalLinks(false);
        return label;
    }

    static QLabel *logoLabel(const QPixmap &logo, QWidget *parent)
    {
        QLabel *label = new QLabel(parent);
        label->setPixmap(logo);
        return label;
    }
};

} // namespace Ui
