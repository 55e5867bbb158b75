#pragma once

#include "roots/complexmath.h"

// A cube root of x + yi from its modulus and the one-argument arctangent of y/x; for x < 0 it
// is a cube root of the conjugate instead, which only permutes the three real roots of the
// cubic solver. A zero argument gives NaN parts.
Complex complexCubeRoot(long double x, long double y);
