/*
 * Words the steps of a report. A Step carries a kind, a list of numbers and a list of formulas; a
 * switch on the kind picks an English template and fills the values in. The public functions at
 * the end first call prepare(), which empties this thread's cache of translated templates if the
 * language has changed, and then let StepWriter build the sentences. What a number or formula
 * means depends on its position and on the kind, so the code that makes a step and the branch that
 * words it must agree on the positions.
 */
#include "writers/steptext.h"

#include "equation/numbertext.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The pattern with %1 to %9 replaced by the arguments of those numbers, in one pass, so that a
// formula which happens to contain a % sign is never read as a placeholder. Unlike
// QString::arg, the numbers are positions: a translation may leave one out or reorder them.
// This is also most of what wording a report costs, which is why it is not QString::arg.
QString fill(const QString &pattern, std::initializer_list<QString> arguments)
{
    // runStart marks the first character of the pattern not yet copied, so a match copies the
    // words before it and then the argument. With the pattern "%1 = %2" and the arguments y and
    // 2x, the loop appends y, then " = ", then 2x, and the last append adds an empty rest. Only
    // one digit is read: %12 is %1 followed by a 2.
    const int count = static_cast<int>(arguments.size());
    int length = static_cast<int>(pattern.size());
    // A guess at the final length, to allocate once. It counts the placeholders as well, so it is
    // mostly enough; a pattern that names a number twice, as the one for GroupCoefficients does
    // with %1, may need more, and the string then grows by itself.
    for (const QString &argument : arguments)
        length += static_cast<int>(argument.size());
    QString text;
    text.reserve(length);
    const QChar *data = pattern.constData();
    const int size = static_cast<int>(pattern.size());
    int runStart = 0;
    // indexOf searches many characters at a time; the templates are mostly words.
    for (int i = static_cast<int>(pattern.indexOf(QLatin1Char('%'))); i >= 0 && i + 1 < size;
         i = static_cast<int>(pattern.indexOf(QLatin1Char('%'), i + 1))) {
        // Whatever is not a digit from 1 to the argument count, such as %7 with six arguments,
        // stays in the text: runStart does not move, so the characters go out with the next run.
        // The bound i + 1 < size in the loop keeps this read inside a pattern that ends in a
        // percent sign.
        const int number = data[i + 1].unicode() - u'0';
        if (number < 1 || number > count)
            continue;
        text.append(data + runStart, i - runStart);
        text += *(arguments.begin() + (number - 1));
        runStart = i + 2;
        // Steps onto the digit, so that the next search starts just after the placeholder.
        ++i;
    }
    text.append(data + runStart, size - runStart);
    return text;
}

// The sentences of the report, one per kind of step, through the translator of the context
// "Step".
class StepWriter
{
    Q_DECLARE_TR_FUNCTIONS(Step)

public:
    // Remembers, per thread, which language its templates were translated for.
    static void prepare();
    // prepare() has to run first on the same thread; otherwise the templates may still be in the
    // language of an earlier report. The same holds for typeSentence(), which is public because
    // typeSentenceText() needs the type without the other steps.
    static QString text(const Step &step);
    static QString typeSentence(const QVector<int> &counts);

private:
    // tr() remembered: a report asks for dozens of templates each time it is worded, and the
    // translator's lookup (or, in English, the decoding of the source) was most of that cost.
    static QString say(const char *source);
    static QString ordinalText(int n);
    static QString list(const QVector<QString> &items);
    static QString relation(int sign);
    static QString characteristicDescription(const Step &step);
    static QString rootTypes(const Step &step);
    static QString exactRootsText(const Step &step);
    static QString particularReason(const Step &step);
    static QString groupTrial(const Step &step);
    static QString check(const Step &step);
    static QString longTerm(const Step &step);
    static QString damping(const Step &step);
};

// The translations made so far on this thread, and the language they are in. Only the
// templates' own addresses are keys: every call passes a string literal.
struct TemplateCache
{
    // Empty until the first prepare() on the thread, which therefore finds a difference and sets
    // it.
    QString language;
    QHash<const char *, QString> texts;
};

