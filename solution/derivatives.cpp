#include "equation/equation.h"
#include "equation/numbertext.h"
#include "solution/repetition.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

using TrigFunction = long double (*)(long double);

// How one root's solution x^m e^(ax) F(|b|x) is written and differentiated. F is the cosine or
// the sine the root's values give it, G the other one; a real or zero root has neither.
struct Shape
{
    long double rate = 0.0L;        // a; 0 when a is zero at six decimals
    long double frequency = 0.0L;   // b with its sign; 0 when b is zero at six decimals
    QString ownText;                // function text written after each coefficient of F
    QString swappedText;            // the same text naming G
    TrigFunction own = nullptr;     // F, or null when the solution has no trigonometric factor
    TrigFunction swapped = nullptr; // G
};

// One derivative written as e^(ax) times the sum over p of x^p (own[p] F + swapped[p] G).
struct Coefficients
{
    QVarLengthArray<long double, 4> own;
    QVarLengthArray<long double, 4> swapped;
};

// The shape follows the root's values: a rate that prints as 0 still grows or decays, and
// treating it as a constant would miss the conditions. Only the texts drop what prints as 0.
void shapeOf(const Root &root, Shape *shape)
{
    const bool zeroRate = isZeroAtSixDecimals(root.re);
    shape->rate = root.re;
    shape->frequency = root.im;
    const TrigKind kind = root.trig();
    if (kind == TrigKind::None) {
        // A zero root's solution is a power of x alone, so nothing follows its coefficient.
        shape->ownText = rootText(root, zeroRate ? RootTextKind::Reduced
                                                 : RootTextKind::Exponential);
        return;
    }
    shape->ownText = rootText(root, zeroRate ? RootTextKind::Trigonometric : RootTextKind::Full);
    const TrigKind other = kind == TrigKind::Cos ? TrigKind::Sin : TrigKind::Cos;
    shape->swappedText = (zeroRate ? QString() : root.expText) + trigFunctionText(other, root.im);
    shape->own = kind == TrigKind::Cos ? cosl : sinl;
    shape->swapped = kind == TrigKind::Cos ? sinl : cosl;
}

// The solution x^power e^(ax) F itself, the derivative of order 0.
Coefficients solutionCoefficients(quint8 power)
{
    Coefficients coefficients;
    coefficients.own.resize(power + 1);
    coefficients.swapped.resize(power + 1);
    std::fill(coefficients.own.begin(), coefficients.own.end(), 0.0L);
    std::fill(coefficients.swapped.begin(), coefficients.swapped.end(), 0.0L);
    coefficients.own[power] = 1.0L;
    return coefficients;
}

// Leibniz on x^p e^(ax) F(|b|x): with the signed b, F' = -b G and G' = b F for the cosine root
// (b > 0) and for the sine root (b < 0) alike.
void differentiate(Coefficients *c, long double a, long double b)
{
    const int size = c->own.size();
    for (int p = 0; p < size; ++p) {
        const long double own = c->own[p];
        const long double swapped = c->swapped[p];
        // Entry p + 1 still holds the previous order here, as the pass runs upwards.
        const long double ownFromPower = p + 1 < size ? (p + 1) * c->own[p + 1] : 0.0L;
        const long double swappedFromPower = p + 1 < size ? (p + 1) * c->swapped[p + 1] : 0.0L;
        c->own[p] = a * own + ownFromPower + b * swapped;
        c->swapped[p] = a * swapped + swappedFromPower - b * own;
    }
}

// Ascending powers of x, the own function before the swapped one at each power.
QString derivativeText(const Shape &shape, const Coefficients &c, quint8 constantIndex)
{
    const QString plus = QStringLiteral("+");
    QString text;
    text.reserve(48 * c.own.size());
    for (int p = 0; p < c.own.size(); ++p) {
        const quint8 power = static_cast<quint8>(p);
        appendTermText(&text, shape.ownText, c.own[p], constantIndex, power,
                       text.isEmpty() ? QString() : plus);
        if (shape.own != nullptr) {
            appendTermText(&text, shape.swappedText, c.swapped[p], constantIndex, power,
                           text.isEmpty() ? QString() : plus);
        }
    }
    return text;
}

// e^(a x) and the root's two trigonometric functions at one condition's point. Conditions
// usually share their point, and these calls into the maths library cost far more than the
// sums that use them, so they are kept for the next derivative.
struct PointFactors
{
    bool known = false;
    long double point = 0.0L;
    long double growth = 0.0L;      // e^(a point)
    long double own = 1.0L;         // F(|b| point), 1 without a trigonometric factor
    long double swapped = 0.0L;     // G(|b| point), 0 without one
};

// Exact on purpose, the sign of a zero included: -0 gives sin(-0) = -0, which the matrix and
// the values written in full precision keep.
bool isSamePoint(long double a, long double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// The point row index of the fundamental matrix is taken at: its condition's point, or where
// there is none the point the solutions' own values were taken at, the first condition's or 0.
// The fundamental set does not depend on the conditions, so its matrix exists without them.
long double rowPoint(const Equation &equation, quint8 index)
{
    if (!equation.conditionsApplied || equation.conditions.isEmpty())
        return 0.0L;
    if (index >= equation.conditions.size())
        return equation.conditions.at(0).point;
    return equation.conditions.at(index).point;
}

// The value at the point of row index of the fundamental matrix.
long double valueAt(const Equation &equation, const Root &root, const Shape &shape,
                    const Coefficients &c, quint8 index, PointFactors *factors)
{
    const long double point = rowPoint(equation, index);
    if (!factors->known || !isSamePoint(point, factors->point)) {
        const long double beta = fabsl(shape.frequency);
        factors->known = true;
        factors->point = point;
        factors->growth = expl(root.re * point);
        factors->own = shape.own != nullptr ? shape.own(beta * point) : 1.0L;
        factors->swapped = shape.swapped != nullptr ? shape.swapped(beta * point) : 0.0L;
    }
    long double sum = 0.0L;
    long double pointPower = 1.0L;
    for (int p = 0; p < c.own.size(); ++p) {
        // Exact on purpose: a vanished term must not turn an overflowing power into NaN.
        if (c.own[p] != 0.0L)
            sum += c.own[p] * factors->own * pointPower;
        if (c.swapped[p] != 0.0L)
            sum += c.swapped[p] * factors->swapped * pointPower;
        pointPower *= point;
    }
    return factors->growth * sum;
}

void appendDerivatives(const Equation &equation, Root *root, quint8 constantIndex, quint8 power,
                       quint8 count)
{
    Shape shape;
    shapeOf(*root, &shape);
    Coefficients coefficients = solutionCoefficients(power);
    PointFactors factors;
    root->derivatives.reserve(root->derivatives.size() + count);
    for (int d = 1; d <= count; ++d) {
        differentiate(&coefficients, shape.rate, shape.frequency);
        DerivativeEntry entry;
        entry.text = derivativeText(shape, coefficients, constantIndex);
        entry.value = valueAt(equation, *root, shape, coefficients, static_cast<quint8>(d),
                              &factors);
        root->derivatives.append(entry);
    }
}

} // namespace

bool Equation::computeDerivatives(quint8 count)
{
    if (count == 0)
        return true;
    const QVector<quint8> powers = powersOfX(roots);
    for (int i = 0; i < roots.size(); ++i) {
        const quint8 constantIndex = static_cast<quint8>(i + 1);
        appendDerivatives(*this, &roots[i], constantIndex, powers.at(i), count);
    }
    return true;
}
