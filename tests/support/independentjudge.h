#pragma once

// An evaluator of answers written apart from the program's own check: it substitutes the
// reported terms into the equation and into each condition in Arb balls of 320 bits, with its
// own derivative of x^m e^(ax) cos/sin(bx), and says how far the answer misses what was asked.
// The battery test and the fuzz target both judge answers with it, so a check that lets a
// wrong answer pass is seen by something that does not share its code.

#include "equation/fraction.h"
#include "equation/records.h"
#include "report/report.h"

#include <QVector>

#include <acb.h>
#include <arb.h>

#include <algorithm>
#include <cmath>

namespace judge {

const slong precision = 320;
const double tolerance = 1e-9;

// A summand coefficient * x^power * e^(rate x) * cos or sin(frequency x) of the right side,
// with exact rational numbers; frequency 0 goes with sine false.
struct RightTerm
{
    Fraction coefficient;
    int power = 0;
    Fraction rate;
    Fraction frequency;
    bool sine = false;
};

// What was asked: the left side's coefficients (left[j] multiplies y^(j)), the right side, and
// the conditions y^(k)(point k) = value k when they were applied.
struct Problem
{
    QVector<Fraction> left;
    QVector<RightTerm> right;
    QVector<InitialCondition> conditions;
};

// The largest relative misses found, and where the larger one was.
struct Verdict
{
    double equationMiss = 0.0;   // of a fundamental solution or of the particular solution
    double conditionMiss = 0.0;  // of a condition against the largest value asked
    // Some miss could not be told from the tolerance in 320 bits, or some value was beyond
    // any finite ball; the misses above then say nothing for sure about that part.
    bool inconclusive = false;
    bool isRight() const { return equationMiss <= tolerance && conditionMiss <= tolerance; }
};

// The exact value of an extended-precision number: its 64-bit significand and exponent.
inline Fraction exactFraction(long double x)
{
    Fraction result;
    if (!std::isfinite(x) || x == 0.0L)
        return result;
    int exponent = 0;
    const long double significand = frexpl(x, &exponent);
    // All 64 bits of the significand: |significand| < 1, so the product fits.
    const auto digits = static_cast<unsigned long long>(ldexpl(fabsl(significand), 64));
    fmpz_t numerator, denominator;
    fmpz_init(numerator);
    fmpz_init(denominator);
    fmpz_set_ui(numerator, static_cast<ulong>(digits));
    if (x < 0.0L)
        fmpz_neg(numerator, numerator);
    fmpz_one(denominator);
    const int shift = exponent - 64;
    if (shift >= 0)
        fmpz_mul_2exp(numerator, numerator, static_cast<ulong>(shift));
    else
        fmpz_mul_2exp(denominator, denominator, static_cast<ulong>(-shift));
    fmpq_set_fmpz_frac(result.raw(), numerator, denominator);
    fmpz_clear(numerator);
    fmpz_clear(denominator);
    return result;
}

// The upper bound of |z| as a double (inf when it does not fit or is not finite).
inline double upperBound(const arb_t z)
{
    arb_t a;
    arb_init(a);
    arb_abs(a, z);
    arf_t bound;
    arf_init(bound);
    arb_get_ubound_arf(bound, a, precision);
    const double result = arf_is_finite(bound) && arf_cmpabs_2exp_si(bound, 1000) < 0
                              ? arf_get_d(bound, ARF_RND_UP)
                              : INFINITY;
    arf_clear(bound);
    arb_clear(a);
    return result;
}

// The upper bound of miss / size as a double, inf for a miss beside a size of 0, and 0 for no
// miss; *inconclusive is set when the ball is not finite or straddles the tolerance.
inline double ratio(const arb_t miss, const arb_t size, bool *inconclusive)
{
    if (arb_is_zero(miss))
        return 0.0;
    if (arb_is_zero(size))
        return INFINITY;
    arb_t q;
    arb_init(q);
    arb_abs(q, miss);
    arb_div(q, q, size, precision);
    const double result = upperBound(q);
    if (!arb_is_finite(q)) {
        *inconclusive = true;
    } else if (result > tolerance) {
        arf_t low;
        arf_init(low);
        arb_get_lbound_arf(low, q, precision);
        if (arf_cmp_d(low, tolerance) <= 0)
            *inconclusive = true;
        arf_clear(low);
    }
    arb_clear(q);
    return result;
}

// One term coefficient * x^m * e^(rx) with complex r = rate + i frequency; the real part is
// the cosine form (or the plain exponential), the imaginary part the sine form.
class Shape
{
public:
    Shape(const Fraction &coefficient, int power, const Fraction &rate,
          const Fraction &frequency, bool sine)
        : power(power), sine(sine)
    {
        arb_init(factor);
        acb_init(r);
        arb_set_fmpq(factor, coefficient.raw(), precision);
        arb_set_fmpq(acb_realref(r), rate.raw(), precision);
        arb_set_fmpq(acb_imagref(r), frequency.raw(), precision);
    }
    Shape(const Shape &) = delete;
    Shape &operator=(const Shape &) = delete;
    ~Shape()
    {
        arb_clear(factor);
        acb_clear(r);
    }

