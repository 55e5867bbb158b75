#pragma once

#include <QString>
#include <QStringList>

struct Report;

// A report line in plain text that keeps its mathematics (see plainLine).
QString plainText(const QString &richText);

// The report in plain text: each step, then the result. A checked solution is written from its
// values ("y = -e^(-2x) + 2e^(-x)"); a failed check keeps its sentence; a message is plain text
// already and stays as it is.
QStringList textLines(const Report &report);
