#include "writers/mathwriter.h"

#include "equation/equation.h"
#include "report/report.h"
#include "equation/numbertext.h"
#include "solution/particular.h"
#include "writers/richtext.h"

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

QString latexEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\textbackslash{}"); break;
        case '{': out += QStringLiteral("\\{"); break;
        case '}': out += QStringLiteral("\\}"); break;
        case '_': out += QStringLiteral("\\_"); break;
        case '&': out += QStringLiteral("\\&"); break;
        case '%': out += QStringLiteral("\\%"); break;
        case '$': out += QStringLiteral("\\$"); break;
        case '#': out += QStringLiteral("\\#"); break;
        case '^': out += QStringLiteral("\\textasciicircum{}"); break;
        case '~': out += QStringLiteral("\\textasciitilde{}"); break;
        case 0x00b7: out += QStringLiteral("$\\cdot$"); break;
        case 0x221a: out += QStringLiteral("$\\surd$"); break;
        case 0x221e: out += QStringLiteral("$\\infty$"); break;
        default:
            // pdflatex stops at a character it has no glyph for; the report writes none other
            // than those above, and a typed one cannot pass the input checks.
            out += c.unicode() < 128 ? c : QLatin1Char('?');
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
        else if (c.unicode() == 0x00b7)
            out += QStringLiteral("\\cdot ");
        else if (c.unicode() == 0x221e)
            out += QStringLiteral("\\infty ");
        else if (c.unicode() < 128 && c != QLatin1Char('\\') && c != QLatin1Char('^')
                 && c != QLatin1Char('~'))
            out += c;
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
    if (lacksParticularSolution(*report.equation))
        name += format == MathFormat::Latex ? QStringLiteral("_{h}") : QStringLiteral("_h");
    return name + QStringLiteral(" = ") + functionText(report.terms, format);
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
            if (text.size() == 1
                || (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))) {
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
