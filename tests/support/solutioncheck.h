#pragma once

#include <cmath>
#include <complex>

// Derivative d at x of x^m e^(ax) cos(|b|x) (b > 0), sin(|b|x) (b < 0) or e^(ax) (b = 0), by
// Leibniz on x^m e^(rx) with the complex r = a + |b|i. Written independently of the engine so
// that tests can check the reported solutions by substitution.
inline long double solutionDerivative(long double a, long double b, int m, int d, long double x)
{
    using Complex = std::complex<long double>;
    const Complex r(a, fabsl(b));
    Complex sum = 0.0L;
    long double binomial = 1.0L;
    long double falling = 1.0L;
    for (int j = 0; j <= d && j <= m; ++j) {
        sum += binomial * falling * std::pow(Complex(x), m - j) * std::pow(r, d - j);
        binomial = binomial * (d - j) / (j + 1);
        falling *= m - j;
    }
    sum *= std::exp(r * x);
    return b < 0.0L ? sum.imag() : sum.real();
}
