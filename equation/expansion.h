#pragma once

#include "equation/expression.h"
#include "equation/fraction.h"
#include "equation/records.h"

#include <QChar>
#include <QVector>

// One term of an expanded side: coefficient x^power e^(rate x), times cos(frequency x) or
// sin(frequency x) when trig says so. The frequency is positive with a sine or cosine and 0
// without.
struct ExpandedTerm
{
    long double coefficient = 1.0L;
    Fraction exact = Fraction(1);   // the coefficient exactly; valid when exactKnown
    bool exactKnown = true;
    int power = 0;                  // saturated just above maximumExpandedPower
    long double rate = 0.0L;
    long double frequency = 0.0L;
    TrigKind trig = TrigKind::None;
    // The rate and the frequency exactly, valid when shapeExact: resonance and the grouping of
    // like terms are exact questions, which the long doubles' last bits must not decide.
    Fraction exactRate;
    Fraction exactFrequency;
    bool shapeExact = true;
};

// Why a subtree does not expand into such terms.
enum class ExpansionFailure : quint8
{
    None,
    OutsideClass,       // a function, quotient, power or letter the terms cannot hold
    PowerTooHigh,       // a power of x above maximumExpandedPower
    TooManyTerms,       // more than maximumExpandedTerms terms
    Overflow            // a coefficient beyond the range of a long double
};

// The highest power of x an expansion holds, the program's 8-bit range of powers.
const int maximumExpandedPower = 255;
// The most terms an expansion holds. A product of sums grows with the product of their sizes;
// this bounds the time and memory a typed power of a long sum can ask for.
const int maximumExpandedTerms = 2000;

// Expands the subtree of node into *terms: products distributed, integer powers multiplied out,
// products of sines and cosines turned into sums, e^(ax+c) = e^c e^(ax), sin and cos of bx+c by
// the addition formulas, sinh and cosh into two exponentials, every part without x a number.
// A sum keeps its terms in the order typed, like terms not added; a product of sums adds them.
// With the letter x for the unknown function, x is no variable here. False with *failure set
// when the subtree is no sum of such terms; *terms is then unspecified.
bool expandSubtree(const Expression &expression, int node, QChar letter,
                   QVector<ExpandedTerm> *terms, ExpansionFailure *failure);
