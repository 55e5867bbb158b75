#pragma once

#include "equation/textview.h"

#include <QChar>
#include <QString>

// Result codes of checkCharacters, and of the number and length checks of checkLeftSide and
// checkRightSide.
enum CharacterCheck
{
    Valid = 1,
    UnknownCharacter = 10,
    BraceError = 20,
    MisplacedVariable = 30,
    MissingVariable = 40,
    NumberAfterLetter = 50,
    NumberOutOfRange = 60,
    PowerOutOfRange = 70,
    CoefficientOutOfRange = 80,
    SideTooLong = 90,
    SinWithoutParentheses = 100,
    CosWithoutParentheses = 101,
    ExpWithoutParentheses = 102,
    ExpPowerWithoutParentheses = 103,
    SinhWithoutParentheses = 104,
    CoshWithoutParentheses = 105,
    UnbalancedParenthesis = 110,
    MisplacedParenthesis = 120,
    EmptyArgument = 130,
    ArgumentNotLinear = 140,
    PowerOfFunction = 150,
    MisplacedOperator = 160,
    StraySign = 170,
    MixedLetters = 180,
    OrderOutOfRange = 190,
    OrderZero = 191,
    NonConstantCoefficient = 200,
    UnknownFunction = 210,
    FunctionWithoutParentheses = 211,
    DivisionByZero = 220,
    ZeroPowerZero = 230,
    OutsideDomain = 240,
    NestingTooDeep = 250,
    AmbiguousPower = 260,
    MissingExponent = 270
};

// The longest side the program reads, far beyond any equation typed by hand. It bounds the
// work of a submission: regrouping moves one term per pass, and every pass is recorded.
const int maximumSideLength = 2000;
// The largest power a term may carry: a token keeps its power in a signed 8-bit number.
const int maximumPower = 127;

// Checks a side character by character; returns a CharacterCheck code (Valid when it passes).
int checkCharacters(const QString &text, const QString &allowed, QChar forbiddenLetter);

// "parsing error: " followed by the text of the code; letter is used by MisplacedVariable only.
QString parseErrorText(int code, QChar letter);

// The message line for a side that failed its check with code: parseErrorText, and for a
// character the notation has no use for, which one, where (counted from 1) and what to type
// instead, e.g. "parsing error: character not recognized: 'Y' at position 6: use lowercase
// letters". A known character in the wrong place keeps the short message.
QString sideErrorText(const QString &side, int code, QChar letter);

// The side with the letter of every derivative mark replaced by that of the first mark, as
// "y{2}+3q{1}" becomes "y{2}+3y{1}": the fix that the message of MixedLetters names.
QString sameLetterSide(const QString &side);

// Whether a term names one of the functions of x the notation knows (sin, cos, their hyperbolic
// kin, exp, e^); beside the unknown function such a term asks for a coefficient that is no number.
bool namesFunction(const TextView &term);

// The opening brace of the first mark behind a letter whose braces hold digits that are no order
// from 1 to 9, as in y{0} or y{10}; -1 when there is none.
int indexOfBadOrder(const QString &side);

// The position in side of the first sign that no term follows: one followed by another sign, or
// one at the end, blanks aside, as the submission reads the side; -1 when there is none. Numbers
// are read whole, so the sign of an exponent is its own, and a sign in parentheses belongs to an
// argument, which the check of the functions reads.
int indexOfStraySign(const QString &side);

// The diff-variable tag of a left side, "d" + letter + "[" + highest digit + "]", or an empty
// text when the side has no usable derivative mark. *sameLetter (may be null) tells whether all
// marks carry the same letter; when they do not, the letter of the tag is "_".
QString diffVariableTag(const QString &leftText, bool *sameLetter);

// The letter of a tag ("_" when the marks disagree); NUL for a tag too short to hold one.
QChar tagLetter(const QString &tag);
// The order digit of a tag as a number; 0 when the tag holds no digit there.
quint8 tagOrder(const QString &tag);

// The check of the left side as the window runs it: at most maximumSideLength characters, no
// forbidden letter, braces allowed, a brace error that is an order of 0 or beyond 9 named as
// such; then every number read whole, standing in front of its letter, within the range of a
// double, and every power a whole number from 0 to 127; and the terms of each derivative adding
// up to a coefficient a double holds. Then, blanks aside, no sign doubled or at the end (where a
// term was dropped without a word) and one letter in every derivative mark.
int checkLeftSide(const QString &text);
// The check of the right side: at most maximumSideLength characters, no braces, not the letter
// of the tag (when there is a tag), and every number within the range of a double; no stray
// sign (indexOfStraySign); then the side read as an expression (readExpression): parentheses
// balanced and not empty, functions the notation knows with their argument in parentheses (e^x
// aside), "*" and "/" between factors, "^" with a power after it, at most maximumNestingDepth
// levels deep; and its parts without x defined (checkConstants: no 1/0, 0^0, ln(0)). A free term
// of the left side with parentheses, "*" or "/" is checked the same way; those characters next
// to the unknown function stay unrecognized.
int checkRightSide(const QString &text, const QString &tag);

// Position of the first derivative mark ("{", a digit 1 to 9, "}") at or after from, or -1.
// Finds exactly the matches of diffMarkPattern without building a regular expression.
int indexOfDiffMark(const TextView &text, int from = 0);
inline int indexOfDiffMark(const QString &text, int from = 0)
{
    return indexOfDiffMark(wholeView(text), from);
}
