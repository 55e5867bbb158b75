#include "equation/inputcheck.h"

#include "equation/expression.h"
#include "equation/notation.h"
#include "equation/plainside.h"
#include "equation/programstrings.h"
#include "equation/rightterms.h"
#include "equation/tokenizer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>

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

// What the scan of a side does with a character. The character rules come first and in this
// order: refuse it when it is not acceptable, then when it is the forbidden letter, then read it
// as a brace. Only then does it count for the numbers: an ASCII digit or a point can start one,
// and a caret a power.
enum class CharacterKind : quint8
{
    Refused,
    Forbidden,
    OpenBrace,
    CloseBrace,
    NumberStart,
    Caret,
    Plain
};

CharacterKind kindOf(QChar c, const QString &allowed, QChar forbiddenLetter)
{
    if (!isDecimalDigit(c) && !isLowercaseLetter(c) && !allowed.contains(c))
        return CharacterKind::Refused;
    if (c == forbiddenLetter)
        return CharacterKind::Forbidden;
    if (c == QLatin1Char('{'))
        return CharacterKind::OpenBrace;
    if (c == QLatin1Char('}'))
        return CharacterKind::CloseBrace;
    if (mayStartNumber(c))
        return CharacterKind::NumberStart;
    if (c == QLatin1Char('^'))
        return CharacterKind::Caret;
    return CharacterKind::Plain;
}

// kindOf for every character below code 128, filled by ranges and by the few characters that
// differ. The regrouping loop checks both sides after every move, so the scan runs over every
// character of a long side hundreds of times and must not search per character.
class AsciiKinds
{
public:
    AsciiKinds(const QString &allowed, QChar forbiddenLetter)
    {
        std::fill(std::begin(kinds), std::end(kinds), CharacterKind::Refused);
        std::fill(kinds + '0', kinds + '9' + 1, CharacterKind::NumberStart);
        std::fill(kinds + 'a', kinds + 'z' + 1, CharacterKind::Plain);
        for (const QChar c : allowed) {
            if (c.unicode() < 128)
                kinds[c.unicode()] = kindOf(c, allowed, forbiddenLetter);
        }
        const ushort forbidden = forbiddenLetter.unicode();
        if (forbidden < 128 && kinds[forbidden] != CharacterKind::Refused)
            kinds[forbidden] = CharacterKind::Forbidden;
    }

    // c must be below code 128.
    CharacterKind of(QChar c) const { return kinds[c.unicode()]; }

private:
    CharacterKind kinds[128];
};

// The number rules of a side and what the scan found.
struct NumberScan
{
    // On the left side a number stands in front of its letter or mark, and a power fits a token.
    bool isLeftSide = false;
    int code = Valid;       // the rule the first failing number breaks
    // A number came within a factor of the term count of the largest double, the only way like
    // terms can add up beyond it.
    bool large = false;
    // The unknown function is e: 2e+1 is the term 2e and the term 1 (letterE of numberLength).
    bool letterE = false;
};

// Whether the number of length characters at from fits a double.
bool numberFits(const QString &side, int from, int length, bool hasExponent, bool *large)
{
    // Plain decimals of fewer than 300 characters stay between 1e-300 and 1e300 and need no
    // conversion.
    if (!hasExponent && length < 300)
        return true;
    long double value = 0.0L;
    if (!isNumberText(midView(side, from, length), &value))
        return false;
    if (fabsl(value) >= 1e300L)
        *large = true;
    return true;
}

// The power behind a "^" that a number follows: digits only, at most maximumPower.
bool powerFits(const TextView &number)
{
    int value = 0;
    for (const QChar c : number) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
        // Saturates, so that any number of digits is read without overflow.
        value = qMin(value * 10 + (c.unicode() - '0'), maximumPower + 1);
    }
    return value <= maximumPower;
}

// The length of a run of digits that no point or exponent follows, the common number, read
// without a call; 0 for anything else, which numberLength then reads.
int plainDigitsLength(const QChar *chars, int size, int from)
{
    int p = from;
    while (p < size && chars[p].unicode() >= '0' && chars[p].unicode() <= '9')
        ++p;
    if (p < size
        && (chars[p] == QLatin1Char('.') || chars[p] == QLatin1Char('e')
            || chars[p] == QLatin1Char('E')))
        return 0;
    return p - from;
}

