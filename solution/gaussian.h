#pragma once

#include "equation/fraction.h"

// A Gaussian rational re + i im: the exact numbers undetermined coefficients works in, since a
// right side's a + ib and the characteristic polynomial's coefficients are all rational.
struct Gaussian
{
    Fraction re;
    Fraction im;
};

inline Gaussian operator*(const Gaussian &a, const Gaussian &b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

inline Gaussian operator+(const Gaussian &a, const Gaussian &b)
{
    return {a.re + b.re, a.im + b.im};
}

inline Gaussian operator-(const Gaussian &a, const Gaussian &b)
{
    return {a.re - b.re, a.im - b.im};
}

// Division by zero gives zero, as for Fraction; callers decide before dividing.
inline Gaussian operator/(const Gaussian &a, const Gaussian &b)
{
    const Fraction norm = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / norm, (a.im * b.re - a.re * b.im) / norm};
}

inline bool isZero(const Gaussian &z)
{
    return z.re.isZero() && z.im.isZero();
}
