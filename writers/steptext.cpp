#include "writers/steptext.h"

#include "equation/numbertext.h"

#include <QCoreApplication>

namespace {

// The sentences of the report, one per kind of step, through the translator of the context
// "Step". The mathematics inside them is placed with arg() in one pass, so a formula that
// happens to contain a % sign is never read as a placeholder.
class StepWriter
{
    Q_DECLARE_TR_FUNCTIONS(Step)

public:
    static QString text(const Step &step);
    static QString typeSentence(const QVector<int> &counts);

private:
    static QString ordinalText(int n);
    static QString list(const QVector<QString> &items);
    static QString relation(int sign);
    static QString characteristicDescription(const Step &step);
    static QString rootTypes(const Step &step);
    static QString particularReason(const Step &step);
    static QString groupTrial(const Step &step);
    static QString check(const Step &step);
    static QString longTerm(const Step &step);
    static QString damping(const Step &step);
};

QString StepWriter::ordinalText(int n)
{
    const QString number = integerText(n);
    // An order of 0 has no suffix in any language.
    if (n == 0)
        return number;
    if (n == 1)
        return tr("%1st").arg(number);
    if (n == 2)
        return tr("%1nd").arg(number);
    if (n == 3)
        return tr("%1rd").arg(number);
    return tr("%1th").arg(number);
}

QString StepWriter::list(const QVector<QString> &items)
{
    QString text;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        text += items.at(i);
    }
    return text;
}

// The relation of a value to 0 as the report writes it, after a blank: " = 0", " > 0" or
// " < 0". The descriptions of the characteristic equation put it after a blank of their own, so
// they show two, as the report has always written them.
QString StepWriter::relation(int sign)
{
    if (sign == 0)
        return QStringLiteral(" = 0");
    return sign > 0 ? QStringLiteral(" > 0") : QStringLiteral(" < 0");
}

QString StepWriter::typeSentence(const QVector<int> &counts)
{
    const bool linear = counts.value(1) != 0;
    const bool homogeneous = counts.value(2) != 0;
    const bool ordinary = counts.value(3) != 0;
    const bool constant = counts.value(4) != 0;
    // The trailing blank of the non-constant case belongs to the sentence as the report has
    // always written it.
    return tr("%1 order %2%3%4differential equation %5")
        .arg(ordinalText(counts.value(0)), linear ? tr("linear ") : tr("nonlinear "),
             homogeneous ? tr("homogeneous ") : tr("nonhomogeneous "),
             ordinary ? tr("ordinary ") : QString(),
             constant ? tr("with constant coefficients") : tr("with non-constant coefficients "));
}

QString StepWriter::characteristicDescription(const Step &step)
{
    const QString relationText = relation(step.count(1));
    const QString degree = integerText(step.count(2));
    switch (static_cast<CharacteristicMethod>(step.count(0))) {
    case CharacteristicMethod::Linear:
        return tr("linear equation");
    case CharacteristicMethod::Quadratic:
        return tr("quadratic equation (discriminant %1)").arg(relationText);
    case CharacteristicMethod::Biquadratic:
        return tr("quartic (biquadratic) equation");
    case CharacteristicMethod::Cubic:
        return tr("cubic equation (discriminant %1)").arg(relationText);
    case CharacteristicMethod::Quartic:
        return tr("quartic equation (discriminant %1)").arg(relationText);
    case CharacteristicMethod::Numerical:
        return tr("polynomial equation of %1th degree (roots found numerically, backward "
                  "error %2)")
            .arg(degree, step.math(0));
    case CharacteristicMethod::DegreeOnly:
        return tr("polynomial equation of %1th degree").arg(degree);
    case CharacteristicMethod::NotDetermined:
        break;
    case CharacteristicMethod::NoNumericalRoots:
        return tr("not determined (the numerical method found no finite roots)");
    case CharacteristicMethod::LeadingZero:
        return tr("not determined (the coefficient of the highest derivative is zero)");
    case CharacteristicMethod::NoFiniteRoots:
        return tr("not determined (the formulas give no finite roots)");
    case CharacteristicMethod::TooLarge:
        return tr("not determined (the roots are too large to be printed)");
    }
    return tr("not determined");
}

