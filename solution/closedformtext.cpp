/*
 * Turns a sum of elementary products in one variable into a single line of text, in rich text,
 * computer algebra or LaTeX notation. The outer loop settles the sign and separator of each term,
 * then asks the writer for the term's size alone, so both must agree on what counts as negative.
 * Within a term the factors are gathered in a fixed order, the coefficient is put in front once it
 * is known whether anything follows it, and the list is joined by the rules of the notation.
 * Numbers known exactly are written as fractions, the others from their extended-precision value.
 */
#include "solution/closedformtext.h"

#include "equation/numbertext.h"
#include "roots/exacttext.h"

#include <QStringBuilder>
#include <QStringList>

#include <cmath>

namespace {

// Holds just the variable and the notation, both fixed at construction, so one writer serves all
// terms of a sum and its methods depend on nothing but their arguments.
class TermWriter
{
public:
    TermWriter(QChar variable, ClosedStyle style) : variable(variable), style(style) {}

    // The term without its sign.
    QString magnitude(const ClosedTerm &term) const
    {
        QStringList factors;
        if (!term.power.isZero())
            factors << powerText(QString(variable), term.power);
        // Where no exact value is known, only a literal 0 drops the factor: a tiny computed rate
        // still gets its exponential.
        if (!term.rate.isZero())
            factors << exponential(term.rate);
        factors << trigFactors(term);
        if (term.lnPower != 0)
            factors << logOf(absolute(QString(variable)), term.lnPower);
        if (term.log != LogKind::None)
            factors << logOf(absolute(logArgument(term)), 1);
        // Comes last because a coefficient of 1 or -1 is left out before other factors but must be
        // written when it is the whole term. The sign is lost here, so a caller pairs this with
        // isNegative().
        const QString number = coefficientText(term.coefficient, factors.isEmpty());
        if (!number.isEmpty())
            factors.prepend(number);
        return joined(factors);
    }

    // A zero coefficient, -0 included, counts as not negative and so takes a plus.
    bool isNegative(const ClosedTerm &term) const
    {
        return term.coefficient.exactKnown ? term.coefficient.exact.sign() < 0
                                           : term.coefficient.value < 0.0L;
    }

private:
    bool plain() const { return style == ClosedStyle::Plain; }
    bool latex() const { return style == ClosedStyle::Latex; }

    ExactForm exactForm() const
    {
        return latex() ? ExactForm::Latex : plain() ? ExactForm::Cas : ExactForm::Report;
    }

    // A rate or frequency in front of the variable: "" for 1, "-" for -1, "2", "1/2".
    QString multiplier(const Number &number) const
    {
        if (!number.exactKnown)
            return numberText(number.value, true);
        if (number.exact == Fraction(1))
            return QString();
        if (number.exact == Fraction(-1))
            return QStringLiteral("-");
        const QString text = fractionForm(number.exact, exactForm());
        // The parentheses keep the variable out of the denominator: (1/2)x, where 1/2x could be
        // read as 1/(2x).
        if (number.exact.isInteger() || latex())
            return text;
        return QLatin1Char('(') % text % QLatin1Char(')');
    }

    QString timesVariable(const Number &number) const
    {
        const QString m = multiplier(number);
        // A bare "-" takes no asterisk: -1 gives exp(-x), while 2 gives exp(2*x).
        if (plain() && !m.isEmpty() && m != QLatin1String("-"))
            return m % QLatin1Char('*') % variable;
        return m % variable;
    }

    QString coefficientText(const Number &c, bool alone) const
    {
        const bool unit = c.exactKnown ? (c.exact == Fraction(1) || c.exact == Fraction(-1))
                                       : fabsl(c.value) == 1.0L;  // exact: only a true 1
        if (unit && !alone)
            return QString();
        if (!c.exactKnown)
            return numberText(fabsl(c.value), false);
        const Fraction size = c.exact.sign() < 0 ? -c.exact : c.exact;
        const QString text = fractionForm(size, exactForm());
        if (size.isInteger() || latex() || alone)
            return text;
        // Plain text needs no parentheses, since 1/2*x is evaluated from left to right as (1/2)*x;
        // rich text has no multiplication sign and does need them.
        return plain() ? text : QLatin1Char('(') % text % QLatin1Char(')');
    }

    QString superscript(const QString &text) const
    {
        if (latex())
            return QStringLiteral("^{") % text % QLatin1Char('}');
        if (plain())
            return QLatin1Char('^') % text;
        return QStringLiteral("<sup>") % text % QStringLiteral("</sup>");
    }

    QString powerText(const QString &base, const Fraction &power) const
    {
        if (power == Fraction(1))
            return base;
        const QString exponent = fractionForm(power, exactForm());
        // A power binds tighter than a division, so x^1/2 would be read as (x^1)/2. Negative
        // exponents are enclosed as well, as in x^(-1).
        if (plain() && (!power.isInteger() || power.sign() < 0))
            return base % QStringLiteral("^(") % exponent % QLatin1Char(')');
        return base % superscript(exponent);
    }

    QString exponential(const Number &rate) const
    {
        if (plain())
            return QStringLiteral("exp(") % timesVariable(rate) % QLatin1Char(')');
        return QLatin1Char('e') % superscript(timesVariable(rate));
    }

    QString function(const char *name, const Number &frequency, int power) const
    {
        const QString argument = QLatin1Char('(') % timesVariable(frequency) % QLatin1Char(')');
        const QString n = latex() ? QString(QLatin1Char('\\') % QLatin1String(name))
                                  : QString(QLatin1String(name));
        if (power == 1)
            return n % argument;
        // Plain text raises the finished call, sin(x)^2; the other styles put the exponent on the
        // name, before the argument.
        if (plain())
            return n % argument % QLatin1Char('^') % integerText(power);
        return n % superscript(integerText(power)) % argument;
    }

