/*
 * Turns the result codes of the input checks into the line shown to the user. parseErrorText maps
 * a code to a fixed, translated sentence, and sideErrorText adds what only the side itself can
 * tell: the character, sign, name or term at fault and its position. To find that detail, the
 * helpers scan the side again with the functions the checks use, such as indexOfStraySign and
 * indexOfBadOrder, because a code carries no position. The side passed in must therefore be the
 * text that was checked, or the detail may be absent or point elsewhere. Nothing is kept between
 * calls.
 */
#include "equation/inputcheck.h"

#include "equation/expression.h"
#include "equation/rightterms.h"

#include <QCoreApplication>

// The message texts of the input checks.

QString parseErrorText(int code, QChar letter)
{
    // The window shows these in its language; the command line installs no translator and keeps
    // them in English.
    QString text = QCoreApplication::translate("ParseError", "parsing error: ");
    // A message about a mark shows it with the letter typed, or with y where none is known.
    const QChar letterOrY = letter.isNull() ? QChar(QLatin1Char('y')) : letter;
    // The switch is on an int, so a compiler does not warn when a new CharacterCheck value has no
    // case here; it would show as "unknown error". Each literal is also the key its translation is
    // looked up by, so rewording one without updating the translations brings back the English
    // text.
    switch (code) {
    // Stays short and without a final stop because sideErrorText may append a part that starts
    // with a colon. The same holds for the stray sign, the mixed letters, the unknown function and
    // the non-constant coefficient.
    case UnknownCharacter:
        text += QCoreApplication::translate("ParseError", "character not recognized");
        break;
    case BraceError:
        text += QCoreApplication::translate("ParseError", "empty, missing or mismatched brace(s)");
        break;
    case MisplacedVariable:
        text += QCoreApplication::translate(
                    "ParseError",
                    "%1 is the unknown function: it and its derivatives belong on the left side")
                    .arg(letter);
        break;
    case MissingVariable:
        text += QCoreApplication::translate("ParseError", "missing variable");
        break;
    case NumberAfterLetter:
        text += QCoreApplication::translate("ParseError", "number after a letter: write it in front, as in 3y{1} for y{1}3");
        break;
    case NumberOutOfRange:
        text += QCoreApplication::translate("ParseError", "number out of range: keep its size between 1e-307 and 1.7e308");
        break;
    // The limit comes from the constant, so this text follows a change of maximumPower. The
    // 1.7e308 in the neighbouring texts is written out and does not follow anything.
    case PowerOutOfRange:
        text += QCoreApplication::translate("ParseError", "power out of range: write a whole number from 0 to %1")
                    .arg(maximumPower);
        break;
    case CoefficientOutOfRange:
        text += QCoreApplication::translate("ParseError", "like terms add up to more than 1.7e308: use smaller coefficients");
        break;
    case SideTooLong:
        text += QCoreApplication::translate("ParseError", "side longer than %1 characters: shorten it")
                    .arg(maximumSideLength);
        break;
    case SinWithoutParentheses:
        text += QCoreApplication::translate("ParseError", "sin needs its argument in parentheses: sin(2x)");
        break;
    case CosWithoutParentheses:
        text += QCoreApplication::translate("ParseError", "cos needs its argument in parentheses: cos(2x)");
        break;
    case ExpWithoutParentheses:
        text += QCoreApplication::translate("ParseError", "exp needs its argument in parentheses: exp(2x)");
        break;
    case ExpPowerWithoutParentheses:
        text += QCoreApplication::translate("ParseError", "e^ needs its exponent in parentheses unless it is x: e^(2x), "
                               "e^(-x)");
        break;
    case SinhWithoutParentheses:
        text += QCoreApplication::translate("ParseError", "sinh needs its argument in parentheses: sinh(2x)");
        break;
    case CoshWithoutParentheses:
        text += QCoreApplication::translate("ParseError", "cosh needs its argument in parentheses: cosh(2x)");
        break;
    case UnbalancedParenthesis:
        text += QCoreApplication::translate("ParseError", "missing or mismatched parenthesis: close each one you open, "
                               "as in e^(2x)");
        break;
    case MisplacedParenthesis:
        text += QCoreApplication::translate("ParseError", "parentheses only hold the argument of a function, as in "
                               "sin(2x) or e^(-x)");
        break;
    case EmptyArgument:
        text += QCoreApplication::translate("ParseError", "empty parentheses: write the argument, as in cos(2x)");
        break;
    case ArgumentNotLinear:
        text += QCoreApplication::translate("ParseError", "the argument of e^, exp, sin or cos must be a number times x, "
                               "as in sin(2x), e^(-x) or cos(x/2)");
        break;
    case PowerOfFunction:
        text += QCoreApplication::translate("ParseError", "a power of sin, cos or e^ is not read: write sin(x)^2 as "
                               "0.5-0.5cos(2x) and e^(x)^2 as e^(2x)");
        break;
    case MisplacedOperator:
        text += QCoreApplication::translate("ParseError", "* stands between two factors and / in front of the number "
                               "that divides, as in 2*sin(x) or sin(x)/2");
        break;
    case StraySign:
        text += QCoreApplication::translate("ParseError", "sign without a term");
        break;
    case MixedLetters:
        text += QCoreApplication::translate("ParseError",
                                            "every derivative must use the same letter");
        break;
    case UnknownFunction:
        text += QCoreApplication::translate("ParseError", "function not recognized");
        break;
    case FunctionWithoutParentheses:
        text += QCoreApplication::translate("ParseError", "a function needs its argument in "
                                            "parentheses: tan(x), ln(x), sqrt(x)");
        break;
    case DivisionByZero:
        text += QCoreApplication::translate("ParseError", "division by zero: a quotient such as "
                                            "1/0 has no value");
        break;
    case ZeroPowerZero:
        text += QCoreApplication::translate("ParseError", "0^0 has no value: write 1 or 0, "
                                            "whichever is meant");
        break;
    case OutsideDomain:
        text += QCoreApplication::translate("ParseError", "a function outside its domain, as ln of "
                                            "a number that is not above 0 or sqrt of a negative "
                                            "number");
        break;
    case NestingTooDeep:
        text += QCoreApplication::translate("ParseError", "nested more than %1 levels deep: write "
                                            "it more simply")
                    .arg(maximumNestingDepth);
        break;
    case AmbiguousPower:
        text += QCoreApplication::translate("ParseError", "e^x^2 can be read two ways: write "
                                            "e^(x^2) or (e^x)^2");
        break;
    case MissingExponent:
        text += QCoreApplication::translate("ParseError", "^ needs a power after it, as in x^2 or "
                                            "e^(2x)");
        break;
    case OrderOutOfRange:
        // One arg call fills both places, since it replaces every occurrence of the lowest marker:
        // with q the text ends in "q{1} to q{9}".
        text += QCoreApplication::translate("ParseError",
                                            "orders of derivatives are 1 to 9: %1{1} to %1{9}")
                    .arg(letterOrY);
        break;
    case OrderZero:
        text += QCoreApplication::translate("ParseError",
                                            "%1{0} is the function itself: write it as %1")
                    .arg(letterOrY);
        break;
    case NonConstantCoefficient:
        text += QCoreApplication::translate("ParseError",
                                            "the coefficients of the unknown function must be "
                                            "numbers, not functions of x");
        break;
    // Also reached by Valid, which has no case, so callers should ask for a text only after a
    // check has failed.
    default:
        text += QCoreApplication::translate("ParseError", "unknown error");
        break;
    }
    return text;
}

