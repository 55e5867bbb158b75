#pragma once

#include "app/problemfile.h"

#include <QStringList>

class QSettings;

// How many problem files File > Recent problems offers.
const int maximumRecentProblems = 10;

// Whether main() named the program for QSettings. Without a name QSettings would file what the
// window keeps under "Unknown Organization", shared with every other unnamed program, so an
// unnamed program (a test linking the window) stores nothing and restores nothing.
bool hasSettingsName();

// The equation stored when the window last closed; empty fields when none was stored. Conditions
// that cannot be read back whole are dropped, never half restored.
ProblemData storedEquation(QSettings *settings);
// Stores the equation for the next start, replacing what was stored.
void storeEquation(QSettings *settings, const ProblemData &problem);

// The language chosen in the Language menu ("en", "de"); empty when none was chosen, and the
// system's then decides.
QString storedLanguage(QSettings *settings);
void storeLanguage(QSettings *settings, const QString &language);

// The recent problem files, the most recent first.
QStringList storedRecentProblems(QSettings *settings);
void storeRecentProblems(QSettings *settings, const QStringList &paths);
// The list with path in front, any older entry of the same file removed, cut to
// maximumRecentProblems.
QStringList withRecentProblem(const QStringList &paths, const QString &path);
