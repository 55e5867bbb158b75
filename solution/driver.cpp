#include "equation/equation.h"

#include "equation/classification.h"
#include "roots/ordering.h"
#include "roots/solvers.h"
#include "solution/constants.h"
#include "equation/numbertext.h"
#include "solution/particular.h"
#include "solution/repetition.h"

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

// Every number reaches the report narrowed to double precision, so an extended value beyond
// the double range would print as inf although it is finite.
bool isPrintable(long double value)
{
    return std::isfinite(static_cast<double>(value));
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

QString overflowText()
{
    return QStringLiteral("constants cannot be determined because the values overflow");
}

QString rootListText(const QVector<Root> &roots)
{
    QString text = QStringLiteral("roots of characteristic equation: ");
    text.reserve(text.size() + 24 * roots.size());
    for (int i = 0; i < roots.size(); ++i) {
        const Root &root = roots.at(i);
        if (i > 0)
            text += QStringLiteral(", ");
        text += sixDecimalsText(static_cast<double>(root.re));
        // Exact on purpose: a real root carries a literal 0 (possibly -0) as imaginary part.
        if (root.im != 0.0L) {
            if (root.im > 0.0L)
                text += QLatin1Char('+');
            text += sixDecimalsText(static_cast<double>(root.im)) + QLatin1Char('i');
        }
    }
    return text;
}

// Each fundamental solution with the power of x its repetition gives it: listing e^(-x) twice
// for a double root would teach a rule that yields no fundamental set.
QString solutionListText(const QVector<Root> &roots)
{
    QString text = QStringLiteral("solutions of differential equation: ");
    text.reserve(text.size() + 32 * roots.size());
    const QVector<quint8> powers = powersOfX(roots);
    for (int i = 0; i < roots.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        text += powerOfXText(powers.at(i)) + rootText(roots.at(i), RootTextKind::Full);
    }
    return text;
}

void appendDerivativeLines(Equation *equation)
{
    const QString equals = QStringLiteral(" = ");
    // The lines differentiate the superposition, which for a nonhomogeneous equation is only
    // its homogeneous part.
    const QLatin1String index(equation->isHomogeneous() ? "" : "<sub>h</sub>");
    for (int k = 1; k < equation->order; ++k) {
        const quint8 derivativeOrder = static_cast<quint8>(k);
        QString line = ordinal(derivativeOrder) % QStringLiteral(" derivative: ")
                       % equation->letter % index % derivativeMark(derivativeOrder) % equals;
        line.reserve(256);
        const int emptyLength = line.size();
        for (const Root &root : qAsConst(equation->roots)) {
            if (root.derivatives.size() < k)
                continue;
            const QString &text = root.derivatives.at(k - 1).text;
            if (text.isEmpty())
                continue;
            if (!text.startsWith(QLatin1Char('-')) && line.size() > emptyLength)
                line += QLatin1Char('+');
            line += text;
        }
        equation->steps.append(line);
    }
}

// The values the homogeneous part must meet, one per condition: with a particular solution the
// constants fit what is left of each condition once y_p has taken its share. False, after a
// step that says so, when a value leaves the printed range.
bool appendHomogeneousConditions(Equation *equation)
{
    const QString letterH = equation->letter % QStringLiteral("<sub>h</sub>");
    QString line = QStringLiteral("the constants solve the system with each condition's value "
                                  "minus ")
                   % equation->letter
                   % QStringLiteral("<sub>p</sub> (or its derivative) at that point: ");
    for (int r = 0; r < equation->order; ++r) {
        const long double value = homogeneousConditionValue(*equation, r);
        if (!isPrintable(value)) {
            equation->steps.append(overflowText());
            return false;
        }
        if (r > 0)
            line += QStringLiteral(", ");
        line += letterH % derivativeMark(static_cast<quint8>(r)) % QLatin1Char('(')
                % numberText(equation->conditions.at(r).point, false) % QStringLiteral(") = ")
                % numberText(value, false);
    }
    equation->steps.append(line);
    return true;
}

// The conditions as the linear equations the constants solve: each row of the matrix (the
// solutions' derivatives at the condition's point) against the value the homogeneous part must
// take there.
QString systemText(const Equation &equation, const QVector<QVector<long double>> &cells)
{
    QString text = QStringLiteral("the conditions as equations in the constants: ");
    for (int r = 0; r < cells.size(); ++r) {
        // A value beyond the printed range is reported where the constants are found; an entry
        // that prints as 0 without being 0 (and a row that underflowed to nothing) would show
        // equations other than those solved.
        if (!isPrintable(homogeneousConditionValue(equation, r)))
            return QString();
        bool rowVanished = true;
        for (long double value : cells.at(r)) {
            if (value != 0.0L && isZeroAtSixDecimals(value))
                return QString();
            rowVanished = rowVanished && value == 0.0L;
        }
        if (rowVanished)
            return QString();
        if (r > 0)
            text += QStringLiteral(", ");
        QString row;
        for (int c = 0; c < cells.at(r).size(); ++c) {
            const long double value = cells.at(r).at(c);
            if (value == 0.0L)  // exact: only a vanished entry drops its constant
                continue;
            if (!row.isEmpty() && value > 0.0L)
                row += QLatin1Char('+');
            row += numberText(value, true) % constantName(static_cast<quint8>(c + 1));
        }
        text += (row.isEmpty() ? QStringLiteral("0") : row) % QStringLiteral(" = ")
                % numberText(homogeneousConditionValue(equation, r), false);
    }
    return text;
}

// The constants and the actual solution, written from the roots and the constants' values; the
// general solution stays in solutionText whenever they cannot be found.
void appendConstants(Equation *equation, const QVector<QVector<long double>> &cells)
{
    if (equation->particular.found && !appendHomogeneousConditions(equation))
        return;
    const QString system = systemText(*equation, cells);
    if (!system.isEmpty())
        equation->steps.append(system);
    QVector<long double> constants(equation->order, 0.0L);
    if (!equation->computeConstants(&constants)) {
        equation->steps.append(QStringLiteral("constants cannot be determined because the values "
                                              "leave the range of the arithmetic"));
        return;
    }
    for (long double value : qAsConst(constants)) {
        if (!isPrintable(value)) {
            equation->steps.append(overflowText());
            return;
        }
    }

    QString line = QStringLiteral("constants: ");
    for (int k = 1; k <= constants.size(); ++k) {
        if (k > 1)
            line += QStringLiteral(", ");
        line += constantName(static_cast<quint8>(k)) % QStringLiteral(" = ")
                % numberText(constants.at(k - 1), false);
    }
    equation->steps.append(line);
    equation->constants = constants;

    QString &text = equation->solutionText;
    text = solutionWithConstantsText(fundamentalFunctionTexts(equation->roots), constants);
    if (equation->particular.found)
        text = withParticularText(text, particularText(equation->particular));
    if (text.isEmpty())
        text = QStringLiteral("0");
    equation->steps.append(QStringLiteral("actual solution: ") % equation->letter
                           % QStringLiteral(" = ") % equation->solutionText);
}

// From the derivatives to the actual solution; false only when no Wronskian exists for the order.
bool solveWithConditions(Equation *equation, MatrixData *matrix)
{
    if (equation->order > 0)
        equation->computeDerivatives(static_cast<quint8>(equation->order - 1));
    appendDerivativeLines(equation);

    const QString wronskianLine = QStringLiteral("wronskian: W = ");
    long double w = 0.0L;
    if (!equation->computeWronskian(&w, &matrix->cells)) {
        equation->steps.append(wronskianLine + QStringLiteral("cannot be determined"));
        return false;
    }
    // The matrix window prints the cells, so it is offered only when all of them are numbers.
    matrix->available = isPrintable(matrix->cells);
    if (!matrix->available || !isPrintable(w)) {
        equation->steps.append(wronskianLine + QStringLiteral("cannot be determined"));
        equation->steps.append(overflowText());
        return true;
    }
    // At different points the matrix holds each solution's derivative at its own condition's
    // point: its determinant is no Wronskian, and a zero one says nothing about the solutions.
    if (!conditionsShareOnePoint(*equation)) {
        matrix->wronskian = w;
        matrix->wronskianKnown = true;
        equation->steps.append(QStringLiteral("the conditions are at different points, so the "
                                              "determinant of their matrix takes the place of "
                                              "the Wronskian: D = ")
                               % numberText(w, false) % QStringLiteral(" (see fundamental matrix)"));
        // Exact on purpose: a determinant that merely prints as 0 still gives the constants.
        if (w == 0.0L) {
            equation->steps.append(QStringLiteral("the determinant is 0 => these conditions do "
                                                  "not determine the constants"));
            return true;
        }
        equation->steps.append(QStringLiteral("the determinant is non-zero => the solutions form "
                                              "a general solution and the conditions determine "
                                              "the constants"));
    } else if (w == 0.0L) {
        // At one point the solutions of distinct roots, each repetition with its own power of
        // x, always form a fundamental set: a W of 0 there is an underflow, not a fact.
        equation->steps.append(QStringLiteral("wronskian: W is too small to be represented "
                                              "(it underflows)"));
        equation->steps.append(QStringLiteral("the roots give a fundamental set => solutions "
                                              "form a general solution"));
    } else {
        matrix->wronskian = w;
        matrix->wronskianKnown = true;
        equation->steps.append(QStringLiteral("wronskian: W(")
                               % numberText(equation->conditions.at(0).point, false)
                               % QStringLiteral(") = ") % numberText(w, false)
                               % QStringLiteral(" (see fundamental matrix)"));
        equation->steps.append(QStringLiteral("wronskian is non-zero => solutions form a "
                                              "general solution"));
    }
    // With a particular solution the general solution was stated together with it.
    if (!equation->particular.found)
        equation->steps.append(QStringLiteral("general solution: ") % equation->letter
                               % QStringLiteral(" = ") % equation->solutionText);
    appendConstants(equation, matrix->cells);
    return true;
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
            QStringLiteral("undetermined coefficients: the right side has ")
            % integerText(groups.size())
            % QStringLiteral(" groups of terms, one for each exponential and frequency; each "
                             "group gets its own trial function, and ")
            % letterP % QStringLiteral(" is the sum of their particular solutions"));
    for (int i = 0; i < groups.size(); ++i) {
        const ParticularGroup &group = groups.at(i);
        const RightSideGroup &right = group.rightSide;
        const QString name = groups.size() == 1
                                 ? letterP
                                 : equation->letter % QStringLiteral("<sub>p")
                                       % integerText(i + 1) % QStringLiteral("</sub>");
        const QString rate = exponentRateText(right.rate, right.frequency);
        QString line = QStringLiteral("undetermined coefficients for the right side's ")
                       % rightSideGroupText(right) % QStringLiteral(": ");
        if (group.power == 0) {
            line += rate % QStringLiteral(" is not a root of the characteristic equation, so ");
        } else {
            line += rate % QStringLiteral(" is a root of multiplicity ")
                    % integerText(group.power)
                    % QStringLiteral(" of the characteristic equation, so the trial function "
                                     "gets a factor ")
                    % powerOfXText(group.power) % QStringLiteral(": ");
        }
        line += name % QStringLiteral(" = ") % groupTrialText(group);
        // Exact on purpose: the reader writes a literal 0 where there is no sine or cosine.
        if (right.frequency != 0.0L)
            line += QStringLiteral(", with both the cosine and the sine because each "
                                   "derivative turns one into the other");
        equation->steps.append(line);
        equation->steps.append(QStringLiteral("substituting ") % name
                               % QStringLiteral(" and comparing coefficients: ")
                               % groupCoefficientsText(group) % QStringLiteral(", so ") % name
                               % QStringLiteral(" = ") % particularGroupText(group));
    }
    const QString text = particularText(equation->particular);
    equation->steps.append(QStringLiteral("particular solution: ") % letterP
                           % QStringLiteral(" = ") % text);
    equation->solutionText = withParticularText(equation->solutionText, text);
    equation->steps.append(QStringLiteral("general solution: ") % equation->letter
                           % QStringLiteral(" = ") % equation->solutionText);
}

