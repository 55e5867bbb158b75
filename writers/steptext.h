#pragma once

#include "equation/step.h"

#include <QString>
#include <QVector>

// The sentence of one step as rich text (<sup>, <sub> and entities as the window shows them),
// in the language of the installed translator: English when there is none.
QString stepText(const Step &step);
QVector<QString> stepTexts(const QVector<Step> &steps);

// The type of the equation as one sentence, e.g. "2nd order linear homogeneous ordinary
// differential equation with constant coefficients", from the Type step among steps; empty
// when the equation was not classified.
QString typeSentenceText(const QVector<Step> &steps);
