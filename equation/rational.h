#pragma once

#include <flint/fmpq.h>

#include <string>

// An exact rational number, FLINT's fmpq held by value: copied, moved and freed like an int.
// The reader keeps every typed decimal as one beside its long double, so that 2.5e-3 stays
// exactly 1/400 however the floating-point value was rounded.
class Rational
{
public:
    Rational();
    explicit Rational(long integer);
    Rational(const Rational &other);
    Rational(Rational &&other) noexcept;
    Rational &operator=(const Rational &other);
    Rational &operator=(Rational &&other) noexcept;
    ~Rational();

    // The value of decimal digits with an optional point and an optional exponent (e or E, an
    // optional sign, digits), as the notation writes a number. False, leaving *value alone, for
    // any other text or an exponent beyond maximumDecimalExponent, whose power of ten would cost
    // more memory than any typed coefficient is worth.
    static bool fromDecimal(const std::string &text, Rational *value);
    static const long maximumDecimalExponent = 4000;

    bool isZero() const;
    bool isInteger() const;
    bool isOne() const;
    int sign() const;
    // The numerator when it fits a long and the number is an integer; false otherwise.
    bool toLong(long *value) const;
    // The nearest long double of numerator / denominator.
    long double toLongDouble() const;
    // Numerator and denominator in base 10, "-1/400" or "3".
    std::string text() const;

    Rational operator-() const;
    Rational operator+(const Rational &other) const;
    Rational operator-(const Rational &other) const;
    Rational operator*(const Rational &other) const;
    // other must not be zero.
    Rational operator/(const Rational &other) const;
    // This to an integer power; a negative one needs a nonzero base.
    Rational power(long exponent) const;
    bool operator==(const Rational &other) const;
    bool operator!=(const Rational &other) const { return !(*this == other); }

private:
    fmpq_t value;
};
