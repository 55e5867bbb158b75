#pragma once

#include "equation/fraction.h"
#include "equation/surd.h"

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

// How a root of an irreducible cubic factor is written in real radicals, the variable shifted
// by shift (the depressed cubic t^3 + p t + q):
// Cardano, one real root: r = shift + ∛first + ∛second, its pair
//   shift - (∛first + ∛second)/2 ± (√3/2)(∛first - ∛second) i;
// Trigonometric, three real roots: r = shift + amplitude cos(angle), the angle either a known
//   multiple anglePi of π or (1/3) arccos(cosine) - 2π branch/3.
// Biquadratic, a quartic in t = r - shift without odd powers, t^4 + a t^2 + b:
//   t = ±√((-a ± √(a^2 - 4b))/2) where a^2 - 4b > 0, a real or an imaginary root; else the pairs
//   ±x ± yi with x = √((√b - a/2)/2) and y = √((√b + a/2)/2).
// Ferrari, t^4 + p t^2 + q t + s whose resolvent cubic has a rational root m > 0: two quadratic
//   factors over Q(√(2m)), t = σ√(2m)/2 ± √(W/4) with W = -2p - 2m - σ(q/m)√(2m).
// Both write r = center + realPart + i imaginaryPart.
enum class RadicalShape
{
    None,
    Cardano,
    Trigonometric,
    Biquadratic,
    Ferrari
};

// One part of a root in radicals, the real or the imaginary one: sign times a magnitude that is
// a surd where no square root stands under another or where one can be taken out
// (√(5+2√6) = √2+√3), and else the square root of a surd, √square.
struct NestedRoot
{
    int sign = 0;               // 0 for a part that is 0
    bool nested = false;
    Surd value;                 // not nested: the magnitude, positive
    Surd square;                // nested: the magnitude is √square
};

struct RadicalForm
{
    RadicalShape shape = RadicalShape::None;
    Fraction shift;
    Surd first;                 // Cardano: the numbers under the cube roots, real
    Surd second;
    Surd amplitude;             // Trigonometric: 2 √(-p/3)
    bool knownAngle = false;    // the angle is anglePi · π, in [0, π]
    Fraction anglePi;
    Surd cosine;                // else the argument of arccos, and the branch 0, 1 or 2
    int branch = 0;
    Surd center;                // Biquadratic, Ferrari: the part of re without a nested root
    NestedRoot realPart;        // the rest of re, and im of the pair's + member
    NestedRoot imaginaryPart;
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
    RadicalForm radical;        // Algebraic of degree 3 or 4: the root in real radicals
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
