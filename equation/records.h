#pragma once

#include "equation/fraction.h"

#include <QChar>
#include <QString>
#include <QVector>

// The condition on one derivative: its index in the condition list is the derivative order.
struct InitialCondition
{
    InitialCondition() = default;
    InitialCondition(long double point, long double value) : point(point), value(value) {}

    long double point = 0.0L;   // the x at which the condition holds
    long double value = 0.0L;   // the value prescribed for the derivative at point
    // The decimals as typed, from which point and value were read; empty when the condition
    // was given as numbers. They hold the exact decimal that the 80-bit values round.
    QString pointText;
    QString valueText;
};

// One derivative order of the left side, with the summed coefficient of its terms.
struct Token
{
    long double value = 0.0L;
    Fraction exact;             // the same sum exactly, as typed; valid when exactKnown
    bool exactKnown = true;
    QChar letter = QChar(0);    // stays NUL while no term of this order was seen
    quint8 derivative = 0;
    qint8 exponent = 1;         // 1 means the term is linear
};

// Bit positions in Equation::type.
enum TypeBit
{
    Linear = 0,
    Homogeneous = 1,
    Ordinary = 2,
    ConstantCoefficients = 3
};

// One derivative of a fundamental solution: its report text and its value at the
// point of the condition of the same order.
struct DerivativeEntry
{
    QString text;
    long double value = 0.0L;
};

// The trigonometric factor of a term, by value: a term knows whether it is a cosine or a sine.
enum class TrigKind
{
    None,
    Cos,
    Sin
};

// A root of the characteristic equation with the texts and values of its fundamental solution.
struct Root
{
    Root() = default;
    Root(long double re, long double im, const QString &expText, const QString &trigText,
         long double pointValue, const QVector<DerivativeEntry> &derivatives)
        : re(re), im(im), expText(expText), trigText(trigText), pointValue(pointValue),
          derivatives(derivatives)
    {
    }

    long double re = 0.0L;
    long double im = 0.0L;          // exactly zero (possibly -0) for a real root
    QString expText;                // "e<sup>" + number + "x</sup>"
    QString trigText;               // empty for a real root, else "cos(...x)" or "sin(...x)"
    long double pointValue = 0.0L;  // the fundamental solution at the first condition's point
    QVector<DerivativeEntry> derivatives;  // entry k - 1 holds the k-th derivative

    // The member of a pair with the positive imaginary part takes the cosine, the other (and a
    // NaN) the sine, so the two never count as repetitions of each other; a real root has
    // neither. Exact on purpose: the solvers write a literal 0 into every real root.
    TrigKind trig() const
    {
        if (im > 0.0L)
            return TrigKind::Cos;
        return im != 0.0L ? TrigKind::Sin : TrigKind::None;
    }
};

// The terms of a right side that share one exponential and one frequency:
// e^(rate x) (cosPart(x) cos(frequency x) + sinPart(x) sin(frequency x)), where entry k of a
// part is the coefficient of x^k. Without a trigonometric factor the frequency is 0, the
// polynomial sits in cosPart and sinPart is empty.
struct RightSideGroup
{
    long double rate = 0.0L;
    long double frequency = 0.0L;   // never negative
    QVector<long double> cosPart;
    QVector<long double> sinPart;
    // The same numbers exactly: the shape when shapeExact, the parts too when exactKnown. The
    // long doubles above are then these rounded once.
    bool shapeExact = false;
    bool exactKnown = false;
    Fraction exactRate;
    Fraction exactFrequency;
    QVector<Fraction> exactCos;
    QVector<Fraction> exactSin;
};

// The particular solution of one group of the right side, by undetermined coefficients:
// x^power e^(rate x) (cosPart(x) cos(frequency x) + sinPart(x) sin(frequency x)), with power the
// multiplicity of rate + i frequency as a root of the characteristic equation.
struct ParticularGroup
{
    RightSideGroup rightSide;       // the terms of the right side it answers
    quint8 power = 0;
    QVector<long double> cosPart;   // P's coefficients; the whole polynomial with frequency 0
    QVector<long double> sinPart;   // Q's coefficients; empty with frequency 0
    // The same coefficients exactly, where the group and the left side were typed as decimals;
    // the long doubles are then these rounded once.
    bool exactKnown = false;
    QVector<Fraction> exactCos;
    QVector<Fraction> exactSin;
};

// A particular solution of a nonhomogeneous equation. A polynomial right side gives
// x^power * (coefficients[0] + coefficients[1] x + ... + coefficients[p] x^p) and no groups; a
// right side with exponentials, sines or cosines gives one entry of groups per exponential and
// frequency (its polynomial terms included) and leaves coefficients empty. The solution is the
// sum of both.
struct ParticularSolution
{
    bool found = false;
    quint8 power = 0;
    QVector<long double> coefficients;
    QVector<Fraction> exactCoefficients;    // coefficients exactly, where known; else empty
    QVector<ParticularGroup> groups;
    // The right side was typed in another form than a sum of the method's terms (x(x+2),
    // cos(x)^2, sin(x-2)); rightSide then holds the groups it expands to, for the step that
    // shows them.
    bool rightSideRewritten = false;
    QVector<RightSideGroup> rightSide;
};

// The fundamental matrix of the last solution, owned by the main window.
struct MatrixData
{
    bool available = false;
    QVector<QVector<long double>> cells;  // cells[r][c]: r-th derivative of root c's solution
    long double wronskian = 0.0L;         // the determinant of cells; valid when wronskianKnown
    bool wronskianKnown = false;          // the determinant was representable and printed
};
