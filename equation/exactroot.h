#pragma once

#include "equation/fraction.h"

#include <QString>
#include <QVector>

// How a root of the characteristic polynomial is known exactly.
enum class ExactRootKind
{
    Rational,           // center
    RealQuadratic,      // center + sign * surd * sqrt(radicand)
    ComplexQuadratic,   // center + sign * i * surd * sqrt(radicand)
    Algebraic           // a root of factor, known by a certified enclosure only
};

// One distinct root of a polynomial over the rationals with its multiplicity, exactly where a
// formula gives it, and always as the nearest 80-bit values of its real and imaginary parts.
// The two members of a pair share every field but sign, so that a writer can show them as one
// "±" form.
struct ExactRoot
{
    ExactRootKind kind = ExactRootKind::Rational;
    int multiplicity = 1;
    Fraction center;            // the rational part
    Fraction surd;              // positive; the factor in front of the square root
    Fraction radicand;          // a square-free integer: 1 only for an imaginary part surd * i
    int sign = 0;               // +1 or -1 for a member of a conjugate pair, else 0
    QVector<Fraction> factor;   // Algebraic: the irreducible factor, integers, highest first
    long double re = 0.0L;      // exactly 0 when the root is exactly imaginary or zero
    long double im = 0.0L;      // exactly 0 when the root is real
    long double radius = 0.0L;  // Algebraic: a certified bound on the distance to re + i im
};

// The distinct roots of a polynomial with rational coefficients, from its factorization over
// the rationals: multiplicities are exact, and so are zero, real and imaginary roots.
struct ExactRoots
{
    bool available = false;
    QString reason;             // why not, when not available
    QVector<ExactRoot> roots;   // real roots ascending, then pairs, + member first
    // The count of roots with multiplicity, the degree of the polynomial.
    int count() const;
};
