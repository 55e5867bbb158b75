/*
 * Puts real windows on screen and measures their layout and window flags. The two data-driven
 * tests fetch a factory from each row, so a window is built when its row runs and destroyed before
 * the next one; the last two tests build their window directly and reach its text pane through
 * findChild. Sizes and scroll ranges are read after the window is exposed, and after a resize the
 * pending events are processed first, because the layout settles through events.
 */
#include "app/mainwindow.h"
#include "tests/app/settingssandbox.h"
#include "windows/aboutwindow.h"
#include "windows/conditionswindow.h"
#include "windows/graphwindow.h"
#include "windows/matrixwindow.h"
#include "windows/pagewindow.h"
#include "windows/stepswindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

// Runs once at QT_SCALE_FACTOR=1 and once at 2 (see CMakeLists.txt). Sizes are in
// device-independent units: a 1400 x 900 screen at scale 2 offers 700 x 450 of them, of which a
// title bar and a panel take some; a 1366 x 768 screen at scale 1 offers far more.
class TestWindowSizes : public QObject
{
    Q_OBJECT

private slots:
    void minimumFitsTheSmallestScreen_data();
    void minimumFitsTheSmallestScreen();
    void smallDialogsCannotBeMaximized_data();
    void smallDialogsCannotBeMaximized();
    void resultPaneShowsTwoLinesAndGrows();
    void stepsWrapTheirLines();

private:
    // Built with the test object, so it exists before the first slot creates a window and outlives
    // the last one.
    SettingsSandbox settings;
};

namespace {

using Factory = std::function<QWidget *()>;

// The widest and tallest a window's minimum may be: 700 x 450 less 30 for a title bar.
const QSize budget(700, 420);

// Width and height are taken separately, the larger of each: a set minimum of 0 x 300 and a hint
// of 500 x 200 give 500 x 300.
QSize effectiveMinimum(QWidget *window)
{
    return window->minimumSize().expandedTo(window->minimumSizeHint());
}

QVector<QVector<long double>> cells(int order)
{
    // Long values, as a fundamental matrix of e^(kx) with fractional k holds.
    return QVector<QVector<long double>>(order,
                                         QVector<long double>(order, -1234.567891234L));
}

} // namespace

// QTest keeps column values in a QVariant, so addColumn and QFETCH need this. It must stand at
// global scope and before the first use.
Q_DECLARE_METATYPE(Factory)

void TestWindowSizes::minimumFitsTheSmallestScreen_data()
{
    QTest::addColumn<Factory>("make");

    QTest::newRow("main window") << Factory([] { return new MainWindow; });
    QString steps;
    for (int i = 0; i < 30; ++i) {
        steps += QStringLiteral("y = c<sub>1</sub> e<sup>-0.5x</sup> cos(1.322876x) + "
                                "c<sub>2</sub> e<sup>-0.5x</sup> sin(1.322876x) + 0.25x<sup>2"
                                "</sup> - 0.125x + 0.3125<br>");
    }
    // Captures the text by copy: the local string is gone by the time the test calls the factory.
    QTest::newRow("steps") << Factory([steps] {
        // The matrix dies when the factory returns, so the window may use the pointer during
        // construction only.
        const MatrixData matrix{true, cells(2)};
        return new StepsWindow(QLatin1Char('y'), steps, &matrix, nullptr);
    });
    // Order 9 is the highest a derivative mark can have, hence the largest grid.
    for (int order : {2, 4, 9}) {
        QTest::newRow(qPrintable(QStringLiteral("matrix of order %1").arg(order)))
            << Factory([order] {
                   const auto values = cells(order);
                   return new MatrixWindow(QLatin1Char('y'), &values, nullptr);
               });
        QTest::newRow(qPrintable(QStringLiteral("conditions of order %1").arg(order)))
            << Factory([order] {
                   return new ConditionsWindow(QLatin1Char('y'), static_cast<quint8>(order),
                                               nullptr, nullptr);
               });
    }
    QTest::newRow("graph") << Factory([] { return new GraphWindow(PlotData(), nullptr); });
    QTest::newRow("about") << Factory([] { return new AboutWindow(nullptr); });
    QTest::newRow("notation page") << Factory([] {
        return new PageWindow(QStringLiteral("How to type an equation"),
                              QStringLiteral("notation"), nullptr);
    });
    QTest::newRow("licence page") << Factory([] {
        return new PageWindow(QStringLiteral("License"), QStringLiteral("license"), nullptr);
    });
}

