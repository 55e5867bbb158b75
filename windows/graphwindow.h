#pragma once

#include "solution/evaluation.h"
#include "windows/chartnames.h"

#include <QDialog>
#include <QPointF>

#include <memory>

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
namespace QtCharts {
class QLineSeries;
}
#endif

namespace Ui {
class GraphWindow;
}

// The curve of the solution, or of each fundamental solution, with zoom, a typed x-range and
// the value of each curve at the pointer's x. Draws what it is given and keeps nothing after
// it closes.
class GraphWindow : public QDialog
{
    Q_OBJECT

public:
    GraphWindow(const PlotData &plot, QWidget *parent);
    ~GraphWindow() override;

protected:
    // Wheel zoom and the readout, read from the chart view's viewport; Enter in a range field.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void resetView_clicked();
    void applyRange_clicked();

private:
    void addCurve(const Curve &curve);
    // Samples every curve again over the visible x-range, so that a zoom or a typed range
    // shows the functions there rather than stretched old samples.
    void resample();
    void fillCurve(int index, const PlotRange &range);
    void showRangeInFields();
    void addMarker(const PlotData &plot);
    void fitAxes(const PlotRange &range);
    // The band of values the curves take between fromX and toX, with a margin: the height
    // that shows them whole.
    QPointF fittedValues(double fromX, double toX) const;
    // Zooms in (delta > 0) or out around the point of the chart at position, which stays put.
    void zoomAt(QPointF position, int delta);
    void showCoordinates(QPointF position);
    QString readoutText(long double x) const;

    std::unique_ptr<Ui::GraphWindow> ui;
    // Value axes whose categories are their labelled ticks.
    QtCharts::QCategoryAxis *axisX = nullptr;
    QtCharts::QCategoryAxis *axisY = nullptr;
    QVector<Curve> curves;
    // The series of each curve, one per run between overflows; the first one carries the
    // legend entry and the colour.
    QVector<QVector<QtCharts::QLineSeries *>> curveSeries;
    PlotRange firstRange;   // the density of its samples is kept when the view changes
    bool resampling = false;
    QString yName;
    QPointF initialX;   // (min, max) of the first view, for Reset
    QPointF initialY;
};
