/*
 * Turns a right side that needs variation of parameters into a checked solution record, and writes
 * that solution out as rich text steps. buildVariation reads f, builds the Wronskian and the
 * kernels, fixes the interval, and then tries for closed antiderivatives, keeping numeric
 * integrals where that fails. Its result is meant to be stored in the equation, since
 * addVariationShares and appendVariationSteps both read it from there. The first adds y_p's values
 * at the conditions' points to the numbers the conditions use; the second appends the steps and
 * returns the text of y_p's part. The helpers before them compute the determinant and format the
 * functions, kernels and integrals.
 */
#include "solution/variationsolution.h"

#include "equation/equation.h"
#include "equation/rightterms.h"
#include "equation/numbertext.h"
#include "solution/antiderivative.h"
#include "solution/closedformtext.h"
#include "solution/integrand.h"
#include "solution/particular.h"
#include "solution/variationcheck.h"

#include <QStringBuilder>

#include <cmath>

namespace {

QString indexed(const QString &name, int index)
{
    return name % QStringLiteral("<sub>") % integerText(index) % QStringLiteral("</sub>");
}

// The fundamental solution in the variable, as the solution list writes it: a power, an
// exponential and a sine or cosine, "1" for the constant.
QString functionText(const SolutionTerm &term, QChar variable)
{
    QString text;
    if (term.power == 1)
        text += variable;
    else if (term.power > 1)
        text += variable % QStringLiteral("<sup>") % integerText(term.power)
                % QStringLiteral("</sup>");
    // A rate that would print as 0 is left out, so no e to the power 0x appears.
    if (!isZeroAtSixDecimals(term.rate))
        text += QStringLiteral("e<sup>") % decimalsText(term.rate, true) % variable
                % QStringLiteral("</sup>");
    // Exact on purpose: a real root's solution has the literal frequency 0.
    if (term.frequency != 0.0L)
        text += (term.sine ? QStringLiteral("sin(") : QStringLiteral("cos("))
                % numberText(term.frequency, true) % variable % QLatin1Char(')');
    // Nothing has been written for power 0, rate 0 and frequency 0, which is the constant
    // solution.
    return text.isEmpty() ? QStringLiteral("1") : text;
}

// f in the variable: the typed summands with each x written as the variable, in parentheses
// unless f is one function, power or x alone.
QString forcingIn(const Equation &equation, const Forcing &forcing, QChar variable)
{
    QString text = forcingText(equation.rightText, forcing);
    // The summands' x nodes, by their place in the text; only those change, so that the x of
    // exp stays.
    int offset = 0;
    // One character replaces another, so the text keeps its length and the positions of later
    // nodes stay valid. With top.position 4, an x at position 8 and the piece found at start 0,
    // text[4] is changed.
    for (int summand : forcing.summands) {
        const ExpressionNode &top = forcing.expression.at(summand);
        const QString piece = equation.rightText.mid(top.position, top.length);
        // The piece is cut from the untouched right side and searched for from offset on, so that
        // of two equal summands the second is matched at its own place and not at the first one's.
        const int start = text.indexOf(piece, offset);
        for (int i = top.first; i <= summand; ++i) {
            const ExpressionNode &node = forcing.expression.at(i);
            if (node.kind == ExpressionKind::X && start >= 0)
                text[start + node.position - top.position] = variable;
        }
        offset = start >= 0 ? start + piece.size() : offset;
    }
    const ExpressionNode &only = forcing.expression.at(forcing.summands.first());
    // A sum, product or quotient needs parentheses because a kernel is written directly in front
    // of f and would otherwise multiply its first part alone. There must be at least one summand;
    // buildVariation turns away an empty list.
    const bool bare = forcing.summands.size() == 1
                      && (only.kind == ExpressionKind::Call || only.kind == ExpressionKind::X
                          || only.kind == ExpressionKind::Power);
    return bare ? text : QLatin1Char('(') % text % QLatin1Char(')');
}

// Empty for a rate that rounds to 0. appendVariationSteps relies on this to tell a constant
// Wronskian from a growing or decaying one.
QString exponentialText(long double rate, QChar variable)
{
    if (isZeroAtSixDecimals(rate))
        return QString();
    return QStringLiteral("e<sup>") % numberText(rate, true) % variable % QStringLiteral("</sup>");
}

// Gaussian elimination with partial pivoting, on a copy because the rows are overwritten. For e^x
// and e^(-x) at 0 the rows are (1, 1) and (1, -1): the first pivot is 1, the second row becomes
// (0, -2), and the result is -2.
long double determinant(QVector<QVector<long double>> matrix)
{
    const int n = matrix.size();
    long double product = 1.0L;
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r) {
            if (fabsl(matrix.at(r).at(c)) > fabsl(matrix.at(pivot).at(c)))
                pivot = r;
        }
        // The pivot is the largest entry left in the column, so if it is 0 they all are: the
        // matrix is singular, and going on would divide by 0.
        if (matrix.at(pivot).at(c) == 0.0L)  // exact: a true 0 column
            return 0.0L;
        // Swapping two rows flips the sign of a determinant, so the running product flips with it.
        if (pivot != c) {
            std::swap(matrix[c], matrix[pivot]);
            product = -product;
        }
        product *= matrix.at(c).at(c);
        for (int r = c + 1; r < n; ++r) {
            const long double factor = matrix.at(r).at(c) / matrix.at(c).at(c);
            for (int k = c; k < n; ++k)
                matrix[r][k] -= factor * matrix.at(c).at(k);
        }
    }
    return product;
}

