#include "roots/radicals.h"

#include "roots/exactroots.h"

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
    if (!q.isZero())
        return form;
    const Fraction p = (Fraction(8) * a * c - Fraction(3) * b * b) / (Fraction(8) * a * a);
    const Fraction s = (Fraction(256) * a * a * a * e - Fraction(64) * a * a * b * d
                        + Fraction(16) * a * b * b * c - Fraction(3) * b * b * b * b)
                       / (Fraction(256) * a * a * a * a);
    const Fraction two(2);
    const Fraction discriminant = p * p - Fraction(4) * s;
    const long double tre = re - shift.toLongDouble();
    form.shape = RadicalShape::Biquadratic;
    form.shift = shift;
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
