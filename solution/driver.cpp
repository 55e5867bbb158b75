#include "equation/equation.h"

#include "equation/classification.h"
#include "roots/ordering.h"
#include "roots/solvers.h"
#include "solution/constants.h"
#include "solution/derivatives.h"
#include "solution/numbertext.h"
#include "solution/repetition.h"

#include <QStringBuilder>

#include <cmath>

namespace {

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

QString solutionListText(const QVector<Root> &roots)
{
    QString text = QStringLiteral("solutions of differential equation: ");
    text.reserve(text.size() + 32 * roots.size());
    for (int i = 0; i < roots.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        text += rootText(roots.at(i), RootTextKind::Full);
    }
    return text;
}

void appendDerivativeLines(Equation *equation)
{
    const QString equals = QStringLiteral(" = ");
    for (int k = 1; k < equation->order; ++k) {
        const quint8 derivativeOrder = static_cast<quint8>(k);
        QString line = ordinal(derivativeOrder) % QStringLiteral(" derivative: ")
                       % equation->letter % derivativeMark(derivativeOrder) % equals;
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

// The constants by Cramer's rule and the actual solution; the general solution stays in
// solutionText whenever they cannot be found.
void appendConstants(Equation *equation, long double w)
{
    QVector<long double> constants(equation->order, 0.0L);
    equation->computeConstants(w, &constants);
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

    for (int k = 1; k <= constants.size(); ++k)
        substituteConstants(&equation->solutionText, static_cast<quint8>(k), constants.at(k - 1));
    if (equation->solutionText.isEmpty())
        equation->solutionText = QStringLiteral("0");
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
    matrix->wronskian = w;
    equation->steps.append(wronskianLine % numberText(w, false)
                           % QStringLiteral(" (see fundamental matrix)"));

    // Exact on purpose: a Wronskian that merely prints as 0 still gives the constants.
    if (w == 0.0L) {
        equation->steps.append(QStringLiteral("solutions don't form general solution"));
        return true;
    }
    equation->steps.append(QStringLiteral("wronskian is non-zero => solutions form a general "
                                          "solution"));
    equation->steps.append(QStringLiteral("general solution: ") % equation->letter
                           % QStringLiteral(" = ") % equation->solutionText);
    appendConstants(equation, w);
    return true;
}

} // namespace

bool Equation::solveEquation(MatrixData *matrix)
{
    bool solved = true;
    const QString description = solveCharacteristic(this, &solved);
    steps.append(QStringLiteral("characteristic equation: ") + description);
    if (!solved)
        return false;

    orderRoots(&roots);
    steps.append(rootTypeText(roots));
    steps.append(rootListText(roots));
    steps.append(solutionListText(roots));
    steps.append(QStringLiteral("according to Principle of superposition: ")
                 % superpositionText());
    if (!conditionsApplied)
        return true;
    // One condition per derivative order is needed; with fewer the constants are undetermined.
    if (conditions.size() < order) {
        steps.append(QStringLiteral("initial conditions not applied: %1 needed, %2 given")
                         .arg(order)
                         .arg(conditions.size()));
        return true;
    }
    refreshRepeatedPointValues(this);

    // A caller that keeps no matrix still gets the report; the matrix then goes with the call.
    MatrixData spare;
    return solveWithConditions(this, matrix != nullptr ? matrix : &spare);
}

QString Equation::superpositionText()
{
    const QVector<quint8> powers = powersOfX(roots);
    solutionText.clear();
    solutionText.reserve(32 * roots.size());
    for (int i = 0; i < roots.size(); ++i) {
        if (i > 0)
            solutionText += QLatin1Char('+');
        solutionText += constantName(static_cast<quint8>(i + 1)) % powerOfXText(powers.at(i))
                        % rootText(roots.at(i), RootTextKind::Reduced);
    }
    return letter % QStringLiteral(" = ") % solutionText;
}
