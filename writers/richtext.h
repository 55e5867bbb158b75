#pragma once

#include <QString>

#include <functional>

// Where a run of a report line stands: on the line, raised (exponents, derivative orders) or
// lowered (the indices of c1, y_h).
enum class Script
{
    Base,
    Super,
    Sub
};

// Called with each run in turn; the text is only valid during the call.
using RunVisitor = std::function<void(Script, const QString &)>;

// A report line as the engine writes it for the window (text with <sup>/<sub> and the entities
// &lt; &gt; &amp;) read into runs, so that every writer renders the same structure its own
// way, each run handed over as it ends. Runs of one script never follow each other and none is
// empty. Other tags go and keep their text; a "<" that starts no tag (" < 0") is a character;
// an unclosed script runs to the end; NUL characters are dropped.
void visitRuns(const QString &line, const RunVisitor &visit);
