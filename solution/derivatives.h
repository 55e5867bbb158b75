#pragma once

#include <QString>

class Equation;

// Exchanges the trigonometric function named in *text: every "sin" becomes "cos" (returns 1),
// or else every "cos" becomes "sin" (returns 2). Returns 0 and leaves the text unchanged when
// it names neither.
int swapTrigFunction(QString *text);
