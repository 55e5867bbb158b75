#pragma once

#include "roots/complexmath.h"
#include "equation/step.h"

#include <QString>
#include <QVector>

// The quantities of Descartes' form of Ferrari's method for a r^4 + b r^3 + c r^2 + d r + e:
// r = t - shift gives the depressed quartic t^4 + p t^2 + q t + r0, which splits into
// (t^2 + s t + u1)(t^2 - s t + u2) with s^2 = y a positive root of the resolvent cubic
// y^3 + 2p y^2 + (p^2 - 4 r0) y - q^2 (shown with the letter u, as y names the function). Without a t term (q zero at the level of rounding)
// the depressed quartic is a quadratic in t^2 and y, s, u1, u2 are not used.
struct FerrariSteps
{
    long double shift = 0.0L;
    long double p = 0.0L;
    long double q = 0.0L;
    long double r0 = 0.0L;
    bool quadraticInTSquared = false;
    long double y = 0.0L;
    long double s = 0.0L;
    long double u1 = 0.0L;
    long double u2 = 0.0L;
};

// The four roots of the quartic (coefficients a to e, a nonzero, roots of the order 1) by the
// method above, unrefined: refinedRoots takes them further. False, with nothing appended,
// when the resolvent cubic gives no positive root (only through overflow or NaN).
bool ferrariRoots(const QVector<long double> &coefficients, QVector<Complex> *roots,
                  FerrariSteps *steps);

// The steps of the method as report lines, the quantities scaled back by 2^k to the equation's
// own roots: the depressed quartic, the resolvent cubic with the root taken, the two quadratics.
QVector<Step> ferrariMethodSteps(const FerrariSteps &steps, int k);
