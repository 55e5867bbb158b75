#pragma once

#include "equation/records.h"
#include "equation/step.h"
#include "equation/textview.h"

#include <QChar>
#include <QString>
#include <QVector>

// The highest power of x a right side may hold, the program's 8-bit range of powers. It bounds
// the work and the memory that a typed exponent can ask for.
const int maximumRightSideDegree = 255;

// The terms of a side, each with its own sign in front, as splitTerms gives them, except that a
// sign inside parentheses stays with its argument: e^(-x) is one term. An unclosed parenthesis
// keeps the rest of the side in its term. The references point into side.
QVector<TextView> splitRightTerms(const QString &side);

// Whether the term holds anything beyond the polynomial notation: a parenthesis, "*", "/", or
// the name e^, exp, sin or cos. It decides how a term that does not expand is named.
bool hasFunctionSyntax(const TextView &term);

// One term that holds no function as coefficient * x^power: a number, or a number (or nothing,
// or a lone minus) times x, or that times x^ and decimal digits (power saturated just above
// maximumRightSideDegree). With the letter x for the function there is no x to offer. False for
// anything else.
bool readPolynomialTerm(const TextView &term, QChar letter, long double *coefficient,
                        int *power);

// Reads the right side as an expression, expands it into terms and those into its groups, one
// per exponential rate and frequency in the order they first appear, with like terms added and
// each part's zero top coefficients removed; a group whose terms cancel is left out, so a zero
// right side gives no group. *rewritten (may be null) tells whether the side was written in
// another form than a sum of such terms, so that its expansion is worth showing. False at the
// first term (a summand at the top of the side) that does not expand, with *reason saying why;
// *groups is then unspecified. With outside (may be null), a summand outside the class of
// those terms is listed there by its node in the side's expression tree instead, and the groups
// hold the rest.
bool readRightSide(const QString &rightText, QChar letter, QVector<RightSideGroup> *groups,
                   ParticularReason *reason, bool *rewritten = nullptr,
                   QVector<int> *outside = nullptr);

// The value of the group at x in extended precision, from growth = e^(rate x) and, for a group
// with a frequency, sine and cosine of frequency x, which the caller shares with every other
// function of the same rate and frequency (inf or NaN where the exponential overflows).
long double rightSideGroupValue(const RightSideGroup &group, long double x, long double growth,
                                long double sine, long double cosine);
