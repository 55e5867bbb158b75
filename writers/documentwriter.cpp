#include "writers/documentwriter.h"

#include "report/report.h"
#include "writers/mathwriter.h"
#include "writers/steptext.h"

namespace {

QString submittedEquation(const Report &report)
{
    return report.left + QStringLiteral(" = ") + report.right;
}

} // namespace

QString latexSection(const Report &report)
{
    QString text = QStringLiteral("\\section*{\\texttt{") + latexText(submittedEquation(report))
                   + QStringLiteral("}}\n");
    // An empty list is an error to LaTeX.
    if (!report.steps.isEmpty()) {
        text += QStringLiteral("\\begin{enumerate}\n");
        for (const QString &step : stepTexts(report.steps))
            text += QStringLiteral("\\item ") + latexLine(step) + QLatin1Char('\n');
        text += QStringLiteral("\\end{enumerate}\n");
    }
    const QString result = resultEquation(report, MathFormat::Latex);
    if (!result.isEmpty())
        text += QStringLiteral("\\[\n") + result + QStringLiteral("\n\\]\n");
    else if (report.kind == ResultKind::Solution)
        text += QStringLiteral("\\noindent ") + latexLine(report.resultText) + QLatin1Char('\n');
    else
        text += QStringLiteral("\\noindent ") + latexText(report.resultText) + QLatin1Char('\n');
    return text;
}

QString latexDocument(const QVector<QString> &sections)
{
    // UTF-8 for the letters of a translation; T1 so that they are letters, not accents set
    // over others; and the T1 fonts drawn from Computer Modern's outlines (ae), because the
    // plain T1 fonts are bitmaps that the base TeX installation has to render first and whose
    // text a PDF reader cannot extract.
    QString text = QStringLiteral("\\documentclass{article}\n"
                                  "\\usepackage[utf8]{inputenc}\n"
                                  "\\usepackage[T1]{fontenc}\n"
                                  "\\usepackage{ae,aecompl}\n"
                                  "\\usepackage{amsmath}\n"
                                  "\\begin{document}\n");
    for (const QString &section : sections)
        text += section;
    text += QStringLiteral("\\end{document}\n");
    return text;
}

QString markdownSection(const Report &report)
{
    QString text = QStringLiteral("## `") + submittedEquation(report) + QStringLiteral("`\n\n");
    for (const QString &step : stepTexts(report.steps))
        text += QStringLiteral("- ") + markdownLine(step) + QLatin1Char('\n');
    if (!report.steps.isEmpty())
        text += QLatin1Char('\n');
    const QString result = resultEquation(report, MathFormat::Latex);
    if (!result.isEmpty())
        text += QStringLiteral("$$") + result + QStringLiteral("$$\n");
    else if (report.kind == ResultKind::Solution)
        text += markdownLine(report.resultText) + QLatin1Char('\n');
    else
        text += markdownText(report.resultText) + QLatin1Char('\n');
    return text;
}

QString markdownDocument(const QVector<QString> &sections)
{
    QString text;
    for (int i = 0; i < sections.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("\n---\n\n");
        text += sections.at(i);
    }
    return text;
}
