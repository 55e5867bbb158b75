#include "roots/solvers.h"

#include "roots/complexmath.h"
#include "roots/ferrari.h"
#include "roots/polynomialroots.h"
#include "roots/rootscale.h"

namespace {

struct QuarticCoefficients
{
    Complex a, b, c, d, e;
};

// 256a^3e^3 - 192a^2bde^2 - 128a^2c^2e^2 + 144a^2cd^2e - 27a^2d^4 + 144ab^2ce^2 - 6ab^2d^2e
// - 80abc^2de + 18abcd^3 + 16ac^4e - 4ac^3d^2 - 27b^4e^2 + 18b^3cde - 4b^3d^3 - 4b^2c^3e
// + b^2c^2d^2, added strictly from left to right with every term in its fixed operand order.
Complex quarticDiscriminant(const QuarticCoefficients &p)
{
    const Complex &a = p.a, &b = p.b, &c = p.c, &d = p.d, &e = p.e;
    const Complex sixteen = fromReal(4.0L) * fromReal(4.0L);
    const Complex Q = (e * (a * a)) * e;
    const Complex P = (d * (b * b)) * d;
    const Complex b3 = integerPower(b, 3), b4 = integerPower(b, 4);
    const Complex c3 = integerPower(c, 3), c4 = integerPower(c, 4);
    const Complex d3 = integerPower(d, 3), d4 = integerPower(d, 4);

    Complex sum = ((fromReal(256.0L) * Q) * a) * e;
    sum = sum - ((fromReal(192.0L) * Q) * b) * d;
    sum = sum - ((Q * fromReal(128.0L)) * c) * c;
    sum = sum + (((((fromReal(144.0L) * a) * a) * c) * d) * d) * e;
    sum = sum - d4 * ((fromReal(27.0L) * a) * a);
    sum = sum + (((((fromReal(144.0L) * a) * b) * b) * c) * e) * e;
    sum = sum - ((fromReal(6.0L) * a) * P) * e;
    sum = sum - (((((fromReal(80.0L) * a) * b) * c) * c) * d) * e;
    sum = sum + d3 * (((fromReal(18.0L) * a) * b) * c);
    sum = sum + (c4 * (sixteen * a)) * e;
    sum = sum - ((c3 * (fromReal(4.0L) * a)) * d) * d;
    sum = sum - ((b4 * fromReal(27.0L)) * e) * e;
    sum = sum + (((b3 * fromReal(18.0L)) * c) * d) * e;
    sum = sum - ((P * fromReal(4.0L)) * b) * d;
    sum = sum - (c3 * ((fromReal(4.0L) * b) * b)) * e;
    sum = sum + (c * P) * c;
    return sum;
}

int complexValueCount(const QVector<Complex> &values)
{
    int count = 0;
    for (const Complex &value : values) {
        if (value.im != 0.0L)  // exact: settled real roots carry a literal 0
            ++count;
    }
    return count;
}

bool hasRepeatedValue(const QVector<Complex> &values)
{
    for (int i = 0; i < values.size(); ++i) {
        for (int j = i + 1; j < values.size(); ++j) {
            // Exact on purpose: settled multiple roots are equal values.
            if (values.at(i).re == values.at(j).re && values.at(i).im == values.at(j).im)
                return true;
        }
    }
    return false;
}

} // namespace

QString solveQuartic(QVector<Root> *roots, const QVector<Token> &tokens, bool *solved,
                     QVector<Step> *methodSteps, int scaleExponent, bool *biquadratic,
                     int *relation)
{
    if (biquadratic != nullptr)
        *biquadratic = false;
    Q_ASSERT(roots != nullptr && solved != nullptr && tokens.size() >= 5);
    if (roots == nullptr || solved == nullptr || tokens.size() < 5)
        return QString();

    // Without odd powers the quartic is a quadratic in r^2. Odd coefficients count as absent
    // only at the level of rounding: dropping a small typed one would solve another equation.
    long double size = 0.0L;
    for (const Token &token : tokens)
        size += fabsl(token.value);
    if (isNegligible(tokens.at(1).value, size) && isNegligible(tokens.at(3).value, size)) {
        if (biquadratic != nullptr)
            *biquadratic = true;
        return solveQuadratic(roots, tokens, 2, relation);
    }

    const QuarticCoefficients p{fromReal(tokens.at(0).value), fromReal(tokens.at(1).value),
                                fromReal(tokens.at(2).value), fromReal(tokens.at(3).value),
                                fromReal(tokens.at(4).value)};
    const Complex discriminant = quarticDiscriminant(p);

    // The discriminant vanishes for a(r - x)^4, but near it it is tiny for clusters of
    // distinct roots too; the polynomial itself confirms the quadruple root. Every other
    // quartic goes through Ferrari's method, and its multiple roots are settled after it.
    const Complex quadruple = Complex{-p.b.re, -0.0L} / (p.a * fromReal(4.0L));
    const QVector<long double> coefficients{p.a.re, p.b.re, p.c.re, p.d.re, p.e.re};
    long double relationValue = discriminant.re;
    if (isRootOfMultiplicity(coefficients, quadruple.re, 0.0L, 4)) {
        relationValue = 0.0L;
        for (int i = 0; i < 4; ++i) {
            Root root;
            root.re = quadruple.re;
            root.im = quadruple.im;
            roots->append(root);
        }
    } else {
        FerrariSteps steps;
        QVector<Complex> found;
        if (!ferrariRoots(coefficients, &found, &steps)) {
            *solved = false;
        } else {
            // Ferrari's formulas lose digits near multiple roots and clusters; the iteration
            // started from their roots gets them back before the multiple ones are settled.
            found = refinedRoots(coefficients, found);
            for (const Complex &value : qAsConst(found)) {
                Root root;
                root.re = value.re;
                root.im = value.im;
                roots->append(root);
            }
            if (methodSteps != nullptr)
                *methodSteps = ferrariMethodSteps(steps, scaleExponent);
            // The sign the roots show: a repeated root makes it 0, one conjugate pair negative,
            // none or two positive. Near a cluster the computed discriminant is all rounding.
            relationValue = hasRepeatedValue(found) ? 0.0L
                       : complexValueCount(found) == 2 ? -1.0L : 1.0L;
        }
    }
    if (relation != nullptr)
        *relation = relationSign(relationValue);
    return QStringLiteral("quartic equation (discriminant ") + relationText(relationValue)
           + QStringLiteral(")");
}
