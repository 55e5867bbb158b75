/*
 * Wraps Arb's real and complex balls in C++ classes that own their memory, and uses them to
 * enclose values at a point x. A ShapeTable takes a list of shapes x^power e^(lambda x); moveTo
 * fills its two flat lists for one point, and derivative and size then read from them, so moveTo
 * must have succeeded first. A free function encloses one group of the right side in the same way.
 * Non-finite input becomes an indeterminate ball, which later finiteness tests catch.
 */
#include "solution/precisevalues.h"

#include "roots/exactroots.h"

#include <cmath>
#include <cstdint>

Ball::Ball()
{
    arb_init(value);
}

// Encloses x with radius 0. An infinity or NaN gives an indeterminate ball, and zero returns early
// because arb_init has already set the value to 0.
Ball::Ball(long double x)
{
    arb_init(value);
    if (!std::isfinite(x)) {
        arb_indeterminate(value);
        return;
    }
    if (x == 0.0L)
        return;
    // 64 significant bits as an integer times a power of two: exact.
    int exponent = 0;
    const long double mantissa = frexpl(fabsl(x), &exponent);
    // The mantissa lies in [0.5, 1), so the product lies in [2^63, 2^64) and fits the integer. For
    // x = 3 the mantissa is 0.75 and the exponent 2: the digits are 3 * 2^62, and scaling by 2^(2
    // - 64) gives 3 back.
    const auto digits = static_cast<std::uint64_t>(ldexpl(mantissa, 64));
    arb_set_ui(value, digits);
    arb_mul_2exp_si(value, value, exponent - 64);
    if (x < 0.0L)
        arb_neg(value, value);
}

// A fraction such as 1/3 has no finite binary form, so it is rounded to checkPrecision and the
// radius covers the rounding.
Ball::Ball(const Fraction &x)
{
    arb_init(value);
    arb_set_fmpq(value, x.raw(), checkPrecision);
}

// The copy gets storage of its own; a memberwise copy would share Arb's memory and clear it twice.
Ball::Ball(const Ball &other)
{
    arb_init(value);
    arb_set(value, other.value);
}

Ball &Ball::operator=(const Ball &other)
{
    if (this != &other)
        arb_set(value, other.value);
    return *this;
}

Ball::~Ball()
{
    arb_clear(value);
}

// The largest absolute value in the ball: for one covering [-3, 1] it is 3. INFINITY stands for a
// ball without finite bounds.
long double Ball::upperAbs() const
{
    if (!arb_is_finite(value))
        return INFINITY;
    arb_t bound;
    arb_init(bound);
    arb_abs(bound, value);
    arf_t upper;
    arf_init(upper);
    // Rounded upwards to the 64 bits of a long double, which then holds it exactly: through a
    // double, a determinant's spread of 1e688 beside a determinant of 1e704 became inf.
    arb_get_ubound_arf(upper, bound, 64);
    const long double result = nearestLongDouble(upper);
    arf_clear(upper);
    arb_clear(bound);
    return result;
}

ComplexBall::ComplexBall()
{
    acb_init(value);
}

ComplexBall::ComplexBall(const ComplexBall &other)
{
    acb_init(value);
    acb_set(value, other.value);
}

ComplexBall &ComplexBall::operator=(const ComplexBall &other)
{
    if (this != &other)
        acb_set(value, other.value);
    return *this;
}

ComplexBall::~ComplexBall()
{
    acb_clear(value);
}

// Both lists hold maxOrder + 1 entries per shape, for the derivatives 0 to maxOrder. They are zero
// balls until moveTo fills them.
ShapeTable::ShapeTable(const QVector<Shape> &shapes, int maxOrder)
    : shapes(shapes), maxOrder(maxOrder),
      derivatives(shapes.size() * (maxOrder + 1)), sizes(shapes.size() * (maxOrder + 1))
{
}

bool ShapeTable::moveTo(long double x)
{
    return moveTo(Ball(x));
}

