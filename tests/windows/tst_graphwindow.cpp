/*
 * Drives the graph window by clicks, wheel turns, rubber bands and typed ranges, and checks the
 * axes, samples, readout and messages that result. The helpers run an equation through the
 * submission code, turn it into PlotData and translate chart values into viewport pixels. Expected
 * curves are closed forms worked out by hand, so the samples are held against an independent
 * solution. Two tests go through StepsWindow and check when and how the graph opens; the others
 * build a GraphWindow directly and wait until it is exposed before they rely on its layout.
 */
#include "windows/graphwindow.h"
#include "writers/steptext.h"

#include "equation/equation.h"
#include "solution/submission.h"
#include "windows/stepswindow.h"

#include <QApplication>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <memory>

using Values = QVector<double>;
using Functions = QVector<std::function<double(double)>>;
// QTest keeps table values by their metatype. A vector of double needs no declaration, but
// std::function is no metatype, so a vector of it has to be declared.
Q_DECLARE_METATYPE(Functions)

class TestGraphWindow : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs a slot with the one of the same name ending in _data and runs it once for each
    // row filled in there.
    void opensFromTheStepsWindow_data();
    void opensFromTheStepsWindow();
    void noGraphWithoutASolution();
    void wheelAndRubberBandZoomAndResetRestores();
    void readoutShowsEachCurveAtThePointersX_data();
    void readoutShowsEachCurveAtThePointersX();
    void readoutNamesAnOverflow();
    void typedRangeResamples_data();
    void typedRangeResamples();
    void badRangeIsRefused_data();
    void badRangeIsRefused();
    void zoomingOutWidensTheSamples();
    void axisLabelsReadNoMinusZero_data();
    void axisLabelsReadNoMinusZero();
};

namespace {

// Keeps an equation and the matrix filled along with it alive together, because the windows are
// given the addresses of both.
struct Solved
{
    std::unique_ptr<Equation> equation;
    MatrixData matrix;
};

// Solves the equation whose left side is given, leaving the right side at its default. The values
// become conditions at one common point, in order of the derivative: {2, 0, -1} at 1.5 means
// y(1.5) = 2, y'(1.5) = 0 and y''(1.5) = -1. With applied false the conditions are still passed,
// but flagged as not applied.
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

// Compares the whole caption, including the ampersand that marks the shortcut key, so "&Reset"
// matches and "Reset" does not. Returns null when no button has it.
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
    // Lets pending layout and paint events run first, so that the picture shows the finished
    // window.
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
    // Counts the visible legend markers of all series, lines and scatter points alike.
    int legendEntries = 0;
    QVector<QVector<QPointF>> lines;
    QVector<QPointF> markers;
    // Turns false for good at the first point with an infinite or undefined coordinate, in a line
    // or a marker.
    bool finite = true;
};

// Gathers what the checks need while the window is still open, since it is closed before they run.
// Without a chart view only the title and the parent are filled in.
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
        // Line and scatter series share this base class, so one cast serves both and the check for
        // finite points covers both. It relies on the chart holding nothing but XY series.
        const auto *points = qobject_cast<QtCharts::QXYSeries *>(series);
        for (const QPointF &point : seriesPoints(*points))
            seen.finite &= std::isfinite(point.x()) && std::isfinite(point.y());
        // Scatter points go into one common list. Skipping the rest keeps lineNames and lines in
        // step: entry i of one belongs to entry i of the other.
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
    // Needs the points in strictly rising order of x, because the width of a piece is the divisor.
    // Between (0, 1) and (2, 5), x = 0.5 gives 1 + 4 * 0.5 / 2 = 2. When x lies outside the line
    // the result is false and *y keeps its old value.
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

// Returns the first axis of that orientation, or null if there is none or it is no value axis.
// Tests hold on to the pointer through zooms and typed ranges and read the new limits from it.
QtCharts::QValueAxis *axis(GraphWindow &window, Qt::Orientation orientation)
{
    auto *chart = window.findChild<QtCharts::QChartView *>()->chart();
    return qobject_cast<QtCharts::QValueAxis *>(chart->axes(orientation).value(0));
}

// The roots are -1 + 2i and -1 - 2i, so the curve is e^(-x) (cos(2x) + sin(2x)/2). The solved
// equation is destroyed on return, so the PlotData has to stand on its own.
PlotData dampedWave()
{
    const auto solved = solve(QStringLiteral("y{2}+2y{1}+5y"), 2, true, 0.0, {1.0, 0.0});
    return plotData(*solved->equation);
}

