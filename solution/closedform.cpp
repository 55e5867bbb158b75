/*
 * Multiplies, adds up and evaluates sums of closed terms, each a coefficient times powers of t,
 * e^(rate t), a sine, a cosine and ln|t|, with at most one further logarithm and a power of alpha
 * + beta e^(rho t) in the denominator. Numbers stay exact fractions while both operands are exact
 * and otherwise fall back to long double. Products are formed one pair at a time, and sums are
 * built by adding terms one by one, which rewrites high sine powers and merges like terms on
 * entry. Evaluation goes two ways: directly in long double for a value, or through truncated power
 * series in balls for derivatives, where a result that is not known to be finite counts as a
 * failure.
 */
#include "solution/closedform.h"

#include "roots/exactroots.h"
#include "solution/precisevalues.h"

#include <arb_poly.h>

#include <cfloat>
#include <cmath>

namespace {

// How near two inexact numbers count as the same, relative to the larger: a rate found by the
// root solvers and the same rate typed on the right side differ in their last bits at most,
// while different rates differ in far more.
const long double sameTolerance = 64.0L * LDBL_EPSILON;

// Two exact numbers are compared as fractions, so the tolerance matters only when at least one is
// inexact. With an 80-bit long double, 2 and 2 + 1e-18 are the same, since the limit is about
// 7e-18 times 2, while 2 and 2.000001 are not.
bool isSame(const Number &a, const Number &b)
{
    if (a.exactKnown && b.exactKnown)
        return a.exact == b.exact;
    const long double scale = std::max(fabsl(a.value), fabsl(b.value));
    // The "<=" makes two zeros equal, as both sides are then 0. Because the limit is relative, a
    // tiny nonzero number is never the same as 0, however small it is.
    return fabsl(a.value - b.value) <= sameTolerance * scale;
}

// Tells whether the frequency matters to the term. The LinearExp logarithm is left out because it
// reads alpha, beta and rho instead; the other logarithms are built from a sine or cosine of
// frequency times t.
bool hasTrigFactor(const ClosedTerm &term)
{
    return term.hasTrig()
           || (term.log != LogKind::None && term.log != LogKind::LinearExp);
}

bool isSameLinear(const ClosedTerm &a, const ClosedTerm &b)
{
    return isSame(a.alpha, b.alpha) && isSame(a.beta, b.beta) && isSame(a.rho, b.rho);
}

// The frequency is part of the function only where a sine, cosine or their logarithm is.
void normalize(ClosedTerm *term)
{
    if (!hasTrigFactor(*term))
        term->frequency = Number(Fraction(0));
}

} // namespace

bool Number::isZero() const
{
    return exactKnown ? exact.isZero() : value == 0.0L;  // exact: only a true 0 adds nothing
}

// The sum is exact only if both operands are: 1/3 + 1/6 stays the fraction 1/2, but one inexact
// operand makes the result inexact, and later arithmetic on it stays inexact too.
Number Number::operator+(const Number &b) const
{
    if (exactKnown && b.exactKnown)
        return Number(exact + b.exact);
    return Number(value + b.value);
}

Number Number::operator-(const Number &b) const
{
    return *this + (-b);
}

Number Number::operator*(const Number &b) const
{
    if (exactKnown && b.exactKnown)
        return Number(exact * b.exact);
    return Number(value * b.value);
}

// An exact divisor of 0 is kept away from the fraction division and goes through the long double
// one, so it gives an infinity or NaN instead of a fraction.
Number Number::operator/(const Number &b) const
{
    if (exactKnown && b.exactKnown && !b.exact.isZero())
        return Number(exact / b.exact);
    return Number(value / b.value);
}

Number Number::operator-() const
{
    if (exactKnown)
        return Number(-exact);
    return Number(-value);
}

// Like terms differ at most in their coefficient, which is not compared. Frequency, and alpha,
// beta and rho, count only where the term uses them, so unused values left in those fields don't
// keep two terms apart.
bool isLikeTerm(const ClosedTerm &a, const ClosedTerm &b)
{
    if (a.power != b.power || a.sinPower != b.sinPower || a.cosPower != b.cosPower
        || a.lnPower != b.lnPower || a.log != b.log || a.linearPower != b.linearPower)
        return false;
    if (!isSame(a.rate, b.rate))
        return false;
    if (hasTrigFactor(a) && !isSame(a.frequency, b.frequency))
        return false;
    if ((a.log == LogKind::LinearExp || a.linearPower != 0) && !isSameLinear(a, b))
        return false;
    return true;
}

