/*
 * Turns the options into one submission and maps a finished report to an exit status; a refused
 * submission yields its message instead of a report.
 */
#include "cli/pipeline.h"

#include "cli/exitcode.h"
#include "cli/options.h"
#include "report/submit.h"

int exitCodeOf(const Report &report)
{
    switch (report.kind) {
    case ResultKind::Refused:
        return ExitRefused;
    case ResultKind::Message:
    case ResultKind::Stopped:
        return ExitMessage;
    case ResultKind::Solution:
        break;
    }
    // Of the listed kinds only Solution gets here, and any status but Complete counts as partial.
    return report.status == AnswerStatus::Complete ? ExitSolution : ExitPartial;
}

bool runPipeline(const CliOptions &options, Report *report, QString *error)
{
    SubmitInput input;
    input.leftField = options.left;
    input.rightField = options.right;
    // Apply is unchecked and disabled in the window while no conditions are set.
    input.conditionsApplied = !options.conditions.isEmpty() && !options.notApplied;
    input.conditions = options.conditions;
    // Held in a local so that a refusal returns before *report is written.
    Report result = submit(input);
    if (result.kind == ResultKind::Refused) {
        *error = result.resultText;
        return false;
    }
    *report = result;
    return true;
}
