#include "roots/exactroots.h"

#include "roots/radicals.h"

#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <acb.h>
#include <arb_fmpz_poly.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Enough for every root to be rounded once into 80 bits with room to spare; Arb raises the
// working precision by itself where the roots are close together.
const slong workingPrecision = 256;

long double radiusOf(const acb_t z)
{
    mag_t bound;
    mag_init(bound);
    mag_hypot(bound, arb_radref(acb_realref(z)), arb_radref(acb_imagref(z)));
    const long double r = static_cast<long double>(mag_get_d(bound));
    mag_clear(bound);
    return r;
}

// The square-free part of a positive integer with the square taken out: n = root^2 * rest.
// Trial division by the small primes, then a square test of what is left, so that a huge
// number costs little; a large square factor of two large primes stays inside rest, which
// leaves the form exact, only less simplified.
void takeOutSquare(const fmpz_t n, fmpz_t root, fmpz_t rest)
{
    fmpz_set(rest, n);
    fmpz_one(root);
    fmpz_t p, pp;
    fmpz_init(p);
    fmpz_init(pp);
    for (ulong prime = 2; prime < 4096; prime += (prime == 2 ? 1 : 2)) {
        fmpz_set_ui(p, prime);
        fmpz_mul(pp, p, p);
        if (fmpz_cmp(pp, rest) > 0)
            break;
        while (fmpz_divisible(rest, pp)) {
            fmpz_divexact(rest, rest, pp);
            fmpz_mul(root, root, p);
        }
    }
    if (fmpz_is_square(rest) && !fmpz_is_one(rest)) {
        fmpz_sqrt(p, rest);
        fmpz_mul(root, root, p);
        fmpz_one(rest);
    }
    fmpz_clear(p);
    fmpz_clear(pp);
}

Fraction fractionOf(const fmpz_t numerator, const fmpz_t denominator)
{
    Fraction f;
    fmpq_set_fmpz_frac(f.raw(), numerator, denominator);
    return f;
}

void setArb(arb_t target, const Fraction &value)
{
    arb_set_fmpq(target, value.raw(), workingPrecision);
}

// center + sign * surd * sqrt(radicand), real or on the imaginary axis.
void quadraticValues(ExactRoot *root)
{
    arb_t center, part;
    arb_init(center);
    arb_init(part);
    setArb(center, root->center);
    arb_set_fmpq(part, root->radicand.raw(), workingPrecision);
    arb_sqrt(part, part, workingPrecision);
    arb_t surd;
    arb_init(surd);
    setArb(surd, root->surd);
    arb_mul(part, part, surd, workingPrecision);
    if (root->sign < 0)
        arb_neg(part, part);
    if (root->kind == ExactRootKind::RealQuadratic) {
        arb_add(center, center, part, workingPrecision);
        root->re = nearestLongDouble(arb_midref(center));
        root->im = 0.0L;
    } else {
        root->re = nearestLongDouble(arb_midref(center));
        root->im = nearestLongDouble(arb_midref(part));
    }
    arb_clear(surd);
    arb_clear(center);
    arb_clear(part);
}

void appendLinear(const fmpz_poly_t factor, int multiplicity, QVector<ExactRoot> *roots)
{
    ExactRoot root;
    root.kind = ExactRootKind::Rational;
    root.multiplicity = multiplicity;
    fmpz_t numerator;
    fmpz_init(numerator);
    fmpz_neg(numerator, fmpz_poly_get_coeff_ptr(factor, 0));
    root.center = fractionOf(numerator, fmpz_poly_get_coeff_ptr(factor, 1));
    fmpz_clear(numerator);
    root.re = root.center.toLongDouble();
    roots->append(root);
}

