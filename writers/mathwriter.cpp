#include "writers/mathwriter.h"

#include "equation/equation.h"
#include "report/report.h"
#include "equation/numbertext.h"
#include "solution/exactanswer.h"
#include "solution/particular.h"
#include "writers/richtext.h"
#include "writers/variationwriter.h"

#include <QStringBuilder>
#include <QStringList>

#include <cmath>

namespace {

bool isDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

// Whether the parenthesis that opens the text is the one that closes it: "(1+√2)(x-1)" opens
// and closes with one, but they are two pairs, and the exponent needs parentheses of its own.
bool enclosedInParentheses(const QString &text)
{
    if (!text.startsWith(QLatin1Char('(')) || !text.endsWith(QLatin1Char(')')))
        return false;
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('('))
            ++depth;
        else if (text.at(i) == QLatin1Char(')'))
            --depth;
        if (depth == 0)
            return i == text.size() - 1;
    }
    return false;
}

// The factors of one term after its coefficient, in the order the report writes them.
QStringList factorsOf(const ReportedTerm &term, MathFormat format)
{
    const bool latex = format == MathFormat::Latex;
    QStringList factors;
    if (term.constant > 0)
        factors << (latex ? QStringLiteral("c_{%1}") : QStringLiteral("c%1")).arg(term.constant);
    if (term.power == 1)
        factors << QStringLiteral("x");
    else if (term.power > 1)
        factors << (latex ? QStringLiteral("x^{%1}") : QStringLiteral("x^%1")).arg(term.power);
    // A rate or frequency that prints as 0 is left out, as the window's text leaves it out.
    if (!isZeroAtSixDecimals(term.rate)) {
        const QString exponent = numberText(term.rate, true) + QLatin1Char('x');
        factors << (latex ? QStringLiteral("e^{%1}") : QStringLiteral("e^(%1)")).arg(exponent);
    }
    if (term.trig != TrigKind::None) {
        const QString argument = numberText(fabsl(term.frequency), true) + QLatin1Char('x');
        const bool sine = term.trig == TrigKind::Sin;
        const QString name = latex ? (sine ? QStringLiteral("\\sin") : QStringLiteral("\\cos"))
                                   : (sine ? QStringLiteral("sin") : QStringLiteral("cos"));
        factors << name + QLatin1Char('(') + argument + QLatin1Char(')');
    }
    return factors;
}

// The signs beyond ASCII that a report line holds (the arrow and infinity of the long-term
// behaviour, the damping's zeta, omega and root, the dot of a power of ten, the integral and
// ellipsis of variation of parameters), and those a translation or a message might add, as
// LaTeX maths. pdflatex with the document's fonts has no glyph for them in text.
struct MathSign
{
    char16_t code;
    const char *command;
};
const MathSign mathSigns[] = {
    {u'\u2192', "\\to"}, {u'\u221e', "\\infty"}, {u'\u03b6', "\\zeta"}, {u'\u03c9', "\\omega"},
    {u'\u221a', "\\surd"}, {u'\u00b7', "\\cdot"}, {u'\u2032', "'"}, {u'\u2033', "''"},
    {u'\u2212', "-"}, {u'\u00d7', "\\times"}, {u'\u00f7', "\\div"}, {u'\u00b1', "\\pm"},
    {u'\u2264', "\\le"}, {u'\u2265', "\\ge"}, {u'\u2260', "\\ne"}, {u'\u2248', "\\approx"},
    {u'\u00b0', "{}^{\\circ}"}, {u'\u00b2', "{}^{2}"}, {u'\u00b3', "{}^{3}"}, {u'\u00b5', "\\mu"},
    {u'\u00ac', "\\neg"}, {u'\u03b1', "\\alpha"}, {u'\u03b2', "\\beta"}, {u'\u03bb', "\\lambda"},
    {u'\u03c0', "\\pi"}, {u'\u0394', "\\Delta"}, {u'\u222b', "\\int"}, {u'\u2026', "\\ldots"},
};

