#include "roots/cubic.h"
#include "roots/solvers.h"

#include "roots/rootscale.h"

#include "equation/numbertext.h"

#include <cmath>

namespace {

// The double-precision values, widened: their last bits show in the last bits of the roots.
const long double minusOneThird = static_cast<long double>(-0.3333333333333333);
const long double halfSqrtThree = static_cast<long double>(0.8660254037844386);

struct CubicCoefficients
{
    Complex a, b, c, d;
};

// The discriminant and the two Cardano quantities, each in its fixed operand order.
struct CardanoQuantities
{
    Complex A;             // 27a^2
    Complex discriminant;  // 18abcd - 4b^3d + b^2c^2 - 4ac^3 - 27a^2d^2
    Complex delta0;        // b^2 - 3ac
    Complex delta1;        // 2b^3 - 9abc + 27a^2d
};

CardanoQuantities cardanoQuantities(const CubicCoefficients &p)
{
    CardanoQuantities q;
    q.A = (p.a * fromReal(27.0L)) * p.a;
    const Complex t1 = (p.d * q.A) * p.d;
    const Complex t2 = integerPower(p.c, 3) * (fromReal(4.0L) * p.a);
    const Complex t3 = (p.c * (p.b * p.b)) * p.c;
    const Complex t4 = (integerPower(p.b, 3) * fromReal(4.0L)) * p.d;
    const Complex t5 = (((fromReal(18.0L) * p.a) * p.b) * p.c) * p.d;
    q.discriminant = (((t5 - t4) + t3) - t2) - t1;
    q.delta0 = (p.b * p.b) - ((fromReal(3.0L) * p.a) * p.c);
    q.delta1 = ((fromReal(2.0L) * integerPower(p.b, 3)) - (((fromReal(9.0L) * p.a) * p.b) * p.c))
               + (q.A * p.d);
    return q;
}

void appendRoot(QVector<Root> *roots, Complex root)
{
    Root record;
    record.re = root.re;
    record.im = root.im;
    roots->append(record);
}

// The sum of the absolute values of the discriminant's five terms: what its rounding is
// measured against.
long double discriminantBound(const CubicCoefficients &p)
{
    const CubicCoefficients m{fromReal(fabsl(p.a.re)), fromReal(fabsl(p.b.re)),
                              fromReal(fabsl(p.c.re)), fromReal(fabsl(p.d.re))};
    const long double a = m.a.re, b = m.b.re, c = m.c.re, d = m.d.re;
    return 27.0L * a * a * d * d + 4.0L * c * c * c * a + b * b * c * c + 4.0L * b * b * b * d
           + 18.0L * a * b * c * d;
}

QVector<long double> coefficientList(const CubicCoefficients &p)
{
    return {p.a.re, p.b.re, p.c.re, p.d.re};
}

// Closed formulas for a zero discriminant: a triple root, or a double root and a simple one.
// Each is taken only when the polynomial confirms it: a cluster of distinct roots can leave a
// discriminant that looks like rounding, and merging it would answer another equation. False,
// with nothing appended, when neither is confirmed.
bool appendMultipleRoots(QVector<Root> *roots, const CubicCoefficients &p,
                         const CardanoQuantities &q)
{
    const QVector<long double> coefficients = coefficientList(p);
    const Complex triple = Complex{-p.b.re, -0.0L} / (p.a * fromReal(3.0L));
    if (isRootOfMultiplicity(coefficients, triple.re, 0.0L, 3)) {
        for (int i = 0; i < 3; ++i)
            appendRoot(roots, triple);
        return true;
    }
    // Exact on purpose: only a true zero would divide by nothing.
    if (q.delta0.re == 0.0L)
        return false;
    const Complex doubleRoot =
        ((p.d * (p.a * fromReal(9.0L))) - (p.c * p.b)) / (q.delta0 * fromReal(2.0L));
    const Complex simpleRoot =
        (((p.c * (p.b * (p.a * fromReal(4.0L)))) - (p.a * (p.d * (p.a * fromReal(9.0L)))))
         - integerPower(p.b, 3))
        / (q.delta0 * p.a);
    if (!isRootOfMultiplicity(coefficients, doubleRoot.re, 0.0L, 2))
        return false;
    appendRoot(roots, doubleRoot);
    appendRoot(roots, doubleRoot);
    appendRoot(roots, simpleRoot);
    return true;
}

// The three roots ((b + M) + delta0 / M) * ((-1/3) / a) for M = C, C * e1 and C * e2, with e1
// and e2 the complex cube roots of unity.
void cardanoRoots(const CubicCoefficients &p, const CardanoQuantities &q, Complex C,
                  Complex roots[3])
{
    const Complex factor = fromReal(minusOneThird) / p.a;
    const Complex M[3] = {C, C * Complex{-0.5L, halfSqrtThree},
                          C * Complex{-0.5L, -halfSqrtThree}};
    for (int i = 0; i < 3; ++i)
        roots[i] = ((p.b + M[i]) + q.delta0 / M[i]) * factor;
}

// Negative discriminant: one real root and a conjugate pair from a real cube root. When delta1
// and t agree their difference would cancel to nothing, so their sum is taken instead.
void appendRealAndPair(QVector<Root> *roots, const CubicCoefficients &p,
                       const CardanoQuantities &q)
{
    const long double t = sqrtl(q.discriminant.re * -q.A.re);
    // Six decimals alone miss an agreement that straddles a rounding boundary (0.000337499...
    // and 0.0003375...), and the difference then keeps nothing but rounding noise; agreement
    // to a thousandth of t already costs three of the nineteen digits.
    const bool agree = equalAtSixDecimals(q.delta1.re, t) || fabsl(q.delta1.re - t) <= 1e-3L * t;
    const long double w = agree ? (t + q.delta1.re) * 0.5L : (q.delta1.re - t) * 0.5L;
    Complex found[3];
    cardanoRoots(p, q, Complex{cbrtl(w), 0.0L}, found);
    for (const Complex &root : found)
        appendRoot(roots, root);
}

// Positive discriminant: three distinct real roots through complex intermediates; what is
// left of the imaginary parts is rounding noise and is dropped.
void appendThreeReal(QVector<Root> *roots, const CubicCoefficients &p,
                     const CardanoQuantities &q)
{
    const Complex minusA{-q.A.re, -q.A.im};
    const Complex s = principalSqrt(q.discriminant * minusA);
    const Complex w = (s + q.delta1) / fromReal(2.0L);
    Complex found[3];
    cardanoRoots(p, q, complexCubeRoot(w.re, w.im), found);
    for (const Complex &root : found)
        appendRoot(roots, Complex{root.re, 0.0L});
}

} // namespace