// The point may have a radius, and the entries then enclose the values for every x within it.
// After false the lists may mix entries of the old and new points and must not be read. True
// covers only the point, rates and frequencies, so results still need their own finiteness test.
bool ShapeTable::moveTo(const Ball &point)
{
    if (!arb_is_finite(point.raw()))
        return false;
    const int stride = maxOrder + 1;
    acb_t lambda, e, lambdaPower, summand;
    arb_t rho, rhoPower, growth, xPower, magnitude, coefficient;
    acb_init(lambda);
    acb_init(e);
    acb_init(lambdaPower);
    acb_init(summand);
    arb_init(rho);
    arb_init(rhoPower);
    arb_init(growth);
    arb_init(xPower);
    arb_init(magnitude);
    arb_init(coefficient);
    bool finite = true;
    for (int s = 0; s < shapes.size(); ++s) {
        const Shape &shape = shapes.at(s);
        // A decimal such as 0.1 is not a long double, so the exact fraction is preferred where the
        // shape has one.
        const Ball re = shape.exact ? Ball(shape.exactRate) : Ball(shape.rate);
        const Ball im = shape.exact ? Ball(shape.exactFrequency) : Ball(shape.frequency);
        if (!arb_is_finite(re.raw()) || !arb_is_finite(im.raw())) {
            finite = false;
            break;
        }
        acb_set_arb_arb(lambda, re.raw(), im.raw());
        acb_mul_arb(e, lambda, point.raw(), checkPrecision);
        acb_exp(e, e, checkPrecision);
        // e^(re x) is the modulus of e^(lambda x), which the sizes need in place of the complex
        // factor.
        arb_mul(growth, re.raw(), point.raw(), checkPrecision);
        arb_exp(growth, growth, checkPrecision);
        acb_abs(rho, lambda, checkPrecision);
        for (int k = 0; k <= maxOrder; ++k) {
            acb_ptr value = derivatives[s * stride + k].raw();
            arb_ptr size = sizes[s * stride + k].raw();
            acb_zero(value);
            arb_zero(size);
            // Leibniz: sum over j of C(k, j) power!/(power - j)! x^(power - j) lambda^(k - j).
            for (int j = 0; j <= std::min(k, shape.power); ++j) {
                // Stopping at j = power drops only terms that are zero and keeps power - j from
                // going negative before its cast to unsigned.
                arb_bin_uiui(coefficient, static_cast<ulong>(k), static_cast<ulong>(j),
                             checkPrecision);
                arb_t falling;
                arb_init(falling);
                // The rising product of j factors from power - j + 1 equals power!/(power - j)!:
                // for power 3 and j 2 it is 2 * 3 = 6. For j = 0 it is the empty product 1.
                arb_rising_ui(falling, Ball(static_cast<long double>(shape.power - j + 1)).raw(),
                              static_cast<ulong>(j), checkPrecision);
                arb_mul(coefficient, coefficient, falling, checkPrecision);
                arb_clear(falling);
                arb_pow_ui(xPower, point.raw(), static_cast<ulong>(shape.power - j),
                           checkPrecision);
                arb_mul(coefficient, coefficient, xPower, checkPrecision);
                acb_pow_ui(lambdaPower, lambda, static_cast<ulong>(k - j), checkPrecision);
                acb_mul_arb(summand, lambdaPower, coefficient, checkPrecision);
                acb_add(value, value, summand, checkPrecision);
                arb_pow_ui(rhoPower, rho, static_cast<ulong>(k - j), checkPrecision);
                // The size adds the summands' absolute values, so it shows the scale the
                // derivative had before any cancellation between them.
                arb_abs(magnitude, coefficient);
                arb_mul(magnitude, magnitude, rhoPower, checkPrecision);
                arb_add(size, size, magnitude, checkPrecision);
            }
            acb_mul(value, value, e, checkPrecision);
            arb_mul(size, size, growth, checkPrecision);
        }
    }
    arb_clear(coefficient);
    arb_clear(magnitude);
    arb_clear(xPower);
    arb_clear(growth);
    arb_clear(rhoPower);
    arb_clear(rho);
    acb_clear(summand);
    acb_clear(lambdaPower);
    acb_clear(e);
    acb_clear(lambda);
    return finite;
}

