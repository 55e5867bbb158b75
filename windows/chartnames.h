#pragma once

#include <QPointF>
#include <QVector>
#include <QXYSeries>
#include <QtGlobal>

// Qt 5 declares the chart classes in the namespace QtCharts, Qt 6 beside the rest of Qt. The
// graph window names them QtCharts::QChart and so on under both: under Qt 6 this namespace
// lends it Qt's own classes.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
QT_BEGIN_NAMESPACE
class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QLegendMarker;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;
QT_END_NAMESPACE

namespace QtCharts {
using QT_PREPEND_NAMESPACE(QAbstractSeries);
using QT_PREPEND_NAMESPACE(QCategoryAxis);
using QT_PREPEND_NAMESPACE(QChart);
using QT_PREPEND_NAMESPACE(QChartView);
using QT_PREPEND_NAMESPACE(QLegendMarker);
using QT_PREPEND_NAMESPACE(QLineSeries);
using QT_PREPEND_NAMESPACE(QScatterSeries);
using QT_PREPEND_NAMESPACE(QValueAxis);
using QT_PREPEND_NAMESPACE(QXYSeries);
}
#else
namespace QtCharts {
class QCategoryAxis;
class QValueAxis;
}
#endif

// The points of a series as a vector: Qt 6 returns one from points() and deprecates
// pointsVector(), which Qt 5 needs for it.
inline QVector<QPointF> seriesPoints(const QtCharts::QXYSeries &series)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return series.points();
#else
    return series.pointsVector();
#endif
}
