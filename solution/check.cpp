#include "solution/check.h"

#include "equation/equation.h"
#include "equation/regroup.h"
#include "equation/rightterms.h"
#include "solution/evaluation.h"
#include "equation/numbertext.h"
#include "solution/particular.h"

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

// One term at one point, with what every derivative order shares computed once: the
// exponential, the powers of x and of lambda. The size is taken with |lambda| raised to the
// scale of the roots: a root that is zero up to rounding (1e-20 where its neighbours are 0.05)
// leaves a residual of 1e-20 times the others, which is nothing at the scale of the problem
// but everything against its own tiny terms.
class TermAtPoint
{
public:
    TermAtPoint(const ReportedTerm &term, long double x, long double rootScale, int maxOrder)
        : power(term.power), growth(expl(term.rate * x))
    {
        // Exact on purpose: a real root's term has no trigonometric factor to evaluate.
        if (term.frequency == 0.0L) {
            eRe = growth;
        } else {
            long double sine = 0.0L, cosine = 0.0L;
            sincosl(term.frequency * x, &sine, &cosine);
            eRe = growth * cosine;
            eIm = growth * sine;
        }
        const long double rho = std::max(hypotl(term.rate, term.frequency), rootScale);
        lambdaRe.append(1.0L);
        lambdaIm.append(0.0L);
        rhoPowers.append(1.0L);
        for (int t = 1; t <= maxOrder; ++t) {
            const long double re = lambdaRe.last(), im = lambdaIm.last();
            lambdaRe.append(re * term.rate - im * term.frequency);
            lambdaIm.append(re * term.frequency + im * term.rate);
            rhoPowers.append(rhoPowers.last() * rho);
        }
        xPowers.append(1.0L);
        for (int m = 1; m <= power; ++m)
            xPowers.append(xPowers.last() * x);
    }

    TermDerivative derivative(int k) const
    {
        TermDerivative result;
        long double binomial = 1.0L;  // C(k, j)
        long double falling = 1.0L;   // power! / (power - j)!
        for (int j = 0; j <= std::min(k, power); ++j) {
            if (j > 0) {
                binomial = binomial * static_cast<long double>(k - j + 1)
                           / static_cast<long double>(j);
                falling *= static_cast<long double>(power - j + 1);
            }
            const long double factor = binomial * falling * xPowers.at(power - j);
            const long double lRe = lambdaRe.at(k - j), lIm = lambdaIm.at(k - j);
            result.re += factor * (lRe * eRe - lIm * eIm);
            result.im += factor * (lRe * eIm + lIm * eRe);
            result.size += fabsl(factor) * rhoPowers.at(k - j) * growth;
        }
        return result;
    }

private:
    int power;
    long double growth;
    long double eRe = 0.0L;
    long double eIm = 0.0L;
    QVarLengthArray<long double, 16> lambdaRe, lambdaIm, rhoPowers, xPowers;
};

// The term's k-th derivative at x (coefficient included) and its size, added to the sums.
void addTerm(const ReportedTerm &term, const TermAtPoint &at, int k, long double weight,
             long double *value, long double *size)
{
    const TermDerivative d = at.derivative(k);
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

// |L[terms](x) - R(x)| relative to the size of what was added, with R the sum of the groups
// (none while only the homogeneous part is checked); false when a value overflowed. Each group
// counts with its own size, so that groups that cancel at x do not hide a wrong one.
bool equationResidualAt(const Equation &equation, const QVector<ReportedTerm> &terms,
                        const QVector<RightSideGroup> &rightSide, long double x,
                        long double *residual)
{
    long double value = 0.0L;
    long double size = 0.0L;
    for (const RightSideGroup &group : rightSide) {
        const long double part = rightSideGroupValue(group, x);
        value -= part;
        size += fabsl(part);
    }
    const long double rootScale = rootScaleOf(equation);
    for (const ReportedTerm &term : terms) {
        const TermAtPoint at(term, x, rootScale, equation.order);
        for (const Token &token : equation.tokens)
            addTerm(term, at, token.derivative, token.value, &value, &size);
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
        points.append(center + t * range.halfWidth);
    }
    return points;
}

// Each function checked against the equation on its own: the actual solution, or each
// fundamental solution and the particular solution of a general solution.
QVector<QVector<ReportedTerm>> functionsToCheck(const Equation &equation,
                                                const QVector<ReportedTerm> &terms)
{
    if (!equation.constants.isEmpty())
        return {terms};
    QVector<QVector<ReportedTerm>> functions;
    QVector<ReportedTerm> particular;
    for (const ReportedTerm &term : terms) {
        if (term.constant == 0)
            particular.append(term);
        else
            functions.append({term});
    }
    if (equation.particular.found)
        functions.append(particular);
    return functions;
}

long double conditionResidual(const Equation &equation, const QVector<ReportedTerm> &terms,
                              bool *finite)
{
    // Normwise, as the elimination that found the constants guarantees its result: every
    // condition's residual against the largest size of any condition. A condition whose value
    // and terms all vanish (y(0) = 0 met by a constant of 10^-19) has no size of its own to
    // measure rounding against, and measured alone it would fail a correct answer.
    long double worst = 0.0L;
    long double largestSize = 0.0L;
    *finite = true;
    const int count = std::min<int>(equation.conditions.size(), equation.order);
    const long double rootScale = rootScaleOf(equation);
    // The terms at the point of the previous condition, reused while the point stays the same.
    QVector<TermAtPoint> atPoint;
    long double lastPoint = 0.0L;
    for (int r = 0; r < count; ++r) {
        const InitialCondition &condition = equation.conditions.at(r);
        // Exact on purpose: only the very same point shares the terms' values.
        if (atPoint.isEmpty() || condition.point != lastPoint) {
            atPoint.clear();
            for (const ReportedTerm &term : terms)
                atPoint.append(TermAtPoint(term, condition.point, rootScale, equation.order));
            lastPoint = condition.point;
        }
        long double value = -condition.value;
        long double size = fabsl(condition.value);
        for (int t = 0; t < terms.size(); ++t)
            addTerm(terms.at(t), atPoint.at(t), r, 1.0L, &value, &size);
        if (!std::isfinite(value) || !std::isfinite(size)) {
            *finite = false;
            return 0.0L;
        }
        worst = std::max(worst, fabsl(value));
        largestSize = std::max(largestSize, size);
    }
    return largestSize > 0.0L ? worst / largestSize : 0.0L;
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
    CheckResult result;
    const QVector<ReportedTerm> terms = reportedTerms(equation);
    // The right side is read again from the equation as typed, not taken from the groups the
    // particular solution was fitted to.
    QVector<RightSideGroup> rightSide;
    ParticularReason reason;
    if (equation.particular.found
        && !readRightSide(equation.rightText, equation.letter, &rightSide, &reason))
        return result;
    const QVector<QVector<ReportedTerm>> functions = functionsToCheck(equation, terms);
    const QVector<long double> points = checkPoints(equation);
    for (const QVector<ReportedTerm> &function : functions) {
        // Only the particular solution answers the right side; each fundamental solution
        // answers 0.
        const bool withRightSide = function.isEmpty() || function.first().constant == 0;
        const QVector<RightSideGroup> right =
            withRightSide ? rightSide : QVector<RightSideGroup>();
        for (long double x : points) {
            long double residual = 0.0L;
            if (!equationResidualAt(equation, function, right, x, &residual))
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
        result.conditionResidual = conditionResidual(equation, terms, &finite);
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