// y'' + 3y' + 2y = 0 with y(0) = 1, y'(0) = 0, whose solution is known by hand.
PlotData overdamped()
{
    const auto solved = solve(QStringLiteral("y{2}+3y{1}+2y"), 2, true, 0.0, {1.0, 0.0});
    return plotData(*solved->equation);
}

// With y = a e^(-2x) + b e^(-x), the conditions give a + b = 1 and -2a - b = 0, hence a = -1 and b
// = 2.
double overdampedSolution(double x)
{
    return -std::exp(-2.0 * x) + 2.0 * std::exp(-x);
}

// y'' + 4y = sin(2x) with y(0) = y'(0) = 0, in resonance: y_p = -x cos(2x)/4, and
// y'(0) = 2 c1 - 1/4 = 0 gives y = sin(2x)/8 - x cos(2x)/4, whose swing grows with x.
PlotData resonance()
{
    // Filled in by hand because solve() has no parameter for a right side.
    SubmitInput input;
    input.leftField = QStringLiteral("y{2}+4y");
    input.rightField = QStringLiteral("sin(2x)");
    input.tag = QStringLiteral("dy[2]");
    input.conditionsApplied = true;
    input.conditions = {{0.0L, 0.0L}, {0.0L, 0.0L}};
    const std::unique_ptr<Equation> equation = createEquation(input);
    MatrixData matrix;
    runSubmission(equation.get(), &matrix, RegroupCheck());
    return plotData(*equation);
}

// The second term swings with amplitude x/4, which is 3.25 at x = 13 and 5 at x = 20.
double resonanceSolution(double x)
{
    return std::sin(2.0 * x) / 8.0 - x * std::cos(2.0 * x) / 4.0;
}

// Takes line series only, so the scatter series that marks the condition point does not count as a
// curve.
QVector<QVector<QPointF>> lines(GraphWindow &window)
{
    QVector<QVector<QPointF>> found;
    auto *chart = window.findChild<QtCharts::QChartView *>()->chart();
    for (QtCharts::QAbstractSeries *series : chart->series()) {
        if (auto *line = qobject_cast<QtCharts::QLineSeries *>(series))
            found.append(seriesPoints(*line));
    }
    return found;
}

// Every sample of the window's one curve lies on the solution, and the samples reach from
// edge to edge of the x-axis.
void verifySamplesSpanTheAxis(GraphWindow &window, const std::function<double(double)> &exact)
{
    QtCharts::QValueAxis *x = axis(window, Qt::Horizontal);
    const QVector<QVector<QPointF>> found = lines(window);
    // A failed check in a helper returns from the helper alone: the test is recorded as failed,
    // but the calling test function runs on.
    QCOMPARE(found.size(), 1);
    const QVector<QPointF> &line = found.first();
    QVERIFY(line.size() >= 2001);
    // Scales with the width, so it stays meaningful from wide views down to the narrowest: 9e-9
    // for a view from -3 to 6, 1e-15 for one that is 1e-6 wide.
    const double tolerance = 1e-9 * (x->max() - x->min());
    QVERIFY2(std::fabs(line.first().x() - x->min()) < tolerance
                 && std::fabs(line.last().x() - x->max()) < tolerance,
             qPrintable(QStringLiteral("%1 %2 / %3 %4")
                            .arg(line.first().x()).arg(line.last().x())
                            .arg(x->min()).arg(x->max())));
    // Probes a handful of samples instead of all. With 2001 points the step is 2001 / 7 = 285,
    // which visits the indexes 0, 285 and so on up to 1995. The size check above also keeps the
    // step from being 0, with which the loop would not end.
    for (int i = 0; i < line.size(); i += line.size() / 7) {
        const QPointF point = line.at(i);
        const double expected = exact(point.x());
        // The allowance is absolute for values up to 1 and relative beyond. At x = -3 the
        // overdamped solution is about -363, so 3.6e-7 is allowed there.
        QVERIFY2(std::fabs(point.y() - expected) <= 1e-9 * std::max(1.0, std::fabs(expected)),
                 qPrintable(QStringLiteral("at %1: %2, expected %3")
                                .arg(point.x()).arg(point.y()).arg(expected)));
    }
}

