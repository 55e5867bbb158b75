#pragma once

#include "equation/exactroot.h"
#include "equation/fraction.h"

#include <QVector>

// The real-radical form of the root re + i im of the irreducible cubic a r^3 + b r^2 + c r + d
// (factor = a, b, c, d): Cardano's cube roots where the cubic has one real root, the
// trigonometric form where it has three. A form with shape None where the coefficients give no
// cubic.
RadicalForm cubicRadicals(const QVector<Fraction> &factor, long double re, long double im);

// The real-radical form of the root re + i im of an irreducible quartic a r^4 + ... + e
// (factor = a, b, c, d, e) that is biquadratic once shifted, t^4 + p t^2 + s with r = t + shift;
// a form with shape None for any other quartic.
RadicalForm quarticRadicals(const QVector<Fraction> &factor, long double re, long double im);
