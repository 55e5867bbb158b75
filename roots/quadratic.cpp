#include "roots/solvers.h"

#include "roots/complexmath.h"
#include "roots/rootscale.h"

namespace {

void appendRoot(QVector<Root> *roots, Complex root)
{
    Root record;
    record.re = root.re;
    record.im = root.im;
    roots->append(record);
}

} // namespace

QString solveQuadratic(QVector<Root> *roots, const QVector<Token> &tokens, int step,
                       int *relation)
{
    Q_ASSERT(roots != nullptr && (step == 1 || step == 2) && tokens.size() > 2 * step);
    if (roots == nullptr || (step != 1 && step != 2) || tokens.size() <= 2 * step)
        return QString();

    const Complex a = fromReal(tokens.at(0).value);
    const Complex b = fromReal(tokens.at(step).value);
    const Complex c = fromReal(tokens.at(2 * step).value);

    // No branch on the sign of the discriminant: the complex square root covers real, double
    // and complex roots alike, and the signs of its zero parts fix the order of a pair.
    const Complex q = c * (a * fromReal(4.0L));
    const Complex bb = b * b;
    Complex discriminant = bb - q;
    // A discriminant that rounding alone could have left behind is a double root: taken as
    // it came, it would split the root into two that print alike and give a Wronskian of 0.
    if (isNegligible(discriminant.re, fabsl(bb.re) + fabsl(q.re)))
        discriminant = Complex{0.0L, 0.0L};
    const Complex denominator = a * fromReal(2.0L);
    const Complex s = principalSqrt(discriminant);
    // -b as the complex number (-b, -0): the negative zero survives into the imaginary part.
    const Complex minusB{-b.re, -0.0L};
    const Complex n1 = minusB - s;
    const Complex n2 = minusB + s;
    Complex z1 = n1 / denominator;
    Complex z2 = n2 / denominator;
    // With real roots, the numerator whose two terms share a sign keeps every digit and the
    // other cancels: 1e-300z^2-4z+8 gives the root 2 as 0. The smaller root then comes from
    // the product of the roots, c/a, divided by the larger one. Only the real part is taken:
    // the signed zero of the imaginary part orders the square roots of a negative z.
    if (s.im == 0.0L && s.re > 0.0L && c.re != 0.0L) {  // exact: only a real square root
        if (b.re >= 0.0L)
            z2.re = c.re / (a.re * z1.re);
        else
            z1.re = c.re / (a.re * z2.re);
    }

    for (int j = 0; j < step; ++j) {
        Complex r1 = z1;
        Complex r2 = z2;
        if (step == 2) {
            // The second pass takes the negative square roots of the same z = r^2.
            const Complex sign = fromReal(static_cast<long double>(1 - 2 * j));
            r1 = sign * principalSqrt(r1);
            r2 = sign * principalSqrt(r2);
        }
        appendRoot(roots, r1);
        appendRoot(roots, r2);
    }

    if (relation != nullptr)
        *relation = relationSign(discriminant.re);
    if (step == 2)
        return QStringLiteral("quartic (biquadratic) equation");
    return QStringLiteral("quadratic equation (discriminant ") + relationText(discriminant.re)
           + QStringLiteral(")");
}
