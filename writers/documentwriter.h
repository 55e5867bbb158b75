#pragma once

#include <QString>
#include <QVector>

struct Report;

// A problem and its worked solution as a part of a LaTeX document (amsmath): the equation as
// submitted, the steps as a numbered list, then the result as displayed maths or the message.
QString latexSection(const Report &report);
// The sections in one document that pdflatex compiles.
QString latexDocument(const QVector<QString> &sections);

// The same as Markdown: a heading, the steps as a list with maths in $...$, the result.
QString markdownSection(const Report &report);
// The sections one after the other, with a rule between problems.
QString markdownDocument(const QVector<QString> &sections);
