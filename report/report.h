#pragma once

#include "equation/exactroot.h"
#include "equation/records.h"
#include "equation/step.h"
#include "solution/check.h"
#include "solution/exactsolution.h"
#include "solution/submission.h"

#include <QString>
#include <QVector>

#include <memory>

class Equation;

// Both sides of the equation as one regrouping left them.
struct Sides
{
    QString left;
    QString right;
};

// Everything one submission found, as values: what every front end shows and every writer
// renders. The flags say which later fields are valid, because a report stops wherever the
// submission did.
struct Report
{
    QString left;                       // the left field as typed, blanks included
    QString right;                      // the right side as submitted: "0" when it was blank
    QVector<Sides> regroupings;         // the sides after each move, the stopping one included
    QVector<Step> steps;                // each step as its kind and values; writers word them
    ResultKind kind = ResultKind::Refused;
    AnswerStatus status = AnswerStatus::Partial;  // how far a Solution answers the problem
    QString resultText;                 // html (Solution), plain text (Message), or why the
                                        // input was refused or regrouping stopped
    bool parseFailed = false;           // the left side could not be parsed
    bool classified = false;            // typeSentence and solvable are valid
    QString typeSentence;
    bool solvable = false;
    QChar letter;                       // the unknown function; valid once classified
    bool characteristicSolved = false;  // the characteristic stage ran: roots is valid, maybe empty
    QVector<Root> roots;
    ExactRoots exactRoots;              // from the factorization; valid with characteristicSolved
    ExactSolution exactSolution;        // the answer in exact numbers, where it has them
    bool matrixAvailable = false;       // matrix holds the fundamental matrix
    QVector<QVector<long double>> matrix;
    bool wronskianKnown = false;
    long double wronskian = 0.0L;
    bool constantsKnown = false;        // constants holds c1..cn in order
    QVector<long double> constants;     // of the homogeneous part when particular was found
    ParticularSolution particular;      // valid when its found flag is set
    QVector<ReportedTerm> terms;        // the reported function; valid for a Solution
    CheckResult check;                  // its check; valid for a Solution
    // The solved equation, for the front ends that evaluate or plot it; null when the input
    // was refused.
    std::shared_ptr<const Equation> equation;
};