// Returns false when the product doesn't fit into one term, and then leaves *product untouched.
// The result is built in a local copy and stored last, so product may point to a or b.
bool multiplyTerms(const ClosedTerm &a, const ClosedTerm &b, ClosedTerm *product)
{
    if (hasTrigFactor(a) && hasTrigFactor(b) && !isSame(a.frequency, b.frequency))
        return false;
    // A term has room for a single logarithm, so even two equal ones can't be multiplied here.
    if (a.log != LogKind::None && b.log != LogKind::None)
        return false;
    const bool aLinear = a.log == LogKind::LinearExp || a.linearPower != 0;
    const bool bLinear = b.log == LogKind::LinearExp || b.linearPower != 0;
    if (aLinear && bLinear && !isSameLinear(a, b))
        return false;
    ClosedTerm p = a;
    p.coefficient = a.coefficient * b.coefficient;
    p.power = a.power + b.power;
    p.rate = a.rate + b.rate;
    // A frequency held by b alone has to be taken over, as p started as a copy of a. When both
    // have one, they were found equal above and a's stays.
    if (!hasTrigFactor(a))
        p.frequency = b.frequency;
    p.sinPower = a.sinPower + b.sinPower;
    p.cosPower = a.cosPower + b.cosPower;
    p.lnPower = a.lnPower + b.lnPower;
    if (b.log != LogKind::None)
        p.log = b.log;
    // The linear part is shared by the LinearExp logarithm and the denominator, so one set of
    // alpha, beta and rho must serve both factors; the check above made sure of that.
    if (bLinear) {
        p.alpha = b.alpha;
        p.beta = b.beta;
        p.rho = b.rho;
    }
    p.linearPower = a.linearPower + b.linearPower;
    normalize(&p);
    *product = p;
    return true;
}

// Keeps the sum in a reduced form: sine powers of at most 1, no term with a zero coefficient
// added, and like terms merged. Without the sine rewriting, sin^2 + cos^2 would stay two terms;
// with it, sin^2 becomes 1 - cos^2 and the cosine terms cancel to leave 1.
void addTerm(ClosedForm *sum, const ClosedTerm &term)
{
    if (term.coefficient.isZero())
        return;
    if (term.sinPower >= 2) {
        // sin^m cos^n = sin^(m-2) cos^n - sin^(m-2) cos^(n+2)
        ClosedTerm lower = term;
        // Each call lowers the sine power by 2, so the recursion ends at 0 or 1: sin^3 enters as
        // sin - sin cos^2. The cosine power and the sign are changed only after the first half is
        // added, since both halves use the same variable.
        lower.sinPower -= 2;
        addTerm(sum, lower);
        lower.cosPower += 2;
        lower.coefficient = -lower.coefficient;
        addTerm(sum, lower);
        return;
    }
    ClosedTerm added = term;
    normalize(&added);
    for (int i = 0; i < sum->size(); ++i) {
        ClosedTerm &existing = (*sum)[i];
        if (!isLikeTerm(existing, added))
            continue;
        const Number total = existing.coefficient + added.coefficient;
        // The size of the parts, not of the total, sets the limit: coefficients 1 and -1 + 1e-19
        // leave 1e-19, far below the roughly 1.4e-17 allowed for parts of size 2, and the term is
        // dropped.
        const long double parts =
            fabsl(existing.coefficient.value) + fabsl(added.coefficient.value);
        // A sum known exactly cancels only to 0; one in 80 bits also to the rounding of its
        // parts, which is what is left of a cancellation such as sin(x)cos(x)-sin(x)cos(x).
        const bool cancels = total.exactKnown ? total.exact.isZero()
                                              : fabsl(total.value) <= sameTolerance * parts;
        if (cancels)
            sum->removeAt(i);
        else
            existing.coefficient = total;
        return;
    }
    sum->append(added);
}

