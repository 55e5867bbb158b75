/*
 * Solves a quartic by closed formulas and turns the same intermediate quantities into report
 * steps. ferrariRoots divides by the leading coefficient, removes the cubic term by a shift, then
 * takes either two square roots of a quadratic in t^2 or two quadratic factors found through a
 * resolvent cubic. It leaves its working in a FerrariSteps record, which ferrariMethodSteps scales
 * and prints, so that call needs a record from a successful solve.
 */
#include "roots/ferrari.h"

#include "roots/cubic.h"
#include "roots/rootscale.h"
#include "roots/solvers.h"

#include "equation/numbertext.h"

#include <QStringBuilder>

#include <cmath>

namespace {

// The two roots of t^2 + beta t + gamma in complex arithmetic.
void appendQuadraticRoots(long double beta, long double gamma, QVector<Complex> *roots)
{
    // Going complex before the square root lets a negative discriminant through: beta 0, gamma 1
    // gives -4 and the roots i and -i.
    const Complex root = principalSqrt(fromReal(beta * beta - 4.0L * gamma));
    roots->append((fromReal(-beta) + root) / fromReal(2.0L));
    roots->append((fromReal(-beta) - root) / fromReal(2.0L));
}

// The largest real root of the resolvent cubic, by the program's cubic solver.
bool resolventRoot(long double p, long double q, long double r0, long double *y)
{
    QVector<Token> tokens(4);
    tokens[0].value = 1.0L;
    tokens[1].value = 2.0L * p;
    tokens[2].value = p * p - 4.0L * r0;
    // This constant term is negative for nonzero q, so the cubic starts below zero at 0 and must
    // cross it at some positive y.
    tokens[3].value = -q * q;
    QVector<Root> found;
    solveCubic(&found, tokens);
    bool any = false;
    for (const Root &root : found) {
        // *y is read only once a root has been stored, so its incoming value does not matter.
        if (root.im == 0.0L && (!any || root.re > *y)) {  // exact: the solver's real roots
            *y = root.re;
            any = true;
        }
    }
    // Strictly positive, because the caller divides by the square root of y.
    return any && *y > 0.0L && std::isfinite(*y);
}

// A polynomial in one variable from the highest power down, terms that print as 0 left out.
QString polynomialText(QChar variable, const QVector<long double> &coefficients)
{
    QString text;
    const int degree = coefficients.size() - 1;
    for (int i = 0; i <= degree; ++i) {
        const long double c = coefficients.at(i);
        if (isZeroAtSixDecimals(c))
            continue;
        const int power = degree - i;
        QString number = numberText(c, power > 0);
        if (!text.isEmpty() && !number.startsWith(QLatin1Char('-')))
            text += QLatin1Char('+');
        text += number;
        if (power > 0)
            text += variable;
        if (power > 1)
            text += QStringLiteral("<sup>") % integerText(power) % QStringLiteral("</sup>");
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

bool ferrariRoots(const QVector<long double> &coefficients, QVector<Complex> *roots,
                  FerrariSteps *steps)
{
    if (coefficients.size() != 5 || coefficients.first() == 0.0L)  // exact: no quartic
        return false;
    const long double a = coefficients.at(0);
    const long double b = coefficients.at(1) / a, c = coefficients.at(2) / a,
                      d = coefficients.at(3) / a, e = coefficients.at(4) / a;
    // Filled locally and copied out only on success, so a failed call leaves the caller's record
    // untouched.
    FerrariSteps s;
    s.shift = b / 4.0L;
    s.p = c - 3.0L * b * b / 8.0L;
    s.q = d - b * c / 2.0L + b * b * b / 8.0L;
    s.r0 = e - b * d / 4.0L + b * b * c / 16.0L - 3.0L * b * b * b * b / 256.0L;
    QVector<Complex> t;
    // q is a sum that can cancel, so it is weighed against the sizes of its three terms. For
    // (r+1)^4 it is 4 - 12 + 8 = 0.
    s.quadraticInTSquared =
        isNegligible(s.q, fabsl(d) + fabsl(b * c / 2.0L) + fabsl(b * b * b / 8.0L));
    if (s.quadraticInTSquared) {
        QVector<Complex> z;
        appendQuadraticRoots(s.p, s.r0, &z);
        for (const Complex &square : z) {
            const Complex root = principalSqrt(square);
            t.append(root);
            t.append(Complex{-root.re, -root.im});
        }
    } else {
        if (!resolventRoot(s.p, s.q, s.r0, &s.y))
            return false;
        s.s = sqrtl(s.y);
        // Matching coefficients gives u1 + u2 = p + y and s(u2 - u1) = q. For t^4 + 2t^2 + t + 2,
        // y = 1 and s = 1 give u1 = 1 and u2 = 2.
        s.u1 = 0.5L * (s.p + s.y - s.q / s.s);
        s.u2 = 0.5L * (s.p + s.y + s.q / s.s);
        appendQuadraticRoots(s.s, s.u1, &t);
        appendQuadraticRoots(-s.s, s.u2, &t);
    }
    for (const Complex &root : t) {
        const Complex r = root - fromReal(s.shift);
        if (!std::isfinite(r.re) || !std::isfinite(r.im))
            return false;
        roots->append(r);
    }
    *steps = s;
    return true;
}

QVector<Step> ferrariMethodSteps(const FerrariSteps &s, int k)
{
    const QChar t = QLatin1Char('t');
    const long double shift = ldexpl(s.shift, k);
    // A coefficient scales by the power of the root it balances: with k = 1 the roots double,
    // while p, q and r0 grow 4, 8 and 16 times.
    const long double p = ldexpl(s.p, 2 * k), q = ldexpl(s.q, 3 * k), r0 = ldexpl(s.r0, 4 * k);
    QVector<Step> steps;
    // The sign is reversed because r = t - shift: a shift of 1 is passed as minus 1.
    steps.append(Step(StepKind::DepressedQuartic,
                      {(shift > 0.0L ? QStringLiteral("-") : QStringLiteral("+"))
                           + numberText(fabsl(shift), false),
                       polynomialText(t, {1.0L, 0.0L, p, q, r0})}));
    if (s.quadraticInTSquared) {
        steps.append(Step(StepKind::DepressedQuarticNoLinear));
        return steps;
    }
    // y is the square of s, hence twice the exponent.
    const long double y = ldexpl(s.y, 2 * k);
    // The resolvent's variable is u: y is the usual letter of the unknown function.
    steps.append(Step(StepKind::ResolventCubic,
                      {polynomialText(QLatin1Char('u'), {1.0L, 2.0L * p, p * p - 4.0L * r0, -q * q}),
                       numberText(y, false), numberText(ldexpl(s.s, k), false)}));
    steps.append(Step(StepKind::QuadraticFactors,
                      {polynomialText(t, {1.0L, ldexpl(s.s, k), ldexpl(s.u1, 2 * k)}),
                       polynomialText(t, {1.0L, -ldexpl(s.s, k), ldexpl(s.u2, 2 * k)})}));
    return steps;
}
