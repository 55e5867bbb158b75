#pragma once

#include "cli/options.h"

#include <QByteArray>
#include <QString>

// The longest line a batch reads; a longer one is answered with an error and skipped, so that
// one runaway line cannot take the memory of the whole batch.
const int maximumBatchLineBytes = 1 << 20;

// One problem line of a batch, {"left": ..., "right": ..., "conditions": [[point, value], ...],
// "applied": true}, answered as one line of JSON: the report tarnwick-cli -f json writes, made
// compact, with "line" (counted from 1) in front; or {"line": n, "error": "..."} for a line
// that is no problem. *exitCode receives the exit status that line alone would have had.
QByteArray answerBatchLine(const QByteArray &line, int lineNumber, int *exitCode);

// Reads problems as JSON Lines from standard input until its end and writes one answer per
// non-blank line to standard output, in order; with Latex or Markdown, one document with a
// section per non-blank line instead. Up to jobs lines are solved at once, and the output is
// the same for every number of jobs. Returns 0 when every line had a checked solution; else 2
// when a line was no problem (not JSON, wrong fields, refused input), 3 when an answer was
// partial, 1 when a line got a message.
int runBatch(OutputFormat format, int jobs);