const char *mathCommand(QChar c)
{
    for (const MathSign &sign : mathSigns) {
        if (sign.code == c.unicode())
            return sign.command;
    }
    return nullptr;
}

// The characters beyond ASCII that pdflatex sets as text from UTF-8 with the document's T1
// fonts: the letters of Latin-1 (the German umlauts and sharp s among them), the inverted marks,
// dashes, quotation marks and the ellipsis of a translated sentence.
bool isTextCharacter(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= 0xc0 && code <= 0xff)
        return code != 0xd7 && code != 0xf7;
    switch (code) {
    case 0xa1: case 0xbf: case 0x2013: case 0x2014: case 0x2018: case 0x2019: case 0x201a:
    case 0x201c: case 0x201d: case 0x201e: case 0x2026:
        return true;
    default:
        return false;
    }
}

// A letter or digit after apostrophes makes them one ("the right side's"); otherwise they are
// the primes of a derivative (y''(0)), which text mode would set as closing quotation marks.
bool arePrimes(const QString &text, int end)
{
    return end >= text.size() || !text.at(end).isLetterOrNumber();
}

QString latexEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\textbackslash{}"); continue;
        case '{': out += QStringLiteral("\\{"); continue;
        case '}': out += QStringLiteral("\\}"); continue;
        case '_': out += QStringLiteral("\\_"); continue;
        case '&': out += QStringLiteral("\\&"); continue;
        case '%': out += QStringLiteral("\\%"); continue;
        case '$': out += QStringLiteral("\\$"); continue;
        case '#': out += QStringLiteral("\\#"); continue;
        case '^': out += QStringLiteral("\\textasciicircum{}"); continue;
        case '~': out += QStringLiteral("\\textasciitilde{}"); continue;
        case '"': out += QStringLiteral("\\textquotedbl{}"); continue;
        default:
            break;
        }
        if (c == QLatin1Char('\'')) {
            int end = i;
            while (end < text.size() && text.at(end) == QLatin1Char('\''))
                ++end;
            const QString quotes = text.mid(i, end - i);
            out += arePrimes(text, end) ? QLatin1Char('$') + quotes + QLatin1Char('$') : quotes;
            i = end - 1;
        } else if (const char *command = mathCommand(c)) {
            out += QLatin1Char('$') + QLatin1String(command) + QLatin1Char('$');
        } else if (c.unicode() < 128 || isTextCharacter(c)) {
            out += c;
        } else {
            // pdflatex stops at a character it has no glyph for; the report and its
            // translations write none other than those above, and a typed one cannot pass the
            // input checks.
            out += QLatin1Char('?');
        }
    }
    return out;
}

// The text of a script in LaTeX maths: the same escapes, without the text-mode commands that
// maths mode does not know.
QString latexScript(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('_')
            || c == QLatin1Char('&') || c == QLatin1Char('%') || c == QLatin1Char('$')
            || c == QLatin1Char('#'))
            out += QLatin1Char('\\') + QString(c);
        else if (const char *command = mathCommand(c))
            out += QLatin1Char('{') + QLatin1String(command) + QLatin1Char('}');
        else if (c.unicode() < 128 && c != QLatin1Char('\\') && c != QLatin1Char('^')
                 && c != QLatin1Char('~'))
            out += c;
        else if (isTextCharacter(c))
            out += QStringLiteral("\\text{") + c + QLatin1Char('}');
        else
            out += QLatin1Char('?');
    }
    return out;
}

