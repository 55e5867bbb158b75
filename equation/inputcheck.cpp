#include "equation/inputcheck.h"

// TODO: stub until the input checks land.
int checkCharacters(const QString &, const QString &, QChar) { return Valid; }
QString parseErrorText(int, QChar) { return QString(); }
QString diffVariableTag(const QString &, bool *) { return QString(); }
int checkLeftSide(const QString &) { return Valid; }
int checkRightSide(const QString &, const QString &) { return Valid; }
