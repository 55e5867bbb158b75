#include "windows/graphwindow.h"

#include "windows/dialogbuttons.h"
#include "windows/screenfit.h"

#include "ui_graphwindow.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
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
// the edges of a chosen range or of a zoom are seldom round numbers themselves.
void placeRoundTicks(QtCharts::QValueAxis *axis, qreal min, qreal max)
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
    axis->setTickType(QtCharts::QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(interval);
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(decimals)
                         + QStringLiteral("f"));
}

QString coordinateText(double value)
{
    return QString::number(value, 'g', 6);
}

// The smallest and largest y of every point of the chart's series, or (0, 0) without points.
QPointF valueSpan(const QtCharts::QChart &chart)
{
    bool any = false;
    double low = 0.0;
    double high = 0.0;
    for (QtCharts::QAbstractSeries *series : chart.series()) {
        const auto *points = qobject_cast<QtCharts::QXYSeries *>(series);
        if (!points)
            continue;
        for (const QPointF &point : seriesPoints(*points)) {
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

    axisX = new QtCharts::QValueAxis(chart);
    axisX->setTitleText(plot.xTitle);
    chart->addAxis(axisX, Qt::AlignBottom);
    axisY = new QtCharts::QValueAxis(chart);
    axisY->setTitleText(plot.yTitle);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QtCharts::QValueAxis *axis : {axisX, axisY}) {
        connect(axis, &QtCharts::QValueAxis::rangeChanged, this,
                [axis](qreal min, qreal max) { placeRoundTicks(axis, min, max); });
    }

    for (const Curve &curve : plot.curves)
        addCurve(curve, plot.range);
    addMarker(plot);
    fitAxes(plot.range);

    ui->coordinates->setText(zoomHint());
    ui->chartView->viewport()->installEventFilter(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &GraphWindow::close);
    connect(ui->resetView, &QPushButton::clicked, this, &GraphWindow::resetView_clicked);
}

GraphWindow::~GraphWindow() = default;

bool GraphWindow::eventFilter(QObject *watched, QEvent *event)
{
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
    axisX->setRange(initialX.x(), initialX.y());
    axisY->setRange(initialY.x(), initialY.y());
}

void GraphWindow::addCurve(const Curve &curve, const PlotRange &range)
{
    QtCharts::QChart *chart = ui->chartView->chart();
    QtCharts::QLineSeries *first = nullptr;
    // Each run between overflows is its own series, as a line series cannot have gaps; the
    // runs share the first one's colour and its entry in the legend.
    for (const QVector<QPointF> &run : sampleCurve(curve, range)) {
        auto *series = new QtCharts::QLineSeries(chart);
        series->replace(run);
        series->setName(curve.name);
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        if (!first) {
            first = series;
            continue;
        }
        series->setPen(first->pen());
        for (QtCharts::QLegendMarker *marker : chart->legend()->markers(series))
            marker->setVisible(false);
    }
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

    const QPointF span = valueSpan(*ui->chartView->chart());
    // A constant curve still gets a band around it, so that it is drawn inside the frame.
    const double margin =
        span.y() > span.x() ? 0.05 * (span.y() - span.x()) : std::max(1.0, std::fabs(span.x()));
    initialY = QPointF(span.x() - margin, span.y() + margin);
    resetView_clicked();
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
    const QPointF value = chart->mapToValue(at);
    ui->coordinates->setText(QStringLiteral("x = ") + coordinateText(value.x())
                             + QStringLiteral(", ") + yName + QStringLiteral(" = ")
                             + coordinateText(value.y()));
}
