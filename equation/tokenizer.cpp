#include "equation/tokenizer.h"

#include "equation/equation.h"

// TODO: stub until the tokenizer lands.
QString insertPlusBeforeMinus(const QString &text) { return text; }
QString tokenText(const Token &) { return QString(); }
bool Equation::parse(const QString &) { return false; }