// Goes through key events, because setText() would bypass a validator and not emit textEdited. The
// old text is removed first, so typing an empty string leaves the field empty.
void typeInto(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The viewport position of the chart value.
QPoint positionOf(GraphWindow &window, QPointF value)
{
    // Goes from chart value to chart item, to scene, to viewport, and ends on a whole pixel, which
    // is why the tests allow some tolerance. The result holds for the current axis ranges only and
    // has to be computed anew after a zoom.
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
    // The number of names also decides the case: a single one stands for an actual solution, and
    // the test derives the title, the legend count and the marker from that.
    QTest::addColumn<QStringList>("names");

    QTest::newRow("actual solution of a damped wave")
        << QStringLiteral("y{2}+2y{1}+5y") << 2 << true << 0.0 << Values{1.0, 0.0}
        << QStringList{QStringLiteral("y")};
    // The roots are 1, 2 and 3. Conditions away from 0 show that the view and the marker follow
    // the condition point.
    QTest::newRow("actual solution, conditions at 1.5")
        << QStringLiteral("y{3}-6y{2}+11y{1}-6y") << 3 << true << 1.5 << Values{2.0, 0.0, -1.0}
        << QStringList{QStringLiteral("y")};
    // The double root 2 gives the second solution its factor x.
    QTest::newRow("fundamental solutions, no conditions")
        << QStringLiteral("y{2}-4y{1}+4y") << 2 << false << 0.0 << Values{1.0, 0.0}
        << QStringList{QStringLiteral("y<sub>1</sub> = e<sup>2x</sup>"),
                       QStringLiteral("y<sub>2</sub> = xe<sup>2x</sup>")};
    // An equation of order 4 needs four conditions. With one given, the fundamental solutions are
    // drawn although the conditions are flagged as applied.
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
    StepsWindow steps(QLatin1Char('y'), StepsWindow::reportHtml(stepTexts(equation.steps)),
                      &solved->matrix, nullptr, &equation);
    steps.show();
    QPushButton *showGraph = button(steps, QStringLiteral("Show &graph"));
    QVERIFY(showGraph && showGraph->isVisible());

    Seen seen;
    // Queued before the click, which does not return while the graph window runs modally. If no
    // modal window comes up, seen stays empty and the title comparison fails.
    QTimer::singleShot(0, this, [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        seen = read(modal);
        // Only one row takes the picture, so the other rows do not overwrite the file.
        if (applied && QTest::currentDataTag() == QByteArray("actual solution of a damped wave"))
            saveScreenshot(modal, QStringLiteral("graph-window.png"));
        // Ends the modal loop; without it the click below would never return.
        modal->close();
    });
    QTest::mouseClick(showGraph, Qt::LeftButton);

    const bool actual = names.size() == 1;
    QCOMPARE(seen.title, actual ? QStringLiteral("Graph of the solution")
                                : QStringLiteral("Graph of the fundamental solutions"));
    QCOMPARE(seen.parent, &steps);
    QCOMPARE(seen.lineNames, names);
    // An actual solution has one legend entry more than it has curves, for the marked condition
    // point.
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
    // The one marker sits at the point with the first value, which is y there: (1.5, 2) in the row
    // with conditions at 1.5.
    QCOMPARE(seen.markers, (QVector<QPointF>{QPointF(point, values.at(0))}));
    double y = 0.0;
    // The curve has to run through the marker as well. If a sample falls on the point, the
    // interpolation gives that sample's own y.
    QVERIFY(lineValueAt(seen.lines.at(0), point, &y));
    QVERIFY2(std::fabs(y - values.at(0)) < 1e-9, qPrintable(QString::number(y, 'g', 17)));
}

void TestGraphWindow::noGraphWithoutASolution()
{
    // Classified but not solved: the highest derivative cancels.
    const auto unsolved = solve(QStringLiteral("y{2}-y{2}+y"), 2, false, 0.0, {1.0, 0.0});
    const auto solved = solve(QStringLiteral("y{2}+3y{1}+2y"), 2, true, 0.0, {1.0, 0.0});
    // No equation, one without a solution and a solved one: only the last may offer a graph.
    for (const Equation *equation : {static_cast<const Equation *>(nullptr),
                                     static_cast<const Equation *>(unsolved->equation.get()),
                                     static_cast<const Equation *>(solved->equation.get())}) {
        // All three cases get the same matrix and the same text, so the equation alone decides
        // about the button.
        StepsWindow steps(QLatin1Char('y'), QStringLiteral("step"), &solved->matrix, nullptr,
                          equation);
        steps.show();
        // The geometry compared below is settled only after the window has been laid out and
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&steps));
        QPushButton *graph = button(steps, QStringLiteral("Show &graph"));
        // The button is expected to exist in all three cases and merely to be hidden in the first
        // two.
        QCOMPARE(graph->isVisible(), equation == solved->equation.get());
        if (!graph->isVisible())
            continue;
        // Right after the matrix button, with copy and OK still at the right edge.
        const QRect matrix = button(steps, QStringLiteral("Show &fundamental matrix"))->geometry();
        const QRect copy = button(steps, QStringLiteral("&Copy contents to clipboard"))->geometry();
        // The two buttons are neighbours with less than 20 pixels between them, while the gap of
        // more than 50 before the copy button shows that the free space lies there.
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
    // Points serve as pairs here: x() holds the lower end of an axis and y() the upper end.
    const QPointF initialX(x->min(), x->max());
    const QPointF initialY(y->min(), y->max());
    // A graphics view receives mouse and wheel events at its viewport, so the events are sent
    // there and not to the view.
    QWidget *viewport = window.findChild<QtCharts::QChartView *>()->viewport();

    // Wheel forward zooms in around the pointer, which keeps pointing at the same value.
    const QPointF under(initialX.x() + 0.25 * (initialX.y() - initialX.x()),
                        initialY.x() + 0.5 * (initialY.y() - initialY.x()));
    const QPoint at = positionOf(window, under);
    // An angle delta of 120 is one notch of an ordinary wheel; the sign gives the direction.
    QWheelEvent forward(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &forward);
    const double width = x->max() - x->min();
    QVERIFY2(width < 0.9 * (initialX.y() - initialX.x()), qPrintable(QString::number(width)));
    QVERIFY(x->min() > initialX.x() && x->max() < initialX.y());
    const double tolerance = 0.02 * width;
    // The pointer stood a quarter of the way along the axis and must still do so. If a view from 0
    // to 8 with the pointer at 2 shrinks to a width of 4, it has to run from 1 to 5. The tolerance
    // of 2 percent of the width takes up the rounding to whole pixels.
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
    // Viewport y runs downwards, so the larger value 0.6 belongs to the starting corner and the
    // band is drawn down and to the right.
    const QPoint to = positionOf(window, QPointF(1.0, 0.2));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // Built by hand so that the event reports the left button as held during the move. The button
    // that caused the event is NoButton, since a move presses none.
    QMouseEvent drag(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    // The corners were rounded to whole pixels, so the limits can only come close to 0 and 1.
    QVERIFY2(std::fabs(x->min() - 0.0) < 0.05 && std::fabs(x->max() - 1.0) < 0.05,
             qPrintable(QStringLiteral("%1 %2").arg(x->min()).arg(x->max())));
    QVERIFY2(std::fabs(y->min() - 0.2) < 0.05 && std::fabs(y->max() - 0.6) < 0.05,
             qPrintable(QStringLiteral("%1 %2").arg(y->min()).arg(y->max())));

    QTest::mouseClick(button(window, QStringLiteral("&Reset")), Qt::LeftButton);
    QCOMPARE(QPointF(x->min(), x->max()), initialX);
    QCOMPARE(QPointF(y->min(), y->max()), initialY);
}

void TestGraphWindow::readoutShowsEachCurveAtThePointersX_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QStringList>("names");
    // One closed form for each name, in the same order; the test pairs them by index.
    QTest::addColumn<Functions>("exact");

    QTest::newRow("actual solution -e^(-2x) + 2e^(-x)")
        << QStringLiteral("y{2}+3y{1}+2y") << true << QStringList{QStringLiteral("y")}
        << Functions{overdampedSolution};
    QTest::newRow("fundamental solutions e^(2x) and xe^(2x)")
        << QStringLiteral("y{2}-4y{1}+4y") << false
        << QStringList{QStringLiteral("y<sub>1</sub>"), QStringLiteral("y<sub>2</sub>")}
        << Functions{[](double x) { return std::exp(2.0 * x); },
                     [](double x) { return x * std::exp(2.0 * x); }};
}

