#pragma once

#include <cmath>

// Complex numbers on pairs of 80-bit values, written out by hand instead of taken from
// std::complex: its division is a compiler runtime routine that rescales operands and
// switches formulas near the ends of the range, so neither its last bits nor its zero signs
// are pinned down, and the sign of a zero part decides which member of a conjugate pair the
// solvers append first. Only finite values are treated with care: the caller declines any
// root that is not finite, so the recovery rules for infinite operands are not needed.
struct Complex
{
    long double re = 0.0L;
    long double im = 0.0L;
};

// A real coefficient enters the arithmetic with a positive zero imaginary part.
inline Complex fromReal(long double x)
{
    return Complex{x, 0.0L};
}

inline Complex operator+(Complex a, Complex b)
{
    return Complex{a.re + b.re, a.im + b.im};
}

inline Complex operator-(Complex a, Complex b)
{
    return Complex{a.re - b.re, a.im - b.im};
}

// Formed as (ac - bd) + (ad + bc)i so that the signs of zero parts follow IEEE rules.
inline Complex operator*(Complex a, Complex b)
{
    return Complex{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// Smith's method: the ratio of the smaller divisor part to the larger keeps the intermediate
// products in range. A zero divisor gives infinities or NaNs, which the caller must refuse.
inline Complex operator/(Complex a, Complex b)
{
    if (fabsl(b.re) >= fabsl(b.im)) {
        const long double ratio = b.im / b.re;
        const long double denominator = b.re + b.im * ratio;
        return Complex{(a.re + a.im * ratio) / denominator,
                       (a.im - a.re * ratio) / denominator};
    }
    const long double ratio = b.re / b.im;
    const long double denominator = b.re * ratio + b.im;
    return Complex{(a.re * ratio + a.im) / denominator, (a.im * ratio - a.re) / denominator};
}

// The principal square root: a non-negative real part, and the imaginary part takes the sign
// of the radicand's imaginary part even when that part is a zero, so (x, -0) with x < 0 gives
// (+0, -sqrt(-x)). The half-sum formulas avoid the cancellation of hypot - |x|.
inline Complex principalSqrt(Complex z)
{
    if (z.im == 0.0L) {  // exact on purpose: the sign of this zero is the point
        if (z.re < 0.0L)
            return Complex{0.0L, copysignl(sqrtl(-z.re), z.im)};
        return Complex{fabsl(sqrtl(z.re)), copysignl(0.0L, z.im)};
    }
    if (z.re == 0.0L) {  // exact: a purely imaginary radicand has equal parts in its root
        const long double half = sqrtl(0.5L * fabsl(z.im));
        return Complex{half, copysignl(half, z.im)};
    }
    const long double modulus = hypotl(z.re, z.im);
    if (z.re > 0.0L) {
        const long double re = sqrtl(0.5L * (modulus + z.re));
        return Complex{re, 0.5L * (z.im / re)};
    }
    const long double im = sqrtl(0.5L * (modulus - z.re));
    return Complex{fabsl(0.5L * (z.im / im)), copysignl(im, z.im)};
}

// z to a non-negative integer power by repeated squaring, in the order of the usual library
// routine: z^3 is z * (z * z), and an even power starts from the real number 1.
inline Complex integerPower(Complex z, unsigned n)
{
    Complex result = (n % 2 != 0) ? z : fromReal(1.0L);
    while ((n >>= 1) != 0) {
        z = z * z;
        if (n % 2 != 0)
            result = result * z;
    }
    return result;
}
