#pragma once

#include "equation/textview.h"

#include <QChar>
#include <QString>
#include <QVector>

// How the input notation reads a number: digits with an optional decimal point (or a point and
// digits), then optionally an exponent, e or E with an optional sign, followed by digits. Returns
// the length of the number that starts at from; 0 when none starts there. Read whole, so that the
// sign of 2.5e-1 belongs to the number and never starts a term. *hasExponent (may be null) tells
// whether the number has an exponent.
int numberLength(const TextView &text, int from, bool *hasExponent = nullptr);
inline int numberLength(const QString &text, int from, bool *hasExponent = nullptr)
{
    return numberLength(wholeView(text), from, hasExponent);
}

// Whether a number can start with c; scanners step over any other character one at a time.
inline bool mayStartNumber(QChar c)
{
    return (c.unicode() >= '0' && c.unicode() <= '9') || c == QLatin1Char('.');
}

// How far a scan that reads numbers whole moves on from the character at p.
inline int stepOver(const QString &text, int p)
{
    return mayStartNumber(text.at(p)) ? qMax(numberLength(text, p), 1) : 1;
}

// The terms of a side, each with its own sign in front: a "+" between terms is dropped and a
// "-" stays with the term it begins; empty terms are left out, so "--3" gives "-" and "-3". The
// references point into side, which must outlive them.
QVector<TextView> splitTerms(const QString &side);
