#pragma once

#include "equation/records.h"

#include <QVector>

class Equation;

// The record of one root: its solution texts and its value at the first condition's point,
// with the repetition factor for roots printed like those already in the list.
Root makeRoot(const QVector<Root> &roots, long double re, long double im,
              const Equation &equation);
