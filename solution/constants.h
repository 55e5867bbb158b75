#pragma once

#include <QString>

// Replaces constant number k in the solution text by its value v, dropping the term when v is 0.
// A term without a function text keeps its number even when it is 1 or -1. A text without
// constant k is left unchanged.
void substituteConstants(QString *text, quint8 k, long double v);
