#include "solution/variation.h"

#include "roots/complexmath.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Boost's quadrature reports bad limits through its error policy; the callers here pass only
// finite limits, and the policy keeps anything else from throwing.
using QuietPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;
using Quadrature = boost::math::quadrature::gauss_kronrod<long double, 31, QuietPolicy>;

// Halvings of the interval the quadrature may take: 2^12 pieces of 61 points resolve an
// integrand that climbs steeply towards a pole just outside the interval.
const unsigned maximumDepth = 12;

// The most evaluations one integral may take. The quadrature halves only where its estimate asks
// for it, so that even twelve halvings towards a pole cost some thousands; an integrand that
// wants more everywhere (one oscillating thousands of times over the interval) is not reached
// to its accuracy, which the answer then says, rather than taking seconds at every point the
// check and the graph ask for. An integrand that leaves the range of a long double (roots of
// 1e150 from a leading coefficient of 1e-300) gives no integral, and the evaluations the
// quadrature would still ask for then cost nothing.
const long evaluationBudget = 1L << 14;

// Solves matrix * v = e_n (the last unit column) by elimination with partial pivoting; false
// when a pivot is exactly 0 or the result is not finite.
bool solveForLastUnit(QVector<QVector<long double>> matrix, QVector<long double> *v)
{
    const int n = matrix.size();
    QVector<long double> rhs(n, 0.0L);
    rhs[n - 1] = 1.0L;
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r) {
            if (fabsl(matrix.at(r).at(c)) > fabsl(matrix.at(pivot).at(c)))
                pivot = r;
        }
        if (matrix.at(pivot).at(c) == 0.0L)  // exact: only a true 0 has no inverse
            return false;
        std::swap(matrix[c], matrix[pivot]);
        std::swap(rhs[c], rhs[pivot]);
        for (int r = c + 1; r < n; ++r) {
            const long double factor = matrix.at(r).at(c) / matrix.at(c).at(c);
            for (int k = c; k < n; ++k)
                matrix[r][k] -= factor * matrix.at(c).at(k);
            rhs[r] -= factor * rhs.at(c);
        }
    }
    v->resize(n);
    for (int r = n - 1; r >= 0; --r) {
        long double sum = rhs.at(r);
        for (int k = r + 1; k < n; ++k)
            sum -= matrix.at(r).at(k) * v->at(k);
        (*v)[r] = sum / matrix.at(r).at(r);
        if (!std::isfinite((*v)[r]))
            return false;
    }
    return true;
}

// The index of the fundamental solution x^power e^(rate x) cos/sin(frequency x); -1 when the
// set has none. Exact on purpose: the powers of one root share its numbers bit for bit.
int fundamentalIndex(const QVector<SolutionTerm> &fundamentals, long double rate,
                     long double frequency, int power, bool sine)
{
    for (int i = 0; i < fundamentals.size(); ++i) {
        const SolutionTerm &term = fundamentals.at(i);
        if (term.rate == rate && term.frequency == frequency && term.power == power
            && (frequency == 0.0L || term.sine == sine))
            return i;
    }
    return -1;
}

void addKernelTerm(QVector<KernelTerm> *kernel, const KernelTerm &term)
{
    for (KernelTerm &existing : *kernel) {
        // Exact on purpose: only the same function adds up.
        if (existing.power == term.power && existing.rate == term.rate
            && existing.frequency == term.frequency && existing.trig == term.trig) {
            existing.coefficient += term.coefficient;
            return;
        }
    }
    kernel->append(term);
}

long double binomial(int n, int k)
{
    long double value = 1.0L;
    for (int j = 1; j <= k; ++j)
        value = value * static_cast<long double>(n - k + j) / static_cast<long double>(j);
    return value;
}

} // namespace

