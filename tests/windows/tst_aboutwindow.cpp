/*
 * Tests the About window in two layers: first the page loader, then the dialog that shows the
 * loaded pages. The page tests call the static loader by short name and check its text, its cut at
 * a NUL byte and its empty result for an unknown name. The window tests compare label texts with
 * what the same loader returns, so they lean on the page tests: an empty page would be found in
 * any text. Each window test builds its own parentless window, and no state passes between tests.
 */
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
    void windowShowsTheProgramsInformation();
    void logoAndNotice();
    void returnCloses();
};

namespace {

// The search is recursive, so labels inside group boxes count too. The texts come back as set,
// markup included.
QStringList labelTexts(QWidget &window)
{
    QStringList texts;
    for (QLabel *label : window.findChildren<QLabel *>())
        texts.append(label->text());
    return texts;
}

// Takes the first box whose title matches exactly; nullptr when none does, so the caller verifies
// the pointer before using it.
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

    QTest::newRow("description") << QStringLiteral("description")
                                 << QStringLiteral("step by step");
    QTest::newRow("framework") << QStringLiteral("qt")
                               << QStringLiteral("cross-platform application framework");
}

void TestAboutWindow::pagesFromTheResources()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);

    // One phrase per page is enough to tell that the right page was loaded, and the wording around
    // it can change.
    const QString page = AboutWindow::loadPage(name);
    QVERIFY2(page.contains(expected), qPrintable(page));
}

void TestAboutWindow::pageEndsAtTheFirstNulByte()
{
    // The fixture page holds "before ü<br>", a NUL byte and more text.
    QCOMPARE(AboutWindow::loadPage(QStringLiteral("test-nul")),
             QStringLiteral("before ") + QChar(0x00FC) + QStringLiteral("<br>"));
}

// Both an unknown name and a null name must give an empty page.
void TestAboutWindow::missingPageIsEmpty()
{
    QVERIFY(AboutWindow::loadPage(QStringLiteral("no-such-page")).isEmpty());
    QVERIFY(AboutWindow::loadPage(QString()).isEmpty());
}

void TestAboutWindow::windowShowsTheProgramsInformation()
{
    AboutWindow window(nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("About"));

    // The line break keeps the end of one label from joining the start of the next into a false
    // match.
    const QString texts = labelTexts(window).join(QLatin1Char('\n'));
    // The version is the one the project declares, passed to this test by the build.
    for (const QString &expected :
         {QStringLiteral("Tarnwick"), QStringLiteral("Version ") + QStringLiteral(TARNWICK_VERSION),
          QStringLiteral("MIT License"), QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
          AboutWindow::loadPage(QStringLiteral("description")),
          AboutWindow::loadPage(QStringLiteral("qt"))})
        QVERIFY2(texts.contains(expected), qPrintable(expected));
    // No address that leads nowhere: no reserved example domains, no mail address.
    for (const QString &placeholder : {QStringLiteral("example."), QStringLiteral("mailto:")})
        QVERIFY2(!texts.contains(placeholder), qPrintable(texts));

    QGroupBox *environment = group(window, QStringLiteral("Programming environment"));
    QVERIFY(environment);
    QVERIFY(labelTexts(*environment).join(QString()).contains(QStringLiteral("www.qt.io")));
    // With openExternalLinks off, a clicked link is emitted as a signal and not opened by the
    // label itself.
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            QCOMPARE(label->textFormat(), Qt::RichText);
            QVERIFY(!label->openExternalLinks());
        }
    }
}

void TestAboutWindow::logoAndNotice()
{
    AboutWindow window(nullptr);
    int logos = 0;
    QString notice;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // A label without a picture returns a null pixmap, so this counts only real pictures.
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            ++logos;
        // The entity is searched as written, because text() returns the markup and not the
        // rendered sign.
        if (label->text().contains(QStringLiteral("&copy;")))
            notice = label->text();
    }
    QCOMPARE(logos, 1);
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
