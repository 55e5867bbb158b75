#pragma once

#include "cli/generator.h"
#include "equation/records.h"

#include <QString>
#include <QStringList>
#include <QVector>

enum class OutputFormat
{
    Text,
    Html,
    Json,
    Latex,
    Markdown
};

// The command line, read into what the main window's fields and controls would hold.
struct CliOptions
{
    QString left;                           // the left field as typed
    QString right;                          // the right field as typed, possibly blank
    QVector<InitialCondition> conditions;   // in derivative order, from the function itself up
    bool notApplied = false;                // the Apply button unchecked
    OutputFormat format = OutputFormat::Text;
    int jobs = 1;                           // lines a batch solves at once
    GeneratorOptions generator;             // what --generate asks for
};

enum class OptionsResult
{
    Run,        // *options is complete
    Help,       // *text holds the help text
    Version,    // *text holds the version line
    Batch,      // problems come as JSON Lines on standard input; options->format is set
    Generate,   // options->generator is complete
    Error       // *text holds what is wrong; *options is partly filled
};

// The text of --help: usage, options, exit status and where to report bugs.
QString helpText();
// The text of --version: the name and version, then the copyright and warranty lines.
QString versionText(const QString &version);

// Reads the arguments (the program name first, as QCoreApplication::arguments() gives them).
OptionsResult parseOptions(const QStringList &arguments, CliOptions *options, QString *text);

// Reads one "POINT:VALUE" condition; false (and *condition unchanged) with *error naming the
// text that is not a finite C-locale number.
bool parseCondition(const QString &text, InitialCondition *condition, QString *error);
