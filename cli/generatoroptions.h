#pragma once

#include <QString>

class QCommandLineParser;
struct GeneratorOptions;

// The most problems one --generate writes: far more than a sheet holds, few enough that a
// slip of the keyboard does not keep the machine busy for hours.
const int maximumGeneratedProblems = 10000;

// Declares --generate and its companions (--order, --roots, --right, --conditions, --seed,
// --key) on the parser, before it parses.
void addGeneratorOptions(QCommandLineParser *parser);

// Whether the parsed arguments ask for generated problems: --generate or a companion is set.
bool asksToGenerate(const QCommandLineParser &parser);

// Reads --generate, its companions and -f; false with *error naming the mistake in the GNU
// manner (without the program's name), *options then partly filled.
bool readGeneratorOptions(const QCommandLineParser &parser, GeneratorOptions *options,
                          QString *error);

// The lines of --help that describe --generate and its companions.
QString generatorHelpText();
