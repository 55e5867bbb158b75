#include "windows/graphwindow.h"

#include "equation/equation.h"
#include "solution/submission.h"
#include "windows/stepswindow.h"

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using Values = QVector<double>;

class TestGraphWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensFromTheStepsWindow_data();
    void opensFromTheStepsWindow();
    void noGraphWithoutASolution();
    void wheelAndRubberBandZoomAndResetRestores();
    void coordinatesFollowThePointer();
};

namespace {

struct Solved
{
    std::unique_ptr<Equation> equation;
    MatrixData matrix;
};

std::unique_ptr<Solved> solve(const QString &left, int order, bool applied, double point,
                              const Values &values)
{
    SubmitInput input;
    input.leftField = left;
    input.tag = QStringLiteral("dy[%1]").arg(order);
    input.conditionsApplied = applied;
    for (double value : values)
        input.conditions.append({point, value});
    auto solved = std::make_unique<Solved>();
    solved->equation = createEquation(input);
    runSubmission(solved->equation.get(), &solved->matrix, RegroupCheck());
    return solved;
}

QPushButton *button(QWidget &window, const QString &text)
{
    for (QPushButton *candidate : window.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Writes the picture for the documentation when TARNWICK_SCREENSHOTS names a folder.
void saveScreenshot(QWidget *widget, const QString &fileName)
{
    const QString directory = qEnvironmentVariable("TARNWICK_SCREENSHOTS");
    if (directory.isEmpty())
        return;
    QApplication::processEvents();
    if (!widget->grab().save(QDir(directory).filePath(fileName)))
        qWarning("could not save the screenshot");
}

// What the graph window showed, read while it ran modally.
struct Seen
{
    QString title;
    QWidget *parent = nullptr;
    QStringList lineNames;
    int legendEntries = 0;
    QVector<QVector<QPointF>> lines;
    QVector<QPointF> markers;
    bool finite = true;
};

Seen read(QWidget *modal)
{
    Seen seen;
    seen.title = modal->windowTitle();
    seen.parent = modal->parentWidget();
    auto *view = modal->findChild<QtCharts::QChartView *>();
    if (!view)
        return seen;
    QtCharts::QChart *chart = view->chart();
    for (QtCharts::QAbstractSeries *series : chart->series()) {
        for (QtCharts::QLegendMarker *marker : chart->legend()->markers(series))
            seen.legendEntries += marker->isVisible() ? 1 : 0;
        const auto *points = qobject_cast<QtCharts::QXYSeries *>(series);
        for (const QPointF &point : seriesPoints(*points))
            seen.finite &= std::isfinite(point.x()) && std::isfinite(point.y());
        if (qobject_cast<QtCharts::QScatterSeries *>(series)) {
            seen.markers += seriesPoints(*points);
            continue;
        }
        seen.lineNames.append(series->name());
        seen.lines.append(seriesPoints(*points));
    }
    return seen;
}

// The line's value at x, read off the straight piece between its two neighbouring points.
bool lineValueAt(const QVector<QPointF> &line, double x, double *y)
{
    for (int i = 1; i < line.size(); ++i) {
        const QPointF a = line.at(i - 1);
        const QPointF b = line.at(i);
        if (a.x() <= x && x <= b.x()) {
            *y = a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
            return true;
        }
    }
    return false;
}

QtCharts::QValueAxis *axis(GraphWindow &window, Qt::Orientation orientation)
{
    auto *chart = window.findChild<QtCharts::QChartView *>()->chart();
    return qobject_cast<QtCharts::QValueAxis *>(chart->axes(orientation).value(0));
}

PlotData dampedWave()
{
    const auto solved = solve(QStringLiteral("y{2}+2y{1}+5y"), 2, true, 0.0, {1.0, 0.0});
    return plotData(*solved->equation);
}

// The viewport position of the chart value.
QPoint positionOf(GraphWindow &window, QPointF value)
{
    auto *view = window.findChild<QtCharts::QChartView *>();
    QtCharts::QChart *chart = view->chart();
    return view->mapFromScene(chart->mapToScene(chart->mapToPosition(value)));
}

} // namespace

void TestGraphWindow::opensFromTheStepsWindow_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<double>("point");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("actual solution of a damped wave")
        << QStringLiteral("y{2}+2y{1}+5y") << 2 << true << 0.0 << Values{1.0, 0.0}
        << QStringList{QStringLiteral("y")};
    QTest::newRow("actual solution, conditions at 1.5")
        << QStringLiteral("y{3}-6y{2}+11y{1}-6y") << 3 << true << 1.5 << Values{2.0, 0.0, -1.0}
        << QStringList{QStringLiteral("y")};
    QTest::newRow("fundamental solutions, no conditions")
        << QStringLiteral("y{2}-4y{1}+4y") << 2 << false << 0.0 << Values{1.0, 0.0}
        << QStringList{QStringLiteral("y<sub>1</sub> = e<sup>2x</sup>"),
                       QStringLiteral("y<sub>2</sub> = xe<sup>2x</sup>")};
    QTest::newRow("fundamental solutions of order 4, too few conditions")
        << QStringLiteral("y{4}+2y{2}+y") << 4 << true << 0.0 << Values{1.0}
        << QStringList{QStringLiteral("y<sub>1</sub> = cos(x)"),
                       QStringLiteral("y<sub>2</sub> = xcos(x)"),
                       QStringLiteral("y<sub>3</sub> = sin(x)"),
                       QStringLiteral("y<sub>4</sub> = xsin(x)")};
}

void TestGraphWindow::opensFromTheStepsWindow()
{
    QFETCH(QString, left);
    QFETCH(int, order);
    QFETCH(bool, applied);
    QFETCH(double, point);
    QFETCH(Values, values);
    QFETCH(QStringList, names);

    const auto solved = solve(left, order, applied, point, values);
    const Equation &equation = *solved->equation;
    StepsWindow steps(QLatin1Char('y'), StepsWindow::reportHtml(equation.steps),
                      &solved->matrix, nullptr, &equation);
    steps.show();
    QPushButton *showGraph = button(steps, QStringLiteral("Show &graph"));
    QVERIFY(showGraph && showGraph->isVisible());

    Seen seen;
    QTimer::singleShot(0, this, [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        seen = read(modal);
        if (applied && QTest::currentDataTag() == QByteArray("actual solution of a damped wave"))
            saveScreenshot(modal, QStringLiteral("graph-window.png"));
        modal->close();
    });
    QTest::mouseClick(showGraph, Qt::LeftButton);

    const bool actual = names.size() == 1;
    QCOMPARE(seen.title, actual ? QStringLiteral("Graph of the solution")
                                : QStringLiteral("Graph of the fundamental solutions"));
    QCOMPARE(seen.parent, &steps);
    QCOMPARE(seen.lineNames, names);
    QCOMPARE(seen.legendEntries, names.size() + (actual ? 1 : 0));
    QVERIFY(seen.finite);
    for (const QVector<QPointF> &line : qAsConst(seen.lines)) {
        QVERIFY(line.size() > 1000);
        // The view is centred on the condition point, or on 0 without an actual solution.
        QVERIFY(line.first().x() < point && line.last().x() > point);
    }
    if (!actual) {
        QVERIFY(seen.markers.isEmpty());
        return;
    }
    QCOMPARE(seen.markers, (QVector<QPointF>{QPointF(point, values.at(0))}));
    double y = 0.0;
    QVERIFY(lineValueAt(seen.lines.at(0), point, &y));
    QVERIFY2(std::fabs(y - values.at(0)) < 1e-9, qPrintable(QString::number(y, 'g', 17)));
}

void TestGraphWindow::noGraphWithoutASolution()
{
    // Classified but not solved: the highest derivative cancels.
    const auto unsolved = solve(QStringLiteral("y{2}-y{2}+y"), 2, false, 0.0, {1.0, 0.0});
    const auto solved = solve(QStringLiteral("y{2}+3y{1}+2y"), 2, true, 0.0, {1.0, 0.0});
    for (const Equation *equation : {static_cast<const Equation *>(nullptr),
                                     static_cast<const Equation *>(unsolved->equation.get()),
                                     static_cast<const Equation *>(solved->equation.get())}) {
        StepsWindow steps(QLatin1Char('y'), QStringLiteral("step"), &solved->matrix, nullptr,
                          equation);
        steps.show();
        QVERIFY(QTest::qWaitForWindowExposed(&steps));
        QPushButton *graph = button(steps, QStringLiteral("Show &graph"));
        QCOMPARE(graph->isVisible(), equation == solved->equation.get());
        if (!graph->isVisible())
            continue;
        // Right after the matrix button, with copy and OK still at the right edge.
        const QRect matrix = button(steps, QStringLiteral("Show &fundamental matrix"))->geometry();
        const QRect copy = button(steps, QStringLiteral("&Copy contents to clipboard"))->geometry();
        QVERIFY(graph->geometry().left() > matrix.right());
        QVERIFY(graph->geometry().left() - matrix.right() < 20);
        QVERIFY(copy.left() > graph->geometry().right() + 50);
    }
}

void TestGraphWindow::wheelAndRubberBandZoomAndResetRestores()
{
    GraphWindow window(dampedWave(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtCharts::QValueAxis *x = axis(window, Qt::Horizontal);
    QtCharts::QValueAxis *y = axis(window, Qt::Vertical);
    const QPointF initialX(x->min(), x->max());
    const QPointF initialY(y->min(), y->max());
    QWidget *viewport = window.findChild<QtCharts::QChartView *>()->viewport();

    // Wheel forward zooms in around the pointer, which keeps pointing at the same value.
    const QPointF under(initialX.x() + 0.25 * (initialX.y() - initialX.x()),
                        initialY.x() + 0.5 * (initialY.y() - initialY.x()));
    const QPoint at = positionOf(window, under);
    QWheelEvent forward(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &forward);
    const double width = x->max() - x->min();
    QVERIFY2(width < 0.9 * (initialX.y() - initialX.x()), qPrintable(QString::number(width)));
    QVERIFY(x->min() > initialX.x() && x->max() < initialX.y());
    const double tolerance = 0.02 * width;
    QVERIFY(std::fabs(x->min() + 0.25 * width - under.x()) < tolerance);

    QWheelEvent backward(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &backward);
    QApplication::sendEvent(viewport, &backward);
    QVERIFY(x->max() - x->min() > width);

    QTest::mouseClick(button(window, QStringLiteral("&Reset")), Qt::LeftButton);
    QCOMPARE(QPointF(x->min(), x->max()), initialX);
    QCOMPARE(QPointF(y->min(), y->max()), initialY);

    // A rubber band from (0, 0.2) to (1, 0.6) zooms to that region.
    const QPoint from = positionOf(window, QPointF(0.0, 0.6));
    const QPoint to = positionOf(window, QPointF(1.0, 0.2));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent drag(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY2(std::fabs(x->min() - 0.0) < 0.05 && std::fabs(x->max() - 1.0) < 0.05,
             qPrintable(QStringLiteral("%1 %2").arg(x->min()).arg(x->max())));
    QVERIFY2(std::fabs(y->min() - 0.2) < 0.05 && std::fabs(y->max() - 0.6) < 0.05,
             qPrintable(QStringLiteral("%1 %2").arg(y->min()).arg(y->max())));

    QTest::mouseClick(button(window, QStringLiteral("&Reset")), Qt::LeftButton);
    QCOMPARE(QPointF(x->min(), x->max()), initialX);
    QCOMPARE(QPointF(y->min(), y->max()), initialY);
}

void TestGraphWindow::coordinatesFollowThePointer()
{
    GraphWindow window(dampedWave(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *viewport = window.findChild<QtCharts::QChartView *>()->viewport();
    QLabel *coordinates = window.findChild<QLabel *>(QStringLiteral("coordinates"));
    const QString hint = coordinates->text();
    QVERIFY(!hint.isEmpty());

    const QPoint at = positionOf(window, QPointF(0.5, -0.25));
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    const QStringList parts = coordinates->text().split(QStringLiteral(", "));
    QCOMPARE(parts.size(), 2);
    QVERIFY2(parts.at(0).startsWith(QStringLiteral("x = ")), qPrintable(parts.at(0)));
    QVERIFY2(parts.at(1).startsWith(QStringLiteral("y = ")), qPrintable(parts.at(1)));
    // One pixel of the view is the most the shown value may be off.
    QVERIFY(std::fabs(parts.at(0).mid(4).toDouble() - 0.5) < 0.02);
    QVERIFY(std::fabs(parts.at(1).mid(4).toDouble() + 0.25) < 0.02);

    // Outside the plot area, in the margin left of the axis, the hint returns.
    const QPoint margin(2, viewport->height() / 2);
    QMouseEvent away(QEvent::MouseMove, margin, viewport->mapToGlobal(margin), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &away);
    QCOMPARE(coordinates->text(), hint);
}

QTEST_MAIN(TestGraphWindow)
#include "tst_graphwindow.moc"
