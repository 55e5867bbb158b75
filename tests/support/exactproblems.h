#pragma once

#include "report/submit.h"
#include "solution/exactsolution.h"

#include <QStringList>
#include <QVector>

#include <arb.h>

#include <algorithm>
#include <cstdlib>

// What the tests of exact answers share: problems made of text as a user types them, drawn at
// random from a fixed seed, and the exact answer's value computed in balls from its terms.

// "p/q" or "p" as the rational it stands for.
inline Fraction readFraction(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    Fraction value(parts.at(0).toLong());
    return parts.size() > 1 ? value / Fraction(parts.at(1).toLong()) : value;
}

// "point:value,value,..." for conditions at one point, in derivative order; "" for none.
inline SubmitInput problem(const QString &left, const QString &right,
                           const QString &conditions)
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    inputMessageLine(left, right, &input.tag);
    if (!conditions.isEmpty()) {
        const QStringList parts = conditions.split(QLatin1Char(':'));
        for (const QString &value : parts.at(1).split(QLatin1Char(','))) {
            InitialCondition condition(parts.at(0).toDouble(), value.toDouble());
            condition.pointText = parts.at(0);
            condition.valueText = value;
            input.conditions.append(condition);
        }
        input.conditionsApplied = true;
    }
    return input;
}

// The number in balls of the given precision, from its rational part and roots.
inline void setSurd(arb_t target, const Surd &value, slong precision)
{
    arb_t root;
    arb_init(root);
    arb_set_fmpq(target, value.rational().raw(), precision);
    for (int k = 0; k < value.rootCount(); ++k) {
        arb_set_fmpq(root, value.radicand(k).raw(), precision);
        arb_sqrt(root, root, precision);
        arb_mul_fmpz(root, root, fmpq_numref(value.coefficient(k).raw()), precision);
        arb_div_fmpz(root, root, fmpq_denref(value.coefficient(k).raw()), precision);
        arb_add(target, target, root, precision);
    }
    arb_clear(root);
}

// The exact answer at x in ball arithmetic, from its terms as they stand.
inline long double exactValue(const ExactSolution &solution, long double x)
{
    const slong precision = 200;
    arb_t sum, term, part, ax;
    arb_init(sum);
    arb_init(term);
    arb_init(part);
    arb_init(ax);
    arb_set_d(ax, static_cast<double>(x));
    for (const ExactTerm &t : solution.terms) {
        setSurd(term, t.coefficient, precision);
        arb_pow_ui(part, ax, static_cast<ulong>(t.power), precision);
        arb_mul(term, term, part, precision);
        setSurd(part, t.rate, precision);
        arb_mul(part, part, ax, precision);
        arb_exp(part, part, precision);
        arb_mul(term, term, part, precision);
        if (t.trig != TrigKind::None) {
            setSurd(part, t.frequency, precision);
            arb_mul(part, part, ax, precision);
            if (t.trig == TrigKind::Cos)
                arb_cos(part, part, precision);
            else
                arb_sin(part, part, precision);
            arb_mul(term, term, part, precision);
        }
        arb_add(sum, sum, term, precision);
    }
    const long double value = static_cast<long double>(arf_get_d(arb_midref(sum), ARF_RND_NEAR));
    arb_clear(sum);
    arb_clear(term);
    arb_clear(part);
    arb_clear(ax);
    return value;
}

// Random integers from a seed, the same on every platform.
class Draws
{
public:
    explicit Draws(quint64 seed) : state(seed) {}
    int bounded(int low, int high)
    {
        return low + static_cast<int>(next() % static_cast<quint64>(high - low + 1));
    }

private:
    // SplitMix64: the same draws with every library.
    quint64 next()
    {
        quint64 z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    quint64 state;
};

// The product of the polynomial (lowest power first) with factor.
inline QVector<long> times(const QVector<long> &p, const QVector<long> &factor)
{
    QVector<long> r(p.size() + factor.size() - 1, 0);
    for (int i = 0; i < p.size(); ++i) {
        for (int j = 0; j < factor.size(); ++j)
            r[i + j] += p.at(i) * factor.at(j);
    }
    return r;
}

// a[k] the coefficient of y^(k): "y{4}-5y{2}+6y".
inline QString leftSide(const QVector<long> &a)
{
    QString text;
    for (int k = a.size() - 1; k >= 0; --k) {
        const long c = a.at(k);
        if (c == 0)
            continue;
        text += c < 0 ? QStringLiteral("-") : text.isEmpty() ? QString() : QStringLiteral("+");
        if (std::labs(c) != 1)
            text += QString::number(std::labs(c));
        text += k == 0 ? QStringLiteral("y") : QStringLiteral("y{%1}").arg(k);
    }
    return text;
}