// One kernel term in t without its sign: number, power, exponential, sine or cosine.
QString kernelTermText(const KernelTerm &term, bool lone)
{
    QString factors;
    if (term.power == 1)
        factors += QLatin1Char('t');
    else if (term.power > 1)
        factors += QStringLiteral("t<sup>") % integerText(term.power) % QStringLiteral("</sup>");
    factors += exponentialText(term.rate, QLatin1Char('t'));
    if (term.trig != TrigKind::None)
        factors += (term.trig == TrigKind::Sin ? QStringLiteral("sin(") : QStringLiteral("cos("))
                   % numberText(term.frequency, true) % QStringLiteral("t)");
    // A lone 1 stays where nothing follows it.
    const bool omitUnit = !factors.isEmpty() || !lone;
    // The sign is dropped here because integrandText writes it, as the joint between the terms.
    return numberText(fabsl(term.coefficient), omitUnit) % factors;
}

// u_i'(t) written out: the kernel W_i/(aW) as its terms, then f(t).
QString integrandText(const Equation &equation, const Variation &variation, int i)
{
    const QVector<KernelTerm> &kernel = variation.kernels.at(i);
    QString sum;
    int shown = 0;
    for (const KernelTerm &term : kernel) {
        // Terms that would print as 0 are not counted either, so that the parentheses below depend
        // on what is visible.
        if (isZeroAtSixDecimals(term.coefficient))
            continue;
        ++shown;
        if (term.coefficient < 0.0L)
            sum += QLatin1Char('-');
        else if (!sum.isEmpty())
            sum += QLatin1Char('+');
        sum += kernelTermText(term, false);
    }
    const QString f = forcingIn(equation, variation.forcing, QLatin1Char('t'));
    if (shown == 0)
        return QStringLiteral("0");
    // A kernel of 1 alone leaves f alone.
    if (sum.isEmpty() || sum == QLatin1String("-"))
        return sum % f;
    // A single term is a product and needs no parentheses before f; a sum does. This also leaves a
    // single term's minus at the very front, where particularPartText looks for it.
    if (shown == 1)
        return sum % f;
    return QLatin1Char('(') % sum % QLatin1Char(')') % f;
}

