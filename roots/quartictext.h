#pragma once

#include "equation/exactroot.h"
#include "roots/exacttext.h"

#include <QString>

// A root of a quartic written in square roots (the shapes Biquadratic and Ferrari), the member
// of its pair by its sign; both members at once with "±" where plusMinus: "√2+√3",
// "-√2/2 ± (√2/2)i", "√2/2 ± √((1+2√2)/2)i".
QString quarticRootForm(const ExactRoot &root, ExactForm form, bool plusMinus);