bool variationKernels(const QVector<SolutionTerm> &fundamentals, long double leading,
                      QVector<QVector<KernelTerm>> *kernels)
{
    const int n = fundamentals.size();
    if (n == 0 || leading == 0.0L)  // exact: only a true 0 has no inverse
        return false;
    QVector<QVector<long double>> atZero(n, QVector<long double>(n, 0.0L));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            atZero[r][c] = fundamentalDerivative(fundamentals.at(c), r, 0.0L);
    }
    QVector<long double> gamma;
    if (!solveForLastUnit(atZero, &gamma))
        return false;
    kernels->fill(QVector<KernelTerm>(), n);
    for (int j = 0; j < n; ++j) {
        const SolutionTerm &y = fundamentals.at(j);
        const long double weight = gamma.at(j) / leading;
        // Exact on purpose: a zero weight adds nothing.
        if (weight == 0.0L)
            continue;
        // (x - t)^p = sum over k of C(p, k) x^k (-t)^(p-k); e^(a(x-t)) = e^(ax) e^(-at);
        // cos(b(x-t)) = cos(bx)cos(bt) + sin(bx)sin(bt), sin(b(x-t)) = sin(bx)cos(bt) -
        // cos(bx)sin(bt).
        for (int k = 0; k <= y.power; ++k) {
            const int m = y.power - k;
            const long double c = weight * y.coefficient * binomial(y.power, k)
                                  * (m % 2 == 0 ? 1.0L : -1.0L);
            KernelTerm term;
            term.power = m;
            term.rate = -y.rate;
            // Exact on purpose: a real root's solution has the literal frequency 0.
            if (y.frequency == 0.0L) {
                const int i = fundamentalIndex(fundamentals, y.rate, 0.0L, k, false);
                if (i < 0)
                    return false;
                term.coefficient = c;
                addKernelTerm(&(*kernels)[i], term);
                continue;
            }
            const int cosine = fundamentalIndex(fundamentals, y.rate, y.frequency, k, false);
            const int sine = fundamentalIndex(fundamentals, y.rate, y.frequency, k, true);
            if (cosine < 0 || sine < 0)
                return false;
            term.frequency = y.frequency;
            KernelTerm withCos = term, withSin = term;
            withCos.trig = TrigKind::Cos;
            withSin.trig = TrigKind::Sin;
            if (y.sine) {
                withCos.coefficient = c;
                withSin.coefficient = -c;
                addKernelTerm(&(*kernels)[sine], withCos);
                addKernelTerm(&(*kernels)[cosine], withSin);
            } else {
                withCos.coefficient = c;
                withSin.coefficient = c;
                addKernelTerm(&(*kernels)[cosine], withCos);
                addKernelTerm(&(*kernels)[sine], withSin);
            }
        }
    }
    return true;
}

long double kernelValue(const QVector<KernelTerm> &kernel, long double t)
{
    long double sum = 0.0L;
    for (const KernelTerm &term : kernel) {
        long double value = term.coefficient * powl(t, static_cast<long double>(term.power))
                            * expl(term.rate * t);
        if (term.trig == TrigKind::Cos)
            value *= cosl(term.frequency * t);
        else if (term.trig == TrigKind::Sin)
            value *= sinl(term.frequency * t);
        sum += value;
    }
    return sum;
}

long double fundamentalDerivative(const SolutionTerm &term, int k, long double x)
{
    // x^p e^(lambda x) differentiated k times is e^(lambda x) times the Leibniz sum of
    // C(k, m) p!/(p-m)! x^(p-m) lambda^(k-m); the cosine takes its real part, the sine its
    // imaginary part.
    const Complex lambda{term.rate, term.frequency};
    Complex sum;
    long double binomial = 1.0L;    // C(k, m)
    long double falling = 1.0L;     // p!/(p-m)!
    for (int m = 0; m <= k && m <= term.power; ++m) {
        const Complex lambdaPower = integerPower(lambda, static_cast<unsigned>(k - m));
        const long double xPower = powl(x, static_cast<long double>(term.power - m));
        sum = sum + fromReal(binomial * falling * xPower) * lambdaPower;
        binomial = binomial * static_cast<long double>(k - m) / static_cast<long double>(m + 1);
        falling *= static_cast<long double>(term.power - m);
    }
    const long double growth = expl(term.rate * x);
    // Exact on purpose: a real root's solution has the literal frequency 0.
    if (term.frequency == 0.0L)
        return term.coefficient * growth * sum.re;
    const long double c = cosl(term.frequency * x);
    const long double s = sinl(term.frequency * x);
    const Complex rotated = sum * Complex{c, s};
    return term.coefficient * growth * (term.sine ? rotated.im : rotated.re);
}

bool isInInterval(const Variation &variation, long double x)
{
    return std::isfinite(x) && x > variation.low && x < variation.high;
}

bool variationIntegrands(const Variation &variation, long double t, QVector<long double> *values)
{
    const int n = variation.kernels.size();
    if (n == 0)
        return false;
    const long double f = forcingValue(variation.forcing, t);
    if (!std::isfinite(f))
        return false;
    values->resize(n);
    for (int i = 0; i < n; ++i) {
        (*values)[i] = kernelValue(variation.kernels.at(i), t) * f;
        if (!std::isfinite(values->at(i)))
            return false;
    }
    return true;
}

