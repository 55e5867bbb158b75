#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdlib>

// An exact fraction of the small sizes a generated problem needs: the numbers stay far below
// the range of 64 bits (roots of at most 3, orders of at most 9), so no operation checks for
// overflow; Q_ASSERT guards the assumption in debug builds.
struct Rational
{
    qint64 num = 0;
    qint64 den = 1;     // positive, and coprime to num
};

inline qint64 greatestCommonDivisor(qint64 a, qint64 b)
{
    a = std::llabs(a);
    b = std::llabs(b);
    while (b != 0) {
        const qint64 rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

inline Rational reduced(qint64 num, qint64 den)
{
    Q_ASSERT(den != 0);
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const qint64 divisor = greatestCommonDivisor(num, den);
    return divisor > 1 ? Rational{num / divisor, den / divisor} : Rational{num, den};
}

inline Rational operator+(const Rational &a, const Rational &b)
{
    const qint64 divisor = greatestCommonDivisor(a.den, b.den);
    Q_ASSERT(std::llabs(a.num) < (1LL << 40) && std::llabs(b.num) < (1LL << 40));
    return reduced(a.num * (b.den / divisor) + b.num * (a.den / divisor),
                   a.den / divisor * b.den);
}

inline Rational operator-(const Rational &a) { return {-a.num, a.den}; }
inline Rational operator-(const Rational &a, const Rational &b) { return a + (-b); }

inline Rational operator*(const Rational &a, const Rational &b)
{
    Q_ASSERT(std::llabs(a.num) < (1LL << 31) || std::llabs(b.num) < (1LL << 31));
    const Rational left = reduced(a.num, b.den);
    const Rational right = reduced(b.num, a.den);
    return {left.num * right.num, left.den * right.den};
}

inline bool operator==(const Rational &a, const Rational &b)
{
    return a.num == b.num && a.den == b.den;
}
inline bool operator!=(const Rational &a, const Rational &b) { return !(a == b); }

inline long double toLongDouble(const Rational &r)
{
    return static_cast<long double>(r.num) / static_cast<long double>(r.den);
}

// The exact decimal text of r ("-0.125", "3"), which exists when the denominator has no prime
// factor but 2 and 5; false (and *text unchanged) otherwise.
inline bool decimalText(const Rational &r, QString *text)
{
    qint64 den = r.den;
    int twos = 0;
    int fives = 0;
    while (den % 2 == 0) {
        den /= 2;
        ++twos;
    }
    while (den % 5 == 0) {
        den /= 5;
        ++fives;
    }
    if (den != 1)
        return false;
    // Scaled to a power of ten, the fraction is a whole number of 10^-places.
    const int places = qMax(twos, fives);
    qint64 scaled = std::llabs(r.num);
    for (int i = twos; i < places; ++i)
        scaled *= 2;
    for (int i = fives; i < places; ++i)
        scaled *= 5;
    QString digits = QString::number(scaled);
    if (places > 0) {
        digits = digits.rightJustified(places + 1, QLatin1Char('0'));
        digits.insert(digits.size() - places, QLatin1Char('.'));
    }
    *text = r.num < 0 ? QLatin1Char('-') + digits : digits;
    return true;
}
