#include "roots/quartictext.h"

#include <flint/fmpz.h>

namespace {

// The root k of the common denominator of a nested root's square where it is a square k²
// greater than 1, taken out of the root as √(5+4√3)/2 rather than √((5+4√3)/4); 1 otherwise.
long squareDenominator(const NestedRoot &part)
{
    if (!part.nested)
        return 1;
    fmpz_t d;
    fmpz_init(d);
    fmpz_set(d, fmpq_denref(part.square.rational().raw()));
    for (int k = 0; k < part.square.rootCount(); ++k)
        fmpz_lcm(d, d, fmpq_denref(part.square.coefficient(k).raw()));
    long root = 1;
    if (fmpz_is_square(d) && fmpz_bits(d) < 62) {
        fmpz_sqrt(d, d);
        root = fmpz_get_si(d);
    }
    fmpz_clear(d);
    return root;
}

// The magnitude of a part of a quartic's root: "√2+√3", "(√10+√2)/2", "√((-1+√3)/2)",
// "√(5+4√3)/2".
QString magnitudeForm(const NestedRoot &part, ExactForm form)
{
    if (!part.nested)
        return surdForm(part.value, form);
    const long k = squareDenominator(part);
    const QString inner = surdForm(part.square * Surd(Fraction(k * k)), form);
    const QString under = k == 1 ? QString() : QString::number(k);
    switch (form) {
    case ExactForm::Report:
        return QStringLiteral("√(") + inner + QLatin1Char(')')
               + (k == 1 ? QString() : QLatin1Char('/') + under);
    case ExactForm::Latex:
        return k == 1 ? QStringLiteral("\\sqrt{") + inner + QLatin1Char('}')
                      : QStringLiteral("\\frac{\\sqrt{") + inner + QStringLiteral("}}{") + under
                            + QLatin1Char('}');
    case ExactForm::Cas:
        return QStringLiteral("sqrt(") + inner + QLatin1Char(')')
               + (k == 1 ? QString() : QLatin1Char('/') + under);
    }
    return inner;
}

// center + the signed real part of a quartic's root, or empty where both are 0.
QString quarticRealPart(const RadicalForm &radical, ExactForm form)
{
    const NestedRoot &part = radical.realPart;
    if (part.sign != 0 && !part.nested && radical.center.sharesFieldWith(part.value)) {
        // One surd: the center joins its parts, 1+√2-√3 rather than 1+(√2-√3).
        const Surd value = radical.center + (part.sign < 0 ? -part.value : part.value);
        return value.isZero() ? QString() : surdForm(value, form);
    }
    QString text = radical.center.isZero() ? QString() : surdForm(radical.center, form);
    if (part.sign != 0) {
        QString magnitude = magnitudeForm(part, form);
        // A sum without a denominator is one number only in parentheses.
        const Surd &v = part.value;
        const bool sum = !part.nested && (v.rational().isZero() ? 0 : 1) + v.rootCount() > 1;
        if (sum && !magnitude.startsWith(QLatin1Char('('))
            && !magnitude.startsWith(QLatin1String("\\frac")))
            magnitude = QLatin1Char('(') + magnitude + QLatin1Char(')');
        text += part.sign < 0 ? QStringLiteral("-") : text.isEmpty() ? QString()
                                                                    : QStringLiteral("+");
        text += magnitude;
    }
    return text;
}

// The imaginary part's magnitude with its unit: "√2 i", "((√10-√2)/2)i", "√((1+√3)/2) i".
QString quarticImaginaryPart(const NestedRoot &part, ExactForm form)
{
    const QString magnitude = magnitudeForm(part, form);
    const Surd &v = part.value;
    bool whole = v.rational().isInteger();
    for (int k = 0; k < v.rootCount(); ++k)
        whole = whole && v.coefficient(k).isInteger();
    const int terms = (v.rational().isZero() ? 0 : 1) + v.rootCount();
    // A lone whole root or a rational reads as one factor; a fraction does in LaTeX and in the
    // programs' form, where / binds as * does; a sum never does.
    const bool lone = (part.nested && squareDenominator(part) == 1) || (terms == 1 && whole);
    const bool fraction = part.nested ? !lone : terms == 1 || !whole;
    const bool bare = lone || (form != ExactForm::Report && fraction);
    return imaginaryUnit(bare ? magnitude : QLatin1Char('(') + magnitude + QLatin1Char(')'),
                         form);
}

} // namespace

QString quarticRootForm(const ExactRoot &root, ExactForm form, bool plusMinus)
{
    const RadicalForm &radical = root.radical;
    const QString real = quarticRealPart(radical, form);
    if (radical.imaginaryPart.sign == 0)
        return real.isEmpty() ? QStringLiteral("0") : real;
    const QString imag = quarticImaginaryPart(radical.imaginaryPart, form);
    if (plusMinus) {
        const QString pm = form == ExactForm::Latex ? QStringLiteral("\\pm") : QStringLiteral("±");
        if (real.isEmpty())
            return form == ExactForm::Latex ? pm + QLatin1Char(' ') + imag : pm + imag;
        return real + QLatin1Char(' ') + pm + QLatin1Char(' ') + imag;
    }
    const QString sign = root.sign < 0 ? QStringLiteral("-")
                                       : (real.isEmpty() ? QString() : QStringLiteral("+"));
    return real + sign + imag;
}
