#pragma once

#include "equation/records.h"
#include "equation/textview.h"

#include <QString>

// The text with a "+" inserted in front of every "-".
QString insertPlusBeforeMinus(const QString &text);
// The text of one token in the report line "tokens: ".
QString tokenText(const Token &token);

// False when the terms of letter of one derivative order in side add up to a coefficient that a
// double cannot hold, which the tokens line would print as inf. Terms that parse would refuse
// or regrouping would move are left out of the sums.
bool coefficientsFit(const QString &side, QChar letter);

// True when the whole text reads as a finite number (sign, decimal point and exponent
// notation accepted, C locale) and then stores it in *value (may be null). "inf" and "nan"
// are not numbers of an equation.
bool isNumberText(const TextView &text, long double *value);