namespace {

long double logValue(const ClosedTerm &term, long double t)
{
    const long double u = term.frequency.value * t;
    switch (term.log) {
    case LogKind::None:
        return 0.0L;
    case LogKind::Cos:
        return logl(fabsl(cosl(u)));
    case LogKind::Sin:
        return logl(fabsl(sinl(u)));
    case LogKind::SecPlusTan:
        return logl(fabsl((1.0L + sinl(u)) / cosl(u)));
    case LogKind::CscMinusCot:
        return logl(fabsl((1.0L - cosl(u)) / sinl(u)));
    case LogKind::LinearExp:
        return logl(fabsl(term.alpha.value + term.beta.value * expl(term.rho.value * t)));
    }
    return NAN;
}

// Multiplies the factors in long double, skipping those with exponent 0. A power that isn't whole
// gives NaN unless t is positive, while ln|t| and the other logarithms take absolute values and so
// accept negative arguments.
long double termValue(const ClosedTerm &term, long double t)
{
    long double value = term.coefficient.value;
    if (!term.power.isZero()) {
        if (term.power.isInteger())
            value *= powl(t, term.power.toLongDouble());
        else
            value *= t > 0.0L ? powl(t, term.power.toLongDouble()) : NAN;
    }
    if (!term.rate.isZero())
        value *= expl(term.rate.value * t);
    const long double u = term.frequency.value * t;
    if (term.sinPower != 0)
        value *= powl(sinl(u), static_cast<long double>(term.sinPower));
    if (term.cosPower != 0)
        value *= powl(cosl(u), static_cast<long double>(term.cosPower));
    if (term.lnPower != 0)
        value *= powl(logl(fabsl(t)), static_cast<long double>(term.lnPower));
    if (term.log != LogKind::None)
        value *= logValue(term, t);
    if (term.linearPower != 0) {
        const long double linear =
            term.alpha.value + term.beta.value * expl(term.rho.value * t);
        value /= powl(linear, static_cast<long double>(term.linearPower));
    }
    return value;
}

// A truncated power series in balls with value semantics, for the few steps below.
class Series
{
public:
    Series() { arb_poly_init(poly); }
    Series(const Series &) = delete;
    Series &operator=(const Series &) = delete;
    ~Series() { arb_poly_clear(poly); }

