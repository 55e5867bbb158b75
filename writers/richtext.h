#pragma once

#include <QString>
#include <QVector>

#include <functional>

// Where a run of a report line stands: on the line, raised (exponents, derivative orders) or
// lowered (the indices of c1, y_h).
enum class Script
{
    Base,
    Super,
    Sub
};

struct Run
{
    Script script = Script::Base;
    QString text;
};

// A report line as the engine writes it for the window (text with <sup>/<sub> and the entities
// &lt; &gt; &amp;) read into runs, so that every writer renders the same structure its own
// way. Other tags go and keep their text; a "<" that starts no tag (" < 0") is a character; an
// unclosed script runs to the end; NUL characters are dropped.
QVector<Run> readRuns(const QString &line);

// Called with each run in turn; the text is only valid during the call.
using RunVisitor = std::function<void(Script, const QString &)>;

// The same reading handed over run by run, for a writer that only writes the runs out: it
// spares the list and a string per run.
void visitRuns(const QString &line, const RunVisitor &visit);
