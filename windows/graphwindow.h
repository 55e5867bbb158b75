#pragma once

#include "solution/evaluation.h"
#include "windows/chartnames.h"

#include <QDialog>
#include <QPointF>

#include <memory>

namespace Ui {
class GraphWindow;
}

// The curve of the solution, or of each fundamental solution, with zoom and the coordinates
// under the pointer. Draws what it is given and keeps nothing after it closes.
class GraphWindow : public QDialog
{
    Q_OBJECT

public:
    GraphWindow(const PlotData &plot, QWidget *parent);
    ~GraphWindow() override;

protected:
    // Wheel zoom and the coordinates, read from the chart view's viewport.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void resetView_clicked();

private:
    void addCurve(const Curve &curve, const PlotRange &range);
    void addMarker(const PlotData &plot);
    void fitAxes(const PlotRange &range);
    // Zooms in (delta > 0) or out around the point of the chart at position, which stays put.
    void zoomAt(QPointF position, int delta);
    void showCoordinates(QPointF position);

    std::unique_ptr<Ui::GraphWindow> ui;
    QtCharts::QValueAxis *axisX = nullptr;
    QtCharts::QValueAxis *axisY = nullptr;
    QString yName;
    QPointF initialX;   // (min, max) of the first view, for Reset
    QPointF initialY;
};
