#include "solution/constants.h"
#include "solution/submission.h"
#include "solution/wronskian.h"

#include "equation/equation.h"

// TODO: stubs until the solution lands; each moves to its topic file.
bool Equation::solveEquation(MatrixData *) { return false; }
QString Equation::superpositionText() { return QString(); }
bool Equation::computeDerivatives(quint8) { return true; }
bool Equation::computeWronskian(long double *, QVector<QVector<long double>> *) { return false; }
bool Equation::computeConstants(long double, QVector<long double> *) { return false; }
long double matrixDeterminant(const QVector<QVector<long double>> &) { return 0.0L; }
void substituteConstants(QString *, quint8, long double) {}
QString submittedRightSide(const QString &rightField) { return rightField; }
std::unique_ptr<Equation> createEquation(const SubmitInput &) { return nullptr; }
SubmitOutcome runSubmission(Equation *, MatrixData *, const RegroupCheck &) { return {}; }
bool regroupingKeepsInputValid(const QString &, const QString &) { return true; }
