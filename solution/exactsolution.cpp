/*
 * Turns an equation whose roots are already found into an answer in exact numbers, or into one
 * marked as not available. exactSolution runs the steps in order: the left side's coefficients,
 * one basis term per root, the terms of the particular solution, and then constants either left as
 * c_k or fitted to the conditions. The particular solution is worked out in complex numbers with
 * rational parts, the basis and the constants in real surds. A step that meets a number without an
 * exact value returns false, which ends the run with available still false.
 */
#include "solution/exactsolution.h"

#include "equation/equation.h"
#include "equation/rightterms.h"
#include "solution/complexsurd.h"
#include "solution/repetition.h"

#include <QStringBuilder>

namespace {

// Fractions beyond this many bits make forms nobody reads and cost more than they are worth.
const long maximumBits = 2048;

// A complex number with rational parts. The operators below stay within such numbers, so lambda =
// rate + i frequency and all that is computed from it carry no rounding. A default one is used as
// 0 when sums are built up.
struct Gaussian
{
    Fraction re;
    Fraction im;
};

Gaussian operator*(const Gaussian &a, const Gaussian &b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

Gaussian operator+(const Gaussian &a, const Gaussian &b)
{
    return {a.re + b.re, a.im + b.im};
}

Gaussian operator-(const Gaussian &a, const Gaussian &b)
{
    return {a.re - b.re, a.im - b.im};
}

// Multiplies by the conjugate of b, so b must not be 0. For 1 / (2i) the norm is 4 and the result
// is -i/2.
Gaussian operator/(const Gaussian &a, const Gaussian &b)
{
    const Fraction norm = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / norm, (a.im * b.re - a.re * b.im) / norm};
}

bool isZero(const Gaussian &z)
{
    return z.re.isZero() && z.im.isZero();
}

// k = 0 gives 1 even for z = 0. The Taylor coefficients rely on this when lambda is 0: c_j is then
// just a_j.
Gaussian power(const Gaussian &z, int k)
{
    Gaussian result{Fraction(1), Fraction()};
    for (int i = 0; i < k; ++i)
        result = result * z;
    return result;
}

Fraction integerFraction(long n)
{
    return Fraction(n);
}

// m! / (m - j)!
Fraction falling(int m, int j)
{
    Fraction result(1);
    for (int i = 0; i < j; ++i)
        result = result * integerFraction(m - i);
    return result;
}

// For k < j the product in falling passes through 0, so the result is 0.
Fraction binomial(int k, int j)
{
    return falling(k, j) / falling(j, j);
}

bool tooLong(const Surd &f)
{
    return f.bits() > maximumBits;
}

// The coefficient of y^(k) at index k.
bool coefficientsByOrder(const Equation &equation, QVector<Fraction> *a)
{
    a->fill(Fraction(), equation.order + 1);
    for (const Token &token : equation.tokens) {
        if (!token.exactKnown || token.derivative > equation.order)
            return false;
        (*a)[token.derivative] = token.exact;
    }
    return true;
}

// Undetermined coefficients over the Gaussian rationals: the same triangular system as in
// extended precision, solved exactly.
bool particularGroup(const QVector<Fraction> &a, const RightSideGroup &group,
                     QVector<ExactTerm> *terms)
{
    Fraction rate, frequency;
    if (!exactValueOf(group.rate, &rate) || !exactValueOf(group.frequency, &frequency))
        return false;
    const Gaussian lambda{rate, frequency};
    const int n = a.size() - 1;
    QVector<Gaussian> c(n + 1);
    for (int j = 0; j <= n; ++j) {
        // c_j = sum of a_k binomial(k, j) lambda^(k-j) is the j-th Taylor coefficient of the
        // characteristic polynomial at lambda. For y'' + y = cos x, a = (1, 0, 1) and lambda = i
        // give c = (0, 2i, 1).
        for (int k = j; k <= n; ++k)
            c[j] = c[j] + Gaussian{a.at(k) * binomial(k, j), Fraction()} * power(lambda, k - j);
    }
    // s is the multiplicity of lambda as a root, 0 when it is none, and becomes the extra power of
    // x. The test against 0 needs no tolerance because the numbers are exact. In the example above
    // s = 1.
    int s = 0;
    while (s <= n && isZero(c.at(s)))
        ++s;
    // Every coefficient of the left side is 0, so there is nothing to divide by.
    if (s > n)
        return false;
    const int p = std::max(group.cosPart.size(), group.sinPart.size()) - 1;
    QVector<Gaussian> f(p + 1);
    // The group is read as Re(e^(lambda x) F(x)) with F = cosPart - i sinPart, hence the minus
    // sign on the sine. The shorter of the two parts counts as 0 beyond its end.
    for (int i = 0; i <= p; ++i) {
        if (i < group.cosPart.size() && !exactValueOf(group.cosPart.at(i), &f[i].re))
            return false;
        Fraction sine;
        if (i < group.sinPart.size() && !exactValueOf(group.sinPart.at(i), &sine))
            return false;
        f[i].im = -sine;
    }
    QVector<Gaussian> u(p + 1);
    // Downwards, because u_i depends on the u_k with k > i, which must be known already.
    for (int i = p; i >= 0; --i) {
        Gaussian sum = f.at(i);
        // The bound i + n - s keeps j = k + s - i at most n, the last index of c.
        for (int k = i + 1; k <= std::min(p, i + n - s); ++k) {
            const int j = k + s - i;
            sum = sum - c.at(j) * Gaussian{falling(k + s, j), Fraction()} * u.at(k);
        }
        // The divisor is not 0: c_s is the first nonzero coefficient and falling(i + s, s) is at
        // least 1. For y'' + y = cos x, u_0 = 1 / (2i) = -i/2.
        u[i] = sum / (c.at(s) * Gaussian{falling(i + s, s), Fraction()});
    }
    const bool oscillates = !frequency.isZero();
    for (int k = 0; k <= p; ++k) {
        for (const bool sine : {false, true}) {
            if (sine && !oscillates)
                continue;
            ExactTerm term;
            // Re(u e^(i b x)) = Re u cos(bx) - Im u sin(bx). With u_0 = -i/2 and s = 1 the cosine
            // term drops out and (1/2) x sin x remains.
            term.coefficient = sine ? -u.at(k).im : u.at(k).re;
            if (term.coefficient.isZero())
                continue;
            term.power = k + s;
            term.rate = rate;
            term.frequency = frequency;
            term.trig = !oscillates ? TrigKind::None : sine ? TrigKind::Sin : TrigKind::Cos;
            terms->append(term);
        }
    }
    return true;
}

// The root of a fundamental solution among the exact roots, or null.
const ExactRoot *exactRootOf(const Equation &equation, const Root &root)
{
    for (const ExactRoot &exact : equation.exactRoots.roots) {
        // Exact on purpose: the numeric roots carry the exact roots' values as they are.
        if (exact.re == root.re && (exact.im == root.im || exact.im == -root.im))
            return &exact;
    }
    return nullptr;
}

// Each root's fundamental solution as an exact term of coefficient 1, or false when a root is
// neither rational nor a root of a quadratic factor, or when the quadratic roots need more
// than two independent square roots: Q(√2, √3) still has numbers of four rational parts, but
// Q(√2, √3, √5) would need eight.
bool fundamentals(const Equation &equation, QVector<ExactTerm> *terms)
{
    const QVector<quint8> powers = powersOfX(equation.roots);
    QVector<Fraction> radicands;
    for (int i = 0; i < equation.roots.size(); ++i) {
        const Root &root = equation.roots.at(i);
        const ExactRoot *match = exactRootOf(equation, root);
        if (match == nullptr || match->kind == ExactRootKind::Algebraic)
            return false;
        ExactTerm term;
        // Constants are numbered from 1 in the order of the roots, since 0 marks a term without
        // one.
        term.constant = i + 1;
        term.power = powers.value(i);
        // A radicand of 1 adds no square root, so it does not count towards the field. The others
        // are tested together as they come in, before a surd is built from the newest.
        if (match->kind != ExactRootKind::Rational && match->radicand != Fraction(1)) {
            radicands.append(match->radicand);
            if (!Surd::formsOneField(radicands))
                return false;
        }
        const Surd surd = match->radicand == Fraction(1)
                              ? Surd(match->surd)
                              : Surd(Fraction(), match->surd, match->radicand);
        switch (match->kind) {
        case ExactRootKind::Rational:
            term.rate = match->center;
            break;
        case ExactRootKind::RealQuadratic:
            term.rate = Surd(match->center) + (match->sign < 0 ? -surd : surd);
            break;
        case ExactRootKind::ComplexQuadratic:
            term.rate = match->center;
            term.frequency = surd;
            // Both roots of a conjugate pair match the same exact values up to the sign of im, so
            // the numeric root decides between cosine and sine.
            term.trig = root.trig();
            break;
        case ExactRootKind::Algebraic:
            return false;
        }
        terms->append(term);
    }
    return true;
}

// The k-th derivative at the point of the term's own variable (x - point, or x at 0).
Surd derivativeAtPoint(const ExactTerm &term, int k)
{
    // A factor t^m with m > k survives k derivatives and is 0 at t = 0. This also keeps the
    // exponent k - m below from being negative.
    if (term.power > k)
        return Surd();
    // By Leibniz at t = 0 the k-th derivative of t^m e^(lambda t) is binomial(k, m) m!
    // lambda^(k-m); its real part belongs to the cosine or to no factor, its imaginary part to the
    // sine. For t e^(2t) and k = 2 that is 2 * 1 * 2 = 4.
    const ComplexSurd lambda{term.rate, term.frequency};
    const ComplexSurd z = power(lambda, k - term.power);
    const Surd &part = term.trig == TrigKind::Sin ? z.im : z.re;
    return term.coefficient * Surd(binomial(k, term.power) * falling(term.power, term.power))
           * part;
}

// The first condition sets *point and the later ones must equal it exactly. Values are appended in
// list order, and fitConstants takes the one at index k as the k-th derivative. On false, *point
// and *values may be partly filled.
bool conditionsAtOnePoint(const Equation &equation, Fraction *point, QVector<Fraction> *values)
{
    const int n = equation.order;
    if (equation.conditions.size() < n)
        return false;
    for (int r = 0; r < n; ++r) {
        Fraction x, v;
        if (!exactCondition(equation.conditions.at(r), &x, &v) || (r > 0 && x != *point))
            return false;
        *point = x;
        values->append(v);
    }
    return true;
}

// Solves m x = rhs in place by Gaussian elimination with exact pivots: the first nonzero entry
// of each column. False when m is singular; *x is then unspecified.
bool solveExactly(QVector<QVector<Surd>> m, QVector<Surd> rhs, QVector<Surd> *x)
{
    const int n = m.size();
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        // Any nonzero pivot will do: without rounding there is no gain in looking for the largest.
        while (pivot < n && m.at(pivot).at(col).isZero())
            ++pivot;
        if (pivot == n)
            return false;
        std::swap(m[col], m[pivot]);
        std::swap(rhs[col], rhs[pivot]);
        for (int row = col + 1; row < n; ++row) {
            if (m.at(row).at(col).isZero())
                continue;
            // Held as a copy, because the loop overwrites the entry it comes from at j = col.
            const Surd factor = m.at(row).at(col) / m.at(col).at(col);
            for (int j = col; j < n; ++j)
                m[row][j] = m.at(row).at(j) - factor * m.at(col).at(j);
            rhs[row] = rhs.at(row) - factor * rhs.at(col);
        }
    }
    x->fill(Surd(), n);
    // Back substitution; the diagonal has no zeros here, as each column found a pivot.
    for (int row = n - 1; row >= 0; --row) {
        Surd sum = rhs.at(row);
        for (int j = row + 1; j < n; ++j)
            sum = sum - m.at(row).at(j) * x->at(j);
        (*x)[row] = sum / m.at(row).at(row);
    }
    return true;
}

