#include "windows/aboutwindow.h"

#include "windows/dialogbuttons.h"
#include "windows/screenfit.h"

#include "ui_aboutwindow.h"

#include <QFile>
#include <QPushButton>

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::AboutWindow>())
{
    ui->setupUi(this);
    removeMaximizeButton(this);
    QPushButton *ok = dressButton(ui->buttonBox, QDialogButtonBox::Ok, tr("&OK"),
                                  QStringLiteral("ok"));
    ok->setDefault(true);
    ui->descriptionLabel->setText(loadPage(QStringLiteral("description")));
    ui->frameworkPageLabel->setText(loadPage(QStringLiteral("qt")));
    ui->versionControlPageLabel->setText(loadPage(QStringLiteral("mercurial")));
    ui->institutionPageLabel->setText(loadPage(QStringLiteral("ulmo")));
    ui->noticeLabel->setText(tr("&copy; 2026 The Tarnwick authors"));

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &AboutWindow::close);
}

AboutWindow::~AboutWindow() = default;

QString AboutWindow::loadPage(const QString &name)
{
    QFile page(QStringLiteral(":/html/") + name + QStringLiteral(".html"));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QByteArray bytes = page.readAll();
    // A NUL byte ends the page, as it would for a C string; what follows is not text.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromUtf8(bytes);
}