// Reads the number that may start at p whole, as the tokenizer and the regrouping read it, and
// records the first rule it breaks. Returns the position behind it.
int readNumber(const QString &side, int p, NumberScan *numbers)
{
    const QChar *chars = side.constData();
    bool hasExponent = false;
    int length = plainDigitsLength(chars, side.size(), p);
    if (length == 0)
        length = numberLength(side, p, &hasExponent, numbers->letterE);
    if (length == 0)
        return p + 1;
    if (numbers->code != Valid)
        return p + length;
    if (numbers->isLeftSide && p > 0
        && (isLowercaseLetter(chars[p - 1]) || chars[p - 1] == QLatin1Char('}')))
        numbers->code = NumberAfterLetter;
    else if (!numberFits(side, p, length, hasExponent, &numbers->large))
        numbers->code = NumberOutOfRange;
    return p + length;
}

// Reads the power behind the caret at p, and returns the position behind it.
int readPower(const QString &side, int p, NumberScan *numbers)
{
    const int length = numberLength(side, p + 1);
    if (length > 0 && numbers->code == Valid && !powerFits(midView(side, p + 1, length)))
        numbers->code = PowerOutOfRange;
    return p + 1 + length;
}

// checkCharacters, and with numbers (may be null) the number rules in the same pass. A broken
// character rule counts wherever it stands, before any number, as if the numbers were read after
// the characters.
int scanSide(const QString &text, const QString &allowed, QChar forbiddenLetter,
             NumberScan *numbers)
{
    const AsciiKinds asciiKinds(allowed, forbiddenLetter);
    const QChar *chars = text.constData();
    int depth = 0;
    // The characters of the number or power read last start no other.
    int numberEnd = 0;
    for (int p = 0; p < text.size(); ++p) {
        const QChar c = chars[p];
        const CharacterKind kind =
            c.unicode() < 128 ? asciiKinds.of(c) : kindOf(c, allowed, forbiddenLetter);
        if (kind == CharacterKind::Plain)
            continue;
        switch (kind) {
        case CharacterKind::Refused:
            return UnknownCharacter;
        case CharacterKind::Forbidden:
            return MisplacedVariable;
        case CharacterKind::OpenBrace:
            if (p == 0 || !isLowercaseLetter(chars[p - 1]))
                return MissingVariable;
            // Counted in int and capped, so a deep nest fails instead of wrapping the counter.
            if (++depth > maximumBraceDepth)
                return BraceError;
            break;
        case CharacterKind::CloseBrace:
            // Exactly one digit 1 to 9 since the last opening brace. Every opening brace so far
            // was accepted, and the one two places back is the last, since a digit follows it.
            if (p < 2 || chars[p - 2] != QLatin1Char('{') || !isMarkDigit(chars[p - 1]))
                return BraceError;
            if (--depth < 0)
                return BraceError;
            break;
        case CharacterKind::NumberStart:
            if (numbers && p >= numberEnd)
                numberEnd = readNumber(text, p, numbers);
            break;
        case CharacterKind::Caret:
            if (numbers && numbers->isLeftSide && p >= numberEnd)
                numberEnd = readPower(text, p, numbers);
            break;
        case CharacterKind::Plain:
            break;
        }
    }
    if (depth != 0)
        return BraceError;
    return numbers ? numbers->code : Valid;
}

// The characters as typed, and the numbers as the submission reads them: with the blanks, the
// only characters it removes, taken out.
int scanSubmittedSide(const QString &text, const QString &allowed, QChar forbiddenLetter,
                      NumberScan *numbers)
{
    if (!text.contains(QLatin1Char(' ')))
        return scanSide(text, allowed, forbiddenLetter, numbers);
    const int code = scanSide(text, allowed, forbiddenLetter, nullptr);
    if (code != Valid)
        return code;
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    return scanSide(compact, allowed, forbiddenLetter, numbers);
}

// The characters a term with functions adds to the notation.
const QString functionSymbols = QStringLiteral("()*/");

bool isFunctionSymbol(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('*')
           || c == QLatin1Char('/');
}

bool hasFunctionSymbol(const QString &side)
{
    return std::any_of(side.cbegin(), side.cend(), isFunctionSymbol);
}

