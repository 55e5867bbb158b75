/*
 * Writes the particular solution found by variation of parameters, as LaTeX or as typed text. If a
 * closed form is known, variationAnswer() hands it on; otherwise it sums, over the fundamental
 * solutions, that function times the integral from the lower limit to x of its kernel times the
 * right side f(t). The kernel comes from a list of numeric terms, f from an expression tree that
 * TreeWriter walks. withVariation() joins the result to the rest of the solution and adds the
 * interval on which it holds.
 */
#include "writers/variationwriter.h"

#include "equation/equation.h"
#include "equation/numbertext.h"
#include "roots/exacttext.h"
#include "solution/closedformtext.h"
#include "solution/variation.h"
#include "solution/variationsolution.h"

#include <QCoreApplication>
#include <QStringBuilder>

namespace {

// How tightly a piece binds, to know where it needs parentheses.
enum Binding
{
    // The values are compared as numbers, so their order matters: wrapped() adds parentheses when
    // a piece's binding is below what its place needs.
    SumBinding = 1,
    ProductBinding = 2,
    PowerBinding = 3,
    AtomBinding = 4
};

// A finished text with the binding of its outermost operator, so that nobody has to parse the text
// again: x+1 carries SumBinding, sin(x+1) carries AtomBinding.
struct Piece
{
    QString text;
    int binding = AtomBinding;
};

class TreeWriter
{
public:
    TreeWriter(const Expression &expression, QChar variable, MathFormat format)
        : expression(expression), variable(variable), latex(format == MathFormat::Latex)
    {
    }

    // Recursive: a child is written first, and its binding then decides on parentheses. It goes
    // through wrapped() where a neighbouring operator could tear it apart, and straight through
    // write() where braces or brackets already enclose it. A Parameter node has no spelling here
    // and comes out as a question mark.
    Piece write(int node) const
    {
        const ExpressionNode &n = expression.at(node);
        switch (n.kind) {
        case ExpressionKind::Number:
            return number(n);
        case ExpressionKind::X:
            return {QString(variable), AtomBinding};
        case ExpressionKind::Pi:
            return {latex ? QStringLiteral("\\pi") : QStringLiteral("pi"), AtomBinding};
        case ExpressionKind::Parameter:
            break;
        case ExpressionKind::Negate:
            // A product is wrapped too, so the negative of a*b is -(a*b). The outcome binds like a
            // sum, so inside a product it is written 2*(-x).
            return {QLatin1Char('-') % wrapped(n.children.at(0), PowerBinding), SumBinding};
        case ExpressionKind::Sum:
            return sum(n);
        case ExpressionKind::Product:
            return product(n);
        // Typed text wraps a product under the slash, because 1/a*b would mean b/a. In LaTeX the
        // braces of the fraction do that work, which also makes it an atom.
        case ExpressionKind::Reciprocal:
            return latex ? Piece{QStringLiteral("\\frac{1}{") % write(n.children.at(0)).text
                                     % QLatin1Char('}'),
                                 AtomBinding}
                         : Piece{QStringLiteral("1/") % wrapped(n.children.at(0), PowerBinding),
                                 ProductBinding};
        // The base must be an atom, so a power of a power is (x^2)^3. Typed text asks the same of
        // the exponent, as in x^(2*a), while LaTeX encloses it in braces.
        case ExpressionKind::Power:
            return latex ? Piece{wrapped(n.children.at(0), AtomBinding) % QStringLiteral("^{")
                                     % write(n.children.at(1)).text % QLatin1Char('}'),
                                 PowerBinding}
                         : Piece{wrapped(n.children.at(0), AtomBinding) % QLatin1Char('^')
                                     % wrapped(n.children.at(1), AtomBinding),
                                 PowerBinding};
        case ExpressionKind::Call:
            return call(n);
        }
        return {QStringLiteral("?"), AtomBinding};
    }

private:
    QString wrapped(int node, int needed) const
    {
        const Piece piece = write(node);
        if (piece.binding >= needed)
            return piece.text;
        if (latex)
            return QStringLiteral("\\left(") % piece.text % QStringLiteral("\\right)");
        return QLatin1Char('(') % piece.text % QLatin1Char(')');
    }

