/*
 * Shows one embedded page in a dialog whose OK button accepts it; the page text comes from
 * AboutWindow::loadPage, and the window keeps no state beyond its form.
 */
#include "windows/pagewindow.h"

#include "windows/aboutwindow.h"
#include "windows/dialogbuttons.h"
#include "windows/screenfit.h"

#include "ui_pagewindow.h"

#include <QPushButton>
#include <QString>

PageWindow::PageWindow(const QString &title, const QString &name, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::PageWindow>())
{
    ui->setupUi(this);
    removeMaximizeButton(this);
    // After setupUi, size() is the size the form asks for, so this call must follow it.
    resizeWithinScreen(this, size());
    setWindowTitle(title);
    // Like the About pages: links are shown, not followed, and the program opens nothing.
    ui->page->setHtml(AboutWindow::loadPage(name));
    QPushButton *ok = dressButton(ui->buttonBox, QDialogButtonBox::Ok, tr("&OK"),
                                  QStringLiteral("ok"));
    ok->setDefault(true);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &PageWindow::accept);
}

PageWindow::~PageWindow() = default;
