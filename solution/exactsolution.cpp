#include "solution/exactsolution.h"

#include "equation/equation.h"
#include "equation/rightterms.h"
#include "solution/repetition.h"

#include <flint/fmpq_mat.h>

#include <QStringBuilder>

namespace {

// Fractions beyond this many bits make forms nobody reads and cost more than they are worth.
const long maximumBits = 2048;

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

Gaussian operator/(const Gaussian &a, const Gaussian &b)
{
    const Fraction norm = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / norm, (a.im * b.re - a.re * b.im) / norm};
}

bool isZero(const Gaussian &z)
{
    return z.re.isZero() && z.im.isZero();
}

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

Fraction binomial(int k, int j)
{
    return falling(k, j) / falling(j, j);
}

// A number that reached the engine as an extended value: exact when it is a double whose
// shortest decimal is what was typed.
bool exactOf(long double x, Fraction *f)
{
    const double d = static_cast<double>(x);
    return static_cast<long double>(d) == x && Fraction::fromShortestDouble(d, f);
}

bool tooLong(const Fraction &f)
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
    if (!exactOf(group.rate, &rate) || !exactOf(group.frequency, &frequency))
        return false;
    const Gaussian lambda{rate, frequency};
    const int n = a.size() - 1;
    QVector<Gaussian> c(n + 1);
    for (int j = 0; j <= n; ++j) {
        for (int k = j; k <= n; ++k)
            c[j] = c[j] + Gaussian{a.at(k) * binomial(k, j), Fraction()} * power(lambda, k - j);
    }
    int s = 0;
    while (s <= n && isZero(c.at(s)))
        ++s;
    if (s > n)
        return false;
    const int p = std::max(group.cosPart.size(), group.sinPart.size()) - 1;
    QVector<Gaussian> f(p + 1);
    for (int i = 0; i <= p; ++i) {
        if (i < group.cosPart.size() && !exactOf(group.cosPart.at(i), &f[i].re))
            return false;
        Fraction sine;
        if (i < group.sinPart.size() && !exactOf(group.sinPart.at(i), &sine))
            return false;
        f[i].im = -sine;
    }
    QVector<Gaussian> u(p + 1);
    for (int i = p; i >= 0; --i) {
        Gaussian sum = f.at(i);
        for (int k = i + 1; k <= std::min(p, i + n - s); ++k) {
            const int j = k + s - i;
            sum = sum - c.at(j) * Gaussian{falling(k + s, j), Fraction()} * u.at(k);
        }
        u[i] = sum / (c.at(s) * Gaussian{falling(i + s, s), Fraction()});
    }
    const bool oscillates = !frequency.isZero();
    for (int k = 0; k <= p; ++k) {
        for (const bool sine : {false, true}) {
            if (sine && !oscillates)
                continue;
            ExactTerm term;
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

// Each root's fundamental solution as an exact term of coefficient 1, or false when a root is
// not rational or a rational complex pair.
bool fundamentals(const Equation &equation, QVector<ExactTerm> *terms)
{
    const QVector<quint8> powers = powersOfX(equation.roots);
    for (int i = 0; i < equation.roots.size(); ++i) {
        const Root &root = equation.roots.at(i);
        const ExactRoot *match = nullptr;
        for (const ExactRoot &exact : equation.exactRoots.roots) {
            if (exact.re == root.re && (exact.im == root.im || exact.im == -root.im))
                match = &exact;
        }
        if (match == nullptr)
            return false;
        const bool rationalPair = match->kind == ExactRootKind::ComplexQuadratic
                                  && fmpz_is_one(fmpq_numref(match->radicand.raw()));
        if (match->kind != ExactRootKind::Rational && !rationalPair)
            return false;
        ExactTerm term;
        term.constant = i + 1;
        term.power = powers.value(i);
        term.rate = match->center;
        if (rationalPair) {
            term.frequency = match->surd;
            term.trig = root.trig();
        }
        terms->append(term);
    }
    return true;
}

// The k-th derivative at the point of the term's own variable (x - point, or x at 0).
Fraction derivativeAtPoint(const ExactTerm &term, int k)
{
    if (term.power > k)
        return Fraction();
    const Gaussian lambda{term.rate, term.frequency};
    const Gaussian z = power(lambda, k - term.power);
    const Fraction part = term.trig == TrigKind::Sin ? z.im : z.re;
    return term.coefficient * binomial(k, term.power) * falling(term.power, term.power) * part;
}

bool conditionsAtOnePoint(const Equation &equation, Fraction *point, QVector<Fraction> *values)
{
    const int n = equation.order;
    if (equation.conditions.size() < n)
        return false;
    for (int r = 0; r < n; ++r) {
        const InitialCondition &condition = equation.conditions.at(r);
        Fraction x, v;
        const bool pointRead = condition.pointText.isEmpty()
                                   ? exactOf(condition.point, &x)
                                   : Fraction::fromDecimal(condition.pointText, &x);
        const bool valueRead = condition.valueText.isEmpty()
                                   ? exactOf(condition.value, &v)
                                   : Fraction::fromDecimal(condition.valueText, &v);
        if (!pointRead || !valueRead || (r > 0 && x != *point))
            return false;
        *point = x;
        values->append(v);
    }
    return true;
}

// c1..cn of the point's basis from the conditions, the particular solution's share taken off.
bool fitConstants(const QVector<ExactTerm> &basis, const QVector<ExactTerm> &particular,
                  const QVector<Fraction> &values, QVector<Fraction> *constants)
{
    const int n = basis.size();
    fmpq_mat_t m, rhs, solution;
    fmpq_mat_init(m, n, n);
    fmpq_mat_init(rhs, n, 1);
    fmpq_mat_init(solution, n, 1);
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < n; ++j)
            fmpq_set(fmpq_mat_entry(m, k, j), derivativeAtPoint(basis.at(j), k).raw());
        Fraction target = values.at(k);
        for (const ExactTerm &term : particular)
            target = target - derivativeAtPoint(term, k);
        fmpq_set(fmpq_mat_entry(rhs, k, 0), target.raw());
    }
    const bool solved = fmpq_mat_solve(solution, m, rhs) != 0;
    if (solved) {
        for (int j = 0; j < n; ++j) {
            Fraction c;
            fmpq_set(c.raw(), fmpq_mat_entry(solution, j, 0));
            constants->append(c);
        }
    }
    fmpq_mat_clear(m);
    fmpq_mat_clear(rhs);
    fmpq_mat_clear(solution);
    return solved;
}

} // namespace

ExactSolution exactSolution(const Equation &equation)
{
    ExactSolution result;
    if (!equation.exactRoots.available || equation.roots.size() != equation.order)
        return result;
    QVector<Fraction> a;
    QVector<ExactTerm> basis;
    if (!coefficientsByOrder(equation, &a) || !fundamentals(equation, &basis))
        return result;
    QVector<ExactTerm> particular;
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
            if (result.constants.at(j).isZero())
                continue;
            ExactTerm term = basis.at(j);
            term.constant = 0;
            term.coefficient = result.constants.at(j);
            term.shifted = !result.point.isZero();
            result.terms.append(term);
        }
        result.terms += particular;
    }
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
    const auto decimal = [&million](const Fraction &f) { return (f * million).isInteger(); };
    if (!solution.point.isZero())
        return false;
    for (const ExactTerm &term : solution.terms) {
        if (!decimal(term.coefficient) || !decimal(term.rate) || !decimal(term.frequency))
            return false;
    }
    return true;
}
