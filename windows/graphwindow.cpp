#include "windows/graphwindow.h"

#include "equation/numbertext.h"
#include "equation/tokenizer.h"
#include "windows/dialogbuttons.h"
#include "windows/screenfit.h"

#include "ui_graphwindow.h"

#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// What the label shows while the pointer is outside the plot area.
QString zoomHint()
{
    return GraphWindow::tr("wheel: zoom, drag: zoom into the rectangle, right click: zoom out");
}

// Ticks on multiples of 1, 2 or 5 times a power of ten, about six of them across the axis:
// the edges of a chosen range or of a zoom are seldom round numbers themselves. Each tick is
// its count times the interval and is labelled here: an axis that steps from tick to tick by
// adding the interval reaches 0 as a tiny negative number, which printf writes -0.0.
void placeRoundTicks(QtCharts::QCategoryAxis *axis, qreal min, qreal max)
{
    const double span = max - min;
    if (!(span > 0.0) || !std::isfinite(span))
        return;
    const double raw = span / 6.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normalized = raw / magnitude;
    const double factor = normalized < 1.5 ? 1.0 : normalized < 3.5 ? 2.0 : normalized < 7.5 ? 5.0
                                                                                           : 10.0;
    const double interval = factor * magnitude;
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(interval))));
    const QStringList old = axis->categoriesLabels();
    for (const QString &label : old)
        axis->remove(label);
    const double first = std::ceil(min / interval);
    const double last = std::floor(max / interval);
    // A category ends at each tick, and the one before the first tick begins below the range.
    axis->setStartValue((first - 1.0) * interval);
    for (double k = first; k <= last; k += 1.0) {
        // Exact on purpose: only the count 0 is the tick at 0, and 0 times the interval is 0.
        const double value = k == 0.0 ? 0.0 : k * interval;
        axis->append(QString::number(value, 'f', decimals), value);
    }
}

// Below this width the six decimals of the readout no longer tell two points apart, and far
// out the axis cannot step from one tick to the next in double precision.
const long double narrowestRange = 1e-6L;
const long double farthestEdge = 1e12L;
// Bounds for the samples across the view: enough to stay smooth when zoomed in, few enough
// that a far zoom out still follows the wheel.
const int fewestSamples = 2001;
const int mostSamples = 20001;

// The range's edge typed in the field, when it reads as a number by the equation's own rule.
bool readEdge(const QString &text, long double *value)
{
    const QString trimmed = text.trimmed();
    return isNumberText(wholeView(trimmed), value);
}

// Refuses a range the chart cannot draw; the message says why, empty when it can.
QString rangeProblem(bool numbers, long double from, long double to)
{
    if (!numbers)
        return GraphWindow::tr("Enter a number in both fields of the range.");
    if (!(from < to))
        return GraphWindow::tr("The range must start below its end.");
    if (to - from < narrowestRange || fabsl(from) > farthestEdge || fabsl(to) > farthestEdge)
        return GraphWindow::tr("The range must be at least 0.000001 wide and lie within "
                               "-10^12 and 10^12.");
    return QString();
}

// Sets the range with its ticks already spaced for it: the axis lays out its ticks as soon as
// the range changes, and the old spacing across a range far wider would ask for a million.
void setRoundRange(QtCharts::QCategoryAxis *axis, qreal min, qreal max)
{
    placeRoundTicks(axis, min, max);
    axis->setRange(min, max);
}

// The smallest and largest y of the points of the chart's series from fromX to toX, or (0, 0)
// without points there.
QPointF valueSpan(const QtCharts::QChart &chart, double fromX, double toX)
{
    bool any = false;
    double low = 0.0;
    double high = 0.0;
    for (QtCharts::QAbstractSeries *series : chart.series()) {
        const auto *points = qobject_cast<QtCharts::QXYSeries *>(series);
        if (!points)
            continue;
        for (const QPointF &point : seriesPoints(*points)) {
            // A marker may stand outside a range typed later.
            if (point.x() < fromX || point.x() > toX)
                continue;
            low = any ? std::min(low, point.y()) : point.y();
            high = any ? std::max(high, point.y()) : point.y();
            any = true;
        }
    }
    return QPointF(low, high);
}

} // namespace

