#include "cli/worksheet.h"

#include "cli/generator.h"
#include "cli/exitcode.h"
#include "report/report.h"
#include "writers/jsonwriter.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <cstdio>

namespace {

// Within this of a fraction, an engine value is that fraction: the engine computes in 80 bits
// and leaves about 10^-18 of error on these small problems, while an unrelated number lands so
// close to a fraction of denominator 100 or less about once in 10^8.
const long double fractionTolerance = 1e-12L;
const qint64 largestDenominator = 100;

bool asFraction(long double value, qint64 *numerator, qint64 *denominator)
{
    if (!std::isfinite(value) || fabsl(value) >= 1e15L)
        return false;
    for (qint64 den = 1; den <= largestDenominator; ++den) {
        const long double scaled = value * static_cast<long double>(den);
        const long double whole = roundl(scaled);
        if (fabsl(scaled - whole) <= fractionTolerance * fmaxl(1.0L, fabsl(scaled))) {
            const Rational fraction = reduced(static_cast<qint64>(whole), den);
            *numerator = fraction.num;
            *denominator = fraction.den;
            return true;
        }
    }
    return false;
}

bool isZeroFraction(long double value)
{
    qint64 num = 0;
    qint64 den = 1;
    return asFraction(value, &num, &den) && num == 0;
}

// Six significant digits, with a power of ten written as TeX.
QString roundedTex(long double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6Lg", value);
    QString text = QString::fromLatin1(buffer);
    const int e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    const int exponent = text.mid(e + 1).toInt();
    return text.left(e) + QStringLiteral(" \\cdot 10^{%1}").arg(exponent);
}

// |value| as TeX; a lone 1 is left out when something follows it.
QString magnitudeTex(long double value, bool factorFollows, bool *rounded)
{
    qint64 num = 0;
    qint64 den = 1;
    if (!asFraction(fabsl(value), &num, &den)) {
        if (rounded)
            *rounded = true;
        return roundedTex(fabsl(value));
    }
    if (den != 1)
        return QStringLiteral("\\frac{%1}{%2}").arg(num).arg(den);
    return num == 1 && factorFollows ? QString() : QString::number(num);
}

// rate·x for an exponent or an argument: "x", "-2x", "3x/2", "0.414214x".
QString multipleOfX(long double rate, bool *rounded)
{
    qint64 num = 0;
    qint64 den = 1;
    if (!asFraction(rate, &num, &den)) {
        if (rounded)
            *rounded = true;
        return roundedTex(rate) + QLatin1Char('x');
    }
    const QString sign = num < 0 ? QStringLiteral("-") : QString();
    const qint64 size = std::llabs(num);
    const QString numerator = size == 1 ? QStringLiteral("x") : QStringLiteral("%1x").arg(size);
    return den == 1 ? sign + numerator : QStringLiteral("%1%2/%3").arg(sign, numerator).arg(den);
}

QString termTex(const ReportedTerm &term, bool *rounded)
{
    QString factors;
    if (term.constant != 0)
        factors += QStringLiteral("c_{%1}").arg(term.constant);
    if (term.power == 1)
        factors += QLatin1Char('x');
    else if (term.power > 1)
        factors += QStringLiteral("x^{%1}").arg(term.power);
    // A root 0 of a cubic or of a numerical solver may come back as a rate of rounding size.
    if (!isZeroFraction(term.rate))
        factors += QStringLiteral("e^{%1}").arg(multipleOfX(term.rate, rounded));
    if (term.trig != TrigKind::None) {
        factors += term.trig == TrigKind::Cos ? QStringLiteral("\\cos(") : QStringLiteral("\\sin(");
        factors += multipleOfX(term.frequency, rounded) + QLatin1Char(')');
    }
    return magnitudeTex(term.coefficient, !factors.isEmpty(), rounded) + factors;
}

// A TeX derivative of y: y, y', y'', y''', then y^{(4)} as textbooks write it.
QString derivativeTex(int order)
{
    if (order <= 3)
        return QLatin1Char('y') + QString(order, QLatin1Char('\''));
    return QStringLiteral("y^{(%1)}").arg(order);
}

// Appends a_k s_k from the highest index k down, with the symbols of symbol(k), each term with
// its sign as it continues *text.
template <typename Symbol>
void appendPolynomialTex(QString *text, const QVector<qint64> &coefficients, Symbol symbol)
{
    for (int k = coefficients.size() - 1; k >= 0; --k) {
        const qint64 coefficient = coefficients.at(k);
        if (coefficient == 0)
            continue;
        if (!text->isEmpty())
            *text += coefficient < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
        else if (coefficient < 0)
            *text += QLatin1Char('-');
        const QString name = symbol(k);
        const qint64 size = std::llabs(coefficient);
        *text += (size == 1 && !name.isEmpty() ? QString() : QString::number(size)) + name;
    }
}

QString powerOfXTex(int k)
{
    return k == 0 ? QString() : k == 1 ? QStringLiteral("x") : QStringLiteral("x^{%1}").arg(k);
}

// Each polynomial of the right side term by term, "2xe^{-x}\cos(3x) - e^{-x}\sin(3x)", as the
// program reads it rather than factored: the sheet shows what --batch is given.
QString rightSideTex(const RightSide &right)
{
    const QString exponential =
        right.rate == 0 ? QString()
                        : QStringLiteral("e^{%1}").arg(multipleOfX(right.rate, nullptr));
    QString text;
    auto appendWith = [&text](const QVector<qint64> &polynomial, const QString &factor) {
        appendPolynomialTex(&text, polynomial,
                            [&factor](int k) { return powerOfXTex(k) + factor; });
    };
    if (right.frequency == 0) {
        appendWith(right.cosine, exponential);
    } else {
        const QString argument = multipleOfX(right.frequency, nullptr);
        appendWith(right.cosine, exponential + QStringLiteral("\\cos(%1)").arg(argument));
        appendWith(right.sine, exponential + QStringLiteral("\\sin(%1)").arg(argument));
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString instruction(const GeneratorOptions &options)
{
    return options.conditions == ConditionPlace::None
               ? QStringLiteral("Find the general solution of each equation.")
               : QStringLiteral("Solve each initial value problem.");
}

QString answerTex(const GeneratedProblem &problem, bool *rounded)
{
    bool approximate = false;
    const QString function = solutionTex(problem.answer, &approximate);
    *rounded = *rounded || approximate;
    return (approximate ? QStringLiteral("y \\approx ") : QStringLiteral("y = ")) + function;
}

QString latexDocument(const QString &comment, const QString &title, const QString &intro,
                      const QStringList &items, const QString &note)
{
    QString text = QStringLiteral("% %1\n"
                                  "\\documentclass{article}\n"
                                  "\\usepackage{amsmath}\n"
                                  "\\begin{document}\n"
                                  "\\section*{%2}\n")
                       .arg(comment, title);
    if (!intro.isEmpty())
        text += intro + QLatin1Char('\n');
    text += QStringLiteral("\\begin{enumerate}\n");
    for (const QString &item : items)
        text += QStringLiteral("\\item ") + item + QLatin1Char('\n');
    text += QStringLiteral("\\end{enumerate}\n");
    if (!note.isEmpty())
        text += note + QLatin1Char('\n');
    return text + QStringLiteral("\\end{document}\n");
}

QString markdownDocument(const QString &comment, const QString &title, const QString &intro,
                         const QStringList &items, const QString &note)
{
    QString text = QStringLiteral("<!-- %1 -->\n\n# %2\n\n").arg(comment, title);
    if (!intro.isEmpty())
        text += intro + QStringLiteral("\n\n");
    for (int i = 0; i < items.size(); ++i)
        text += QStringLiteral("%1. %2\n").arg(i + 1).arg(items.at(i));
    if (!note.isEmpty())
        text += QLatin1Char('\n') + note + QLatin1Char('\n');
    return text;
}

QString document(const GeneratorOptions &options, const QString &comment, const QString &title,
                 const QString &intro, const QStringList &items, const QString &note)
{
    return options.format == SheetFormat::Latex
               ? latexDocument(comment, title, intro, items, note)
               : markdownDocument(comment, title, intro, items, note);
}

// Each piece as maths of its own, so that LaTeX may break the line between them. A condition
// is one group besides: LaTeX would otherwise break it after its "=", leaving the value on the
// next line.
QString inlineMaths(const QStringList &pieces, const GeneratorOptions &options)
{
    const bool latex = options.format == SheetFormat::Latex;
    QStringList set;
    for (int i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        set.append(i > 0 && latex ? QStringLiteral("${") + piece + QStringLiteral("}$")
                                  : QLatin1Char('$') + piece + QLatin1Char('$'));
    }
    if (set.size() > 1 && latex)
        set[0] += QStringLiteral(", \\quad");
    else if (set.size() > 1)
        set[0] += QLatin1Char(',');
    return set.size() > 2 ? set.at(0) + QLatin1Char(' ') + set.mid(1).join(QStringLiteral(", "))
                          : set.join(QLatin1Char(' '));
}

bool writeAll(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const size_t written =
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    return std::fflush(stream) == 0 && written == static_cast<size_t>(bytes.size());
}

} // namespace

QString problemJsonLine(const GeneratedProblem &problem)
{
    QStringList conditions;
    for (const QString &value : problem.valueTexts)
        conditions.append(QStringLiteral("[%1, %2]").arg(problem.pointText, value));
    return QStringLiteral("{\"left\": %1, \"right\": %2, \"conditions\": [%3], \"applied\": true}")
        .arg(jsonString(problem.leftText), jsonString(problem.rightText),
             conditions.join(QStringLiteral(", ")));
}

QString solutionTex(const QVector<ReportedTerm> &terms, bool *rounded)
{
    QString text;
    for (const ReportedTerm &term : terms) {
        // A constant the problem made 0 comes back as rounding noise; written out, it would
        // read as a term of the answer.
        if (isZeroFraction(term.coefficient))
            continue;
        const bool negative = term.coefficient < 0.0L;
        if (!text.isEmpty())
            text += negative ? QStringLiteral(" - ") : QStringLiteral(" + ");
        else if (negative)
            text += QLatin1Char('-');
        text += termTex(term, rounded);
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QStringList problemTex(const GeneratedProblem &problem, bool keepRightSide)
{
    QString left;
    appendPolynomialTex(&left, problem.left, derivativeTex);
    // LaTeX may break a line after a relation; the right side stays with its "=".
    const QString equals = keepRightSide ? QStringLiteral(" =\\nobreak ") : QStringLiteral(" = ");
    QStringList pieces = {left + equals + rightSideTex(problem.right)};
    for (int k = 0; k < problem.valueTexts.size(); ++k)
        pieces.append(QStringLiteral("%1(%2) = %3")
                          .arg(derivativeTex(k), problem.pointText, problem.valueTexts.at(k)));
    return pieces;
}

QString worksheetText(const QVector<GeneratedProblem> &problems, const GeneratorOptions &options)
{
    QStringList items;
    for (const GeneratedProblem &problem : problems)
        items.append(inlineMaths(
            problemTex(problem, options.format == SheetFormat::Latex), options));
    return document(options, QStringLiteral("Drawn by: ") + options.commandLine,
                    QStringLiteral("Linear differential equations"), instruction(options), items,
                    QString());
}

QString answerKeyText(const QVector<GeneratedProblem> &problems, const GeneratorOptions &options)
{
    QStringList items;
    bool rounded = false;
    for (const GeneratedProblem &problem : problems)
        items.append(QLatin1Char('$') + answerTex(problem, &rounded) + QLatin1Char('$'));
    const QString intro = options.conditions == ConditionPlace::None
                              ? QStringLiteral("The $c_k$ are arbitrary constants.")
                              : QString();
    const QString note =
        rounded ? QStringLiteral("Numbers in an answer with $\\approx$ are rounded to six "
                                 "significant digits.")
                : QString();
    return document(options, QStringLiteral("Answers to: ") + options.commandLine,
                    QStringLiteral("Answer key"), intro, items, note);
}

int runGenerator(const GeneratorOptions &options)
{
    const QString program = QCoreApplication::applicationName();
    QVector<GeneratedProblem> problems;
    QString error;
    if (!generateProblems(options, &problems, &error)) {
        writeAll(stderr, program + QStringLiteral(": ") + error + QLatin1Char('\n'));
        return ExitMessage;
    }
    // The key first: a sheet whose key could not be written is of no use to its teacher.
    if (!options.keyFile.isEmpty()) {
        QFile key(options.keyFile);
        const QByteArray bytes = answerKeyText(problems, options).toUtf8();
        if (!key.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || key.write(bytes) != bytes.size() || !key.flush()) {
            writeAll(stderr, QStringLiteral("%1: cannot write the answer key to \"%2\": %3\n")
                                 .arg(program, options.keyFile, key.errorString()));
            return ExitRefused;
        }
    }
    if (options.format != SheetFormat::JsonLines)
        return writeAll(stdout, worksheetText(problems, options)) ? ExitSolution : ExitRefused;
    QString lines;
    for (const GeneratedProblem &problem : problems)
        lines += problemJsonLine(problem) + QLatin1Char('\n');
    return writeAll(stdout, lines) ? ExitSolution : ExitRefused;
}
