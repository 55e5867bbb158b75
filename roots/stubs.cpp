/*
 * Answers the root solving, ordering and description calls with neutral results: empty text, zero
 * or false, leaving root lists untouched. Only solveCharacteristic writes through a pointer.
 */
#include "roots/fundamental.h"
#include "roots/ordering.h"
#include "roots/solvers.h"

#include "equation/equation.h"

// TODO: stubs until the characteristic equation lands; each moves to its topic file.
QString relationText(long double) { return QString(); }
QString polynomialDegreeText(const QVector<Token> &) { return QString(); }
QString solveQuadratic(QVector<Root> *, const QVector<Token> &, const Equation &, int) { return QString(); }
QString solveCubic(QVector<Root> *, const QVector<Token> &, const Equation &) { return QString(); }
QString solveQuartic(QVector<Root> *, const QVector<Token> &, const Equation &, bool *) { return QString(); }
// Reports failure through *solved, which must not be null, and leaves the equation unchanged.
QString solveCharacteristic(Equation *, bool *solved) { *solved = false; return QString(); }
Root makeRoot(const QVector<Root> &, long double re, long double im, const Equation &) { return Root(re, im, QString(), QString(), 1.0L, {}); }
quint8 complexRootCount(const QVector<Root> &) { return 0; }
// False for every pair makes all roots equivalent, which is still a valid strict weak ordering.
bool lessByImaginaryMagnitude(const Root &, const Root &) { return false; }
bool lessByRealPart(const Root &, const Root &) { return false; }
void orderRoots(QVector<Root> *) {}
QString rootTypeText(const QVector<Root> &) { return QString(); }
