#include "solution/check.h"

#include "equation/equation.h"
#include "equation/numbertext.h"
#include "equation/regroup.h"
#include "equation/rightterms.h"
#include "solution/evaluation.h"
#include "solution/particular.h"
#include "solution/precisevalues.h"
#include "solution/variationcheck.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace {

// The points of the plotted range the equation is checked at, besides the condition points:
// both ends, the centre and two between, enough to meet every term where it is large.
const int rangePoints = 5;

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
    const auto append = [&group, terms](const QVector<long double> &part,
                                        const QVector<Fraction> &exact, TrigKind trig) {
        for (int k = 0; k < part.size(); ++k) {
            if (part.at(k) == 0.0L)  // exact: only a vanished coefficient drops its term
                continue;
            ReportedTerm term;
            term.coefficient = part.at(k);
            term.precise = group.exactKnown && k < exact.size();
            if (term.precise)
                term.preciseCoefficient = exact.at(k);
            term.power = static_cast<quint8>(std::min(group.power + k, 255));
            term.rate = group.rightSide.rate;
            term.frequency = group.rightSide.frequency;
            term.trig = trig;
            term.shapeExact = group.rightSide.shapeExact;
            term.exactRate = group.rightSide.exactRate;
            term.exactFrequency = group.rightSide.exactFrequency;
            terms->append(term);
        }
    };
    // Exact on purpose: the reader writes a literal 0 where there is no sine or cosine.
    const bool oscillates = group.rightSide.frequency != 0.0L;
    append(group.cosPart, group.exactCos, oscillates ? TrigKind::Cos : TrigKind::None);
    append(group.sinPart, group.exactSin, TrigKind::Sin);
}

// The exact rate and frequency of a fundamental solution whose root is rational or a pair with
// rational parts, found among the exact roots by the values they were rounded to.
void setExactShape(const ExactRoots &exactRoots, ReportedTerm *term)
{
    if (!exactRoots.available)
        return;
    for (const ExactRoot &exact : exactRoots.roots) {
        const bool rationalPair = exact.kind == ExactRootKind::ComplexQuadratic
                                  && fmpz_is_one(fmpq_numref(exact.radicand.raw()))
                                  && fmpz_is_one(fmpq_denref(exact.radicand.raw()));
        if (exact.kind != ExactRootKind::Rational && !rationalPair)
            continue;
        // Exact on purpose: the roots' values are these exact roots rounded.
        const long double im = rationalPair ? fabsl(exact.im) : 0.0L;
        if (exact.re == term->rate && im == term->frequency) {
            term->shapeExact = true;
            term->exactRate = exact.center;
            term->exactFrequency = rationalPair ? exact.surd : Fraction();
            if (term->exactFrequency.sign() < 0)
                term->exactFrequency = -term->exactFrequency;
            return;
        }
    }
}

// The shapes of a list of terms, each term's index into the list of distinct shapes.
QVector<int> shapeIndices(const QVector<ReportedTerm> &terms, QVector<Shape> *shapes)
{
    QVector<int> indices;
    for (const ReportedTerm &term : terms) {
        int found = -1;
        for (int i = 0; i < shapes->size() && found < 0; ++i) {
            const Shape &shape = shapes->at(i);
            // Exact on purpose: only the same numbers give the same values.
            if (shape.rate == term.rate && shape.frequency == term.frequency
                && shape.power == term.power && shape.exact == term.shapeExact
                && (!shape.exact || (shape.exactRate == term.exactRate
                                     && shape.exactFrequency == term.exactFrequency)))
                found = i;
        }
        if (found < 0) {
            shapes->append(shapeOf(term));
            found = shapes->size() - 1;
        }
        indices.append(found);
    }
    return indices;
}

// The coefficients of the left side, exactly where they were typed as decimals.
QVector<Ball> leftCoefficients(const Equation &equation)
{
    QVector<Ball> coefficients;
    for (const Token &token : equation.tokens)
        coefficients.append(token.exactKnown ? Ball(token.exact) : Ball(token.value));
    return coefficients;
}

// Adds coefficient * (the cosine or sine part of) derivative to *sum.
void addPart(arb_t sum, const ReportedTerm &term, const ComplexBall &derivative,
             const Ball &weight)
{
    arb_t part;
    arb_init(part);
    arb_set(part, term.trig == TrigKind::Sin ? acb_imagref(derivative.raw())
                                             : acb_realref(derivative.raw()));
    const Ball coefficient = term.precise ? Ball(term.preciseCoefficient) : Ball(term.coefficient);
    arb_mul(part, part, coefficient.raw(), checkPrecision);
    arb_mul(part, part, weight.raw(), checkPrecision);
    arb_add(sum, sum, part, checkPrecision);
    arb_clear(part);
}

