#include "equation/surd.h"

#include <arb.h>

#include <cmath>

namespace {

const Fraction &one()
{
    static const Fraction value(1);
    return value;
}

// √m √n = g √(mn/g²) for square-free integers m and n, g = gcd(m, n): *radicand = mn/g² is
// square-free again, and *factor = g.
void rootProduct(const Fraction &m, const Fraction &n, Fraction *factor, Fraction *radicand)
{
    fmpz_t g, rest;
    fmpz_init(g);
    fmpz_init(rest);
    fmpz_gcd(g, fmpq_numref(m.raw()), fmpq_numref(n.raw()));
    fmpz_divexact(rest, fmpq_numref(m.raw()), g);
    fmpz_mul(rest, rest, fmpq_numref(n.raw()));
    fmpz_divexact(rest, rest, g);
    fmpz_set(fmpq_numref(factor->raw()), g);
    fmpz_one(fmpq_denref(factor->raw()));
    fmpz_set(fmpq_numref(radicand->raw()), rest);
    fmpz_one(fmpq_denref(radicand->raw()));
    fmpz_clear(g);
    fmpz_clear(rest);
}

Fraction reducedProduct(const Fraction &m, const Fraction &n)
{
    Fraction factor, radicand;
    rootProduct(m, n, &factor, &radicand);
    return radicand;
}

} // namespace

Surd::Surd(const Fraction &rational) : a(rational)
{
}

Surd::Surd(const Fraction &rational, const Fraction &coefficient, const Fraction &radicand)
    : a(rational)
{
    Q_ASSERT(coefficient.isZero() || Fraction(1) < radicand);
    if (!coefficient.isZero())
        add(coefficient, radicand);
}

bool Surd::formsOneField(const QVector<Fraction> &radicands)
{
    // The square-free parts of the field's products form a group in which every element is
    // its own inverse; two independent roots make four elements, 1 among them.
    QVector<Fraction> group{one()};
    for (const Fraction &r : radicands) {
        if (group.contains(r))
            continue;
        const QVector<Fraction> before = group;
        for (const Fraction &g : before)
            group.append(reducedProduct(g, r));
        if (group.size() > maximumRoots + 1)
            return false;
    }
    return true;
}

void Surd::add(const Fraction &c, const Fraction &radicand)
{
    if (c.isZero())
        return;
    if (radicand == one()) {
        a += c;
        return;
    }
    int k = 0;
    while (k < count && d[k] < radicand)
        ++k;
    if (k < count && d[k] == radicand) {
        b[k] += c;
        if (!b[k].isZero())
            return;
        for (int j = k; j + 1 < count; ++j) {
            b[j] = b[j + 1];
            d[j] = d[j + 1];
        }
        --count;
        b[count] = Fraction();
        d[count] = Fraction();
        return;
    }
    // A third independent root: the caller combined numbers of two fields.
    Q_ASSERT(count < maximumRoots);
    if (count == maximumRoots)
        return;
    for (int j = count; j > k; --j) {
        b[j] = b[j - 1];
        d[j] = d[j - 1];
    }
    b[k] = c;
    d[k] = radicand;
    ++count;
}

int Surd::sign() const
{
    if (count > 1) {
        // Nonzero unless all parts are: ball arithmetic decides it once the precision
        // separates the value from 0, which it does for any nonzero number.
        if (isZero())
            return 0;
        for (slong precision = 64 + 2 * bits();; precision *= 2) {
            arb_t x, root;
            arb_init(x);
            arb_init(root);
            arb_set_fmpq(x, a.raw(), precision);
            for (int k = 0; k < count; ++k) {
                arb_set_fmpq(root, d[k].raw(), precision);
                arb_sqrt(root, root, precision);
                arb_mul_fmpz(root, root, fmpq_numref(b[k].raw()), precision);
                arb_div_fmpz(root, root, fmpq_denref(b[k].raw()), precision);
                arb_add(x, x, root, precision);
            }
            const int s = arb_is_positive(x) ? 1 : arb_is_negative(x) ? -1 : 0;
            arb_clear(x);
            arb_clear(root);
            if (s != 0)
                return s;
        }
    }
    const int sa = a.sign();
    const int sb = b[0].sign();
    if (sb == 0 || sa == sb)
        return sa != 0 ? sa : sb;
    if (sa == 0)
        return sb;
    // Opposite signs: the larger of a^2 and b^2 d wins.
    const Fraction aa = a * a;
    const Fraction bbd = b[0] * b[0] * d[0];
    if (aa == bbd)
        return 0;  // only when d is a square, which a surd's d never is
    return bbd < aa ? sa : sb;
}

