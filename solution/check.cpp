#include "solution/check.h"

#include "equation/equation.h"
#include "equation/regroup.h"
#include "equation/rightterms.h"
#include "roots/rootscale.h"
#include "solution/evaluation.h"
#include "equation/numbertext.h"
#include "solution/particular.h"
#include "solution/sinecosine.h"

#include <QStringBuilder>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

// The points of the plotted range the equation is checked at, besides the condition points:
// both ends, the centre and two between, enough to meet every term where it is large.
const int rangePoints = 5;

// d^k/dx^k of x^power e^((rate + i frequency) x) at x, as a complex value whose real part belongs
// to the cosine and imaginary part to the sine (Leibniz on the power and the exponential), and
// the sum of the sizes of the Leibniz summands: what the value is judged against.
struct TermDerivative
{
    long double re = 0.0L;
    long double im = 0.0L;
    long double size = 0.0L;
};

// e^(lambda x) with lambda = rate + i frequency, shared by every term and right-side group of
// the same rate and frequency (the two solutions of a complex pair, a resonant group and its
// root): the powers of lambda and of rho hold at every point, and the exponential with its sine
// and cosine is evaluated once per point. The size is taken with |lambda|, raised to
// ownSizeFloor of the largest root: a root that is zero up to rounding (1e-20 where its
// neighbours are 0.05) leaves a residual of 1e-20 times the others, nothing at the scale of the
// problem but everything against its own tiny terms; raising every root to the largest one
// would instead hide a small root that is simply wrong.

struct Exponential
{
    Exponential() = default;

    Exponential(long double rate, long double frequency, long double rootScale, int maxOrder)
        : rate(rate), frequency(frequency)
    {
        const long double rho = std::max(hypotl(rate, frequency), ownSizeFloor * rootScale);
        lambdaRe.append(1.0L);
        lambdaIm.append(0.0L);
        rhoPowers.append(1.0L);
        for (int t = 1; t <= maxOrder; ++t) {
            const long double re = lambdaRe.last(), im = lambdaIm.last();
            lambdaRe.append(re * rate - im * frequency);
            lambdaIm.append(re * frequency + im * rate);
            rhoPowers.append(rhoPowers.last() * rho);
        }
    }

    void evaluateAt(long double x)
    {
        growth = expl(rate * x);
        // Exact on purpose: a real root's term has no trigonometric factor to evaluate.
        if (frequency == 0.0L) {
            eRe = growth;
            eIm = 0.0L;
            return;
        }
        sineAndCosine(frequency * x, &sine, &cosine);
        eRe = growth * cosine;
        eIm = growth * sine;
    }

    long double rate = 0.0L;
    long double frequency = 0.0L;
    QVarLengthArray<long double, 16> lambdaRe, lambdaIm, rhoPowers;
    // At the point last evaluated; sine and cosine only with a frequency.
    long double growth = 1.0L;
    long double sine = 0.0L;
    long double cosine = 1.0L;
    long double eRe = 1.0L;
    long double eIm = 0.0L;
};

// Terms of one exponential and one power of x have the same derivatives; only their
// coefficients, and whether they take the cosine or the sine part, differ.
struct Shape
{
    int exponential = 0;
    int power = 0;
};

// The derivatives of every term at one point at a time, each computed once there and read by
// the check of the equation, of each function and of the conditions alike.
class TermTable
{
public:
    TermTable(const QVector<ReportedTerm> &terms, const QVector<RightSideGroup> &rightSide,
              long double rootScale, int maxOrder)
        : rightSide(rightSide), maxOrder(maxOrder)
    {
        // Each exponential holds its powers inline, which growing the list would copy.
        exponentials.reserve(terms.size() + rightSide.size());
        shapes.reserve(terms.size());
        termShapes.reserve(terms.size());
        for (const ReportedTerm &term : terms) {
            const int exponential = exponentialOf(term.rate, term.frequency, rootScale);
            termShapes.append(shapeOf(exponential, term.power));
            maxPower = std::max<int>(maxPower, term.power);
        }
        groupExponentials.reserve(rightSide.size());
        for (const RightSideGroup &group : rightSide)
            groupExponentials.append(exponentialOf(group.rate, group.frequency, rootScale));
    }

