#include "solution/exactparticular.h"

#include <algorithm>

namespace {

// Numbers beyond this many bits make a computation that costs more than an answer is worth;
// the extended-precision path answers instead.
const long maximumBits = 1L << 16;

// m! / (m - j)!
Fraction falling(int m, int j)
{
    Fraction result(1);
    for (int i = 0; i < j; ++i)
        result = result * Fraction(m - i);
    return result;
}

bool tooLarge(const Gaussian &z)
{
    return z.re.bits() > maximumBits || z.im.bits() > maximumBits;
}

} // namespace

bool exactCoefficientsByOrder(const QVector<Token> &tokens, int order, QVector<Fraction> *a)
{
    a->fill(Fraction(), order + 1);
    for (const Token &token : tokens) {
        if (!token.exactKnown || token.derivative > order)
            return false;
        (*a)[token.derivative] = (*a)[token.derivative] + token.exact;
    }
    return true;
}

bool exactGroupParticular(const QVector<Fraction> &a, const RightSideGroup &group,
                          ExactGroupParticular *particular)
{
    if (!group.exactKnown || a.isEmpty())
        return false;
    const Gaussian lambda{group.exactRate, group.exactFrequency};
    if (tooLarge(lambda))
        return false;
    // p(r + lambda) = c_0 + c_1 r + ... + c_n r^n, so that c_j = p^(j)(lambda) / j! and
    // L[e^(lambda x) u] = e^(lambda x) (c_0 u + c_1 u' + ... + c_n u^(n)): the Taylor shift by
    // repeated synthetic division.
    const int n = a.size() - 1;
    QVector<Gaussian> c(n + 1);
    for (int j = 0; j <= n; ++j)
        c[j] = Gaussian{a.at(j), Fraction()};
    for (int i = 0; i < n; ++i) {
        for (int m = n - 1; m >= i; --m)
            c[m] = c.at(m) + lambda * c.at(m + 1);
    }
    int s = 0;
    while (s <= n && isZero(c.at(s)))
        ++s;
    if (s > n)
        return false;
    // The right side is Re(e^(lambda x) F(x)) with F = cosPart - i sinPart; the coefficient of
    // x^i in L[e^(lambda x) x^s U] / e^(lambda x) involves u_i .. u_min(p, i+n-s) only, an upper
    // triangular system solved from the highest power down.
    const int p = std::max(group.exactCos.size(), group.exactSin.size()) - 1;
    if (p < 0)
        return false;
    QVector<Gaussian> u(p + 1);
    for (int i = p; i >= 0; --i) {
        Gaussian sum{group.exactCos.value(i), -group.exactSin.value(i)};
        for (int k = i + 1; k <= std::min(p, i + n - s); ++k) {
            const int j = k + s - i;
            sum = sum - c.at(j) * Gaussian{falling(k + s, j), Fraction()} * u.at(k);
        }
        u[i] = sum / (c.at(s) * Gaussian{falling(i + s, s), Fraction()});
        if (tooLarge(u.at(i)))
            return false;
    }
    particular->power = s;
    particular->u = u;
    return true;
}