// The particular solution of a nonhomogeneous equation and the general solution it completes;
// solutionText becomes that general solution. False, after a step that says why, when none
// was found: solutionText then keeps the homogeneous part alone.
bool appendParticular(Equation *equation)
{
    const QString letterP = equation->letter % QStringLiteral("<sub>p</sub>");
    QString reason;
    if (!findParticularSolution(equation, &reason)) {
        equation->steps.append(QStringLiteral("particular solution not determined: ") % reason);
        return false;
    }
    const ParticularSolution &particular = equation->particular;
    if (!particular.groups.isEmpty()) {
        appendGroupSteps(equation);
        return true;
    }
    QString method = QStringLiteral("undetermined coefficients: ");
    // Only the zero polynomial gives a single coefficient of exactly 0.
    if (particular.coefficients.size() == 1 && particular.coefficients.at(0) == 0.0L) {
        method += QStringLiteral("the right side is the polynomial 0, so ") % letterP
                  % QStringLiteral(" = 0");
    } else {
        const int degree = particular.coefficients.size() - 1;
        method += QStringLiteral("the right side is a polynomial of degree ")
                  % integerText(degree);
        if (particular.power == 0)
            method += QStringLiteral(" and 0 is not a root of the characteristic equation");
        else
            method += QStringLiteral(" and 0 is a root of multiplicity ")
                      % integerText(particular.power)
                      % QStringLiteral(" of the characteristic equation");
        method += QStringLiteral(", so ") % letterP % QStringLiteral(" = ")
                  % trialText(particular.power, degree);
    }
    equation->steps.append(method);

    const QString text = particularText(particular);
    equation->steps.append(QStringLiteral("particular solution: ") % letterP
                           % QStringLiteral(" = ") % text);
    equation->solutionText = withParticularText(equation->solutionText, text);
    equation->steps.append(QStringLiteral("general solution: ") % equation->letter
                           % QStringLiteral(" = ") % equation->solutionText);
    return true;
}

} // namespace

