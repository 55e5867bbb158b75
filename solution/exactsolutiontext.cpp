#include "solution/exactsolution.h"

#include <QStringBuilder>
#include <QStringList>

namespace {

// The variable of a term: x, or (x - point) in the point's basis; inner leaves out the
// parentheses where the variable stands alone.
QString variableText(const ExactSolution &solution, bool shifted, ExactForm form)
{
    if (!shifted)
        return QStringLiteral("x");
    const Fraction &p = solution.point;
    const QString magnitude = fractionForm(p.sign() < 0 ? -p : p, form);
    return QStringLiteral("(x") % (p.sign() < 0 ? QStringLiteral("+") : QStringLiteral("-"))
           % magnitude % QLatin1Char(')');
}

// A number written before another factor so that the product reads as one number times the
// factor: "√2 x", "2√3 e^x", "(√2/2)x", "((1+√5)/2)x", "(√2+√3)x"; next is the factor that
// follows, or empty for a number standing alone.
QString irrationalFactor(const Surd &magnitude, ExactForm form, const QString &next)
{
    const QString number = surdForm(magnitude, form);
    const QString parenthesized = QLatin1Char('(') + number + QLatin1Char(')');
    // A lone root reads as one number; a sum of them does only in parentheses or a fraction.
    const bool pure = magnitude.rational().isZero() && magnitude.rootCount() == 1;
    bool whole = magnitude.rational().isInteger();
    for (int k = 0; k < magnitude.rootCount(); ++k)
        whole = whole && magnitude.coefficient(k).isInteger();
    switch (form) {
    case ExactForm::Report:
        if (pure && whole) {
            const bool blank = !next.isEmpty() && !next.startsWith(QLatin1Char('('));
            return blank ? number + QLatin1Char(' ') : number;
        }
        // (2-√2)/4 is one number already, but before a factor it reads as one only in
        // parentheses, as (5/8)sin(2x) does.
        return next.isEmpty() && !whole ? number : parenthesized;
    case ExactForm::Latex:
        return pure || !whole ? number : parenthesized;
    case ExactForm::Cas:
        // Division binds as tightly as the product that follows: (2-sqrt(2))/4*exp(x).
        return (pure || !whole ? number : parenthesized)
               + (next.isEmpty() ? QString() : QStringLiteral("*"));
    }
    return number;
}

// rate * variable: "x", "-x", "2x", "3x/2", "-x/2", "√2 x", "(1+√2)x"; with "*" in the
// programs' form.
QString linearText(const Surd &rate, const QString &variable, ExactForm form)
{
    const bool negative = rate.rational().isZero() ? rate.coefficient().sign() < 0
                                                   : rate.rational().sign() < 0;
    if (!rate.isRational()) {
        // A root such as 1-√2 is written as it is; only a lone surd takes its sign out.
        if (!rate.rational().isZero())
            return irrationalFactor(rate, form, variable) + variable;
        return (negative ? QStringLiteral("-") : QString())
               + irrationalFactor(negative ? -rate : rate, form, variable) + variable;
    }
    const QString times = form == ExactForm::Cas ? QStringLiteral("*") : QString();
    const Fraction magnitude = negative ? -rate.rational() : rate.rational();
    QString text = negative ? QStringLiteral("-") : QString();
    // e^(x-1), not e^((x-1)): a lone shifted variable needs no parentheses.
    if (magnitude == Fraction(1) && !negative && variable.startsWith(QLatin1Char('(')))
        return variable.mid(1, variable.size() - 2);
    if (magnitude.isInteger()) {
        if (!(magnitude == Fraction(1)))
            text += fractionForm(magnitude, form) + times;
        return text + variable;
    }
    if (form == ExactForm::Latex)
        return text + fractionForm(magnitude, form) + variable;
    Fraction numerator, denominator;
    fmpz_t one;
    fmpz_init(one);
    fmpz_one(one);
    fmpq_set_fmpz_frac(numerator.raw(), fmpq_numref(magnitude.raw()), one);
    fmpq_set_fmpz_frac(denominator.raw(), fmpq_denref(magnitude.raw()), one);
    fmpz_clear(one);
    if (!(numerator == Fraction(1)))
        text += fractionForm(numerator, form) + times;
    return text + variable + QLatin1Char('/') + fractionForm(denominator, form);
}

QString powerText(const QString &base, int power, ExactForm form)
{
    if (power == 1)
        return base;
    const QString p = QString::number(power);
    switch (form) {
    case ExactForm::Report:
        return base % QStringLiteral("<sup>") % p % QStringLiteral("</sup>");
    case ExactForm::Latex:
        return base % QStringLiteral("^{") % p % QLatin1Char('}');
    case ExactForm::Cas:
        return base % QLatin1Char('^') % p;
    }
    return base;
}

QString exponentialText(const QString &exponent, ExactForm form)
{
    switch (form) {
    case ExactForm::Report:
        return QStringLiteral("e<sup>") % exponent % QStringLiteral("</sup>");
    case ExactForm::Latex:
        return QStringLiteral("e^{") % exponent % QLatin1Char('}');
    case ExactForm::Cas:
        return QStringLiteral("exp(") % exponent % QLatin1Char(')');
    }
    return exponent;
}

// The factors after the number: c_k, the power of the variable, the exponential, the sine or
// cosine, joined as each form joins them.
QStringList factorTexts(const ExactSolution &solution, const ExactTerm &term, ExactForm form)
{
    QStringList factors;
    if (term.constant > 0) {
        const QString k = QString::number(term.constant);
        if (form == ExactForm::Report)
            factors.append(QStringLiteral("c<sub>") + k + QStringLiteral("</sub>"));
        else if (form == ExactForm::Latex)
            factors.append(QStringLiteral("c_{") + k + QLatin1Char('}'));
        else
            factors.append(QStringLiteral("c") + k);
    }
    const QString variable = variableText(solution, term.shifted, form);
    if (term.power > 0)
        factors.append(powerText(variable, term.power, form));
    if (!term.rate.isZero())
        factors.append(exponentialText(linearText(term.rate, variable, form), form));
    if (term.trig != TrigKind::None) {
        const QString name = term.trig == TrigKind::Sin ? QStringLiteral("sin")
                                                        : QStringLiteral("cos");
        factors.append((form == ExactForm::Latex ? QStringLiteral("\\") : QString()) % name
                       % QLatin1Char('(') % linearText(term.frequency, variable, form)
                       % QLatin1Char(')'));
    }
    return factors;
}

QString termText(const ExactSolution &solution, const ExactTerm &term, bool first,
                 ExactForm form)
{
    const QStringList factors = factorTexts(solution, term, form);
    const Surd &c = term.coefficient;
    // A sum a + b√d shows the sign of a in front, so that the terms read as a sum.
    const bool negative = c.rational().isZero() ? c.coefficient().sign() < 0
                                                : c.rational().sign() < 0;
    const Surd magnitude = negative ? -c : c;
    QString text = negative ? QStringLiteral("-") : (first ? QString() : QStringLiteral("+"));
    const QString times = form == ExactForm::Cas ? QStringLiteral("*") : QString();
    const QString next = factors.isEmpty() ? QString() : factors.first();
    if (!magnitude.isRational())
        return text + irrationalFactor(magnitude, form, next) + factors.join(times);
    if (factors.isEmpty())
        return text + fractionForm(magnitude.rational(), form);
    if (magnitude != Surd(Fraction(1))) {
        const QString number = fractionForm(magnitude.rational(), form);
        // A fraction before a function reads as one number only in parentheses: (5/8)sin(2x).
        const bool parentheses = form == ExactForm::Report && !magnitude.rational().isInteger();
        text += parentheses ? QLatin1Char('(') + number + QLatin1Char(')') : number;
        text += times;
    }
    return text + factors.join(times);
}

} // namespace

QString exactSolutionForm(const ExactSolution &solution, ExactForm form)
{
    QString text;
    for (const ExactTerm &term : solution.terms)
        text += termText(solution, term, text.isEmpty(), form);
    return text.isEmpty() ? QStringLiteral("0") : text;
}
