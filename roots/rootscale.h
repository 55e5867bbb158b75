#pragma once

#include "equation/records.h"

#include <QVector>

// Decisions about the roots (is this discriminant zero, is this a multiple root) are taken on a
// copy of the characteristic polynomial whose roots were scaled by a power of two to the order
// of 1. Scaling by 2^k is exact in binary arithmetic, so an equation whose roots are 2^t times
// those of another gets the same scaled coefficients to the last bit, the same decisions and
// the same digits.

// The k for which the largest root of the polynomial (tokens highest power first) is of the
// order 2^k: the largest floor(log2|a_j / a_0|) / j over the nonzero coefficients, rounded
// down. Integer exponents make it exactly equivariant: multiplying every root by 2^t adds t.
// 0 when every coefficient below the leading one is zero or the leading one is.
int rootScaleExponent(const QVector<Token> &tokens);

// The tokens of p(2^k u) / 2^(kn + e), whose roots are those of p divided by 2^k; e brings the
// leading coefficient into [1, 2).
QVector<Token> scaledTokens(const QVector<Token> &tokens, int k);

// True when value is zero at the scale of a quantity whose terms add up to at most bound in
// absolute value. Rounding leaves about 1e-18 of the bound (thirty 80-bit operations of 5.4e-20
// each, and the decimal coefficients' own rounding). The threshold sits far above that, at
// 1e-12: a discriminant that small belongs to roots closer than about 1e-6 of their size,
// which print alike at six decimals, and taking them as one multiple root leaves a residual of
// the order of the discriminant, two decades inside the final check's 1e-10. Anything larger
// is a real difference between the roots, and the structure follows it.
bool isNegligible(long double value, long double bound);

// How far below the largest root a root is still measured at its own size: the terms of a
// polynomial or of a solution at a root z are summed with |z| raised to this fraction of the
// largest modulus. Measured at the largest root instead, every value near the origin looks like
// zero, and small roots that solve nothing pass (0.05 and 1.65 beside 500 merged into one
// sevenfold root). Without a floor, a root that is zero up to rounding (about 1e-16 of the
// largest at worst, from the cubic's double-precision constants) would be judged against its
// own vanishing terms; this floor turns that into 1e-12, two decades inside the check's
// tolerance.
const long double ownSizeFloor = 1e-4L;

// The j-th derivative of the polynomial (highest power first) at z, in complex arithmetic, and
// in *scale the same sum taken over the absolute values of its terms at max(|z|, floor): the
// size against which the derivative is judged zero. The roots of the scaled polynomial are of
// the order 1, so the default floor of 1 keeps zero roots from being judged against nothing.
struct PolynomialValue
{
    long double re = 0.0L;
    long double im = 0.0L;
    long double scale = 0.0L;
};
PolynomialValue polynomialDerivative(const QVector<long double> &coefficients, long double re,
                                     long double im, int j, long double floor = 1.0L);

// True when z is a root of multiplicity at least m of the polynomial: its value and its first
// m - 1 derivatives at z vanish relative to their scale within 1e-12. A root given by a
// closed formula for a multiple root is exact to a few units of rounding (about 1e-18); a
// cluster of distinct roots that a formula would wrongly merge leaves a derivative of the order
// of its spread (its square for a pair taken at its centre). The bound is the one of
// isNegligible, two decades inside the final check's tolerance, so that a merged root that
// passes here also passes there. The scale's floor is polynomialDerivative's.
bool isRootOfMultiplicity(const QVector<long double> &coefficients, long double re,
                          long double im, int m, long double floor = 1.0L);
