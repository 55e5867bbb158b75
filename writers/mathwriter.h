#pragma once

#include "solution/check.h"

#include <QString>

struct Report;

// How mathematics is written outside the window: plain text a computer algebra system reads
// (e^(-2x), c1, x^2, sin(2x)), or LaTeX maths (e^{-2x}, c_{1}).
enum class MathFormat
{
    Plain,
    Latex
};

// The function the terms add up to, from the values: "-e^(-2x) + 2e^(-x)", "c1*x*e^(-x)";
// "0" for no terms. Numbers have six decimals at most, as everywhere in the report.
QString functionText(const QVector<ReportedTerm> &terms, MathFormat format);

// The result of a solution as an equation, "y = -e^(-2x) + 2e^(-x)", with the index h when only
// the homogeneous part was found; where the exact answer says more than the decimals, it comes
// first with the decimals beside it: "y = (1/6)xsin(3x) ≈ 0.166667x*sin(3x)". Empty unless the
// report holds a solution that passed its check.
QString resultEquation(const Report &report, MathFormat format);

// The exact answer's right side as other mathematics programs read it ("2*exp(-x)-exp(-2*x)"),
// whatever its length; empty unless the report holds a solution that passed its check and has
// an exact answer.
QString exactAnswerForPrograms(const Report &report);

// A report line in plain text: exponents as ^x or ^(...), the indices of c1 and q0 written
// after their letter, other indices as _h, entities decoded.
QString plainLine(const QString &line);

// A report line as LaTeX text: scripts as inline maths, the characters LaTeX reserves escaped,
// the few non-ASCII signs of the report as their commands.
QString latexLine(const QString &line);

// A report line as Markdown: scripts as $...$ maths, the characters Markdown reads escaped.
QString markdownLine(const QString &line);

// Plain text (a message, the typed input) escaped for LaTeX text or Markdown; tags are text.
QString latexText(const QString &text);
QString markdownText(const QString &text);
