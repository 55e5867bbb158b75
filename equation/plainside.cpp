#include "equation/plainside.h"

namespace {

bool isMarkDigit(QChar c)
{
    return c.unicode() >= '1' && c.unicode() <= '9';
}

// Whether every run of digits and points is shorter than 300 characters, so that no number
// needs converting. Any 300 characters in a row contain one of the positions looked at.
bool runsOfDigitsAreShort(const QChar *chars, int size)
{
    const auto isDigitOrPoint = [chars](int p) {
        return (chars[p].unicode() >= '0' && chars[p].unicode() <= '9')
            || chars[p] == QLatin1Char('.');
    };
    for (int sample = 0; sample < size; sample += 299) {
        int first = sample;
        while (first > 0 && isDigitOrPoint(first - 1))
            --first;
        int end = sample;
        while (end < size && isDigitOrPoint(end))
            ++end;
        if (end - first >= 300)
            return false;
    }
    return true;
}

// Whether every caret is followed by a power of one or two digits that no point follows.
bool powersAreShort(const QString &side)
{
    const QChar *chars = side.constData();
    const auto isDigit = [chars, &side](int p) {
        return p < side.size() && chars[p].unicode() >= '0' && chars[p].unicode() <= '9';
    };
    for (int p = side.indexOf(QLatin1Char('^')); p >= 0;
         p = side.indexOf(QLatin1Char('^'), p + 1)) {
        const int digits = isDigit(p + 1) ? (isDigit(p + 2) ? 2 : 1) : 0;
        const int behind = p + 1 + digits;
        if (digits == 0 || isDigit(behind)
            || (behind < side.size() && chars[behind] == QLatin1Char('.')))
            return false;
    }
    return true;
}

// Whether every opening brace begins a mark behind an ASCII letter and the side has no closing
// brace but those of the marks; closing is the number of its closing braces.
bool marksAreWellFormed(const QString &side, int closing)
{
    const QChar *chars = side.constData();
    int marks = 0;
    for (int p = side.indexOf(QLatin1Char('{')); p >= 0;
         p = side.indexOf(QLatin1Char('{'), p + 1)) {
        if (p == 0 || chars[p - 1].unicode() < 'a' || chars[p - 1].unicode() > 'z'
            || p + 2 >= side.size() || !isMarkDigit(chars[p + 1])
            || chars[p + 2] != QLatin1Char('}'))
            return false;
        ++marks;
    }
    return closing == marks;
}

} // namespace

// The regrouping loop checks both sides after every move, and its sides are almost always plain:
// recognising them at several characters a time keeps those checks from dominating a long
// submission.
bool isPlainSide(const QString &side, QChar forbiddenLetter, bool isLeftSide)
{
    const QChar *chars = side.constData();
    const int size = side.size();
    const ushort braces = isLeftSide ? 1 : 0;
    // Combined with bit operations on 16-bit values instead of branches, so that the compiler
    // reads many characters at a time.
    const auto isOutside = [braces](ushort c) -> ushort {
        const ushort letter = ushort(c - 'a') < 26 && c != 'e';
        const ushort numeral = ushort(c - '0') < 10 || c == '.';
        const ushort symbol = c == '+' || c == '-' || c == '^';
        const ushort brace = braces & (c == '{' || c == '}');
        return ushort(1) ^ (letter | numeral | symbol | brace);
    };
    ushort outside = size > 0 ? isOutside(chars[0].unicode()) : 0;
    ushort behindLetter = 0;
    ushort closing = size > 0 && chars[0] == QLatin1Char('}') ? 1 : 0;
    ushort carets = size > 0 && chars[0] == QLatin1Char('^') ? 1 : 0;
    for (int p = 1; p < size; ++p) {
        const ushort c = chars[p].unicode();
        const ushort before = chars[p - 1].unicode();
        const ushort numeral = (ushort(c - '0') < 10) | (c == '.');
        outside |= isOutside(c);
        behindLetter |= numeral & ((ushort(before - 'a') < 26) | (before == '}'));
        closing += c == '}';
        carets |= c == '^';
    }
    if (outside != 0 || (isLeftSide && behindLetter != 0))
        return false;
    if (forbiddenLetter != QChar(0) && side.contains(forbiddenLetter))
        return false;
    if (isLeftSide && !marksAreWellFormed(side, closing))
        return false;
    if (isLeftSide && carets != 0 && !powersAreShort(side))
        return false;
    return runsOfDigitsAreShort(chars, size);
}