QString formulaText(const Equation &equation, const Variation &variation)
{
    const QString letterP = equation.letter % QStringLiteral("<sub>p</sub>");
    const QString over = variation.leading == 1.0L
                             ? QStringLiteral("f/W")
                             : QStringLiteral("f/(") % numberText(variation.leading, false)
                                   % QStringLiteral("W)");
    const int n = variation.fundamentals.size();
    // For order 1, W_1 is the determinant of the single entry 1, so no minor is written.
    if (n == 1)
        return letterP % QStringLiteral(" = ") % indexed(QStringLiteral("y"), 1)
               % QStringLiteral("∫") % over % QStringLiteral(" dx");
    // For order 2 the minors are short enough to write out: W_1 = -y_2 and W_2 = y_1, hence the
    // minus before the first integral.
    if (n == 2)
        return letterP % QStringLiteral(" = -") % indexed(QStringLiteral("y"), 1)
               % QStringLiteral("∫") % indexed(QStringLiteral("y"), 2) % over
               % QStringLiteral(" dx+") % indexed(QStringLiteral("y"), 2) % QStringLiteral("∫")
               % indexed(QStringLiteral("y"), 1) % over % QStringLiteral(" dx");
    // From order 3 on the minors are named W_i instead of being expanded.
    QString text = letterP % QStringLiteral(" = ");
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            text += QLatin1Char('+');
        text += indexed(QStringLiteral("y"), i) % QStringLiteral("∫")
                % indexed(QStringLiteral("W"), i) % over % QStringLiteral(" dx");
    }
    return text;
}

// The variation's part of y_p: each y_i(x) times its integral from the lower limit to x.
QString particularPartText(const Equation &equation, const Variation &variation)
{
    if (variation.closed)
        return closedFormText(variation.particular, QLatin1Char('x'), ClosedStyle::Rich);
    const QString lower = numberText(variation.lower, false);
    QString text;
    for (int i = 0; i < variation.fundamentals.size(); ++i) {
        QString integrand = integrandText(equation, variation, i);
        // A leading minus moves out of the integral to stand before y_i, where it also serves as
        // the joint between summands. The minus of a sum in parentheses is not at the front, so it
        // stays inside.
        bool negative = integrand.startsWith(QLatin1Char('-'));
        if (negative)
            integrand.remove(0, 1);
        const QString y = functionText(variation.fundamentals.at(i), QLatin1Char('x'));
        if (negative)
            text += QLatin1Char('-');
        else if (!text.isEmpty())
            text += QLatin1Char('+');
        // The constant solution is not written as a factor, so its summand is the bare integral.
        if (y != QLatin1String("1"))
            text += y;
        text += QStringLiteral("∫<sub>") % lower % QStringLiteral("</sub><sup>x</sup>")
                % integrand % QStringLiteral("dt");
    }
    return text;
}

// How far a closed form may miss the equation, relative to its terms, and still stand for the
// answer: a right one misses by the rounding of its 80-bit coefficients, some 1e-18, and a
// wrong entry of the table by far more than this; it then gives way to the numeric integrals.
const long double closedFormTolerance = 1e-12L;

// The fundamental solution as a closed form term, so that it can be multiplied with an
// antiderivative. A sine or cosine becomes power 1 of that function; without a frequency neither
// power is set.
ClosedTerm fundamentalTerm(const SolutionTerm &y)
{
    ClosedTerm term;
    term.coefficient = recognized(y.coefficient);
    term.power = Fraction(y.power);
    term.rate = recognized(y.rate);
    // Exact on purpose: a real root's solution has the literal frequency 0.
    if (y.frequency != 0.0L) {
        term.frequency = recognized(y.frequency);
        (y.sine ? term.sinPower : term.cosPower) = 1;
    }
    return term;
}

