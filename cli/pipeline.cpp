#include "cli/pipeline.h"

#include "cli/inputgate.h"
#include "cli/options.h"
#include "cli/runreport.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "solution/check.h"
#include "solution/submission.h"

namespace {

// The window keeps the conditions only while they fit the tag: it erases them when the order
// changes and offers no way to add them while the marks disagree.
bool conditionsFitTag(const QVector<InitialCondition> &conditions, const QString &tag,
                      QString *error)
{
    if (conditions.isEmpty())
        return true;
    // "_" is the tag's letter when the derivative marks disagree.
    if (tagLetter(tag) == QLatin1Char('_')) {
        *error = QStringLiteral("initial conditions need a single unknown function, but the "
                                "derivative marks of the left side carry different letters");
        return false;
    }
    const int order = tagOrder(tag);
    if (conditions.size() != order) {
        *error = QStringLiteral("the equation is of order %1, so it needs exactly %1 initial "
                                "conditions; %2 given")
                     .arg(order)
                     .arg(conditions.size());
        return false;
    }
    return true;
}

void readSolution(const Equation &equation, const SubmitOutcome &outcome,
                  const MatrixData &matrix, RunReport *report)
{
    report->steps = equation.steps;
    report->classified = outcome.classified;
    if (outcome.classified) {
        report->typeSentence = outcome.typeSentence;
        report->solvable = outcome.solvable;
    }
    // The solution stage always starts with the characteristic equation.
    report->characteristicSolved = outcome.classified && outcome.solvable;
    if (report->characteristicSolved)
        report->roots = equation.roots;
    report->matrixAvailable = matrix.available;
    if (matrix.available) {
        report->matrix = matrix.cells;
        report->wronskianKnown = matrix.wronskianKnown;
        report->wronskian = matrix.wronskian;
    }
    report->constantsKnown = !equation.constants.isEmpty();
    report->constants = equation.constants;
    report->particular = equation.particular;
    if (outcome.kind == ResultKind::Solution) {
        report->terms = reportedTerms(equation);
        report->check = checkSolution(equation);
    }
}

} // namespace

int exitCodeOf(const RunReport &report)
{
    if (report.kind != ResultKind::Solution)
        return ExitMessage;
    return report.status == AnswerStatus::Complete ? ExitSolution : ExitPartial;
}

bool runPipeline(const CliOptions &options, RunReport *report, QString *error)
{
    QString tag;
    const QString message = inputMessageLine(options.left, options.right, &tag);
    if (!message.isEmpty()) {
        *error = message;
        return false;
    }
    if (tag.size() != 5) {
        *error = QStringLiteral("the left side has no derivative mark: write the n-th derivative "
                                "as the letter of the function followed by {n}, e.g. y{2}");
        return false;
    }
    if (!conditionsFitTag(options.conditions, tag, error))
        return false;

    SubmitInput input;
    input.leftField = options.left;
    input.rightField = submittedRightSide(options.right);
    input.tag = tag;
    // Apply is unchecked and disabled in the window while no conditions are set.
    input.conditionsApplied = !options.conditions.isEmpty() && !options.notApplied;
    input.conditions = options.conditions;
    const std::unique_ptr<Equation> equation = createEquation(input);
    Q_ASSERT(equation);
    if (!equation) {
        *error = QStringLiteral("the equation could not be created");
        return false;
    }

    MatrixData matrix;
    RegroupWatch watch(input.rightField);
    const SubmitOutcome outcome = runSubmission(
        equation.get(), &matrix,
        [&watch](const QString &left, const QString &right) { return watch.goOn(left, right); });

    RunReport result;
    result.left = options.left;
    result.right = input.rightField;
    result.kind = outcome.kind;
    result.status = outcome.status;
    result.resultText =
        outcome.kind == ResultKind::Stopped ? watch.stopMessage() : outcome.resultText;
    readSolution(*equation, outcome, matrix, &result);
    *report = result;
    return true;
}
