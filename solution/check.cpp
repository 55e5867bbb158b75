#include "solution/check.h"

#include "equation/equation.h"
#include "equation/regroup.h"
#include "solution/evaluation.h"
#include "solution/numbertext.h"
#include "solution/particular.h"
#include "solution/repetition.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace {

// The points of the plotted range the equation is checked at, besides the condition points.
const int rangePoints = 9;

// d^k/dx^k of x^power e^((rate + i frequency) x) at x, as a complex value whose real part belongs
// to the cosine and imaginary part to the sine (Leibniz on the power and the exponential), and
// in *size the sum of the moduli of the Leibniz summands: what the value is judged against.
struct TermDerivative
{
    long double re = 0.0L;
    long double im = 0.0L;
    long double size = 0.0L;
};

// The size is taken with |lambda| raised to the scale of the roots: a root that is zero up to
// rounding (1e-20 where its neighbours are 0.05) leaves a residual of 1e-20 times the others,
// which is nothing at the scale of the problem but everything against its own tiny terms.
TermDerivative termDerivative(const ReportedTerm &term, int k, long double x,
                              long double rootScale)
{
    const long double rho = std::max(hypotl(term.rate, term.frequency), rootScale);
    const long double growth = expl(term.rate * x);
    const long double angle = term.frequency * x;
    const long double eRe = growth * cosl(angle);
    const long double eIm = growth * sinl(angle);
    // lambda^(k - j) for j from k down, built up by multiplication.
    TermDerivative result;
    long double binomial = 1.0L;  // C(k, j)
    long double falling = 1.0L;   // power! / (power - j)!
    for (int j = 0; j <= std::min<int>(k, term.power); ++j) {
        if (j > 0) {
            binomial = binomial * static_cast<long double>(k - j + 1) / static_cast<long double>(j);
            falling *= static_cast<long double>(term.power - j + 1);
        }
        long double lRe = 1.0L, lIm = 0.0L;
        for (int t = 0; t < k - j; ++t) {
            const long double next = lRe * term.rate - lIm * term.frequency;
            lIm = lRe * term.frequency + lIm * term.rate;
            lRe = next;
        }
        const long double factor = binomial * falling * powl(x, term.power - j);
        const long double sRe = factor * (lRe * eRe - lIm * eIm);
        const long double sIm = factor * (lRe * eIm + lIm * eRe);
        result.re += sRe;
        result.im += sIm;
        result.size += fabsl(factor) * powl(rho, k - j) * growth;
    }
    return result;
}

// The term's k-th derivative at x (coefficient included) and its size.
void addTerm(const ReportedTerm &term, int k, long double x, long double weight,
             long double rootScale, long double *value, long double *size)
{
    const TermDerivative d = termDerivative(term, k, x, rootScale);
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

// The right side R(x) at x, or 0 while only the homogeneous part is checked.
long double rightSideValue(const QVector<long double> &polynomial, long double x)
{
    long double sum = 0.0L;
    for (int k = polynomial.size() - 1; k >= 0; --k)
        sum = sum * x + polynomial.at(k);
    return sum;
}

// |L[terms](x) - R(x)| relative to the size of what was added; false when a value overflowed.
bool equationResidualAt(const Equation &equation, const QVector<ReportedTerm> &terms,
                        const QVector<long double> &polynomial, long double x,
                        long double *residual)
{
    long double value = -rightSideValue(polynomial, x);
    long double size = fabsl(value);
    for (const Token &token : equation.tokens) {
        for (const ReportedTerm &term : terms)
            addTerm(term, token.derivative, x, token.value, rootScaleOf(equation), &value,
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
        for (const InitialCondition &condition : equation.conditions)
            points.append(condition.point);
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
    long double worst = 0.0L;
    *finite = true;
    const int count = std::min<int>(equation.conditions.size(), equation.order);
    for (int r = 0; r < count; ++r) {
        const InitialCondition &condition = equation.conditions.at(r);
        long double value = -condition.value;
        long double size = fabsl(condition.value);
        for (const ReportedTerm &term : terms)
            addTerm(term, r, condition.point, 1.0L, rootScaleOf(equation), &value, &size);
        if (!std::isfinite(value) || !std::isfinite(size)) {
            *finite = false;
            return worst;
        }
        if (size > 0.0L)
            worst = std::max(worst, fabsl(value) / size);
    }
    return worst;
}

} // namespace

QVector<ReportedTerm> reportedTerms(const Equation &equation)
{
    QVector<ReportedTerm> terms;
    const QVector<quint8> powers = powersOfX(equation.roots);
    const bool actual = equation.constants.size() == equation.roots.size()
                        && !equation.constants.isEmpty();
    for (int i = 0; i < equation.roots.size(); ++i) {
        const Root &root = equation.roots.at(i);
        ReportedTerm term;
        term.power = powers.at(i);
        term.rate = root.re;
        // Exact on purpose: a real root carries a literal 0, and the member of a pair with the
        // positive imaginary part is the cosine solution.
        if (root.im != 0.0L) {
            term.frequency = fabsl(root.im);
            term.trig = root.im > 0.0L ? TrigKind::Cos : TrigKind::Sin;
        }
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
    }
    return terms;
}

CheckResult checkSolution(const Equation &equation)
{
    CheckResult result;
    const QVector<ReportedTerm> terms = reportedTerms(equation);
    QVector<long double> polynomial;
    QString reason;
    if (equation.particular.found
        && !readRightSidePolynomial(equation.rightText, equation.letter, &polynomial, &reason))
        return result;
    const QVector<QVector<ReportedTerm>> functions = functionsToCheck(equation, terms);
    const QVector<long double> points = checkPoints(equation);
    for (const QVector<ReportedTerm> &function : functions) {
        // Only the particular solution answers the right side; each fundamental solution
        // answers 0.
        const bool withRightSide = function.isEmpty() || function.first().constant == 0;
        const QVector<long double> right = withRightSide ? polynomial : QVector<long double>();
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

QString checkStepText(const Equation &equation, const CheckResult &result)
{
    const QString equationText = symbolicForm(equation.leftText) % QStringLiteral(" = ")
                                 % (equation.particular.found ? equation.rightText
                                                              : QStringLiteral("0"));
    const QString subject = equation.constants.isEmpty()
                                ? QStringLiteral("each solution")
                                : QString(equation.letter);
    if (!result.evaluated)
        return QStringLiteral("check failed: substituting ") % subject % QStringLiteral(" into ")
               % equationText % QStringLiteral(" gives no finite value at any point checked");
    QString text = (result.passed ? QStringLiteral("check: ") : QStringLiteral("check failed: "))
                   % QStringLiteral("substituting ") % subject % QStringLiteral(" into ")
                   % equationText % QStringLiteral(" leaves at most ")
                   % residualText(result.equationResidual)
                   % QStringLiteral(" of the size of its terms");
    if (result.conditionsChecked)
        text += QStringLiteral("; the conditions hold to ")
                % residualText(result.conditionResidual);
    if (!result.passed)
        text += QStringLiteral(", more than the tolerance of ") % residualText(checkTolerance)
                % QStringLiteral(", so what was found is not a solution");
    return text;
}
