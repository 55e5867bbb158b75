#include "equation/notation.h"

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Works on the characters themselves: the checks run this over both sides after every move of
// the regrouping loop.
int digitsFrom(const QChar *text, int size, int from)
{
    int p = from;
    while (p < size && isAsciiDigit(text[p]))
        ++p;
    return p - from;
}

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

bool isExponentMark(QChar c)
{
    return c == QLatin1Char('e') || c == QLatin1Char('E');
}

// The length of an exponent part at from: e, an optional sign, then at least one digit. Without
// a digit it is no exponent, and the e is a letter of its own (2e is 2 times e); with letterE,
// neither is a lowercase e with a sign.
int exponentLength(const QChar *text, int size, int from, bool letterE)
{
    if (from >= size || !isExponentMark(text[from]))
        return 0;
    int p = from + 1;
    if (p < size && isSign(text[p])) {
        if (letterE && text[from] == QLatin1Char('e'))
            return 0;
        ++p;
    }
    const int digits = digitsFrom(text, size, p);
    return digits == 0 ? 0 : p + digits - from;
}

} // namespace

int numberLength(const TextView &text, int from, bool *hasExponent, bool letterE)
{
    if (hasExponent)
        *hasExponent = false;
    const int size = text.size();
    if (from < 0 || from >= size)
        return 0;
    const QChar *data = text.data();
    int p = from + digitsFrom(data, size, from);
    const bool hasPoint = p < size && data[p] == QLatin1Char('.');
    if (hasPoint)
        p += 1 + digitsFrom(data, size, p + 1);
    // A point alone, or a point that no digit touches, is no number.
    if (p - from == (hasPoint ? 1 : 0))
        return 0;
    const int exponent = exponentLength(data, size, p, letterE);
    if (hasExponent)
        *hasExponent = exponent > 0;
    return p + exponent - from;
}

QVector<TextView> splitTerms(const QString &side, bool letterE)
{
    QVector<TextView> terms;
    int start = 0;
    for (int p = 0; p < side.size(); p += stepOver(side, p, letterE)) {
        const QChar c = side.at(p);
        if (!isSign(c))
            continue;
        if (p > start)
            terms.append(midView(side, start, p - start));
        start = c == QLatin1Char('+') ? p + 1 : p;
    }
    if (side.size() > start)
        terms.append(midView(side, start));
    return terms;
}
