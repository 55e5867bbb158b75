/*
 * Copies the report's steps in order, then adds its result text unless the run stopped.
 */
#include "cli/htmlwriter.h"

#include "cli/runreport.h"

QStringList htmlLines(const RunReport &report)
{
    QStringList lines;
    for (const QString &step : report.steps)
        lines.append(step);
    if (report.kind != ResultKind::Stopped)
        lines.append(report.resultText);
    return lines;
}