// c1..cn of the point's basis from the conditions, the particular solution's share taken off.
bool fitConstants(const QVector<ExactTerm> &basis, const QVector<ExactTerm> &particular,
                  const QVector<Fraction> &values, QVector<Surd> *constants)
{
    const int n = basis.size();
    QVector<QVector<Surd>> m(n, QVector<Surd>(n));
    QVector<Surd> rhs(n);
    // Row k states the k-th derivative at the point. Roots 1 and -1 with y = 1 and y' = 0 give c1
    // + c2 = 1 and c1 - c2 = 0, so both constants are 1/2.
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < n; ++j)
            m[k][j] = derivativeAtPoint(basis.at(j), k);
        Surd target = values.at(k);
        for (const ExactTerm &term : particular)
            target = target - derivativeAtPoint(term, k);
        rhs[k] = target;
    }
    return solveExactly(m, rhs, constants);
}

} // namespace

// The round trip through double refuses an extended value that lies between two doubles, and a NaN
// as well, since it equals nothing.
bool exactValueOf(long double x, Fraction *value)
{
    const double d = static_cast<double>(x);
    return static_cast<long double>(d) == x && Fraction::fromShortestDouble(d, value);
}

// The kept text wins over the stored number; the number is used only where the text is empty. Both
// halves are read in any case, so on false one of the outputs may already be set.
bool exactCondition(const InitialCondition &condition, Fraction *point, Fraction *value)
{
    const bool pointRead = condition.pointText.isEmpty()
                               ? exactValueOf(condition.point, point)
                               : Fraction::fromDecimal(condition.pointText, point);
    const bool valueRead = condition.valueText.isEmpty()
                               ? exactValueOf(condition.value, value)
                               : Fraction::fromDecimal(condition.valueText, value);
    return pointRead && valueRead;
}