void TestGraphWindow::readoutShowsEachCurveAtThePointersX()
{
    QFETCH(QString, left);
    QFETCH(bool, applied);
    QFETCH(QStringList, names);
    QFETCH(Functions, exact);

    const auto solved = solve(left, 2, applied, 0.0, {1.0, 0.0});
    GraphWindow window(plotData(*solved->equation), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *viewport = window.findChild<QtCharts::QChartView *>()->viewport();
    QLabel *readout = window.findChild<QLabel *>(QStringLiteral("coordinates"));
    // The text shown before the pointer has entered the plot, kept for the comparison at the end.
    const QString hint = readout->text();
    QVERIFY(!hint.isEmpty());

    QtCharts::QValueAxis *y = axis(window, Qt::Vertical);
    // Low in the plot, well away from every curve's value, so that the pointer's own y
    // cannot pass for the curve's.
    const double pointerY = y->min() + 0.02 * (y->max() - y->min());
    QTest::mouseMove(viewport, positionOf(window, QPointF(0.5, pointerY)));
    const QString text = readout->text();
    // The readout gives x, a colon, then the curves separated by commas. At exactly x = 0.5 the
    // second row would read x = 0.5: y<sub>1</sub> = 2.718282, y<sub>2</sub> = 1.359141.
    const QStringList halves = text.split(QStringLiteral(": "));
    QCOMPARE(halves.size(), 2);
    QVERIFY2(halves.at(0).startsWith(QStringLiteral("x = ")), qPrintable(text));
    bool ok = false;
    // Skips the four characters of "x = ".
    const double x = halves.at(0).mid(4).toDouble(&ok);
    QVERIFY(ok);
    // One pixel of the view is the most the pointer's x may be off.
    QVERIFY2(std::fabs(x - 0.5) < 0.02, qPrintable(text));
    const QStringList values = halves.at(1).split(QStringLiteral(", "));
    QCOMPARE(values.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString prefix = names.at(i) + QStringLiteral(" = ");
        QVERIFY2(values.at(i).startsWith(prefix), qPrintable(text));
        const QString digits = values.at(i).mid(prefix.size());
        // Six decimals at most, as everywhere else in the program.
        QVERIFY2(digits.section(QLatin1Char('.'), 1).size() <= 6, qPrintable(text));
        const double shown = digits.toDouble(&ok);
        QVERIFY(ok);
        // The value at the x the label shows, rounded to six decimals.
        const double expected = exact.at(i)(x);
        // Rounding to six decimals is off by 5e-7 at most, and the small excess covers the
        // arithmetic in double. The curve has to be evaluated at the x on display: e^(2x) has a
        // slope of about 5.4 at 0.5, so an x off by 5e-7 would shift the value by 2.7e-6, more
        // than is allowed.
        QVERIFY2(std::fabs(shown - expected) <= 5.000001e-7,
                 qPrintable(QStringLiteral("%1, expected %2").arg(text).arg(expected, 0, 'g', 12)));
        // Makes sure that the label does not simply repeat the height of the pointer.
        QVERIFY(std::fabs(shown - pointerY) > 0.01);
    }

    // Outside the plot area, in the margin left of the axis, the hint returns.
    QTest::mouseMove(viewport, QPoint(2, viewport->height() / 2));
    QCOMPARE(readout->text(), hint);
}

void TestGraphWindow::readoutNamesAnOverflow()
{
    // e^(2x) near x = 25000 is beyond even extended precision.
    const auto solved = solve(QStringLiteral("y{2}-4y{1}+4y"), 2, false, 0.0, {1.0, 0.0});
    GraphWindow window(plotData(*solved->equation), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // At the left end e^(2x) is already e^40000, about 10^17372, while 80-bit extended precision
    // ends near 10^4932. The value is therefore too large wherever in this view the pointer lands.
    typeInto(window.findChild<QLineEdit *>(QStringLiteral("rangeFrom")), QStringLiteral("20000"));
    typeInto(window.findChild<QLineEdit *>(QStringLiteral("rangeTo")), QStringLiteral("30000"));
    QTest::mouseClick(button(window, QStringLiteral("&Apply")), Qt::LeftButton);
    // The range has to be accepted although the curves have no value there that could be shown.
    QCOMPARE(axis(window, Qt::Horizontal)->min(), 20000.0);

    QWidget *viewport = window.findChild<QtCharts::QChartView *>()->viewport();
    QtCharts::QValueAxis *y = axis(window, Qt::Vertical);
    // The height within the plot does not matter, as the readout follows the pointer's x.
    QTest::mouseMove(viewport, positionOf(window, QPointF(25000.0, 0.5 * (y->min() + y->max()))));
    const QString text = window.findChild<QLabel *>(QStringLiteral("coordinates"))->text();
    QVERIFY2(text.contains(QStringLiteral("y<sub>1</sub> = too large to show")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("inf")) && !text.contains(QStringLiteral("nan")),
             qPrintable(text));
}

void TestGraphWindow::typedRangeResamples_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // True applies the range with the Enter key in the second field, false with the button.
    QTest::addColumn<bool>("enter");
    QTest::addColumn<bool>("growing");   // the resonant curve instead of the overdamped one

    QTest::newRow("wider, applied by Enter") << QStringLiteral("-3") << QStringLiteral("6") << true
                                             << false;
    // Also covers a blank before or after the number and the notation with an exponent: 3.5e-1 is
    // 0.35.
    QTest::newRow("narrow, applied by the button")
        << QStringLiteral(" 0.25") << QStringLiteral("3.5e-1 ") << false << false;
    // The curve falls from 2e^(-10), about 0.00009, to practically 0, so the height has to shrink
    // a great deal for the curve to fill it.
    QTest::newRow("far right, applied by the button")
        << QStringLiteral("10") << QStringLiteral("40") << false << false;
    // The swing grows to about 5 at x = 20, beyond the first view's height: nothing past
    // x = 13 may be cut off.
    QTest::newRow("growing swing, 0 to 20") << QStringLiteral("0") << QStringLiteral("20")
                                            << false << true;
}

void TestGraphWindow::typedRangeResamples()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, enter);
    QFETCH(bool, growing);
    // Has to be chosen by the same flag as the plot data below, or the samples would be compared
    // with the wrong curve.
    const std::function<double(double)> exact = growing ? resonanceSolution : overdampedSolution;

    GraphWindow window(growing ? resonance() : overdamped(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *fromField = window.findChild<QLineEdit *>(QStringLiteral("rangeFrom"));
    auto *toField = window.findChild<QLineEdit *>(QStringLiteral("rangeTo"));
    QtCharts::QValueAxis *x = axis(window, Qt::Horizontal);
    // The fields show the range in view, to six decimals.
    QCOMPARE(fromField->text().toDouble(), std::round(x->min() * 1e6) / 1e6);
    QCOMPARE(toField->text().toDouble(), std::round(x->max() * 1e6) / 1e6);

    typeInto(fromField, from);
    typeInto(toField, to);
    if (enter)
        QTest::keyClick(toField, Qt::Key_Return);
    else
        QTest::mouseClick(button(window, QStringLiteral("&Apply")), Qt::LeftButton);

    // Enter applies the range and leaves the window open.
    QVERIFY(window.isVisible());
    // The axis takes the typed limits as they are, without widening them to rounder numbers.
    QCOMPARE(x->min(), from.trimmed().toDouble());
    QCOMPARE(x->max(), to.trimmed().toDouble());
    verifySamplesSpanTheAxis(window, exact);
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("rangeMessage"))->text().isEmpty());

    // The height follows the typed range: every sample inside it, and the curve filling most
    // of it rather than a flat line at the bottom of the first view's height.
    QtCharts::QValueAxis *y = axis(window, Qt::Vertical);
    double low = 0.0;
    double high = 0.0;
    const QVector<QPointF> line = lines(window).constFirst();
    for (int i = 0; i < line.size(); ++i) {
        // The first sample sets both limits. Starting from 0 instead would stretch the extent of a
        // curve that lies between 2 and 3 down to 0.
        low = i == 0 ? line.at(i).y() : std::min(low, line.at(i).y());
        high = i == 0 ? line.at(i).y() : std::max(high, line.at(i).y());
    }
    QVERIFY2(y->min() <= low && high <= y->max(),
             qPrintable(QStringLiteral("%1 to %2 in %3 to %4")
                            .arg(low).arg(high).arg(y->min()).arg(y->max())));
    // At most a fifth of the height may be left empty: an axis 10 high needs a curve that spans at
    // least 8.
    QVERIFY(high - low >= 0.8 * (y->max() - y->min()));
}