// The antiderivatives and the closed part of y_p, where the table has every integral and the
// result passes its check; otherwise *variation is left with its numeric integrals.
void findClosedForm(const Equation &equation, Variation *variation)
{
    ClosedForm f;
    if (!forcingTerms(variation->forcing, &f))
        return;
    // Results are gathered in locals, so that a return halfway through the loop leaves *variation
    // as it was.
    QVector<ClosedForm> antiderivatives;
    ClosedForm particular;
    for (int i = 0; i < variation->kernels.size(); ++i) {
        ClosedForm integrand, u, part;
        // Kernel i times f is u_i', its antiderivative is U_i, and y_i times U_i is this
        // solution's part of y_p. One failure ends the attempt for all of them, because the answer
        // is either closed as a whole or numeric as a whole.
        if (!multiplyForms(kernelTerms(variation->kernels.at(i)), f, &integrand)
            || !antiderivative(integrand, &u)
            || !multiplyForms(ClosedForm{fundamentalTerm(variation->fundamentals.at(i))}, u,
                              &part))
            return;
        antiderivatives.append(u);
        for (const ClosedTerm &term : part)
            addTerm(&particular, term);
    }
    variation->antiderivatives = antiderivatives;
    variation->particular = particular;
    // Must be set before the check: closedFormMiss returns infinity for a variation that is not
    // closed, and it reads both fields assigned above.
    variation->closed = true;
    // Written as a negated <= so that a NaN miss is refused as well as a large or infinite one.
    if (!(closedFormMiss(equation, *variation) <= closedFormTolerance)) {
        variation->closed = false;
        variation->antiderivatives.clear();
        variation->particular.clear();
    }
}

ParticularReason notContinuous(const Equation &equation, const Forcing &forcing,
                               long double point, QString *pointText)
{
    *pointText = numberText(point, false);
    return {ParticularFailure::NotContinuousAt, forcingText(equation.rightText, forcing)};
}

} // namespace

// *variation is assigned only on success. On failure *reason is set, and *point as well where f is
// not continuous at a point that is needed.
bool buildVariation(const Equation &equation, const QVector<int> &outside,
                    std::shared_ptr<const Variation> *variation, ParticularReason *reason,
                    QString *point)
{
    auto built = std::make_shared<Variation>();
    if (outside.isEmpty() || equation.tokens.size() < 2
        || !readForcing(equation.rightText, outside, equation.letter, &built->forcing)) {
        // What the method cannot take is named as undetermined coefficients named it.
        QVector<RightSideGroup> groups;
        readRightSide(equation.rightText, equation.letter, &groups, reason);
        return false;
    }
    built->fundamentals = fundamentalTerms(equation.roots);
    built->leading = equation.tokens.first().value;
    const int n = built->fundamentals.size();
    // Order n needs n + 1 coefficients, highest derivative first, so that tokens.at(1) below
    // belongs to the (n-1)-th derivative. The leading one is divided by next and must not be 0.
    if (n == 0 || n != equation.tokens.size() - 1 || built->leading == 0.0L) {
        *reason = {ParticularFailure::NoCoefficient, QString()};
        return false;
    }
    // For 2y'' + 6y' + 4y the rate is -6/2 = -3, which is also the sum of the roots -1 and -2.
    built->wronskianRate = -equation.tokens.at(1).value / built->leading;
    // Row r holds the r-th derivatives at 0. The exponential in Abel's formula is 1 there, so this
    // determinant is the scale itself: for e^(-x) and e^(-2x) it is 1 * (-2) - 1 * (-1) = -1.
    QVector<QVector<long double>> atZero(n, QVector<long double>(n, 0.0L));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            atZero[r][c] = fundamentalDerivative(built->fundamentals.at(c), r, 0.0L);
    }
    built->wronskianScale = determinant(atZero);
    if (!variationKernels(built->fundamentals, built->leading, &built->kernels)) {
        *reason = {ParticularFailure::NoCoefficient, QString()};
        return false;
    }

    built->lowerFromConditions = equation.conditionsApplied && !equation.conditions.isEmpty();
    // Starting the integrals at the first condition's point makes every u_i 0 there, so a numeric
    // y_p and its derivatives below the order vanish at that point. A closed form need not vanish
    // there.
    built->lower = built->lowerFromConditions ? equation.conditions.first().point
                                              : defaultLowerLimit(built->forcing);
    if (!continuityInterval(built->forcing, built->lower, &built->low, &built->high)) {
        *reason = notContinuous(equation, built->forcing,
                                std::isfinite(built->lower) ? built->lower : 0.0L, point);
        return false;
    }
    // The other conditions may lie elsewhere, and the solution does not reach across a break of f.
    // With f = tan(x) and a first condition at 0 the interval ends at pi/2, so a second condition
    // at 2 is refused.
    if (built->lowerFromConditions) {
        for (const InitialCondition &condition : equation.conditions) {
            if (!isInInterval(*built, condition.point)) {
                *reason = notContinuous(equation, built->forcing, condition.point, point);
                return false;
            }
        }
    }
    // Comes last because its check evaluates the kernels and picks its points from lower, low and
    // high. Failing to find a closed form is no failure of the build.
    findClosedForm(equation, built.get());
    *variation = built;
    return true;
}

