#include "solution/variationcheck.h"

#include "equation/equation.h"
#include "equation/rightterms.h"
#include "solution/precisevalues.h"
#include "solution/closedform.h"
#include "solution/variation.h"

#include <boost/math/quadrature/gauss.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

// Why this is an honest check of y_p = sum of y_i u_i, where the u_i are numeric integrals:
// by the product rule, y_p^(k) = sum y_i^(k) u_i holds for every k below the order exactly when
// sum y_i^(j) u_i' = 0 for j < n - 1, and then L[y_p] = sum u_i L[y_i] + a sum y_i^(n-1) u_i'.
// Each L[y_i] = 0 is checked with the fundamental solutions. So the answer solves the equation
// when (1) the integrands u_i' that the program computes satisfy the n equations
// sum y_i^(j) u_i' = 0 (j < n - 1) and a sum y_i^(n-1) u_i' = f, which is checked here in
// balls of 192 bits, with f evaluated again from the right side's tree, not from the program's
// f; and (2) the values u_i(x) the answer uses are the integrals of those integrands from the
// lower limit, which is checked against a quadrature of this file's own, a fixed Gauss-Legendre
// rule on equal pieces that shares no code with the adaptive Gauss-Kronrod rule the answer
// uses, relative to the integral of the integrand's absolute value. Both misses stay near the
// rounding of 80 bits for a right answer; a wrong Wronskian, minor, sign, leading coefficient,
// limit or integral leaves far more.
// A closed answer is judged besides as it states itself: its closed form and derivatives,
// series in balls, substituted into the equation against f read again from the side, and each
// antiderivative's derivative against its integrand, in place of part (2).