// Whether the side may hold a function at all: a parenthesis, "*", "/", or the end of a name
// e^, exp, sin or cos. Most sides hold none, and the regrouping loop checks both sides after
// every move; as in isPlainSide, the tests are combined with bit operations instead of
// branches, so that the compiler reads many characters at a time.
bool mayHoldFunction(const QString &side)
{
    const QChar *chars = side.constData();
    const int size = side.size();
    const auto isSymbol = [](ushort c) -> ushort {
        return (c == '(') | (c == ')') | (c == '*') | (c == '/');
    };
    ushort found = 0;
    if (size > 0)
        found |= isSymbol(chars[0].unicode());
    if (size > 1) {
        // Read into locals first: a call inside an operand of & makes clang ask for &&.
        const ushort c = chars[1].unicode();
        const ushort b = chars[0].unicode();
        found |= isSymbol(c) | ((c == '^') & (b == 'e'));
    }
    for (int p = 2; p < size; ++p) {
        const ushort c = chars[p].unicode();
        const ushort b = chars[p - 1].unicode();
        const ushort a = chars[p - 2].unicode();
        found |= isSymbol(c) | ((c == '^') & (b == 'e'))
                 | ((c == 'p') & (b == 'x') & (a == 'e'))
                 | ((c == 'n') & (b == 'i') & (a == 's'))
                 | ((c == 's') & (b == 'o') & (a == 'c'));
    }
    return found != 0;
}

// Whether a "^" follows a digit or a point, as in 0^0 or 2^3: the one power in the polynomial
// notation whose value the expression's reading must check.
bool hasPowerOfNumber(const QString &side)
{
    for (int p = 1; p < side.size(); ++p) {
        if (side.at(p) == QLatin1Char('^') && mayStartNumber(side.at(p - 1)))
            return true;
    }
    return false;
}

// A side or a free term read as an expression, and its parts without x evaluated.
int checkExpression(const QString &text)
{
    Expression expression;
    const int code = readExpression(text, &expression, nullptr);
    return code != Valid ? code : checkConstants(expression, nullptr);
}

// The terms with functions of a side whose characters and numbers passed. The right side is read
// whole as an expression. On the left side only a free term may hold a function, as regrouping
// moves it to the right; a parenthesis, "*" or "/" in a term of the unknown function stays an
// unrecognized character. A term that is well formed but outside the method's class passes: the
// solution says why it has no particular solution.
int checkFunctionTerms(const QString &typed, bool isLeftSide)
{
    QString side = typed;
    if (side.contains(QLatin1Char(' ')))
        side.remove(QLatin1Char(' '));
    if (!isLeftSide) {
        // A sign between terms first, as on the left side, so that the message can show it.
        if (indexOfStraySign(typed) >= 0)
            return StraySign;
        if (!mayHoldFunction(typed) && !hasPowerOfNumber(side))
            return Valid;
        return checkExpression(side);
    }
    if (!mayHoldFunction(typed))
        return Valid;
    const QChar letter = tagLetter(diffVariableTag(side, nullptr));
    for (const TextView &term : splitRightTerms(side)) {
        if (!hasFunctionSyntax(term))
            continue;
        const bool holdsFunction = term.contains(QLatin1Char('{'))
                                   || (letter != QChar(0) && term.contains(letter));
        if (holdsFunction) {
            if (std::any_of(term.cbegin(), term.cend(), isFunctionSymbol))
                return namesFunction(term) ? NonConstantCoefficient : UnknownCharacter;
            continue;
        }
        const int code = checkExpression(term.toString());
        if (code != Valid)
            return code;
    }
    return Valid;
}

// A brace error that is a mark with a wrong order, named as such.
int refinedBraceError(const QString &side)
{
    const int open = indexOfBadOrder(side);
    if (open < 0)
        return BraceError;
    for (int p = open + 1; side.at(p) != QLatin1Char('}'); ++p) {
        if (side.at(p) != QLatin1Char('0'))
            return OrderOutOfRange;
    }
    return OrderZero;
}

bool isSignCharacter(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// Signs without a term and derivative marks with different letters, the rules of the left side
// that hold between its terms.
int checkTermSequence(const QString &side)
{
    if (indexOfStraySign(side) >= 0)
        return StraySign;
    bool sameLetter = true;
    const QString tag = diffVariableTag(side, &sameLetter);
    if (!tag.isEmpty() && !sameLetter)
        return MixedLetters;
    return Valid;
}

} // namespace

bool namesFunction(const TextView &term)
{
    for (const char *name : {"sin", "cos", "exp", "e^"}) {
        if (term.contains(QLatin1String(name)))
            return true;
    }
    return false;
}

int indexOfBadOrder(const QString &side)
{
    for (int open = side.indexOf(QLatin1Char('{')); open >= 0;
         open = side.indexOf(QLatin1Char('{'), open + 1)) {
        int close = open + 1;
        while (close < side.size() && side.at(close).unicode() >= '0'
               && side.at(close).unicode() <= '9')
            ++close;
        const int digits = close - open - 1;
        if (digits == 0 || close >= side.size() || side.at(close) != QLatin1Char('}'))
            continue;
        if (digits == 1 && isMarkDigit(side.at(open + 1)))
            continue;
        if (open > 0 && isLowercaseLetter(side.at(open - 1)))
            return open;
    }
    return -1;
}

