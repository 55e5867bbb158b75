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

// The hyperbolic factor of a term, which the groups take apart into two exponentials.
enum class Hyperbolic
{
    None,
    Sinh,   // sinh(cx) = (e^(cx) - e^(-cx)) / 2
    Cosh    // cosh(cx) = (e^(cx) + e^(-cx)) / 2
};

// One term of a right side read as values:
// coefficient * x^power * e^(rate x) * (sin or cos)(frequency x) * (sinh or cosh)(hyperbolicRate
// x), without the trigonometric factor when hasTrig is false. The frequency is never negative:
// a negative one was folded into the coefficient (sin) or dropped (cos).
struct RightTerm
{
    long double coefficient = 1.0L;
    int power = 0;
    long double rate = 0.0L;
    long double frequency = 0.0L;
    bool hasTrig = false;
    bool sine = false;
    Hyperbolic hyperbolic = Hyperbolic::None;
    long double hyperbolicRate = 0.0L;
};

// How far reading a term with functions got.
enum class TermReading
{
    Read,           // the term is in the class the method of undetermined coefficients solves
    OutsideClass,   // well formed, but not such a term (ln(x), 1/x, tan(x), a parameter)
    Malformed       // typed wrongly; the code says how (sin x, cos(), e^(x)
};

// The terms of a side, each with its own sign in front, as splitTerms gives them, except that a
// sign inside parentheses stays with its argument: e^(-x) is one term. An unclosed parenthesis
// keeps the rest of the side in its term. The references point into side.
QVector<TextView> splitRightTerms(const QString &side);

// Whether the term holds anything beyond the polynomial notation: a parenthesis, "*", "/", or
// the name e^, exp, sin or cos.
bool hasFunctionSyntax(const TextView &term);

// Reads a term of products: an optional sign, an optional number in front, then factors x,
// x^n, e^x, e^(ax), exp(ax), sin(bx), cos(bx), sinh(cx), cosh(cx), with an optional "*"
// between factors and "/" before a number that divides. The argument of a function is a number
// times x (2x, -x, x/2, 0.5*x). At most one sine or cosine and one sinh or cosh. Malformed sets
// *code to the check code that says what is wrong; *term is valid after Read only.
TermReading readFunctionTerm(const TextView &text, RightTerm *term, int *code);

// One term that holds no function as coefficient * x^power: a number, or a number (or nothing,
// or a lone minus) times x, or that times x^ and decimal digits (power saturated just above
// maximumRightSideDegree). With the letter x for the function there is no x to offer. False for
// anything else.
bool readPolynomialTerm(const TextView &term, QChar letter, long double *coefficient,
                        int *power);

// Reads the right side into its groups, one per exponential rate and frequency in the order
// they first appear, with like terms added and each part's zero top coefficients removed; a
// group whose terms cancel is left out, so a zero right side gives no group. False at the first
// term outside the class, with *reason saying why; *groups is then unspecified.
bool readRightSide(const QString &rightText, QChar letter, QVector<RightSideGroup> *groups,
                   ParticularReason *reason);

// The value of the group at x in extended precision, from growth = e^(rate x) and, for a group
// with a frequency, sine and cosine of frequency x, which the caller shares with every other
// function of the same rate and frequency (inf or NaN where the exponential overflows).
long double rightSideGroupValue(const RightSideGroup &group, long double x, long double growth,
                                long double sine, long double cosine);