// Entries lie shape by shape: with maxOrder 2, shape 1 and k = 1 are at index 4. The next moveTo
// overwrites what the reference shows.
const ComplexBall &ShapeTable::derivative(int shape, int k) const
{
    return derivatives.at(shape * (maxOrder + 1) + k);
}

const Ball &ShapeTable::size(int shape, int k) const
{
    return sizes.at(shape * (maxOrder + 1) + k);
}

// Sets *value to the group at x and *envelope to a bound on its absolute value, with each cosine
// and sine replaced by 1 and |x|^k by (1 + |x|)^k. The envelope stays positive where the value
// vanishes: 3x at x = 0 has value 0 and envelope 3.
void rightSideGroupBall(const RightSideGroup &group, long double x, Ball *value,
                        Ball *envelope)
{
    const Ball point(x);
    arb_t growth, c, s, xPower, onePlus, onePlusPower, term, cosPart, sinPart;
    arb_init(growth);
    arb_init(c);
    arb_init(s);
    arb_init(xPower);
    arb_init(onePlus);
    arb_init(onePlusPower);
    arb_init(term);
    arb_init(cosPart);
    arb_init(sinPart);
    // The numbers as typed where they are known exactly, so that the right side judged is the
    // one asked for, not its rounding.
    const Ball rate = group.shapeExact ? Ball(group.exactRate) : Ball(group.rate);
    const Ball frequency = group.shapeExact ? Ball(group.exactFrequency) : Ball(group.frequency);
    arb_mul(growth, rate.raw(), point.raw(), checkPrecision);
    arb_exp(growth, growth, checkPrecision);
    arb_mul(c, frequency.raw(), point.raw(), checkPrecision);
    // Until this call c holds the angle; it then takes the cosine, and s the sine.
    arb_sin_cos(s, c, c, checkPrecision);
    arb_abs(onePlus, point.raw());
    arb_add_ui(onePlus, onePlus, 1, checkPrecision);
    arb_zero(envelope->raw());
    const int degree = std::max(group.cosPart.size(), group.sinPart.size());
    for (int k = 0; k < degree; ++k) {
        arb_pow_ui(xPower, point.raw(), static_cast<ulong>(k), checkPrecision);
        arb_pow_ui(onePlusPower, onePlus, static_cast<ulong>(k), checkPrecision);
        for (int part = 0; part < 2; ++part) {
            const QVector<long double> &coefficients = part == 0 ? group.cosPart : group.sinPart;
            // The cosine and sine lists may differ in length, and the shorter one has no term at
            // this power.
            if (k >= coefficients.size())
                continue;
            const QVector<Fraction> &exact = part == 0 ? group.exactCos : group.exactSin;
            // The choice is made per coefficient: one beyond the end of the exact list falls back
            // to its long double.
            const Ball coefficient = group.exactKnown && k < exact.size() ? Ball(exact.at(k))
                                                                         : Ball(coefficients.at(k));
            arb_mul(term, coefficient.raw(), xPower, checkPrecision);
            // Both sums start at 0 from arb_init and stay plain polynomials until the loop ends.
            arb_add(part == 0 ? cosPart : sinPart, part == 0 ? cosPart : sinPart, term,
                    checkPrecision);
            arb_abs(term, coefficient.raw());
            arb_mul(term, term, onePlusPower, checkPrecision);
            arb_add(envelope->raw(), envelope->raw(), term, checkPrecision);
        }
    }
    arb_mul(cosPart, cosPart, c, checkPrecision);
    arb_mul(sinPart, sinPart, s, checkPrecision);
    arb_add(value->raw(), cosPart, sinPart, checkPrecision);
    arb_mul(value->raw(), value->raw(), growth, checkPrecision);
    arb_mul(envelope->raw(), envelope->raw(), growth, checkPrecision);
    arb_clear(growth);
    arb_clear(c);
    arb_clear(s);
    arb_clear(xPower);
    arb_clear(onePlus);
    arb_clear(onePlusPower);
    arb_clear(term);
    arb_clear(cosPart);
    arb_clear(sinPart);
}