// One cache for each thread, so reports can be worded on several threads without a lock around it;
// in return a new thread starts with no templates and translates them again.
thread_local TemplateCache templateCache;

void StepWriter::prepare()
{
    // Each translation names its language here, so that a switch of language is seen at the
    // next report; English, with no translator, keeps the source.
    const QString language = tr("en", "the code of this translation's language");
    // The whole cache goes at once, since its texts carry no language of their own. A translation
    // must give a code that no other one uses, or a switch between the two would go unseen here
    // and the old templates would stay.
    if (language != templateCache.language) {
        templateCache.texts.clear();
        templateCache.language = language;
    }
}

// The address alone is looked up, so two equal literals may have an entry each, which costs a
// second translation but gives the same text. A source built at run time must not come here: a
// buffer reused for other words would bring back the old translation.
QString StepWriter::say(const char *source)
{
    auto found = templateCache.texts.constFind(source);
    // On a miss insert() returns the position of the new entry, so found is valid either way. The
    // text is returned by value: it shares the cached characters and stays good after a later
    // clear().
    if (found == templateCache.texts.constEnd())
        found = templateCache.texts.insert(source, tr(source));
    return found.value();
}

// The suffix belongs to the template and not to the number, so that a translation can write its
// own form around %1. For n = 2 the English result is "2nd".
QString StepWriter::ordinalText(int n)
{
    const QString number = integerText(n);
    // An order of 0 has no suffix in any language.
    if (n == 0)
        return number;
    if (n == 1)
        return fill(say("%1st"), {number});
    if (n == 2)
        return fill(say("%1nd"), {number});
    if (n == 3)
        return fill(say("%1rd"), {number});
    return fill(say("%1th"), {number});
}

QString StepWriter::list(const QVector<QString> &items)
{
    // Sized once: lists of terms and derivatives are the longest texts of a report, and growing
    // them item by item copied each several times.
    int length = 2 * static_cast<int>(items.size());
    for (const QString &item : items)
        length += static_cast<int>(item.size());
    QString text;
    text.reserve(length);
    // The separator comes before an item rather than after it, so that none trails: three items
    // get two. No items give an empty text. The length above allows one separator for each item,
    // two characters more than a filled list needs.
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
    // The size of the number does not matter, only its sign. The mark 2 that a Discriminant step
    // uses for a value of exactly 0 must not reach this function, since it would come out as " >
    // 0"; text() filters it out. The bare < may stand in rich text here because it starts no tag.
    if (sign == 0)
        return QStringLiteral(" = 0");
    return sign > 0 ? QStringLiteral(" > 0") : QStringLiteral(" < 0");
}

QString StepWriter::typeSentence(const QVector<int> &counts)
{
    // Position 0 is the order; the flags for linear, homogeneous, ordinary and constant
    // coefficients follow. value() gives 0 for a position past the end, so a short list reads as
    // flags that are not set. The counts 2, 1, 1, 1, 1 give "2nd order linear homogeneous ordinary
    // differential equation with constant coefficients". The adjectives bring their own trailing
    // blank because %2, %3 and %4 touch, so "ordinary" can vanish without leaving a double blank.
    const bool linear = counts.value(1) != 0;
    const bool homogeneous = counts.value(2) != 0;
    const bool ordinary = counts.value(3) != 0;
    const bool constant = counts.value(4) != 0;
    // The trailing blank of the non-constant case belongs to the sentence as the report has
    // always written it.
    return fill(say("%1 order %2%3%4differential equation %5"),
        {ordinalText(counts.value(0)), linear ? say("linear ") : say("nonlinear "),
            homogeneous ? say("homogeneous ") : say("nonhomogeneous "),
            ordinary ? say("ordinary ") : QString(),
            constant ? say("with constant coefficients") : say("with non-constant coefficients ")});
}

