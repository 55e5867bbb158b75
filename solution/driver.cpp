#include "equation/equation.h"

#include "equation/classification.h"
#include "equation/expansion.h"
#include "roots/exacttext.h"
#include "roots/ordering.h"
#include "roots/solvers.h"
#include "solution/constants.h"
#include "solution/exactsolution.h"
#include "solution/preciseconstants.h"
#include "equation/numbertext.h"
#include "solution/particular.h"
#include "solution/repetition.h"
#include "solution/variationsolution.h"
#include "solution/wronskian.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <cmath>

namespace {

// The text written after each constant of the superposition: the power of x its repetition
// gives it and the root's function.
QVector<QString> fundamentalFunctionTexts(const QVector<Root> &roots)
{
    const QVector<quint8> powers = powersOfX(roots);
    QVector<QString> texts;
    texts.reserve(roots.size());
    for (int i = 0; i < roots.size(); ++i)
        texts.append(powerOfXText(powers.at(i)) % rootText(roots.at(i), RootTextKind::Reduced));
    return texts;
}

// A number beyond the double range prints with six significant digits (numberText), so
// every finite extended value has a text: e^800 at a condition's point x = 400 is one.
bool isPrintable(long double value)
{
    return std::isfinite(value);
}

bool isPrintable(const QVector<QVector<long double>> &matrix)
{
    for (const QVector<long double> &row : matrix) {
        for (long double value : row) {
            if (!isPrintable(value))
                return false;
        }
    }
    return true;
}

// True when every condition is stated at the point of the first: the fundamental matrix is
// then a Wronskian matrix, never singular for the fundamental set.
bool conditionsShareOnePoint(const Equation &equation)
{
    for (const InitialCondition &condition : equation.conditions) {
        // Exact on purpose: only the same point makes the matrix a Wronskian matrix.
        if (condition.point != equation.conditions.at(0).point)
            return false;
    }
    return true;
}

Step rootListStep(const QVector<Root> &roots)
{
    QVector<QString> texts;
    texts.reserve(roots.size());
    for (const Root &root : roots) {
        QString text = sixDecimalsText(static_cast<double>(root.re));
        // Exact on purpose: a real root carries a literal 0 (possibly -0) as imaginary part.
        if (root.im != 0.0L) {
            if (root.im > 0.0L)
                text += QLatin1Char('+');
            text += sixDecimalsText(static_cast<double>(root.im)) + QLatin1Char('i');
        }
        texts.append(text);
    }
    return Step(StepKind::RootList, texts);
}

// Whether the six-decimal list of roots already is the exact one: every root rational or a
// pair with rational parts, each with at most six decimals. Then a line of exact roots would only repeat it.
bool decimalsAreExact(const ExactRoots &exact)
{
    const Fraction million(1000000);
    for (const ExactRoot &root : exact.roots) {
        const bool rationalPair = root.kind == ExactRootKind::ComplexQuadratic
                                  && fmpz_is_one(fmpq_numref(root.radicand.raw()))
                                  && (root.surd * million).isInteger();
        if (root.kind != ExactRootKind::Rational && !rationalPair)
            return false;
        if (!(root.center * million).isInteger())
            return false;
    }
    return true;
}

// The roots as the factorization over the rationals gives them, each pair once with "±".
Step exactRootsStep(const ExactRoots &exact)
{
    QVector<QString> texts;
    QVector<int> multiplicities;
    for (const ExactRoot &root : exact.roots) {
        if (root.sign < 0)  // the pair was written with its + member
            continue;
        // A pair of roots from a factor without a formula is written member by member.
        texts.append(exactRootPairForm(root, ExactForm::Report));
        multiplicities.append(root.multiplicity);
        // A root of hundreds of digits says nothing a reader can use: the step says that the
        // decimals stand for the roots, with no roots of its own.
        if (texts.last().size() > maximumExactFormLength)
            return Step(StepKind::ExactRoots);
    }
    return Step(StepKind::ExactRoots, texts, multiplicities);
}

// Each fundamental solution with the power of x its repetition gives it: listing e^(-x) twice
// for a double root would teach a rule that yields no fundamental set.
Step solutionListStep(const QVector<Root> &roots)
{
    QVector<QString> texts;
    texts.reserve(roots.size());
    const QVector<quint8> powers = powersOfX(roots);
    // Written as the superposition writes them: a root with a real part of exactly 0 has no
    // exponential factor, and the zero root's solution is the constant 1, not e^(0x).
    for (int i = 0; i < roots.size(); ++i) {
        const QString text =
            powerOfXText(powers.at(i)) + rootText(roots.at(i), RootTextKind::Reduced);
        texts.append(text.isEmpty() ? QStringLiteral("1") : text);
    }
    return Step(StepKind::SolutionList, texts);
}

void appendDerivativeLines(Equation *equation)
{
    // The lines differentiate the superposition, which for a nonhomogeneous equation is only
    // its homogeneous part.
    const QLatin1String index(equation->isHomogeneous() ? "" : "<sub>h</sub>");
    for (int k = 1; k < equation->order; ++k) {
        const quint8 derivativeOrder = static_cast<quint8>(k);
        QString line;
        line.reserve(256);
        for (const Root &root : qAsConst(equation->roots)) {
            if (root.derivatives.size() < k)
                continue;
            const QString &text = root.derivatives.at(k - 1).text;
            if (text.isEmpty())
                continue;
            if (!text.startsWith(QLatin1Char('-')) && !line.isEmpty())
                line += QLatin1Char('+');
            line += text;
        }
        equation->steps.append(Step(StepKind::Derivative,
                                    {equation->letter % index % derivativeMark(derivativeOrder),
                                     line},
                                    {k}));
    }
}

// The values the homogeneous part must meet, one per condition: with a particular solution the
// constants fit what is left of each condition once y_p has taken its share. False, after a
// step that says so, when a value leaves the printed range.
bool appendHomogeneousConditions(Equation *equation)
{
    const QString letterH = equation->letter % QStringLiteral("<sub>h</sub>");
    QVector<QString> maths{equation->letter % QStringLiteral("<sub>p</sub>")};
    for (int r = 0; r < equation->order; ++r) {
        const long double value = homogeneousConditionValue(*equation, r);
        // The constants must cancel y_p's share to within the value asked; beyond the double
        // range, 80 bits leave a miss of some 10^289 at least, far beyond any tolerance.
        if (!std::isfinite(static_cast<double>(value))) {
            equation->steps.append(Step(StepKind::ValuesOverflow));
            return false;
        }
        maths.append(letterH
                     % conditionText(static_cast<quint8>(r),
                                     {equation->conditions.at(r).point, value}));
    }
    equation->steps.append(Step(StepKind::HomogeneousConditions, maths));
    return true;
}

// The conditions as the linear equations the constants solve: each row of the matrix (the
// solutions' derivatives at the condition's point) against the value the homogeneous part must
// take there.
QVector<QString> systemEquations(const Equation &equation,
                                 const QVector<QVector<long double>> &cells)
{
    QVector<QString> equations;
    for (int r = 0; r < cells.size(); ++r) {
        // A value beyond the printed range is reported where the constants are found; an entry
        // that prints as 0 without being 0 (and a row that underflowed to nothing) would show
        // equations other than those solved.
        if (!isPrintable(homogeneousConditionValue(equation, r)))
            return {};
        bool rowVanished = true;
        for (long double value : cells.at(r)) {
            if (value != 0.0L && isZeroAtSixDecimals(value))
                return {};
            rowVanished = rowVanished && value == 0.0L;
        }
        if (rowVanished)
            return {};
        QString row;
        row.reserve(128);
        for (int c = 0; c < cells.at(r).size(); ++c) {
            const long double value = cells.at(r).at(c);
            if (value == 0.0L)  // exact: only a vanished entry drops its constant
                continue;
            if (!row.isEmpty() && value > 0.0L)
                row += QLatin1Char('+');
            appendNumberText(&row, value, true);
            row += constantName(static_cast<quint8>(c + 1));
        }
        if (row.isEmpty())
            row = QStringLiteral("0");
        row += QLatin1String(" = ");
        appendNumberText(&row, homogeneousConditionValue(equation, r), false);
        equations.append(row);
    }
    return equations;
}

// The constants and the actual solution, written from the roots and the constants' values; the
// general solution stays in solutionText whenever they cannot be found.
void appendConstants(Equation *equation, const QVector<QVector<long double>> &cells)
{
    if (equation->particular.found && !appendHomogeneousConditions(equation))
        return;
    const QVector<QString> system = systemEquations(*equation, cells);
    if (!system.isEmpty())
        equation->steps.append(Step(StepKind::ConditionSystem, system));
    QVector<long double> constants(equation->order, 0.0L);
    if (!equation->computeConstants(&constants)) {
        equation->steps.append(Step(StepKind::ConstantsOutOfRange));
        return;
    }
    QVector<Fraction> precise;
    refineConstants(*equation, &constants, &precise);
    for (long double value : qAsConst(constants)) {
        if (!isPrintable(value)) {
            equation->steps.append(Step(StepKind::ValuesOverflow));
            return;
        }
    }

    QVector<QString> values;
    values.reserve(constants.size());
    for (int k = 1; k <= constants.size(); ++k) {
        QString value;
        value.reserve(32);
        value += constantName(static_cast<quint8>(k));
        value += QLatin1String(" = ");
        appendNumberText(&value, constants.at(k - 1), false);
        values.append(value);
    }
    equation->steps.append(Step(StepKind::Constants, values));
    equation->constants = constants;
    equation->preciseConstants = precise;

    QString &text = equation->solutionText;
    text = solutionWithConstantsText(fundamentalFunctionTexts(equation->roots), constants);
    if (equation->particular.found)
        text = withParticularText(text, equation->particularSolutionText);
    if (text.isEmpty())
        text = QStringLiteral("0");
    equation->steps.append(
        Step(StepKind::ActualSolution, {QString(equation->letter), equation->solutionText}));
}

Step generalSolutionStep(const Equation &equation)
{
    return Step(StepKind::GeneralSolution, {QString(equation.letter), equation.solutionText});
}

Step particularSolutionStep(const QString &name, const QString &function)
{
    return Step(StepKind::ParticularSolution, {name, function});
}

// What the fundamental matrix leaves the constants to do.
enum class MatrixOutcome
{
    Failed,     // no Wronskian exists for the order
    Solvable,   // the constants can be sought
    Overflow,   // the values leave the printed range
    Singular    // the conditions do not determine the constants, as a step has said
};

// The point a Wronskian matrix is taken at: the conditions' point, or without conditions 0,
// since the fundamental set's Wronskian vanishes nowhere when it vanishes nowhere at one point.
long double wronskianPoint(const Equation &equation)
{
    if (equation.conditionsApplied && !equation.conditions.isEmpty())
        return equation.conditions.at(0).point;
    return 0.0L;
}

// The determinant of conditions at different points, which takes the Wronskian's place.
MatrixOutcome appendDeterminantAtPoints(Equation *equation, MatrixData *matrix, long double w)
{
    matrix->wronskian = w;
    matrix->wronskianKnown = true;
    equation->steps.append(Step(StepKind::DeterminantAtPoints, {numberText(w, false)}));
    // Exact on purpose: only a true 0 is called 0 outright.
    if (w == 0.0L) {
        equation->steps.append(Step(StepKind::DeterminantZero));
        return MatrixOutcome::Singular;
    }
    // At one point the solutions of distinct roots always form a fundamental set; at different
    // points the determinant can vanish (y(0) and y'(pi/2) of sin and cos), and a typed point
    // near such a place leaves one that only rounding keeps from 0.
    QVector<long double> points;
    for (const InitialCondition &condition : qAsConst(equation->conditions))
        points.append(condition.point);
    // The balls' spread is the sharper bound; the first-order bound stands where they cannot
    // give one.
    const long double spread = determinantSpread(*equation);
    const long double bound = std::isfinite(spread)
                                  ? spread
                                  : determinantRoundingBound(matrix->cells, equation->roots, points);
    if (isNegligibleDeterminant(w, bound)) {
        equation->steps.append(Step(StepKind::DeterminantNegligible, {residualText(bound)}));
        return MatrixOutcome::Singular;
    }
    equation->steps.append(Step(StepKind::DeterminantNonZero));
    return MatrixOutcome::Solvable;
}

// The derivatives of the fundamental solutions and their matrix with its determinant. The
// fundamental set is the same with conditions or without, so it is shown in both cases: at the
// conditions' point, or at 0.
MatrixOutcome appendFundamentalMatrix(Equation *equation, MatrixData *matrix)
{
    if (equation->order > 0)
        equation->computeDerivatives(static_cast<quint8>(equation->order - 1));
    appendDerivativeLines(equation);

    long double w = 0.0L;
    if (!equation->computeWronskian(&w, &matrix->cells)) {
        equation->steps.append(Step(StepKind::WronskianUndetermined));
        return MatrixOutcome::Failed;
    }
    // The matrix window prints the cells, so it is offered only when all of them are numbers.
    matrix->available = isPrintable(matrix->cells);
    if (!matrix->available || !isPrintable(w)) {
        equation->steps.append(Step(StepKind::WronskianUndetermined));
        equation->steps.append(Step(StepKind::FundamentalSetFromRoots));
        return MatrixOutcome::Overflow;
    }
    // At different points the matrix holds each solution's derivative at its own condition's
    // point: its determinant is no Wronskian, and a zero one says nothing about the solutions.
    if (equation->conditionsApplied && !conditionsShareOnePoint(*equation))
        return appendDeterminantAtPoints(equation, matrix, w);
    if (w == 0.0L) {
        // At one point the solutions of distinct roots, each repetition with its own power of
        // x, always form a fundamental set: a W of 0 there is an underflow, not a fact.
        equation->steps.append(Step(StepKind::WronskianUnderflow));
        equation->steps.append(Step(StepKind::FundamentalSetFromRoots));
        return MatrixOutcome::Solvable;
    }
    matrix->wronskian = w;
    matrix->wronskianKnown = true;
    equation->steps.append(Step(StepKind::Wronskian, {numberText(wronskianPoint(*equation), false),
                                                      numberText(w, false)}));
    equation->steps.append(Step(StepKind::WronskianNonZero));
    return MatrixOutcome::Solvable;
}

// The constants from the conditions, once the general solution stands, as far as the matrix
// allows.
void appendConditionSteps(Equation *equation, MatrixOutcome fundamental,
                          const QVector<QVector<long double>> &cells)
{
    if (fundamental == MatrixOutcome::Overflow)
        equation->steps.append(Step(StepKind::ValuesOverflow));
    else if (fundamental == MatrixOutcome::Solvable)
        appendConstants(equation, cells);
}

// The particular solution found, and the general solution it completes. Its text is kept with
// it, since the actual solution ends with it too.
void appendParticularAndGeneral(Equation *equation, const QString &letterP,
                                const QString &variationText = QString())
{
    QString text = particularText(equation->particular);
    if (!variationText.isEmpty()) {
        if (text == QLatin1String("0"))
            text.clear();
        else if (!variationText.startsWith(QLatin1Char('-')))
            text += QLatin1Char('+');
        text += variationText;
        // The answer holds where the right side is continuous, and says so.
        const QString interval = intervalText(*equation->variation);
        if (!interval.isEmpty())
            text = QCoreApplication::translate("Result", "%1, for %2").arg(text, interval);
    }
    equation->particularSolutionText = text;
    equation->steps.append(particularSolutionStep(letterP, text));
    equation->solutionText = withParticularText(equation->solutionText, text);
}

// The particular solution of a right side with exponentials, sines or cosines: for each group
// of terms with one exponential and frequency, why its trial function has the form it has and
// the coefficients that substituting it gives; then their sum and the general solution.
void appendGroupSteps(Equation *equation)
{
    const QVector<ParticularGroup> &groups = equation->particular.groups;
    const QString letterP = equation->letter % QStringLiteral("<sub>p</sub>");
    if (groups.size() > 1)
        equation->steps.append(
            Step(StepKind::ParticularGroups, {letterP}, {static_cast<int>(groups.size())}));
    for (int i = 0; i < groups.size(); ++i) {
        const ParticularGroup &group = groups.at(i);
        const RightSideGroup &right = group.rightSide;
        const QString name = groups.size() == 1
                                 ? letterP
                                 : equation->letter % QStringLiteral("<sub>p")
                                       % integerText(i + 1) % QStringLiteral("</sub>");
        // Exact on purpose: the reader writes a literal 0 where there is no sine or cosine.
        const bool trigonometric = right.frequency != 0.0L;
        equation->steps.append(Step(StepKind::GroupTrial,
                                    {rightSideGroupText(right),
                                     exponentRateText(right.rate, right.frequency), name,
                                     groupTrialText(group), powerOfXText(group.power)},
                                    {group.power, trigonometric ? 1 : 0}));
        equation->steps.append(Step(StepKind::GroupCoefficients,
                                    {name, groupCoefficientsText(group),
                                     particularGroupText(group)}));
    }
}

// The particular solution of a nonhomogeneous equation and the general solution it completes;
// solutionText becomes that general solution. False, after a step that says why, when none
// was found: solutionText then keeps the homogeneous part alone.
bool appendParticular(Equation *equation)
{
    const QString letterP = equation->letter % QStringLiteral("<sub>p</sub>");
    ParticularReason reason;
    // A right side whose summands undetermined coefficients cannot all take splits: the method
    // answers the summands it solves, variation of parameters the rest.
    QVector<int> outside;
    std::shared_ptr<const Variation> variation;
    QString point;
    bool found = findParticularSolution(equation, &reason, &outside);
    if (found && !outside.isEmpty()) {
        found = buildVariation(*equation, outside, &variation, &reason, &point);
        equation->variation = variation;
        if (found && !addVariationShares(equation)) {
            reason = {ParticularFailure::IntegralInaccurate, QString()};
            found = false;
        }
        if (!found) {
            equation->variation.reset();
            equation->particular = ParticularSolution();
            equation->particularAtConditions.clear();
        }
    }
    if (!found) {
        equation->steps.append(Step(StepKind::ParticularNotDetermined, {reason.term, point},
                                    {static_cast<int>(reason.failure), maximumRightSideDegree,
                                     maximumExpandedTerms}));
        return false;
    }
    const ParticularSolution &particular = equation->particular;
    // Without summands of its own, undetermined coefficients has nothing to show.
    const bool classPart = !variation || !particular.rightSide.isEmpty();
    if (classPart && particular.rightSideRewritten) {
        // The summands left to variation of parameters follow as typed, so that the step
        // still shows the whole side.
        QString expanded = rightSideExpansionText(particular.rightSide);
        if (variation) {
            const QString rest = forcingText(equation->rightText, variation->forcing);
            expanded += (rest.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral("+"))
                        + rest;
        }
        equation->steps.append(Step(StepKind::RightSideExpanded, {expanded}));
    }
    const QString variationText =
        variation ? appendVariationSteps(equation, classPart) : QString();
    if (!classPart) {
        appendParticularAndGeneral(equation, letterP, variationText);
        return true;
    }
    if (!particular.groups.isEmpty()) {
        appendGroupSteps(equation);
        appendParticularAndGeneral(equation, letterP, variationText);
        return true;
    }
    // Only the zero polynomial gives a single coefficient of exactly 0.
    if (particular.coefficients.size() == 1 && particular.coefficients.at(0) == 0.0L) {
        equation->steps.append(Step(StepKind::PolynomialZero, {letterP}));
    } else {
        const int degree = particular.coefficients.size() - 1;
        equation->steps.append(Step(StepKind::PolynomialTrial,
                                    {letterP, trialText(particular.power, degree)},
                                    {degree, particular.power}));
        // The same step as for a group of exponentials, sines and cosines: what substituting
        // the trial gives.
        equation->steps.append(Step(StepKind::GroupCoefficients,
                                    {letterP, polynomialCoefficientsText(particular),
                                     particularText(particular)}));
    }

    appendParticularAndGeneral(equation, letterP, variationText);
    return true;
}

} // namespace

