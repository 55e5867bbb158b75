#pragma once

#include "equation/records.h"
#include "equation/step.h"

#include <QString>
#include <QVector>

class Equation;

// " = 0", " > 0" or " < 0" for the sign of x, compared exactly (a NaN gives " < 0").
QString relationText(long double x);
// The same relation as a value: 0, 1 or -1 (a NaN gives -1).
int relationSign(long double x);
// "polynomial equation of " + (entries - 1) + "th degree"
QString polynomialDegreeText(const QVector<Token> &tokens);

// Each solver appends its roots to *roots, values only (re and im; the caller builds the
// records), and returns the characteristic text. A multiple root is appended as equal values.
// *relation, when given, receives the sign of the discriminant the text shows.
QString solveQuadratic(QVector<Root> *roots, const QVector<Token> &tokens, int step,
                       int *relation = nullptr);
QString solveCubic(QVector<Root> *roots, const QVector<Token> &tokens, int *relation = nullptr);
// The biquadratic and quadruple-root cases by their formulas, every other quartic by Ferrari's
// method, whose steps (scaled back by 2^scaleExponent) go to *methodSteps when it is given.
// Clears *solved (and appends nothing) only when the method breaks down through overflow.
// *biquadratic, when given, tells whether the quartic was solved as a quadratic in r^2.
QString solveQuartic(QVector<Root> *roots, const QVector<Token> &tokens, bool *solved,
                     QVector<Step> *methodSteps = nullptr, int scaleExponent = 0,
                     bool *biquadratic = nullptr, int *relation = nullptr);

// The characteristic polynomial written out from the tokens, highest power first, e.g.
// "r<sup>2</sup>+3r+2"; terms with a coefficient of exactly 0 are left out.
QString characteristicPolynomialText(const QVector<Token> &tokens, QChar variable);

// The characteristic equation of the equation's order, solved by the solver of that order into
// equation->roots: formulas up to order 4, a numerical method from order 5 to 9. Returns the
// description shown after "characteristic equation: "; *solved is false (and no roots are
// appended) when the order has no solver or the roots cannot be given as numbers. The same
// description as a step, followed by the steps that show the method when it has any, go to
// *steps (may be null).
QString solveCharacteristic(Equation *equation, bool *solved, QVector<Step> *steps = nullptr);