QString StepWriter::characteristicDescription(const Step &step)
{
    // count(0) is the method, count(1) the sign of the discriminant and count(2) the degree. The
    // relation and the degree are made before the switch, although only some of the methods show
    // them.
    const QString relationText = relation(step.count(1));
    const QString degree = integerText(step.count(2));
    switch (static_cast<CharacteristicMethod>(step.count(0))) {
    case CharacteristicMethod::Linear:
        return say("linear equation");
    case CharacteristicMethod::Quadratic:
        return fill(say("quadratic equation (discriminant %1)"), {relationText});
    case CharacteristicMethod::Biquadratic:
        return say("quartic (biquadratic) equation");
    case CharacteristicMethod::Cubic:
        return fill(say("cubic equation (discriminant %1)"), {relationText});
    case CharacteristicMethod::Quartic:
        return fill(say("quartic equation (discriminant %1)"), {relationText});
    // math(0) is the backward error, already formatted as text; no other method here reads a
    // formula of the step.
    case CharacteristicMethod::Numerical:
        return fill(say("polynomial equation of %1th degree (roots found numerically, backward "
                       "error %2)"),
            {degree, step.math(0)});
    case CharacteristicMethod::DegreeOnly:
        return fill(say("polynomial equation of %1th degree"), {degree});
    // Leaves the switch for the plain "not determined" at the end, where a number outside the
    // enumeration lands too. The branches below return the same words with the reason in
    // parentheses.
    case CharacteristicMethod::NotDetermined:
        break;
    case CharacteristicMethod::NoNumericalRoots:
        return say("not determined (the numerical method found no finite roots)");
    case CharacteristicMethod::LeadingZero:
        return say("not determined (the coefficient of the highest derivative is zero)");
    case CharacteristicMethod::NoFiniteRoots:
        return say("not determined (the formulas give no finite roots)");
    case CharacteristicMethod::TooLarge:
        return say("not determined (the roots are too large to be printed)");
    }
    return say("not determined");
}

// maths and counts run side by side: count(i) is the multiplicity of the root maths.at(i). The
// roots 2 and -1 with the counts 2 and 1 give "exact roots: r = 2 (multiplicity 2), -1". An empty
// list is the signal that the exact forms were too long, not that there are no roots.
QString StepWriter::exactRootsText(const Step &step)
{
    if (step.maths.isEmpty())
        return say("exact roots: too long to show; the decimal forms stand for them");
    QVector<QString> items;
    for (int i = 0; i < step.maths.size(); ++i) {
        const int multiplicity = step.count(i);
        items.append(multiplicity > 1 ? fill(say("%1 (multiplicity %2)"),
                                             {step.maths.at(i), integerText(multiplicity)})
                                      : step.maths.at(i));
    }
    return fill(say("exact roots: r = %1"), {list(items)});
}

QString StepWriter::rootTypes(const Step &step)
{
    // count(0) and count(1) are the numbers of real and complex roots, and count(2) tells whether
    // the real ones are distinct. Only if they are not does the rest of the list matter: pairs
    // from position 3 on, a multiplicity and then how many roots have it.
    const int real = step.count(0);
    const int complex = step.count(1);
    const bool distinct = step.count(2) != 0;
    QString text;
    if (real > 0) {
        const QString count = integerText(real);
        if (distinct) {
            text = real == 1 ? fill(say("%1 real distinct root"), {count})
                             : fill(say("%1 real distinct roots"), {count});
        } else {
            QVector<QString> repetitions;
            // The counts 5, 0, 0, 2, 1, 3, 1 hold the pairs (2, 1) and (3, 1) and give "5 real
            // roots (1x double root, 1x triple root)". The test on i + 1 drops a last pair that
            // lacks its second number.
            for (int i = 3; i + 1 < step.counts.size(); i += 2) {
                const int times = step.count(i);
                const QString howMany = integerText(step.count(i + 1));
                if (times == 2)
                    repetitions.append(fill(say("%1x double root"), {howMany}));
                else if (times == 3)
                    repetitions.append(fill(say("%1x triple root"), {howMany}));
                else
                    repetitions.append(
                        fill(say("%1x %2-times repeated root"), {howMany, integerText(times)}));
            }
            text = fill(say("%1 real roots (%2)"), {count, list(repetitions)});
        }
    }
    // Without real roots the text is still empty here and the complex part stands alone; with them
    // a comma joins the two, as in "2 real distinct roots, 2 complex roots".
    if (complex > 0) {
        if (real > 0)
            text += QStringLiteral(", ");
        text += fill(say("%1 complex roots"), {integerText(complex)});
    }
    return fill(say("type of roots: %1"), {text});
}

