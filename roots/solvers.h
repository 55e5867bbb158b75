#pragma once

#include "equation/records.h"

#include <QString>
#include <QVector>

class Equation;

// " = 0", " > 0" or " < 0" for the sign of x, compared exactly (a NaN gives " < 0").
QString relationText(long double x);
// "polynomial equation of " + (entries - 1) + "th degree"
QString polynomialDegreeText(const QVector<Token> &tokens);

// Each solver appends its roots (built by makeRoot) to *roots and returns the
// characteristic text.
QString solveQuadratic(QVector<Root> *roots, const QVector<Token> &tokens,
                       const Equation &equation, int step);
QString solveCubic(QVector<Root> *roots, const QVector<Token> &tokens, const Equation &equation);
// Clears *solved (and appends nothing) for a quartic it cannot solve.
QString solveQuartic(QVector<Root> *roots, const QVector<Token> &tokens, const Equation &equation,
                     bool *solved);

// The characteristic equation of the equation's order, solved by the solver of that order into
// equation->roots. Returns the description shown after "characteristic equation: "; *solved is
// false (and no roots are appended) when the order has no solver or the polynomial is declined.
QString solveCharacteristic(Equation *equation, bool *solved);
