#pragma once

#include "equation/step.h"

#include <QString>
#include <QVector>

// The sentence of one step as rich text (<sup>, <sub> and entities as the window shows them),
// in the language of the installed translator: English when there is none.
QString stepText(const Step &step);
QVector<QString> stepTexts(const QVector<Step> &steps);

// The type of an equation as one sentence, e.g. "2nd order linear homogeneous ordinary
// differential equation with constant coefficients"; counts as a Type step holds them.
QString typeSentenceText(const QVector<int> &typeCounts);
