#pragma once

#include "equation/fraction.h"

#include <QVector>

// A number a + b1√d1 + b2√d2 + b3√d3 of a real field of at most two independent square roots:
// Q(√d), or Q(√p, √q), whose numbers are a + b√p + c√q + e√(pq/g²) with g = gcd(p, q). The
// a and b rational, each d a square-free integer greater than 1, the roots ordered by their d
// and none with b = 0. A rational number is a surd without roots and fits every field; a
// product √p√q is reduced to g√(pq/g²). Numbers are combined only when all their square roots
// together lie in one such field (formsOneField), which the caller makes sure of.
class Surd
{
public:
    // The most square roots a number of Q(√p, √q) carries besides its rational part.
    static const int maximumRoots = 3;

    Surd() = default;
    // A rational number; implicit, so that rationals mix freely with surds.
    Surd(const Fraction &rational);
    // rational + coefficient √radicand, with radicand square-free and greater than 1.
    Surd(const Fraction &rational, const Fraction &coefficient, const Fraction &radicand);

    // Whether numbers whose square roots have these square-free radicands (each > 1) lie in
    // one field of at most two independent square roots, where Surd computes with them.
    static bool formsOneField(const QVector<Fraction> &radicands);

    const Fraction &rational() const { return a; }
    // The count of square roots, 0 for a rational number.
    int rootCount() const { return count; }
    // The k-th square root's coefficient and radicand, k < rootCount().
    const Fraction &coefficient(int k) const { return b[k]; }
    const Fraction &radicand(int k) const { return d[k]; }
    // The first root's coefficient and d, or 0 for a rational number: the whole of a number of
    // one quadratic field.
    const Fraction &coefficient() const { return b[0]; }
    const Fraction &radicand() const { return d[0]; }

    bool isRational() const { return count == 0; }
    bool isZero() const { return count == 0 && a.isZero(); }
    // The sign of the real number, decided exactly.
    int sign() const;
    // Whether this and other lie in one field together.
    bool sharesFieldWith(const Surd &other) const;
    // The nearest extended-precision value, computed in ball arithmetic so that a sum close
    // to 0 keeps its digits.
    long double toLongDouble() const;
    // The sizes of its rational numbers in bits together: the work a computation with this
    // number costs.
    long bits() const;

    Surd operator+(const Surd &other) const;
    Surd operator-(const Surd &other) const;
    Surd operator*(const Surd &other) const;
    // Division by zero gives zero; callers decide before dividing.
    Surd operator/(const Surd &other) const;
    Surd operator-() const;
    bool operator==(const Surd &other) const;
    bool operator!=(const Surd &other) const { return !(*this == other); }

private:
    // Adds c √radicand, radicand square-free (1 for a rational c), keeping the roots ordered
    // and dropping one whose coefficient became 0.
    void add(const Fraction &c, const Fraction &radicand);
    // The conjugate with the sign of every root changed whose d holds an odd power of the
    // square root flipped: √flip changes sign, √keep does not.
    Surd conjugate(const Fraction &flip, const Fraction &keep) const;
    // 1/this for a nonzero number, through its conjugates.
    Surd inverse() const;

    Fraction a;
    Fraction b[maximumRoots];
    Fraction d[maximumRoots];
    int count = 0;
};
