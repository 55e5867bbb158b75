#pragma once

#include "equation/records.h"

#include <QString>

// The text with a "+" inserted in front of every "-".
QString insertPlusBeforeMinus(const QString &text);
// The text of one token in the report line "tokens: ".
QString tokenText(const Token &token);