QString StepWriter::rootTypes(const Step &step)
{
    const int real = step.count(0);
    const int complex = step.count(1);
    const bool distinct = step.count(2) != 0;
    QString text;
    if (real > 0) {
        const QString count = integerText(real);
        if (distinct) {
            text = real == 1 ? tr("%1 real distinct root").arg(count)
                             : tr("%1 real distinct roots").arg(count);
        } else {
            QVector<QString> repetitions;
            for (int i = 3; i + 1 < step.counts.size(); i += 2) {
                const int times = step.count(i);
                const QString howMany = integerText(step.count(i + 1));
                if (times == 2)
                    repetitions.append(tr("%1x double root").arg(howMany));
                else if (times == 3)
                    repetitions.append(tr("%1x triple root").arg(howMany));
                else
                    repetitions.append(
                        tr("%1x %2-times repeated root").arg(howMany, integerText(times)));
            }
            text = tr("%1 real roots (%2)").arg(count, list(repetitions));
        }
    }
    if (complex > 0) {
        if (real > 0)
            text += QStringLiteral(", ");
        text += tr("%1 complex roots").arg(integerText(complex));
    }
    return tr("type of roots: %1").arg(text);
}

QString StepWriter::particularReason(const Step &step)
{
    const QString term = step.math(0);
    switch (static_cast<ParticularFailure>(step.count(0))) {
    case ParticularFailure::NotPolynomialTerm:
        return tr("the term %1 of the right side is not a number or a number times a power of x")
            .arg(term);
    case ParticularFailure::OutsideClass:
        return tr("the term %1 of the right side is not a product of a number, a power of x, "
                  "e^(ax) and one sin(bx) or cos(bx), the terms the method of undetermined "
                  "coefficients solves")
            .arg(term);
    case ParticularFailure::PowerTooHigh:
        return tr("the right side has a power of x above %1").arg(integerText(step.count(1)));
    case ParticularFailure::NoCoefficient:
        return tr("the left side has no coefficient other than 0");
    case ParticularFailure::Overflow:
        break;
    }
    return tr("its coefficients overflow");
}

QString StepWriter::groupTrial(const Step &step)
{
    const int power = step.count(0);
    QString text =
        power == 0
            ? tr("undetermined coefficients for the right side's %1: %2 is not a root of the "
                 "characteristic equation, so %3 = %4")
                  .arg(step.math(0), step.math(1), step.math(2), step.math(3))
            : tr("undetermined coefficients for the right side's %1: %2 is a root of "
                 "multiplicity %5 of the characteristic equation, so the trial function gets a "
                 "factor %6: %3 = %4")
                  .arg(step.math(0), step.math(1), step.math(2), step.math(3),
                       integerText(power), step.math(4));
    if (step.count(1) != 0)
        text += tr(", with both the cosine and the sine because each derivative turns one into "
                   "the other");
    return text;
}

QString StepWriter::check(const Step &step)
{
    const bool general = step.count(1) != 0;
    const QString equation = step.math(0);
    const QString letter = step.math(1);
    switch (static_cast<CheckOutcome>(step.count(0))) {
    case CheckOutcome::NoFiniteValue:
        return general ? tr("check failed: substituting each solution into %1 gives no finite "
                            "value at any point checked")
                             .arg(equation)
                       : tr("check failed: substituting %2 into %1 gives no finite value at "
                            "any point checked")
                             .arg(equation, letter);
    case CheckOutcome::Passed:
    case CheckOutcome::Failed:
        break;
    }
    const bool passed = static_cast<CheckOutcome>(step.count(0)) == CheckOutcome::Passed;
    QString text;
    if (passed)
        text = general ? tr("check: substituting each solution into %1 leaves at most %3 of the "
                            "size of its terms")
                       : tr("check: substituting %2 into %1 leaves at most %3 of the size of "
                            "its terms");
    else
        text = general ? tr("check failed: substituting each solution into %1 leaves at most %3 "
                            "of the size of its terms")
                       : tr("check failed: substituting %2 into %1 leaves at most %3 of the "
                            "size of its terms");
    text = general ? text.arg(equation, step.math(2)) : text.arg(equation, letter, step.math(2));
    if (step.count(2) != 0)
        text += tr("; the conditions hold to %1").arg(step.math(3));
    if (!passed)
        text += tr(", more than the tolerance of %1, so what was found is not a solution")
                    .arg(step.math(4));
    return text;
}