GraphWindow::GraphWindow(const PlotData &plot, QWidget *parent)
    : QDialog(parent, Qt::WindowMaximizeButtonHint), ui(std::make_unique<Ui::GraphWindow>()),
      yName(plot.yTitle)
{
    ui->setupUi(this);
    resizeWithinScreen(this, size());
    setWindowTitle(plot.actual ? tr("Graph of the solution")
                               : tr("Graph of the fundamental solutions"));
    QPushButton *ok = dressButton(ui->buttonBox, QDialogButtonBox::Ok, tr("&OK"),
                                  QStringLiteral("ok"));
    ok->setDefault(true);
    ui->chartView->setRenderHint(QPainter::Antialiasing);
    ui->chartView->setRubberBand(QtCharts::QChartView::RectangleRubberBand);
    // The coordinates follow the pointer without a button held down.
    ui->chartView->viewport()->setMouseTracking(true);
    QtCharts::QChart *chart = ui->chartView->chart();
    chart->setTitle(plot.title);
    chart->setTitleFont(QFont(QStringLiteral("Times"), 14));

    axisX = new QtCharts::QCategoryAxis(chart);
    axisX->setTitleText(plot.xTitle);
    chart->addAxis(axisX, Qt::AlignBottom);
    axisY = new QtCharts::QCategoryAxis(chart);
    axisY->setTitleText(plot.yTitle);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QtCharts::QCategoryAxis *axis : {axisX, axisY}) {
        axis->setLabelsPosition(QtCharts::QCategoryAxis::AxisLabelsPositionOnValue);
        connect(axis, &QtCharts::QValueAxis::rangeChanged, this,
                [axis](qreal min, qreal max) { placeRoundTicks(axis, min, max); });
    }

    curves = plot.curves;
    firstRange = plot.range;
    for (const Curve &curve : plot.curves)
        addCurve(curve);
    addMarker(plot);
    fitAxes(plot.range);
    showRangeInFields();

    ui->coordinates->setText(zoomHint());
    ui->chartView->viewport()->installEventFilter(this);
    ui->rangeFrom->installEventFilter(this);
    ui->rangeTo->installEventFilter(this);
    // After fitAxes, so that the first view is drawn from the samples it was given.
    connect(axisX, &QtCharts::QValueAxis::rangeChanged, this, &GraphWindow::resample);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &GraphWindow::close);
    connect(ui->resetView, &QPushButton::clicked, this, &GraphWindow::resetView_clicked);
    connect(ui->applyRange, &QPushButton::clicked, this, &GraphWindow::applyRange_clicked);
}

GraphWindow::~GraphWindow() = default;

bool GraphWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a range field applies it; the dialog would otherwise take it for its default
    // button and close.
    if ((watched == ui->rangeFrom || watched == ui->rangeTo) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        applyRange_clicked();
        return true;
    }
    if (watched != ui->chartView->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        zoomAt(wheel->position(), wheel->angleDelta().y());
        return true;
    }
    case QEvent::MouseMove:
        // Not consumed: the rubber band follows the same moves.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        showCoordinates(static_cast<QMouseEvent *>(event)->position());
#else
        showCoordinates(static_cast<QMouseEvent *>(event)->localPos());
#endif
        return false;
    case QEvent::Leave:
        ui->coordinates->setText(zoomHint());
        return false;
    default:
        return false;
    }
}

void GraphWindow::resetView_clicked()
{
    setRoundRange(axisX, initialX.x(), initialX.y());
    setRoundRange(axisY, initialY.x(), initialY.y());
}

void GraphWindow::applyRange_clicked()
{
    long double from = 0.0L;
    long double to = 0.0L;
    const bool numbers = readEdge(ui->rangeFrom->text(), &from)
                         && readEdge(ui->rangeTo->text(), &to);
    const QString problem = rangeProblem(numbers, from, to);
    ui->rangeMessage->setText(problem);
    if (!problem.isEmpty())
        return;
    setRoundRange(axisX, static_cast<double>(from), static_cast<double>(to));
    // The curves were sampled anew for the range; the values they take there set the height,
    // as they did for the first view, so that nothing is cut off and nothing is flat.
    const QPointF values = fittedValues(static_cast<double>(from), static_cast<double>(to));
    setRoundRange(axisY, values.x(), values.y());
}

void GraphWindow::addCurve(const Curve &curve)
{
    // Every curve keeps a series, even one without a value to draw, so that its legend entry
    // and colour stay when a later range does have values.
    auto *first = new QtCharts::QLineSeries(ui->chartView->chart());
    first->setName(curve.name);
    ui->chartView->chart()->addSeries(first);
    first->attachAxis(axisX);
    first->attachAxis(axisY);
    curveSeries.append({first});
    fillCurve(curveSeries.size() - 1, firstRange);
}

void GraphWindow::fillCurve(int index, const PlotRange &range)
{
    QtCharts::QChart *chart = ui->chartView->chart();
    QVector<QtCharts::QLineSeries *> &series = curveSeries[index];
    const QVector<QVector<QPointF>> runs = sampleCurve(curves.at(index), range);
    // Each run between overflows is its own series, as a line series cannot have gaps; the
    // runs share the first one's colour and its entry in the legend. Series left over from
    // an earlier range are emptied rather than removed, which would shift the colours.
    while (series.size() < runs.size()) {
        auto *extra = new QtCharts::QLineSeries(chart);
        extra->setName(series.first()->name());
        chart->addSeries(extra);
        extra->attachAxis(axisX);
        extra->attachAxis(axisY);
        extra->setPen(series.first()->pen());
        for (QtCharts::QLegendMarker *marker : chart->legend()->markers(extra))
            marker->setVisible(false);
        series.append(extra);
    }
    for (int i = 0; i < series.size(); ++i)
        series.at(i)->replace(i < runs.size() ? runs.at(i) : QVector<QPointF>());
}

