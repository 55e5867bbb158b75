#pragma once

#include "equation/fraction.h"
#include "equation/records.h"
#include "equation/surd.h"
#include "roots/exacttext.h"

#include <QChar>
#include <QString>
#include <QVector>

class Equation;

// One summand coefficient * (x - point)^power * e^(rate (x - point)) * trig(frequency (x -
// point)) of an exact answer, with point the conditions' point (0 for a general solution and
// for conditions at 0). constant k > 0 stands for c_k in a general solution. The numbers lie in
// one real field of at most two square roots, Q(√d) or Q(√p, √q), the rationals where every
// root is rational or a rational pair.
struct ExactTerm
{
    Surd coefficient{Fraction(1)};
    int constant = 0;
    int power = 0;
    Surd rate;
    Surd frequency;         // positive with a trigonometric factor
    TrigKind trig = TrigKind::None;
    bool shifted = false;   // written in x - point rather than x
};

// The answer in exact numbers, where every root is rational or a root of a quadratic factor,
// all of them in one field Q(√d), Q(i), Q(i, √d), Q(√p, √q) or Q(i, √p, √q); the right side's
// numbers rational, and the conditions (if any) at one point, which must be 0 when a
// particular solution is part of it: every number of the answer then lies in the real field.
struct ExactSolution
{
    bool available = false;
    bool actual = false;            // the constants were fitted to the conditions
    Fraction point;                 // the conditions' point
    QVector<Surd> constants;        // c1..cn of the point's basis, when actual
    QVector<ExactTerm> terms;       // the whole answer, particular solution included
};

// The longest exact form shown, in characters of the report's markup: beyond it the decimal
// form says the same more readably.
const int maximumExactFormLength = 240;

// The exact answer of a solved equation, or one that is not available.
ExactSolution exactSolution(const Equation &equation);

// Whether the six-decimal answer already is the exact one: every number of it rational with at
// most six decimals, so that a line of the exact form would only repeat it.
bool writtenExactlyInDecimals(const ExactSolution &solution);

// The right side of "y = ..." in one of the three ways exact numbers are written.
QString exactSolutionForm(const ExactSolution &solution, ExactForm form);

// The exact value of a number that reached the engine as an extended value: true when it is a
// double whose shortest decimal is what was typed, false for anything else.
bool exactValueOf(long double x, Fraction *value);

// The point and the value of a condition exactly, from the decimals as typed where they were
// kept; false when either has no exact value.
bool exactCondition(const InitialCondition &condition, Fraction *point, Fraction *value);
