#pragma once

#include "solution/closedform.h"

#include <QChar>
#include <QString>

// The ways a closed form is written: the report's rich text ("x sin(x)+cos(x)ln|cos(x)|"),
// plain text that computer algebra systems read ("x*sin(x) + cos(x)*log(abs(cos(x)))"), and
// LaTeX maths.
enum class ClosedStyle
{
    Rich,
    Plain,
    Latex
};

// The sum in the variable, each product as a course writes it: tan, sec, csc and cot where a
// sine and a cosine divide, exact coefficients as fractions; "0" for no terms.
QString closedFormText(const ClosedForm &form, QChar variable, ClosedStyle style);
