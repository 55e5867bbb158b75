#pragma once

#include <QChar>
#include <QString>

// Whether a side passes every rule of its check, recognised without reading it one character
// after another: ASCII letters other than e, digits, signs, points and carets, on the left side
// also well-formed marks; no forbidden letter, no number behind a letter or mark, no number of
// 300 characters and only powers of at most two digits. False does not mean that the side fails:
// the check then reads it character by character, which also finds the first rule broken. side
// holds at most maximumSideLength characters.
bool isPlainSide(const QString &side, QChar forbiddenLetter, bool isLeftSide);