bool Equation::solveEquation(MatrixData *matrix)
{
    bool solved = true;
    QVector<QString> methodSteps;
    steps.append(QStringLiteral("characteristic polynomial: ")
                 % characteristicPolynomialText(tokens, QLatin1Char('r')) % QStringLiteral(" = 0"));
    const QString description = solveCharacteristic(this, &solved, &methodSteps);
    steps.append(QStringLiteral("characteristic equation: ") + description);
    steps += methodSteps;
    if (!solved)
        return false;

    orderRoots(&roots);
    steps.append(rootTypeText(roots));
    steps.append(rootListText(roots));
    steps.append(solutionListText(roots));
    const bool homogeneous = isHomogeneous();
    QString superposition = superpositionText();
    // The superposition solves the left side alone: for a nonhomogeneous equation it is only
    // the homogeneous part of the solution, and the report must not call it y.
    if (!homogeneous)
        superposition = letter % QStringLiteral("<sub>h</sub> = ") % solutionText;
    steps.append(QStringLiteral("according to Principle of superposition: ") % superposition);
    const bool particularKnown = homogeneous || appendParticular(this);
    if (!conditionsApplied)
        return true;
    // One condition per derivative order is needed; with fewer the constants are undetermined.
    if (conditions.size() < order) {
        steps.append(QStringLiteral("initial conditions not applied: %1 needed, %2 given")
                         .arg(order)
                         .arg(conditions.size()));
        return true;
    }
    if (!particularKnown) {
        steps.append(QStringLiteral("initial conditions not applied: they hold for the solution "
                                    "of the nonhomogeneous equation, which needs the particular "
                                    "solution"));
        return true;
    }
    // A caller that keeps no matrix still gets the report; the matrix then goes with the call.
    MatrixData spare;
    return solveWithConditions(this, matrix != nullptr ? matrix : &spare);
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
