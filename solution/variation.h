#pragma once

#include "solution/closedform.h"
#include "solution/evaluation.h"
#include "solution/forcing.h"

#include <QVector>

#include <cmath>

// One summand coefficient t^power e^(rate t) cos/sin(frequency t) of W_i(t)/(a W(t)); frequency
// 0 goes with TrigKind::None.
struct KernelTerm
{
    long double coefficient = 0.0L;
    int power = 0;
    long double rate = 0.0L;
    long double frequency = 0.0L;
    TrigKind trig = TrigKind::None;
};

// A particular solution by variation of parameters: y_p(x) = sum of y_i(x) u_i(x), with
// u_i(x) = integral from lower to x of W_i(t) f(t) / (a W(t)) dt, where y_1 .. y_n is the
// fundamental set, W their Wronskian, W_i the determinant with column i replaced by
// (0, ..., 0, 1), and a the coefficient of the highest derivative. It holds on the open
// interval (low, high) around lower on which f is defined and continuous.
struct Variation
{
    Forcing forcing;
    QVector<SolutionTerm> fundamentals;     // y_1 .. y_n, in the order of the roots
    long double leading = 1.0L;             // a
    long double lower = 0.0L;               // where every u_i is 0
    bool lowerFromConditions = false;       // lower is the conditions' point
    long double low = -INFINITY;
    long double high = INFINITY;
    // W(x) = wronskianScale e^(wronskianRate x) by Abel's formula: the rate is minus the
    // coefficient of the (n-1)-th derivative over a.
    long double wronskianScale = 0.0L;
    long double wronskianRate = 0.0L;
    // W_i(t)/(a W(t)) for each i as a sum of terms, so that u_i'(t) is that sum times f(t).
    QVector<QVector<KernelTerm>> kernels;
    // Where every integral has an elementary antiderivative that passed its check: U_i with
    // U_i' = u_i', and the part of y_p they make, sum of y_i U_i, simplified. The answer is then
    // that sum, in which U_i stands for u_i: the two differ by a solution of the homogeneous
    // equation, which the constants take up.
    bool closed = false;
    QVector<ClosedForm> antiderivatives;
    ClosedForm particular;
};

// The kernels of the fundamental set for the leading coefficient a: with g = sum of gamma_j y_j
// the solution of the homogeneous equation with g(0) = ... = g^(n-2)(0) = 0 and
// g^(n-1)(0) = 1/a, g(x - t) = sum of y_i(x) W_i(t)/(a W(t)), and each y_j(x - t) expands by the
// binomial and addition formulas into the y_i(x) times functions of t. False when the
// fundamental matrix at 0 is singular or a fundamental solution of the expansion is missing.
bool variationKernels(const QVector<SolutionTerm> &fundamentals, long double leading,
                      QVector<QVector<KernelTerm>> *kernels);

// The sum of the kernel's terms at t.
long double kernelValue(const QVector<KernelTerm> &kernel, long double t);

// The relative accuracy each integral is computed to, against the integral of its absolute
// value; the check holds the answer to it.
const long double integralTolerance = 1e-15L;

// The k-th derivative of the fundamental solution at x, in extended precision.
long double fundamentalDerivative(const SolutionTerm &term, int k, long double x);

// Whether x lies in the open interval on which the solution holds.
bool isInInterval(const Variation &variation, long double x);

// The integrands u_1'(t) .. u_n'(t) into *values, each kernel times f(t). False where a value
// is not finite; *values is then unspecified.
bool variationIntegrands(const Variation &variation, long double t, QVector<long double> *values);

// u_1(x) .. u_n(x) into *values by adaptive Gauss-Kronrod quadrature (for a closed answer
// U_i(x) - U_i(lower), from the antiderivatives), and the largest error
// estimate relative to the integral of the integrand's absolute value into *relativeError (may
// be null). False outside the interval or where the quadrature meets a value that is not
// finite.
bool variationIntegrals(const Variation &variation, long double x, QVector<long double> *values,
                        long double *relativeError);

// y_p at each of the ascending points, NaN outside the interval: the integrals are carried
// from one point to the next, so that a plot costs one pass over its range instead of an
// integral from the lower limit for every point.
QVector<long double> variationValues(const Variation &variation,
                                     const QVector<long double> &points);

// The r-th derivative of y_p at x for r below the order, sum of y_i^(r)(x) u_i(x): the terms
// with derivatives of the u_i add up to 0 by the way they are chosen; for a closed answer the
// derivative of its closed form. NaN outside the interval or where an integral fails.
long double variationDerivative(const Variation &variation, int r, long double x);
