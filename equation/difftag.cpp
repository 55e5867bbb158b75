#include "equation/inputcheck.h"

#include <QStringBuilder>
#include <QVarLengthArray>

namespace {

bool isMark(QChar open, QChar digit, QChar close)
{
    return open == QLatin1Char('{') && digit.unicode() >= '1' && digit.unicode() <= '9'
        && close == QLatin1Char('}');
}

// The letters and digits of the marks that the search for the tag finds, in its order.
struct MarkLetters
{
    bool found = false;
    bool allSame = true;
    QChar firstLetter;
    QChar largestDigit;

    void add(QChar letter, QChar digit)
    {
        if (!found) {
            found = true;
            firstLetter = letter;
            largestDigit = digit;
        }
        allSame = allSame && letter == firstLetter;
        largestDigit = qMax(largestDigit, digit);
    }
};

// The tag is defined by cutting the first mark and its letter out and searching again from the
// start, until no mark is left or one stands at the very start. When every brace belongs to a
// mark and no mark follows a closing brace, as in every side that passes its check, a cut can
// neither join its neighbours into a new mark nor bring one to the start, and the search finds
// the marks of the text in their order.
bool marksStandApart(const QString &text)
{
    int marks = 0;
    for (int m = text.indexOf(QLatin1Char('{')); m >= 0;
         m = text.indexOf(QLatin1Char('{'), m + 3)) {
        if (m + 2 >= text.size() || !isMark(text.at(m), text.at(m + 1), text.at(m + 2)))
            return false;
        if (m > 0 && text.at(m - 1) == QLatin1Char('}'))
            return false;
        ++marks;
    }
    // Each mark holds one closing brace, so any other one stands outside the marks.
    int closingBraces = 0;
    for (int b = text.indexOf(QLatin1Char('}')); b >= 0;
         b = text.indexOf(QLatin1Char('}'), b + 1)) {
        if (++closingBraces > marks)
            return false;
    }
    return closingBraces == marks;
}

void readMarksInPlace(const QString &text, MarkLetters *marks)
{
    for (int m = text.indexOf(QLatin1Char('{')); m >= 0;
         m = text.indexOf(QLatin1Char('{'), m + 3)) {
        // A mark at the very start has no letter in front of it and ends the search.
        if (m == 0)
            return;
        marks->add(text.at(m - 1), text.at(m + 1));
    }
}

// Any other text is rebuilt character by character on a stack, and a mark is cut the moment its
// closing brace arrives: the stack then holds the cut text up to there, with no mark in it. Each
// character is pushed and popped once, where cutting and searching again from the start made a
// side full of marks take time in the square of its length.
void readMarksByCutting(const QString &text, MarkLetters *marks)
{
    QVarLengthArray<QChar, 256> kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        kept.append(c);
        const int size = kept.size();
        if (size < 3 || !isMark(kept.at(size - 3), kept.at(size - 2), kept.at(size - 1)))
            continue;
        if (size == 3)
            return;
        marks->add(kept.at(size - 4), kept.at(size - 2));
        kept.resize(size - 4);
    }
}

} // namespace

QString diffVariableTag(const QString &leftText, bool *sameLetter)
{
    if (sameLetter)
        *sameLetter = false;
    MarkLetters marks;
    if (marksStandApart(leftText))
        readMarksInPlace(leftText, &marks);
    else
        readMarksByCutting(leftText, &marks);
    if (!marks.found)
        return QString();
    if (sameLetter)
        *sameLetter = marks.allSame;
    const QChar letter = marks.allSame ? marks.firstLetter : QLatin1Char('_');
    return QLatin1Char('d') % letter % QLatin1Char('[') % marks.largestDigit % QLatin1Char(']');
}

QChar tagLetter(const QString &tag)
{
    return tag.size() >= 5 ? tag.at(1) : QChar(0);
}

quint8 tagOrder(const QString &tag)
{
    if (tag.size() < 5)
        return 0;
    const int digit = tag.at(3).digitValue();
    return digit < 0 ? quint8(0) : static_cast<quint8>(digit);
}
