#include "roots/radicals.h"

#include "roots/exactroots.h"

#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <cmath>

namespace {

// The angles whose cosine is 0, ±1/2, ±√2/2 or ±√3/2, as multiples of π: arccos of such a
// cosine is written without arccos. False for any other cosine.
bool knownArccos(const Surd &c, Fraction *anglePi)
{
    const Surd square = c * c;
    if (!square.isRational())
        return false;
    const Fraction s = square.rational();
    const bool negative = c.sign() < 0;
    Fraction angle;
    if (s.isZero())
        angle = Fraction(1, 2);
    else if (s == Fraction(1, 4))
        angle = Fraction(1, 3);
    else if (s == Fraction(1, 2))
        angle = Fraction(1, 4);
    else if (s == Fraction(3, 4))
        angle = Fraction(1, 6);
    else
        return false;
    *anglePi = negative && !s.isZero() ? Fraction(1) - angle : angle;
    return true;
}

// An angle's multiple of π taken to [0, 1], where cosine is the same: cos is even and has
// period 2π.
Fraction foldedAngle(Fraction anglePi)
{
    const Fraction two(2);
    while (anglePi.sign() < 0)
        anglePi += two;
    while (!(anglePi < two))
        anglePi = anglePi - two;
    return Fraction(1) < anglePi ? two - anglePi : anglePi;
}

// Of the three real roots shift + amplitude cos(φ/3 - 2πk/3), the branch k nearest to re.
int nearestBranch(const RadicalForm &form, long double re)
{
    const long double pi = 3.141592653589793238462643383279502884L;
    const long double shift = form.shift.toLongDouble();
    const long double amplitude = form.amplitude.toLongDouble();
    const long double phi = acosl(form.cosine.toLongDouble());
    int best = 0;
    long double bestMiss = INFINITY;
    for (int k = 0; k < 3; ++k) {
        const long double value = shift + amplitude * cosl(phi / 3.0L - 2.0L * pi * k / 3.0L);
        const long double miss = fabsl(value - re);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = k;
        }
    }
    return best;
}

// √w for a surd w > 0: the surd itself where w is rational or where √(p + q√D) = √c ± √d
// with c, d = (p ± √(p² - q²D))/2 rational, which needs p² - q²D to be a rational square.
NestedRoot squareRootPart(const Surd &w, int sign)
{
    NestedRoot part;
    part.sign = sign;
    if (w.isRational()) {
        part.value = squareRootOf(w.rational());
        return part;
    }
    const Fraction &p = w.rational();
    const Fraction &q = w.coefficient();
    const Fraction norm = p * p - q * q * w.radicand();
    const Surd n = norm.sign() < 0 ? Surd() : squareRootOf(norm);
    if (norm.sign() >= 0 && n.isRational() && p.sign() > 0) {
        const Fraction two(2);
        const Surd c = squareRootOf((p + n.rational()) / two);
        const Surd d = squareRootOf((p - n.rational()) / two);
        part.value = q.sign() > 0 ? c + d : c - d;
        return part;
    }
    part.nested = true;
    part.square = w;
    return part;
}

// Of the two candidates, the index of the one nearer to target.
int nearer(long double first, long double second, long double target)
{
    return fabsl(first - target) <= fabsl(second - target) ? 0 : 1;
}

// The largest rational root of 8m^3 + 8p m^2 + (2p^2 - 8s) m - q^2, Ferrari's resolvent, where
// it is positive; false where it has none.
bool positiveResolventRoot(const Fraction &p, const Fraction &q, const Fraction &s, Fraction *m)
{
    const Fraction coefficients[] = {-q * q, Fraction(2) * p * p - Fraction(8) * s,
                                      Fraction(8) * p, Fraction(8)};
    fmpq_poly_t rational;
    fmpq_poly_init(rational);
    for (int k = 0; k < 4; ++k)
        fmpq_poly_set_coeff_fmpq(rational, k, coefficients[k].raw());
    fmpz_poly_t integer;
    fmpz_poly_init(integer);
    fmpq_poly_get_numerator(integer, rational);
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, integer);
    bool found = false;
    for (slong i = 0; i < factors->num; ++i) {
        const fmpz_poly_struct *factor = factors->p + i;
        if (fmpz_poly_degree(factor) != 1)
            continue;
        // c1 m + c0 = 0.
        Fraction root;
        fmpq_set_fmpz_frac(root.raw(), fmpz_poly_get_coeff_ptr(factor, 0),
                           fmpz_poly_get_coeff_ptr(factor, 1));
        root = -root;
        if (root.sign() > 0 && (!found || *m < root)) {
            *m = root;
            found = true;
        }
    }
    fmpz_poly_factor_clear(factors);
    fmpz_poly_clear(integer);
    fmpq_poly_clear(rational);
    return found;
}