QString StepWriter::particularReason(const Step &step)
{
    // The term serves the reasons that blame a single term of the right side. The limits sit at
    // fixed places, count(1) for the highest power and count(2) for the number of terms, so a new
    // reason must not reuse these positions for something else.
    const QString term = step.math(0);
    switch (static_cast<ParticularFailure>(step.count(0))) {
    case ParticularFailure::NotPolynomialTerm:
        return fill(
            say("the term %1 of the right side is not a number or a number times a power of x"),
            {term});
    case ParticularFailure::OutsideClass:
        return fill(say("the term %1 of the right side is not a product of a number, a power of x, "
                       "e^(ax) and one sin(bx) or cos(bx), the terms the method of undetermined "
                       "coefficients solves"),
            {term});
    case ParticularFailure::PowerTooHigh:
        return fill(say("the right side has a power of x above %1"), {integerText(step.count(1))});
    case ParticularFailure::NoCoefficient:
        return say("the left side has no coefficient other than 0");
    case ParticularFailure::TooManyTerms:
        return fill(say("the right side expands to more than %1 terms"),
            {integerText(step.count(2))});
    case ParticularFailure::NotContinuousAt:
        return fill(say("the term %1 of the right side is not defined and continuous on an "
                        "interval that holds the conditions' point x = %2"),
                    {term, step.math(1)});
    case ParticularFailure::IntegralInaccurate:
        return say("a numerical integral of variation of parameters did not reach its accuracy");
    // Overflow shares the last return with numbers outside the enumeration, so the sentence in
    // text() is never left without a reason.
    case ParticularFailure::Overflow:
        break;
    }
    return say("its coefficients overflow");
}

QString StepWriter::groupTrial(const Step &step)
{
    // count(0) is how often the group's number math(1) is a root of the characteristic equation, 0
    // for not at all. math(0) is the group's share of the right side, math(2) and math(3) are the
    // two sides of the trial function, and math(4) is the extra factor, which only the second
    // template needs. That template numbers its additions %5 and %6, so the first four arguments
    // keep their places in both.
    const int power = step.count(0);
    QString text = power == 0
        ? fill(say("undetermined coefficients for the right side's %1: %2 is not a root of the "
                  "characteristic equation, so %3 = %4"),
            {step.math(0), step.math(1), step.math(2), step.math(3)})
        : fill(say("undetermined coefficients for the right side's %1: %2 is a root of "
                  "multiplicity %5 of the characteristic equation, so the trial function gets a "
                  "factor %6: %3 = %4"),
            {step.math(0), step.math(1), step.math(2), step.math(3), integerText(power),
                step.math(4)});
    // count(1) is a flag, and the clause can follow either form of the sentence, so neither may
    // end in a full stop.
    if (step.count(1) != 0)
        text += say(", with both the cosine and the sine because each derivative turns one into "
                   "the other");
    return text;
}