// L[function](x), the left side applied to the terms at the table's point.
void leftSideAt(const Equation &equation, const QVector<Ball> &coefficients,
                const QVector<ReportedTerm> &terms, const QVector<int> &shapes,
                const ShapeTable &table, Ball *value, Ball *size)
{
    arb_zero(value->raw());
    arb_zero(size->raw());
    arb_t magnitude;
    arb_init(magnitude);
    for (int t = 0; t < terms.size(); ++t) {
        for (int j = 0; j < equation.tokens.size(); ++j) {
            const int k = equation.tokens.at(j).derivative;
            addPart(value->raw(), terms.at(t), table.derivative(shapes.at(t), k),
                    coefficients.at(j));
            arb_abs(magnitude, coefficients.at(j).raw());
            arb_mul(magnitude, magnitude, table.size(shapes.at(t), k).raw(), checkPrecision);
            arb_mul(magnitude, magnitude, Ball(fabsl(terms.at(t).coefficient)).raw(),
                    checkPrecision);
            arb_add(size->raw(), size->raw(), magnitude, checkPrecision);
        }
    }
    arb_clear(magnitude);
}

// An upper bound of |value| / scale; inf when either is not finite or the scale vanishes.
// Divided in balls before it is narrowed, whose exponents have no range to leave: at a
// condition's point x = 400 both are near e^800, beyond the range of a double, while their
// ratio is small.
long double relativeMiss(const Ball &value, const Ball &scale)
{
    if (!arb_is_finite(value.raw()) || !arb_is_finite(scale.raw()))
        return INFINITY;
    if (arb_is_zero(value.raw()))
        return 0.0L;
    Ball magnitude;
    arb_abs(magnitude.raw(), scale.raw());
    if (!arb_is_positive(magnitude.raw()))
        return INFINITY;
    Ball quotient;
    arb_div(quotient.raw(), value.raw(), magnitude.raw(), checkPrecision);
    return quotient.upperAbs();
}

} // namespace

QVector<ReportedTerm> particularTerms(const Equation &equation)
{
    QVector<ReportedTerm> terms;
    if (!equation.particular.found)
        return terms;
    const QVector<long double> &q = equation.particular.coefficients;
    for (int k = 0; k < q.size(); ++k) {
        if (q.at(k) == 0.0L)  // exact: the zero polynomial adds nothing
            continue;
        ReportedTerm term;
        term.coefficient = q.at(k);
        term.power = static_cast<quint8>(std::min(equation.particular.power + k, 255));
        term.shapeExact = true;
        term.precise = k < equation.particular.exactCoefficients.size();
        if (term.precise)
            term.preciseCoefficient = equation.particular.exactCoefficients.at(k);
        terms.append(term);
    }
    for (const ParticularGroup &group : equation.particular.groups)
        appendGroupTerms(group, &terms);
    return terms;
}

QVector<ReportedTerm> fundamentalSolutions(const Equation &equation)
{
    QVector<ReportedTerm> terms;
    for (const SolutionTerm &fundamental : fundamentalTerms(equation.roots)) {
        ReportedTerm term;
        term.power = fundamental.power;
        term.rate = fundamental.rate;
        term.frequency = fundamental.frequency;
        // Exact on purpose: fundamentalTerms writes a literal 0 for a real root.
        if (fundamental.frequency != 0.0L)
            term.trig = fundamental.sine ? TrigKind::Sin : TrigKind::Cos;
        setExactShape(equation.exactRoots, &term);
        terms.append(term);
    }
    return terms;
}

Shape shapeOf(const ReportedTerm &term)
{
    Shape shape;
    shape.rate = term.rate;
    shape.frequency = term.frequency;
    shape.power = term.power;
    shape.exact = term.shapeExact;
    shape.exactRate = term.exactRate;
    shape.exactFrequency = term.exactFrequency;
    return shape;
}

QVector<ReportedTerm> reportedTerms(const Equation &equation)
{
    QVector<ReportedTerm> terms;
    const QVector<ReportedTerm> fundamentals = fundamentalSolutions(equation);
    const bool actual = equation.constants.size() == equation.roots.size()
                        && !equation.constants.isEmpty();
    for (int i = 0; i < fundamentals.size(); ++i) {
        ReportedTerm term = fundamentals.at(i);
        if (actual) {
            term.coefficient = equation.constants.at(i);
            term.precise = i < equation.preciseConstants.size();
            if (term.precise)
                term.preciseCoefficient = equation.preciseConstants.at(i);
            if (term.coefficient == 0.0L)  // exact: only a vanished constant drops its term
                continue;
        } else {
            term.constant = static_cast<quint8>(i + 1);
        }
        terms.append(term);
    }
    terms += particularTerms(equation);
    return terms;
}

CheckResult checkSolution(const Equation &equation)
{
    return checkSolution(equation, reportedTerms(equation));
}