void TestWindowSizes::minimumFitsTheSmallestScreen()
{
    QFETCH(Factory, make);

    // The factories set no parent, so this pointer is the one owner.
    const std::unique_ptr<QWidget> window(make());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QSize minimum = effectiveMinimum(window.get());
    QVERIFY2(minimum.width() <= budget.width() && minimum.height() <= budget.height(),
             qPrintable(QStringLiteral("minimum %1 x %2 at scale %3")
                            .arg(minimum.width())
                            .arg(minimum.height())
                            .arg(window->devicePixelRatioF())));
    // Shrunk as far as it goes, the window is that small indeed.
    window->resize(1, 1);
    // Lets the resize and the layout take effect before the size is read back.
    QApplication::processEvents();
    QVERIFY(window->width() <= budget.width() && window->height() <= budget.height());
}

void TestWindowSizes::smallDialogsCannotBeMaximized_data()
{
    QTest::addColumn<Factory>("make");

    QTest::newRow("conditions") << Factory([] {
        return new ConditionsWindow(QLatin1Char('y'), 2, nullptr, nullptr);
    });
    QTest::newRow("matrix") << Factory([] {
        const auto values = cells(2);
        return new MatrixWindow(QLatin1Char('y'), &values, nullptr);
    });
    QTest::newRow("about") << Factory([] { return new AboutWindow(nullptr); });
    QTest::newRow("page") << Factory([] {
        return new PageWindow(QStringLiteral("License"), QStringLiteral("license"), nullptr);
    });
}

void TestWindowSizes::smallDialogsCannotBeMaximized()
{
    QFETCH(Factory, make);

    const std::unique_ptr<QWidget> window(make());
    const Qt::WindowFlags flags = window->windowFlags();
    // Without CustomizeWindowHint the window manager picks the buttons itself.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    // With CustomizeWindowHint set, a button appears only if its own hint is given, so the close
    // button has to be asked for.
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void TestWindowSizes::resultPaneShowsTwoLinesAndGrows()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *result = window.findChild<QTextEdit *>(QStringLiteral("result"));
    QVERIFY(result);
    // Two lines with exponents and indices, as a solution with its constants shows them.
    result->setHtml(QStringLiteral("y = c<sub>1</sub> e<sup>-2x</sup> + c<sub>2</sub> "
                                   "e<sup>-x</sup><br>c<sub>1</sub> = 1, c<sub>2</sub> = -1"));
    window.resize(1, 1);
    QApplication::processEvents();
    // A range that ends at 0 leaves nothing to scroll: both lines are visible at the smallest
    // size.
    QCOMPARE(result->verticalScrollBar()->maximum(), 0);

    const int smallHeight = result->height();
    window.resize(window.width(), window.height() + 200);
    QApplication::processEvents();
    // Of the 200 units added, at least 150 must reach the pane: one of height 60 has to grow to
    // 210 or more. The other 50 are slack.
    QVERIFY2(result->height() >= smallHeight + 150,
             qPrintable(QStringLiteral("%1 -> %2").arg(smallHeight).arg(result->height())));
}

void TestWindowSizes::stepsWrapTheirLines()
{
    QString step = QStringLiteral("y = ");
    for (int i = 1; i <= 300; ++i)
        step += QStringLiteral("c<sub>%1</sub> e<sup>%1x</sup> + ").arg(i);
    // The loop leaves a trailing "+ ", which the 0 completes. The 300 terms form one step without
    // a line break of its own.
    StepsWindow window(QLatin1Char('y'), step + QStringLiteral("0<br>"), nullptr, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *text = window.findChild<QTextEdit *>();
    QApplication::processEvents();
    // A step longer than the pane is wide breaks into lines instead of scrolling sideways.
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    // Shows that the text really is too long for the pane; a short text would pass the check above
    // without wrapping.
    QVERIFY(text->verticalScrollBar()->maximum() > 0);
}

// Creates the QApplication that widgets need before any window is built.
QTEST_MAIN(TestWindowSizes)
#include "tst_windowsizes.moc"
