#pragma once

#include <QString>

#include <flint/fmpq.h>

// An exact rational number of any size: every decimal the user types is one. A thin owner of
// FLINT's fmpq_t with value semantics, so that records holding one copy as plain values.
class Fraction
{
public:
    Fraction();
    Fraction(long numerator, unsigned long denominator = 1);
    Fraction(const Fraction &other);
    Fraction(Fraction &&other) noexcept;
    Fraction &operator=(const Fraction &other);
    Fraction &operator=(Fraction &&other) noexcept;
    ~Fraction();

    // The exact value of a decimal text as the number reader accepts it: an optional sign,
    // digits with an optional point, an optional exponent (2.5e-3 is 1/400). Blanks around it
    // are allowed. False for anything else, and for an exponent beyond maximumDecimalExponent,
    // whose power of ten would cost more than an answer is worth.
    static bool fromDecimal(const QString &text, Fraction *result);
    // The shortest decimal that reads back as the double x: the number the user most likely
    // typed when only its double survived. False for inf and NaN.
    static bool fromShortestDouble(double x, Fraction *result);

    bool isZero() const;
    bool isInteger() const;
    int sign() const;
    // The value when it is an integer that fits a long; false otherwise.
    bool toLong(long *value) const;
    // "p/q", or "p" for an integer, in lowest terms.
    QString text() const;
    // The nearest extended-precision value, rounded once (inf beyond the range).
    long double toLongDouble() const;
    // The numerator's and denominator's sizes in bits together, a measure of the work a
    // computation with this number costs.
    long bits() const;

    Fraction operator+(const Fraction &b) const;
    Fraction operator-(const Fraction &b) const;
    Fraction operator*(const Fraction &b) const;
    // Division by zero gives zero; callers decide before dividing.
    Fraction operator/(const Fraction &b) const;
    Fraction operator-() const;
    // This to an integer power; a negative one needs a nonzero base (else 1).
    Fraction power(long exponent) const;
    Fraction &operator+=(const Fraction &b);
    bool operator==(const Fraction &b) const;
    bool operator!=(const Fraction &b) const { return !(*this == b); }
    bool operator<(const Fraction &b) const;

    fmpq *raw() { return value; }
    const fmpq *raw() const { return value; }

private:
    fmpq_t value;
};

// Frees what the exact arithmetic keeps for the calling thread (FLINT's per-thread caches of
// integers). A thread that computed with Fraction or the exact roots calls it before it ends;
// the main thread's caches go with the process.
void releaseThreadCaches();

// The largest power of ten a typed number may carry; 1e-300 is allowed, the work stays small.
const int maximumDecimalExponent = 4000;
