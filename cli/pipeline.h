#pragma once

#include <QString>

struct CliOptions;
struct Report;

// Submits what the options describe as the main window's fields and controls would hold them.
// False when the window would not have submitted the input; *error then holds the message and
// *report is untouched.
bool runPipeline(const CliOptions &options, Report *report, QString *error);