void GraphWindow::resample()
{
    showRangeInFields();
    // Adding a series can move the axes, which would call this again halfway through.
    if (resampling)
        return;
    resampling = true;
    ui->rangeMessage->clear();
    const long double min = axisX->min();
    const long double max = axisX->max();
    const double low = axisY->min();
    const double high = axisY->max();
    PlotRange range;
    range.center = 0.5L * (min + max);
    range.halfWidth = 0.5L * (max - min);
    // The first view's density of samples, so that a zoom out keeps each wave as smooth.
    const long double perUnit = firstRange.samples / (2.0L * firstRange.halfWidth);
    const long double wanted = perUnit * (max - min);
    const int samples = wanted < fewestSamples ? fewestSamples
                        : wanted > mostSamples ? mostSamples
                                               : static_cast<int>(wanted);
    range.samples = samples % 2 == 0 ? samples + 1 : samples;
    if (range.halfWidth > 0.0L && std::isfinite(range.halfWidth)) {
        for (int i = 0; i < curveSeries.size(); ++i)
            fillCurve(i, range);
    }
    axisX->setRange(static_cast<double>(min), static_cast<double>(max));
    axisY->setRange(low, high);
    resampling = false;
}

void GraphWindow::showRangeInFields()
{
    ui->rangeFrom->setText(numberText(axisX->min(), false));
    ui->rangeTo->setText(numberText(axisX->max(), false));
}

void GraphWindow::addMarker(const PlotData &plot)
{
    if (!plot.hasMarker)
        return;
    const QPointF point(static_cast<double>(plot.markerX), static_cast<double>(plot.markerY));
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return;
    QtCharts::QChart *chart = ui->chartView->chart();
    auto *marker = new QtCharts::QScatterSeries(chart);
    marker->setName(plot.markerName);
    marker->setMarkerSize(10.0);
    marker->append(point);
    chart->addSeries(marker);
    marker->attachAxis(axisX);
    marker->attachAxis(axisY);
}

void GraphWindow::fitAxes(const PlotRange &range)
{
    const double center = static_cast<double>(range.center);
    const double halfWidth = static_cast<double>(range.halfWidth);
    initialX = QPointF(center - halfWidth, center + halfWidth);

    initialY = fittedValues(initialX.x(), initialX.y());
    resetView_clicked();
}

QPointF GraphWindow::fittedValues(double fromX, double toX) const
{
    const QPointF span = valueSpan(*ui->chartView->chart(), fromX, toX);
    // A constant curve still gets a band around it, so that it is drawn inside the frame.
    const double margin =
        span.y() > span.x() ? 0.05 * (span.y() - span.x()) : std::max(1.0, std::fabs(span.x()));
    return QPointF(span.x() - margin, span.y() + margin);
}

void GraphWindow::zoomAt(QPointF position, int delta)
{
    if (delta == 0)
        return;
    QtCharts::QChart *chart = ui->chartView->chart();
    const QPointF at = chart->mapFromScene(ui->chartView->mapToScene(position.toPoint()));
    const QRectF area = chart->plotArea();
    if (!area.contains(at))
        return;
    // The wheel stops where a typed range would be refused.
    const long double width = axisX->max() - axisX->min();
    if (delta > 0 ? 0.8L * width < narrowestRange : 1.25L * width > 2.0L * farthestEdge)
        return;
    const qreal factor = delta > 0 ? 0.8 : 1.25;
    chart->zoomIn(QRectF(at.x() - (at.x() - area.left()) * factor,
                         at.y() - (at.y() - area.top()) * factor, area.width() * factor,
                         area.height() * factor));
}

void GraphWindow::showCoordinates(QPointF position)
{
    QtCharts::QChart *chart = ui->chartView->chart();
    const QPointF at = chart->mapFromScene(ui->chartView->mapToScene(position.toPoint()));
    if (!chart->plotArea().contains(at)) {
        ui->coordinates->setText(zoomHint());
        return;
    }
    ui->coordinates->setText(readoutText(chart->mapToValue(at).x()));
}

QString GraphWindow::readoutText(long double x) const
{
    // The values belong to the x the label shows, so that a student who evaluates the
    // solution at that x by hand finds the same digits.
    const long double shownX = roundToDecimals(x, 6);
    QStringList values;
    for (int i = 0; i < curves.size(); ++i) {
        const QString name = curves.size() == 1
                                 ? yName
                                 : yName + QStringLiteral("<sub>") + integerText(i + 1)
                                       + QStringLiteral("</sub>");
        const long double value = curveValue(curves.at(i), shownX);
        const QString valueText = std::isfinite(static_cast<double>(value))
                                      ? numberText(value, false)
                                      : tr("too large to show");
        values.append(name + QStringLiteral(" = ") + valueText);
    }
    return tr("x = %1: %2").arg(numberText(shownX, false), values.join(QStringLiteral(", ")));
}
