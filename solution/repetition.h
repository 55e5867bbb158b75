#pragma once

#include "equation/records.h"

#include <QString>
#include <QVector>

// True when the two roots write the same fundamental-solution text (rootText of kind Full).
bool haveSameSolutionText(const Root &a, const Root &b);

// The power of x that multiplies each root's fundamental solution, in list order: a root whose
// solution text equals that of k earlier roots gets x^k, the rule by which the point values
// count repetitions, so repeated roots give independent solutions. Empty for an empty list.
QVector<quint8> powersOfX(const QVector<Root> &roots);

// "" for power 0, "x" for 1, else "x<sup>" + power + "</sup>".
QString powerOfXText(quint8 power);
