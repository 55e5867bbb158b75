#pragma once

#include "roots/complexmath.h"

#include <QVector>

// Roots of a real polynomial whose coefficients (highest power first, leading one nonzero) were
// scaled so that its roots are of the order 1, by Aberth-Ehrlich iteration in 80-bit complex
// arithmetic and a Newton step on each. Then settled: a multiple root is appended as equal
// values, a real root has an imaginary part of exactly 0, and the members of a pair are exact
// conjugates, the one with the positive imaginary part first. *backwardError (may be null)
// receives the largest |p(z)| over the sum of |a_k||z|^k among the settled roots. Empty for
// a constant polynomial or when the iteration gives no finite roots.
QVector<Complex> polynomialRoots(const QVector<long double> &coefficients,
                                 long double *backwardError);

// Roots computed by another method (a formula that loses accuracy near multiple roots) taken
// as starting points of the same iteration, then settled; the starting points when the
// iteration gives no finite roots. When the settled roots do not each make the polynomial
// vanish at their own size, the iteration starts again from its own points, and its roots are
// taken if they do.
QVector<Complex> refinedRoots(const QVector<long double> &coefficients,
                              const QVector<Complex> &start);

// The multiplicity structure of computed roots, decided as polynomialRoots does: clusters of
// roots are merged into one multiple root only when the polynomial and its derivatives vanish
// at their centre (isRootOfMultiplicity); real and conjugate values are then made exact.
QVector<Complex> settleRoots(const QVector<long double> &coefficients, QVector<Complex> roots);

// The largest relative backward error |p(z)| / sum |a_k||z|^k over the roots.
long double backwardError(const QVector<long double> &coefficients,
                          const QVector<Complex> &roots);
