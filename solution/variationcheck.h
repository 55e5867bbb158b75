#pragma once

class Equation;

// The largest relative miss of the part of the particular solution that variation of
// parameters found, at points across its interval; 0 when the equation has no such part, inf
// when a value there is not finite.
long double variationResidual(const Equation &equation);

// That part's r-th derivative at x, for the conditions' check; 0 without such a part.
long double variationShare(const Equation &equation, int r, long double x);
