#include "report/submit.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"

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
        const QString needed = order == 1 ? QStringLiteral("1 initial condition")
                                          : QStringLiteral("%1 initial conditions").arg(order);
        *error = QStringLiteral("the equation is of order %1, so it needs exactly %2; %3 given")
                     .arg(order)
                     .arg(needed)
                     .arg(conditions.size());
        return false;
    }
    return true;
}

// Follows the fields through the regrouping loop as the window writes them: each move writes
// the left field, whose checks re-check the right field with the text it held before the move.
// The submission goes on while both pass and the left side is not empty.
class RegroupRule
{
public:
    RegroupRule(const QString &rightField, QVector<Sides> *regroupings)
        : previousRight(rightField), regroupings(regroupings)
    {
    }

    bool goOn(const QString &left, const QString &right)
    {
        regroupings->append({left, right});
        const QString before = previousRight;
        previousRight = right;
        if (regroupingKeepsInputValid(left, before))
            return true;
        QString tag;
        message = inputMessageLine(left, before, &tag);
        // Both checks can pass when the stop came from an emptied left side; the window then
        // shows an empty message line, which would leave a script with nothing to report.
        if (message.isEmpty() && left.isEmpty())
            message = QStringLiteral("regrouping left the left side empty");
        else if (message.isEmpty())
            message = QStringLiteral("regrouping made the input invalid");
        return false;
    }

    QString stopMessage() const { return message; }

private:
    QString previousRight;
    QVector<Sides> *regroupings;
    QString message;
};

void readSolution(const Equation &equation, const SubmitOutcome &outcome,
                  const MatrixData &matrix, Report *report)
{
    report->steps = equation.steps;
    report->parseFailed = outcome.parseFailed;
    report->classified = outcome.classified;
    if (outcome.classified) {
        report->typeSentence = outcome.typeSentence;
        report->solvable = outcome.solvable;
        report->letter = equation.letter;
    }
    // The solution stage always starts with the characteristic equation.
    report->characteristicSolved = outcome.classified && outcome.solvable;
    if (report->characteristicSolved) {
        report->roots = equation.roots;
        report->exactRoots = equation.exactRoots;
    }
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
        report->exactSolution = outcome.exact;
        report->terms = outcome.terms;
        report->check = outcome.check;
    }
}

} // namespace

QString inputMessageLine(const QString &leftField, const QString &rightField, QString *tag)
{
    *tag = diffVariableTag(leftField, nullptr);
    // The window re-checks the right side only once the left one passes, so a failing left
    // side is what its message line shows.
    const int leftCode = checkLeftSide(leftField);
    if (leftCode != Valid)
        return sideErrorText(leftField, leftCode, QChar(0));
    const int rightCode = checkRightSide(rightField, *tag);
    if (rightCode != Valid)
        return sideErrorText(rightField, rightCode, tagLetter(*tag));
    return QString();
}

Report submit(const SubmitInput &input)
{
    Report report;
    report.left = input.leftField;
    report.right = submittedRightSide(input.rightField);
    report.kind = ResultKind::Refused;

    QString tag;
    const QString message = inputMessageLine(input.leftField, report.right, &tag);
    if (!message.isEmpty()) {
        report.resultText = message;
        return report;
    }
    if (tag.size() != 5) {
        report.resultText = QStringLiteral("the left side has no derivative mark: write the n-th "
                                           "derivative as the letter of the function followed "
                                           "by {n}, e.g. y{2}");
        return report;
    }
    if (!conditionsFitTag(input.conditions, tag, &report.resultText))
        return report;

    SubmitInput checked = input;
    checked.rightField = report.right;
    checked.tag = tag;
    // A list without entries has nothing to apply.
    checked.conditionsApplied = input.conditionsApplied && !input.conditions.isEmpty();
    const std::shared_ptr<Equation> equation = createEquation(checked);

    MatrixData matrix;
    RegroupRule rule(report.right, &report.regroupings);
    const SubmitOutcome outcome = runSubmission(
        equation.get(), &matrix,
        [&rule](const QString &left, const QString &right) { return rule.goOn(left, right); });

    report.kind = outcome.kind;
    report.status = outcome.status;
    report.resultText =
        outcome.kind == ResultKind::Stopped ? rule.stopMessage() : outcome.resultText;
    readSolution(*equation, outcome, matrix, &report);
    report.equation = equation;
    return report;
}
