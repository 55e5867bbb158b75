#include "windows/aboutwindow.h"

#include "tests/support/modal.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void pagesFromTheResources_data();
    void pagesFromTheResources();
    void pageEndsAtTheFirstNulByte();
    void missingPageIsEmpty();
    void windowShowsEveryPage();
    void logosAndNotice();
    void returnCloses();
};

namespace {

QStringList labelTexts(QWidget &window)
{
    QStringList texts;
    for (QLabel *label : window.findChildren<QLabel *>())
        texts.append(label->text());
    return texts;
}

QGroupBox *group(QWidget &window, const QString &title)
{
    for (QGroupBox *box : window.findChildren<QGroupBox *>()) {
        if (box->title() == title)
            return box;
    }
    return nullptr;
}

} // namespace

void TestAboutWindow::pagesFromTheResources_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("description name") << QStringLiteral("description")
                                      << QStringLiteral("Tarnwick");
    QTest::newRow("description version") << QStringLiteral("description")
                                         << QStringLiteral("Version: 0.55");
    QTest::newRow("framework") << QStringLiteral("qt")
                               << QStringLiteral("cross-platform application framework");
    QTest::newRow("version control")
        << QStringLiteral("mercurial")
        << QStringLiteral("distributed source control management tool");
    QTest::newRow("institution") << QStringLiteral("ulmo") << QStringLiteral("website: ");
}

void TestAboutWindow::pagesFromTheResources()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);

    const QString page = AboutWindow::loadPage(name);
    QVERIFY2(page.contains(expected), qPrintable(page));
}

void TestAboutWindow::pageEndsAtTheFirstNulByte()
{
    // The fixture page holds "before ü<br>", a NUL byte and more text.
    QCOMPARE(AboutWindow::loadPage(QStringLiteral("test-nul")),
             QStringLiteral("before ") + QChar(0x00FC) + QStringLiteral("<br>"));
}

void TestAboutWindow::missingPageIsEmpty()
{
    QVERIFY(AboutWindow::loadPage(QStringLiteral("no-such-page")).isEmpty());
    QVERIFY(AboutWindow::loadPage(QString()).isEmpty());
}

void TestAboutWindow::windowShowsEveryPage()
{
    AboutWindow window(nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("About"));
    QCOMPARE(window.minimumSize(), QSize(360, 400));

    const QStringList texts = labelTexts(window);
    for (const QString &name : {QStringLiteral("description"), QStringLiteral("qt"),
                                QStringLiteral("mercurial"), QStringLiteral("ulmo")}) {
        const QString page = AboutWindow::loadPage(name);
        QVERIFY2(!page.isEmpty(), qPrintable(name));
        QVERIFY2(texts.contains(page), qPrintable(name));
    }

    QGroupBox *environment = group(window, QStringLiteral("Programming environment"));
    QGroupBox *support = group(window, QStringLiteral("Development supported by"));
    QVERIFY(environment && support);
    // The framework and tool pages belong to the first group, the institution to the second.
    QCOMPARE(environment->findChildren<QLabel *>().size(), 4);
    QCOMPARE(support->findChildren<QLabel *>().size(), 2);
    QVERIFY(labelTexts(*support).contains(AboutWindow::loadPage(QStringLiteral("ulmo"))));
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            QCOMPARE(label->textFormat(), Qt::RichText);
            QVERIFY(!label->openExternalLinks());
        }
    }
}

void TestAboutWindow::logosAndNotice()
{
    AboutWindow window(nullptr);
    int logos = 0;
    QString notice;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            ++logos;
        if (label->text().contains(QStringLiteral("&copy;")))
            notice = label->text();
    }
    QCOMPARE(logos, 3);
    QVERIFY2(notice.contains(QStringLiteral("20")), qPrintable(notice));

    QPushButton *ok = window.findChild<QPushButton *>();
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->icon().availableSizes().isEmpty());
}

void TestAboutWindow::returnCloses()
{
    AboutWindow window(nullptr);
    const bool closedByReturn = returnClosesDialog(&window);
    QVERIFY(closedByReturn);
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
