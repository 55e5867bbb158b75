#pragma once

#include "equation/records.h"
#include "solution/check.h"
#include "solution/exactsolution.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class Equation;

// What a front end reads from its input fields at Submit.
struct SubmitInput
{
    QString leftField;              // the left side as typed, blanks included
    QString rightField;             // the right side as typed; a blank one becomes "0"
    QString tag;                    // the diff-variable tag, e.g. "dy[2]"
    bool conditionsApplied = false;
    QVector<InitialCondition> conditions;
};

enum class ResultKind
{
    Solution,   // rich text for the result pane
    Message,    // plain text for the result pane
    Stopped,    // regrouping stopped the submission; the result pane keeps its content
    Refused     // the input was never submitted: the window would not enable Submit for it
};

// How far a Solution answers the stated problem.
enum class AnswerStatus
{
    Complete,       // the solution of the problem as stated, and it passed its check
    Partial,        // only the homogeneous part, or constants that could not be determined
    CheckFailed     // what was found does not satisfy the equation or its conditions
};

// What the submission leaves for the front end to show.
struct SubmitOutcome
{
    ResultKind kind = ResultKind::Stopped;
    AnswerStatus status = AnswerStatus::Partial;  // valid for a Solution
    QString resultText;             // html for Solution, plain text for Message
    bool parseFailed = false;       // the left side could not be parsed
    bool classified = false;        // classification ran: typeSentence and solvable are valid
    QString typeSentence;
    bool solvable = false;
    CheckResult check;              // the answer's check; valid for a Solution
    QVector<ReportedTerm> terms;    // the answer's terms, as checked; valid for a Solution
    ExactSolution exact;            // the answer in exact numbers, where it has them
};

// Asked after every regrouping with the new sides; returns whether the submission goes on.
using RegroupCheck = std::function<bool(const QString &left, const QString &right)>;

// The right side as Submit uses it: "0" when the typed text is blank.
QString submittedRightSide(const QString &rightField);

// A new equation from the input: letter and order from the tag, blanks removed from both sides,
// a blank right side read as "0". A tag shorter than five characters gives the letter NUL and
// the order 0, and an order place without a digit the order 0. Never null.
std::unique_ptr<Equation> createEquation(const SubmitInput &input);

// Runs the whole submission on a new equation: the report up to the type, then the solution.
// The regrouping loop asks goOn after every move, once its "regrouping: " step is recorded; an
// empty goOn lets every move go on. *matrix is reset once the equation is classified and
// filled by the solution. On Stopped the steps end at the last regrouping.
SubmitOutcome runSubmission(Equation *equation, MatrixData *matrix, const RegroupCheck &goOn);

// The window's answer to a regrouping, reached from the texts alone: the new left side passes
// its check and is not empty, and the right side as the field held it before this regrouping
// passes its check against the tag of the new left side. previousRight is, for the first
// regrouping, the right side as submitted (submittedRightSide of the field, blanks kept as
// typed) and after that the right side the previous regrouping produced; the term just moved
// is therefore not checked.
bool regroupingKeepsInputValid(const QString &newLeft, const QString &previousRight);
