#pragma once

#include "writers/mathwriter.h"

#include <QString>

class Equation;

// The part of y_p that variation of parameters found, as the result writes it: plain text a
// computer algebra system reads, "sin(x)*Integral(cos(t)*sec(t), (t, 0, x))", or LaTeX maths,
// "\sin(x)\int_{0}^{x}\cos(t)\sec(t)\,dt"; empty without such a part.
QString variationAnswer(const Equation &equation, MathFormat format);

// The function with that part added and, where the answer holds on an interval only, the
// interval after it: "c1*cos(x) + sin(x)*Integral(...), for x > 0" (in LaTeX ",\quad x > 0").
// The function unchanged
// without such a part; "0" stands for no terms.
QString withVariation(const QString &function, const Equation &equation, MathFormat format);