// t^4 + p t^2 + q t + s with q nonzero, r = t + shift: the two quadratic factors
// t^2 - σ√(2m) t + p/2 + m + σ√(2m) q/(4m) of Ferrari's form, and of the four roots
// σ√(2m)/2 ± √(W/4) the one nearest to re + i im.
RadicalForm ferrariRadicals(const Fraction &p, const Fraction &q, const Fraction &s,
                            const Fraction &shift, long double re, long double im)
{
    RadicalForm form;
    Fraction m;
    if (!positiveResolventRoot(p, q, s, &m))
        return form;
    const Fraction two(2);
    const Surd root = squareRootOf(two * m);
    long double bestMiss = INFINITY;
    for (const int sigma : {1, -1}) {
        const Surd center = Surd(shift) + Surd(Fraction(sigma, 2)) * root;
        const Surd w = Surd(-two * p - two * m) - Surd(Fraction(sigma) * q / m) * root;
        const Surd quarter = w / Surd(Fraction(4));
        const bool real = w.sign() > 0;
        if (real != (im == 0.0L))
            continue;
        const long double c = center.toLongDouble();
        const long double half = sqrtl(fabsl(quarter.toLongDouble()));
        for (const int epsilon : {1, -1}) {
            // A pair's + member stands for both: its imaginary part is taken positive.
            if (!real && epsilon < 0)
                continue;
            const long double miss = real ? fabsl(c + epsilon * half - re) : fabsl(c - re);
            if (!(miss < bestMiss))
                continue;
            bestMiss = miss;
            form.shape = RadicalShape::Ferrari;
            form.shift = shift;
            form.center = center;
            form.realPart = real ? squareRootPart(quarter, epsilon) : NestedRoot();
            form.imaginaryPart = real ? NestedRoot() : squareRootPart(-quarter, 1);
        }
    }
    return form;
}

} // namespace

RadicalForm quarticRadicals(const QVector<Fraction> &factor, long double re, long double im)
{
    RadicalForm form;
    if (factor.size() != 5 || factor.at(0).isZero())
        return form;
    const Fraction &a = factor.at(0);
    const Fraction &b = factor.at(1);
    const Fraction &c = factor.at(2);
    const Fraction &d = factor.at(3);
    const Fraction &e = factor.at(4);
    // r = t - b/(4a): t^4 + p t^2 + q t + s, biquadratic when q = 0.
    const Fraction shift = -b / (Fraction(4) * a);
    const Fraction q = (b * b * b - Fraction(4) * a * b * c + Fraction(8) * a * a * d)
                       / (Fraction(8) * a * a * a);
    const Fraction p = (Fraction(8) * a * c - Fraction(3) * b * b) / (Fraction(8) * a * a);
    const Fraction s = (Fraction(256) * a * a * a * e - Fraction(64) * a * a * b * d
                        + Fraction(16) * a * b * b * c - Fraction(3) * b * b * b * b)
                       / (Fraction(256) * a * a * a * a);
    if (!q.isZero())
        return ferrariRadicals(p, q, s, shift, re, im);
    const Fraction two(2);
    const Fraction discriminant = p * p - Fraction(4) * s;
    const long double tre = re - shift.toLongDouble();
    form.shape = RadicalShape::Biquadratic;
    form.shift = shift;
    form.center = shift;
    if (discriminant.sign() > 0) {
        // t² = z = (-p ± √(p² - 4s))/2, positive for a real root, negative for an imaginary.
        const Surd half = squareRootOf(discriminant) / Surd(two);
        const Surd z[] = {Surd(-p / two) + half, Surd(-p / two) - half};
        const long double square = im == 0.0L ? tre * tre : -im * im;
        const Surd &w = z[nearer(z[0].toLongDouble(), z[1].toLongDouble(), square)];
        if (im == 0.0L)
            form.realPart = squareRootPart(w, tre < 0.0L ? -1 : 1);
        else
            form.imaginaryPart = squareRootPart(-w, 1);
        return form;
    }
    // The pairs ±x ± yi: x² - y² = -p/2 and x² + y² = |t²| = √s.
    if (discriminant.isZero() || im == 0.0L) {
        form.shape = RadicalShape::None;
        return form;
    }
    const Surd root = squareRootOf(s);
    form.realPart = squareRootPart((root - Surd(p / two)) / Surd(two), tre < 0.0L ? -1 : 1);
    form.imaginaryPart = squareRootPart((root + Surd(p / two)) / Surd(two), 1);
    return form;
}

RadicalForm cubicRadicals(const QVector<Fraction> &factor, long double re, long double im)
{
    RadicalForm form;
    if (factor.size() != 4 || factor.at(0).isZero())
        return form;
    const Fraction &a = factor.at(0);
    const Fraction &b = factor.at(1);
    const Fraction &c = factor.at(2);
    const Fraction &d = factor.at(3);
    // r = t - b/(3a) turns the cubic into t^3 + p t + q.
    const Fraction three(3);
    form.shift = -b / (three * a);
    const Fraction p = (three * a * c - b * b) / (three * a * a);
    const Fraction q = (Fraction(2) * b * b * b - Fraction(9) * a * b * c
                        + Fraction(27) * a * a * d)
                       / (Fraction(27) * a * a * a);
    const Fraction half = -q / Fraction(2);
    const Fraction discriminant = q * q / Fraction(4) + p * p * p / Fraction(27);
    if (discriminant.sign() > 0) {
        const Surd root = squareRootOf(discriminant);
        form.shape = RadicalShape::Cardano;
        form.first = Surd(half) + root;
        form.second = Surd(half) - root;
        return form;
    }
    // Three real roots (an irreducible cubic has no double one): p < 0, and
    // t = 2√(-p/3) cos((1/3) arccos((3q/(2p)) √(-3/p)) - 2πk/3).
    if (discriminant.isZero() || p.sign() >= 0 || im != 0.0L)
        return form;
    form.shape = RadicalShape::Trigonometric;
    form.amplitude = Surd(Fraction(2)) * squareRootOf(-p / three);
    form.cosine = Surd(three * q / (Fraction(2) * p)) * squareRootOf(-three / p);
    form.branch = nearestBranch(form, re);
    Fraction phi;
    if (knownArccos(form.cosine, &phi)) {
        form.knownAngle = true;
        form.anglePi = foldedAngle(phi / three - Fraction(2 * form.branch, 3));
    }
    return form;
}
