#pragma once

#include "equation/fraction.h"
#include "equation/records.h"

#include <QVector>

#include <acb.h>

// Ball arithmetic well beyond the 80 bits the answers are computed in: the check evaluates in
// it, so that cancellation among large terms cannot hide a miss, and every bound it reports is
// an upper bound.
const slong checkPrecision = 192;

// An Arb ball with value semantics, for the vectors below.
class Ball
{
public:
    Ball();
    explicit Ball(long double x);
    explicit Ball(const Fraction &x);
    Ball(const Ball &other);
    Ball &operator=(const Ball &other);
    ~Ball();

    arb_ptr raw() { return value; }
    arb_srcptr raw() const { return value; }
    // An upper bound of the absolute value (inf when the ball is not finite).
    long double upperAbs() const;

private:
    arb_t value;
};

// A complex ball with value semantics.
class ComplexBall
{
public:
    ComplexBall();
    ComplexBall(const ComplexBall &other);
    ComplexBall &operator=(const ComplexBall &other);
    ~ComplexBall();

    acb_ptr raw() { return value; }
    acb_srcptr raw() const { return value; }

private:
    acb_t value;
};

// One shape x^power e^((rate + i frequency) x) of the terms an answer is made of.
struct Shape
{
    Shape() = default;
    Shape(long double rate, long double frequency, int power)
        : rate(rate), frequency(frequency), power(power)
    {
    }

    long double rate = 0.0L;
    long double frequency = 0.0L;
    int power = 0;
    // The rate and frequency exactly, where the answer states them so (rational roots, a right
    // side's typed numbers): the values are then taken from these.
    bool exact = false;
    Fraction exactRate;
    Fraction exactFrequency;
};

// The derivatives of shapes at one point, in balls: the k-th derivative as a complex value
// whose real part belongs to the cosine and imaginary part to the sine, and the size of its
// Leibniz summands.
class ShapeTable
{
public:
    ShapeTable(const QVector<Shape> &shapes, int maxOrder);

    // False when a value is not finite (a NaN or infinite rate or point).
    bool moveTo(long double x);
    // The same at a point given as a ball: every value then encloses the values at all points
    // of the ball.
    bool moveTo(const Ball &point);

    const ComplexBall &derivative(int shape, int k) const;
    const Ball &size(int shape, int k) const;

private:
    QVector<Shape> shapes;
    int maxOrder = 0;
    QVector<ComplexBall> derivatives;
    QVector<Ball> sizes;
};

// The value of a right side's group at x, and its envelope: each coefficient's magnitude times
// (1 + |x|)^k times the exponential, without the oscillation, so that it vanishes nowhere.
void rightSideGroupBall(const RightSideGroup &group, long double x, Ball *value,
                        Ball *envelope);