    Piece number(const ExpressionNode &n) const
    {
        // A value without an exact form is written as a decimal. A fraction binds like a product,
        // so that 1/2 as an exponent becomes x^(1/2) in typed text.
        if (!n.exactKnown)
            return {numberText(n.value, false), AtomBinding};
        const QString text = fractionForm(n.exact, latex ? ExactForm::Latex : ExactForm::Cas);
        return {text, n.exact.isInteger() ? AtomBinding : ProductBinding};
    }

    Piece sum(const ExpressionNode &n) const
    {
        QString text;
        // A child that starts with a minus brings its own operator: x and the negative of y give
        // x-y. No child needs parentheses, because nothing binds more loosely than a sum.
        for (int child : n.children) {
            const QString piece = write(child).text;
            if (!text.isEmpty() && !piece.startsWith(QLatin1Char('-')))
                text += QLatin1Char('+');
            text += piece;
        }
        return {text, SumBinding};
    }

    Piece product(const ExpressionNode &n) const
    {
        QString numerator, denominator;
        // Reciprocal factors are gathered as divisors, the others as the numerator. The factors 2,
        // x and the reciprocal of x+1 give 2*x/(x+1) in typed text, where each divisor gets its
        // own slash, and in LaTeX a fraction with 2 x above x+1.
        for (int child : n.children) {
            const ExpressionNode &factor = expression.at(child);
            if (factor.kind == ExpressionKind::Reciprocal) {
                const int divisor = factor.children.at(0);
                if (latex)
                    denominator += (denominator.isEmpty() ? QString() : QStringLiteral(" "))
                                   + write(divisor).text;
                else
                    denominator += QLatin1Char('/') + wrapped(divisor, PowerBinding);
                continue;
            }
            if (!numerator.isEmpty())
                numerator += latex ? QStringLiteral(" ") : QStringLiteral("*");
            numerator += wrapped(child, ProductBinding);
        }
        // A product of nothing but reciprocals still needs something to divide, as in 1/x/y.
        if (numerator.isEmpty())
            numerator = QStringLiteral("1");
        if (denominator.isEmpty())
            return {numerator, ProductBinding};
        if (latex)
            return {QStringLiteral("\\frac{") % numerator % QStringLiteral("}{") % denominator
                        % QLatin1Char('}'),
                    AtomBinding};
        return {numerator % denominator, ProductBinding};
    }

    Piece call(const ExpressionNode &n) const
    {
        const QString argument = write(n.children.at(0)).text;
        // In LaTeX the exponential is a power of e and binds like one, so a power of it gets
        // parentheses; the typed exp(x) is an atom.
        if (n.function == FunctionName::Exp)
            return latex ? Piece{QStringLiteral("e^{") % argument % QLatin1Char('}'), PowerBinding}
                         : Piece{QStringLiteral("exp(") % argument % QLatin1Char(')'), AtomBinding};
        if (n.function == FunctionName::Sqrt)
            return {latex ? QStringLiteral("\\sqrt{") % argument % QLatin1Char('}')
                          : QStringLiteral("sqrt(") % argument % QLatin1Char(')'),
                    AtomBinding};
        const QString name = functionName(n.function);
        if (latex)
            return {QLatin1Char('\\') % name % QStringLiteral("\\left(") % argument
                        % QStringLiteral("\\right)"),
                    AtomBinding};
        return {name % QLatin1Char('(') % argument % QLatin1Char(')'), AtomBinding};
    }

    QString functionName(FunctionName function) const
    {
        switch (function) {
        case FunctionName::Sin:
            return QStringLiteral("sin");
        case FunctionName::Cos:
            return QStringLiteral("cos");
        case FunctionName::Tan:
            return QStringLiteral("tan");
        case FunctionName::Cot:
            return QStringLiteral("cot");
        case FunctionName::Sec:
            return QStringLiteral("sec");
        case FunctionName::Csc:
            return QStringLiteral("csc");
        case FunctionName::Sinh:
            return QStringLiteral("sinh");
        case FunctionName::Cosh:
            return QStringLiteral("cosh");
        case FunctionName::Tanh:
            return QStringLiteral("tanh");
        case FunctionName::Ln:
            return latex ? QStringLiteral("ln") : QStringLiteral("log");
        // call() has already written these two, so they need no name here.
        case FunctionName::Exp:
        case FunctionName::Sqrt:
            break;
        }
        return QString();
    }

