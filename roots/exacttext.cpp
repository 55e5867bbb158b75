/*
 * Turns exact roots into text in one of three notations picked by ExactForm: reading text with √
 * and ∛, LaTeX, or input for an algebra program. exactRootForm writes one root and
 * exactRootPairForm a ± pair; both branch on the root's kind and, for algebraic roots, on the
 * shape of its radical form, with quartic shapes handed to quarticRootForm. Parts are brought over
 * a common denominator first, the numerator is built as a string, and divided adds the denominator
 * last. Signs travel as a leading minus in the strings, which joined and negated read, so a helper
 * that makes a term must put its sign first. The floating-point re and im are printed here only
 * for roots without a radical form.
 */
#include "roots/exacttext.h"

#include "roots/quartictext.h"

#include "equation/numbertext.h"

#include <flint/fmpz.h>

#include <QStringBuilder>
#include <QStringList>

#include <cmath>

namespace {

// With a null buffer FLINT allocates the digits itself, so they are copied into the QString first
// and then released with flint_free, the counterpart of that allocation.
QString integerString(const fmpz_t value)
{
    char *digits = fmpz_get_str(nullptr, 10, value);
    const QString text = QString::fromLatin1(digits);
    flint_free(digits);
    return text;
}

// The least common denominator of a and b with the numerators over it.
struct CommonForm
{
    QString a;          // numerator of the first, signed
    QString b;          // numerator of the second, positive
    QString denominator;
    // The three flags are taken from the integers before they are cleared, so that the callers can
    // leave out a 0 or a 1 without comparing strings.
    bool aZero = false;
    bool bOne = false;
    bool denominatorOne = false;
};

// Brings both fractions over the least common multiple of their denominators: 1/2 and 1/3 give d =
// 6, then a = 6/2 * 1 = 3 and b = 6/3 * 1 = 2. The result holds only strings and flags, so no
// FLINT integer outlives the call.
CommonForm commonForm(const Fraction &first, const Fraction &second)
{
    fmpz_t d, a, b;
    fmpz_init(d);
    fmpz_init(a);
    fmpz_init(b);
    fmpz_lcm(d, fmpq_denref(first.raw()), fmpq_denref(second.raw()));
    // The division must leave no remainder for fmpz_divexact, which holds because d is a multiple
    // of both denominators.
    fmpz_divexact(a, d, fmpq_denref(first.raw()));
    fmpz_mul(a, a, fmpq_numref(first.raw()));
    fmpz_divexact(b, d, fmpq_denref(second.raw()));
    fmpz_mul(b, b, fmpq_numref(second.raw()));
    // The sign of the second number is lost here on purpose of the layout: quadraticForm puts in
    // the sign it is given, and surdForm reads it again from the coefficient.
    fmpz_abs(b, b);
    CommonForm form;
    form.a = integerString(a);
    form.b = integerString(b);
    form.denominator = integerString(d);
    form.aZero = fmpz_is_zero(a);
    form.bOne = fmpz_is_one(b);
    form.denominatorOne = fmpz_is_one(d);
    fmpz_clear(d);
    fmpz_clear(a);
    fmpz_clear(b);
    return form;
}

QString squareRoot(const Fraction &radicand, ExactForm form)
{
    // A fraction under the root is written with a slash in all three notations. The radicands made
    // by appendQuadratic and squareRootOf are integers, so for them this is just the digits.
    const QString n = fractionForm(radicand, ExactForm::Report);
    switch (form) {
    case ExactForm::Report:
        return QStringLiteral("√") + n;
    case ExactForm::Latex:
        return QStringLiteral("\\sqrt{") + n + QLatin1Char('}');
    case ExactForm::Cas:
        return QStringLiteral("sqrt(") + n + QLatin1Char(')');
    }
    return n;
}

// b √d, b i, b √d i in the chosen form; b = 1 is left out.
QString surdPart(const CommonForm &common, const ExactRoot &root, ExactForm form)
{
    const bool imaginary = root.kind == ExactRootKind::ComplexQuadratic;
    // A radicand of 1 means that the square root came out whole, as for r^2 + 4 with its roots
    // ±2i; then no root sign is written.
    const bool rational = fmpz_is_one(fmpq_numref(root.radicand.raw()));
    const QString times = form == ExactForm::Cas ? QStringLiteral("*") : QString();
    QString text;
    // A factor of 1 is dropped before a root sign, but kept for now when no root follows, so that
    // text is not empty for a rational part.
    if (!common.bOne || rational)
        text = common.b;
    if (!rational) {
        if (!text.isEmpty())
            text += times;
        text += squareRoot(root.radicand, form);
    }
    if (imaginary) {
        // With b = 1 and no root the "1" is taken back, which gives "i" rather than "1i"; b = 2
        // gives "2i", or "2*I" for an algebra program.
        if (rational && common.bOne) {
            text.clear();
        } else if (form == ExactForm::Cas) {
            text += QLatin1Char('*');
        } else if (!rational) {
            // A gap after the radicand keeps the i from being read as part of what stands under
            // the root: "2√3 i".
            text += form == ExactForm::Latex ? QStringLiteral("\\,") : QStringLiteral(" ");
        }
        text += form == ExactForm::Cas ? QStringLiteral("I") : QStringLiteral("i");
    }
    return text;
}

// Puts the numerator over the common denominator, or returns it untouched when that is 1.
// needsParentheses matters only for the slash notations, where a sum such as 1+√5 would otherwise
// have just its last term divided; the braces of \frac already group it.
QString divided(const QString &numerator, bool needsParentheses, const CommonForm &common,
                ExactForm form)
{
    if (common.denominatorOne)
        return numerator;
    if (form == ExactForm::Latex)
        return QStringLiteral("\\frac{") + numerator + QStringLiteral("}{") + common.denominator
               + QLatin1Char('}');
    const QString top = needsParentheses ? QLatin1Char('(') + numerator + QLatin1Char(')')
                                         : numerator;
    return top + QLatin1Char('/') + common.denominator;
}

// Writes center, sign and surd part as one fraction. The sign is a string, not a number, so the
// same code serves a single root ("+" or "-") and a pair (a spaced ±): center 1/2, surd 1/2 and
// radicand 5 give "(1+√5)/2" or "(1 ± √5)/2".
QString quadraticForm(const ExactRoot &root, ExactForm form, const QString &sign)
{
    const CommonForm common = commonForm(root.center, root.surd);
    const QString surd = surdPart(common, root, form);
    QString numerator;
    if (common.aZero) {
        // Without a center the sign stands in front of the surd, so its spaces go and a plus is
        // left out: "√2", "-√2", "±√2".
        QString lone = sign.trimmed();
        // LaTeX needs the space back, since \pm followed directly by the letter i would be read as
        // a different command.
        if (lone == QLatin1String("\\pm"))
            lone += QLatin1Char(' ');
        numerator = (lone == QLatin1String("+") ? QString() : lone) + surd;
        return divided(numerator, false, common, form);
    }
    numerator = common.a + sign + surd;
    return divided(numerator, true, common, form);
}

// Writes the polynomial from its coefficients, highest power first, the order that
// integerCoefficients produces. Coefficients 1, 0, 0, 0, -1, -1 in x become x<sup>5</sup>-x-1 in
// the report form: zeros are skipped and a factor of 1 is not written.
QString polynomialForm(const QVector<Fraction> &factor, QChar variable, ExactForm form)
{
    QString text;
    const int degree = factor.size() - 1;
    for (int i = 0; i <= degree; ++i) {
        const Fraction &c = factor.at(i);
        if (c.isZero())
            continue;
        const int power = degree - i;
        // The sign is taken off the coefficient and written separately, so that the test for 1
        // below also catches -1, and the leading term gets no plus.
        const QString magnitude = fractionForm(c.sign() < 0 ? -c : c, ExactForm::Report);
        text += c.sign() < 0 ? QStringLiteral("-") : (text.isEmpty() ? QString()
                                                                      : QStringLiteral("+"));
        const bool one = magnitude == QLatin1String("1");
        // A constant term of 1 has no variable beside it and must keep its digit.
        if (!one || power == 0)
            text += magnitude;
        if (power == 0)
            continue;
        if (!one && form == ExactForm::Cas)
            text += QLatin1Char('*');
        text += variable;
        if (power > 1) {
            const QString p = QString::number(power);
            text += form == ExactForm::Report ? QStringLiteral("<sup>") + p
                                                    + QStringLiteral("</sup>")
                    : form == ExactForm::Latex ? QStringLiteral("^{") + p + QLatin1Char('}')
                                               : QStringLiteral("^") + p;
        }
    }
    return text;
}

QString approximateValue(const ExactRoot &root, ExactForm form)
{
    QString value = sixDecimalsText(static_cast<double>(root.re));
    if (root.im != 0.0L) {
        const QString unit = form == ExactForm::Cas ? QStringLiteral("*I") : QStringLiteral("i");
        // Only a positive imaginary part needs a sign added between the two numbers; a negative
        // one brings its own minus.
        value += (root.im > 0.0L ? QStringLiteral("+") : QString())
                 + sixDecimalsText(static_cast<double>(root.im)) + unit;
    }
    return value;
}

// The real cube root of x with its sign in front: "∛2", "-∛((9+√93)/18)".
QString cubeRoot(const Surd &x, ExactForm form)
{
    // The sign is moved outside so that the radicand is positive in all notations; joined and
    // negated then find it at the front of the term.
    const bool negative = x.sign() < 0;
    const Surd magnitude = negative ? -x : x;
    // A whole number such as 2 can stand bare after ∛ or before ^(1/3). A fraction or a sum needs
    // parentheses, or the root would cover only its first or last part.
    const bool integer = magnitude.isRational() && magnitude.rational().isInteger();
    const QString inner = surdForm(magnitude, form);
    QString text;
    switch (form) {
    case ExactForm::Report:
        text = integer ? QStringLiteral("∛") + inner
                       : QStringLiteral("∛(") + inner + QLatin1Char(')');
        break;
    case ExactForm::Latex:
        text = QStringLiteral("\\sqrt[3]{") + inner + QLatin1Char('}');
        break;
    case ExactForm::Cas:
        // A power 1/3 of a negative number is a complex root in most programs: the sign stays
        // outside.
        text = (integer ? inner : QLatin1Char('(') + inner + QLatin1Char(')'))
               + QStringLiteral("^(1/3)");
        break;
    }
    return negative ? QLatin1Char('-') + text : text;
}

// Terms joined into a sum: "a+b", "a-b" where b carries its own sign.
QString joined(const QStringList &terms)
{
    QString text;
    for (const QString &term : terms) {
        // A term that starts with a minus is its own separator: "1/3" and "-∛2" give "1/3-∛2". An
        // empty list gives an empty string.
        if (!text.isEmpty() && !term.startsWith(QLatin1Char('-')))
            text += QLatin1Char('+');
        text += term;
    }
    return text;
}

// Flips only the leading sign, so the term must be a single product or root; a sum like -a+b would
// come out as a+b.
QString negated(const QString &term)
{
    return term.startsWith(QLatin1Char('-')) ? term.mid(1) : QLatin1Char('-') + term;
}

// The cube roots of a Cardano form that are not 0.
QStringList cubeRoots(const RadicalForm &radical, ExactForm form)
{
    QStringList roots;
    // Zero radicands are left out, so the length of the list tells cardanoPairParts whether it has
    // one term or a sum to halve.
    if (!radical.first.isZero())
        roots.append(cubeRoot(radical.first, form));
    if (!radical.second.isZero())
        roots.append(cubeRoot(radical.second, form));
    return roots;
}

QStringList shiftTerm(const RadicalForm &radical, ExactForm form)
{
    // A zero shift gives an empty list rather than "0", so joined starts straight with the next
    // term.
    return radical.shift.isZero() ? QStringList() : QStringList{fractionForm(radical.shift, form)};
}

// shift - (u + v)/2 and (√3/2)(u - v) of the pair of a Cardano cubic.
void cardanoPairParts(const RadicalForm &radical, ExactForm form, QString *real, QString *imag)
{
    const QStringList roots = cubeRoots(radical, form);
    QStringList difference;
    // Built separately from the sum because the second root changes its sign: u - v instead of u +
    // v. With shift 0, first 2 and second 0 the parts become "-∛2/2" and "(√3/2)∛2".
    if (!radical.first.isZero())
        difference.append(cubeRoot(radical.first, form));
    if (!radical.second.isZero())
        difference.append(negated(cubeRoot(radical.second, form)));
    const QString sum = joined(roots);
    const QString diff = joined(difference);
    const bool single = roots.size() == 1;
    QString half;
    switch (form) {
    case ExactForm::Report:
    case ExactForm::Cas:
        // A single root can take the minus directly, and two minuses cancel: -∛2 turns into ∛2/2.
        // A sum of two roots needs parentheses so that both the minus and the division by 2 reach
        // it whole.
        half = single ? negated(sum) + QStringLiteral("/2")
                      : QStringLiteral("-(") + sum + QStringLiteral(")/2");
        break;
    case ExactForm::Latex:
        half = QStringLiteral("-\\frac{") + sum + QStringLiteral("}{2}");
        break;
    }
    *real = joined(shiftTerm(radical, form) + QStringList{half});
    // A lone positive root may follow the factor √3/2 directly. A leading minus needs parentheses,
    // since it would otherwise read as a subtraction, and so does a difference of two roots.
    const bool bare = difference.size() == 1 && !diff.startsWith(QLatin1Char('-'));
    const QString factor = bare ? diff : QLatin1Char('(') + diff + QLatin1Char(')');
    switch (form) {
    case ExactForm::Report:
        *imag = QStringLiteral("(√3/2)") + factor;
        break;
    case ExactForm::Latex:
        *imag = QStringLiteral("\\frac{\\sqrt{3}}{2}") + factor;
        break;
    case ExactForm::Cas:
        *imag = QStringLiteral("sqrt(3)/2*") + factor;
        break;
    }
}

// A multiple of π: "2π/9", "π"; "\frac{2\pi}{9}"; "2*pi/9".
QString piMultiple(const Fraction &multiple, ExactForm form)
{
    // The numerator passes through a machine integer and so must fit a slong. For 2/9 it is 2 and
    // gives "2π/9"; a numerator of 1 is left out, as in "π/9".
    const Fraction numerator(fmpz_get_si(fmpq_numref(multiple.raw())));
    const QString n = numerator == Fraction(1) ? QString() : fractionForm(numerator, form);
    const QString d = integerString(fmpq_denref(multiple.raw()));
    const bool whole = multiple.isInteger();
    switch (form) {
    case ExactForm::Report:
        return n + QStringLiteral("π") + (whole ? QString() : QLatin1Char('/') + d);
    case ExactForm::Latex:
        return whole ? n + QStringLiteral("\\pi")
                     : QStringLiteral("\\frac{") + n + QStringLiteral("\\pi}{") + d
                           + QLatin1Char('}');
    case ExactForm::Cas:
        return (n.isEmpty() ? QString() : n + QLatin1Char('*')) + QStringLiteral("pi")
               + (whole ? QString() : QLatin1Char('/') + d);
    }
    return n;
}

// Gives the angle inside the cosine: a plain multiple of π where it is known, otherwise a third of
// an arccosine, shifted by a third of a full turn according to the branch that picks one of the
// three real roots.
QString trigonometricAngle(const RadicalForm &radical, ExactForm form)
{
    if (radical.knownAngle)
        return piMultiple(radical.anglePi, form);
    // cos(x - 4π/3) = cos(x + 2π/3): the third branch reads shorter so.
    const QString c = surdForm(radical.cosine, form);
    // Branch 0 has no shift, branch 1 subtracts 2π/3, and the remaining one adds 2π/3.
    const QString turn = radical.branch == 0 ? QString()
                         : (radical.branch == 1 ? QStringLiteral("-") : QStringLiteral("+"))
                               + piMultiple(Fraction(2, 3), form);
    switch (form) {
    case ExactForm::Report:
        return QStringLiteral("(1/3)arccos(") + c + QLatin1Char(')') + turn;
    case ExactForm::Latex:
        return QStringLiteral("\\frac{1}{3}\\arccos(") + c + QLatin1Char(')') + turn;
    case ExactForm::Cas:
        return QStringLiteral("acos(") + c + QStringLiteral(")/3") + turn;
    }
    return c;
}

// shift + amplitude cos(angle): "2cos(2π/9)", "1/3+2√7 cos(...)".
QString trigonometricForm(const RadicalForm &radical, ExactForm form)
{
    const Surd &amplitude = radical.amplitude;
    // Pure means nothing is divided, so the factor can stand before the cosine without
    // parentheses: 2√7 does, while 2√21/3 becomes "(2√21/3)cos(...)".
    const bool pure = amplitude.isRational() ? amplitude.rational().isInteger()
                                             : amplitude.coefficient().isInteger();
    // An amplitude of 1 is not written at all. An empty factor also skips the separators below,
    // which would otherwise leave a stray "*" in front of the cosine.
    QString factor = amplitude == Surd(Fraction(1)) ? QString() : surdForm(amplitude, form);
    if (!factor.isEmpty()) {
        if (form == ExactForm::Cas)
            factor += QLatin1Char('*');
        else if (form == ExactForm::Report && !pure)
            factor = QLatin1Char('(') + factor + QLatin1Char(')');
        else if (form == ExactForm::Report && !amplitude.isRational())
            factor += QLatin1Char(' ');
    }
    const QString name = form == ExactForm::Latex ? QStringLiteral("\\cos(")
                                                  : QStringLiteral("cos(");
    const QString cosine = name + trigonometricAngle(radical, form) + QLatin1Char(')');
    return joined(shiftTerm(radical, form) + QStringList{factor + cosine});
}

// The root in radicals, the member of its pair by sign.
QString radicalRootForm(const ExactRoot &root, ExactForm form)
{
    // The shape is tested before the sign, because quartic and trigonometric forms have writers of
    // their own. What is left is written as a Cardano form.
    const RadicalForm &radical = root.radical;
    if (radical.shape == RadicalShape::Biquadratic || radical.shape == RadicalShape::Ferrari)
        return quarticRootForm(root, form, false);
    if (radical.shape == RadicalShape::Trigonometric)
        return trigonometricForm(radical, form);
    // appendConjugatePair gives the members of a pair the signs 1 and -1, so 0 marks the real
    // root, shift + u + v. A nonzero sign picks the + or - member from the shared real and
    // imaginary parts.
    if (root.sign == 0)
        return joined(shiftTerm(radical, form) + cubeRoots(radical, form));
    QString real, imag;
    cardanoPairParts(radical, form, &real, &imag);
    return real + (root.sign < 0 ? QLatin1Char('-') : QLatin1Char('+')) + imaginaryUnit(imag, form);
}

// A number of two square roots over the least common denominator of its parts, each part
// with its own sign: "(1+2√2-√3+√6)/4", "√3-√2"; without a rational part a positive root
// leads where there is one, as a textbook writes √3-√2 rather than -√2+√3.
QString sumOfRootsForm(const Surd &value, ExactForm form)
{
    // The example above in numbers: 1/4, √2/2, -√3/4 and √6/4 have the denominators 4, 2, 4 and 4,
    // so the common one is 4 and the numerators are 1, 2, -1 and 1.
    fmpz_t denominator, numerator;
    fmpz_init(denominator);
    fmpz_init(numerator);
    fmpz_set(denominator, fmpq_denref(value.rational().raw()));
    for (int k = 0; k < value.rootCount(); ++k)
        fmpz_lcm(denominator, denominator, fmpq_denref(value.coefficient(k).raw()));
    // Each call overwrites the shared numerator, so its sign and digits must be used before the
    // next call. The division is exact because the common denominator is a multiple of that of
    // each part.
    const auto numeratorOf = [&](const Fraction &part) {
        fmpz_divexact(numerator, denominator, fmpq_denref(part.raw()));
        fmpz_mul(numerator, numerator, fmpq_numref(part.raw()));
    };
    const QString times = form == ExactForm::Cas ? QStringLiteral("*") : QString();
    QString sum;
    if (!value.rational().isZero()) {
        numeratorOf(value.rational());
        sum = integerString(numerator);
    }
    // Index of the root to write first. With a rational part in front the stored order is kept;
    // without one the search stops at the first positive coefficient.
    int first = 0;
    if (value.rational().isZero()) {
        while (first < value.rootCount() && value.coefficient(first).sign() < 0)
            ++first;
        // With negative coefficients throughout there is no better start, so the order stays as
        // stored. Resetting also keeps the index in range.
        if (first == value.rootCount())
            first = 0;
    }
    for (int j = 0; j < value.rootCount(); ++j) {
        // Wraps around, so that the roots skipped by the search follow at the end and each is
        // written once. Coefficients -1 for √2 and 1 for √3 start at index 1 and give "√3-√2".
        const int k = (first + j) % value.rootCount();
        numeratorOf(value.coefficient(k));
        const bool negative = fmpz_sgn(numerator) < 0;
        fmpz_abs(numerator, numerator);
        if (negative)
            sum += QLatin1Char('-');
        else if (!sum.isEmpty())
            sum += QLatin1Char('+');
        if (!fmpz_is_one(numerator))
            sum += integerString(numerator) + times;
        sum += squareRoot(value.radicand(k), form);
    }
    // Only the denominator fields are filled in, as divided reads nothing else of the form.
    CommonForm common;
    common.denominator = integerString(denominator);
    common.denominatorOne = fmpz_is_one(denominator);
    fmpz_clear(denominator);
    fmpz_clear(numerator);
    return divided(sum, true, common, form);
}

} // namespace

