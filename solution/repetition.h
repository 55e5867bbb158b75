#pragma once

#include "equation/records.h"

#include <QString>
#include <QVector>

// True when b is another copy of the multiple root a: the same value (0 and -0 alike).
bool isRepetitionOf(const Root &a, const Root &b);

// The power of x that multiplies each root's fundamental solution, in list order: a root equal
// to k earlier roots gets x^k, the rule by which the point values count repetitions, so
// repeated roots give independent solutions. Empty for an empty list.
QVector<quint8> powersOfX(const QVector<Root> &roots);

// "" for power 0, "x" for 1, else "x<sup>" + power + "</sup>".
QString powerOfXText(quint8 power);