    // needed[k] says whether the k-th derivatives are read at this point: the equation reads
    // the orders of its tokens, a condition its own order, and the rest is left unset.
    void moveTo(long double x, const QVarLengthArray<bool, 16> &needed)
    {
        for (Exponential &exponential : exponentials)
            exponential.evaluateAt(x);
        xPowers.resize(maxPower + 1);
        xPowers[0] = 1.0L;
        for (int m = 1; m <= maxPower; ++m)
            xPowers[m] = xPowers[m - 1] * x;
        const int stride = maxOrder + 1;
        derivatives.resize(shapes.size() * stride);
        for (int i = 0; i < shapes.size(); ++i) {
            for (int k = 0; k <= maxOrder; ++k) {
                // An order not read here holds nothing rather than another point's values.
                derivatives[i * stride + k] =
                    needed[k] ? derivativeOf(shapes.at(i), k) : TermDerivative();
            }
        }
        groupValues.resize(rightSide.size());
        for (int g = 0; g < rightSide.size(); ++g) {
            const Exponential &e = exponentials.at(groupExponentials.at(g));
            groupValues[g] = rightSideGroupValue(rightSide.at(g), x, e.growth, e.sine, e.cosine);
        }
    }

    // The k-th derivative of term t at the point, k up to the table's order.
    const TermDerivative &derivative(int t, int k) const
    {
        Q_ASSERT(k >= 0 && k <= maxOrder);
        return derivatives[termShapes.at(t) * (maxOrder + 1) + k];
    }

    // The right side's groups at the point, in their order.
    const QVarLengthArray<long double, 8> &rightSideValues() const { return groupValues; }

private:
    // Exact on purpose: only the same rate and frequency give the same values.
    int exponentialOf(long double rate, long double frequency, long double rootScale)
    {
        for (int i = 0; i < exponentials.size(); ++i) {
            if (exponentials.at(i).rate == rate && exponentials.at(i).frequency == frequency)
                return i;
        }
        exponentials.append(Exponential(rate, frequency, rootScale, maxOrder));
        return exponentials.size() - 1;
    }

    int shapeOf(int exponential, int power)
    {
        for (int i = 0; i < shapes.size(); ++i) {
            if (shapes.at(i).exponential == exponential && shapes.at(i).power == power)
                return i;
        }
        shapes.append(Shape{exponential, power});
        return shapes.size() - 1;
    }

    TermDerivative derivativeOf(const Shape &shape, int k) const
    {
        const Exponential &e = exponentials.at(shape.exponential);
        const int power = shape.power;
        TermDerivative result;
        long double binomial = 1.0L;  // C(k, j)
        long double falling = 1.0L;   // power! / (power - j)!
        for (int j = 0; j <= std::min(k, power); ++j) {
            if (j > 0) {
                binomial = binomial * static_cast<long double>(k - j + 1)
                           / static_cast<long double>(j);
                falling *= static_cast<long double>(power - j + 1);
            }
            const long double factor = binomial * falling * xPowers[power - j];
            const long double lRe = e.lambdaRe[k - j], lIm = e.lambdaIm[k - j];
            result.re += factor * (lRe * e.eRe - lIm * e.eIm);
            result.im += factor * (lRe * e.eIm + lIm * e.eRe);
            result.size += fabsl(factor) * e.rhoPowers[k - j] * e.growth;
        }
        return result;
    }

    const QVector<RightSideGroup> &rightSide;
    int maxOrder = 0;
    int maxPower = 0;
    QVector<Exponential> exponentials;
    QVector<Shape> shapes;
    QVector<int> termShapes;
    QVector<int> groupExponentials;
    QVarLengthArray<long double, 16> xPowers;
    QVarLengthArray<TermDerivative, 64> derivatives;
    QVarLengthArray<long double, 8> groupValues;
};