// Appends the imaginary unit to a finished factor. In the report form a closing parenthesis
// already ends the radicand, so i follows directly; otherwise a space keeps it from seeming to
// stand under the root.
QString imaginaryUnit(const QString &imag, ExactForm form)
{
    switch (form) {
    case ExactForm::Report:
        return imag.endsWith(QLatin1Char(')')) ? imag + QLatin1Char('i')
                                               : imag + QStringLiteral(" i");
    case ExactForm::Latex:
        return imag + QStringLiteral("\\,i");
    case ExactForm::Cas:
        return imag + QStringLiteral("*I");
    }
    return imag;
}

QString fractionForm(const Fraction &value, ExactForm form)
{
    const QString numerator = integerString(fmpq_numref(value.raw()));
    if (value.isInteger())
        return numerator;
    const QString denominator = integerString(fmpq_denref(value.raw()));
    if (form == ExactForm::Latex) {
        // The minus goes in front of the LaTeX fraction, and mid(1) removes it from the digits:
        // -3/4 becomes "-\frac{3}{4}". The numerator carries the sign because a canonical fmpq has
        // a positive denominator.
        const bool negative = value.sign() < 0;
        return (negative ? QStringLiteral("-") : QString()) + QStringLiteral("\\frac{")
               + (negative ? numerator.mid(1) : numerator) + QStringLiteral("}{") + denominator
               + QLatin1Char('}');
    }
    return numerator + QLatin1Char('/') + denominator;
}

