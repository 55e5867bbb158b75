#pragma once

#include "equation/exactroot.h"
#include "equation/fraction.h"
#include "equation/surd.h"

#include <QVector>

#include <arf.h>

// The largest size in bits of the coefficients that exact roots are tried for: beyond it the
// factorization may cost more than the answer is worth, and the numeric roots stand alone.
const long maximumExactBits = 4096;

// Roots of coefficients[0] r^n + ... + coefficients[n] (coefficients[0] nonzero).
ExactRoots exactRoots(const QVector<Fraction> &coefficients);

// The multiplicity of re + i im as a root of the polynomial, decided exactly: how many of its
// successive derivatives vanish there.
int exactMultiplicity(const QVector<Fraction> &coefficients, const Fraction &re,
                      const Fraction &im);

// √x for a rational x >= 0, with the square part taken out: √(27/4) = 3√3/2, √(9/4) = 3/2.
Surd squareRootOf(const Fraction &x);

// The nearest 80-bit value of an Arb midpoint, rounded once, over the whole range of a long
// double (inf or 0 beyond it).
long double nearestLongDouble(const arf_t x);