namespace {

using Rule = boost::math::quadrature::gauss<long double, 20>;

// Equal pieces of the check's own quadrature. The points stop a tenth of the way before an end
// of the interval, so the nearest singularity of an integrand lies at least 0.22 * pieces
// half-widths from every piece; a 20-point Gauss rule then converges like rho^-40 with rho, the
// Bernstein ellipse's parameter, near 7 for 16 pieces: far below the rounding of 80 bits.
const int pieces = 16;

// How far towards an end of the interval the points go: a tenth of the way stays between the
// last point and a pole, where the integrands grow without bound.
const long double reachTowardsEnd = 0.9L;

void callBall(FunctionName function, arb_t value, slong precision)
{
    switch (function) {
    case FunctionName::Exp:
        arb_exp(value, value, precision);
        return;
    case FunctionName::Sin:
        arb_sin(value, value, precision);
        return;
    case FunctionName::Cos:
        arb_cos(value, value, precision);
        return;
    case FunctionName::Tan:
        arb_tan(value, value, precision);
        return;
    case FunctionName::Cot:
        arb_cot(value, value, precision);
        return;
    case FunctionName::Sec:
        arb_sec(value, value, precision);
        return;
    case FunctionName::Csc:
        arb_csc(value, value, precision);
        return;
    case FunctionName::Sinh:
        arb_sinh(value, value, precision);
        return;
    case FunctionName::Cosh:
        arb_cosh(value, value, precision);
        return;
    case FunctionName::Tanh:
        arb_tanh(value, value, precision);
        return;
    case FunctionName::Ln:
        arb_log(value, value, precision);
        return;
    case FunctionName::Sqrt:
        arb_sqrt(value, value, precision);
        return;
    }
    arb_indeterminate(value);
}

void powerBall(arb_t value, const ExpressionNode &exponent, const arb_t power)
{
    if (exponent.kind == ExpressionKind::Number && exponent.exactKnown) {
        arb_pow_fmpq(value, value, exponent.exact.raw(), checkPrecision);
        return;
    }
    arb_pow(value, value, power, checkPrecision);
}

// f at x in balls, from the tree of the right side, node by node.
Ball forcingBall(const Forcing &forcing, long double x)
{
    const Expression &expression = forcing.expression;
    std::vector<Ball> values(static_cast<size_t>(expression.nodes.size()));
    Ball sum;
    for (int summand : forcing.summands) {
        for (int i = expression.at(summand).first; i <= summand; ++i) {
            const ExpressionNode &n = expression.at(i);
            arb_ptr v = values[static_cast<size_t>(i)].raw();
            const auto child = [&](int k) {
                return values[static_cast<size_t>(n.children.at(k))].raw();
            };
            switch (n.kind) {
            case ExpressionKind::Number:
                arb_set(v, n.exactKnown ? Ball(n.exact).raw() : Ball(n.value).raw());
                break;
            case ExpressionKind::X:
                arb_set(v, Ball(x).raw());
                break;
            case ExpressionKind::Pi:
                arb_const_pi(v, checkPrecision);
                break;
            case ExpressionKind::Parameter:
                arb_indeterminate(v);
                break;
            case ExpressionKind::Negate:
                arb_neg(v, child(0));
                break;
            case ExpressionKind::Sum:
                arb_zero(v);
                for (int k = 0; k < n.children.size(); ++k)
                    arb_add(v, v, child(k), checkPrecision);
                break;
            case ExpressionKind::Product:
                arb_one(v);
                for (int k = 0; k < n.children.size(); ++k)
                    arb_mul(v, v, child(k), checkPrecision);
                break;
            case ExpressionKind::Reciprocal:
                arb_inv(v, child(0), checkPrecision);
                break;
            case ExpressionKind::Power:
                arb_set(v, child(0));
                powerBall(v, expression.at(n.children.at(1)), child(1));
                break;
            case ExpressionKind::Call:
                arb_set(v, child(0));
                callBall(n.function, v, checkPrecision);
                break;
            }
        }
        arb_add(sum.raw(), sum.raw(), values[static_cast<size_t>(summand)].raw(), checkPrecision);
    }
    return sum;
}

long double relativeMiss(const Ball &miss, const Ball &size)
{
    const long double m = miss.upperAbs();
    const long double s = size.upperAbs();
    if (!std::isfinite(m) || !std::isfinite(s))
        return INFINITY;
    if (m == 0.0L)
        return 0.0L;
    return s > 0.0L ? m / s : INFINITY;
}

// Part (1): the program's integrands at x against the equations that define them, with f read
// again from the side as typed.
long double integrandMiss(const Equation &equation, const Variation &variation,
                          const Forcing &forcing, long double x)
{
    QVector<long double> u;
    if (!variationIntegrands(variation, x, &u))
        return INFINITY;
    const int n = variation.fundamentals.size();
    QVector<Shape> shapes;
    for (const SolutionTerm &term : variation.fundamentals)
        shapes.append(Shape{term.rate, term.frequency, term.power});
    ShapeTable table(shapes, n);
    if (!table.moveTo(x))
        return INFINITY;
    const Token &top = equation.tokens.first();
    const Ball leading = top.exactKnown ? Ball(top.exact) : Ball(top.value);
    const Ball f = forcingBall(forcing, x);
    long double miss = 0.0L;
    for (int j = 0; j < n; ++j) {
        Ball sum, size, part;
        for (int i = 0; i < n; ++i) {
            const ComplexBall &derivative = table.derivative(i, j);
            arb_set(part.raw(), variation.fundamentals.at(i).sine
                                    ? acb_imagref(derivative.raw())
                                    : acb_realref(derivative.raw()));
            arb_mul(part.raw(), part.raw(), Ball(u.at(i)).raw(), checkPrecision);
            arb_mul(part.raw(), part.raw(), leading.raw(), checkPrecision);
            arb_add(sum.raw(), sum.raw(), part.raw(), checkPrecision);
            arb_abs(part.raw(), part.raw());
            arb_add(size.raw(), size.raw(), part.raw(), checkPrecision);
        }
        if (j == n - 1) {
            arb_sub(sum.raw(), sum.raw(), f.raw(), checkPrecision);
            Ball absolute;
            arb_abs(absolute.raw(), f.raw());
            arb_add(size.raw(), size.raw(), absolute.raw(), checkPrecision);
        }
        miss = std::max(miss, relativeMiss(sum, size));
    }
    return miss;
}

// Part (2): the integrals the answer uses at x against this file's own quadrature.
long double integralMiss(const Variation &variation, long double x)
{
    QVector<long double> values;
    if (!variationIntegrals(variation, x, &values, nullptr))
        return INFINITY;
    const int n = variation.fundamentals.size();
    QVector<long double> own(n, 0.0L), size(n, 0.0L);
    // The rule wants its limits in ascending order; from the lower limit leftwards the
    // integral changes its sign.
    const long double from = std::min(x, variation.lower);
    const long double sign = x < variation.lower ? -1.0L : 1.0L;
    const long double width = fabsl(x - variation.lower) / pieces;
    // The rule's nodes on the half [0, 1] with their weights; each node but 0 stands for itself
    // and its mirror. Every integrand and its absolute value are summed from one evaluation.
    const auto &nodes = Rule::abscissa();
    const auto &weights = Rule::weights();
    QVector<long double> u;
    for (int p = 0; p < pieces; ++p) {
        const long double half = width / 2.0L;
        const long double middle = from + width * p + half;
        for (size_t k = 0; k < nodes.size(); ++k) {
            for (int side : {1, -1}) {
                // Exact on purpose: the node 0 of an odd rule has no mirror.
                if (side < 0 && nodes[k] == 0.0L)
                    continue;
                if (!variationIntegrands(variation, middle + side * half * nodes[k], &u))
                    return INFINITY;
                for (int i = 0; i < n; ++i) {
                    own[i] += sign * half * weights[k] * u.at(i);
                    size[i] += half * weights[k] * fabsl(u.at(i));
                }
            }
        }
    }
    long double miss = 0.0L;
    for (int i = 0; i < n; ++i) {
        const long double difference = fabsl(values.at(i) - own.at(i));
        if (!std::isfinite(difference) || !std::isfinite(size.at(i)))
            return INFINITY;
        // Exact on purpose: an integrand that vanishes all the way leaves nothing to miss.
        if (difference == 0.0L)
            continue;
        miss = std::max(miss, size.at(i) > 0.0L ? difference / fabsl(size.at(i)) : INFINITY);
    }
    return miss;
}

// The lower limit and points on both sides of it, as far as the plotted range reaches and no
// further than most of the way to an end of the interval.
QVector<long double> checkPoints(const Equation &equation, const Variation &variation)
{
    const long double reach = plotRange(equation.roots, variation.lower).halfWidth;
    QVector<long double> points{variation.lower};
    for (int direction : {1, -1}) {
        const long double end = direction > 0 ? variation.high : variation.low;
        long double distance = reach;
        if (std::isfinite(end))
            distance = std::min(distance, reachTowardsEnd * fabsl(end - variation.lower));
        for (long double share : {0.5L, 1.0L})
            points.append(variation.lower + direction * share * distance);
    }
    return points;
}

// The side's summands that variation of parameters took, read again from the text.
bool forcingAgain(const Equation &equation, Forcing *forcing)
{
    QVector<RightSideGroup> groups;
    ParticularReason reason;
    QVector<int> outside;
    return readRightSide(equation.rightText, equation.letter, &groups, &reason, nullptr,
                         &outside)
           && readForcing(equation.rightText, outside, equation.letter, forcing);
}

// L[y_p] - f at x for the closed part of y_p, relative to the size of its summands.
long double substitutedMiss(const Equation &equation, const Variation &variation,
                            const Forcing &forcing, long double x)
{
    const int n = variation.fundamentals.size();
    arb_ptr series = _arb_vec_init(n + 1);
    long double miss = INFINITY;
    if (closedSeries(variation.particular, Ball(x).raw(), n, checkPrecision, series)) {
        Ball sum, size, part, factorial;
        for (const Token &token : equation.tokens) {
            const int k = token.derivative;
            if (k > n)
                continue;
            arb_fac_ui(factorial.raw(), static_cast<ulong>(k), checkPrecision);
            arb_mul(part.raw(), series + k, factorial.raw(), checkPrecision);
            arb_mul(part.raw(), part.raw(),
                    (token.exactKnown ? Ball(token.exact) : Ball(token.value)).raw(),
                    checkPrecision);
            arb_add(sum.raw(), sum.raw(), part.raw(), checkPrecision);
            arb_abs(part.raw(), part.raw());
            arb_add(size.raw(), size.raw(), part.raw(), checkPrecision);
        }
        const Ball f = forcingBall(forcing, x);
        arb_sub(sum.raw(), sum.raw(), f.raw(), checkPrecision);
        arb_abs(part.raw(), f.raw());
        arb_add(size.raw(), size.raw(), part.raw(), checkPrecision);
        miss = relativeMiss(sum, size);
    }
    _arb_vec_clear(series, n + 1);
    return miss;
}

// U_i'(x) against the program's integrand u_i'(x), relative to the larger of the two.
long double antiderivativeMiss(const Variation &variation, long double x)
{
    QVector<long double> integrands;
    if (!variationIntegrands(variation, x, &integrands))
        return INFINITY;
    arb_ptr series = _arb_vec_init(2);
    long double miss = 0.0L;
    for (int i = 0; i < variation.antiderivatives.size() && std::isfinite(miss); ++i) {
        if (!closedSeries(variation.antiderivatives.at(i), Ball(x).raw(), 1, checkPrecision,
                          series)) {
            miss = INFINITY;
            break;
        }
        Ball difference, size;
        const Ball integrand(integrands.at(i));
        arb_sub(difference.raw(), series + 1, integrand.raw(), checkPrecision);
        arb_abs(size.raw(), integrand.raw());
        Ball own;
        arb_abs(own.raw(), series + 1);
        arb_max(size.raw(), size.raw(), own.raw(), checkPrecision);
        miss = std::max(miss, relativeMiss(difference, size));
    }
    _arb_vec_clear(series, 2);
    return miss;
}

} // namespace

