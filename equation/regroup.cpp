#include "equation/regroup.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/notation.h"
#include "equation/tokenizer.h"
#include "equation/numbertext.h"

namespace {

// Position of the first "+" or "-" at or after from that starts a term, or -1. The sign of an
// exponent belongs to its number: read apart, 2.5e-1y would become the free term 2.5e and the
// term -1y; and a sign in parentheses belongs to its argument, as in the free term e^(-x).
// from is always the start of a term, so every number is read from its beginning and no
// parenthesis is open there. With the letter e, 2e+1 is two terms (letterE of numberLength).
int indexOfSign(const QString &text, int from, bool letterE)
{
    int depth = 0;
    for (int p = from; p < text.size(); p += stepOver(text, p, letterE)) {
        const QChar c = text.at(p);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            depth = qMax(depth - 1, 0);
        else if (depth == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-')))
            return p;
    }
    return -1;
}

bool containsAsciiLowercase(const TextView &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            return true;
    }
    return false;
}

// A free term does not belong to the unknown function. A term with the letter still counts as
// free when it reads as a number, which happens when the letter is the e of exponent notation.
bool isFreeTerm(const TextView &term, QChar letter)
{
    if (term.contains(letter))
        return isNumberText(term, nullptr);
    return containsAsciiLowercase(term) || isNumberText(term, nullptr);
}

QString withReversedSign(const QString &term, bool rightIsEmpty)
{
    if (term.startsWith(QLatin1Char('-')))
        return rightIsEmpty ? term.mid(1) : QLatin1Char('+') + term.mid(1);
    if (term.startsWith(QLatin1Char('+')))
        return QLatin1Char('-') + term.mid(1);
    return QLatin1Char('-') + term;
}

bool isAsciiLetter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// The side with every coefficient of exactly 1 left out, as 1y is written y: a number 1 that
// starts a term and a letter follows. Numbers are read whole, so 1e1y, 1.5y and 11y keep theirs,
// and the sign of an exponent starts no term.
QString withoutUnitCoefficients(const QString &typed)
{
    QString side;
    side.reserve(typed.size());
    bool termStart = true;
    int depth = 0;
    for (int p = 0; p < typed.size();) {
        const QChar c = typed.at(p);
        if (termStart && depth == 0 && c == QLatin1Char('1') && numberLength(typed, p) == 1
            && p + 1 < typed.size() && isAsciiLetter(typed.at(p + 1))) {
            termStart = false;
            ++p;
            continue;
        }
        const int step = stepOver(typed, p);
        side += midView(typed, p, step);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            depth = qMax(depth - 1, 0);
        termStart = depth == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-'));
        p += step;
    }
    return side;
}

} // namespace

QString symbolicForm(const QString &typed)
{
    const QString side = withoutUnitCoefficients(typed);
    // A replacement holds no brace, so it can never complete a new mark with its neighbours
    // and one pass from the left replaces every mark.
    QString text;
    text.reserve(side.size() + 8);
    int copied = 0;
    for (int m = indexOfDiffMark(side); m >= 0; m = indexOfDiffMark(side, copied)) {
        text += midView(side, copied, m - copied);
        text += derivativeMark(static_cast<quint8>(side.at(m + 1).unicode() - '0'));
        copied = m + 3;
    }
    text += midView(side, copied);
    return text;
}

bool Equation::regroup()
{
    // Each call moves one term and every move is recorded, so the work grows with the square of
    // the length; the checks refuse a longer side, and a caller that skipped them is bounded here.
    if (leftText.size() > maximumSideLength)
        return false;
    const int length = leftText.size();
    int pos = 0;
    for (;;) {
        const int sign = indexOfSign(leftText, pos, letter == QLatin1Char('e'));
        const int idx = sign < 0 ? length : sign;
        // The term starts at its own sign; on the first pass there is none before it.
        const int start = pos == 0 ? 0 : pos - 1;
        const TextView term = midView(leftText, start, idx - start);
        if (isFreeTerm(term, letter)) {
            const QString moved = term.toString();
            leftText.remove(start, moved.size());
            if (rightText == QLatin1String("0"))
                rightText.clear();
            if (leftText.startsWith(QLatin1Char('+')))
                leftText.remove(0, 1);
            rightText += withReversedSign(moved, rightText.isEmpty());
            return true;
        }
        if (idx == length)
            return false;
        pos = idx + 1;
    }
}