    arb_poly_struct *raw() { return poly; }
    const arb_poly_struct *raw() const { return poly; }

private:
    arb_poly_t poly;
};

// The temporary Ball lives until the end of the statement, so its value has to be copied into the
// caller's initialized ball here rather than its pointer kept.
void ballOf(const Number &number, arb_t ball)
{
    arb_set(ball, number.exactKnown ? Ball(number.exact).raw() : Ball(number.value).raw());
}

// *out = the series of scale * s.
void scaled(const Series &s, const Number &scale, slong precision, Series *out)
{
    arb_t c;
    arb_init(c);
    ballOf(scale, c);
    arb_poly_scalar_mul(out->raw(), s.raw(), c, precision);
    arb_clear(c);
}

// *factor = base^exponent for a whole exponent, through the reciprocal for a negative one.
void integerPowerSeries(const Series &base, long exponent, slong length, slong precision,
                        Series *factor)
{
    if (exponent >= 0) {
        arb_poly_pow_ui_trunc_binexp(factor->raw(), base.raw(), static_cast<ulong>(exponent),
                                     length, precision);
        return;
    }
    Series inverse;
    arb_poly_inv_series(inverse.raw(), base.raw(), length, precision);
    arb_poly_pow_ui_trunc_binexp(factor->raw(), inverse.raw(), static_cast<ulong>(-exponent),
                                 length, precision);
}

// ln|g| as a series: the logarithm of g or of -g, whichever starts positive; false when the
// value of g is not known to be away from 0.
bool absLogSeries(const Series &g, slong length, slong precision, Series *out)
{
    // The constant coefficient is the value of g at the expansion point. If its ball contains 0,
    // neither test holds and the sign can't be decided.
    arb_t head;
    arb_init(head);
    arb_poly_get_coeff_arb(head, g.raw(), 0);
    const bool positive = arb_is_positive(head);
    const bool negative = arb_is_negative(head);
    arb_clear(head);
    if (!positive && !negative)
        return false;
    Series sign;
    arb_poly_neg(sign.raw(), g.raw());
    arb_poly_log_series(out->raw(), positive ? g.raw() : sign.raw(), length, precision);
    return true;
}

bool logSeries(const ClosedTerm &term, const Series &t, const Series &sine,
               const Series &cosine, slong length, slong precision, Series *out)
{
    Series g, a, b;
    switch (term.log) {
    case LogKind::None:
        arb_poly_one(out->raw());
        return true;
    case LogKind::Cos:
        return absLogSeries(cosine, length, precision, out);
    case LogKind::Sin:
        return absLogSeries(sine, length, precision, out);
    case LogKind::SecPlusTan:
    case LogKind::CscMinusCot: {
        // sec+tan = (1+sin)/cos and csc-cot = (1-cos)/sin
        const bool secant = term.log == LogKind::SecPlusTan;
        arb_poly_one(a.raw());
        if (secant)
            arb_poly_add(a.raw(), a.raw(), sine.raw(), precision);
        else
            arb_poly_sub(a.raw(), a.raw(), cosine.raw(), precision);
        // At a zero of the denominator the quotient isn't finite, its sign is then unknown, and
        // absLogSeries reports the failure.
        arb_poly_div_series(g.raw(), a.raw(), secant ? cosine.raw() : sine.raw(), length,
                            precision);
        return absLogSeries(g, length, precision, out);
    }
    case LogKind::LinearExp:
        // Builds alpha + beta e^(rho t) step by step: a holds rho t, b its exponential, g the beta
        // multiple, and a is then reused for the constant alpha.
        scaled(t, term.rho, precision, &a);
        arb_poly_exp_series(b.raw(), a.raw(), length, precision);
        scaled(b, term.beta, precision, &g);
        {
            arb_t alpha;
            arb_init(alpha);
            ballOf(term.alpha, alpha);
            arb_poly_set_arb(a.raw(), alpha);
            arb_clear(alpha);
        }
        arb_poly_add(g.raw(), g.raw(), a.raw(), precision);
        return absLogSeries(g, length, precision, out);
    }
    return false;
}

// Starts from the constant coefficient and multiplies in one factor after another, each truncated
// to length. Returns false as soon as a logarithm's argument isn't known to be away from 0; *out
// then holds only a partial product.
bool termSeries(const ClosedTerm &term, const Series &t, slong length, slong precision,
                Series *out)
{
    Series factor, work;
    arb_t c;
    arb_init(c);
    ballOf(term.coefficient, c);
    arb_poly_set_arb(out->raw(), c);
    arb_clear(c);
    // The swap leaves the old product in work, so anything a step keeps in work must be used up
    // before it calls multiply.
    const auto multiply = [&](const Series &f) {
        arb_poly_mullow(work.raw(), out->raw(), f.raw(), length, precision);
        arb_poly_swap(work.raw(), out->raw());
    };
    if (!term.power.isZero()) {
        long whole = 0;
        // Whole powers use repeated multiplication, which works for negative t as well; the real
        // power below goes through a logarithm and needs a positive base.
        if (term.power.toLong(&whole)) {
            integerPowerSeries(t, whole, length, precision, &factor);
        } else {
            arb_t e;
            arb_init(e);
            arb_set_fmpq(e, term.power.raw(), precision);
            arb_poly_pow_arb_series(factor.raw(), t.raw(), e, length, precision);
            arb_clear(e);
        }
        multiply(factor);
    }
    if (!term.rate.isZero()) {
        scaled(t, term.rate, precision, &work);
        arb_poly_exp_series(factor.raw(), work.raw(), length, precision);
        multiply(factor);
    }
    // These are declared outside the block because logSeries reads them further down. They are
    // filled whenever a sine or cosine logarithm is present, even if both trig powers are 0, since
    // hasTrigFactor covers that case.
    Series sine, cosine;
    if (hasTrigFactor(term)) {
        scaled(t, term.frequency, precision, &work);
        arb_poly_sin_cos_series(sine.raw(), cosine.raw(), work.raw(), length, precision);
        if (term.sinPower != 0) {
            integerPowerSeries(sine, term.sinPower, length, precision, &factor);
            multiply(factor);
        }
        if (term.cosPower != 0) {
            integerPowerSeries(cosine, term.cosPower, length, precision, &factor);
            multiply(factor);
        }
    }
    if (term.lnPower != 0) {
        if (!absLogSeries(t, length, precision, &work))
            return false;
        integerPowerSeries(work, term.lnPower, length, precision, &factor);
        multiply(factor);
    }
    if (term.log != LogKind::None) {
        if (!logSeries(term, t, sine, cosine, length, precision, &factor))
            return false;
        multiply(factor);
    }
    // The series of beta e^(rho t) comes from a call on a helper term with just that coefficient
    // and rate, then alpha is added to it. The exponent is negated because linearPower counts
    // powers in the denominator: with alpha, beta and rho all 1 and linearPower 1, the factor at t
    // = 0 is 1/2.
    if (term.linearPower != 0) {
        Series linear;
        ClosedTerm inner;
        inner.coefficient = term.beta;
        inner.rate = term.rho;
        if (!termSeries(inner, t, length, precision, &linear))
            return false;
        arb_t alpha;
        arb_init(alpha);
        ballOf(term.alpha, alpha);
        arb_poly_set_arb(work.raw(), alpha);
        arb_clear(alpha);
        arb_poly_add(linear.raw(), linear.raw(), work.raw(), precision);
        integerPowerSeries(linear, -term.linearPower, length, precision, &factor);
        multiply(factor);
    }
    return true;
}

} // namespace

