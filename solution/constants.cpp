#include "solution/constants.h"

#include "equation/equation.h"
#include "solution/numbertext.h"
#include "solution/particular.h"
#include "solution/wronskian.h"

#include <cmath>

bool Equation::computeConstants(QVector<long double> *constants)
{
    const int n = constants->size();
    if (n <= 0)
        return true;
    // The homogeneous part meets each condition less the share of a particular solution; a
    // missing condition counts as 0.
    QVector<long double> prescribed(n, 0.0L);
    for (int r = 0; r < n; ++r)
        prescribed[r] = homogeneousConditionValue(*this, r);
    return solveLinearSystem(fundamentalMatrix(roots, n), prescribed, constants);
}

void substituteConstants(QString *text, quint8 k, long double v)
{
    QString term = constantName(k);
    const int start = text->indexOf(term);
    if (start < 0)
        return;
    const bool first = start == 0;
    const int nextPlus = text->indexOf(QLatin1Char('+'), start + term.size());
    const int end = nextPlus < 0 ? text->size() : nextPlus;
    // A zero root's term is the constant alone: dropping a 1 there would leave nothing.
    const bool hasFunctionText = end > start + term.size();

    // All comparisons exact: a value that merely prints as 1 or 0 stays as a factor.
    QString sign;
    QString number;
    if (v == 0.0L) {
        term = text->mid(start, end - start);
    } else if (fabsl(v) == 1.0L && hasFunctionText) {
        if (v < 0.0L)
            sign = QStringLiteral("-");
        else if (!first)
            sign = QStringLiteral("+");
    } else {
        if (!first && v > 0.0L)
            sign = QStringLiteral("+");
        number = numberText(v, false);
    }
    if (!first)
        term.prepend(QLatin1Char('+'));
    text->replace(term, sign + number);
}
