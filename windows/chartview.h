#pragma once

#include "windows/chartnames.h"

#include <QChartView>

// The graph window's chart view. A class of the program's own, because the form compiler
// drops the namespace Qt 5 puts the chart classes in and would name a class that isn't there.
class ChartView : public QtCharts::QChartView
{
public:
    explicit ChartView(QWidget *parent = nullptr) : QtCharts::QChartView(parent) {}
};