QString markdownEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (QStringLiteral("\\`*_[]<>|$#").contains(c))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// A report line whose scripts become inline LaTeX maths and whose text is escaped for the
// document it goes into: LaTeX and Markdown share the maths and differ in the escapes.
QString lineWithMaths(const QString &line, QString (*escaped)(const QString &))
{
    QString out;
    out.reserve(line.size() + 32);
    visitRuns(line, [&out, escaped](Script script, const QString &text) {
        switch (script) {
        case Script::Base:
            out += escaped(text);
            break;
        case Script::Super:
            out += QLatin1String("$^{") % latexScript(text) % QLatin1String("}$");
            break;
        case Script::Sub:
            out += QLatin1String("$_{") % latexScript(text) % QLatin1String("}$");
            break;
        }
    });
    return out;
}

} // namespace

QString functionText(const QVector<ReportedTerm> &terms, MathFormat format)
{
    QString text;
    for (const ReportedTerm &term : terms) {
        const QStringList factors = factorsOf(term, format);
        const bool negative = term.coefficient < 0.0L;
        // A lone 1 before a factor goes, as in the window; a term of no factor keeps it.
        const QString magnitude = numberText(fabsl(term.coefficient), !factors.isEmpty());
        if (text.isEmpty())
            text += negative ? QStringLiteral("-") : QString();
        else
            text += negative ? QStringLiteral(" - ") : QStringLiteral(" + ");
        text += magnitude;
        const QString joint = format == MathFormat::Latex ? QStringLiteral(" ")
                                                          : QStringLiteral("*");
        // A coefficient in exponent notation would run into its factor: 3.72008e-44e^(x).
        if (!factors.isEmpty() && magnitude.contains(QLatin1Char('e')))
            text += joint;
        text += factors.join(joint);
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString resultEquation(const Report &report, MathFormat format)
{
    if (report.kind != ResultKind::Solution || report.status == AnswerStatus::CheckFailed
        || !report.equation)
        return QString();
    QString name = report.letter;
    const bool latex = format == MathFormat::Latex;
    if (lacksParticularSolution(*report.equation))
        name += latex ? QStringLiteral("_{h}") : QStringLiteral("_h");
    // The terms hold no part found by variation of parameters; it is written from its own
    // values, and such an answer has no exact form.
    const QString decimals = withVariation(functionText(report.terms, format), *report.equation,
                                           format);
    // Plain text writes the exact answer as the report's step of it does, and as the JSON's
    // "text": the same characters wherever the text output shows it.
    const QString exact = latex ? shownExactAnswer(report.exactSolution, ExactForm::Latex)
                                : plainLine(shownExactAnswer(report.exactSolution,
                                                             ExactForm::Report));
    if (exact.isEmpty())
        return name + QStringLiteral(" = ") + decimals;
    return name + QStringLiteral(" = ") + exact
           + (latex ? QStringLiteral(" \\approx ") : QStringLiteral(" ≈ ")) + decimals;
}

QString exactAnswerForPrograms(const Report &report)
{
    if (report.kind != ResultKind::Solution || report.status == AnswerStatus::CheckFailed
        || !report.exactSolution.available)
        return QString();
    return exactSolutionForm(report.exactSolution, ExactForm::Cas);
}

QString plainLine(const QString &line)
{
    QString out;
    out.reserve(line.size());
    visitRuns(line, [&out](Script script, const QString &text) {
        switch (script) {
        case Script::Base:
            out += text;
            break;
        case Script::Super:
            if (text.size() == 1 || enclosedInParentheses(text)) {
                out += QLatin1Char('^');
                out += text;
            } else {
                out += QLatin1String("^(");
                out += text;
                out += QLatin1Char(')');
            }
            break;
        case Script::Sub:
            if (!isDigits(text))
                out += QLatin1Char('_');
            out += text;
            break;
        }
    });
    return out;
}

QString latexLine(const QString &line)
{
    return lineWithMaths(line, latexEscaped);
}

QString markdownLine(const QString &line)
{
    return lineWithMaths(line, markdownEscaped);
}

QString latexText(const QString &text)
{
    return latexEscaped(text);
}

QString markdownText(const QString &text)
{
    return markdownEscaped(text);
}
