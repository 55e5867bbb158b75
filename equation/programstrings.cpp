/*
 * Defines the equation notation's shared pattern and symbol set, and one message as both
 * translatable source and English text.
 */
#include "equation/programstrings.h"

#include <QCoreApplication>

const QString diffMarkPattern = QStringLiteral("\\{[1-9]\\}");
const QString allowedSymbols = QStringLiteral("+-^. ");
const char unsupportedEquationSource[] =
    QT_TRANSLATE_NOOP("Result", "This type of equation cannot be solved using this software.");
const QString unsupportedEquationText = QString::fromLatin1(unsupportedEquationSource);
