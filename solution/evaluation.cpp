#include "solution/evaluation.h"

#include "equation/equation.h"
#include "equation/numbertext.h"
#include "solution/particular.h"
#include "solution/repetition.h"
#include "solution/variation.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace {

const long double pi = 3.141592653589793238462643383279502884L;

// Without a rate or a frequency nothing sets a scale: powers of x and constants get this.
const long double polynomialHalfWidth = 5.0L;
const int minimumSamples = 2001;
const int maximumSamples = 20001;
const long double samplesPerPeriod = 40.0L;

QString indexedName(QChar letter, const QString &index)
{
    return letter % QStringLiteral("<sub>") % index % QStringLiteral("</sub>");
}

QString fundamentalText(const Root &root, quint8 power)
{
    const QString text = powerOfXText(power) + rootText(root, RootTextKind::Reduced);
    // A zero root's solution is the constant 1, which the superposition writes as c alone.
    return text.isEmpty() ? QStringLiteral("1") : text;
}

// The centre of the view: the point the conditions are given at, where the user looks first.
long double viewCenter(const Equation &equation)
{
    if (equation.conditionsApplied && !equation.conditions.isEmpty())
        return equation.conditions.at(0).point;
    // An answer by variation of parameters holds around its lower limit only: 1/x has none
    // at 0.
    if (equation.variation)
        return equation.variation->lower;
    return 0.0L;
}

int oddSampleCount(long double wanted)
{
    const long double bounded = std::min(std::max(wanted, static_cast<long double>(minimumSamples)),
                                         static_cast<long double>(maximumSamples));
    const int count = static_cast<int>(bounded);
    return count % 2 == 0 ? count + 1 : count;
}

} // namespace

QVector<SolutionTerm> fundamentalTerms(const QVector<Root> &roots)
{
    const QVector<quint8> powers = powersOfX(roots);
    QVector<SolutionTerm> terms;
    terms.reserve(roots.size());
    for (int i = 0; i < roots.size(); ++i) {
        const Root &root = roots.at(i);
        SolutionTerm term;
        term.rate = root.re;
        term.power = powers.at(i);
        // The same test that leaves the root's trigonometric text empty. Exact on purpose: a
        // real root carries a literal 0 as its imaginary part.
        if (root.im != 0.0L) {
            term.frequency = fabsl(root.im);
            // Negated rather than im < 0 so that a NaN takes the sine, as its text does.
            term.sine = !(root.im > 0.0L);
        }
        terms.append(term);
    }
    return terms;
}

long double termValue(const SolutionTerm &term, long double x)
{
    // Exact on purpose: a vanished constant must not turn an overflowing exponential into NaN.
    if (term.coefficient == 0.0L)
        return 0.0L;
    // Multiplied in the order the root's value at the condition point is, so that the curve
    // meets the conditions as closely as the constants were fitted to them.
    long double value = expl(term.rate * x);
    // Exact on purpose: fundamentalTerms writes a literal 0 for a root without trigonometric text.
    if (term.frequency != 0.0L) {
        const long double angle = term.frequency * x;
        value = (term.sine ? sinl(angle) : cosl(angle)) * value;
    }
    for (int m = 0; m < term.power; ++m)
        value *= x;
    return term.coefficient * value;
}

long double particularValue(const ParticularSolution &particular, long double x)
{
    if (!particular.found)
        return 0.0L;
    long double sum = 0.0L;
    for (int k = particular.coefficients.size() - 1; k >= 0; --k)
        sum = sum * x + particular.coefficients.at(k);
    for (int m = 0; m < particular.power; ++m)
        sum *= x;
    for (const ParticularGroup &group : particular.groups)
        sum += particularGroupDerivative(group, 0, x);
    return sum;
}

long double curveValue(const Curve &curve, long double x)
{
    long double sum = particularValue(curve.particular, x);
    if (curve.variation)
        sum += variationDerivative(*curve.variation, 0, x);
    for (const SolutionTerm &term : curve.terms)
        sum += termValue(term, x);
    return sum;
}

bool actualSolution(const Equation &equation, Curve *curve)
{
    const QVector<Root> &roots = equation.roots;
    if (roots.isEmpty() || equation.constants.size() != roots.size())
        return false;
    if (!equation.isHomogeneous() && !equation.particular.found)
        return false;
    QVector<SolutionTerm> terms = fundamentalTerms(roots);
    for (int i = 0; i < terms.size(); ++i)
        terms[i].coefficient = equation.constants.at(i);
    curve->name = QString(equation.letter);
    curve->terms = terms;
    curve->particular = equation.particular;
    curve->variation = equation.variation;
    return true;
}