void TestGraphWindow::badRangeIsRefused_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");

    // The messages are compared word for word, so a change of wording in the window has to be made
    // here too.
    const QString numbers = QStringLiteral("Enter a number in both fields of the range.");
    const QString order = QStringLiteral("The range must start below its end.");
    const QString size = QStringLiteral("The range must be at least 0.000001 wide and lie within "
                                        "-10^12 and 10^12.");
    QTest::newRow("empty start") << QString() << QStringLiteral("1") << numbers;
    QTest::newRow("letters") << QStringLiteral("a") << QStringLiteral("1") << numbers;
    QTest::newRow("decimal comma") << QStringLiteral("0,5") << QStringLiteral("1") << numbers;
    QTest::newRow("infinity") << QStringLiteral("0") << QStringLiteral("inf") << numbers;
    // A width of 0 is also below the smallest width, yet the message about the order is expected,
    // so that check has to come first.
    QTest::newRow("start equals end") << QStringLiteral("2") << QStringLiteral("2") << order;
    QTest::newRow("start above end") << QStringLiteral("3") << QStringLiteral("-1") << order;
    QTest::newRow("narrower than six decimals")
        << QStringLiteral("1") << QStringLiteral("1.0000001") << size;
    // The end of 2 * 10^12 is a proper number above the start, so only the limit on size refuses
    // it.
    QTest::newRow("beyond 10^12") << QStringLiteral("0") << QStringLiteral("2e12") << size;
}