namespace {

// indexOfStraySign on a side without blanks, the position counted in it.
int indexOfStraySignInCompact(const QString &side)
{
    int depth = 0;
    int pendingSign = -1;   // a sign at depth 0 that no term has followed yet
    for (int p = 0; p < side.size();) {
        const QChar c = side.at(p);
        if (depth == 0 && isSignCharacter(c)) {
            if (pendingSign >= 0)
                return pendingSign;
            pendingSign = p++;
            continue;
        }
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            depth = qMax(depth - 1, 0);
        pendingSign = -1;
        p += stepOver(side, p);
    }
    return pendingSign;
}

} // namespace

int indexOfStraySign(const QString &side)
{
    // The regrouping loop checks the left side after every move, and its sides hold no blanks:
    // they are read in place, without a copy.
    if (!side.contains(QLatin1Char(' ')))
        return indexOfStraySignInCompact(side);
    QString compact;        // the side as submitted, so that numbers are read as they will be
    QVector<int> typedPosition;
    compact.reserve(side.size());
    for (int p = 0; p < side.size(); ++p) {
        if (side.at(p) != QLatin1Char(' ')) {
            compact += side.at(p);
            typedPosition.append(p);
        }
    }
    const int p = indexOfStraySignInCompact(compact);
    return p >= 0 ? typedPosition.at(p) : -1;
}

int checkCharacters(const QString &text, const QString &allowed, QChar forbiddenLetter)
{
    return scanSide(text, allowed, forbiddenLetter, nullptr);
}

int indexOfDiffMark(const TextView &text, int from)
{
    const int size = text.size();
    for (int p = qMax(from, 0); p + 2 < size; ++p) {
        if (text.at(p) == QLatin1Char('{') && isMarkDigit(text.at(p + 1))
            && text.at(p + 2) == QLatin1Char('}'))
            return p;
    }
    return -1;
}

namespace {

// checkLeftSide up to the rules between the terms.
int checkLeftSideTerms(const QString &text)
{
    if (isPlainSide(text, QChar(0), true))
        return checkFunctionTerms(text, true);
    NumberScan numbers;
    numbers.isLeftSide = true;
    numbers.letterE = tagLetter(diffVariableTag(text, nullptr)) == QLatin1Char('e');
    // Parentheses, "*" and "/" pass the characters only to be judged term by term below.
    const QString allowed = allowedSymbols + QStringLiteral("{}")
                            + (hasFunctionSymbol(text) ? functionSymbols : QString());
    const int code = scanSubmittedSide(text, allowed, QChar(0), &numbers);
    if (code == BraceError)
        return refinedBraceError(text);
    if (code != Valid)
        return code;
    if (!numbers.large)
        return checkFunctionTerms(text, true);
    // Only a number near the end of the range can make like terms add up beyond it.
    QString side = text;
    side.remove(QLatin1Char(' '));
    const QChar letter = tagLetter(diffVariableTag(side, nullptr));
    if (letter.isLetter() && !coefficientsFit(side, letter))
        return CoefficientOutOfRange;
    return checkFunctionTerms(text, true);
}

} // namespace

int checkLeftSide(const QString &text)
{
    // First, so that a pasted book costs no more than its length to refuse.
    if (text.size() > maximumSideLength)
        return SideTooLong;
    const int code = checkLeftSideTerms(text);
    return code == Valid ? checkTermSequence(text) : code;
}

QString sameLetterSide(const QString &side)
{
    QString fixed = side;
    QChar letter;
    for (int m = indexOfDiffMark(side); m >= 0; m = indexOfDiffMark(side, m + 3)) {
        if (m == 0)
            continue;
        if (letter.isNull())
            letter = side.at(m - 1);
        fixed[m - 1] = letter;
    }
    return fixed;
}

int checkRightSide(const QString &text, const QString &tag)
{
    if (text.size() > maximumSideLength)
        return SideTooLong;
    // White space alone looks empty, and Submit reads it as the empty side, 0: a tab pasted
    // with nothing else is no reason to refuse it.
    if (text.trimmed().isEmpty())
        return Valid;
    const QChar forbidden = tagLetter(tag);
    if (!isPlainSide(text, forbidden, false)) {
        NumberScan numbers;
        const int code =
            scanSubmittedSide(text, allowedSymbols + functionSymbols, forbidden, &numbers);
        if (code != Valid)
            return code;
    }
    return checkFunctionTerms(text, false);
}
