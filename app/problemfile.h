#pragma once

#include "equation/records.h"

#include <QString>
#include <QVector>

// The input of the window that a problem file keeps: what the user typed and set, never a result.
struct ProblemData
{
    QString left;
    QString right;
    QVector<InitialCondition> conditions;   // index = derivative order, as in the window
    bool applied = false;
};

// The version this program writes; files of a higher version are refused, not guessed at.
const int problemFileVersion = 1;
// No problem typed by hand comes near this; a bigger file is read no further than its size.
const qint64 maximumProblemFileSize = 1024 * 1024;

// Reads the problem file at path into *data. False with a sentence for the user in *error;
// *data is then untouched.
bool readProblem(const QString &path, ProblemData *data, QString *error);
// Writes data to path, replacing an existing file only once the new one is complete. False with
// a sentence for the user in *error; an existing file then keeps its old content.
bool writeProblem(const QString &path, const ProblemData &data, QString *error);

// The decimal text that readExactNumber turns back into the same 80-bit value, whatever the
// C locale's decimal point.
QString exactNumberText(long double value);
// Reads a text of exactNumberText (or any plain decimal); false, with *value untouched, for
// anything else, and for a value that is not finite.
bool readExactNumber(const QString &text, long double *value);