    // Held by reference: the expression must outlive the writer.
    const Expression &expression;
    QChar variable;
    bool latex = false;
};

// The factors of t^power e^(rate t) cos/sin(frequency t), or of a fundamental solution in x.
QStringList factorTexts(int power, long double rate, long double frequency, TrigKind trig,
                        QChar variable, MathFormat format)
{
    const bool latex = format == MathFormat::Latex;
    const QString v(variable);
    QStringList factors;
    // Factors equal to 1 are left out: a power of 0 here, a rate that rounds to 0 and a missing
    // sine or cosine below. The constant function 1 therefore gives an empty list, which callers
    // must check before they write a multiplication sign.
    if (power == 1)
        factors << v;
    else if (power > 1)
        factors << (latex ? QString(v % QStringLiteral("^{") % integerText(power) % QLatin1Char('}'))
                          : QString(v % QLatin1Char('^') % integerText(power)));
    if (!isZeroAtSixDecimals(rate)) {
        // The rate may come back as an empty text or a lone minus. The star is then left out,
        // which gives exp(-x) and not exp(-*x).
        const QString exponent = numberText(rate, true);
        const bool bare = exponent.isEmpty() || exponent == QLatin1String("-");
        if (latex)
            factors << QStringLiteral("e^{") % exponent % v % QLatin1Char('}');
        else
            factors << QStringLiteral("exp(") % exponent
                           % (bare ? QString() : QStringLiteral("*")) % v % QLatin1Char(')');
    }
    if (trig != TrigKind::None) {
        const QString frequencyText = numberText(frequency, true);
        const QString argument =
            frequencyText + (latex || frequencyText.isEmpty() ? QString() : QStringLiteral("*"))
            + v;
        const bool sine = trig == TrigKind::Sin;
        factors << (latex ? (sine ? QStringLiteral("\\sin(") : QStringLiteral("\\cos("))
                          : (sine ? QStringLiteral("sin(") : QStringLiteral("cos(")))
                       + argument + QLatin1Char(')');
    }
    return factors;
}

QString joined(const QStringList &factors, MathFormat format)
{
    return factors.join(format == MathFormat::Latex ? QStringLiteral(" ") : QStringLiteral("*"));
}

// The kernel's sum in t, "-t*exp(-t)" or "(0.5*t*cos(t) - 0.5*sin(t))"; *terms counts its terms.
QString kernelText(const QVector<KernelTerm> &kernel, MathFormat format, int *terms)
{
    QString text;
    *terms = 0;
    for (const KernelTerm &term : kernel) {
        // A coefficient that rounds to 0 is skipped and not counted. A kernel with no other terms
        // thus gives a count of 0, by which variationAnswer() drops its integral.
        if (isZeroAtSixDecimals(term.coefficient))
            continue;
        ++*terms;
        const QStringList factors = factorTexts(term.power, term.rate, term.frequency, term.trig,
                                                QLatin1Char('t'), format);
        // The sign is written apart, as " - " between terms, so the number is formatted without
        // it. Before factors it may be empty, as in -t*exp(-t), and then no multiplication sign
        // follows.
        const QString magnitude = numberText(fabsl(term.coefficient), !factors.isEmpty());
        if (term.coefficient < 0.0L)
            text += text.isEmpty() ? QStringLiteral("-") : QStringLiteral(" - ");
        else if (!text.isEmpty())
            text += QStringLiteral(" + ");
        text += magnitude;
        if (!magnitude.isEmpty() && !factors.isEmpty())
            text += format == MathFormat::Latex ? QStringLiteral(" ") : QStringLiteral("*");
        text += joined(factors, format);
    }
    return text;
}

// f in t, the summands of the side that variation of parameters took.
QString forcingMath(const Forcing &forcing, MathFormat format)
{
    const TreeWriter writer(forcing.expression, QLatin1Char('t'), format);
    QString text;
    for (int summand : forcing.summands) {
        const QString piece = writer.write(summand).text;
        if (!text.isEmpty() && !piece.startsWith(QLatin1Char('-')))
            text += QLatin1Char('+');
        text += piece;
    }
    // Two or more summands get parentheses, because the kernel multiplies the whole of f.
    if (forcing.summands.size() < 2)
        return text;
    if (format == MathFormat::Latex)
        return QStringLiteral("\\left(") % text % QStringLiteral("\\right)");
    return QLatin1Char('(') % text % QLatin1Char(')');
}

} // namespace

