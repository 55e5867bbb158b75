#include "equation/classification.h"

#include "equation/equation.h"

// TODO: stub until classification lands.
QString ordinal(quint8 n) { return QString::number(n); }
QString Equation::classify(bool *) { return QString(); }
bool Equation::isHomogeneous() const { return true; }
bool Equation::isOrdinary() const { return true; }