Complex complexCubeRoot(long double x, long double y)
{
    const long double modulus = sqrtl(x * x + y * y);
    const long double theta = atanl(y / x);
    const long double m = cbrtl(modulus);
    Complex root{m * cosl(theta / 3.0L), m * sinl(theta / 3.0L)};
    if (x < 0.0L)
        root.re = -root.re;
    return root;
}

QString solveCubic(QVector<Root> *roots, const QVector<Token> &tokens, int *relation)
{
    Q_ASSERT(roots != nullptr && tokens.size() >= 4);
    if (roots == nullptr || tokens.size() < 4)
        return QString();

    const CubicCoefficients p{fromReal(tokens.at(0).value), fromReal(tokens.at(1).value),
                              fromReal(tokens.at(2).value), fromReal(tokens.at(3).value)};
    const CardanoQuantities q = cardanoQuantities(p);

    long double discriminant = q.discriminant.re;
    if (isNegligible(discriminant, discriminantBound(p)) && appendMultipleRoots(roots, p, q))
        discriminant = 0.0L;  // the relation says what the roots show
    else if (discriminant < 0.0L)
        appendRealAndPair(roots, p, q);
    else  // positive, and also a NaN, which the caller then refuses for its NaN roots
        appendThreeReal(roots, p, q);

    if (relation != nullptr)
        *relation = relationSign(discriminant);
    return QStringLiteral("cubic equation (discriminant ") + relationText(discriminant)
           + QStringLiteral(")");
}
