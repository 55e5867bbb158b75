#pragma once

#include "equation/records.h"

#include <QString>
#include <QVector>

class Equation;

// " = 0", " > 0" or " < 0" for the sign of x, compared exactly (a NaN gives " < 0").
QString relationText(long double x);
// "polynomial equation of " + (entries - 1) + "th degree"
QString polynomialDegreeText(const QVector<Token> &tokens);

// Each solver appends its roots to *roots, values only (re and im; the caller builds the
// records), and returns the characteristic text. A multiple root is appended as equal values.
QString solveQuadratic(QVector<Root> *roots, const QVector<Token> &tokens, int step);
QString solveCubic(QVector<Root> *roots, const QVector<Token> &tokens);
// Clears *solved (and appends nothing) for a quartic it cannot solve.
QString solveQuartic(QVector<Root> *roots, const QVector<Token> &tokens, bool *solved);

// The characteristic equation of the equation's order, solved by the solver of that order into
// equation->roots. Returns the description shown after "characteristic equation: "; *solved is
// false (and no roots are appended) when the order has no solver or the polynomial is declined.
QString solveCharacteristic(Equation *equation, bool *solved);
