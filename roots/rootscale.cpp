#include "roots/rootscale.h"

#include <cmath>

namespace {

// Floor division: the exponent of a ratio below 1 is negative, and truncation would round it
// towards 0 and break the equivariance for negative exponents.
int floorDivide(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

} // namespace

int rootScaleExponent(const QVector<Token> &tokens)
{
    if (tokens.isEmpty())
        return 0;
    const long double lead = tokens.at(0).value;
    if (lead == 0.0L || !std::isfinite(lead))  // exact: only a true zero divides by nothing
        return 0;
    bool any = false;
    int k = 0;
    for (int j = 1; j < tokens.size(); ++j) {
        const long double ratio = tokens.at(j).value / lead;
        if (ratio == 0.0L || !std::isfinite(ratio))  // exact: a missing term gives no bound
            continue;
        const int e = floorDivide(ilogbl(ratio), j);
        k = any ? std::max(k, e) : e;
        any = true;
    }
    return k;
}

QVector<Token> scaledTokens(const QVector<Token> &tokens, int k)
{
    QVector<Token> scaled = tokens;
    if (tokens.isEmpty())
        return scaled;
    // The leading coefficient is brought into [1, 2) by a power of two as well: the formulas
    // compare quantities of the size of its powers with fixed ones, and a dividing rounding
    // would cost the exactness.
    const long double lead = tokens.at(0).value;
    const int leadExponent = (lead == 0.0L || !std::isfinite(lead)) ? 0 : ilogbl(lead);
    for (int i = 0; i < scaled.size(); ++i)
        scaled[i].value = ldexpl(tokens.at(i).value, -k * i - leadExponent);
    return scaled;
}

bool isNegligible(long double value, long double bound)
{
    return fabsl(value) <= 1e-12L * fabsl(bound);
}

PolynomialValue polynomialDerivative(const QVector<long double> &coefficients, long double re,
                                     long double im, int j, long double floor)
{
    PolynomialValue result;
    const int n = coefficients.size() - 1;
    const long double rho = std::max(floor, hypotl(re, im));
    // Horner on the j-th derivative's coefficients a_i (n-i)!/(n-i-j)! for the powers n-i-j.
    for (int i = 0; i + j <= n; ++i) {
        long double factor = 1.0L;
        for (int t = 0; t < j; ++t)
            factor *= static_cast<long double>(n - i - t);
        const long double c = coefficients.at(i) * factor;
        const long double nextRe = result.re * re - result.im * im + c;
        result.im = result.re * im + result.im * re;
        result.re = nextRe;
        result.scale = result.scale * rho + fabsl(c);
    }
    return result;
}

bool isRootOfMultiplicity(const QVector<long double> &coefficients, long double re,
                          long double im, int m, long double floor)
{
    for (int j = 0; j < m; ++j) {
        const PolynomialValue value = polynomialDerivative(coefficients, re, im, j, floor);
        if (!(hypotl(value.re, value.im) <= 1e-12L * value.scale))
            return false;
    }
    return true;
}
