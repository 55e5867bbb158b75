#pragma once

#include <QString>

struct CliOptions;
struct RunReport;

// Runs what Submit runs in the main window: the input gate, the condition controls' rules and
// the engine's submission. False when the window would not have submitted the input; *error
// then holds the message and *report is untouched.
bool runPipeline(const CliOptions &options, RunReport *report, QString *error);