    // out = d-th derivative at x, by Leibniz: e^(rx) sum_j C(d,j) m!/(m-j)! x^(m-j) r^(d-j).
    void derivative(arb_t out, const arb_t x, int d) const
    {
        acb_t sum, part, growth, rx;
        acb_init(sum);
        acb_init(part);
        acb_init(growth);
        acb_init(rx);
        for (int j = 0; j <= d && j <= power; ++j) {
            arb_t weight;
            arb_init(weight);
            arb_set_ui(weight, 1);
            for (int i = 0; i < j; ++i) {
                arb_mul_ui(weight, weight, static_cast<ulong>(d - i), precision);
                arb_div_ui(weight, weight, static_cast<ulong>(i + 1), precision);
                arb_mul_ui(weight, weight, static_cast<ulong>(power - i), precision);
            }
            arb_t xp;
            arb_init(xp);
            arb_pow_ui(xp, x, static_cast<ulong>(power - j), precision);
            arb_mul(weight, weight, xp, precision);
            acb_pow_ui(part, r, static_cast<ulong>(d - j), precision);
            acb_mul_arb(part, part, weight, precision);
            acb_add(sum, sum, part, precision);
            arb_clear(xp);
            arb_clear(weight);
        }
        acb_mul_arb(rx, r, x, precision);
        acb_exp(growth, rx, precision);
        acb_mul(sum, sum, growth, precision);
        arb_set(out, sine ? acb_imagref(sum) : acb_realref(sum));
        arb_mul(out, out, factor, precision);
        acb_clear(sum);
        acb_clear(part);
        acb_clear(growth);
        acb_clear(rx);
    }

    // The d-th derivative's size whatever the phase: the Leibniz sum with |x| and |r|, times
    // |coefficient| e^(rate x). A sine's value at 0 is 0 in every derivative of a real root
    // pair's sum, which would leave only rounding to measure a miss against.
    void derivativeEnvelope(arb_t out, const arb_t x, int d) const
    {
        arb_t modulus, ax, weight, t;
        arb_init(modulus);
        arb_init(ax);
        arb_init(weight);
        arb_init(t);
        acb_abs(modulus, r, precision);
        arb_abs(ax, x);
        arb_zero(out);
        for (int j = 0; j <= d && j <= power; ++j) {
            arb_set_ui(weight, 1);
            for (int i = 0; i < j; ++i) {
                arb_mul_ui(weight, weight, static_cast<ulong>(d - i), precision);
                arb_div_ui(weight, weight, static_cast<ulong>(i + 1), precision);
                arb_mul_ui(weight, weight, static_cast<ulong>(power - i), precision);
            }
            arb_pow_ui(t, ax, static_cast<ulong>(power - j), precision);
            arb_mul(weight, weight, t, precision);
            arb_pow_ui(t, modulus, static_cast<ulong>(d - j), precision);
            arb_mul(weight, weight, t, precision);
            arb_add(out, out, weight, precision);
        }
        arb_mul(t, acb_realref(r), x, precision);
        arb_exp(t, t, precision);
        arb_mul(out, out, t, precision);
        arb_abs(t, factor);
        arb_mul(out, out, t, precision);
        arb_clear(modulus);
        arb_clear(ax);
        arb_clear(weight);
        arb_clear(t);
    }

