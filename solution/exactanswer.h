#pragma once

#include "roots/exacttext.h"

#include <QString>

struct ExactSolution;

// The right side of the exact answer in form, when the result shows it first with the
// six-decimal one beside it; empty when there is no exact answer, when its decimals already
// are exact (it would only repeat them), or when it is too long to read.
QString shownExactAnswer(const ExactSolution &solution, ExactForm form);
