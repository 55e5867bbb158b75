#pragma once

#include "equation/surd.h"

// A number re + i im of Q(i, √d): what the roots of a characteristic polynomial whose factors
// are all linear or quadratic, with one d among them, are made of, together with every value an
// exact answer takes at the conditions' point.
struct ComplexSurd
{
    Surd re;
    Surd im;

    bool isZero() const { return re.isZero() && im.isZero(); }
};

inline ComplexSurd operator+(const ComplexSurd &a, const ComplexSurd &b)
{
    return {a.re + b.re, a.im + b.im};
}

inline ComplexSurd operator-(const ComplexSurd &a, const ComplexSurd &b)
{
    return {a.re - b.re, a.im - b.im};
}

inline ComplexSurd operator*(const ComplexSurd &a, const ComplexSurd &b)
{
    if (a.im.isZero() && b.im.isZero())
        return {a.re * b.re, Surd()};
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// Division by zero gives zero, as for the real numbers it is made of.
inline ComplexSurd operator/(const ComplexSurd &a, const ComplexSurd &b)
{
    const Surd norm = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / norm, (a.im * b.re - a.re * b.im) / norm};
}

// z^k for k >= 0.
inline ComplexSurd power(const ComplexSurd &z, int k)
{
    ComplexSurd result{Surd(Fraction(1)), Surd()};
    for (int i = 0; i < k; ++i)
        result = result * z;
    return result;
}