ExactSolution exactSolution(const Equation &equation)
{
    ExactSolution result;
    // One root per order is needed for fitConstants to get a square system.
    if (!equation.exactRoots.available || equation.roots.size() != equation.order)
        return result;
    QVector<Fraction> a;
    QVector<ExactTerm> basis;
    if (!coefficientsByOrder(equation, &a) || !fundamentals(equation, &basis))
        return result;
    QVector<ExactTerm> particular;
    // Only the found flag is taken from the numeric particular solution; its exact terms are
    // derived again from the text of the right side.
    if (equation.particular.found) {
        QVector<RightSideGroup> groups;
        ParticularReason reason;
        if (!readRightSide(equation.rightText, equation.letter, &groups, &reason))
            return result;
        for (const RightSideGroup &group : qAsConst(groups)) {
            if (!particularGroup(a, group, &particular))
                return result;
        }
    } else if (!equation.isHomogeneous()) {
        return result;
    }

    // The numeric constants only tell whether there is something to fit. Their values are not
    // used: the exact ones are solved for afresh.
    if (equation.constants.isEmpty()) {
        result.terms = basis + particular;
    } else {
        QVector<Fraction> values;
        // Away from 0 the particular solution's values are transcendental (e^(a x0),
        // cos(b x0)); the constants then have no rational form.
        if (!conditionsAtOnePoint(equation, &result.point, &values)
            || (!particular.isEmpty() && !result.point.isZero())
            || !fitConstants(basis, particular, values, &result.constants))
            return result;
        result.actual = true;
        for (int j = 0; j < basis.size(); ++j) {
            // A constant of 0 leaves no term, so an answer that is 0 throughout is available with
            // an empty term list.
            if (result.constants.at(j).isZero())
                continue;
            ExactTerm term = basis.at(j);
            // The fitted number now stands in the coefficient, so the term no longer belongs to a
            // c_k.
            term.constant = 0;
            term.coefficient = result.constants.at(j);
            term.shifted = !result.point.isZero();
            result.terms.append(term);
        }
        result.terms += particular;
    }
    // A fresh object is returned here because result may already be marked actual and hold terms.
    for (const ExactTerm &term : qAsConst(result.terms)) {
        if (tooLong(term.coefficient) || tooLong(term.rate) || tooLong(term.frequency))
            return ExactSolution();
    }
    result.available = true;
    return result;
}

bool writtenExactlyInDecimals(const ExactSolution &solution)
{
    const Fraction million(1000000);
    // 1/8 passes, as 125000 is an integer; 1/3 does not.
    const auto decimal = [&million](const Fraction &f) { return (f * million).isInteger(); };
    if (!solution.point.isZero())
        return false;
    const auto decimalSurd = [&decimal](const Surd &s) {
        return s.isRational() && decimal(s.rational());
    };
    for (const ExactTerm &term : solution.terms) {
        if (!decimalSurd(term.coefficient) || !decimalSurd(term.rate)
            || !decimalSurd(term.frequency))
            return false;
    }
    return true;
}