// Adds in place, so it must run once for each filling of particularAtConditions. On false, the
// entries before the failing one have already been changed.
bool addVariationShares(Equation *equation)
{
    if (!equation->variation)
        return true;
    QVector<long double> &shares = equation->particularAtConditions;
    // The index is also the order of the derivative: entry r is the r-th derivative at the point
    // of condition r, so there must be at least as many conditions as shares.
    for (int r = 0; r < shares.size(); ++r) {
        const long double share = variationDerivative(*equation->variation, r,
                                                      equation->conditions.at(r).point);
        // Catches the NaN that variationDerivative returns outside the interval or for a failed
        // integral.
        if (!std::isfinite(share))
            return false;
        shares[r] += share;
    }
    return true;
}

// Needs equation->variation to be set. The steps go from the method through the Wronskian, the
// general formula and each u_i to the interval, in the order a reader needs them.
QString appendVariationSteps(Equation *equation, bool split)
{
    const Variation &variation = *equation->variation;
    equation->steps.append(Step(StepKind::VariationOfParameters,
                                {forcingText(equation->rightText, variation.forcing)},
                                {split ? 1 : 0}));
    const QString growth = exponentialText(variation.wronskianRate, QLatin1Char('x'));
    // A scale of 1 is dropped before an exponential but kept when it stands alone: scale 1 with
    // rate 2 gives just the exponential, with rate 0 it gives 1.
    QVector<QString> wronskian{numberText(variation.wronskianScale, !growth.isEmpty()) % growth};
    for (int i = 0; i < variation.fundamentals.size(); ++i)
        wronskian.append(indexed(QStringLiteral("y"), i + 1) % QStringLiteral(" = ")
                         % functionText(variation.fundamentals.at(i), QLatin1Char('x')));
    equation->steps.append(Step(StepKind::VariationWronskian, wronskian));
    equation->steps.append(Step(StepKind::VariationFormula, {formulaText(*equation, variation)},
                                {static_cast<int>(variation.fundamentals.size())}));
    const QString lower = numberText(variation.lower, false);
    for (int i = 0; i < variation.fundamentals.size(); ++i) {
        // An antiderivative in closed form has no lower limit: the constants take up where
        // it starts.
        QVector<QString> maths{indexed(QStringLiteral("u"), i + 1),
                               integrandText(*equation, variation, i),
                               variation.closed ? QString() : lower};
        // The fourth text goes with the flag 1 below; a numeric integral has three texts, its
        // lower limit and the flag 0.
        if (variation.closed)
            maths.append(closedFormText(variation.antiderivatives.at(i), QLatin1Char('x'),
                                        ClosedStyle::Rich));
        equation->steps.append(
            Step(StepKind::VariationIntegral, maths, {i + 1, variation.closed ? 1 : 0}));
    }
    const QString interval = intervalText(variation);
    // No interval step is added when the solution holds for all x.
    if (!interval.isEmpty())
        equation->steps.append(Step(StepKind::VariationInterval, {interval},
                                    {variation.lowerFromConditions ? 1 : 0}));
    return particularPartText(*equation, variation);
}

QString intervalText(const Variation &variation)
{
    const bool lowFinite = std::isfinite(variation.low);
    const bool highFinite = std::isfinite(variation.high);
    if (lowFinite && highFinite)
        return numberText(variation.low, false) % QStringLiteral(" < x < ")
               % numberText(variation.high, false);
    if (lowFinite)
        return QStringLiteral("x > ") % numberText(variation.low, false);
    if (highFinite)
        return QStringLiteral("x < ") % numberText(variation.high, false);
    // Both ends are infinite, so there is no restriction to state.
    return QString();
}
