#include "solution/behaviour.h"

#include "equation/equation.h"
#include "solution/check.h"
#include "equation/numbertext.h"
#include "solution/repetition.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace {

// Rates closer than this fraction of the largest root are the same rate: two growth rates that
// the roots' rounding alone could have told apart do not decide which term dominates. The
// solvers place roots to about 1e-18 of their size, far inside it.
const long double sameRateTolerance = 1e-12L;

QString termFunctionText(const ReportedTerm &term)
{
    QString text = powerOfXText(term.power);
    text.reserve(48);
    if (!isZeroAtSixDecimals(term.rate)) {
        text += QLatin1String("e<sup>");
        appendNumberText(&text, term.rate, true);
        text += QLatin1String("x</sup>");
    }
    text += trigFunctionText(term.trig, term.frequency);
    return text.isEmpty() ? QStringLiteral("1") : text;
}

Step longTermStep(const Equation &equation, const QVector<ReportedTerm> &terms)
{
    long double scale = 0.0L;
    for (const Root &root : equation.roots)
        scale = std::max(scale, std::hypot(root.re, root.im));
    const long double tolerance = sameRateTolerance * scale;

    long double fastest = terms.first().rate;
    for (const ReportedTerm &term : terms)
        fastest = std::max(fastest, term.rate);
    int power = 0;
    for (const ReportedTerm &term : terms) {
        if (term.rate >= fastest - tolerance)
            power = std::max<int>(power, term.power);
    }
    const ReportedTerm *dominant = nullptr;
    bool oscillating = false;
    for (const ReportedTerm &term : terms) {
        if (term.rate < fastest - tolerance || term.power != power)
            continue;
        if (dominant == nullptr)
            dominant = &term;
        oscillating = oscillating || term.trig != TrigKind::None;
    }

    const bool general = equation.constants.isEmpty();
    const bool flat = fabsl(fastest) <= tolerance;
    Trend trend = Trend::TendsToConstant;
    if (!flat && fastest < 0.0L)
        trend = Trend::Decays;
    else if (!flat || power > 0)
        trend = Trend::Grows;
    else if (oscillating)
        trend = Trend::StaysBounded;
    return Step(StepKind::LongTermBehaviour,
                {general ? QString() : QString(equation.letter),
                 trend == Trend::TendsToConstant ? QString() : termFunctionText(*dominant)},
                {general ? 1 : 0, static_cast<int>(trend), oscillating ? 1 : 0});
}

// A y'' + b y' + c y with c/a > 0 and b/a >= 0 is a damped oscillator; the kind follows the
// roots as the report shows them, so that it agrees with the type of roots.
Step dampingStep(const Equation &equation)
{
    if (equation.order != 2 || equation.tokens.size() != 3 || equation.roots.size() != 2)
        return Step();
    const long double a = equation.tokens.at(0).value;
    const long double b = equation.tokens.at(1).value / a;
    const long double c = equation.tokens.at(2).value / a;
    if (!(c > 0.0L) || !(b >= 0.0L) || !std::isfinite(b) || !std::isfinite(c))
        return Step();
    const long double omega = std::sqrt(c);
    long double zeta = b / (2.0L * omega);
    const Root &first = equation.roots.at(0);
    const Root &second = equation.roots.at(1);
    DampingKind kind = DampingKind::Overdamped;
    if (first.im != 0.0L && b == 0.0L) {  // exact: only a missing y' term leaves no damping
        kind = DampingKind::Undamped;
        zeta = 0.0L;
    } else if (first.im != 0.0L) {
        kind = DampingKind::Underdamped;
    } else if (first.re == second.re) {  // exact: a double root is appended as equal values
        kind = DampingKind::CriticallyDamped;
        zeta = 1.0L;
    }
    return Step(StepKind::Damping, {numberText(zeta, false), numberText(omega, false)},
                {static_cast<int>(kind)});
}

} // namespace

QVector<Step> behaviourSteps(const Equation &equation)
{
    return behaviourSteps(equation, reportedTerms(equation));
}

QVector<Step> behaviourSteps(const Equation &equation, const QVector<ReportedTerm> &terms)
{
    QVector<Step> steps;
    if (terms.isEmpty())
        return steps;
    steps.append(longTermStep(equation, terms));
    const Step damping = dampingStep(equation);
    if (damping.kind == StepKind::Damping)
        steps.append(damping);
    return steps;
}
