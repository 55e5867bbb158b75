#pragma once

#include "equation/records.h"
#include "equation/rightterms.h"

#include <QChar>
#include <QString>
#include <QVector>

class Equation;

// Reads the right side as a polynomial R(x): coefficients[k] belongs to x^k, with no zero
// highest coefficient, and the zero polynomial is an empty list. Every term must be a number,
// or a number (or nothing, or a lone minus) times x, or that times x^ and decimal digits. With
// the letter x for the function the right side has no independent variable to offer. False
// at the first term that does not fit, with *reason saying why; *coefficients is then
// unspecified.
bool readRightSidePolynomial(const QString &rightText, QChar letter,
                             QVector<long double> *coefficients, QString *reason);

// The particular solution x^s (q0 + q1 x + ... + qp x^p) of the left side's tokens (highest
// derivative first) for the polynomial R, by undetermined coefficients in extended precision.
// False, with *particular unchanged, when every coefficient of the left side is 0. The zero
// polynomial gives the power 0 and the single coefficient 0.
bool solveParticular(const QVector<Token> &tokens, const QVector<long double> &polynomial,
                     ParticularSolution *particular);

// How often rate + i frequency is among the roots the report shows, the power of x its trial
// function gets; 0 when it is not a root.
int multiplicityAmongRoots(const QVector<Root> &roots, long double rate, long double frequency);

// The multiplicity of rate + i frequency as a root of the characteristic polynomial: decided
// exactly when every coefficient was typed as a decimal, else among the roots.
int rootMultiplicity(const QVector<Token> &tokens, const QVector<Root> &roots, long double rate,
                     long double frequency);

// The particular solution x^s e^(ax) (P(x) cos(bx) + Q(x) sin(bx)) of the left side's tokens
// (highest derivative first) for one group of the right side, with s the multiplicity of a + ib
// among the roots, by undetermined coefficients in extended complex arithmetic. False, with
// *particular unchanged, when s exceeds the order or the trial's leading factor is exactly 0.
bool solveParticularGroup(const QVector<Token> &tokens, const QVector<Root> &roots,
                          const RightSideGroup &group, ParticularGroup *particular);

// Finds the particular solution of the equation's right side, for the roots already in
// equation->roots, and stores it in equation->particular with found set, and its derivatives at
// the applied conditions in equation->particularAtConditions. A polynomial right side gives
// power and coefficients, any other one a group per exponential and frequency.
// False, with found cleared and *reason saying why, for a right side outside the class of the
// method of undetermined coefficients or coefficients that overflow the printed range. With
// outside (may be null), the summands outside that class are listed there by their nodes in the
// right side's expression tree, and the solution found answers the rest of the side.
bool findParticularSolution(Equation *equation, ParticularReason *reason,
                            QVector<int> *outside = nullptr);

// The r-th derivative of one group's particular solution at x, in extended precision (inf or
// NaN when it overflows).
long double particularGroupDerivative(const ParticularGroup &group, quint8 r, long double x);

// The r-th derivative of the particular solution at x, in extended precision (inf or NaN when
// it overflows); 0 when none was found.
long double particularDerivative(const ParticularSolution &particular, quint8 r, long double x);

// The value the homogeneous part must take for condition r: the condition's value minus the
// r-th derivative of the particular solution at the condition's point, or the value alone
// while no particular solution was found. 0 for a condition that does not exist.
long double homogeneousConditionValue(const Equation &equation, int r);

// The particular solution written out from the highest power of x down (group by group,
// each cosine before its sine), "0" when every coefficient is zero at six decimals.
QString particularText(const ParticularSolution &particular);

// One group's particular solution written out as particularText writes it.
QString particularGroupText(const ParticularGroup &group);

// The group of the right side written out, e.g. "3xe<sup>2x</sup>+e<sup>2x</sup>".
QString rightSideGroupText(const RightSideGroup &group);
// The groups of a right side as one sum, from the highest power down in each group; "0" for
// none.
QString rightSideExpansionText(const QVector<RightSideGroup> &groups);

// rate + i frequency as the report writes a root: "2", "-1+2i", "i".
QString exponentRateText(long double rate, long double frequency);

// The trial form of one group's particular solution, e.g.
// "xe<sup>-x</sup>(p<sub>0</sub>cos(2x)+q<sub>0</sub>sin(2x))"; as trialText for a polynomial.
QString groupTrialText(const ParticularGroup &group);

// The trial's coefficients found for the group: "p<sub>0</sub> = 0, q<sub>0</sub> = -0.25".
QString groupCoefficientsText(const ParticularGroup &group);

// The coefficients of a polynomial trial as found: "q<sub>0</sub> = -0.75, q<sub>1</sub> = 0.5".
QString polynomialCoefficientsText(const ParticularSolution &particular);

// The homogeneous part followed by the terms of the particular solution: the particular
// solution alone when the homogeneous part is empty, the homogeneous part alone (or "0") when
// the particular solution writes "0".
QString withParticularText(const QString &homogeneous, const QString &particular);

// The trial form of the particular solution for a right side of the given degree, e.g.
// "x(q<sub>0</sub>+q<sub>1</sub>x)"; beyond degree 3 the middle terms are elided.
QString trialText(quint8 power, int degree);

// True when the equation is nonhomogeneous and has no particular solution: whatever was
// solved is then only the solution of the associated homogeneous equation.
bool lacksParticularSolution(const Equation &equation);
