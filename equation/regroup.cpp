#include "equation/equation.h"

// TODO: stub until regrouping lands.
bool Equation::regroup() { return false; }