// a r^2 + b r + c: (-b ± sqrt(b^2 - 4ac)) / (2a), the square part of the discriminant taken out.
void appendQuadratic(const fmpz_poly_t factor, int multiplicity, QVector<ExactRoot> *roots)
{
    const fmpz *c = fmpz_poly_get_coeff_ptr(factor, 0);
    const fmpz *b = fmpz_poly_get_coeff_ptr(factor, 1);
    const fmpz *a = fmpz_poly_get_coeff_ptr(factor, 2);
    fmpz_t d, t, twoA, square, rest, negB;
    fmpz_init(d);
    fmpz_init(t);
    fmpz_init(twoA);
    fmpz_init(square);
    fmpz_init(rest);
    fmpz_init(negB);
    fmpz_mul(d, b, b);
    fmpz_mul(t, a, c);
    fmpz_mul_ui(t, t, 4);
    fmpz_sub(d, d, t);
    fmpz_mul_ui(twoA, a, 2);
    fmpz_neg(negB, b);
    const bool real = fmpz_sgn(d) > 0;
    fmpz_abs(t, d);
    takeOutSquare(t, square, rest);

    ExactRoot root;
    root.kind = real ? ExactRootKind::RealQuadratic : ExactRootKind::ComplexQuadratic;
    root.multiplicity = multiplicity;
    root.center = fractionOf(negB, twoA);
    Fraction surd = fractionOf(square, twoA);
    if (surd.sign() < 0)
        surd = -surd;
    root.surd = surd;
    fmpz_one(t);
    root.radicand = fractionOf(rest, t);
    for (const int sign : {1, -1}) {
        root.sign = sign;
        quadraticValues(&root);
        roots->append(root);
    }
    fmpz_clear(d);
    fmpz_clear(t);
    fmpz_clear(twoA);
    fmpz_clear(square);
    fmpz_clear(rest);
    fmpz_clear(negB);
}

QVector<Fraction> integerCoefficients(const fmpz_poly_t factor)
{
    QVector<Fraction> result;
    fmpz_t one;
    fmpz_init(one);
    fmpz_one(one);
    for (slong k = fmpz_poly_degree(factor); k >= 0; --k)
        result.append(fractionOf(fmpz_poly_get_coeff_ptr(factor, k), one));
    fmpz_clear(one);
    return result;
}

ExactRoot algebraicRoot(const fmpz_poly_t factor, int multiplicity, const acb_t value,
                        bool real, bool imaginary)
{
    ExactRoot root;
    root.kind = ExactRootKind::Algebraic;
    root.multiplicity = multiplicity;
    root.factor = integerCoefficients(factor);
    root.re = imaginary ? 0.0L : nearestLongDouble(arb_midref(acb_realref(value)));
    root.im = real ? 0.0L : nearestLongDouble(arb_midref(acb_imagref(value)));
    root.radius = radiusOf(value);
    if (fmpz_poly_degree(factor) == 3)
        root.radical = cubicRadicals(root.factor, root.re, root.im);
    else if (fmpz_poly_degree(factor) == 4)
        root.radical = quarticRadicals(root.factor, root.re, root.im);
    return root;
}

// A conjugate pair from its member in the upper half-plane: the lower member is its exact
// mirror image, so that the two share their digits, and the + member comes first.
void appendConjugatePair(ExactRoot upper, QVector<ExactRoot> *roots)
{
    upper.im = std::fabs(upper.im);
    upper.sign = 1;
    ExactRoot lower = upper;
    lower.im = -upper.im;
    lower.sign = -1;
    roots->append(upper);
    roots->append(lower);
}