// The term's derivative (coefficient included) and its size, added to the sums.
void addTerm(const ReportedTerm &term, const TermDerivative &d, long double weight,
             long double *value, long double *size)
{
    const long double part = term.trig == TrigKind::Sin ? d.im : d.re;
    *value += weight * term.coefficient * part;
    *size += fabsl(weight * term.coefficient) * d.size;
}

// The modulus of the largest root: the scale against which the terms are measured.
long double rootScaleOf(const Equation &equation)
{
    long double scale = 0.0L;
    for (const Root &root : equation.roots)
        scale = std::max(scale, hypotl(root.re, root.im));
    return scale;
}

// |L[function](x) - R(x)| relative to the size of what was added, with R the sum of the groups
// (none while only the homogeneous part is checked); false when a value overflowed. Each group
// counts with its own size, so that groups that cancel at x do not hide a wrong one.
bool equationResidualAt(const Equation &equation, const QVector<ReportedTerm> &terms,
                        const QVector<int> &function, bool withRightSide,
                        const TermTable &table, long double *residual)
{
    long double value = 0.0L;
    long double size = 0.0L;
    if (withRightSide) {
        for (long double part : table.rightSideValues()) {
            value -= part;
            size += fabsl(part);
        }
    }
    for (int t : function) {
        for (const Token &token : equation.tokens)
            addTerm(terms.at(t), table.derivative(t, token.derivative), token.value, &value,
                    &size);
    }
    if (!std::isfinite(value) || !std::isfinite(size))
        return false;
    *residual = size > 0.0L ? fabsl(value) / size : 0.0L;
    return true;
}

QVector<long double> checkPoints(const Equation &equation)
{
    // The general solution holds everywhere; it is checked around the origin, where its
    // solutions stay in range even when the conditions' point is too far for the constants.
    QVector<long double> points;
    if (equation.conditionsApplied && !equation.constants.isEmpty()) {
        // Conditions usually share their point; each point is checked once.
        for (const InitialCondition &condition : equation.conditions) {
            if (!points.contains(condition.point))
                points.append(condition.point);
        }
    }
    const long double center = points.isEmpty() ? 0.0L : points.first();
    const PlotRange range = plotRange(equation.roots, center);
    for (int i = 0; i < rangePoints; ++i) {
        const long double t = -1.0L + 2.0L * i / (rangePoints - 1);
        // The centre is usually the conditions' point already, and a point met twice would
        // only give the same residual again.
        const long double point = center + t * range.halfWidth;
        if (!points.contains(point))
            points.append(point);
    }
    return points;
}

// Each function checked against the equation on its own, as indices into the terms: the actual
// solution, or each fundamental solution and the particular solution of a general solution.
QVector<QVector<int>> functionsToCheck(const Equation &equation,
                                       const QVector<ReportedTerm> &terms)
{
    QVector<int> particular;
    QVector<QVector<int>> functions;
    for (int t = 0; t < terms.size(); ++t) {
        if (!equation.constants.isEmpty() || terms.at(t).constant == 0)
            particular.append(t);
        else
            functions.append(QVector<int>{t});
    }
    if (!equation.constants.isEmpty())
        return {particular};
    if (equation.particular.found)
        functions.append(particular);
    return functions;
}

// What one condition leaves, y^(r)(x_r) - v_r, and the size of what was added.
struct ConditionSum
{
    long double value = 0.0L;
    long double size = 0.0L;
};

ConditionSum conditionSumAt(const InitialCondition &condition, int r,
                            const QVector<ReportedTerm> &terms, const TermTable &table)
{
    ConditionSum sum;
    sum.value = -condition.value;
    sum.size = fabsl(condition.value);
    for (int t = 0; t < terms.size(); ++t)
        addTerm(terms.at(t), table.derivative(t, r), 1.0L, &sum.value, &sum.size);
    return sum;
}

