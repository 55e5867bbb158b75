/*
 * Passes values through unrounded, compares them exactly, and gives an empty QString for each text
 * request, whatever the arguments.
 */
#include "solution/numbertext.h"

// TODO: stub until the number and text helpers land.
long double roundToDecimals(long double v, quint8) { return v; }
// Holds for 0 and -0 alone: 1e-7 counts as nonzero, and so does NaN.
bool isZeroAtSixDecimals(long double v) { return v == 0.0L; }
// NaN equals nothing here, itself included.
bool equalAtSixDecimals(long double a, long double b) { return a == b; }
QString derivativeMark(quint8) { return QString(); }
QString numberText(long double, bool) { return QString(); }
QString constantName(quint8) { return QString(); }
QString termText(const QString &, long double, quint8, quint8, const QString &) { return QString(); }
QString rootText(const Root &, RootTextKind) { return QString(); }
QString conditionText(quint8, const InitialCondition &) { return QString(); }
