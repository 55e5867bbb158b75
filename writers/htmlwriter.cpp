/*
 * Turns a report into lines by appending resultText to the stepTexts output, except when the
 * report is stopped.
 */
#include "writers/htmlwriter.h"

#include "report/report.h"
#include "writers/steptext.h"

QStringList htmlLines(const Report &report)
{
    QStringList lines;
    for (const QString &step : stepTexts(report.steps))
        lines.append(step);
    if (report.kind != ResultKind::Stopped)
        lines.append(report.resultText);
    return lines;
}
