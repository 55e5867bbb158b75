#pragma once

#include "equation/exactroot.h"
#include "equation/records.h"
#include "equation/step.h"

#include <QChar>
#include <QString>
#include <QVector>

#include <bitset>
#include <memory>

struct Variation;

// Everything the program knows about one submitted equation. One object per submission;
// the operations are called in the order constructor, regroup (until false), parse,
// classify, solveEquation, and each stops at its first failure, leaving the fields as far
// as they got.
class Equation
{
public:
    Equation(bool conditionsApplied, const QVector<InitialCondition> &conditions, QChar letter,
             quint8 order, const QString &leftText, const QString &rightText);
    Q_DISABLE_COPY(Equation)

    // Evaluation at the condition points (equation/equation.cpp)
    // Returns c * e^(a * point of condition i); 0 when the conditions are not applied or
    // condition i does not exist.
    long double expAtConditionPoint(long double a, quint8 i, long double c) const;
    // Returns f(a * point of condition i); 0 when not applied or condition i does not exist.
    long double funcAtConditionPoint(long double a, quint8 i,
                                     long double (*f)(long double)) const;

    // Regrouping (equation/regroup.cpp)
    // Moves the first free term of the left side to the right; false when none is left, and
    // false without a move for a left side longer than maximumSideLength.
    bool regroup();

    // Tokenizer (equation/tokenizer.cpp)
    // Fills tokens from the left side; false at the first term it does not understand, for a
    // left side longer than maximumSideLength, and when like terms add up beyond a double.
    bool parse(const QString &pattern);

    // Classification (equation/classification.cpp)
    // Returns the type sentence; clears *solvable when the solver does not handle the type.
    QString classify(bool *solvable);
    bool isHomogeneous() const;
    bool isOrdinary() const;

    // Solution driver (solution/driver.cpp)
    // Appends the solution steps; false when no solution could be produced.
    bool solveEquation(MatrixData *matrix);
    // Sets solutionText to the superposition sum and returns letter + " = " + that sum.
    QString superpositionText();

    // Derivatives of the fundamental solutions (solution/derivatives.cpp)
    // Appends count derivative entries to every root, each built from the root's values; true.
    bool computeDerivatives(quint8 count);

    // Fundamental matrix and Wronskian (solution/wronskian.cpp)
    // Fills *matrix and sets *w in extended precision; false (and *w unchanged) for order 0.
    bool computeWronskian(long double *w, QVector<QVector<long double>> *matrix);

    // Constants from the initial conditions (solution/constants.cpp)
    // Solves for the constants by elimination in extended precision; false (and *constants
    // unchanged) when the system has no unique finite solution.
    bool computeConstants(QVector<long double> *constants);

    bool conditionsApplied = false;
    QVector<InitialCondition> conditions;
    QString solutionText;
    QVector<Step> steps;
    QVector<Root> roots;
    // The distinct roots from the exact factorization of the characteristic polynomial, when
    // every coefficient was typed as a decimal; roots then carries their values.
    ExactRoots exactRoots;
    QVector<Token> tokens;
    QChar letter;
    quint8 order = 0;
    std::bitset<4> type;
    QString leftText;
    QString rightText;
    // c1..cn as found from the initial conditions; empty until they were determined.
    QVector<long double> constants;
    // The constants to far more digits than a long double keeps, where they were solved again
    // in balls (solution/preciseconstants.cpp); empty otherwise.
    QVector<Fraction> preciseConstants;
    // The particular solution of a nonhomogeneous equation, when one was found.
    ParticularSolution particular;
    // Its r-th derivative at the point of condition r, kept with it while the conditions are
    // applied, for each condition up to the order; empty otherwise.
    QVector<long double> particularAtConditions;
    // Its text, kept with it: the general and the actual solution both end with it.
    QString particularSolutionText;
    // The part of the particular solution found by variation of parameters, for the summands
    // of the right side that undetermined coefficients cannot take; null when there are none.
    std::shared_ptr<const Variation> variation;
};
