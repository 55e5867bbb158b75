#pragma once

#include <QString>

// Replaces constant number k in the solution text by its value v, dropping the term when v is 0.
void substituteConstants(QString *text, quint8 k, long double v);
