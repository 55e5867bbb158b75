#include "equation/surd.h"

#include <arb.h>

#include <cmath>

Surd::Surd(const Fraction &rational) : a(rational)
{
}

Surd::Surd(const Fraction &rational, const Fraction &coefficient, const Fraction &radicand)
    : a(rational), b(coefficient), d(radicand)
{
    Q_ASSERT(b.isZero() || Fraction(1) < d);
    normalized();
}

int Surd::sign() const
{
    const int sa = a.sign();
    const int sb = b.sign();
    if (sb == 0 || sa == sb)
        return sa != 0 ? sa : sb;
    if (sa == 0)
        return sb;
    // Opposite signs: the larger of a^2 and b^2 d wins.
    const Fraction aa = a * a;
    const Fraction bbd = b * b * d;
    if (aa == bbd)
        return 0;  // only when d is a square, which a surd's d never is
    return bbd < aa ? sa : sb;
}

bool Surd::sharesFieldWith(const Surd &other) const
{
    return isRational() || other.isRational() || d == other.d;
}

long double Surd::toLongDouble() const
{
    if (isRational())
        return a.toLongDouble();
    // Enough bits that the one rounding into 64 bits below is the only one that matters even
    // where a and b √d cancel to many digits.
    const slong precision = 64 + 2 * (a.bits() + b.bits() + d.bits()) + 64;
    arb_t x, y;
    arb_init(x);
    arb_init(y);
    arb_set_fmpq(y, d.raw(), precision);
    arb_sqrt(y, y, precision);
    arb_set_fmpq(x, b.raw(), precision);
    arb_mul(y, y, x, precision);
    arb_set_fmpq(x, a.raw(), precision);
    arb_add(x, x, y, precision);
    // The midpoint as a fraction, rounded once by Fraction's own conversion.
    Fraction mid;
    arf_get_fmpq(mid.raw(), arb_midref(x));
    arb_clear(x);
    arb_clear(y);
    return mid.toLongDouble();
}

long Surd::bits() const
{
    return a.bits() + b.bits();
}

const Fraction &Surd::commonRadicand(const Surd &other) const
{
    Q_ASSERT(sharesFieldWith(other));
    return isRational() ? other.d : d;
}

Surd &Surd::normalized()
{
    if (b.isZero())
        d = Fraction();
    return *this;
}

Surd Surd::operator+(const Surd &other) const
{
    Surd r(a + other.a, b + other.b, commonRadicand(other));
    return r.normalized();
}

Surd Surd::operator-(const Surd &other) const
{
    Surd r(a - other.a, b - other.b, commonRadicand(other));
    return r.normalized();
}

Surd Surd::operator*(const Surd &other) const
{
    if (isRational() && other.isRational())
        return Surd(a * other.a);
    const Fraction &radicand = commonRadicand(other);
    Surd r(a * other.a + b * other.b * radicand, a * other.b + b * other.a, radicand);
    return r.normalized();
}

Surd Surd::operator/(const Surd &other) const
{
    if (other.isZero())
        return Surd();
    if (other.isRational())
        return Surd(a / other.a, b / other.a, d).normalized();
    // Times the conjugate over the norm c^2 - e^2 d, which is never 0 for a nonzero divisor
    // because d is not a square.
    const Fraction norm = other.a * other.a - other.b * other.b * other.d;
    const Surd conjugate(other.a / norm, -other.b / norm, other.d);
    return *this * conjugate;
}

Surd Surd::operator-() const
{
    Surd r;
    r.a = -a;
    r.b = -b;
    r.d = d;
    return r;
}

bool Surd::operator==(const Surd &other) const
{
    return a == other.a && b == other.b && (b.isZero() || d == other.d);
}
