#pragma once

#include "equation/fraction.h"

#include <QVector>

class Equation;

// The constants solved again from the conditions in balls far more precise than 80 bits, for
// the answer's own rates and particular solution. Each constant comes back as the nearest long
// double in *constants and to the balls' precision in *precise, so that an answer whose
// conditions are met through large cancelling constants (roots close together or far below
// the values' scale, conditions far from 0) holds them to far more than the 19 digits one long
// double keeps. False, with both unchanged, where the system cannot be solved so (fewer
// conditions than the order, a matrix the balls cannot show invertible, values out of range).
bool refineConstants(const Equation &equation, QVector<long double> *constants,
                     QVector<Fraction> *precise);

// How far the conditions' determinant can move when each condition's point moves by the
// rounding of its 80 bits, enclosed in balls: the determinant taken over the points as balls
// of that radius. Inf where the balls cannot give it (values out of range, fewer conditions
// than the order).
long double determinantSpread(const Equation &equation);
