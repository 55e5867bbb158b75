#include "windows/aboutwindow.h"

#include "windows/dialogbuttons.h"
#include "windows/screenfit.h"

#include "ui_aboutwindow.h"

#include <QFile>
#include <QPushButton>
#include <QtGlobal>

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::AboutWindow>())
{
    ui->setupUi(this);
    removeMaximizeButton(this);
    resizeWithinScreen(this, size());
    QPushButton *ok = dressButton(ui->buttonBox, QDialogButtonBox::Ok, tr("&OK"),
                                  QStringLiteral("ok"));
    ok->setDefault(true);
    ui->titleLabel->setText(titleText());
    ui->descriptionLabel->setText(loadPage(QStringLiteral("description")));
    ui->frameworkPageLabel->setText(frameworkText() + QStringLiteral("<br>")
                                    + loadPage(QStringLiteral("qt")));
    ui->noticeLabel->setText(tr("&copy; 2026 The Tarnwick authors"));

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &AboutWindow::close);
}

AboutWindow::~AboutWindow() = default;

QString AboutWindow::titleText()
{
    return QStringLiteral("<span style=\"font-weight:bold; font-size:16pt;\">Tarnwick</span>"
                          "<br>")
        + tr("Version %1").arg(QStringLiteral(TARNWICK_VERSION)) + QStringLiteral("<br>")
        + tr("Free software under the MIT License (Help, License)");
}

QString AboutWindow::frameworkText()
{
    // The library the program runs on may be newer than the one it was built with; both count
    // when something looks different.
    const QString running = QString::fromLatin1(qVersion());
    const QString built = QStringLiteral(QT_VERSION_STR);
    if (running == built)
        return tr("Qt %1").arg(running);
    return tr("Qt %1 (built with Qt %2)").arg(running, built);
}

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
