#include "roots/polynomialroots.h"

#include "roots/rootscale.h"

#include <algorithm>
#include <cmath>

namespace {

const long double epsilon = 1.0842021724855044340e-19L;  // 2^-63, the 80-bit unit roundoff

struct Evaluation
{
    Complex value;
    Complex derivative;
};

Evaluation evaluate(const QVector<long double> &a, Complex z)
{
    Evaluation e;
    for (const long double coefficient : a) {
        e.derivative = e.derivative * z + e.value;
        e.value = e.value * z + fromReal(coefficient);
    }
    return e;
}

long double modulus(Complex z)
{
    return hypotl(z.re, z.im);
}

long double largestModulus(const QVector<Complex> &roots)
{
    long double scale = 0.0L;
    for (const Complex &root : roots)
        scale = std::max(scale, modulus(root));
    return scale;
}

// Starting points on a circle of the roots' geometric mean radius, turned off the real axis so
// that no two start as conjugates of a symmetric polynomial's exact roots.
QVector<Complex> startingPoints(const QVector<long double> &a)
{
    const int n = a.size() - 1;
    long double radius = powl(fabsl(a.last() / a.first()), 1.0L / n);
    if (!(radius > 0.0L) || !std::isfinite(radius))
        radius = 1.0L;
    const long double pi = 3.14159265358979323846264338327950288L;
    QVector<Complex> z(n);
    for (int k = 0; k < n; ++k) {
        const long double angle = 2.0L * pi * k / n + 0.4L;
        z[k] = Complex{radius * cosl(angle), radius * sinl(angle)};
    }
    return z;
}

// Aberth-Ehrlich: each root moves by its Newton step corrected by its repulsion from the others.
// Converges for simple roots cubically and for multiple ones linearly, which the settling and
// the merged centres make up for.
void aberth(const QVector<long double> &a, QVector<Complex> *z)
{
    const int n = z->size();
    for (int iteration = 0; iteration < 600; ++iteration) {
        long double largestStep = 0.0L;
        for (int i = 0; i < n; ++i) {
            const Complex zi = z->at(i);
            const Evaluation e = evaluate(a, zi);
            if (e.value.re == 0.0L && e.value.im == 0.0L)  // exact: already a root
                continue;
            const Complex ratio = e.value / e.derivative;
            Complex repulsion;
            for (int j = 0; j < n; ++j) {
                const Complex difference = zi - z->at(j);
                // Exact on purpose: two iterates that met would repel each other infinitely.
                if (j != i && (difference.re != 0.0L || difference.im != 0.0L))
                    repulsion = repulsion + fromReal(1.0L) / difference;
            }
            const Complex step = ratio / (fromReal(1.0L) - ratio * repulsion);
            if (!std::isfinite(step.re) || !std::isfinite(step.im))
                continue;
            (*z)[i] = zi - step;
            largestStep = std::max(largestStep, modulus(step) / std::max(modulus(zi), 1.0L));
        }
        if (largestStep <= 4.0L * epsilon)
            break;
    }
}

// Single-linkage groups of the indices whose roots lie within radius of a neighbour.
QVector<QVector<int>> groupsWithin(const QVector<Complex> &z, const QVector<int> &indices,
                                   long double radius)
{
    QVector<int> group(indices.size(), -1);
    int groups = 0;
    for (int s = 0; s < indices.size(); ++s) {
        if (group[s] >= 0)
            continue;
        group[s] = groups;
        QVector<int> stack{s};
        while (!stack.isEmpty()) {
            const int t = stack.takeLast();
            for (int u = 0; u < indices.size(); ++u) {
                if (group[u] < 0
                    && modulus(z.at(indices.at(t)) - z.at(indices.at(u))) <= radius) {
                    group[u] = groups;
                    stack.append(u);
                }
            }
        }
        ++groups;
    }
    QVector<QVector<int>> result(groups);
    for (int s = 0; s < indices.size(); ++s)
        result[group[s]].append(indices.at(s));
    return result;
}

// The centre of a group of m roots: their mean, refined by Newton's method on the (m-1)-th
// derivative, which has a simple root where the polynomial has an m-fold one. The mean alone
// carries the spread of the iterates around a multiple root, far more than rounding.
Complex clusterCentre(const QVector<long double> &a, const QVector<Complex> &z,
                      const QVector<int> &group)
{
    Complex centre;
    for (int i : group)
        centre = centre + z.at(i);
    centre = centre / fromReal(static_cast<long double>(group.size()));
    const int m = group.size();
    for (int iteration = 0; iteration < 8; ++iteration) {
        const PolynomialValue value = polynomialDerivative(a, centre.re, centre.im, m - 1);
        const PolynomialValue slope = polynomialDerivative(a, centre.re, centre.im, m);
        const Complex step = Complex{value.re, value.im} / Complex{slope.re, slope.im};
        if (!std::isfinite(step.re) || !std::isfinite(step.im))
            break;
        centre = centre - step;
    }
    return centre;
}

// Merges every group that the polynomial confirms as one multiple root, judged at the group's
// own size (ownSizeFloor), and looks closer, ten times at a time, into a group it does not
// confirm. The radius starts wide enough for the
// spread of a ninefold root in 80 bits ((1e-19)^(1/9) is about 0.008).
void settleGroups(const QVector<long double> &a, QVector<Complex> *z, const QVector<int> &indices,
                  long double radius, long double scale)
{
    for (const QVector<int> &group : groupsWithin(*z, indices, radius)) {
        if (group.size() < 2)
            continue;
        const Complex centre = clusterCentre(a, *z, group);
        if (isRootOfMultiplicity(a, centre.re, centre.im, group.size(),
                                 ownSizeFloor * scale)) {
            for (int i : group)
                (*z)[i] = centre;
        } else if (radius > 1e-9L) {
            settleGroups(a, z, group, radius / 10.0L, scale);
        }
    }
}

} // namespace

