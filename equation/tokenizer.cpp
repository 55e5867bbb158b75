#include "equation/tokenizer.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/notation.h"
#include "equation/programstrings.h"
#include "equation/numbertext.h"

#include <QRegularExpression>
#include <QStringBuilder>
#include <QVector>

#include <cmath>

namespace {

bool isAsciiLowercase(QChar c)
{
    return c.unicode() >= 'a' && c.unicode() <= 'z';
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Finds the derivative marks of a term. The program's own mark is found by hand, which keeps
// a submission free of regular-expression compilation; any other pattern goes through
// QRegularExpression, built once per parse.
class MarkFinder
{
public:
    MarkFinder(const QString &pattern, QChar letter)
        : letter(letter), ownMark(pattern == diffMarkPattern)
    {
        if (ownMark)
            return;
        letterMark.setPattern(QRegularExpression::escape(QString(letter)) + pattern);
        anyLetterMark.setPattern(QStringLiteral("[a-z]") + pattern);
    }

    // Position of the first occurrence of the letter followed by a mark, or -1.
    int indexOfLetterMark(const TextView &term) const
    {
        if (!ownMark)
            return letterMark.match(term).capturedStart();
        for (int m = indexOfDiffMark(term, 1); m >= 0; m = indexOfDiffMark(term, m + 1)) {
            if (term.at(m - 1) == letter)
                return m - 1;
        }
        return -1;
    }

    // Whether a mark follows some letter a to z.
    bool hasAnyLetterMark(const TextView &term) const
    {
        if (!ownMark)
            return anyLetterMark.match(term).hasMatch();
        for (int m = indexOfDiffMark(term, 1); m >= 0; m = indexOfDiffMark(term, m + 1)) {
            if (isAsciiLowercase(term.at(m - 1)))
                return true;
        }
        return false;
    }

private:
    QChar letter;
    bool ownMark;
    QRegularExpression letterMark;
    QRegularExpression anyLetterMark;
};

// Position of the first "^" that digits follow, or -1.
int indexOfPower(const TextView &term)
{
    for (int p = 0; p + 1 < term.size(); ++p) {
        if (term.at(p) == QLatin1Char('^') && isAsciiDigit(term.at(p + 1)))
            return p;
    }
    return -1;
}

// What one term contributes to its token.
struct Term
{
    quint8 derivative = 0;
    qint8 exponent = 1;
    long double coefficient = 1.0L;
    Fraction exact{1};          // the coefficient exactly, valid when exactKnown
    bool exactKnown = true;
    bool letterCoefficient = false;
    QChar letter;
};

// Reads the digits of a power from first on; false for a power beyond maximumPower, which the
// token could only keep as some other power.
bool readPower(const TextView &term, int first, qint8 *power, int *digitCount)
{
    int value = 0;
    int p = first;
    while (p < term.size() && isAsciiDigit(term.at(p))) {
        // Saturates, so that any number of digits is read without overflow.
        value = qMin(value * 10 + (term.at(p).unicode() - '0'), maximumPower + 1);
        ++p;
    }
    *digitCount = p - first;
    *power = static_cast<qint8>(qMin(value, maximumPower));
    return value <= maximumPower;
}

// Position of the letter outside the numbers of a term, or -1: with the letter e, the e of
// 2e3 belongs to the number.
int indexOfLetter(const TextView &term, QChar letter)
{
    for (int p = 0; p < term.size();) {
        const QChar c = term.at(p);
        if (c == letter)
            return p;
        p += mayStartNumber(c)
                 ? qMax(numberLength(term, p, nullptr, letter == QLatin1Char('e')), 1)
                 : 1;
    }
    return -1;
}

bool fitsDouble(long double value)
{
    return std::isfinite(static_cast<double>(value));
}

// What is left of a term around its letter: nothing, a lone minus, a number, or a single
// letter, which makes the coefficient a function of x without a number (its value is 0). The
// number is read twice: as the extended value every later stage computes with, and exactly,
// as the rational the typed decimal denotes.
bool readCoefficient(const TextView &text, Term *term)
{
    term->letterCoefficient = false;
    term->exactKnown = true;
    if (text.isEmpty()) {
        term->coefficient = 1.0L;
        term->exact = Fraction(1);
        return true;
    }
    if (text == QLatin1String("-")) {
        term->coefficient = -1.0L;
        term->exact = Fraction(-1);
        return true;
    }
    if (isNumberText(text, &term->coefficient)) {
        term->exactKnown = Fraction::fromDecimal(text.toString(), &term->exact);
        if (term->exactKnown)
            term->coefficient = term->exact.toLongDouble();
        return true;
    }
    if (text.size() == 1 && isAsciiLowercase(text.at(0))) {
        term->coefficient = 0.0L;
        term->exact = Fraction();
        term->exactKnown = false;
        term->letterCoefficient = true;
        return true;
    }
    return false;
}

// Reads one term; false when it is not a term of the unknown function.
bool readTerm(const TextView &term, QChar letter, const MarkFinder &marks, Term *result)
{
    int i = marks.indexOfLetterMark(term);
    int cut = 4;
    if (i >= 0) {
        // A pattern other than the program's own might not place a digit there.
        if (i + 2 >= term.size() || !isAsciiDigit(term.at(i + 2)))
            return false;
        result->derivative = static_cast<quint8>(term.at(i + 2).unicode() - '0');
    } else {
        if (marks.hasAnyLetterMark(term))
            return false;
        i = indexOfLetter(term, letter);
        if (i < 0)
            return false;
        result->derivative = 0;
        cut = 1;
    }
    result->letter = term.at(i);

    // Only a power directly behind the letter or its mark belongs to it.
    const int p = indexOfPower(term);
    result->exponent = 1;
    if (p >= 0 && p == i + cut) {
        int digitCount = 0;
        if (!readPower(term, p + 1, &result->exponent, &digitCount))
            return false;
        cut += 1 + digitCount;
    }

    // A number behind the letter, its mark or its power is refused rather than joined to the
    // one in front: 2y3 would read as 23y, and y^2.5 as 0.5y^2.
    const TextView before = term.left(i);
    const TextView after = term.mid(i + cut);
    if (numberLength(after, 0) > 0)
        return false;
    // Mostly the coefficient stands on one side only and is read in place.
    if (before.isEmpty())
        return readCoefficient(after, result);
    if (after.isEmpty())
        return readCoefficient(before, result);
    const QString joined = before % after;
    return readCoefficient(wholeView(joined), result);
}

} // namespace

bool isNumberText(const TextView &text, long double *value)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    if (value)
        *value = number;
    return true;
}

