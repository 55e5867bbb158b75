#include "solution/constants.h"

#include "equation/equation.h"
#include "equation/numbertext.h"
#include "solution/particular.h"
#include "solution/wronskian.h"

#include <algorithm>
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

QString solutionWithConstantsText(const QVector<QString> &functionTexts,
                                  const QVector<long double> &constants)
{
    QString text;
    text.reserve(256);
    const int count = std::min(functionTexts.size(), constants.size());
    for (int k = 0; k < count; ++k) {
        const long double v = constants.at(k);
        const QString &function = functionTexts.at(k);
        // The first term written takes no plus, also when the terms before it vanished.
        const bool first = text.isEmpty();
        // All comparisons exact: a value that merely prints as 1 or 0 stays as a factor.
        if (v == 0.0L)
            continue;
        if (fabsl(v) == 1.0L && !function.isEmpty()) {
            if (v < 0.0L)
                text += QLatin1Char('-');
            else if (!first)
                text += QLatin1Char('+');
        } else {
            if (!first && v > 0.0L)
                text += QLatin1Char('+');
            appendNumberText(&text, v, false);
        }
        text += function;
    }
    return text;
}