bool Equation::solveEquation(MatrixData *matrix)
{
    bool solved = true;
    steps.append(Step(StepKind::CharacteristicPolynomial,
                      {characteristicPolynomialText(tokens, QLatin1Char('r'))}));
    solveCharacteristic(this, &solved, &steps);
    if (!solved)
        return false;

    orderRoots(&roots);
    steps.append(rootTypeStep(roots));
    steps.append(rootListStep(roots));
    if (exactRoots.available && !decimalsAreExact(exactRoots))
        steps.append(exactRootsStep(exactRoots));
    steps.append(solutionListStep(roots));
    const bool homogeneous = isHomogeneous();
    QString superposition = superpositionText();
    // The superposition solves the left side alone: for a nonhomogeneous equation it is only
    // the homogeneous part of the solution, and the report must not call it y.
    if (!homogeneous)
        superposition = letter % QStringLiteral("<sub>h</sub> = ") % solutionText;
    steps.append(Step(StepKind::Superposition, {superposition}));
    // One order for every report: the fundamental set and its matrix, the particular solution,
    // the general solution, then the constants the conditions give.
    MatrixData spare;
    MatrixData *cells = matrix != nullptr ? matrix : &spare;
    const MatrixOutcome fundamental = appendFundamentalMatrix(this, cells);
    if (fundamental == MatrixOutcome::Failed)
        return false;
    const bool particularKnown = homogeneous || appendParticular(this);
    // Without a particular solution only the homogeneous part is known, which the
    // superposition has already stated.
    if (particularKnown)
        steps.append(generalSolutionStep(*this));
    if (!conditionsApplied)
        return true;
    // One condition per derivative order is needed; with fewer the constants are undetermined.
    if (conditions.size() < order) {
        steps.append(
            Step(StepKind::ConditionsTooFew, {}, {order, static_cast<int>(conditions.size())}));
        return true;
    }
    if (!particularKnown) {
        steps.append(Step(StepKind::ConditionsNeedParticular));
        return true;
    }
    appendConditionSteps(this, fundamental, cells->cells);
    return true;
}

QString Equation::superpositionText()
{
    const QVector<QString> functions = fundamentalFunctionTexts(roots);
    solutionText.clear();
    solutionText.reserve(32 * roots.size());
    for (int i = 0; i < functions.size(); ++i) {
        if (i > 0)
            solutionText += QLatin1Char('+');
        solutionText += constantName(static_cast<quint8>(i + 1)) % functions.at(i);
    }
    return letter % QStringLiteral(" = ") % solutionText;
}
