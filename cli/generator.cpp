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

// A whole number from -3 to 3 for a constant; a 0 drops its term from the answer.
int drawConstant(SplitMix64 *random)
{
    return random->between(-3, 3);
}

// y^(k)(0) for k below the order, of the answer with the drawn constants and the particular
// solution: whole numbers times powers of the roots, hence exact.
QVector<Rational> valuesAtZero(const QVector<RootGroup> &roots, const QVector<qint64> &particular,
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
    for (int k = 0; k < order && k < particular.size(); ++k)
        values[k] = values[k] + Rational{particular.at(k) * factorialRatio(k, k), 1};
    return values;
}

// x^z (q0 + q1 x + ... + qd x^d), z the multiplicity of the root 0: the form of the particular
// solution the solver seeks, so that its whole coefficients are the ones the answer shows.
QVector<qint64> drawParticular(int zeroMultiplicity, SplitMix64 *random)
{
    const int degree = random->below(3);
    QVector<qint64> particular(zeroMultiplicity + degree + 1, 0);
    for (int j = 0; j <= degree; ++j)
        particular[zeroMultiplicity + j] = random->between(-3, 3);
    while (particular.last() == 0)
        particular.last() = random->between(-3, 3);
    return particular;
}

// L[p] for the left side's coefficients: the right side that has p as a particular solution.
QVector<qint64> appliedLeft(const QVector<qint64> &left, const QVector<qint64> &p)
{
    QVector<qint64> result(p.size(), 0);
    for (int k = 0; k < left.size(); ++k) {
        for (int i = 0; i + k < p.size(); ++i)
            result[i] += left.at(k) * p.at(i + k) * factorialRatio(i + k, k);
    }
    while (!result.isEmpty() && result.last() == 0)
        result.removeLast();
    return result;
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

QString rightSideText(const QVector<qint64> &right)
{
    QString text;
    for (int k = right.size() - 1; k >= 0; --k) {
        if (right.at(k) == 0)
            continue;
        const QString symbol = k == 0   ? QString()
                               : k == 1 ? QStringLiteral("x")
                                        : QStringLiteral("x^%1").arg(k);
        text += signedTerm(right.at(k), symbol, text.isEmpty());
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
    QVector<qint64> particular;
    if (options.right == RightSideKind::Polynomial) {
        particular = drawParticular(plan.zeroMultiplicity, random);
        problem.right = appliedLeft(problem.left, particular);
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
            allZero = allZero && problem.right.isEmpty();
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