QString StepWriter::check(const Step &step)
{
    // count(0) is the outcome, count(1) tells a general solution from a single one, count(2) says
    // whether there is a result for the conditions and count(3) whether the check was exact.
    // math(0) to math(4) are the equation, the letter of the solution, what the substitution
    // leaves, the error of the conditions and the tolerance.
    const bool general = step.count(1) != 0;
    const QString equation = step.math(0);
    const QString letter = step.math(1);
    // This switch only takes out the outcome that has no number to report. The other two go on
    // together and are told apart by passed.
    switch (static_cast<CheckOutcome>(step.count(0))) {
    case CheckOutcome::NoFiniteValue:
        return general ? fill(say("check failed: substituting each solution into %1 gives no finite "
                                 "value at any point checked"),
                   {equation})
                       : fill(say("check failed: substituting %2 into %1 gives no finite value at "
                                 "any point checked"),
                           {equation, letter});
    case CheckOutcome::Passed:
    case CheckOutcome::Failed:
        break;
    }
    // The exact flag count(3) matters only together with a pass: a failed check goes on to the
    // measured form whatever the flag says, because its sentence names what was left over.
    const bool passed = static_cast<CheckOutcome>(step.count(0)) == CheckOutcome::Passed;
    QString text;
    // An exact answer substituted exactly leaves nothing to measure: the sentence says so.
    if (passed && step.count(3) != 0) {
        text = general ? say("check: substituting each solution into %1 gives exactly 0")
                       : say("check: substituting %2 into %1 gives exactly 0");
        text = fill(text, {equation, letter});
        if (step.count(2) != 0)
            text += say("; the conditions hold exactly");
        return text;
    }
    if (passed)
        text = general ? say("check: substituting each solution into %1 leaves at most %3 of the "
                            "size of its terms")
                       : say("check: substituting %2 into %1 leaves at most %3 of the size of "
                            "its terms");
    else
        text = general ? say("check failed: substituting each solution into %1 leaves at most %3 "
                            "of the size of its terms")
                       : say("check failed: substituting %2 into %1 leaves at most %3 of the "
                            "size of its terms");
    // The general templates leave out %2, the letter, which is then empty.
    text = fill(text, {equation, letter, step.math(2)});
    // Both outcomes get this clause when there is a result for the conditions, while the tolerance
    // is named only after a failure. Each clause is filled on its own, with its own %1, before it
    // is appended, so the formulas already in text are not searched again.
    if (step.count(2) != 0)
        text += fill(say("; the conditions hold to %1"), {step.math(3)});
    if (!passed)
        text += fill(say(", more than the tolerance of %1, so what was found is not a solution"),
            {step.math(4)});
    return text;
}

QString StepWriter::longTerm(const Step &step)
{
    // count(0) tells a general solution from a single one, count(1) is the trend and count(2) a
    // flag for oscillation; math(0) is the letter and math(1) the dominant term. For a single y
    // with the flag set, Decays reads "as x → ∞ y decays to 0, oscillating; the dominant term goes
    // like" and then the term. Without the flag %2 vanishes and the semicolon follows the 0
    // directly.
    const bool general = step.count(0) != 0;
    const QString letter = step.math(0);
    const QString oscillating = step.count(2) != 0 ? say(", oscillating") : QString();
    QString text;
    switch (static_cast<Trend>(step.count(1))) {
    // Returns at once, because this sentence has no place for an oscillation or a dominant term
    // and its letter is already filled in.
    case Trend::TendsToConstant:
        return general ? say("long-term behaviour: as x → ∞ the solutions tend to a constant")
                       : fill(say("long-term behaviour: as x → ∞ %1 tends to a constant"), {letter});
    case Trend::Decays:
        text = general ? say("long-term behaviour: as x → ∞ the solutions decay to 0%2; the "
                            "dominant term goes like %3")
                       : say("long-term behaviour: as x → ∞ %1 decays to 0%2; the dominant "
                            "term goes like %3");
        break;
    case Trend::Grows:
        // Of the general solution only some grow: beside e^x, the e^(-x), cos(x) and sin(x)
        // of y{4}-y do not.
        text = general ? say("long-term behaviour: as x → ∞ some solutions grow without bound%2; "
                            "the dominant term goes like %3")
                       : say("long-term behaviour: as x → ∞ %1 grows without bound%2; the "
                            "dominant term goes like %3");
        break;
    case Trend::StaysBounded:
        text = general ? say("long-term behaviour: as x → ∞ the solutions stay bounded%2; the "
                            "dominant term goes like %3")
                       : say("long-term behaviour: as x → ∞ %1 stays bounded%2; the dominant "
                            "term goes like %3");
        break;
    }
    // The general templates leave out %1, the letter, which is then empty.
    return fill(text, {letter, oscillating, step.math(1)});
}