    // sin^m cos^n with tan, cot, sec and csc where the powers differ in sign.
    QStringList trigFactors(const ClosedTerm &term) const
    {
        QStringList factors;
        int m = term.sinPower, n = term.cosPower;
        const Number &w = term.frequency;
        // Each step takes as many sine-cosine quotients as both powers allow, which brings at
        // least one of them to 0. For sin^3 cos^-1, k is 1: tan is written, m becomes 2 and n
        // becomes 0, giving tan(x)sin^2(x). For sin^1 cos^-3, n is left at -2, giving
        // tan(x)sec^2(x).
        if (m > 0 && n < 0) {
            const int k = std::min(m, -n);
            factors << function("tan", w, k);
            m -= k;
            n += k;
        } else if (m < 0 && n > 0) {
            const int k = std::min(-m, n);
            factors << function("cot", w, k);
            m += k;
            n -= k;
        }
        if (m > 0)
            factors << function("sin", w, m);
        // What remains negative is written as a reciprocal function with a positive power; when
        // both powers were negative from the start, csc and sec both appear.
        if (m < 0)
            factors << function("csc", w, -m);
        if (n > 0)
            factors << function("cos", w, n);
        if (n < 0)
            factors << function("sec", w, -n);
        return factors;
    }

    QString absolute(const QString &inner) const
    {
        if (plain())
            return QStringLiteral("abs(") % inner % QLatin1Char(')');
        if (latex())
            return QStringLiteral("\\left|") % inner % QStringLiteral("\\right|");
        return QLatin1Char('|') % inner % QLatin1Char('|');
    }

    QString logOf(const QString &argument, int power) const
    {
        if (plain()) {
            const QString log = QStringLiteral("log(") % argument % QLatin1Char(')');
            return power == 1 ? log : log % QLatin1Char('^') % integerText(power);
        }
        const QString name = latex() ? QStringLiteral("\\ln") : QStringLiteral("ln");
        return (power == 1 ? name : name % superscript(integerText(power))) % argument;
    }

    QString logArgument(const ClosedTerm &term) const
    {
        const QString plus = plain() ? QStringLiteral(" + ") : QStringLiteral("+");
        const QString minus = plain() ? QStringLiteral(" - ") : QStringLiteral("-");
        switch (term.log) {
        case LogKind::None:
            break;
        case LogKind::Cos:
            return function("cos", term.frequency, 1);
        case LogKind::Sin:
            return function("sin", term.frequency, 1);
        case LogKind::SecPlusTan:
            return function("sec", term.frequency, 1) % plus
                   % function("tan", term.frequency, 1);
        case LogKind::CscMinusCot:
            return function("csc", term.frequency, 1) % minus
                   % function("cot", term.frequency, 1);
        case LogKind::LinearExp: {
            // Both summands are written as small terms of their own through magnitude(), which
            // calls back no further because their log is None. Alpha has no other factor, so a 1
            // stays visible, while beta's 1 vanishes before the exponential: alpha 1, beta -1 and
            // rho 2 give 1-e<sup>2x</sup> in rich text.
            ClosedTerm alpha, beta;
            alpha.coefficient = term.alpha;
            beta.coefficient = term.beta;
            beta.rate = term.rho;
            QString text = magnitude(alpha);
            if (isNegative(alpha))
                text.prepend(QLatin1Char('-'));
            return text % (isNegative(beta) ? minus : plus) % magnitude(beta);
        }
        }
        return QString();
    }

    QString joined(const QStringList &factors) const
    {
        if (plain())
            return factors.join(QLatin1Char('*'));
        if (latex())
            return factors.join(QLatin1Char(' '));
        // x sin(x), xe<sup>x</sup> ln|x|: a space before a named function that follows a letter,
        // digit or raised exponent, which would otherwise read as one name or as part of the
        // exponent; otherwise the factors stand side by side, as in cos(x)ln|cos(x)|.
        QString text;
        for (const QString &factor : factors) {
            // Two leading letters mark a function name such as sin or ln; the variable alone or
            // with an exponent fails the test, and so does e with its exponent.
            const bool named = !factor.startsWith(QLatin1Char('e')) && factor.size() > 1
                               && factor.at(0).isLetter() && factor.at(1).isLetter();
            if (named && !text.isEmpty()
                && (text.back().isLetterOrNumber() || text.endsWith(QLatin1String("</sup>"))))
                text += QLatin1Char(' ');
            text += factor;
        }
        return text;
    }

    QChar variable;
    ClosedStyle style;
};

} // namespace

QString closedFormText(const ClosedForm &form, QChar variable, ClosedStyle style)
{
    const TermWriter writer(variable, style);
    // The result line of plain text and LaTeX sets its terms apart by spaces, the report's
    // rich text writes them together.
    const bool spaced = style != ClosedStyle::Rich;
    QString text;
    // Terms keep the order of the form, and empty text marks the first one, which takes a minus
    // without spaces and no plus. A term with coefficient 0 is not skipped here.
    for (const ClosedTerm &term : form) {
        if (writer.isNegative(term))
            text += text.isEmpty() ? QStringLiteral("-")
                                   : spaced ? QStringLiteral(" - ") : QStringLiteral("-");
        else if (!text.isEmpty())
            text += spaced ? QStringLiteral(" + ") : QStringLiteral("+");
        text += writer.magnitude(term);
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}
