#pragma once

#include "equation/step.h"
#include "solution/check.h"

#include <QString>
#include <QVector>

class Equation;

// What the reported function does as x grows, read from its terms' values: decays to 0, grows
// without bound, stays bounded and oscillates, or tends to a constant, and the term that
// dominates; for a second-order equation also its damping as an oscillator (ratio and natural
// frequency) when its coefficients describe one. Empty when there is nothing to describe.
QVector<Step> behaviourSteps(const Equation &equation);
// The same from the function's terms as reportedTerms gave them.
QVector<Step> behaviourSteps(const Equation &equation, const QVector<ReportedTerm> &terms);