// Tries the simplest case first: a rational value is a plain fraction, several roots go to
// sumOfRootsForm, and the rest is one rational part and one root, as in "(1-√5)/2". The
// single-root code below relies on the other two cases having returned.
QString surdForm(const Surd &value, ExactForm form)
{
    if (value.isRational())
        return fractionForm(value.rational(), form);
    if (value.rootCount() > 1)
        return sumOfRootsForm(value, form);
    const CommonForm common = commonForm(value.rational(), value.coefficient());
    const QString times = form == ExactForm::Cas ? QStringLiteral("*") : QString();
    const QString surd = (common.bOne ? QString() : common.b + times)
                         + squareRoot(value.radicand(), form);
    // commonForm dropped the sign of the coefficient, so it is read again from the value.
    const bool negative = value.coefficient().sign() < 0;
    if (!common.aZero)
        return divided(common.a + (negative ? QLatin1Char('-') : QLatin1Char('+')) + surd, true,
                       common, form);
    // -\frac{\sqrt{2}}{2} rather than a minus inside the fraction.
    return (negative ? QStringLiteral("-") : QString()) + divided(surd, false, common, form);
}

// Writes one root. Rational and quadratic kinds have closed forms; an algebraic root uses its
// radical form if it has one and otherwise falls through to a numeric value, given to readers
// together with the polynomial it is a root of.
QString exactRootForm(const ExactRoot &root, ExactForm form, QChar variable)
{
    switch (root.kind) {
    case ExactRootKind::Rational:
        return fractionForm(root.center, form);
    case ExactRootKind::RealQuadratic:
    case ExactRootKind::ComplexQuadratic:
        // The surd is stored without a sign, so the member of the pair is told by root.sign alone.
        return quadraticForm(root, form, root.sign < 0 ? QStringLiteral("-")
                                                       : QStringLiteral("+"));
    case ExactRootKind::Algebraic:
        if (root.radical.shape != RadicalShape::None)
            return radicalRootForm(root, form);
        break;
    }
    // A certified numeric value is all other programs can take for a root without a formula.
    if (form == ExactForm::Cas) {
        // 17 significant digits are enough to give back the same double when the text is read in
        // again.
        QString value = QString::number(static_cast<double>(root.re), 'g', 17);
        if (root.im != 0.0L)
            value += (root.im > 0.0L ? QStringLiteral("+") : QString())
                     + QString::number(static_cast<double>(root.im), 'g', 17)
                     + QStringLiteral("*I");
        return value;
    }
    const QString approx = form == ExactForm::Latex ? QStringLiteral(" \\approx ")
                                                    : QStringLiteral(" ≈ ");
    const QString of = form == ExactForm::Latex ? QStringLiteral("\\text{a root of } ")
                                                : QStringLiteral("a root of ");
    return of + polynomialForm(root.factor, variable, form) + QStringLiteral(", ") + variable
           + approx + approximateValue(root, form);
}

