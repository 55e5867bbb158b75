#include "roots/solvers.h"

#include "equation/equation.h"
#include "solution/numbertext.h"

#include <QLatin1Char>

#include <cmath>

namespace {

bool allRootsFinite(const QVector<Root> &roots, int from)
{
    for (int i = from; i < roots.size(); ++i) {
        if (!std::isfinite(roots.at(i).re) || !std::isfinite(roots.at(i).im))
            return false;
    }
    return true;
}

} // namespace

QString relationText(long double x)
{
    QString text = QStringLiteral(" = 0");
    // Exact on purpose: the relation shows the unrounded sign, and a NaN reads as negative.
    if (!(x == 0.0L))
        text[1] = x > 0.0L ? QLatin1Char('>') : QLatin1Char('<');
    return text;
}

QString polynomialDegreeText(const QVector<Token> &tokens)
{
    return QStringLiteral("polynomial equation of %1th degree").arg(tokens.size() - 1);
}

QString solveCharacteristic(Equation *equation, bool *solved)
{
    Q_ASSERT(equation != nullptr && solved != nullptr);
    const QString notDetermined = QStringLiteral("not determined");
    if (solved == nullptr)
        return notDetermined;
    *solved = true;
    if (equation == nullptr) {
        *solved = false;
        return notDetermined;
    }

    const int order = equation->order;
    if (order == 1) {
        *solved = false;
        return notDetermined;
    }
    if (order < 2 || order > 4) {
        *solved = false;
        return polynomialDegreeText(equation->tokens);
    }

    const QVector<Token> &tokens = equation->tokens;
    Q_ASSERT(tokens.size() == order + 1);
    if (tokens.size() != order + 1) {
        *solved = false;
        return notDetermined;
    }
    // A vanishing leading coefficient lowers the degree: every formula would divide by it and
    // show infinite or NaN roots as if they were a solution.
    if (isZeroAtSixDecimals(tokens.at(0).value)) {
        *solved = false;
        return QStringLiteral("not determined (the coefficient of the highest derivative is zero)");
    }

    QVector<Root> *roots = &equation->roots;
    const int firstNew = roots->size();
    QString text;
    if (order == 2)
        text = solveQuadratic(roots, tokens, *equation, 1);
    else if (order == 3)
        text = solveCubic(roots, tokens, *equation);
    else
        text = solveQuartic(roots, tokens, *equation, solved);

    // Cancellation or overflow can still give a zero divisor or an out-of-range value; such
    // roots are no solution and must not be printed as numbers.
    if (!allRootsFinite(*roots, firstNew)) {
        roots->resize(firstNew);
        *solved = false;
        return QStringLiteral("not determined (the formulas give no finite roots)");
    }
    return text;
}