// An even factor q(r^2) has its roots on the imaginary axis exactly where the roots s of q are
// real and negative, which q's real-root isolation decides; a general factor's enclosures could
// only say "near the axis".
bool appendEvenAlgebraic(const fmpz_poly_t factor, int multiplicity, QVector<ExactRoot> *roots)
{
    const slong degree = fmpz_poly_degree(factor);
    for (slong k = 1; k <= degree; k += 2) {
        if (!fmpz_is_zero(fmpz_poly_get_coeff_ptr(factor, k)))
            return false;
    }
    fmpz_poly_t q;
    fmpz_poly_init(q);
    for (slong k = 0; k <= degree; k += 2)
        fmpz_poly_set_coeff_fmpz(q, k / 2, fmpz_poly_get_coeff_ptr(factor, k));
    const slong half = degree / 2;
    acb_ptr s = _acb_vec_init(half);
    arb_fmpz_poly_complex_roots(s, q, 0, workingPrecision);
    acb_t r;
    acb_init(r);
    for (slong j = 0; j < half; ++j) {
        const bool isReal = arb_is_zero(acb_imagref(s + j));
        if (isReal && arb_is_negative(acb_realref(s + j))) {
            acb_neg(r, s + j);
            acb_sqrt(r, r, workingPrecision);
            acb_mul_onei(r, r);
            appendConjugatePair(algebraicRoot(factor, multiplicity, r, false, true), roots);
        } else if (isReal) {
            acb_sqrt(r, s + j, workingPrecision);
            roots->append(algebraicRoot(factor, multiplicity, r, true, false));
            acb_neg(r, r);
            roots->append(algebraicRoot(factor, multiplicity, r, true, false));
        } else if (arb_is_positive(acb_imagref(s + j))) {
            // s and its conjugate give the four roots ±sqrt(s) and their conjugates.
            acb_sqrt(r, s + j, workingPrecision);
            for (int sign : {1, -1}) {
                if (sign < 0)
                    acb_neg(r, r);
                appendConjugatePair(algebraicRoot(factor, multiplicity, r, false, false),
                                    roots);
            }
        }
    }
    acb_clear(r);
    _acb_vec_clear(s, half);
    fmpz_poly_clear(q);
    return true;
}

void appendAlgebraic(const fmpz_poly_t factor, int multiplicity, QVector<ExactRoot> *roots)
{
    if (appendEvenAlgebraic(factor, multiplicity, roots))
        return;
    const slong degree = fmpz_poly_degree(factor);
    acb_ptr found = _acb_vec_init(degree);
    arb_fmpz_poly_complex_roots(found, factor, 0, workingPrecision);
    for (slong j = 0; j < degree; ++j) {
        const bool real = arb_is_zero(acb_imagref(found + j));
        if (real) {
            roots->append(algebraicRoot(factor, multiplicity, found + j, true, false));
        } else if (arb_is_positive(acb_imagref(found + j))) {
            appendConjugatePair(algebraicRoot(factor, multiplicity, found + j, false, false),
                                roots);
        }
    }
    _acb_vec_clear(found, degree);
}

// Real roots ascending, then the pairs by real part, the member with the positive imaginary
// part first.
void sortRoots(QVector<ExactRoot> *roots)
{
    std::stable_sort(roots->begin(), roots->end(), [](const ExactRoot &a, const ExactRoot &b) {
        const bool aReal = a.im == 0.0L;
        const bool bReal = b.im == 0.0L;
        if (aReal != bReal)
            return aReal;
        if (a.re != b.re)
            return a.re < b.re;
        if (std::fabs(a.im) != std::fabs(b.im))
            return std::fabs(a.im) < std::fabs(b.im);
        return a.im > b.im;
    });
}

} // namespace

long double nearestLongDouble(const arf_t x)
{
    if (arf_is_zero(x))
        return 0.0L;
    arf_t rounded;
    arf_init(rounded);
    arf_set_round(rounded, x, 64, ARF_RND_NEAR);
    fmpz_t mantissa, exponent;
    fmpz_init(mantissa);
    fmpz_init(exponent);
    arf_get_fmpz_2exp(mantissa, exponent, rounded);
    const bool negative = fmpz_sgn(mantissa) < 0;
    fmpz_abs(mantissa, mantissa);
    const long double m = static_cast<long double>(fmpz_get_ui(mantissa));
    const slong e = fmpz_fits_si(exponent) ? fmpz_get_si(exponent) : (fmpz_sgn(exponent) > 0
                                                                           ? 100000 : -100000);
    fmpz_clear(mantissa);
    fmpz_clear(exponent);
    arf_clear(rounded);
    const long double value = ldexpl(m, static_cast<int>(std::clamp<slong>(e, -100000, 100000)));
    return negative ? -value : value;
}


int ExactRoots::count() const
{
    int total = 0;
    for (const ExactRoot &root : roots)
        total += root.multiplicity;
    return total;
}