QVector<Curve> fundamentalCurves(const Equation &equation)
{
    const QVector<SolutionTerm> terms = fundamentalTerms(equation.roots);
    QVector<Curve> curves;
    curves.reserve(terms.size());
    for (int i = 0; i < terms.size(); ++i) {
        Curve curve;
        curve.name = indexedName(equation.letter, integerText(i + 1)) % QStringLiteral(" = ")
                     % fundamentalText(equation.roots.at(i), terms.at(i).power);
        curve.terms.append(terms.at(i));
        curves.append(curve);
    }
    return curves;
}

PlotRange plotRange(const QVector<Root> &roots, long double center)
{
    long double fastestRate = 0.0L;
    long double slowestFrequency = 0.0L;
    long double fastestFrequency = 0.0L;
    for (const Root &root : roots) {
        // A root that is not a number sets no scale; the curve is cut where it fails anyway.
        if (std::isfinite(root.re) && !isZeroAtSixDecimals(root.re))
            fastestRate = std::max(fastestRate, fabsl(root.re));
        if (!std::isfinite(root.im) || isZeroAtSixDecimals(root.im))
            continue;
        const long double frequency = fabsl(root.im);
        slowestFrequency = slowestFrequency == 0.0L ? frequency
                                                    : std::min(slowestFrequency, frequency);
        fastestFrequency = std::max(fastestFrequency, frequency);
    }

    PlotRange range;
    range.center = center;
    // The fastest exponential dominates what the eye sees, so it sets the width when there is
    // one: from edge to edge it changes by a factor of 100, e^(rate * 2 * ln 10).
    if (fastestRate > 0.0L)
        range.halfWidth = logl(10.0L) / fastestRate;
    else if (slowestFrequency > 0.0L)
        range.halfWidth = 1.5L * 2.0L * pi / slowestFrequency;
    else
        range.halfWidth = polynomialHalfWidth;
    // A slow decay of a fast oscillation would otherwise ask for thousands of periods, which no
    // screen resolves; twenty show the decay and each wave.
    if (slowestFrequency > 0.0L)
        range.halfWidth = std::min(range.halfWidth, 10.0L * 2.0L * pi / slowestFrequency);

    const long double periods = range.halfWidth * fastestFrequency / pi;
    range.samples = oddSampleCount(periods * samplesPerPeriod);
    return range;
}

QVector<QVector<QPointF>> sampleCurve(const Curve &curve, const PlotRange &range)
{
    QVector<QVector<QPointF>> runs;
    QVector<QPointF> run;
    const int middle = std::max(range.samples, 3) / 2;
    const long double step = range.halfWidth / middle;
    // A part found by variation of parameters is integrated along the samples once.
    QVector<long double> variationPart;
    if (curve.variation) {
        QVector<long double> points;
        for (int i = -middle; i <= middle; ++i)
            points.append(range.center + i * step);
        variationPart = variationValues(*curve.variation, points);
    }
    Curve rest = curve;
    rest.variation.reset();
    for (int i = -middle; i <= middle; ++i) {
        const long double x = range.center + i * step;
        long double y = curveValue(rest, x);
        if (curve.variation)
            y += variationPart.at(i + middle);
        // Narrowed because the chart draws in double precision; a value beyond its range would
        // reach the chart as infinity.
        const double xShown = static_cast<double>(x);
        const double yShown = static_cast<double>(y);
        if (std::isfinite(xShown) && std::isfinite(yShown)) {
            run.append(QPointF(xShown, yShown));
            continue;
        }
        if (!run.isEmpty())
            runs.append(run);
        run.clear();
    }
    if (!run.isEmpty())
        runs.append(run);
    return runs;
}

PlotData plotData(const Equation &equation)
{
    PlotData plot;
    if (equation.roots.isEmpty())
        return plot;
    const QString letter(equation.letter);
    plot.xTitle = QStringLiteral("x");
    plot.yTitle = letter;
    plot.range = plotRange(equation.roots, viewCenter(equation));

    Curve actual;
    if (actualSolution(equation, &actual)) {
        plot.actual = true;
        plot.title = letter % QStringLiteral(" = ") % equation.solutionText;
        plot.curves.append(actual);
        if (equation.conditionsApplied && !equation.conditions.isEmpty()) {
            const InitialCondition &condition = equation.conditions.at(0);
            plot.hasMarker = true;
            plot.markerX = condition.point;
            plot.markerY = condition.value;
            plot.markerName = letter % conditionText(0, condition);
        }
        return plot;
    }

    plot.curves = fundamentalCurves(equation);
    plot.title = QStringLiteral("fundamental solutions");
    if (equation.particular.found) {
        Curve particular;
        particular.name = indexedName(equation.letter, QStringLiteral("p"));
        particular.particular = equation.particular;
        particular.variation = equation.variation;
        plot.curves.append(particular);
        plot.title = QStringLiteral("fundamental solutions and the particular solution");
    }
    return plot;
}
