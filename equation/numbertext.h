#pragma once

#include "equation/records.h"

#include <QString>

// What rootText returns of a root's fundamental-solution text.
enum class RootTextKind
{
    Full = 0,
    Exponential = 1,
    Trigonometric = 2,
    Reduced = 3
};

// v rounded to n decimals, halves away from zero; v unchanged for n above 9 and for values
// too large to scale.
long double roundToDecimals(long double v, quint8 n);
// True when v prints as 0 at six decimals, as the double it is printed from; a NaN never does.
bool isZeroAtSixDecimals(long double v);
// True when a and b round to the same value at six decimals.
bool equalAtSixDecimals(long double a, long double b);

// The decimal text of value, as QString::number(value) writes it but without the locale lookup.
QString integerText(int value);
// The value with six decimals, the same text as QString::number(value, 'f', 6) but without
// its cost in the common range.
QString sixDecimalsText(double value);

// The marks written after the letter of a derivative of the given order.
QString derivativeMark(quint8 order);
// The value with six decimals, trailing zeros and point removed; with omitUnit a lone 1
// (or -1) loses its digit. A nonzero value that six decimals would print as 0 keeps six
// significant digits instead, as 3.72008e-44.
QString numberText(long double value, bool omitUnit);
// The same text appended to *text, which spares the sums of the report a string per number.
void appendNumberText(QString *text, long double value, bool omitUnit);
// numberText without the significant digits: six decimals, so that a tiny value prints as 0.
// For the real part of a computed root, in which the solvers leave rounding noise (2.5e-17 for
// the pair +-i of y'''+y') that no test relative to the roots' scale clears yet.
QString decimalsText(long double value, bool omitUnit);
void appendDecimalsText(QString *text, long double value, bool omitUnit);
// "c<sub>" + index + "</sub>"
QString constantName(quint8 index);
// One summand of a solution or derivative, or an empty text for a zero coefficient.
QString termText(const QString &functionText, long double coefficient, quint8 constantIndex,
                 quint8 power, const QString &sign);
// The same term appended to *text, which spares the derivative lines a string per term.
void appendTermText(QString *text, const QString &functionText, long double coefficient,
                    quint8 constantIndex, quint8 power, const QString &sign);
// "cos(2x)", "sin(x)": the function of the kind with the magnitude of frequency; empty for None.
QString trigFunctionText(TrigKind kind, long double frequency);
// A part of the root's fundamental-solution text.
QString rootText(const Root &root, RootTextKind kind);
// The condition without its letter, e.g. "'(0) = 2.5".
QString conditionText(quint8 index, const InitialCondition &condition);

// A small positive quantity (a residual, a backward error) with one significant digit:
// "3·10<sup>-19</sup>", "10<sup>-12</sup>", "0" for 0 and anything not positive, "∞" beyond
// the range.
QString residualText(long double residual);