QString StepWriter::damping(const Step &step)
{
    QString kind;
    QString relationText;
    // The relation is set only for the two kinds that lie on one side of 1. It is glued to the
    // ratio as one argument, so a ratio of 0.5 in an underdamped equation reads "= 0.5 < 1", while
    // an undamped or critically damped one shows the bare number.
    switch (static_cast<DampingKind>(step.count(0))) {
    case DampingKind::Undamped:
        kind = say("undamped");
        break;
    case DampingKind::Underdamped:
        kind = say("underdamped");
        relationText = QStringLiteral(" < 1");
        break;
    case DampingKind::CriticallyDamped:
        kind = say("critically damped");
        break;
    case DampingKind::Overdamped:
        kind = say("overdamped");
        relationText = QStringLiteral(" > 1");
        break;
    }
    return fill(say("damping: %1, damping ratio ζ = b/(2√(ac)) = %2, natural frequency "
                   "ω<sub>0</sub> = √(c/a) = %3"),
        {kind, step.math(0) + relationText, step.math(1)});
}

QString StepWriter::text(const Step &step)
{
    // These two are read before the kind is known, so math() is also called on a step whose list
    // is empty, for example exact roots that are too long to show.
    const QString m0 = step.math(0);
    const QString m1 = step.math(1);
    // There is no default branch, so a compiler that checks switches over enumerations can point
    // out a new kind that has no sentence yet.
    switch (step.kind) {
    case StepKind::OriginalInput:
        return fill(say("original input: %1 = %2"), {m0, m1});
    case StepKind::DifferentiateMoreVariables:
        return say("differentiate according to (more variables)");
    case StepKind::DifferentiateBy:
        return fill(say("differentiate according to %1"), {m0});
    case StepKind::Regrouping:
        return fill(say("regrouping: %1 = %2"), {m0, m1});
    case StepKind::SymbolicForm:
        return fill(say("symbolically expressed as: %1 = %2"), {m0, m1});
    case StepKind::ConditionsNotSet:
        return say("initial conditions: not set");
    case StepKind::Conditions:
        // The flag count(0) says whether the conditions were applied; they are listed either way.
        return step.count(0) != 0
            ? fill(say("initial conditions: %1"), {list(step.maths)})
            : fill(say("initial conditions: %1 (not applied)"), {list(step.maths)});
    case StepKind::Parsed:
        return say("equation successfully parsed");
    case StepKind::Tokens:
        return fill(say("tokens: %1"), {list(step.maths)});
    case StepKind::Type:
        return fill(say("type: %1"), {typeSentence(step.counts)});
    case StepKind::Unsupported:
        return say("This type of equation cannot be solved using this software.");
    case StepKind::CharacteristicPolynomial:
        return fill(say("characteristic polynomial: %1 = 0"), {m0});
    case StepKind::CharacteristicEquation:
        return fill(say("characteristic equation: %1"), {characteristicDescription(step)});
    case StepKind::Discriminant: {
        // A value of exactly 0 shows no relation: "D = 0 = 0" would say the same twice.
        const int sign = step.count(0);
        // The sign 2 is the mark for that case. With the sign 1 and the value 9 the text is "9 >
        // 0".
        const QString value = sign == 2 ? m0 : m0 + relation(sign);
        return fill(say("discriminant: D = b<sup>2</sup>-4ac = %1"), {value});
    }
    case StepKind::Biquadratic:
        return fill(
            say("substituting z = r<sup>2</sup> gives the quadratic equation %1 = 0 with the "
               "roots z = %2 and z = %3; each z gives the two roots r with r<sup>2</sup> = z"),
            {m0, m1, step.math(2)});
    // m0 follows the t directly, so the shift must bring its own sign: "+1" gives "r = t+1".
    case StepKind::DepressedQuartic:
        return fill(say("depressed quartic: r = t%1 gives %2 = 0"), {m0, m1});
    case StepKind::DepressedQuarticNoLinear:
        return say("the depressed quartic has no t term: a quadratic equation in t<sup>2</sup>");
    case StepKind::ResolventCubic:
        return fill(say("resolvent cubic: %1 = 0, its largest real root u = %2 gives s = √u = %3"),
            {m0, m1, step.math(2)});
    case StepKind::QuadraticFactors:
        return fill(say("two quadratic factors: %1 = 0 and %2 = 0"), {m0, m1});
    case StepKind::TypeOfRoots:
        return rootTypes(step);
    case StepKind::RootList:
        return fill(say("roots of characteristic equation: %1"), {list(step.maths)});
    case StepKind::ExactRoots:
        return exactRootsText(step);
    // count(1) is tested first: when the exact form is too long, neither count(0) nor the formulas
    // are used. Otherwise count(0) separates a single solution from the general one.
    case StepKind::ExactSolution:
        if (step.count(1) != 0)
            return say("exact solution: too long to show; the decimal form stands for it");
        return step.count(0) != 0
                   ? fill(say("exact solution: %1 = %2"), {m0, m1})
                   : fill(say("exact general solution: %1 = %2"), {m0, m1});
    case StepKind::SolutionList:
        return fill(say("solutions of differential equation: %1"), {list(step.maths)});
    case StepKind::Superposition:
        return fill(say("according to Principle of superposition: %1"), {m0});
    case StepKind::ConditionsTooFew:
        return fill(say("initial conditions not applied: %1 needed, %2 given"),
            {integerText(step.count(0)), integerText(step.count(1))});
    case StepKind::ConditionsNeedParticular:
        return say("initial conditions not applied: they hold for the solution of the "
                  "nonhomogeneous equation, which needs the particular solution");
    case StepKind::ParticularNotDetermined:
        return fill(say("particular solution not determined: %1"), {particularReason(step)});
    case StepKind::RightSideExpanded:
        return fill(say("the right side expands to %1"), {m0});
    case StepKind::VariationOfParameters:
        return step.count(0) != 0
                   ? fill(say("variation of parameters for the rest of the right side, f(x) = "
                              "%1, which undetermined coefficients cannot solve; the particular "
                              "solution is the sum of both parts"),
                          {m0})
                   : fill(say("variation of parameters for f(x) = %1, which undetermined "
                              "coefficients cannot solve"),
                          {m0});
    // maths starts with the Wronskian, and mid(1) is the rest of the list, the functions of the
    // fundamental set. HomogeneousConditions splits its list in the same way.
    case StepKind::VariationWronskian:
        return fill(say("fundamental set %1 with the Wronskian W(x) = %2"),
                    {list(step.maths.mid(1)), m0});
    // Up to a count of 2 the formula stands by itself; above that the sentence also explains the
    // indexed determinants.
    case StepKind::VariationFormula:
        return step.count(0) <= 2
                   ? fill(say("variation of parameters: %1"), {m0})
                   : fill(say("variation of parameters: %1, where W<sub>i</sub> is W with its "
                              "column i replaced by (0, …, 0, 1)"),
                          {m0});
    // The two forms end in different formulas: math(3) is the antiderivative and math(2) the lower
    // limit of the numerical integral. count(1) decides which of them is read.
    case StepKind::VariationIntegral:
        return step.count(1) != 0
                   ? fill(say("%1(x) = ∫ %2 dt = %3, an antiderivative in closed form"),
                          {m0, m1, step.math(3)})
                   : fill(say("%1(x) = ∫ %2 dt from %3 to x, evaluated numerically"),
                          {m0, m1, step.math(2)});
    case StepKind::VariationInterval:
        return step.count(0) != 0
                   ? fill(say("the right side is defined and continuous for %1, which holds the "
                              "conditions' point: the solution holds there"),
                          {m0})
                   : fill(say("the right side is defined and continuous for %1: the solution "
                              "holds there"),
                          {m0});
    case StepKind::ParticularGroups:
        return fill(
            say("undetermined coefficients: the right side has %1 groups of terms, one for each "
               "exponential and frequency; each group gets its own trial function, and %2 is "
               "the sum of their particular solutions"),
            {integerText(step.count(0)), m0});
    case StepKind::GroupTrial:
        return groupTrial(step);
    // %1 stands twice in this template; fill() sets the same argument in both places.
    case StepKind::GroupCoefficients:
        return fill(say("substituting %1 and comparing coefficients: %2, so %1 = %3"),
            {m0, m1, step.math(2)});
    case StepKind::PolynomialZero:
        return fill(
            say("undetermined coefficients: the right side is the polynomial 0, so %1 = 0"), {m0});
    // count(0) is the degree and count(1) how often 0 is a root of the characteristic equation.
    // The multiplicity is the fourth argument although the sentence names it second, so that m0
    // and m1 keep the numbers %2 and %3 of the first form.
    case StepKind::PolynomialTrial:
        if (step.count(1) == 0)
            return fill(
                say("undetermined coefficients: the right side is a polynomial of degree %1 and "
                   "0 is not a root of the characteristic equation, so %2 = %3"),
                {integerText(step.count(0)), m0, m1});
        return fill(
            say("undetermined coefficients: the right side is a polynomial of degree %1 and 0 "
               "is a root of multiplicity %4 of the characteristic equation, so %2 = %3"),
            {integerText(step.count(0)), m0, m1, integerText(step.count(1))});
    case StepKind::ParticularSolution:
        return fill(say("particular solution: %1 = %2"), {m0, m1});
    case StepKind::GeneralSolution:
        return fill(say("general solution: %1 = %2"), {m0, m1});
    case StepKind::Derivative:
        return fill(say("%1 derivative: %2 = %3"), {ordinalText(step.count(0)), m0, m1});
    case StepKind::WronskianUndetermined:
        return say("wronskian: W = cannot be determined");
    case StepKind::ValuesOverflow:
        return say("constants cannot be determined because the values overflow");
    case StepKind::ConstantsOutOfRange:
        return say("constants cannot be determined because the values leave the range of the "
                  "arithmetic");
    case StepKind::DeterminantAtPoints:
        return fill(say("the conditions are at different points, so the determinant of their matrix "
                       "takes the place of the Wronskian: D = %1 (see fundamental matrix)"),
            {m0});
    case StepKind::DeterminantZero:
        return say("the determinant is 0 => these conditions do not determine the constants");
    case StepKind::DeterminantNegligible:
        return fill(say("the determinant is 0 to the precision of the values: rounding the points "
                       "can move D by %1, more than a billionth of it => these conditions do not "
                       "determine the constants"),
            {m0});
    case StepKind::DeterminantNonZero:
        return say("the determinant is non-zero => the solutions form a general solution and the "
                  "conditions determine the constants");
    case StepKind::WronskianUnderflow:
        return say("wronskian: W is too small to be represented (it underflows)");
    case StepKind::FundamentalSetFromRoots:
        return say("the roots give a fundamental set => solutions form a general solution");
    case StepKind::Wronskian:
        return fill(say("wronskian: W(%1) = %2 (see fundamental matrix)"), {m0, m1});
    case StepKind::WronskianNonZero:
        return say("wronskian is non-zero => solutions form a general solution");
    case StepKind::HomogeneousConditions:
        return fill(
            say("the constants solve the system with each condition's value minus %1 (or its "
               "derivative) at that point: %2"),
            {m0, list(step.maths.mid(1))});
    case StepKind::ConditionSystem:
        return fill(say("the conditions as equations in the constants: %1"), {list(step.maths)});
    case StepKind::Constants:
        return fill(say("constants: %1"), {list(step.maths)});
    case StepKind::ActualSolution:
        return fill(say("actual solution: %1 = %2"), {m0, m1});
    case StepKind::Check:
        return check(step);
    case StepKind::LongTermBehaviour:
        return longTerm(step);
    case StepKind::Damping:
        return damping(step);
    }
    // Reached only by a kind without a branch above; its empty text still takes a place in the
    // list of stepTexts().
    return QString();
}

} // namespace

QString stepText(const Step &step)
{
    // Looks the language up again at each call; for a whole report stepTexts() does this once.
    StepWriter::prepare();
    return StepWriter::text(step);
}

QVector<QString> stepTexts(const QVector<Step> &steps)
{
    QVector<QString> texts;
    texts.reserve(steps.size());
    // One call serves the whole list, so the report is worded in one language. The texts keep the
    // order and number of the steps: texts.at(i) belongs to steps.at(i).
    StepWriter::prepare();
    for (const Step &step : steps)
        texts.append(StepWriter::text(step));
    return texts;
}

QString typeSentenceText(const QVector<Step> &steps)
{
    StepWriter::prepare();
    // The first Type step decides and later ones are not looked at. The sentence comes without the
    // "type: " that text() puts before it.
    for (const Step &step : steps) {
        if (step.kind == StepKind::Type)
            return StepWriter::typeSentence(step.counts);
    }
    return QString();
}