bool Surd::sharesFieldWith(const Surd &other) const
{
    if (isRational() || other.isRational()
        || (count == 1 && other.count == 1 && d[0] == other.d[0]))
        return true;
    QVector<Fraction> radicands;
    for (int k = 0; k < count; ++k)
        radicands.append(d[k]);
    for (int k = 0; k < other.count; ++k)
        radicands.append(other.d[k]);
    return formsOneField(radicands);
}

long double Surd::toLongDouble() const
{
    if (isRational())
        return a.toLongDouble();
    // Enough bits that the one rounding into 64 bits below is the only one that matters even
    // where the parts cancel to many digits.
    long radicandBits = 0;
    for (int k = 0; k < count; ++k)
        radicandBits += d[k].bits();
    const slong precision = 64 + 2 * (bits() + radicandBits) + 64;
    arb_t x, y;
    arb_init(x);
    arb_init(y);
    arb_set_fmpq(x, a.raw(), precision);
    for (int k = 0; k < count; ++k) {
        arb_set_fmpq(y, d[k].raw(), precision);
        arb_sqrt(y, y, precision);
        arb_mul_fmpz(y, y, fmpq_numref(b[k].raw()), precision);
        arb_div_fmpz(y, y, fmpq_denref(b[k].raw()), precision);
        arb_add(x, x, y, precision);
    }
    // The midpoint as a fraction, rounded once by Fraction's own conversion.
    Fraction mid;
    arf_get_fmpq(mid.raw(), arb_midref(x));
    arb_clear(x);
    arb_clear(y);
    return mid.toLongDouble();
}

long Surd::bits() const
{
    long total = a.bits();
    for (int k = 0; k < count; ++k)
        total += b[k].bits();
    return total;
}

Surd Surd::operator+(const Surd &other) const
{
    Q_ASSERT(sharesFieldWith(other));
    Surd r = *this;
    r.a += other.a;
    for (int k = 0; k < other.count; ++k)
        r.add(other.b[k], other.d[k]);
    return r;
}

Surd Surd::operator-(const Surd &other) const
{
    return *this + -other;
}

Surd Surd::operator*(const Surd &other) const
{
    if (isRational() && other.isRational())
        return Surd(a * other.a);
    if (count + other.count == 1 || (count == 1 && other.count == 1 && d[0] == other.d[0])) {
        // One quadratic field, the common case: (a + b√d)(a' + b'√d) by its formula.
        const Fraction &radicand = count == 1 ? d[0] : other.d[0];
        return Surd(a * other.a + b[0] * other.b[0] * radicand, a * other.b[0] + b[0] * other.a,
                    radicand);
    }
    Q_ASSERT(sharesFieldWith(other));
    Surd r(a * other.a);
    for (int j = 0; j < other.count; ++j)
        r.add(a * other.b[j], other.d[j]);
    Fraction factor, radicand;
    for (int k = 0; k < count; ++k) {
        r.add(b[k] * other.a, d[k]);
        for (int j = 0; j < other.count; ++j) {
            rootProduct(d[k], other.d[j], &factor, &radicand);
            r.add(b[k] * other.b[j] * factor, radicand);
        }
    }
    return r;
}

Surd Surd::conjugate(const Fraction &flip, const Fraction &keep) const
{
    const Fraction both = keep.isZero() ? Fraction() : reducedProduct(flip, keep);
    Surd r = *this;
    for (int k = 0; k < count; ++k) {
        if (d[k] == flip || (!both.isZero() && d[k] == both))
            r.b[k] = -b[k];
    }
    return r;
}

Surd Surd::inverse() const
{
    if (isRational())
        return Surd(Fraction(1) / a);
    // x times its conjugate that flips √flip is fixed by that conjugation, so it lies in
    // Q(√keep), and there once more its conjugate leaves a rational norm; neither product is
    // 0 for x nonzero, because conjugation maps no nonzero number to 0.
    const Fraction &flip = d[0];
    const Fraction keep = count > 1 ? d[1] : Fraction();
    const Surd other = conjugate(flip, keep);
    const Surd norm = *this * other;
    Q_ASSERT(norm.count <= 1);
    return other * norm.inverse();
}

Surd Surd::operator/(const Surd &other) const
{
    if (other.isZero())
        return Surd();
    if (other.isRational()) {
        Surd r = *this;
        r.a = a / other.a;
        for (int k = 0; k < count; ++k)
            r.b[k] = b[k] / other.a;
        return r;
    }
    return *this * other.inverse();
}

Surd Surd::operator-() const
{
    Surd r = *this;
    r.a = -a;
    for (int k = 0; k < count; ++k)
        r.b[k] = -b[k];
    return r;
}

bool Surd::operator==(const Surd &other) const
{
    if (count != other.count || a != other.a)
        return false;
    for (int k = 0; k < count; ++k) {
        if (b[k] != other.b[k] || d[k] != other.d[k])
            return false;
    }
    return true;
}
