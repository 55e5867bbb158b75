#pragma once

#include <QString>

// One derivative mark: an opening brace, a digit 1 to 9, a closing brace.
extern const QString diffMarkPattern;
// Characters besides digits and lowercase letters that both sides may contain.
extern const QString allowedSymbols;
// Shown in the result pane and the report when an equation cannot be solved: the source
// text, which the translator's context "Result" knows, and the same as English text.
extern const char unsupportedEquationSource[];
extern const QString unsupportedEquationText;