long double conditionResidual(const QVector<ConditionSum> &sums, bool *finite)
{
    // Normwise, as the elimination that found the constants guarantees its result: every
    // condition's residual against the largest size of any condition. A condition whose value
    // and terms all vanish (y(0) = 0 met by a constant of 10^-19) has no size of its own to
    // measure rounding against, and measured alone it would fail a correct answer.
    long double worst = 0.0L;
    long double largestSize = 0.0L;
    *finite = true;
    for (const ConditionSum &sum : sums) {
        if (!std::isfinite(sum.value) || !std::isfinite(sum.size)) {
            *finite = false;
            return 0.0L;
        }
        worst = std::max(worst, fabsl(sum.value));
        largestSize = std::max(largestSize, sum.size);
    }
    return largestSize > 0.0L ? worst / largestSize : 0.0L;
}

// The highest derivative the check reads: the order, or a token's if one were higher.
int highestOrder(const Equation &equation)
{
    int order = equation.order;
    for (const Token &token : equation.tokens)
        order = std::max<int>(order, token.derivative);
    return order;
}

// The terms of one group's particular solution, each cosine before its sine.
void appendGroupTerms(const ParticularGroup &group, QVector<ReportedTerm> *terms)
{
    const auto append = [&group, terms](const QVector<long double> &part, TrigKind trig) {
        for (int k = 0; k < part.size(); ++k) {
            if (part.at(k) == 0.0L)  // exact: only a vanished coefficient drops its term
                continue;
            ReportedTerm term;
            term.coefficient = part.at(k);
            term.power = static_cast<quint8>(std::min(group.power + k, 255));
            term.rate = group.rightSide.rate;
            term.frequency = group.rightSide.frequency;
            term.trig = trig;
            terms->append(term);
        }
    };
    // Exact on purpose: the reader writes a literal 0 where there is no sine or cosine.
    const bool oscillates = group.rightSide.frequency != 0.0L;
    append(group.cosPart, oscillates ? TrigKind::Cos : TrigKind::None);
    append(group.sinPart, TrigKind::Sin);
}

} // namespace

QVector<ReportedTerm> reportedTerms(const Equation &equation)
{
    QVector<ReportedTerm> terms;
    const QVector<SolutionTerm> fundamentals = fundamentalTerms(equation.roots);
    const bool actual = equation.constants.size() == equation.roots.size()
                        && !equation.constants.isEmpty();
    for (int i = 0; i < fundamentals.size(); ++i) {
        const SolutionTerm &fundamental = fundamentals.at(i);
        ReportedTerm term;
        term.power = fundamental.power;
        term.rate = fundamental.rate;
        term.frequency = fundamental.frequency;
        // Exact on purpose: fundamentalTerms writes a literal 0 for a real root.
        if (fundamental.frequency != 0.0L)
            term.trig = fundamental.sine ? TrigKind::Sin : TrigKind::Cos;
        if (actual) {
            term.coefficient = equation.constants.at(i);
            if (term.coefficient == 0.0L)  // exact: only a vanished constant drops its term
                continue;
        } else {
            term.constant = static_cast<quint8>(i + 1);
        }
        terms.append(term);
    }
    if (equation.particular.found) {
        const QVector<long double> &q = equation.particular.coefficients;
        for (int k = 0; k < q.size(); ++k) {
            if (q.at(k) == 0.0L)  // exact: the zero polynomial adds nothing
                continue;
            ReportedTerm term;
            term.coefficient = q.at(k);
            term.power = static_cast<quint8>(std::min(equation.particular.power + k, 255));
            terms.append(term);
        }
        for (const ParticularGroup &group : equation.particular.groups)
            appendGroupTerms(group, &terms);
    }
    return terms;
}

CheckResult checkSolution(const Equation &equation)
{
    return checkSolution(equation, reportedTerms(equation));
}