// The check judges what the user asked, each part on its own, in balls of far more precision
// than the answer's: every fundamental solution against the homogeneous equation, relative to
// the size of its own terms; the particular solution against the right side, relative to the
// right side's envelope, so that huge cancelling coefficients cannot make a miss look small;
// and each condition against the value asked for, relative to the largest value asked.
CheckResult checkSolution(const Equation &equation, const QVector<ReportedTerm> &terms)
{
    CheckResult result;
    // The right side is read again from the equation as typed, not taken from the groups the
    // particular solution was fitted to.
    QVector<RightSideGroup> rightSide;
    ParticularReason reason;
    // A part left to variation of parameters is checked on its own, below.
    QVector<int> variationPart;
    if (equation.particular.found
        && !readRightSide(equation.rightText, equation.letter, &rightSide, &reason, nullptr,
                          equation.variation ? &variationPart : nullptr))
        return result;
    const QVector<ReportedTerm> fundamentals = fundamentalSolutions(equation);
    const QVector<ReportedTerm> particular = particularTerms(equation);
    QVector<Shape> shapes;
    const QVector<int> fundamentalShapes = shapeIndices(fundamentals, &shapes);
    const QVector<int> particularShapes = shapeIndices(particular, &shapes);
    const QVector<int> termShapes = shapeIndices(terms, &shapes);

    QVector<long double> points = checkPoints(equation);
    const int equationPoints = points.size();
    const int conditionCount = equation.constants.isEmpty()
                                   ? 0
                                   : std::min<int>(equation.conditions.size(), equation.order);
    for (int r = 0; r < conditionCount; ++r) {
        if (!points.contains(equation.conditions.at(r).point))
            points.append(equation.conditions.at(r).point);
    }

    const QVector<Ball> coefficients = leftCoefficients(equation);
    // Each fundamental solution is judged against its own terms, however small its root: a
    // root taken from the exact ones is within a rounding of it, a zero root exactly 0, and a
    // root only the solvers found (coefficients too long for the exact roots) is judged as it
    // stands. A size floor at the scale of the largest root let a triple root 0 pass for three
    // distinct roots of 1e-100, and a 0 for sqrt(2) beside roots of 1e150.
    ShapeTable table(shapes, highestOrder(equation));
    long double conditionMiss = 0.0L;
    bool conditionsFinite = true;
    Ball value, size, sum, envelope;
    for (int i = 0; i < points.size(); ++i) {
        const long double x = points.at(i);
        if (!table.moveTo(x)) {
            conditionsFinite = false;
            continue;
        }
        if (i < equationPoints) {
            result.evaluated = true;
            for (int f = 0; f < fundamentals.size(); ++f) {
                leftSideAt(equation, coefficients, {fundamentals.at(f)},
                           {fundamentalShapes.at(f)}, table, &value, &size);
                result.equationResidual =
                    std::max(result.equationResidual, relativeMiss(value, size));
            }
            if (equation.particular.found) {
                leftSideAt(equation, coefficients, particular, particularShapes, table, &value,
                           &size);
                arb_zero(envelope.raw());
                for (const RightSideGroup &group : qAsConst(rightSide)) {
                    Ball groupValue, groupEnvelope;
                    rightSideGroupBall(group, x, &groupValue, &groupEnvelope);
                    arb_sub(value.raw(), value.raw(), groupValue.raw(), checkPrecision);
                    arb_add(envelope.raw(), envelope.raw(), groupEnvelope.raw(), checkPrecision);
                }
                result.equationResidual =
                    std::max(result.equationResidual, relativeMiss(value, envelope));
            }
        }
        for (int r = 0; r < conditionCount; ++r) {
            const InitialCondition &condition = equation.conditions.at(r);
            if (!(condition.point == x))
                continue;
            arb_neg(sum.raw(), Ball(condition.value).raw());
            for (int t = 0; t < terms.size(); ++t)
                addPart(sum.raw(), terms.at(t), table.derivative(termShapes.at(t), r), Ball(1.0L));
            arb_add(sum.raw(), sum.raw(), Ball(variationShare(equation, r, x)).raw(),
                    checkPrecision);
            conditionMiss = std::max(conditionMiss, sum.upperAbs());
        }
    }
    result.equationResidual = std::max(result.equationResidual, variationResidual(equation));
    if (!equation.constants.isEmpty()) {
        // Relative to the largest value asked for; to 1 when every value asked is 0, where a
        // miss can only be measured absolutely.
        long double scale = 0.0L;
        for (int r = 0; r < conditionCount; ++r)
            scale = std::max(scale, fabsl(equation.conditions.at(r).value));
        if (scale == 0.0L)
            scale = 1.0L;
        result.conditionsChecked = true;
        result.conditionResidual = conditionMiss / scale;
        if (!std::isfinite(result.conditionResidual))
            conditionsFinite = false;
    }
    result.passed = result.evaluated && conditionsFinite && std::isfinite(result.equationResidual)
                    && result.equationResidual <= checkTolerance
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
    // residual appears when they were checked, the tolerance when the check failed; an exact
    // check shows no residual at all.
    const bool residuals = !(result.exact && outcome == CheckOutcome::Passed);
    return Step(StepKind::Check,
                {equationText, general ? QString() : QString(equation.letter),
                 residuals ? residualText(result.equationResidual) : QString(),
                 residuals && result.conditionsChecked ? residualText(result.conditionResidual)
                                                       : QString(),
                 outcome == CheckOutcome::Failed ? residualText(checkTolerance) : QString()},
                {static_cast<int>(outcome), general ? 1 : 0, result.conditionsChecked ? 1 : 0,
                 result.exact ? 1 : 0});
}
