#pragma once

#include "solution/check.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct GeneratedProblem;
struct GeneratorOptions;

// The problem as one line for --batch: {"left": ..., "right": ..., "conditions":
// [[point, value], ...], "applied": true}.
QString problemJsonLine(const GeneratedProblem &problem);

// The function of terms in TeX maths, e.g. "c_{1}e^{-2x} + \frac{1}{2}x^{2}\cos(3x)", "0" for
// no terms. A coefficient, rate or frequency within 10^-12 of a fraction with a denominator up
// to 100 is written as that fraction (a coefficient that is then 0 drops its term); any other
// is rounded to six significant digits, and
// *rounded (may be null) is then set.
QString solutionTex(const QVector<ReportedTerm> &terms, bool *rounded);

// The problem in TeX maths, each piece to be set as maths of its own: the equation, then each
// condition, e.g. "y'' + 3y' + 2y = 0", "y(0) = 1", "y'(0) = 0". With keepRightSide, the
// equation's "=" is followed by \nobreak, which LaTeX knows and a Markdown renderer may not.
QStringList problemTex(const GeneratedProblem &problem, bool keepRightSide = false);

// The numbered problems as a document in the options' format (LaTeX or Markdown).
QString worksheetText(const QVector<GeneratedProblem> &problems, const GeneratorOptions &options);
// The numbered answers, in the same format.
QString answerKeyText(const QVector<GeneratedProblem> &problems, const GeneratorOptions &options);

// Draws the problems and writes them to standard output, the key to its file; returns the
// exit status (2 when the key's file cannot be written, 1 when a problem could not be drawn).
int runGenerator(const GeneratorOptions &options);