namespace {

// Whether the notation has a use for c at all (free terms of the left side take functions
// too); what it does with it where it stands is the scanner's business.
bool isNotationCharacter(QChar c)
{
    // The blank belongs to the set because a submission drops blanks before reading the numbers
    // and terms. Without it, the search in sideErrorText would stop at the first blank and blame
    // it instead of the character that was refused.
    const ushort u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
        return true;
    return QStringLiteral("+-.{} ()*/^").contains(c);
}

// Advice for a character that isNotationCharacter turned down. The specific cases come first and
// "remove it" is the fallback; the uppercase test covers A to Z only, so an accented capital gets
// the fallback.
QString characterHint(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return QCoreApplication::translate("ParseError", "use lowercase letters");
    if (c == QLatin1Char('\''))
        return QCoreApplication::translate("ParseError",
                                           "write the n-th derivative as y{n}, e.g. y{2} for y''");
    if (c == QLatin1Char(','))
        return QCoreApplication::translate("ParseError", "write decimals with a point: 1.5");
    if (c == QLatin1Char('='))
        return QCoreApplication::translate("ParseError", "type each side in its own field");
    return QCoreApplication::translate("ParseError", "remove it");
}

} // namespace

namespace {

// The first term of a left side that multiplies the unknown function (or a derivative) by a
// function of x; empty when there is none.
QString termWithFunctionCoefficient(const QString &side)
{
    // Blanks go first, as in checkFunctionTerms, so that the terms are split here as they were
    // when the check returned NonConstantCoefficient. The term shown is therefore free of blanks
    // too.
    QString compact = side;
    compact.remove(QLatin1Char(' '));
    const QChar letter = tagLetter(diffVariableTag(compact, nullptr));
    for (const TextView &term : splitRightTerms(compact)) {
        // A brace is enough to recognise a derivative. The letter is needed for a term in the bare
        // function, and it is NUL when the side has no usable mark to take it from.
        const bool holdsFunction =
            term.contains(QLatin1Char('{')) || (!letter.isNull() && term.contains(letter));
        if (!holdsFunction || !namesFunction(term))
            continue;
        // The term as typed, but for the plus that joins it to the one before.
        const QString text = term.toString();
        // For "y{2} + sin(x)y" the second term is the one found, and it is shown as "sin(x)y". A
        // leading minus is kept, since it is part of the coefficient.
        return text.startsWith(QLatin1Char('+')) ? text.mid(1) : text;
    }
    return QString();
}

// What follows the message of a stray sign: the signs and where they stand.
QString straySignDetail(const QString &side)
{
    // The position refers to the side as typed, blanks included, so it can index side directly and
    // be shown after adding 1.
    const int p = indexOfStraySign(side);
    if (p < 0)
        return QString();
    // Blanks may separate the two signs, so the character that matters is the next one that is not
    // a blank.
    int next = p + 1;
    while (next < side.size() && side.at(next) == QLatin1Char(' '))
        ++next;
    // Only blanks follow the sign, as in "3x - ", so there is no second sign to show and
    // side.at(next) would be out of range.
    if (next >= side.size())
        return QCoreApplication::translate("ParseError",
                                           ": '%1' at the end: remove it or write the term "
                                           "that follows")
            .arg(side.at(p));
    // What follows here is a second sign, because indexOfStraySign reports a sign only before
    // another one or at the end. In "x + - 3" p is 2 and next is 4, which gives '+-' at position
    // 3. Of three signs in a row the first two are shown.
    return QCoreApplication::translate("ParseError",
                                       ": '%1' at position %2: write one sign between two terms")
        .arg(QString(side.at(p)) + side.at(next))
        .arg(p + 1);
}

// What follows the message of an unknown function: its name, where it stands and the names
// the notation knows.
QString unknownFunctionDetail(const QString &side)
{
    QString name;
    int position = 0;
    // name and position are used only when the search succeeds; otherwise the message keeps its
    // short form.
    if (!findUnknownFunction(side, &name, &position))
        return QString();
    return QCoreApplication::translate("ParseError", ": '%1' at position %2: %3")
        .arg(name)
        .arg(position + 1)
        .arg(QCoreApplication::translate("ParseError", "use e^, exp, sin, cos, tan, cot, sec, "
                                                       "csc, sinh, cosh, tanh, ln or sqrt"));
}

} // namespace