CheckResult checkSolution(const Equation &equation, const QVector<ReportedTerm> &terms)
{
    CheckResult result;
    // The right side is read again from the equation as typed, not taken from the groups the
    // particular solution was fitted to.
    QVector<RightSideGroup> rightSide;
    ParticularReason reason;
    if (equation.particular.found
        && !readRightSide(equation.rightText, equation.letter, &rightSide, &reason))
        return result;
    const QVector<QVector<int>> functions = functionsToCheck(equation, terms);
    // The equation is checked at the first points; a condition's point is evaluated too when
    // it is not among them.
    QVector<long double> points = checkPoints(equation);
    const int equationPoints = points.size();
    const int conditionCount = equation.constants.isEmpty()
                                   ? 0
                                   : std::min<int>(equation.conditions.size(), equation.order);
    QVector<int> conditionPoints(conditionCount);
    for (int r = 0; r < conditionCount; ++r) {
        const long double point = equation.conditions.at(r).point;
        int index = points.indexOf(point);
        if (index < 0) {
            index = points.size();
            points.append(point);
        }
        conditionPoints[r] = index;
    }

    const int maxOrder = highestOrder(equation);
    TermTable table(terms, rightSide, rootScaleOf(equation), maxOrder);
    QVarLengthArray<bool, 16> equationOrders(maxOrder + 1);
    std::fill(equationOrders.begin(), equationOrders.end(), false);
    for (const Token &token : equation.tokens)
        equationOrders[token.derivative] = true;
    QVector<ConditionSum> conditionSums(conditionCount);
    for (int i = 0; i < points.size(); ++i) {
        QVarLengthArray<bool, 16> needed(maxOrder + 1);
        std::fill(needed.begin(), needed.end(), false);
        if (i < equationPoints)
            needed = equationOrders;
        for (int r = 0; r < conditionCount; ++r) {
            if (conditionPoints.at(r) == i)
                needed[r] = true;
        }
        table.moveTo(points.at(i), needed);
        for (int r = 0; r < conditionCount; ++r) {
            if (conditionPoints.at(r) == i)
                conditionSums[r] = conditionSumAt(equation.conditions.at(r), r, terms, table);
        }
        if (i >= equationPoints)
            continue;
        for (const QVector<int> &function : functions) {
            // Only the particular solution answers the right side; each fundamental solution
            // answers 0.
            const bool withRightSide =
                function.isEmpty() || terms.at(function.first()).constant == 0;
            long double residual = 0.0L;
            if (!equationResidualAt(equation, terms, function, withRightSide, table, &residual))
                continue;
            result.evaluated = true;
            result.equationResidual = std::max(result.equationResidual, residual);
        }
    }
    if (functions.isEmpty())
        result.evaluated = true;
    bool finite = true;
    if (!equation.constants.isEmpty()) {
        result.conditionsChecked = true;
        result.conditionResidual = conditionResidual(conditionSums, &finite);
    }
    result.passed = result.evaluated && finite && result.equationResidual <= checkTolerance
                    && result.conditionResidual <= checkTolerance;
    return result;
}

Step checkStep(const Equation &equation, const CheckResult &result)
{
    const QString equationText = symbolicForm(equation.leftText) % QStringLiteral(" = ")
                                 % (equation.particular.found ? equation.rightText
                                                              : QStringLiteral("0"));
    const bool general = equation.constants.isEmpty();
    const CheckOutcome outcome = !result.evaluated ? CheckOutcome::NoFiniteValue
                                 : result.passed   ? CheckOutcome::Passed
                                                   : CheckOutcome::Failed;
    // Only what the sentence shows: the letter names a particular solution, the conditions'
    // residual appears when they were checked, the tolerance when the check failed.
    return Step(StepKind::Check,
                {equationText, general ? QString() : QString(equation.letter),
                 residualText(result.equationResidual),
                 result.conditionsChecked ? residualText(result.conditionResidual) : QString(),
                 outcome == CheckOutcome::Failed ? residualText(checkTolerance) : QString()},
                {static_cast<int>(outcome), general ? 1 : 0, result.conditionsChecked ? 1 : 0});
}