// Kernel i times f at t for the quadrature: 0 where the product is not finite, which *finite
// then records, and nothing more evaluated once that happened or the budget is spent.
static auto boundedIntegrand(const Variation &variation, int i, bool *finite, long *evaluations)
{
    return [&variation, i, finite, evaluations](long double t) {
        if (!*finite || ++*evaluations > evaluationBudget) {
            *finite = false;
            return 0.0L;
        }
        const long double value =
            kernelValue(variation.kernels.at(i), t) * forcingValue(variation.forcing, t);
        *finite = std::isfinite(value);
        return *finite ? value : 0.0L;
    };
}

bool variationIntegrals(const Variation &variation, long double x, QVector<long double> *values,
                        long double *relativeError)
{
    const int n = variation.fundamentals.size();
    values->fill(0.0L, n);
    if (relativeError)
        *relativeError = 0.0L;
    if (!isInInterval(variation, x) || !isInInterval(variation, variation.lower))
        return false;
    if (variation.closed) {
        for (int i = 0; i < n; ++i) {
            const ClosedForm &u = variation.antiderivatives.at(i);
            (*values)[i] = closedValue(u, x) - closedValue(u, variation.lower);
            if (!std::isfinite(values->at(i)))
                return false;
        }
        return true;
    }
    bool finite = true;
    for (int i = 0; i < n; ++i) {
        long evaluations = 0;
        const auto integrand = boundedIntegrand(variation, i, &finite, &evaluations);
        long double error = 0.0L, size = 0.0L;
        (*values)[i] = Quadrature::integrate(integrand, variation.lower, x, maximumDepth,
                                             integralTolerance, &error, &size);
        if (!finite || !std::isfinite((*values)[i]) || !std::isfinite(error))
            return false;
        // An integrand that is 0 all the way has nothing to be relative to.
        if (relativeError && error > 0.0L)
            *relativeError = std::max(*relativeError, size > 0.0L ? error / size : INFINITY);
    }
    return true;
}

namespace {

// The integrals from a to b added to *u; false where an integrand is not finite.
bool addIntegrals(const Variation &variation, long double a, long double b,
                  QVector<long double> *u)
{
    for (int i = 0; i < u->size(); ++i) {
        bool finite = true;
        long evaluations = 0;
        const auto integrand = boundedIntegrand(variation, i, &finite, &evaluations);
        (*u)[i] += Quadrature::integrate(integrand, a, b, maximumDepth, integralTolerance);
        if (!finite || !std::isfinite(u->at(i)))
            return false;
    }
    return true;
}

long double combined(const Variation &variation, const QVector<long double> &u, long double x)
{
    long double sum = 0.0L;
    for (int i = 0; i < u.size(); ++i)
        sum += fundamentalDerivative(variation.fundamentals.at(i), 0, x) * u.at(i);
    return sum;
}

} // namespace

QVector<long double> variationValues(const Variation &variation,
                                     const QVector<long double> &points)
{
    QVector<long double> values(points.size(), NAN);
    const int n = variation.kernels.size();
    if (n == 0 || !isInInterval(variation, variation.lower))
        return values;
    if (variation.closed) {
        for (int k = 0; k < points.size(); ++k) {
            if (isInInterval(variation, points.at(k)))
                values[k] = closedValue(variation.particular, points.at(k));
        }
        return values;
    }
    int first = 0;
    while (first < points.size() && points.at(first) < variation.lower)
        ++first;
    // Rightwards from the lower limit, then leftwards, each as far as the interval goes.
    for (int direction : {1, -1}) {
        QVector<long double> u(n, 0.0L);
        long double from = variation.lower;
        for (int k = direction > 0 ? first : first - 1; k >= 0 && k < points.size();
             k += direction) {
            const long double x = points.at(k);
            if (!isInInterval(variation, x) || !addIntegrals(variation, from, x, &u))
                break;
            values[k] = combined(variation, u, x);
            from = x;
        }
    }
    return values;
}

long double variationDerivative(const Variation &variation, int r, long double x)
{
    if (variation.closed) {
        if (!isInInterval(variation, x))
            return NAN;
        return r == 0 ? closedValue(variation.particular, x)
                      : closedDerivative(variation.particular, r, x);
    }
    QVector<long double> u;
    if (!variationIntegrals(variation, x, &u, nullptr))
        return NAN;
    long double sum = 0.0L;
    for (int i = 0; i < u.size(); ++i)
        sum += fundamentalDerivative(variation.fundamentals.at(i), r, x) * u.at(i);
    return sum;
}
