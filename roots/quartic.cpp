#include "roots/solvers.h"

#include "roots/complexmath.h"
#include "roots/fundamental.h"

#include "equation/equation.h"
#include "solution/numbertext.h"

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

// c^2 - 3bd + 12ae
Complex quarticDelta0(const QuarticCoefficients &p)
{
    return ((p.c * p.c) - ((fromReal(3.0L) * p.b) * p.d)) + ((fromReal(12.0L) * p.a) * p.e);
}

// 64a^3e - 16a^2c^2 + 16ab^2c - 16a^2bd - 3b^4
Complex quarticD(const QuarticCoefficients &p)
{
    const Complex &a = p.a, &b = p.b, &c = p.c, &d = p.d, &e = p.e;
    const Complex sixteen = fromReal(4.0L) * fromReal(4.0L);
    const Complex u1 = (integerPower(a, 3) * fromReal(64.0L)) * e;
    const Complex u2 = (((sixteen * a) * a) * c) * c;
    const Complex u3 = (((sixteen * a) * b) * b) * c;
    const Complex u4 = (((sixteen * a) * a) * b) * d;
    const Complex u5 = integerPower(b, 4) * fromReal(3.0L);
    return (((u1 - u2) + u3) - u4) - u5;
}

} // namespace

QString solveQuartic(QVector<Root> *roots, const QVector<Token> &tokens, const Equation &equation,
                     bool *solved)
{
    Q_ASSERT(roots != nullptr && solved != nullptr && tokens.size() >= 5);
    if (roots == nullptr || solved == nullptr || tokens.size() < 5)
        return QString();

    // Without odd powers the quartic is a quadratic in r^2. The short circuit tests b first.
    if (isZeroAtSixDecimals(tokens.at(1).value) && isZeroAtSixDecimals(tokens.at(3).value))
        return solveQuadratic(roots, tokens, equation, 2);

    const QuarticCoefficients p{fromReal(tokens.at(0).value), fromReal(tokens.at(1).value),
                                fromReal(tokens.at(2).value), fromReal(tokens.at(3).value),
                                fromReal(tokens.at(4).value)};
    const Complex discriminant = quarticDiscriminant(p);
    const Complex delta0 = quarticDelta0(p);
    const Complex D = quarticD(p);

    // All three vanish exactly for a(r - x)^4; every other quartic is declined.
    if (isZeroAtSixDecimals(discriminant.re) && isZeroAtSixDecimals(delta0.re)
        && isZeroAtSixDecimals(D.re)) {
        const Complex quadruple = Complex{-p.b.re, -0.0L} / (p.a * fromReal(4.0L));
        for (int i = 0; i < 4; ++i)
            roots->append(makeRoot(*roots, quadruple.re, quadruple.im, equation));
    } else {
        *solved = false;
    }
    return QStringLiteral("quartic equation (discriminant ") + relationText(discriminant.re)
           + QStringLiteral(")");
}