// Codes with a detail of their own return from the switch. The rest share the plain text, and
// UnknownCharacter alone goes on to search the side for the character to name.
QString sideErrorText(const QString &side, int code, QChar letter)
{
    switch (code) {
    case StraySign:
        return parseErrorText(code, letter) + straySignDetail(side);
    case UnknownFunction:
        return parseErrorText(code, letter) + unknownFunctionDetail(side);
    case MixedLetters:
        return parseErrorText(code, letter) + QStringLiteral(": ") + sameLetterSide(side);
    case OrderOutOfRange:
    case OrderZero: {
        // The letter in front of the bad mark replaces the one passed in, so "3q{12}" is answered
        // with q{1} to q{9}. indexOfBadOrder gives -1 when it finds no such mark, and the test on
        // open then keeps side.at from a negative index.
        const int open = indexOfBadOrder(side);
        return parseErrorText(code, open > 0 ? side.at(open - 1) : letter);
    }
    case NonConstantCoefficient: {
        // An empty term means none was found, and the colon is then left out along with it.
        const QString term = termWithFunctionCoefficient(side);
        return parseErrorText(code, letter)
               + (term.isEmpty() ? QString() : QStringLiteral(": ") + term);
    }
    default:
        break;
    }
    QString text = parseErrorText(code, letter);
    if (code != UnknownCharacter)
        return text;
    // Stops at the first character outside the notation: in "y{2}+3Y" that is index 6, reported as
    // 'Y' at position 7 with the hint to use lowercase letters. toUpper is there because arg
    // writes hexadecimal digits in lowercase; a zero-width space reads U+200B.
    for (int i = 0; i < side.size(); ++i) {
        const QChar c = side.at(i);
        if (isNotationCharacter(c))
            continue;
        // A character that draws nothing is named by its code, so that the message shows it.
        const QString shown = c.isPrint() ? QString(c)
                                          : QStringLiteral("U+%1").arg(c.unicode(), 4, 16,
                                                                        QLatin1Char('0')).toUpper();
        return text
               + QCoreApplication::translate("ParseError", ": '%1' at position %2: %3")
                     .arg(shown)
                     .arg(i + 1)
                     .arg(characterHint(c));
    }
    // Reached when each character belongs to the notation but one was refused where it stands,
    // such as a brace on the right side. Naming a character and advising its removal would mislead
    // there, so the short text stands alone.
    return text;
}