// Certified isolation of a factor whose coefficients are longer than this raises its precision
// for seconds (a root near 1e308 beside roots near 1e-77, from a typed 1e308); the solvers'
// roots answer instead, and the check judges them.
const long maximumIsolationBits = 512;

ExactRoots exactRoots(const QVector<Fraction> &coefficients)
{
    ExactRoots result;
    const int n = coefficients.size() - 1;
    if (n < 1 || coefficients.at(0).isZero()) {
        result.reason = QStringLiteral("the polynomial has no degree");
        return result;
    }
    long bits = 0;
    for (const Fraction &c : coefficients)
        bits = std::max(bits, c.bits());
    if (bits > maximumExactBits) {
        result.reason = QStringLiteral("the coefficients are too long for exact roots");
        return result;
    }

    fmpq_poly_t rational;
    fmpq_poly_init(rational);
    for (int j = 0; j <= n; ++j)
        fmpq_poly_set_coeff_fmpq(rational, n - j, coefficients.at(j).raw());
    fmpz_poly_t integer;
    fmpz_poly_init(integer);
    fmpq_poly_get_numerator(integer, rational);
    fmpz_poly_primitive_part(integer, integer);
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, integer);
    for (slong i = 0; i < factors->num; ++i) {
        const fmpz_poly_struct *factor = factors->p + i;
        const int multiplicity = static_cast<int>(factors->exp[i]);
        const slong degree = fmpz_poly_degree(factor);
        if (degree == 1)
            appendLinear(factor, multiplicity, &result.roots);
        else if (degree == 2)
            appendQuadratic(factor, multiplicity, &result.roots);
        else if (degree > 2 && std::labs(fmpz_poly_max_bits(factor)) <= maximumIsolationBits)
            appendAlgebraic(factor, multiplicity, &result.roots);
    }
    fmpz_poly_factor_clear(factors);
    fmpz_poly_clear(integer);
    fmpq_poly_clear(rational);
    sortRoots(&result.roots);
    result.available = result.count() == n;
    if (!result.available)
        result.reason = QStringLiteral("the factorization did not give every root");
    return result;
}

Surd squareRootOf(const Fraction &x)
{
    // √(n/m) = √(n m)/m.
    fmpz_t product, root, rest;
    fmpz_init(product);
    fmpz_init(root);
    fmpz_init(rest);
    fmpz_mul(product, fmpq_numref(x.raw()), fmpq_denref(x.raw()));
    takeOutSquare(product, root, rest);
    fmpz_t one;
    fmpz_init(one);
    fmpz_one(one);
    const Fraction coefficient = fractionOf(root, fmpq_denref(x.raw()));
    const Fraction radicand = fractionOf(rest, one);
    fmpz_clear(one);
    fmpz_clear(product);
    fmpz_clear(root);
    fmpz_clear(rest);
    if (x.sign() <= 0)
        return Surd();
    if (radicand == Fraction(1))
        return Surd(coefficient);
    return Surd(Fraction(), coefficient, radicand);
}

int exactMultiplicity(const QVector<Fraction> &coefficients, const Fraction &re,
                      const Fraction &im)
{
    // Taylor coefficients at z by repeated synthetic division (Horner): the k-th pass leaves
    // p^(k)(z) / k! in place, in Gaussian rationals.
    const int n = coefficients.size() - 1;
    QVector<Fraction> cr = coefficients;
    QVector<Fraction> ci(coefficients.size());
    int multiplicity = 0;
    for (int k = 0; k <= n; ++k) {
        for (int j = 1; j <= n - k; ++j) {
            // c[j] += z * c[j - 1]
            const Fraction r = cr.at(j - 1) * re - ci.at(j - 1) * im;
            const Fraction i = cr.at(j - 1) * im + ci.at(j - 1) * re;
            cr[j] += r;
            ci[j] += i;
        }
        if (!cr.at(n - k).isZero() || !ci.at(n - k).isZero())
            return multiplicity;
        ++multiplicity;
    }
    return multiplicity;
}
