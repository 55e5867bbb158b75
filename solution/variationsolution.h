#pragma once

#include "equation/step.h"
#include "solution/variation.h"

#include <QVector>

#include <memory>

class Equation;

// Builds variation of parameters for the summands of the right side outside the terms of
// undetermined coefficients (nodes of its expression tree), for the roots in equation.roots:
// the lower limit at the conditions' point (else 0 or the nearest whole number where the side
// is continuous) and the interval around it. False, with *reason, when a summand holds
// something the method cannot evaluate, when a condition's point lies outside the interval, or
// when an integral the conditions need does not reach its accuracy; *variation is then
// unchanged, and *point the point concerned for NotContinuousAt.
bool buildVariation(const Equation &equation, const QVector<int> &outside,
                    std::shared_ptr<const Variation> *variation, ParticularReason *reason,
                    QString *point);

// The variation's share of y_p^(r) at each applied condition's point, added to
// equation->particularAtConditions; false when an integral fails there.
bool addVariationShares(Equation *equation);

// Appends the steps of the method to equation->steps (split: undetermined coefficients took the
// rest of the side) and returns the variation's part of y_p, e.g.
// "-cos(x)∫<sub>0</sub><sup>x</sup>sin(t)sec(t)dt+sin(x)∫<sub>0</sub><sup>x</sup>cos(t)sec(t)dt".
QString appendVariationSteps(Equation *equation, bool split);

// The interval the answer holds on, e.g. "x > 0" or "-0.785398 < x < 0.785398"; empty for the
// whole line.
QString intervalText(const Variation &variation);