QString insertPlusBeforeMinus(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.count(QLatin1Char('-')));
    for (const QChar c : text) {
        if (c == QLatin1Char('-'))
            result += QLatin1Char('+');
        result += c;
    }
    return result;
}

QString tokenText(const Token &token)
{
    return sixDecimalsText(static_cast<double>(token.value)) % token.letter
        % QLatin1Char('{') % integerText(token.derivative) % QStringLiteral("}^")
        % integerText(token.exponent);
}

bool coefficientsFit(const QString &side, QChar letter)
{
    const MarkFinder marks(diffMarkPattern, letter);
    // Indexed by the derivative order, a single digit.
    long double sums[10] = {};
    for (const TextView &text : splitTerms(side, letter == QLatin1Char('e'))) {
        Term term;
        if (readTerm(text, letter, marks, &term))
            sums[term.derivative] += term.coefficient;
    }
    for (const long double sum : sums) {
        if (!fitsDouble(sum))
            return false;
    }
    return true;
}

bool Equation::parse(const QString &pattern)
{
    // The checks refuse a longer side; a caller that skipped them still gets bounded work.
    if (leftText.size() > maximumSideLength)
        return false;
    const QVector<TextView> terms = splitTerms(leftText, letter == QLatin1Char('e'));
    const MarkFinder marks(pattern, letter);
    bool sawLetterCoefficient = false;
    for (const TextView &text : terms) {
        Term term;
        if (!readTerm(text, letter, marks, &term))
            return false;
        // The order comes from the highest mark of this same side, so a higher derivative can
        // only come from a caller that built the equation some other way; refuse it.
        if (term.derivative > order)
            return false;
        const int j = order - term.derivative;
        if (j >= tokens.size())
            return false;

        if (term.letterCoefficient) {
            sawLetterCoefficient = true;
            type.reset(ConstantCoefficients);
        } else if (!sawLetterCoefficient) {
            type.set(ConstantCoefficients);
        }

        Token &token = tokens[j];
        token.value += term.coefficient;
        token.exact += term.exact;
        token.exactKnown = token.exactKnown && term.exactKnown;
        token.letter = term.letter;
        token.derivative = term.derivative;
        token.exponent = term.exponent;
    }
    // The tokens line prints each sum narrowed to a double, where an overflow would read inf.
    for (const Token &token : qAsConst(tokens)) {
        if (!fitsDouble(token.value))
            return false;
    }
    return true;
}
