#pragma once

#include <QStringList>

struct Report;

// The step texts exactly as recorded, one per line, then the result pane's content (nothing
// for a stopped submission, whose result pane would keep its old content).
QStringList htmlLines(const Report &report);
