#include "roots/solvers.h"

#include "roots/fundamental.h"
#include "roots/polynomialroots.h"
#include "roots/rootscale.h"

#include "equation/equation.h"
#include "solution/numbertext.h"

#include <QLatin1Char>
#include <QStringBuilder>

#include <cmath>

namespace {

bool allRootsFinite(const QVector<Root> &roots)
{
    for (const Root &root : roots) {
        if (!std::isfinite(root.re) || !std::isfinite(root.im))
            return false;
    }
    return true;
}

// Every number of the report is printed narrowed to double precision: a root beyond that
// range would read as inf although the extended value is finite.
bool allRootsPrintable(const QVector<Root> &roots)
{
    for (const Root &root : roots) {
        if (!std::isfinite(static_cast<double>(root.re))
            || !std::isfinite(static_cast<double>(root.im)))
            return false;
    }
    return true;
}

QString solveLinear(QVector<Root> *roots, const QVector<Token> &tokens)
{
    Root root;
    root.re = -tokens.at(1).value / tokens.at(0).value;
    roots->append(root);
    return QStringLiteral("linear equation");
}

// Orders 5 to 9 have no formula: their roots are found numerically and the report says how
// closely they solve the characteristic equation.
QString solveNumerically(QVector<Root> *roots, const QVector<Token> &tokens, bool *solved)
{
    QVector<long double> coefficients;
    for (const Token &token : tokens)
        coefficients.append(token.value);
    long double error = 0.0L;
    const QVector<Complex> found = polynomialRoots(coefficients, &error);
    if (found.size() != tokens.size() - 1) {
        *solved = false;
        return QStringLiteral("not determined (the numerical method found no finite roots)");
    }
    for (const Complex &value : found) {
        Root root;
        root.re = value.re;
        root.im = value.im;
        roots->append(root);
    }
    return polynomialDegreeText(tokens)
           % QStringLiteral(" (roots found numerically, backward error ")
           % residualText(error) % QLatin1Char(')');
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

QString solveCharacteristic(Equation *equation, bool *solved, QVector<QString> *methodSteps)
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
    if (order < 1 || order > 9) {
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
    // show infinite or NaN roots as if they were a solution. Exact on purpose: a small typed
    // coefficient is still the equation's, and the scaling below copes with its large roots.
    if (tokens.at(0).value == 0.0L) {
        *solved = false;
        return QStringLiteral("not determined (the coefficient of the highest derivative is zero)");
    }

    // Solved where the roots are of the order 1, so that every decision is relative to their
    // size; scaling back by the same power of two is exact.
    const int k = rootScaleExponent(tokens);
    const QVector<Token> scaled = scaledTokens(tokens, k);
    QVector<Root> found;
    QString text;
    if (order == 1)
        text = solveLinear(&found, scaled);
    else if (order == 2)
        text = solveQuadratic(&found, scaled, 1);
    else if (order == 3)
        text = solveCubic(&found, scaled);
    else if (order == 4)
        text = solveQuartic(&found, scaled, solved, methodSteps, k);
    else
        text = solveNumerically(&found, scaled, solved);
    for (Root &root : found) {
        root.re = ldexpl(root.re, k);
        root.im = ldexpl(root.im, k);
    }

    // Cancellation or overflow can still give a zero divisor or an out-of-range value; such
    // roots are no solution and must not be printed as numbers.
    if (!allRootsFinite(found)) {
        *solved = false;
        return QStringLiteral("not determined (the formulas give no finite roots)");
    }
    if (!allRootsPrintable(found)) {
        *solved = false;
        return QStringLiteral("not determined (the roots are too large to be printed)");
    }
    QVector<Root> *roots = &equation->roots;
    for (const Root &root : qAsConst(found))
        roots->append(makeRoot(*roots, root.re, root.im, *equation));
    return text;
}