QString StepWriter::longTerm(const Step &step)
{
    const bool general = step.count(0) != 0;
    const QString letter = step.math(0);
    const QString oscillating = step.count(2) != 0 ? tr(", oscillating") : QString();
    QString text;
    switch (static_cast<Trend>(step.count(1))) {
    case Trend::TendsToConstant:
        return general ? tr("long-term behaviour: as x → ∞ the solutions tend to a constant")
                       : tr("long-term behaviour: as x → ∞ %1 tends to a constant").arg(letter);
    case Trend::Decays:
        text = general ? tr("long-term behaviour: as x → ∞ the solutions decay to 0%2; the "
                            "dominant term goes like %3")
                       : tr("long-term behaviour: as x → ∞ %1 decays to 0%2; the dominant "
                            "term goes like %3");
        break;
    case Trend::Grows:
        text = general ? tr("long-term behaviour: as x → ∞ the solutions grow without bound%2; "
                            "the dominant term goes like %3")
                       : tr("long-term behaviour: as x → ∞ %1 grows without bound%2; the "
                            "dominant term goes like %3");
        break;
    case Trend::StaysBounded:
        text = general ? tr("long-term behaviour: as x → ∞ the solutions stay bounded%2; the "
                            "dominant term goes like %3")
                       : tr("long-term behaviour: as x → ∞ %1 stays bounded%2; the dominant "
                            "term goes like %3");
        break;
    }
    // A template without %1 takes its arguments from %2 on.
    return general ? text.arg(oscillating, step.math(1))
                   : text.arg(letter, oscillating, step.math(1));
}

QString StepWriter::damping(const Step &step)
{
    QString kind;
    QString relationText;
    switch (static_cast<DampingKind>(step.count(0))) {
    case DampingKind::Undamped:
        kind = tr("undamped");
        break;
    case DampingKind::Underdamped:
        kind = tr("underdamped");
        relationText = QStringLiteral(" < 1");
        break;
    case DampingKind::CriticallyDamped:
        kind = tr("critically damped");
        break;
    case DampingKind::Overdamped:
        kind = tr("overdamped");
        relationText = QStringLiteral(" > 1");
        break;
    }
    return tr("damping: %1, damping ratio ζ = b/(2√(ac)) = %2, natural frequency "
              "ω<sub>0</sub> = √(c/a) = %3")
        .arg(kind, step.math(0) + relationText, step.math(1));
}

