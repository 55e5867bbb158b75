#include "solution/submission.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/programstrings.h"
#include "equation/regroup.h"
#include "equation/tokenizer.h"
#include "solution/behaviour.h"
#include "solution/check.h"
#include "equation/numbertext.h"
#include "solution/particular.h"

#include <QStringBuilder>

namespace {

QString withoutBlanks(QString text)
{
    // Only the blank itself goes: other white space stays and meets the parser as typed.
    text.remove(QLatin1Char(' '));
    return text;
}

QString conditionsLine(const Equation &equation)
{
    QString line = QStringLiteral("initial conditions: ");
    if (equation.conditions.isEmpty())
        return line % QStringLiteral("not set");
    line.reserve(40 + 30 * equation.conditions.size());
    for (int i = 0; i < equation.conditions.size(); ++i) {
        if (i > 0)
            line += QStringLiteral(", ");
        line += equation.letter;
        line += conditionText(static_cast<quint8>(i), equation.conditions.at(i));
    }
    if (!equation.conditionsApplied)
        line += QStringLiteral(" (not applied)");
    return line;
}

QString tokensLine(const Equation &equation)
{
    QString line = QStringLiteral("tokens: ");
    line.reserve(8 + 24 * equation.tokens.size());
    for (int i = 0; i < equation.tokens.size(); ++i) {
        if (i > 0)
            line += QStringLiteral(", ");
        line += tokenText(equation.tokens.at(i));
    }
    return line;
}

SubmitOutcome unsupported(Equation *equation, SubmitOutcome outcome)
{
    equation->steps.append(unsupportedEquationText);
    outcome.kind = ResultKind::Message;
    outcome.resultText = unsupportedEquationText;
    return outcome;
}

// Returns true when every free term was moved and the submission goes on.
bool regroupSides(Equation *equation, const RegroupCheck &goOn)
{
    while (equation->regroup()) {
        equation->steps.append(QStringLiteral("regrouping: ") % equation->leftText
                               % QStringLiteral(" = ") % equation->rightText);
        if (goOn && !goOn(equation->leftText, equation->rightText))
            return false;
    }
    return true;
}

// The stated problem is answered when the particular solution is known (or not needed) and the
// conditions, when they were applied, gave the constants.
bool answersTheProblem(const Equation &equation)
{
    if (lacksParticularSolution(equation))
        return false;
    return !equation.conditionsApplied || !equation.constants.isEmpty();
}

// Solves a classified equation of a supported type, checks the answer and writes what the
// result pane shows: the function only when it passed its check.
SubmitOutcome solve(Equation *equation, MatrixData *matrix, SubmitOutcome outcome)
{
    if (!equation->solveEquation(matrix))
        return unsupported(equation, outcome);
    const CheckResult check = checkSolution(*equation);
    outcome.check = check;
    equation->steps.append(checkStepText(*equation, check));
    // Only an answer that passed its check is worth describing.
    if (check.passed)
        equation->steps += behaviourSteps(*equation);
    outcome.kind = ResultKind::Solution;
    if (!check.passed) {
        outcome.status = AnswerStatus::CheckFailed;
        outcome.resultText = QStringLiteral("check failed: what was found, ") % equation->letter
                             % QStringLiteral(" = ") % equation->solutionText
                             % QStringLiteral(", does not satisfy the equation (see the steps)");
        return outcome;
    }
    outcome.status = answersTheProblem(*equation) ? AnswerStatus::Complete : AnswerStatus::Partial;
    // Without a particular solution only the associated homogeneous equation was solved, and
    // the pane names the result that way.
    const QLatin1String index(lacksParticularSolution(*equation) ? "<sub>h</sub>" : "");
    outcome.resultText = QStringLiteral("<span style=\"font-size:14pt; font-weight:bold;\">")
        % equation->letter % index % QStringLiteral(" = ") % equation->solutionText
        % QStringLiteral("</span>");
    return outcome;
}

} // namespace

QString submittedRightSide(const QString &rightField)
{
    return rightField.trimmed().isEmpty() ? QStringLiteral("0") : rightField;
}

std::unique_ptr<Equation> createEquation(const SubmitInput &input)
{
    // A tag too short to hold a letter and an order gives the letter NUL and the order 0: the
    // equation then has no term of its letter and stops at regrouping or parsing.
    return std::make_unique<Equation>(input.conditionsApplied, input.conditions,
                                      tagLetter(input.tag), tagOrder(input.tag),
                                      withoutBlanks(input.leftField),
                                      withoutBlanks(submittedRightSide(input.rightField)));
}

SubmitOutcome runSubmission(Equation *equation, MatrixData *matrix, const RegroupCheck &goOn)
{
    SubmitOutcome outcome;
    Q_ASSERT(equation);
    if (!equation)
        return outcome;
    // The solution always gets a matrix to fill, even from a caller that keeps none.
    MatrixData spareMatrix;
    Q_ASSERT(matrix);
    if (!matrix)
        matrix = &spareMatrix;

    QVector<QString> &steps = equation->steps;
    steps.append(QStringLiteral("original input: ") % equation->leftText % QStringLiteral(" = ")
                 % equation->rightText);
    if (equation->letter == QLatin1Char('_')) {
        steps.append(QStringLiteral("differentiate according to (more variables)"));
        return unsupported(equation, outcome);
    }
    steps.append(QStringLiteral("differentiate according to ") % equation->letter);

    if (!regroupSides(equation, goOn))
        return outcome;

    steps.append(QStringLiteral("symbolically expressed as: ") % symbolicForm(equation->leftText)
                 % QStringLiteral(" = ") % equation->rightText);
    steps.append(conditionsLine(*equation));

    if (!equation->parse(diffMarkPattern)) {
        outcome.parseFailed = true;
        outcome.kind = ResultKind::Message;
        outcome.resultText = QStringLiteral("expression could not be parsed");
        return outcome;
    }
    steps.append(QStringLiteral("equation successfully parsed"));
    steps.append(tokensLine(*equation));

    outcome.solvable = true;
    outcome.typeSentence = equation->classify(&outcome.solvable);
    outcome.classified = true;
    steps.append(QStringLiteral("type: ") % outcome.typeSentence);

    matrix->available = false;
    matrix->cells.clear();

    if (!outcome.solvable)
        return unsupported(equation, outcome);
    return solve(equation, matrix, outcome);
}

bool regroupingKeepsInputValid(const QString &newLeft, const QString &previousRight)
{
    // The window writes the left field first: its checks derive the tag from the new left side
    // and then re-check the right field, which still holds the text from before this move.
    if (checkLeftSide(newLeft) != Valid)
        return false;
    if (checkRightSide(previousRight, diffVariableTag(newLeft, nullptr)) != Valid)
        return false;
    return !newLeft.isEmpty();
}
