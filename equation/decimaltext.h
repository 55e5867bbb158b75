#pragma once

#include "equation/records.h"

#include <QString>

// Reads text, a decimal as the C locale writes it (an optional sign, digits with an optional
// point, an optional exponent; blanks around it allowed), into the nearest long double, never
// through a double: a typed 1.0000000000000001 stays apart from 1. False, with *value untouched,
// for any other text and for a value beyond the range of a double, which no report can print.
bool readDecimalText(const QString &text, long double *value);

// The condition point:value read from the two typed texts, which it keeps beside the values so
// that a later stage can read them again exactly. False, with *condition untouched, when either
// text is no decimal for readDecimalText; *pointRead then tells whether the point was one.
bool readConditionTexts(const QString &pointText, const QString &valueText,
                        InitialCondition *condition, bool *pointRead);
