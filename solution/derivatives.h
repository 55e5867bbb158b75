#pragma once

#include <QString>

class Equation;

// Exchanges the trigonometric function named in *text: every "sin" becomes "cos" (returns 1),
// or else every "cos" becomes "sin" (returns 2). Returns 0 and leaves the text unchanged when
// it names neither.
int swapTrigFunction(QString *text);

// Re-evaluates the pointValue of every root whose solution text occurs more than once in the
// list, for the power of x the root has in the list's present order. Other roots, and every
// root while the conditions are not applied, keep their values.
void refreshRepeatedPointValues(Equation *equation);
