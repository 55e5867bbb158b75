#include "solution/submission.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/programstrings.h"
#include "equation/regroup.h"
#include "equation/tokenizer.h"
#include "solution/behaviour.h"
#include "solution/check.h"
#include "solution/exactanswer.h"
#include "solution/exactcheck.h"
#include "equation/numbertext.h"
#include "solution/particular.h"

#include <QCoreApplication>
#include <QStringBuilder>

namespace {

QString withoutBlanks(QString text)
{
    // Only the blank itself goes: other white space stays and meets the parser as typed.
    text.remove(QLatin1Char(' '));
    return text;
}

Step conditionsStep(const Equation &equation)
{
    if (equation.conditions.isEmpty())
        return Step(StepKind::ConditionsNotSet);
    QVector<QString> conditions;
    conditions.reserve(equation.conditions.size());
    for (int i = 0; i < equation.conditions.size(); ++i)
        conditions.append(equation.letter
                          + conditionText(static_cast<quint8>(i), equation.conditions.at(i)));
    return Step(StepKind::Conditions, conditions, {equation.conditionsApplied ? 1 : 0});
}

Step tokensStep(const Equation &equation)
{
    QVector<QString> tokens;
    tokens.reserve(equation.tokens.size());
    for (int i = 0; i < equation.tokens.size(); ++i) {
        Token token = equation.tokens.at(i);
        // An order the left side does not use keeps a NUL for its letter and order 0, which
        // would reach the report as an invisible character and a wrong order; it is a term of
        // the same function with 0, and the list runs from the highest order down.
        if (token.letter == QChar(0)) {
            token.letter = equation.letter;
            token.derivative = static_cast<quint8>(equation.tokens.size() - 1 - i);
        }
        tokens.append(tokenText(token));
    }
    return Step(StepKind::Tokens, tokens);
}

SubmitOutcome unsupported(Equation *equation, SubmitOutcome outcome)
{
    equation->steps.append(Step(StepKind::Unsupported));
    outcome.kind = ResultKind::Message;
    // The pane's texts go through the translator where they are made: the engine has no other
    // place that knows them.
    outcome.resultText = QCoreApplication::translate("Result", unsupportedEquationSource);
    return outcome;
}

// Returns true when every free term was moved and the submission goes on.
bool regroupSides(Equation *equation, const RegroupCheck &goOn)
{
    while (equation->regroup()) {
        equation->steps.append(
            Step(StepKind::Regrouping, {equation->leftText, equation->rightText}));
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

// The exact answer as a step; a form too long to read is left to the decimal one, and the
// step says so.
Step exactSolutionStep(const Equation &equation, const ExactSolution &exact)
{
    const QString function = exactSolutionForm(exact, ExactForm::Report);
    const bool tooLong = function.size() > maximumExactFormLength;
    return Step(StepKind::ExactSolution,
                {QString(equation.letter), tooLong ? QString() : function},
                {exact.actual ? 1 : 0, tooLong ? 1 : 0});
}

// Solves a classified equation of a supported type, checks the answer and writes what the
// result pane shows: the function only when it passed its check.
SubmitOutcome solve(Equation *equation, MatrixData *matrix, SubmitOutcome outcome)
{
    if (!equation->solveEquation(matrix))
        return unsupported(equation, outcome);
    // The terms are taken once: the check, the description and the report read the same.
    outcome.terms = reportedTerms(*equation);
    CheckResult check = checkSolution(*equation, outcome.terms);
    // The exact form is shown only beside a whole answer that passed: it is the same answer,
    // and it must hold exactly as well.
    const bool constantsFitted = !equation->conditionsApplied || !equation->constants.isEmpty();
    // The exact form and the description read the terms, which hold no part found by
    // variation of parameters.
    const bool termsComplete = !equation->variation;
    if (check.passed && constantsFitted && termsComplete) {
        outcome.exact = exactSolution(*equation);
        check.exact = holdsExactly(*equation, outcome.exact);
        if (!check.exact)
            outcome.exact = ExactSolution();
    }
    outcome.check = check;
    equation->steps.append(checkStep(*equation, check));
    if (outcome.exact.available && !writtenExactlyInDecimals(outcome.exact))
        equation->steps.append(exactSolutionStep(*equation, outcome.exact));
    // Only an answer that passed its check is worth describing.
    if (check.passed && termsComplete)
        equation->steps += behaviourSteps(*equation, outcome.terms);
    outcome.kind = ResultKind::Solution;
    if (!check.passed) {
        outcome.status = AnswerStatus::CheckFailed;
        outcome.resultText =
            QCoreApplication::translate("Result", "check failed: what was found, %1 = %2, does "
                                                  "not satisfy the equation (see the steps)")
                .arg(QString(equation->letter), equation->solutionText);
        return outcome;
    }
    outcome.status = answersTheProblem(*equation) ? AnswerStatus::Complete : AnswerStatus::Partial;
    // Without a particular solution only the associated homogeneous equation was solved, and
    // the pane names the result that way.
    const QLatin1String index(lacksParticularSolution(*equation) ? "<sub>h</sub>" : "");
    // The exact answer comes first, as a textbook writes it; its decimals stay beside it for
    // the graph, the steps and a hand calculation in decimals.
    const QString exact = shownExactAnswer(outcome.exact, ExactForm::Report);
    outcome.resultText = QStringLiteral("<span style=\"font-size:14pt; font-weight:bold;\">")
        % equation->letter % index % QStringLiteral(" = ")
        % (exact.isEmpty() ? equation->solutionText : exact) % QStringLiteral("</span>");
    if (!exact.isEmpty())
        outcome.resultText += QStringLiteral("<span style=\"font-size:14pt;\"> ≈ ")
                              % equation->solutionText % QStringLiteral("</span>");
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

    QVector<Step> &steps = equation->steps;
    steps.append(Step(StepKind::OriginalInput, {equation->leftText, equation->rightText}));
    if (equation->letter == QLatin1Char('_')) {
        steps.append(Step(StepKind::DifferentiateMoreVariables));
        return unsupported(equation, outcome);
    }
    steps.append(Step(StepKind::DifferentiateBy, {QString(equation->letter)}));

    if (!regroupSides(equation, goOn))
        return outcome;

    steps.append(
        Step(StepKind::SymbolicForm, {symbolicForm(equation->leftText), equation->rightText}));
    steps.append(conditionsStep(*equation));

    if (!equation->parse(diffMarkPattern)) {
        outcome.parseFailed = true;
        outcome.kind = ResultKind::Message;
        outcome.resultText = QCoreApplication::translate("Result", "expression could not be parsed");
        return outcome;
    }
    steps.append(Step(StepKind::Parsed));
    steps.append(tokensStep(*equation));

    outcome.solvable = true;
    outcome.typeSentence = equation->classify(&outcome.solvable);
    outcome.classified = true;
    steps.append(Step(StepKind::Type,
                      {},
                      {equation->order, equation->type.test(Linear) ? 1 : 0,
                       equation->type.test(Homogeneous) ? 1 : 0,
                       equation->type.test(Ordinary) ? 1 : 0,
                       equation->type.test(ConstantCoefficients) ? 1 : 0}));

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
