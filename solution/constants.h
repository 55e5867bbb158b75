#pragma once

#include <QString>
#include <QVector>

// The superposition with the constants put in, from the values: functionTexts[k - 1] is the text
// after c_k (the power of x and the root's function, empty for a zero root's constant) and
// constants[k - 1] its value. A term of value 0 goes; a value of exactly 1 or -1 before a
// function text loses its digit, but a term without a function text keeps its number. The
// first term written has no plus, whether or not terms before it vanished.
QString solutionWithConstantsText(const QVector<QString> &functionTexts,
                                  const QVector<long double> &constants);