QString StepWriter::text(const Step &step)
{
    const QString m0 = step.math(0);
    const QString m1 = step.math(1);
    switch (step.kind) {
    case StepKind::OriginalInput:
        return tr("original input: %1 = %2").arg(m0, m1);
    case StepKind::DifferentiateMoreVariables:
        return tr("differentiate according to (more variables)");
    case StepKind::DifferentiateBy:
        return tr("differentiate according to %1").arg(m0);
    case StepKind::Regrouping:
        return tr("regrouping: %1 = %2").arg(m0, m1);
    case StepKind::SymbolicForm:
        return tr("symbolically expressed as: %1 = %2").arg(m0, m1);
    case StepKind::ConditionsNotSet:
        return tr("initial conditions: not set");
    case StepKind::Conditions:
        return step.count(0) != 0 ? tr("initial conditions: %1").arg(list(step.maths))
                                  : tr("initial conditions: %1 (not applied)").arg(list(step.maths));
    case StepKind::Parsed:
        return tr("equation successfully parsed");
    case StepKind::Tokens:
        return tr("tokens: %1").arg(list(step.maths));
    case StepKind::Type:
        return tr("type: %1").arg(typeSentence(step.counts));
    case StepKind::Unsupported:
        return tr("This type of equation cannot be solved using this software.");
    case StepKind::CharacteristicPolynomial:
        return tr("characteristic polynomial: %1 = 0").arg(m0);
    case StepKind::CharacteristicEquation:
        return tr("characteristic equation: %1").arg(characteristicDescription(step));
    case StepKind::Discriminant: {
        // A value of exactly 0 shows no relation: "D = 0 = 0" would say the same twice.
        const int sign = step.count(0);
        const QString value = sign == 2 ? m0 : m0 + relation(sign);
        return tr("discriminant: D = b<sup>2</sup>-4ac = %1").arg(value);
    }
    case StepKind::Biquadratic:
        return tr("substituting z = r<sup>2</sup> gives the quadratic equation %1 = 0 with the "
                  "roots z = %2 and z = %3; each z gives the two roots r with r<sup>2</sup> = z")
            .arg(m0, m1, step.math(2));
    case StepKind::DepressedQuartic:
        return tr("depressed quartic: r = t%1 gives %2 = 0").arg(m0, m1);
    case StepKind::DepressedQuarticNoLinear:
        return tr("the depressed quartic has no t term: a quadratic equation in t<sup>2</sup>");
    case StepKind::ResolventCubic:
        return tr("resolvent cubic: %1 = 0, its largest real root u = %2 gives s = √u = %3")
            .arg(m0, m1, step.math(2));
    case StepKind::QuadraticFactors:
        return tr("two quadratic factors: %1 = 0 and %2 = 0").arg(m0, m1);
    case StepKind::TypeOfRoots:
        return rootTypes(step);
    case StepKind::RootList:
        return tr("roots of characteristic equation: %1").arg(list(step.maths));
    case StepKind::SolutionList:
        return tr("solutions of differential equation: %1").arg(list(step.maths));
    case StepKind::Superposition:
        return tr("according to Principle of superposition: %1").arg(m0);
    case StepKind::ConditionsTooFew:
        return tr("initial conditions not applied: %1 needed, %2 given")
            .arg(integerText(step.count(0)), integerText(step.count(1)));
    case StepKind::ConditionsNeedParticular:
        return tr("initial conditions not applied: they hold for the solution of the "
                  "nonhomogeneous equation, which needs the particular solution");
    case StepKind::ParticularNotDetermined:
        return tr("particular solution not determined: %1").arg(particularReason(step));
    case StepKind::ParticularGroups:
        return tr("undetermined coefficients: the right side has %1 groups of terms, one for each "
                  "exponential and frequency; each group gets its own trial function, and %2 is "
                  "the sum of their particular solutions")
            .arg(integerText(step.count(0)), m0);
    case StepKind::GroupTrial:
        return groupTrial(step);
    case StepKind::GroupCoefficients:
        return tr("substituting %1 and comparing coefficients: %2, so %1 = %3")
            .arg(m0, m1, step.math(2));
    case StepKind::PolynomialZero:
        return tr("undetermined coefficients: the right side is the polynomial 0, so %1 = 0")
            .arg(m0);
    case StepKind::PolynomialTrial:
        if (step.count(1) == 0)
            return tr("undetermined coefficients: the right side is a polynomial of degree %1 and "
                      "0 is not a root of the characteristic equation, so %2 = %3")
                .arg(integerText(step.count(0)), m0, m1);
        return tr("undetermined coefficients: the right side is a polynomial of degree %1 and 0 "
                  "is a root of multiplicity %4 of the characteristic equation, so %2 = %3")
            .arg(integerText(step.count(0)), m0, m1, integerText(step.count(1)));
    case StepKind::ParticularSolution:
        return tr("particular solution: %1 = %2").arg(m0, m1);
    case StepKind::GeneralSolution:
        return tr("general solution: %1 = %2").arg(m0, m1);
    case StepKind::Derivative:
        return tr("%1 derivative: %2 = %3").arg(ordinalText(step.count(0)), m0, m1);
    case StepKind::WronskianUndetermined:
        return tr("wronskian: W = cannot be determined");
    case StepKind::ValuesOverflow:
        return tr("constants cannot be determined because the values overflow");
    case StepKind::ConstantsOutOfRange:
        return tr("constants cannot be determined because the values leave the range of the "
                  "arithmetic");
    case StepKind::DeterminantAtPoints:
        return tr("the conditions are at different points, so the determinant of their matrix "
                  "takes the place of the Wronskian: D = %1 (see fundamental matrix)")
            .arg(m0);
    case StepKind::DeterminantZero:
        return tr("the determinant is 0 => these conditions do not determine the constants");
    case StepKind::DeterminantNonZero:
        return tr("the determinant is non-zero => the solutions form a general solution and the "
                  "conditions determine the constants");
    case StepKind::WronskianUnderflow:
        return tr("wronskian: W is too small to be represented (it underflows)");
    case StepKind::FundamentalSetFromRoots:
        return tr("the roots give a fundamental set => solutions form a general solution");
    case StepKind::Wronskian:
        return tr("wronskian: W(%1) = %2 (see fundamental matrix)").arg(m0, m1);
    case StepKind::WronskianNonZero:
        return tr("wronskian is non-zero => solutions form a general solution");
    case StepKind::HomogeneousConditions:
        return tr("the constants solve the system with each condition's value minus %1 (or its "
                  "derivative) at that point: %2")
            .arg(m0, list(step.maths.mid(1)));
    case StepKind::ConditionSystem:
        return tr("the conditions as equations in the constants: %1").arg(list(step.maths));
    case StepKind::Constants:
        return tr("constants: %1").arg(list(step.maths));
    case StepKind::ActualSolution:
        return tr("actual solution: %1 = %2").arg(m0, m1);
    case StepKind::Check:
        return check(step);
    case StepKind::LongTermBehaviour:
        return longTerm(step);
    case StepKind::Damping:
        return damping(step);
    }
    return QString();
}

} // namespace

QString stepText(const Step &step)
{
    return StepWriter::text(step);
}

QVector<QString> stepTexts(const QVector<Step> &steps)
{
    QVector<QString> texts;
    texts.reserve(steps.size());
    for (const Step &step : steps)
        texts.append(StepWriter::text(step));
    return texts;
}

QString typeSentenceText(const QVector<Step> &steps)
{
    for (const Step &step : steps) {
        if (step.kind == StepKind::Type)
            return StepWriter::typeSentence(step.counts);
    }
    return QString();
}
