#pragma once

#include "equation/records.h"
#include "equation/step.h"

#include <QString>
#include <QVector>

// Number of roots whose imaginary part is not exactly 0 (a NaN counts as not 0).
quint8 complexRootCount(const QVector<Root> &roots);
bool lessByImaginaryMagnitude(const Root &a, const Root &b);
bool lessByRealPart(const Root &a, const Root &b);
// Real roots first, ascending; then complex roots by ascending |im|; stable.
void orderRoots(QVector<Root> *roots);
// "type of roots: " + the sentence describing the ordered roots.
QString rootTypeText(const QVector<Root> &roots);
// The same as a step: the counts of real and complex roots and of the repetitions.
Step rootTypeStep(const QVector<Root> &roots);
