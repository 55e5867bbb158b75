#pragma once

#include "equation/textview.h"

#include <QChar>
#include <QString>
#include <QVector>

// How the input notation reads a number: digits with an optional decimal point (or a point and
// digits), then optionally an exponent, e or E with an optional sign, followed by digits. Returns
// the length of the number that starts at from; 0 when none starts there. Read whole, so that the
// sign of 2.5e-1 belongs to the number and never starts a term. *hasExponent (may be null) tells
// whether the number has an exponent. With letterE, on a left side whose unknown function is e,
// a lowercase e that a sign follows is that function: 2e+1 is the term 2e and the term 1.
int numberLength(const TextView &text, int from, bool *hasExponent = nullptr,
                 bool letterE = false);
inline int numberLength(const QString &text, int from, bool *hasExponent = nullptr,
                        bool letterE = false)
{
    return numberLength(wholeView(text), from, hasExponent, letterE);
}

// Whether a number can start with c; scanners step over any other character one at a time.
inline bool mayStartNumber(QChar c)
{
    return (c.unicode() >= '0' && c.unicode() <= '9') || c == QLatin1Char('.');
}

// How far a scan that reads numbers whole moves on from the character at p; letterE as for
// numberLength.
inline int stepOver(const QString &text, int p, bool letterE = false)
{
    return mayStartNumber(text.at(p)) ? qMax(numberLength(text, p, nullptr, letterE), 1) : 1;
}

// The terms of a side, each with its own sign in front: a "+" between terms is dropped and a
// "-" stays with the term it begins; empty terms are left out, so "--3" gives "-" and "-3". The
// references point into side, which must outlive them. letterE as for numberLength.
QVector<TextView> splitTerms(const QString &side, bool letterE = false);
