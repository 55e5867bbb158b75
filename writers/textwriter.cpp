/*
 * Turns a report into plain text lines: the steps' sentences go through plainLine(), then the
 * report's kind decides what follows.
 */
#include "writers/textwriter.h"

#include "report/report.h"
#include "writers/mathwriter.h"
#include "writers/steptext.h"

QString plainText(const QString &richText)
{
    return plainLine(richText);
}

QStringList textLines(const Report &report)
{
    QStringList lines;
    for (const QString &step : stepTexts(report.steps))
        lines.append(plainLine(step));
    switch (report.kind) {
    case ResultKind::Solution: {
        const QString result = resultEquation(report, MathFormat::Plain);
        // Without an equation, the result's own sentence goes through plainLine() and takes its
        // place.
        lines.append(result.isEmpty() ? plainLine(report.resultText) : result);
        break;
    }
    case ResultKind::Message:
        lines.append(report.resultText);
        break;
    case ResultKind::Stopped:
    case ResultKind::Refused:
        break;
    }
    return lines;
}
