#pragma once

#include "equation/records.h"
#include "equation/step.h"

#include <QString>
#include <QVector>

class Equation;

// One summand coefficient * c_constant * x^power * e^(rate x) * trig(frequency x) of the function
// the report gives; constant 0 means no c_k, frequency 0 goes with TrigKind::None.
struct ReportedTerm
{
    long double coefficient = 1.0L;
    quint8 constant = 0;
    quint8 power = 0;
    long double rate = 0.0L;
    long double frequency = 0.0L;
    TrigKind trig = TrigKind::None;
    // The rate and frequency exactly, where they are rational (a rational root or pair, a right
    // side's typed numbers): the answer states these, and rate and frequency are them rounded.
    bool shapeExact = false;
    Fraction exactRate;
    Fraction exactFrequency;
    // The coefficient to far more digits, where it is known (the constants fitted to
    // conditions): it is then the term's coefficient, and coefficient its rounding.
    bool precise = false;
    Fraction preciseCoefficient;
};

struct Shape;

// The shape of a term for the ball evaluations.
Shape shapeOf(const ReportedTerm &term);

// The reported function as terms: the actual solution when the constants were found, else the
// general solution with its constants c_k, the particular solution included when one was found.
// Terms with a coefficient of exactly 0 are left out. Empty when the equation has no roots.
QVector<ReportedTerm> reportedTerms(const Equation &equation);

// The fundamental solutions as terms of coefficient 1, in the order of the roots.
QVector<ReportedTerm> fundamentalSolutions(const Equation &equation);

// The particular solution's terms, as reportedTerms appends them after the fundamental ones;
// empty when none was found.
QVector<ReportedTerm> particularTerms(const Equation &equation);

// The relative miss above which an answer is not a solution. Correct answers leave about 1e-19
// (80-bit rounding of their numbers, measured in far more precision); a wrong root, a missed
// resonance or constants that lost their digits leave far more.
const long double checkTolerance = 1e-9L;

// What substituting the reported function into the equation and its conditions left.
struct CheckResult
{
    bool evaluated = false;         // at least one point gave finite values
    long double equationResidual = 0.0L;  // largest miss of a fundamental or particular solution
    bool conditionsChecked = false; // the constants were fitted to conditions
    long double conditionResidual = 0.0L; // largest |y^(r)(x_r) - v_r| / largest |v|
    bool passed = false;            // evaluated, and both residuals within checkTolerance
    bool exact = false;             // the exact answer, substituted exactly, left exactly 0 and
                                    // met every condition exactly; set beside a passed check
};

// Substitutes the reported function into the left side (and subtracts the right side when a
// particular solution was found), with exact derivatives from each term's structure, at the
// condition points and at points across the plotted range; with constants, into each condition
// too. Without constants every fundamental solution is checked on its own against 0.
CheckResult checkSolution(const Equation &equation);
// The same with the function's terms as reportedTerms gave them, for a caller that keeps them.
CheckResult checkSolution(const Equation &equation, const QVector<ReportedTerm> &terms);

// The check as a step of the report, which reads e.g. "check: substituting y into
// y''+3y'+2y = 0 leaves at most 3·10<sup>-19</sup> of the size of its terms; the conditions
// hold to 10<sup>-19</sup>", or after an exact check "... gives exactly 0; the conditions hold
// exactly".
Step checkStep(const Equation &equation, const CheckResult &result);