QString variationAnswer(const Equation &equation, MathFormat format)
{
    if (!equation.variation)
        return QString();
    const Variation &variation = *equation.variation;
    const bool latex = format == MathFormat::Latex;
    if (variation.closed)
        return closedFormText(variation.particular, QLatin1Char('x'),
                              latex ? ClosedStyle::Latex : ClosedStyle::Plain);
    const QString lower = numberText(variation.lower, false);
    QString f = forcingMath(variation.forcing, format);
    QString text;
    // The lists are parallel: the integral over kernel i is multiplied by fundamental solution i,
    // so fundamentals needs an entry for each kernel.
    for (int i = 0; i < variation.kernels.size(); ++i) {
        int terms = 0;
        QString kernel = kernelText(variation.kernels.at(i), format, &terms);
        if (terms == 0)
            continue;
        // A single negative term hands its sign to the whole summand: the kernel -t*exp(-t) beside
        // the fundamental solution exp(x) gives -exp(x)*Integral(t*exp(-t)*f, ...). With several
        // terms a leading minus belongs to the first one only and stays inside the parentheses.
        const bool negative = terms == 1 && kernel.startsWith(QLatin1Char('-'));
        if (negative)
            kernel.remove(0, 1);
        if (terms > 1 && latex)
            kernel = QStringLiteral("\\left(") % kernel % QStringLiteral("\\right)");
        else if (terms > 1)
            kernel = QLatin1Char('(') % kernel % QLatin1Char(')');
        const QString joint = latex ? QStringLiteral(" ") : QStringLiteral("*");
        const QString integrand = kernel.isEmpty() ? f : kernel % joint % f;
        const SolutionTerm &y = variation.fundamentals.at(i);
        // A frequency of exactly 0 means no trigonometric factor; otherwise the flag sine chooses
        // between the two.
        const QStringList yFactors = factorTexts(y.power, y.rate, y.frequency,
                                                 y.frequency == 0.0L ? TrigKind::None
                                                 : y.sine          ? TrigKind::Sin
                                                                   : TrigKind::Cos,
                                                 QLatin1Char('x'), format);
        if (negative)
            text += text.isEmpty() ? QStringLiteral("-") : QStringLiteral(" - ");
        else if (!text.isEmpty())
            text += QStringLiteral(" + ");
        // For the constant solution 1 the integral stands alone, without a multiplication sign
        // before it.
        if (!yFactors.isEmpty())
            text += joined(yFactors, format) % joint;
        text += latex ? QStringLiteral("\\int_{") % lower % QStringLiteral("}^{x}") % integrand
                            % QStringLiteral("\\,dt")
                      : QStringLiteral("Integral(") % integrand % QStringLiteral(", (t, ") % lower
                            % QStringLiteral(", x))");
    }
    // If no kernel has a term left, the particular solution is written as 0 rather than as
    // nothing.
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString withVariation(const QString &function, const Equation &equation, MathFormat format)
{
    if (!equation.variation)
        return function;
    const QString part = variationAnswer(equation, format);
    QString text;
    // A function of 0 is replaced instead of added to. A leading minus of the part becomes the
    // operator between the two: c1 and -x give c1 - x. Later terms of the part keep their signs.
    if (function == QLatin1String("0"))
        text = part;
    else if (part.startsWith(QLatin1Char('-')))
        text = function % QStringLiteral(" - ") % part.mid(1);
    else
        text = function % QStringLiteral(" + ") % part;
    const QString interval = intervalText(*equation.variation);
    if (interval.isEmpty())
        return text;
    // LaTeX maths sets the interval apart by space, as a display of a formula does, with no
    // word to be set in text.
    if (format == MathFormat::Latex)
        return text % QStringLiteral(",\\quad ") % interval;
    // Both texts go in with one call of arg(), so a percent sign in the formula is not taken for a
    // placeholder, and a translation may swap the two.
    return QCoreApplication::translate("Result", "%1, for %2").arg(text, interval);
}
