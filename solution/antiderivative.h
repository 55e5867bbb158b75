#pragma once

#include "solution/closedform.h"

// An antiderivative of the integrand into *result, from a table of the forms variation of
// parameters produces: sines and cosines to whole powers, the reciprocals among them (tan, sec,
// csc, cot) by the substitutions u = sin and u = cos; t^k e^(at) sin/cos(bt) by parts; powers of
// t with rational exponents, times whole powers of ln|t|; e^(kpt)/(alpha+beta e^(pt)) by
// u = e^(pt) and partial fractions. False when a term is outside the table (e^t/t has no
// elementary antiderivative); *result is then unspecified.
bool antiderivative(const ClosedForm &integrand, ClosedForm *result);
