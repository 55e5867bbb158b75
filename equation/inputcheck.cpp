#include "equation/inputcheck.h"

#include "equation/programstrings.h"

#include <QStringBuilder>

namespace {

// Beyond ASCII the Unicode categories decide, so a typed non-English lowercase letter or digit
// is as acceptable as its ASCII counterpart.
bool isLowercaseLetter(QChar c)
{
    const ushort code = c.unicode();
    if (code <= 127)
        return code >= 'a' && code <= 'z';
    return c.category() == QChar::Letter_Lowercase;
}

bool isDecimalDigit(QChar c)
{
    const ushort code = c.unicode();
    if (code <= 127)
        return code >= '0' && code <= '9';
    return c.category() == QChar::Number_DecimalDigit;
}

bool isMarkDigit(QChar c)
{
    return c.unicode() >= '1' && c.unicode() <= '9';
}

// The deepest brace nest the check accepts: its counter is a signed 8-bit number.
const int maximumBraceDepth = 127;

} // namespace

int checkCharacters(const QString &text, const QString &allowed, QChar forbiddenLetter)
{
    int depth = 0;
    // Counts the characters since the last opening brace, that brace included, so a closing
    // brace finds exactly one digit between the two when it reads 2.
    int sinceBrace = 0;
    for (int p = 0; p < text.size(); ++p) {
        const QChar c = text.at(p);
        if (!isDecimalDigit(c) && !isLowercaseLetter(c) && !allowed.contains(c))
            return UnknownCharacter;
        if (c == forbiddenLetter)
            return MisplacedVariable;
        if (c == QLatin1Char('{')) {
            if (p == 0 || !isLowercaseLetter(text.at(p - 1)))
                return MissingVariable;
            // Counted in int and capped, so a deep nest fails instead of wrapping the counter.
            if (++depth > maximumBraceDepth)
                return BraceError;
            sinceBrace = 0;
        } else if (c == QLatin1Char('}')) {
            if (sinceBrace != 2 || !isMarkDigit(text.at(p - 1)))
                return BraceError;
            if (--depth < 0)
                return BraceError;
        }
        // Saturates: only the values up to 2 matter, and a huge text must not overflow it.
        if (sinceBrace < 3)
            ++sinceBrace;
    }
    return depth == 0 ? Valid : BraceError;
}

QString parseErrorText(int code, QChar letter)
{
    QString text = QStringLiteral("parsing error: ");
    switch (code) {
    case UnknownCharacter:
        text += QStringLiteral("character not recognized");
        break;
    case BraceError:
        text += QStringLiteral("empty, missing or mismatched brace(s)");
        break;
    case MisplacedVariable:
        text += QStringLiteral("element containing variable (") + letter
            + QStringLiteral(") to be differentiated with respect to misplaced");
        break;
    case MissingVariable:
        text += QStringLiteral("missing variable");
        break;
    default:
        text += QStringLiteral("unknown error");
        break;
    }
    return text;
}

int indexOfDiffMark(const QStringRef &text, int from)
{
    const int size = text.size();
    for (int p = qMax(from, 0); p + 2 < size; ++p) {
        if (text.at(p) == QLatin1Char('{') && isMarkDigit(text.at(p + 1))
            && text.at(p + 2) == QLatin1Char('}'))
            return p;
    }
    return -1;
}

QString diffVariableTag(const QString &leftText, bool *sameLetter)
{
    if (sameLetter)
        *sameLetter = false;
    int m = indexOfDiffMark(leftText);
    // A mark at the very start has no letter in front of it, so the side has no usable mark.
    if (m <= 0)
        return QString();

    // Each found letter and its mark are cut out and the search restarts from the start, so a
    // mark directly behind another one ends the search once it reaches position 0.
    QString work = leftText;
    const QChar firstLetter = work.at(m - 1);
    bool allSame = true;
    QChar largestDigit = work.at(m + 1);
    while (m > 0) {
        allSame = allSame && work.at(m - 1) == firstLetter;
        if (work.at(m + 1) > largestDigit)
            largestDigit = work.at(m + 1);
        work.remove(m - 1, 4);
        m = indexOfDiffMark(work);
    }
    if (sameLetter)
        *sameLetter = allSame;
    const QChar letter = allSame ? firstLetter : QLatin1Char('_');
    return QLatin1Char('d') % letter % QLatin1Char('[') % largestDigit % QLatin1Char(']');
}

int checkLeftSide(const QString &text)
{
    return checkCharacters(text, allowedSymbols + QStringLiteral("{}"), QChar(0));
}

int checkRightSide(const QString &text, const QString &tag)
{
    const QChar forbidden = tagLetter(tag);
    return checkCharacters(text, allowedSymbols, forbidden);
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
