#pragma once

#include "equation/records.h"
#include "solution/check.h"
#include "solution/submission.h"

#include <QString>
#include <QVector>

// Everything one run of the command line found, in the shape the three writers read. The
// flags say which later fields are valid, because a report stops wherever the submission did.
struct RunReport
{
    QString left;                       // the LEFT argument as given, blanks included
    QString right;                      // RIGHT as submitted: "0" when it was blank
    QVector<QString> steps;
    ResultKind kind = ResultKind::Stopped;
    AnswerStatus status = AnswerStatus::Partial;  // how far a Solution answers the problem
    QString resultText;                 // html (Solution), plain text (Message) or the
                                        // message line the checks wrote (Stopped)
    bool classified = false;            // typeSentence and solvable are valid
    QString typeSentence;
    bool solvable = false;
    bool characteristicSolved = false;  // the characteristic stage ran: roots is valid, maybe empty
    QVector<Root> roots;
    bool matrixAvailable = false;       // matrix holds the fundamental matrix
    QVector<QVector<long double>> matrix;
    bool wronskianKnown = false;
    long double wronskian = 0.0L;
    bool constantsKnown = false;        // constants holds c1..cn in order
    QVector<long double> constants;     // of the homogeneous part when particular was found
    ParticularSolution particular;      // valid when its found flag is set
    QVector<ReportedTerm> terms;        // the reported function; valid for a Solution
    CheckResult check;                  // its check; valid for a Solution
};

// Exit status of the program: the checked solution of the stated problem, a message or a
// stopped submission, input that the window would never have submitted (usage errors
// included), or a partial answer (the homogeneous part only, undetermined constants, or an
// answer that failed its check).
enum ExitCode
{
    ExitSolution = 0,
    ExitMessage = 1,
    ExitRefused = 2,
    ExitPartial = 3
};

// The exit status that belongs to the report's result.
int exitCodeOf(const RunReport &report);
