#pragma once

#include "equation/expression.h"

#include <QChar>
#include <QString>
#include <QVector>

// The part of a right side that variation of parameters takes: some summands at the top of the
// side's expression tree, whose sum is f(x).
struct Forcing
{
    Expression expression;
    QVector<int> summands;
};

// Reads the side again and keeps the given summands. False when the side does not read, or a
// summand holds something other than numbers, pi, x and the functions the notation knows (a
// letter standing for a number, or x itself when x names the unknown function).
bool readForcing(const QString &rightText, const QVector<int> &summands, QChar letter,
                 Forcing *forcing);

// f(x) in extended precision: NaN or inf where a function is not defined (ln or sqrt of a
// number not above 0, a fractional power of a number not above 0) or a divisor vanishes.
long double forcingValue(const Forcing &forcing, long double x);

// Whether f is defined and continuous at x: every divisor, tangent and cotangent away from its
// zeros and poles, every logarithm, root and fractional power of a positive number.
bool isContinuousAt(const Forcing &forcing, long double x);

// The open interval around x0 on which f is defined and continuous, each end infinite where
// none was found. False when x0 itself is not in such an interval; the ends are then unset.
bool continuityInterval(const Forcing &forcing, long double x0, long double *low,
                        long double *high);

// A point of a continuity interval for a problem without conditions: 0 when f is continuous
// there, else the first of 1, -1, 2, -2, ... that is; NaN when none up to 64 is.
long double defaultLowerLimit(const Forcing &forcing);

// The sum of the summands as typed, each with its sign, e.g. "sec(x)" or "-1/x^3".
QString forcingText(const QString &rightText, const Forcing &forcing);