void TestGraphWindow::badRangeIsRefused()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);

    GraphWindow window(overdamped(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtCharts::QValueAxis *x = axis(window, Qt::Horizontal);
    QtCharts::QValueAxis *y = axis(window, Qt::Vertical);
    // Packs the four axis limits into one value, so that a single comparison shows whether the
    // view has moved.
    const QRectF view(QPointF(x->min(), y->min()), QPointF(x->max(), y->max()));
    const QVector<QVector<QPointF>> before = lines(window);
    auto *label = window.findChild<QLabel *>(QStringLiteral("rangeMessage"));
    QVERIFY(label->text().isEmpty());

    typeInto(window.findChild<QLineEdit *>(QStringLiteral("rangeFrom")), from);
    auto *toField = window.findChild<QLineEdit *>(QStringLiteral("rangeTo"));
    typeInto(toField, to);
    QTest::keyClick(toField, Qt::Key_Return);

    QVERIFY(window.isVisible());
    QCOMPARE(label->text(), message);
    QVERIFY(label->isVisible());
    QCOMPARE(QRectF(QPointF(x->min(), y->min()), QPointF(x->max(), y->max())), view);
    // A refused range must leave the samples alone as well as the axes.
    QCOMPARE(lines(window), before);
    // What was typed stays, to be corrected.
    QCOMPARE(toField->text(), to);

    // A good range afterwards is taken and clears the message.
    typeInto(toField, QStringLiteral("5"));
    typeInto(window.findChild<QLineEdit *>(QStringLiteral("rangeFrom")), QStringLiteral("4"));
    QTest::mouseClick(button(window, QStringLiteral("&Apply")), Qt::LeftButton);
    QVERIFY(label->text().isEmpty());
    // The start comes from the field that held the refused text and the end from the corrected
    // one, so both fields have been read again.
    QCOMPARE(QPointF(x->min(), x->max()), QPointF(4.0, 5.0));
}

void TestGraphWindow::zoomingOutWidensTheSamples()
{
    GraphWindow window(overdamped(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtCharts::QValueAxis *x = axis(window, Qt::Horizontal);
    QtCharts::QValueAxis *y = axis(window, Qt::Vertical);
    const QPointF initialX(x->min(), x->max());
    // Checked once before any zoom, so that a later failure points to the resampling and not to
    // the first samples.
    verifySamplesSpanTheAxis(window, overdampedSolution);

    QWidget *viewport = window.findChild<QtCharts::QChartView *>()->viewport();
    // The pointer is placed at the centre of the view, so zooming out moves both ends of the axis
    // outwards.
    const QPoint at = positionOf(window, QPointF(0.5 * (initialX.x() + initialX.y()),
                                                 0.5 * (y->min() + y->max())));
    QWheelEvent backward(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    for (int i = 0; i < 3; ++i)
        QApplication::sendEvent(viewport, &backward);
    QVERIFY(x->min() < initialX.x() && x->max() > initialX.y());
    // Samples kept from the first view would end short of the new edges and fail here.
    verifySamplesSpanTheAxis(window, overdampedSolution);
    // The field with the start of the range follows the wheel too, rounded to six decimals.
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("rangeFrom"))->text().toDouble(),
             std::round(x->min() * 1e6) / 1e6);

    // A right click zooms out too.
    const double width = x->max() - x->min();
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, at);
    // One right click has to widen the view by more than half, a clear change and not a rounding
    // effect.
    QVERIFY(x->max() - x->min() > 1.5 * width);
    verifySamplesSpanTheAxis(window, overdampedSolution);

    // Zoomed in, the view still has its full count of samples rather than the few of the
    // wide view that fall inside it.
    const double wide = x->max() - x->min();
    const double tall = y->max() - y->min();
    const QPoint from = positionOf(window, QPointF(0.0, y->min() + 0.9 * tall));
    // The band covers a tenth of the width, starting at x = 0, and runs from nine tenths of the
    // height down to one tenth.
    const QPoint to = positionOf(window, QPointF(0.1 * wide, y->min() + 0.1 * tall));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent drag(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    // The band is 0.1 of the wide view. Twice that is allowed, which leaves ample room for pixel
    // rounding.
    QVERIFY2(x->max() - x->min() < 0.2 * wide, qPrintable(QString::number(x->max() - x->min())));
    verifySamplesSpanTheAxis(window, overdampedSolution);

    // The wheel stops before the view is narrower than the six decimals tell apart.
    const QPoint middle = positionOf(window, QPointF(0.5 * (x->min() + x->max()),
                                                     0.5 * (y->min() + y->max())));
    QWheelEvent forward(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // More notches than the limit should need. If each divides the width by 1.25, a view 4 wide
    // reaches 1e-6 after about 68.
    for (int i = 0; i < 100; ++i)
        QApplication::sendEvent(viewport, &forward);
    QVERIFY2(x->max() - x->min() >= 1e-6, qPrintable(QString::number(x->max() - x->min())));
    // Together with the lower bound this fits a notch that divides the width by 1.25. From 1.25e-6
    // or more another step would still leave at least 1e-6, so the wheel may stop only below that
    // width. A different zoom factor would need a different bound here.
    QVERIFY(x->max() - x->min() < 1.25e-6);
    verifySamplesSpanTheAxis(window, overdampedSolution);
}

void TestGraphWindow::axisLabelsReadNoMinusZero_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // Ranges a rectangle zoom leaves, each with its tick on 0 among fractional ticks that the
    // axis reaches by adding the interval again and again.
    QTest::newRow("-0.3 to 0.5") << -0.3 << 0.5;
    QTest::newRow("-0.7 to 0.45") << -0.7 << 0.45;
    QTest::newRow("-0.93 to 0.21") << -0.93 << 0.21;
    QTest::newRow("-0.061 to 0.037") << -0.061 << 0.037;
    QTest::newRow("-1.7 to 2.9") << -1.7 << 2.9;
    QTest::newRow("-0.00033 to 0.00051") << -0.00033 << 0.00051;
}

// Both axes label their tick at 0 as 0, whatever rounding the steps from tick to tick leave.
void TestGraphWindow::axisLabelsReadNoMinusZero()
{
    QFETCH(double, low);
    QFETCH(double, high);

    GraphWindow window(dampedWave(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *view = window.findChild<QtCharts::QChartView *>();
    // Both axes get the same range, so each has its own tick at 0 for the checks below.
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
        axis(window, orientation)->setRange(low, high);
    // The labels are read from the scene, so pending layout work has to be done first.
    QApplication::processEvents();
    // Picks the axis labels out of the texts in the scene: -0.25 and 10 match, while a name or a
    // number with an exponent does not.
    const QRegularExpression number(QStringLiteral("^-?[0-9]+([.][0-9]+)?$"));
    // A tick that rounding leaves at about -1e-17 would print as -0.0 with one decimal. The
    // pattern catches -0, -0.0 and -0.00, but not a real value such as -0.05.
    const QRegularExpression minusZero(QStringLiteral("^-0([.]0+)?$"));
    QStringList labels;
    const auto items = view->scene()->items();
    for (const QGraphicsItem *item : items) {
        // QGraphicsItem is no QObject, so qobject_cast cannot be used. Items of other kinds give
        // null and are passed over.
        const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
        if (text != nullptr && text->isVisible() && number.match(text->toPlainText()).hasMatch())
            labels.append(text->toPlainText());
    }
    // Guards against an empty list, with which the search for a minus zero would succeed without
    // having looked at a label.
    QVERIFY2(labels.size() >= 6, qPrintable(labels.join(QLatin1Char(' '))));
    // With fractional ticks the zero reads 0.0 or 0.00 and has to turn up twice, once for each
    // axis. A plain 0 is accepted as soon as it occurs.
    QVERIFY2(labels.contains(QStringLiteral("0")) || labels.filter(QRegularExpression(
                 QStringLiteral("^0[.]0+$"))).size() == 2,
             qPrintable(labels.join(QLatin1Char(' '))));
    for (const QString &label : qAsConst(labels))
        QVERIFY2(!minusZero.match(label).hasMatch(), qPrintable(labels.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestGraphWindow)
#include "tst_graphwindow.moc"
