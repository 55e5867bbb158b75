#include "solution/preciseconstants.h"

#include "equation/equation.h"
#include "roots/exactroots.h"
#include "solution/check.h"
#include "solution/precisevalues.h"
#include "solution/variationcheck.h"

#include <arb_mat.h>

#include <cmath>

namespace {

// The exact value of a midpoint, mantissa times a power of two.
Fraction fractionOf(const arf_t x)
{
    Fraction result;
    fmpz_t mantissa, exponent;
    fmpz_init(mantissa);
    fmpz_init(exponent);
    arf_get_fmpz_2exp(mantissa, exponent, x);
    fmpz_t one;
    fmpz_init_set_ui(one, 1);
    fmpq_set_fmpz_frac(result.raw(), mantissa, one);
    fmpz_clear(one);
    const slong shift = fmpz_get_si(exponent);
    if (shift >= 0)
        fmpq_mul_2exp(result.raw(), result.raw(), static_cast<ulong>(shift));
    else
        fmpq_div_2exp(result.raw(), result.raw(), static_cast<ulong>(-shift));
    fmpz_clear(mantissa);
    fmpz_clear(exponent);
    return result;
}

// The real value of the term's k-th derivative, its cosine or sine part, times its coefficient.
void addTermDerivative(arb_t sum, const ReportedTerm &term, const ComplexBall &derivative,
                       bool withCoefficient)
{
    arb_t part;
    arb_init(part);
    arb_set(part, term.trig == TrigKind::Sin ? acb_imagref(derivative.raw())
                                             : acb_realref(derivative.raw()));
    if (withCoefficient) {
        const Ball coefficient =
            term.precise ? Ball(term.preciseCoefficient) : Ball(term.coefficient);
        arb_mul(part, part, coefficient.raw(), checkPrecision);
    }
    arb_add(sum, sum, part, checkPrecision);
    arb_clear(part);
}

} // namespace

long double determinantSpread(const Equation &equation)
{
    const int n = equation.order;
    const QVector<ReportedTerm> fundamentals = fundamentalSolutions(equation);
    if (n <= 0 || fundamentals.size() != n || equation.conditions.size() < n)
        return INFINITY;
    QVector<Shape> shapes;
    for (const ReportedTerm &term : fundamentals)
        shapes.append(shapeOf(term));
    ShapeTable table(shapes, n - 1);
    arb_mat_t matrix;
    arb_mat_init(matrix, n, n);
    bool finite = true;
    for (int row = 0; row < n && finite; ++row) {
        const long double x = equation.conditions.at(row).point;
        // A point typed as a decimal is known to the last bit of its 64; the ball holds every
        // number that rounds to it.
        Ball point(x);
        mag_t radius;
        mag_init(radius);
        mag_set_d(radius, std::ldexp(static_cast<double>(fabsl(x)), -63));
        arb_add_error_mag(point.raw(), radius);
        mag_clear(radius);
        finite = table.moveTo(point);
        for (int c = 0; c < n && finite; ++c) {
            arb_ptr entry = arb_mat_entry(matrix, row, c);
            arb_zero(entry);
            addTermDerivative(entry, fundamentals.at(c), table.derivative(c, row), false);
        }
    }
    long double spread = INFINITY;
    if (finite) {
        Ball determinant;
        arb_mat_det(determinant.raw(), matrix, checkPrecision);
        if (arb_is_finite(determinant.raw())) {
            // Twice the radius: the ball's width, the most two of its values can differ by.
            Ball width;
            arb_get_rad_arb(width.raw(), determinant.raw());
            arb_mul_2exp_si(width.raw(), width.raw(), 1);
            spread = width.upperAbs();
        }
    }
    arb_mat_clear(matrix);
    return spread;
}

bool refineConstants(const Equation &equation, QVector<long double> *constants,
                     QVector<Fraction> *precise)
{
    const int n = equation.order;
    const QVector<ReportedTerm> fundamentals = fundamentalSolutions(equation);
    const QVector<ReportedTerm> particular = particularTerms(equation);
    if (n <= 0 || constants->size() != n || fundamentals.size() != n
        || equation.conditions.size() < n)
        return false;
    QVector<Shape> shapes;
    for (const ReportedTerm &term : fundamentals)
        shapes.append(shapeOf(term));
    for (const ReportedTerm &term : particular)
        shapes.append(shapeOf(term));
    ShapeTable table(shapes, n - 1);

    arb_mat_t matrix, values, solution;
    arb_mat_init(matrix, n, n);
    arb_mat_init(values, n, 1);
    arb_mat_init(solution, n, 1);
    bool finite = true;
    QVector<bool> filled(n, false);
    for (int r = 0; r < n && finite; ++r) {
        if (filled.at(r))
            continue;
        const long double x = equation.conditions.at(r).point;
        if (!table.moveTo(x)) {
            finite = false;
            break;
        }
        // Every row at this point, from the one table.
        for (int row = r; row < n; ++row) {
            const InitialCondition &condition = equation.conditions.at(row);
            if (!(condition.point == x))
                continue;
            filled[row] = true;
            for (int c = 0; c < n; ++c) {
                arb_ptr entry = arb_mat_entry(matrix, row, c);
                arb_zero(entry);
                addTermDerivative(entry, fundamentals.at(c), table.derivative(c, row), false);
            }
            Fraction exact;
            const Ball value = !condition.valueText.isEmpty()
                                       && Fraction::fromDecimal(condition.valueText, &exact)
                                   ? Ball(exact)
                                   : Ball(condition.value);
            arb_ptr target = arb_mat_entry(values, row, 0);
            arb_set(target, value.raw());
            arb_t share;
            arb_init(share);
            for (int t = 0; t < particular.size(); ++t)
                addTermDerivative(share, particular.at(t), table.derivative(n + t, row), true);
            // A part by variation of parameters in closed form has values of its own at the
            // conditions' point, where one by integrals from there has none.
            if (equation.variation)
                arb_add(share, share, Ball(variationShare(equation, row, x)).raw(),
                        checkPrecision);
            arb_sub(target, target, share, checkPrecision);
            arb_clear(share);
        }
    }
    bool solved = finite && arb_mat_solve(solution, matrix, values, checkPrecision) != 0;
    QVector<long double> heads(n);
    QVector<Fraction> exact(n);
    for (int c = 0; c < n && solved; ++c) {
        arb_srcptr entry = arb_mat_entry(solution, c, 0);
        if (!arb_is_finite(entry)) {
            solved = false;
            break;
        }
        // A constant the balls cannot tell from 0 is 0: it lies below 2^-190 of the system's
        // scale, where no condition can feel it, and an exact 0 drops its term.
        if (arb_contains_zero(entry))
            continue;
        heads[c] = nearestLongDouble(arb_midref(entry));
        exact[c] = fractionOf(arb_midref(entry));
        solved = std::isfinite(heads.at(c));
    }
    arb_mat_clear(matrix);
    arb_mat_clear(values);
    arb_mat_clear(solution);
    if (!solved)
        return false;
    *constants = heads;
    *precise = exact;
    return true;
}
