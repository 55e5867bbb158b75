#include "windows/pagewindow.h"

#include "app/iconfile.h"
#include "windows/aboutwindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QVBoxLayout>

PageWindow::PageWindow(const QString &title, const QString &name, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setMinimumSize(420, 360);
    resize(560, 480);

    auto *page = new QTextBrowser(this);
    page->setObjectName(QStringLiteral("page"));
    // Like the About pages: links are shown, not followed, and the program opens nothing.
    page->setOpenLinks(false);
    page->setHtml(AboutWindow::loadPage(name));

    auto *okButton = new QPushButton(tr("&OK"), this);
    okButton->setIcon(IconFile::icon(QStringLiteral(":/icons/icons/ok.ico")));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &PageWindow::accept);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(okButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addLayout(buttonRow);
}
