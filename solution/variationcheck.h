#pragma once

class Equation;
struct Variation;

// The largest relative miss of the part of the particular solution that variation of
// parameters found, at points across its interval; 0 when the equation has no such part, inf
// when a value there is not finite.
long double variationResidual(const Equation &equation);

// That part's r-th derivative at x, for the conditions' check; 0 without such a part.
long double variationShare(const Equation &equation, int r, long double x);

// For a variation with closed forms: the largest relative miss, in balls at points across its
// interval, of L[y_p] - f for the closed part of y_p, and of U_i' - u_i' for each antiderivative,
// with f read again from the side as typed; inf when a value there is not finite.
long double closedFormMiss(const Equation &equation, const Variation &variation);
