#include "solution/exactcheck.h"

#include "equation/equation.h"
#include "equation/rightterms.h"
#include "solution/complexsurd.h"
#include "solution/exactsolution.h"

#include <QVector>

namespace {

// What L[y] - f leaves on the functions x^k e^(rate x) cos/sin(frequency x) of one rate and
// frequency: Re(e^(λx) sum q[k] x^k) with λ = rate + i frequency. These functions are linearly
// independent for distinct (rate, frequency >= 0), so L[y] - f is 0 exactly when every q[k] of
// every family is.
struct Family
{
    ComplexSurd lambda;
    QVector<ComplexSurd> q;
};

ComplexSurd real(const Fraction &x)
{
    return {Surd(x), Surd()};
}

// m! / (m - j)!
Fraction falling(int m, int j)
{
    Fraction result(1);
    for (int i = 0; i < j; ++i)
        result = result * Fraction(m - i);
    return result;
}

// The left side's coefficient of y^(k) at index k, exactly as typed.
bool leftCoefficients(const Equation &equation, QVector<Fraction> *a)
{
    a->fill(Fraction(), equation.order + 1);
    for (const Token &token : equation.tokens) {
        if (!token.exactKnown || token.derivative > equation.order)
            return false;
        (*a)[token.derivative] = token.exact;
    }
    return true;
}

// p^(j)(λ) / j! for j = 0..n, p(r) = sum a[k] r^k, by repeated synthetic division: pass j
// leaves the j-th Taylor coefficient at λ in place.
QVector<ComplexSurd> taylorAt(const QVector<Fraction> &a, const ComplexSurd &lambda)
{
    const int n = a.size() - 1;
    QVector<ComplexSurd> c(n + 1);
    for (int k = 0; k <= n; ++k)
        c[k] = real(a.at(n - k));
    QVector<ComplexSurd> taylor;
    for (int pass = 0; pass <= n; ++pass) {
        for (int j = 1; j <= n - pass; ++j)
            c[j] = c.at(j) + lambda * c.at(j - 1);
        taylor.append(c.at(n - pass));
    }
    return taylor;
}

QVector<ComplexSurd> &familyOf(const ComplexSurd &lambda, QVector<Family> *families)
{
    for (Family &family : *families) {
        if (family.lambda.re == lambda.re && family.lambda.im == lambda.im)
            return family.q;
    }
    families->append(Family{lambda, {}});
    return families->last().q;
}

void addAt(QVector<ComplexSurd> *q, int k, const ComplexSurd &value)
{
    if (q->size() <= k)
        q->resize(k + 1);
    (*q)[k] = q->at(k) + value;
}

// The term as Re(w x^m e^(λx)) with the frequency made nonnegative: cos(bx) = Re e^(ibx),
// sin(bx) = Re(-i e^(ibx)), and sin(-bx) = -sin(bx).
void complexForm(const ExactTerm &term, ComplexSurd *w, ComplexSurd *lambda)
{
    const bool flip = term.frequency.sign() < 0;
    *lambda = {term.rate, flip ? -term.frequency : term.frequency};
    const Surd c = flip && term.trig == TrigKind::Sin ? -term.coefficient : term.coefficient;
    *w = term.trig == TrigKind::Sin ? ComplexSurd{Surd(), -c} : ComplexSurd{c, Surd()};
}

// Adds L[term] = Re(w e^(λx) sum_j m!/(m-j)! p^(j)(λ)/j! x^(m-j)) to its family.
void addLeftSide(const QVector<Fraction> &a, const ExactTerm &term, QVector<Family> *families)
{
    ComplexSurd w, lambda;
    complexForm(term, &w, &lambda);
    const QVector<ComplexSurd> taylor = taylorAt(a, lambda);
    QVector<ComplexSurd> &q = familyOf(lambda, families);
    const int m = term.power;
    for (int j = 0; j <= std::min(m, static_cast<int>(a.size()) - 1); ++j)
        addAt(&q, m - j, w * real(falling(m, j)) * taylor.at(j));
}

// Takes the right side's groups e^(rate x)(C(x) cos(bx) + S(x) sin(bx)) = Re(e^(λx)(C - iS))
// off their families; false when a number of them has no exact value.
bool subtractRightSide(const Equation &equation, QVector<Family> *families)
{
    QVector<RightSideGroup> groups;
    ParticularReason reason;
    if (!readRightSide(equation.rightText, equation.letter, &groups, &reason))
        return false;
    for (const RightSideGroup &group : qAsConst(groups)) {
        Fraction rate, frequency;
        if (!exactValueOf(group.rate, &rate) || !exactValueOf(group.frequency, &frequency))
            return false;
        QVector<ComplexSurd> &q = familyOf({Surd(rate), Surd(frequency)}, families);
        for (int k = 0; k < std::max(group.cosPart.size(), group.sinPart.size()); ++k) {
            Fraction cosine, sine;
            if ((k < group.cosPart.size() && !exactValueOf(group.cosPart.at(k), &cosine))
                || (k < group.sinPart.size() && !exactValueOf(group.sinPart.at(k), &sine)))
                return false;
            addAt(&q, k, {Surd(-cosine), Surd(sine)});
        }
    }
    return true;
}

bool allZero(const QVector<Family> &families)
{
    for (const Family &family : families) {
        for (const ComplexSurd &z : family.q) {
            if (!z.isZero())
                return false;
        }
    }
    return true;
}

// Each part of the answer that must solve the equation on its own: the terms of one constant
// c_k of a general solution leave 0, the terms without a constant leave the right side.
bool equationHolds(const Equation &equation, const ExactSolution &solution)
{
    QVector<Fraction> a;
    if (!leftCoefficients(equation, &a))
        return false;
    int constants = 0;
    bool shifted = false;
    for (const ExactTerm &term : solution.terms) {
        constants = std::max(constants, term.constant);
        shifted = shifted || term.shifted;
    }
    for (int k = 0; k <= constants; ++k) {
        QVector<Family> families;
        for (const ExactTerm &term : solution.terms) {
            if (term.constant == k)
                addLeftSide(a, term, &families);
        }
        if (k == 0 && !equation.isHomogeneous()) {
            // L commutes with the shift to the conditions' point only where the right side
            // is 0; an answer in x - point with a right side is not one this check can judge.
            if (shifted || !subtractRightSide(equation, &families))
                return false;
        }
        if (!allZero(families))
            return false;
    }
    return true;
}

// The r-th derivative of Re(w t^m e^(λt)) at t0, where it has an exact value: at t0 = 0, or
// anywhere for a polynomial term. False otherwise.
bool derivativeAt(const ExactTerm &term, int r, const Fraction &t0, Surd *value)
{
    ComplexSurd w, lambda;
    complexForm(term, &w, &lambda);
    const int m = term.power;
    if (lambda.isZero()) {
        // d^r/dt^r t^m = m!/(m-r)! t^(m-r).
        *value = r > m ? Surd() : term.coefficient * Surd(falling(m, r) * t0.power(m - r));
        return true;
    }
    if (!t0.isZero())
        return false;
    // Leibniz at 0: only the m-th derivative of t^m, m!, survives, with binomial(r, m).
    if (r < m) {
        *value = Surd();
        return true;
    }
    const Fraction factor = falling(r, m);  // binomial(r, m) * m!
    *value = (w * real(factor) * power(lambda, r - m)).re;
    return true;
}

bool conditionsHold(const Equation &equation, const ExactSolution &solution)
{
    if (equation.conditions.size() < equation.order)
        return false;
    for (int r = 0; r < equation.order; ++r) {
        Fraction point, value;
        if (!exactCondition(equation.conditions.at(r), &point, &value))
            return false;
        Surd sum;
        for (const ExactTerm &term : solution.terms) {
            const Fraction t0 = term.shifted ? point - solution.point : point;
            Surd part;
            if (!derivativeAt(term, r, t0, &part))
                return false;
            sum = sum + part;
        }
        if (sum != Surd(value))
            return false;
    }
    return true;
}

} // namespace

bool holdsExactly(const Equation &equation, const ExactSolution &solution)
{
    if (!solution.available)
        return false;
    if (!equationHolds(equation, solution))
        return false;
    return !solution.actual || conditionsHold(equation, solution);
}
