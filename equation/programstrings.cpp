#include "equation/programstrings.h"

const QString diffMarkPattern = QStringLiteral("\\{[1-9]\\}");
const QString allowedSymbols = QStringLiteral("+-^. ");
const QString unsupportedEquationText =
    QStringLiteral("This type of equation cannot be solved using this software.");