// Writes both members of a pair as one text with ±, and a root without a partner as exactRootForm
// does. Either member may be passed: its own sign is not printed, only tested against 0 to tell a
// pair from a real root.
QString exactRootPairForm(const ExactRoot &root, ExactForm form, QChar variable)
{
    // Quartic shapes come first because their writer covers both cases; the last argument asks for
    // the pair when the root has a partner.
    if (root.kind == ExactRootKind::Algebraic
        && (root.radical.shape == RadicalShape::Biquadratic
            || root.radical.shape == RadicalShape::Ferrari))
        return quarticRootForm(root, form, root.sign != 0);
    if (root.kind == ExactRootKind::Algebraic && root.sign != 0
        && root.radical.shape == RadicalShape::Cardano) {
        QString real, imag;
        cardanoPairParts(root.radical, form, &real, &imag);
        const QString pm = form == ExactForm::Latex ? QStringLiteral(" \\pm ")
                                                    : QStringLiteral(" ± ");
        return real + pm + imaginaryUnit(imag, form);
    }
    if (root.kind == ExactRootKind::Algebraic && root.sign != 0) {
        ExactRoot upper = root;
        // With the imaginary part cleared on a copy, exactRootForm prints only the real part, and
        // the ± with the size of the imaginary part can follow it.
        upper.im = 0.0L;
        const QString pm = form == ExactForm::Latex ? QStringLiteral(" \\pm ")
                                                    : QStringLiteral(" ± ");
        return exactRootForm(upper, form, variable) + pm
               + sixDecimalsText(static_cast<double>(fabsl(root.im))) + QLatin1Char('i');
    }
    // Rational roots and algebraic roots with sign 0 have no partner to fold in, so they are
    // written singly.
    if (root.kind != ExactRootKind::RealQuadratic && root.kind != ExactRootKind::ComplexQuadratic)
        return exactRootForm(root, form, variable);
    const QString plusMinus = form == ExactForm::Latex ? QStringLiteral(" \\pm ")
                                                       : QStringLiteral(" ± ");
    return quadraticForm(root, form, plusMinus);
}