    // |coefficient| (1 + |x|)^m e^(rate x): the size of the term whatever its phase, and not
    // 0 where x^m is, so that a miss at x = 0 is measured against the coefficient.
    void envelope(arb_t out, const arb_t x) const
    {
        arb_t t;
        arb_init(t);
        arb_abs(out, factor);
        arb_abs(t, x);
        arb_add_ui(t, t, 1, precision);
        arb_pow_ui(t, t, static_cast<ulong>(power), precision);
        arb_mul(out, out, t, precision);
        arb_mul(t, acb_realref(r), x, precision);
        arb_exp(t, t, precision);
        arb_mul(out, out, t, precision);
        arb_clear(t);
    }

private:
    int power;
    bool sine;
    arb_t factor;
    acb_t r;
};

// A term as the answer states it: a rate and frequency the answer gives exactly (a rational
// root, a number of the right side) as those rationals, any other as the extended-precision
// number it holds, and the coefficient to the digits it states.
inline Shape *reportedShape(const ReportedTerm &term)
{
    return new Shape(term.precise ? term.preciseCoefficient : exactFraction(term.coefficient),
                     term.power, term.shapeExact ? term.exactRate : exactFraction(term.rate),
                     term.shapeExact ? term.exactFrequency : exactFraction(term.frequency),
                     term.trig == TrigKind::Sin);
}

// How many of the reported terms are fundamental solutions: those with a constant c_k in a
// general solution, or the ones the nonzero constants kept in an actual solution. The
// particular solution's terms come after them.
inline int fundamentalCount(const Report &report)
{
    int withConstant = 0;
    for (const ReportedTerm &term : report.terms)
        withConstant += term.constant != 0 ? 1 : 0;
    if (withConstant > 0 || !report.constantsKnown)
        return withConstant;
    return static_cast<int>(std::count_if(report.constants.cbegin(), report.constants.cend(),
                                          [](long double c) { return c != 0.0L; }));
}

// Judges the answer's terms: each of the first `fundamentals` terms on its own against the
// homogeneous equation, relative to the sum of its own terms' envelopes; the rest together (the
// particular solution) against the right side, relative to the right side's envelope; and,
// when the terms carry no constant c_k and conditions were given, each condition against the
// largest value asked (or 1 when all are 0). The equation is judged at points and at every
// condition's point.
inline Verdict judgeAnswer(const Problem &problem, const QVector<ReportedTerm> &terms,
                           int fundamentals, const QVector<long double> &points)
{
    Verdict verdict;
    const int order = problem.left.size() - 1;
    QVector<Shape *> shapes;
    bool general = false;
    for (const ReportedTerm &term : terms) {
        shapes.append(reportedShape(term));
        general = general || term.constant != 0;
    }
    QVector<Shape *> rightShapes;
    for (const RightTerm &term : problem.right)
        rightShapes.append(
            new Shape(term.coefficient, term.power, term.rate, term.frequency, term.sine));
    arb_t x, value, size, miss, a;
    arb_init(x);
    arb_init(value);
    arb_init(size);
    arb_init(miss);
    arb_init(a);

    QVector<long double> where = points;
    for (const InitialCondition &condition : problem.conditions)
        where.append(condition.point);
    for (long double point : where) {
        arb_set_fmpq(x, exactFraction(point).raw(), precision);
        // Each fundamental solution against 0.
        for (int i = 0; i < fundamentals && i < shapes.size(); ++i) {
            arb_zero(miss);
            arb_zero(size);
            for (int j = 0; j <= order; ++j) {
                arb_set_fmpq(a, problem.left.at(j).raw(), precision);
                shapes.at(i)->derivative(value, x, j);
                arb_mul(value, value, a, precision);
                arb_add(miss, miss, value, precision);
                shapes.at(i)->derivativeEnvelope(value, x, j);
                arb_mul(value, value, a, precision);
                arb_abs(value, value);
                arb_add(size, size, value, precision);
            }
            verdict.equationMiss =
                std::max(verdict.equationMiss, ratio(miss, size, &verdict.inconclusive));
        }
        // The particular solution against the right side's envelope.
        arb_zero(miss);
        arb_zero(size);
        for (const Shape *shape : qAsConst(rightShapes)) {
            shape->derivative(value, x, 0);
            arb_sub(miss, miss, value, precision);
            shape->envelope(value, x);
            arb_add(size, size, value, precision);
        }
        for (int i = fundamentals; i < shapes.size(); ++i) {
            for (int j = 0; j <= order; ++j) {
                arb_set_fmpq(a, problem.left.at(j).raw(), precision);
                shapes.at(i)->derivative(value, x, j);
                arb_mul(value, value, a, precision);
                arb_add(miss, miss, value, precision);
            }
        }
        verdict.equationMiss =
            std::max(verdict.equationMiss, ratio(miss, size, &verdict.inconclusive));
    }

    if (!general && !problem.conditions.isEmpty()) {
        long double largest = 0.0L;
        for (const InitialCondition &condition : problem.conditions)
            largest = std::max(largest, fabsl(condition.value));
        arb_set_fmpq(size, exactFraction(largest == 0.0L ? 1.0L : largest).raw(), precision);
        for (int k = 0; k < problem.conditions.size(); ++k) {
            const InitialCondition &condition = problem.conditions.at(k);
            arb_set_fmpq(x, exactFraction(condition.point).raw(), precision);
            arb_set_fmpq(miss, exactFraction(condition.value).raw(), precision);
            arb_neg(miss, miss);
            for (const Shape *shape : qAsConst(shapes)) {
                shape->derivative(value, x, k);
                arb_add(miss, miss, value, precision);
            }
            verdict.conditionMiss =
                std::max(verdict.conditionMiss, ratio(miss, size, &verdict.inconclusive));
        }
    }

    arb_clear(x);
    arb_clear(value);
    arb_clear(size);
    arb_clear(miss);
    arb_clear(a);
    qDeleteAll(shapes);
    qDeleteAll(rightShapes);
    return verdict;
}

} // namespace judge