long double closedFormMiss(const Equation &equation, const Variation &variation)
{
    Forcing forcing;
    if (!variation.closed || !forcingAgain(equation, &forcing))
        return INFINITY;
    long double miss = 0.0L;
    for (long double x : checkPoints(equation, variation)) {
        miss = std::max(miss, substitutedMiss(equation, variation, forcing, x));
        miss = std::max(miss, antiderivativeMiss(variation, x));
    }
    return miss;
}

long double variationResidual(const Equation &equation)
{
    if (!equation.variation)
        return 0.0L;
    const Variation &variation = *equation.variation;
    Forcing forcing;
    if (!forcingAgain(equation, &forcing))
        return INFINITY;
    long double miss = variation.closed ? closedFormMiss(equation, variation) : 0.0L;
    for (long double x : checkPoints(equation, variation)) {
        miss = std::max(miss, integrandMiss(equation, variation, forcing, x));
        // Exact on purpose: at the lower limit every integral is 0 by definition. A closed
        // answer uses no integral's value: its antiderivatives were met with their integrands
        // above, and the quadrature would only measure them again, at most of the check's cost.
        if (x != variation.lower && !variation.closed)
            miss = std::max(miss, integralMiss(variation, x));
    }
    return miss;
}

long double variationShare(const Equation &equation, int r, long double x)
{
    if (!equation.variation)
        return 0.0L;
    return variationDerivative(*equation.variation, r, x);
}
