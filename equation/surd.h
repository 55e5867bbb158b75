#pragma once

#include "equation/fraction.h"

// A number a + b√d of one real quadratic field: a and b rational, d a square-free integer
// greater than 1. A rational number is a surd with b = 0, and it fits every field; two surds
// with b nonzero are combined only when their d agree, which the caller makes sure of.
class Surd
{
public:
    Surd() = default;
    // A rational number; implicit, so that rationals mix freely with surds.
    Surd(const Fraction &rational);
    // rational + coefficient √radicand, with radicand square-free and greater than 1.
    Surd(const Fraction &rational, const Fraction &coefficient, const Fraction &radicand);

    const Fraction &rational() const { return a; }
    const Fraction &coefficient() const { return b; }
    // d, or 0 for a rational number.
    const Fraction &radicand() const { return d; }

    bool isRational() const { return b.isZero(); }
    bool isZero() const { return a.isZero() && b.isZero(); }
    // The sign of the real number, decided exactly.
    int sign() const;
    // Whether this and other lie in one field: the same d, or one of them rational.
    bool sharesFieldWith(const Surd &other) const;
    // The nearest extended-precision value, computed in ball arithmetic so that a + b√d close
    // to 0 keeps its digits.
    long double toLongDouble() const;
    // The sizes of a and b in bits together: the work a computation with this number costs.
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
    // The d of a result that combines this and other.
    const Fraction &commonRadicand(const Surd &other) const;
    // Keeps d at 0 once b became 0, so that equal numbers compare equal.
    Surd &normalized();

    Fraction a;
    Fraction b;
    Fraction d;
};
