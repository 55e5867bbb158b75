/*
 * Sets up an equation's storage and evaluates exponentials and caller-supplied functions at the
 * condition points, where a plain 0 stands for a missing condition.
 */
#include "equation/equation.h"

#include <cmath>

// The sum order + 1 is an int, so order 255 gives 256 tokens instead of wrapping to 0.
Equation::Equation(bool conditionsApplied, const QVector<InitialCondition> &conditions,
                   QChar letter, quint8 order, const QString &leftText, const QString &rightText)
    : conditionsApplied(conditionsApplied),
      conditions(conditions),
      tokens(order + 1),
      letter(letter),
      order(order),
      leftText(leftText),
      rightText(rightText)
{
    // Only capacity is set aside; roots stays empty.
    roots.reserve(order);
}

long double Equation::expAtConditionPoint(long double a, quint8 i, long double c) const
{
    // An index past the list is treated like a missing condition, never read out of bounds.
    if (!conditionsApplied || i >= conditions.size())
        return 0.0L;
    const long double exponent = a * conditions.at(i).point;
    // With a = -2, point 0.5 and c = 3 this is 3e^-1, about 1.104.
    return expl(exponent) * c;
}

long double Equation::funcAtConditionPoint(long double a, quint8 i,
                                           long double (*f)(long double)) const
{
    // A null f also gives 0, which a caller cannot tell from a true zero such as sin(0).
    if (!conditionsApplied || i >= conditions.size() || f == nullptr)
        return 0.0L;
    return f(a * conditions.at(i).point);
}
