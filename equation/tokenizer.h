#pragma once

#include "equation/records.h"

#include <QString>
#include <QStringRef>

// The text with a "+" inserted in front of every "-".
QString insertPlusBeforeMinus(const QString &text);
// The text of one token in the report line "tokens: ".
QString tokenText(const Token &token);

// True when the whole text reads as a finite number (sign, decimal point and exponent
// notation accepted, C locale) and then stores it in *value (may be null). "inf" and "nan"
// are not numbers of an equation.
bool isNumberText(const QStringRef &text, long double *value);