// An empty form gives 0. The terms are summed in long double, so large terms that nearly cancel
// lose digits here; closedDerivative with r = 0 computes the same value in wider precision.
long double closedValue(const ClosedForm &form, long double t)
{
    long double sum = 0.0L;
    for (const ClosedTerm &term : form)
        sum += termValue(term, t);
    return sum;
}

// Writes order + 1 coefficients, so series must have that many initialized entries. Entry k is the
// k-th derivative divided by k!, not the derivative itself. On false the entries may be partly
// written and must not be used.
bool closedSeries(const ClosedForm &form, const arb_t t, int order, slong precision,
                  arb_ptr series)
{
    const slong length = order + 1;
    Series point, total, term;
    // The expansion variable is t + x, so the coefficients describe the function around t: for t^2
    // at 3 with order 2 they are 9, 6 and 1.
    arb_poly_set_coeff_arb(point.raw(), 0, t);
    arb_poly_set_coeff_si(point.raw(), 1, 1);
    for (const ClosedTerm &closed : form) {
        if (!termSeries(closed, point, length, precision, &term))
            return false;
        arb_poly_add(total.raw(), total.raw(), term.raw(), precision);
    }
    for (slong k = 0; k < length; ++k) {
        arb_poly_get_coeff_arb(series + k, total.raw(), k);
        if (!arb_is_finite(series + k))
            return false;
    }
    return true;
}

// Takes the r-th series coefficient and multiplies it by r! to get the derivative: for t^2 at 3
// and r = 2, the coefficient 1 times 2 gives 2. Returns NaN where the series fails, so callers
// have to test for it; r must not be negative.
long double closedDerivative(const ClosedForm &form, int r, long double t)
{
    // Well beyond 80 bits, so that the one rounding at the end is all that is lost.
    const slong precision = 128;
    arb_ptr series = _arb_vec_init(r + 1);
    long double value = NAN;
    if (closedSeries(form, Ball(t).raw(), r, precision, series)) {
        arb_t factorial;
        arb_init(factorial);
        arb_fac_ui(factorial, static_cast<ulong>(r), precision);
        arb_mul(series + r, series + r, factorial, precision);
        arb_clear(factorial);
        // Only the midpoint is returned and the radius is dropped, so the caller learns nothing
        // about the size of the error.
        value = arb_is_finite(series + r) ? nearestLongDouble(arb_midref(series + r)) : NAN;
    }
    _arb_vec_clear(series, r + 1);
    return value;
}