long double backwardError(const QVector<long double> &a, const QVector<Complex> &roots)
{
    long double worst = 0.0L;
    // Measured at the scale of the roots (polynomialDerivative's floor of 1): a zero root is
    // judged against the polynomial, not against its own vanishing terms.
    for (const Complex &z : roots) {
        const PolynomialValue value = polynomialDerivative(a, z.re, z.im, 0);
        if (value.scale > 0.0L)
            worst = std::max(worst, hypotl(value.re, value.im) / value.scale);
    }
    return worst;
}

QVector<Complex> settleRoots(const QVector<long double> &a, QVector<Complex> z)
{
    const long double scale = largestModulus(z);
    if (!(scale > 0.0L))
        return z;
    QVector<int> all(z.size());
    for (int i = 0; i < z.size(); ++i)
        all[i] = i;
    settleGroups(a, &z, all, 0.1L * scale, scale);

    // A real polynomial's roots are real or come in conjugate pairs. An imaginary part within
    // rounding of the scale (a real root, or a merged real multiple root) is a real root.
    for (Complex &root : z) {
        if (fabsl(root.im) <= 1e-15L * scale)
            root.im = 0.0L;
    }
    QVector<bool> paired(z.size(), false);
    for (int i = 0; i < z.size(); ++i) {
        if (paired[i] || !(z[i].im > 0.0L))
            continue;
        int partner = -1;
        for (int j = 0; j < z.size(); ++j) {
            if (paired[j] || !(z[j].im < 0.0L))
                continue;
            const Complex conjugate{z[i].re, -z[i].im};
            if (partner < 0 || modulus(z[j] - conjugate) < modulus(z[partner] - conjugate))
                partner = j;
        }
        if (partner < 0)
            continue;
        const Complex mean{0.5L * (z[i].re + z[partner].re), 0.5L * (z[i].im - z[partner].im)};
        // Every copy of a multiple pair takes the same values.
        const Complex upper = z[i];
        const Complex lower = z[partner];
        for (int k = 0; k < z.size(); ++k) {
            if (paired[k])
                continue;
            if (z[k].re == upper.re && z[k].im == upper.im) {
                z[k] = mean;
                paired[k] = true;
            } else if (z[k].re == lower.re && z[k].im == lower.im) {
                z[k] = Complex{mean.re, -mean.im};
                paired[k] = true;
            }
        }
    }
    return z;
}

namespace {

// True when every root makes the polynomial vanish against the size of its terms at that root,
// measured down to ownSizeFloor as in settling: what a root found by the iteration, or a
// multiple root confirmed by settling, always does.
bool solvesAtOwnSize(const QVector<long double> &a, const QVector<Complex> &roots)
{
    const long double scale = largestModulus(roots);
    for (const Complex &z : roots) {
        const PolynomialValue value = polynomialDerivative(a, z.re, z.im, 0,
                                                           ownSizeFloor * scale);
        if (!(hypotl(value.re, value.im) <= 1e-12L * value.scale))
            return false;
    }
    return true;
}

} // namespace

QVector<Complex> refinedRoots(const QVector<long double> &a, const QVector<Complex> &start)
{
    QVector<Complex> z = start;
    if (z.size() != a.size() - 1)
        return start;
    aberth(a, &z);
    for (const Complex &root : qAsConst(z)) {
        if (!std::isfinite(root.re) || !std::isfinite(root.im))
            return settleRoots(a, start);
    }
    QVector<Complex> settled = settleRoots(a, z);
    if (solvesAtOwnSize(a, settled))
        return settled;
    // Real starting points keep the iteration on the real axis, where it can never reach a
    // complex pair: Ferrari's formulas give real values for one when its roots lie five decades
    // below another root. The iteration's own start off the axis finds every root.
    QVector<Complex> fresh = startingPoints(a);
    aberth(a, &fresh);
    for (const Complex &root : qAsConst(fresh)) {
        if (!std::isfinite(root.re) || !std::isfinite(root.im))
            return settled;
    }
    fresh = settleRoots(a, fresh);
    return solvesAtOwnSize(a, fresh) ? fresh : settled;
}

QVector<Complex> polynomialRoots(const QVector<long double> &a, long double *error)
{
    if (a.size() < 2 || a.first() == 0.0L)  // exact: a true zero lead lowers the degree
        return {};
    // Missing low powers are exact zero roots: taken out first, they stay exactly 0 instead of
    // coming back as 1e-20.
    QVector<long double> reduced = a;
    int zeros = 0;
    while (reduced.size() > 1 && reduced.last() == 0.0L) {  // exact: an absent term
        reduced.removeLast();
        ++zeros;
    }
    QVector<Complex> z;
    if (reduced.size() > 1) {
        z = startingPoints(reduced);
        aberth(reduced, &z);
    }
    for (Complex &root : z) {
        const Evaluation e = evaluate(reduced, root);
        const Complex step = e.value / e.derivative;
        if (std::isfinite(step.re) && std::isfinite(step.im))
            root = root - step;
        if (!std::isfinite(root.re) || !std::isfinite(root.im))
            return {};
    }
    z = settleRoots(reduced, z);
    for (int k = 0; k < zeros; ++k)
        z.append(Complex{0.0L, 0.0L});
    if (error != nullptr)
        *error = backwardError(a, z);
    return z;
}
