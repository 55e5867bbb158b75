#include "cli/generator.h"

#include "cli/options.h"
#include "cli/pipeline.h"
#include "report/report.h"
#include "cli/splitmix64.h"

#include <QSet>

#include <cmath>

namespace {

// Small roots keep the coefficients of order 9 readable; halves are the only fractions,
// because their powers keep the values at 0 finite decimals that a student can type.
const Rational realRootPool[] = {{-3, 1}, {-2, 1}, {-1, 1}, {1, 1}, {2, 1}, {3, 1},
                                 {-3, 2}, {-1, 2}, {1, 2}, {3, 2}};
const int realRootPoolSize = int(sizeof realRootPool / sizeof realRootPool[0]);
const int complexRealParts = 5;     // -2 to 2
const int complexImaginaryParts = 3;  // 1 to 3
const int complexPoolSize = complexRealParts * complexImaginaryParts;
// Points of conditions elsewhere: a few, so that a sheet reads like a textbook's.
const Rational otherPoints[] = {{1, 1}, {-1, 1}, {2, 1}, {1, 2}};
// A draw the engine does not confirm is drawn again; this many tries per problem, also
// spent looking for a problem the set does not hold yet.
const int drawsPerProblem = 32;

// The multiplicities a problem's roots get before their values are chosen.
struct RootPlan
{
    int zeroMultiplicity = 0;
    int simpleReals = 0;
    QVector<int> repeatedReals;   // a multiplicity of 2 or more each
    QVector<int> pairs;           // a multiplicity each
};

int degreeOf(const RootPlan &plan)
{
    int degree = plan.zeroMultiplicity + plan.simpleReals;
    for (int m : plan.repeatedReals)
        degree += m;
    for (int m : plan.pairs)
        degree += 2 * m;
    return degree;
}

// One way to spend the degrees left after each kind has its first root.
enum class Growth
{
    Zero,
    NewSimple,
    GrowReal,
    NewReal,
    NewPair,
    GrowPair
};

// Whether the degrees left can still be spent on the kinds without adding another kind.
bool canFinish(const RootPlan &plan, int kinds, int left)
{
    if (left == 0 || (kinds & (ZeroRoot | DistinctRoots)) || !plan.repeatedReals.isEmpty())
        return true;
    if ((kinds & RepeatedRoots) && left >= 2)
        return true;    // a new repeated root takes any number of degrees from 2 up
    return (kinds & ComplexRoots) && left % 2 == 0;
}

void grow(RootPlan *plan, Growth growth, SplitMix64 *random, bool softCaps)
{
    switch (growth) {
    case Growth::Zero:
        ++plan->zeroMultiplicity;
        break;
    case Growth::NewSimple:
        ++plan->simpleReals;
        break;
    case Growth::GrowReal: {
        QVector<int> candidates;
        for (int i = 0; i < plan->repeatedReals.size(); ++i) {
            if (!softCaps || plan->repeatedReals.at(i) < 4)
                candidates.append(i);
        }
        ++plan->repeatedReals[candidates.at(random->below(candidates.size()))];
        break;
    }
    case Growth::NewReal:
        plan->repeatedReals.append(2);
        break;
    case Growth::NewPair:
        plan->pairs.append(1);
        break;
    case Growth::GrowPair:
        ++plan->pairs[random->below(plan->pairs.size())];
        break;
    }
}

// The growths open to the plan that leave a plan which can still be finished, with softCaps
// keeping multiplicities modest while something else can take the degree.
QVector<Growth> openGrowths(const RootPlan &plan, int kinds, int left, bool softCaps)
{
    QVector<Growth> candidates;
    const int realsUsed = plan.simpleReals + plan.repeatedReals.size();
    if (kinds & ZeroRoot)
        candidates.append(Growth::Zero);
    if ((kinds & DistinctRoots) && realsUsed < realRootPoolSize)
        candidates.append(Growth::NewSimple);
    for (int m : plan.repeatedReals) {
        if (!softCaps || m < 4) {
            candidates.append(Growth::GrowReal);
            break;
        }
    }
    if ((kinds & RepeatedRoots) && left >= 2 && realsUsed < realRootPoolSize)
        candidates.append(Growth::NewReal);
    if ((kinds & ComplexRoots) && left >= 2 && plan.pairs.size() < complexPoolSize)
        candidates.append(Growth::NewPair);
    if ((kinds & ComplexRoots) && (kinds & RepeatedRoots) && left >= 2 && !plan.pairs.isEmpty())
        candidates.append(Growth::GrowPair);
    QVector<Growth> open;
    for (Growth growth : candidates) {
        RootPlan after = plan;
        // Which root grows does not matter to canFinish; a fixed source keeps this a look.
        SplitMix64 unused(0);
        grow(&after, growth, &unused, false);
        if (canFinish(after, kinds, left - (degreeOf(after) - degreeOf(plan))))
            open.append(growth);
    }
    return open;
}

// Multiplicities for the kinds at the order: every kind present, no other kind.
bool planRoots(int order, int kinds, SplitMix64 *random, RootPlan *plan)
{
    RootPlan result;
    result.zeroMultiplicity = (kinds & ZeroRoot) ? 1 : 0;
    result.simpleReals = (kinds & DistinctRoots) ? 1 : 0;
    // A double pair is both kinds at once, and a third of such problems start from one.
    RootPlan doublePair = result;
    doublePair.pairs.append(2);
    const bool complexRepeated = (kinds & ComplexRoots) && (kinds & RepeatedRoots);
    if (complexRepeated && degreeOf(doublePair) <= order
        && canFinish(doublePair, kinds, order - degreeOf(doublePair)) && random->below(3) == 0) {
        result = doublePair;
    } else {
        if (kinds & RepeatedRoots)
            result.repeatedReals.append(2);
        if (kinds & ComplexRoots)
            result.pairs.append(1);
    }
    while (degreeOf(result) < order) {
        const int left = order - degreeOf(result);
        QVector<Growth> open = openGrowths(result, kinds, left, true);
        const bool softCaps = !open.isEmpty();
        if (!softCaps)
            open = openGrowths(result, kinds, left, false);
        if (open.isEmpty())
            return false;
        grow(&result, open.at(random->below(open.size())), random, softCaps);
    }
    if (degreeOf(result) != order)
        return false;
    *plan = result;
    return true;
}

Rational takeRealRoot(QVector<Rational> *pool, SplitMix64 *random)
{
    // Whole roots four times in five: halves make the coefficients grow fast.
    QVector<int> whole;
    QVector<int> halves;
    for (int i = 0; i < pool->size(); ++i)
        (pool->at(i).den == 1 ? whole : halves).append(i);
    const bool half = whole.isEmpty() || (!halves.isEmpty() && random->below(5) == 0);
    const QVector<int> &from = half ? halves : whole;
    const int index = from.at(random->below(from.size()));
    const Rational root = pool->at(index);
    pool->remove(index);
    return root;
}

QVector<RootGroup> chooseRoots(const RootPlan &plan, SplitMix64 *random)
{
    QVector<Rational> reals(realRootPool, realRootPool + realRootPoolSize);
    QVector<int> pairs;
    for (int i = 0; i < complexPoolSize; ++i)
        pairs.append(i);
    QVector<RootGroup> roots;
    if (plan.zeroMultiplicity > 0)
        roots.append({Rational{0, 1}, 0, plan.zeroMultiplicity});
    for (int i = 0; i < plan.simpleReals; ++i)
        roots.append({takeRealRoot(&reals, random), 0, 1});
    for (int m : plan.repeatedReals)
        roots.append({takeRealRoot(&reals, random), 0, m});
    for (int m : plan.pairs) {
        const int index = random->below(pairs.size());
        const int pair = pairs.at(index);
        pairs.remove(index);
        roots.append({Rational{pair / complexImaginaryParts - 2, 1},
                      pair % complexImaginaryParts + 1, m});
    }
    return roots;
}

QVector<qint64> multiplied(const QVector<qint64> &a, const QVector<qint64> &b)
{
    QVector<qint64> product(a.size() + b.size() - 1, 0);
    for (int i = 0; i < a.size(); ++i) {
        for (int j = 0; j < b.size(); ++j)
            product[i + j] += a.at(i) * b.at(j);
    }
    return product;
}

// Any mix of kinds the order can hold, each mix as likely as the others; the root 0 alone
// (y' = 0, y'' = 0, ...) only when asked for, since a sheet would hold it again and again.
int drawKinds(int order, SplitMix64 *random)
{
    QVector<int> fitting;
    for (int kinds = 1; kinds <= (DistinctRoots | RepeatedRoots | ComplexRoots | ZeroRoot);
         ++kinds) {
        if (kinds != ZeroRoot && orderHolds(order, kinds))
            fitting.append(kinds);
    }
    return fitting.at(random->below(fitting.size()));
}

qint64 factorialRatio(int k, int j)   // k! / (k - j)!
{
    qint64 product = 1;
    for (int i = k - j + 1; i <= k; ++i)
        product *= i;
    return product;
}

Rational power(const Rational &base, int exponent)
{
    Rational result{1, 1};
    for (int i = 0; i < exponent; ++i)
        result = result * base;
    return result;
}

// (a + bi)^n for whole a and b, as its real and imaginary parts.
void complexPower(qint64 a, qint64 b, int n, qint64 *re, qint64 *im)
{
    qint64 x = 1;
    qint64 y = 0;
    for (int i = 0; i < n; ++i) {
        const qint64 nextX = x * a - y * b;
        y = x * b + y * a;
        x = nextX;
    }
    *re = x;
    *im = y;
}

// A whole complex number: the exponent of an exponential right side is one, and so is every
// value computed from it, which keeps the right side and the conditions exact.
struct Gaussian
{
    qint64 re = 0;
    qint64 im = 0;
};

Gaussian operator+(const Gaussian &a, const Gaussian &b)
{
    return {a.re + b.re, a.im + b.im};
}

Gaussian operator*(const Gaussian &a, const Gaussian &b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

Gaussian power(const Gaussian &base, int exponent)
{
    Gaussian result;
    complexPower(base.re, base.im, exponent, &result.re, &result.im);
    return result;
}

// A particular solution Re(w(x) e^(lambda x)) with whole coefficients: a polynomial has
// lambda = 0, and with lambda = a + bi and w = P - iQ it is e^(ax)(P cos(bx) + Q sin(bx)).
struct Particular
{
    Gaussian exponent;
    QVector<Gaussian> coefficients;     // w: the coefficient of x^k at index k
};

// A whole number from -3 to 3 for a constant; a 0 drops its term from the answer.
int drawConstant(SplitMix64 *random)
{
    return random->between(-3, 3);
}

// y^(k)(0) for k below the order, of the answer with the drawn constants and the particular
// solution: whole numbers times powers of the roots, hence exact.
QVector<Rational> valuesAtZero(const QVector<RootGroup> &roots, const Particular &particular,
                               int order, SplitMix64 *random)
{
    QVector<Rational> values(order, Rational{0, 1});
    bool anyConstant = false;
    while (!anyConstant) {
        values.fill(Rational{0, 1});
        for (const RootGroup &group : roots) {
            for (int j = 0; j < group.multiplicity; ++j) {
                const int cosine = drawConstant(random);
                const int sine = group.imaginary > 0 ? drawConstant(random) : 0;
                anyConstant = anyConstant || cosine != 0 || sine != 0;
                // d^k/dx^k x^j e^(rx) at 0 is k!/(k-j)! r^(k-j) for k >= j, else 0.
                for (int k = j; k < order; ++k) {
                    const qint64 falling = factorialRatio(k, j);
                    if (group.imaginary == 0) {
                        values[k] = values[k] + Rational{cosine * falling, 1}
                                                    * power(group.re, k - j);
                        continue;
                    }
                    qint64 re = 0;
                    qint64 im = 0;
                    complexPower(group.re.num, group.imaginary, k - j, &re, &im);
                    values[k] = values[k] + Rational{falling * (cosine * re + sine * im), 1};
                }
            }
        }
    }
    // d^k/dx^k x^m e^(lambda x) at 0 is k!/(k-m)! lambda^(k-m) for k >= m, as above.
    const QVector<Gaussian> &w = particular.coefficients;
    for (int k = 0; k < order; ++k) {
        Gaussian derivative;
        for (int m = 0; m <= k && m < w.size(); ++m)
            derivative = derivative + w.at(m) * Gaussian{factorialRatio(k, m), 0}
                                          * power(particular.exponent, k - m);
        values[k] = values[k] + Rational{derivative.re, 1};
    }
    return values;
}

QVector<qint64> withoutTrailingZeros(QVector<qint64> coefficients)
{
    while (!coefficients.isEmpty() && coefficients.last() == 0)
        coefficients.removeLast();
    return coefficients;
}

// L[y_p] for the left side's coefficients c_k: with y_p = Re(w e^(lambda x)) it is
// Re(v e^(lambda x)) with v = sum_j p^(j)(lambda)/j! w^(j), p the characteristic polynomial,
// whose j-th Taylor coefficient sum_k c_k C(k, j) lambda^(k-j) is whole.
QVector<Gaussian> appliedLeft(const QVector<qint64> &left, const Particular &particular)
{
    const QVector<Gaussian> &w = particular.coefficients;
    QVector<Gaussian> v(w.size());
    for (int j = 0; j < left.size() && j < w.size(); ++j) {
        Gaussian taylor;
        for (int k = j; k < left.size(); ++k) {
            const qint64 binomial = factorialRatio(k, j) / factorialRatio(j, j);
            taylor = taylor + Gaussian{left.at(k) * binomial, 0}
                                  * power(particular.exponent, k - j);
        }
        for (int i = 0; i + j < w.size(); ++i)
            v[i] = v[i] + taylor * w.at(i + j) * Gaussian{factorialRatio(i + j, j), 0};
    }
    return v;
}

// Re(v e^(lambda x)) = e^(ax) (Re v cos(bx) - Im v sin(bx)) for lambda = a + bi.
RightSide rightSideOf(const Gaussian &exponent, const QVector<Gaussian> &v)
{
    RightSide right;
    right.rate = static_cast<int>(exponent.re);
    right.frequency = static_cast<int>(exponent.im);
    QVector<qint64> cosine;
    QVector<qint64> sine;
    for (const Gaussian &coefficient : v) {
        cosine.append(coefficient.re);
        sine.append(-coefficient.im);
    }
    right.cosine = withoutTrailingZeros(cosine);
    right.sine = withoutTrailingZeros(sine);
    return right;
}

// The largest coefficient of a right side with a cosine or a sine alone: beyond it, a sheet
// reads better with both.
const qint64 largestSingleCoefficient = 100;

// c x^s e^(lambda x) whose right side is a cosine or a sine alone, m cos(bx) e^(ax) or
// m sin(bx) e^(ax), as textbooks pose them. With lambda a root of multiplicity s, L[c x^s
// e^(lambda x)] = c q e^(lambda x) for q = p^(s)(lambda); c = F / q = F conj(q) / |q|^2 is
// whole for F = m or -mi once m = |q|^2 / gcd(Re q, Im q). False when m would pass the largest.
bool drawSingleTrigonometric(const QVector<qint64> &left, const Gaussian &exponent,
                             int multiplicity, SplitMix64 *random, Particular *particular)
{
    Particular unit;
    unit.exponent = exponent;
    unit.coefficients.resize(multiplicity + 1);
    unit.coefficients.last() = {1, 0};
    const Gaussian q = appliedLeft(left, unit).value(0);
    const qint64 divisor = greatestCommonDivisor(q.re, q.im);
    const bool sine = random->below(2) == 0;
    const qint64 sign = random->below(2) == 0 ? 1 : -1;
    if (divisor == 0 || (q.re * q.re + q.im * q.im) / divisor > largestSingleCoefficient)
        return false;
    const Gaussian conjugate{sign * q.re / divisor, -sign * q.im / divisor};
    unit.coefficients.last() = sine ? Gaussian{0, -1} * conjugate : conjugate;
    *particular = unit;
    return true;
}

// The exponent a + bi of a right side e^(ax) (P cos(bx) + Q sin(bx)): whole, and within the
// drawn roots' range so that it can meet any whole root. Half the time it meets one of them, a
// resonance that the solver answers with x to the root's multiplicity; *multiplicity is then
// that multiplicity, else 0.
Gaussian drawExponent(const QVector<RootGroup> &roots, SplitMix64 *random, int *multiplicity)
{
    QVector<int> resonant;
    for (int i = 0; i < roots.size(); ++i) {
        const RootGroup &root = roots.at(i);
        // The root 0 would make the right side a polynomial.
        if (root.re.den == 1 && (root.re.num != 0 || root.imaginary != 0))
            resonant.append(i);
    }
    if (!resonant.isEmpty() && random->below(2) == 0) {
        const RootGroup &root = roots.at(resonant.at(random->below(resonant.size())));
        *multiplicity = root.multiplicity;
        return {root.re.num, root.imaginary};
    }
    QVector<Gaussian> others;
    for (int a = -3; a <= 3; ++a) {
        for (int b = 0; b <= 3; ++b) {
            bool isRoot = a == 0 && b == 0;
            for (const RootGroup &root : roots)
                isRoot = isRoot || (root.re == Rational{a, 1} && root.imaginary == b);
            if (!isRoot)
                others.append({a, b});
        }
    }
    *multiplicity = 0;
    return others.at(random->below(others.size()));
}

// x^s (q0 + q1 x + ... + qd x^d) times e^(lambda x), s the multiplicity of lambda as a root
// (of 0 for a polynomial): the form of the particular solution the solver seeks, so that its
// whole coefficients are the ones the answer shows. Polynomials have degree up to 2; beside an
// exponential or a sine the degree stays at most 1, since every power of x doubles the terms of
// the right side.
Particular drawParticular(const QVector<qint64> &left, const QVector<RootGroup> &roots,
                          int zeroMultiplicity, RightSideKind kind, SplitMix64 *random)
{
    Particular particular;
    int multiplicity = zeroMultiplicity;
    int degree = 0;
    if (kind == RightSideKind::Polynomial) {
        degree = random->below(3);
    } else {
        particular.exponent = drawExponent(roots, random, &multiplicity);
        degree = random->below(3) == 0 ? 1 : 0;
    }
    const bool withSine = particular.exponent.im != 0;
    // Half the trigonometric right sides without x are a cosine or a sine alone.
    if (withSine && degree == 0 && random->below(2) == 0
        && drawSingleTrigonometric(left, particular.exponent, multiplicity, random, &particular))
        return particular;
    QVector<Gaussian> &w = particular.coefficients;
    w.resize(multiplicity + degree + 1);
    auto draw = [random, withSine]() {
        Gaussian coefficient;
        coefficient.re = random->between(-3, 3);
        // -Q: the imaginary part of w = P - iQ.
        if (withSine)
            coefficient.im = -random->between(-3, 3);
        return coefficient;
    };
    for (int j = 0; j <= degree; ++j)
        w[multiplicity + j] = draw();
    while (w.last().re == 0 && w.last().im == 0)
        w.last() = draw();
    return particular;
}

QString signedTerm(qint64 coefficient, const QString &symbol, bool first)
{
    QString text;
    if (coefficient < 0)
        text = QStringLiteral("-");
    else if (!first)
        text = QStringLiteral("+");
    const qint64 size = std::llabs(coefficient);
    if (size != 1 || symbol.isEmpty())
        text += QString::number(size);
    return text + symbol;
}

QString leftSideText(const QVector<qint64> &left)
{
    QString text;
    for (int k = left.size() - 1; k >= 0; --k) {
        if (left.at(k) == 0)
            continue;
        const QString symbol =
            k == 0 ? QStringLiteral("y") : QStringLiteral("y{%1}").arg(k);
        text += signedTerm(left.at(k), symbol, text.isEmpty());
    }
    return text;
}

// The factor that follows x^k in every term of a polynomial: "e^(-2x)cos(3x)", or nothing.
QString rateText(int rate)
{
    if (rate == 0)
        return QString();
    if (rate == 1 || rate == -1)
        return rate > 0 ? QStringLiteral("e^(x)") : QStringLiteral("e^(-x)");
    return QStringLiteral("e^(%1x)").arg(rate);
}

QString frequencyText(const char *name, int frequency)
{
    const QString argument = frequency == 1 ? QStringLiteral("x")
                                            : QStringLiteral("%1x").arg(frequency);
    return QStringLiteral("%1(%2)").arg(QLatin1String(name), argument);
}

void appendPolynomialText(QString *text, const QVector<qint64> &polynomial,
                          const QString &factor)
{
    for (int k = polynomial.size() - 1; k >= 0; --k) {
        if (polynomial.at(k) == 0)
            continue;
        const QString power = k == 0   ? QString()
                              : k == 1 ? QStringLiteral("x")
                                       : QStringLiteral("x^%1").arg(k);
        *text += signedTerm(polynomial.at(k), power + factor, text->isEmpty());
    }
}

QString rightSideText(const RightSide &right)
{
    const QString exponential = rateText(right.rate);
    QString text;
    if (right.frequency == 0) {
        appendPolynomialText(&text, right.cosine, exponential);
    } else {
        appendPolynomialText(&text, right.cosine,
                             exponential + frequencyText("cos", right.frequency));
        appendPolynomialText(&text, right.sine,
                             exponential + frequencyText("sin", right.frequency));
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Every root the engine reports is a drawn one, with its multiplicity; the tolerance is far
// above the solver's error for these small roots and far below their spacing of 1/2.
bool rootsAsDrawn(const QVector<RootGroup> &groups, const QVector<Root> &reported)
{
    struct Expected
    {
        long double re;
        long double im;
    };
    QVector<Expected> expected;
    for (const RootGroup &group : groups) {
        for (int i = 0; i < group.multiplicity; ++i) {
            const long double im = static_cast<long double>(group.imaginary);
            expected.append({toLongDouble(group.re), im});
            if (group.imaginary != 0)
                expected.append({toLongDouble(group.re), -im});
        }
    }
    if (expected.size() != reported.size())
        return false;
    QVector<bool> used(reported.size(), false);
    for (const Expected &root : expected) {
        bool found = false;
        for (int i = 0; i < reported.size() && !found; ++i) {
            if (used.at(i) || fabsl(reported.at(i).re - root.re) > 1e-9L
                || fabsl(reported.at(i).im - root.im) > 1e-9L)
                continue;
            used[i] = true;
            found = true;
        }
        if (!found)
            return false;
    }
    return true;
}

// Fills the texts from the values, and the answer from the engine; false when the engine's
// answer is not the complete, checked solution with the drawn roots.
bool solveWithEngine(GeneratedProblem *problem)
{
    problem->leftText = leftSideText(problem->left);
    problem->rightText = rightSideText(problem->right);
    problem->valueTexts.clear();
    CliOptions options;
    options.left = problem->leftText;
    options.right = problem->rightText;
    options.format = OutputFormat::Json;
    if (!problem->conditionValues.isEmpty()) {
        bool exact = decimalText(problem->conditionPoint, &problem->pointText);
        for (const Rational &value : problem->conditionValues) {
            QString text;
            exact = decimalText(value, &text) && exact;
            problem->valueTexts.append(text);
            options.conditions.append(
                {toLongDouble(problem->conditionPoint), toLongDouble(value)});
        }
        Q_ASSERT(exact);
        if (!exact)
            return false;
    }
    Report report;
    QString error;
    if (!runPipeline(options, &report, &error) || report.kind != ResultKind::Solution
        || report.status != AnswerStatus::Complete || !report.check.passed
        || !rootsAsDrawn(problem->roots, report.roots))
        return false;
    problem->answer = report.terms;
    return true;
}

GeneratedProblem drawProblem(const GeneratorOptions &options, const QVector<int> &orders,
                             SplitMix64 *random, bool *planned)
{
    GeneratedProblem problem;
    problem.order = orders.at(random->below(orders.size()));
    const int kinds = options.rootKinds != 0 ? options.rootKinds
                                             : drawKinds(problem.order, random);
    RootPlan plan;
    *planned = planRoots(problem.order, kinds, random, &plan);
    if (!*planned)
        return problem;
    problem.roots = chooseRoots(plan, random);
    problem.left = characteristicPolynomial(problem.roots);
    Particular particular;
    if (options.right != RightSideKind::None) {
        particular = drawParticular(problem.left, problem.roots, plan.zeroMultiplicity,
                                    options.right, random);
        problem.right = rightSideOf(particular.exponent, appliedLeft(problem.left, particular));
    }
    switch (options.conditions) {
    case ConditionPlace::None:
        break;
    case ConditionPlace::AtZero:
        problem.conditionValues = valuesAtZero(problem.roots, particular, problem.order, random);
        break;
    case ConditionPlace::Elsewhere: {
        const int points = int(sizeof otherPoints / sizeof otherPoints[0]);
        problem.conditionPoint = otherPoints[random->below(points)];
        // All zero with a zero right side would ask for y = 0.
        bool allZero = true;
        while (allZero) {
            problem.conditionValues.clear();
            for (int k = 0; k < problem.order; ++k) {
                problem.conditionValues.append({random->between(-3, 3), 1});
                allZero = allZero && problem.conditionValues.last().num == 0;
            }
            allZero = allZero && !hasRightSide(problem.right);
        }
        break;
    }
    }
    return problem;
}

QString identity(const GeneratedProblem &problem)
{
    QStringList parts = {problem.leftText, problem.rightText, problem.pointText};
    for (const QString &value : problem.valueTexts)
        parts.append(value);
    return parts.join(QLatin1Char('|'));
}

QVector<int> ordersFor(const GeneratorOptions &options)
{
    QVector<int> orders;
    for (int order = options.minimumOrder; order <= options.maximumOrder; ++order) {
        if (options.rootKinds == 0 || orderHolds(order, options.rootKinds))
            orders.append(order);
    }
    return orders;
}

} // namespace

bool hasRightSide(const RightSide &right)
{
    return !right.cosine.isEmpty() || !right.sine.isEmpty();
}

int leastOrderFor(int kinds)
{
    return ((kinds & ZeroRoot) ? 1 : 0) + ((kinds & DistinctRoots) ? 1 : 0)
           + ((kinds & RepeatedRoots) ? 2 : 0) + ((kinds & ComplexRoots) ? 2 : 0);
}

bool orderHolds(int order, int kinds)
{
    if (kinds == 0 || order < leastOrderFor(kinds) || order > 9)
        return false;
    return kinds != ComplexRoots || order % 2 == 0;
}

QVector<qint64> characteristicPolynomial(const QVector<RootGroup> &roots)
{
    QVector<qint64> polynomial = {1};
    for (const RootGroup &group : roots) {
        // r - p/q scaled to q r - p; the pair a +/- bi gives r^2 - 2a r + a^2 + b^2.
        QVector<qint64> factor;
        if (group.imaginary == 0) {
            factor = {-group.re.num, group.re.den};
        } else {
            Q_ASSERT(group.re.den == 1);
            factor = {group.re.num * group.re.num
                          + qint64(group.imaginary) * group.imaginary,
                      -2 * group.re.num, 1};
        }
        for (int i = 0; i < group.multiplicity; ++i)
            polynomial = multiplied(polynomial, factor);
    }
    // Each factor has coprime coefficients, so their product has too (Gauss's lemma).
    return polynomial;
}

bool generateProblems(const GeneratorOptions &options, QVector<GeneratedProblem> *problems,
                      QString *error)
{
    const QVector<int> orders = ordersFor(options);
    if (orders.isEmpty()) {
        *error = QStringLiteral("no order from %1 to %2 holds the kinds of roots asked for")
                     .arg(options.minimumOrder)
                     .arg(options.maximumOrder);
        return false;
    }
    SplitMix64 random(options.seed);
    QSet<QString> seen;
    // Once a problem found nothing new in all its draws, the kinds allow few problems; the
    // rest of the set may then repeat rather than spend every draw on looking.
    bool fewProblems = false;
    for (int n = 0; n < options.count; ++n) {
        GeneratedProblem chosen;
        bool found = false;
        for (int draw = 0; draw < drawsPerProblem; ++draw) {
            bool planned = false;
            GeneratedProblem problem = drawProblem(options, orders, &random, &planned);
            if (!planned || !solveWithEngine(&problem))
                continue;
            const bool repeat = seen.contains(identity(problem));
            if (!found || !repeat)
                chosen = problem;
            found = true;
            if (!repeat || fewProblems)
                break;
        }
        if (!found) {
            *error = QStringLiteral("problem %1: none of %2 draws was solved with a passing check")
                         .arg(n + 1)
                         .arg(drawsPerProblem);
            return false;
        }
        fewProblems = fewProblems || seen.contains(identity(chosen));
        seen.insert(identity(chosen));
        problems->append(chosen);
    }
    return true;
}
