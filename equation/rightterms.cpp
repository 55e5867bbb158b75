#include "equation/rightterms.h"

#include "equation/inputcheck.h"
#include "equation/notation.h"
#include "equation/tokenizer.h"

#include <QStringBuilder>

#include <cmath>

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// Whether text holds the characters of name from position p on.
bool hasNameAt(const TextView &text, int p, const char *name)
{
    for (int i = 0; name[i] != '\0'; ++i) {
        if (p + i >= text.size() || text.at(p + i) != QLatin1Char(name[i]))
            return false;
    }
    return true;
}

bool containsName(const TextView &text, const char *name)
{
    for (int p = 0; p < text.size(); ++p) {
        if (hasNameAt(text, p, name))
            return true;
    }
    return false;
}

// The digits after "^", saturated just above the largest accepted power so that any number of
// digits reads without overflow. False when the text is not all ASCII digits.
bool readPowerDigits(const TextView &digits, int *power)
{
    if (digits.isEmpty())
        return false;
    int value = 0;
    for (const QChar c : digits) {
        if (!isAsciiDigit(c))
            return false;
        value = qMin(value * 10 + (c.unicode() - '0'), maximumRightSideDegree + 1);
    }
    *power = value;
    return true;
}

// The number that starts at *p, if one does; *p moves behind it. False when none starts there
// or it is beyond the range of a double.
bool readNumberAt(const TextView &text, int *p, long double *value)
{
    const int length = numberLength(text, *p);
    if (length == 0 || !isNumberText(text.mid(*p, length), value))
        return false;
    *p += length;
    return true;
}

// The argument of a function, a number times x: an optional sign, an optional number (with an
// optional "*"), x, and an optional "/" and a number. Returns Valid with *factor set, or the
// check code that says what is wrong.
int readArgument(const TextView &argument, long double *factor)
{
    if (argument.isEmpty())
        return EmptyArgument;
    const int size = argument.size();
    int p = 0;
    long double value = 1.0L;
    if (isSign(argument.at(0))) {
        if (argument.at(0) == QLatin1Char('-'))
            value = -1.0L;
        ++p;
    }
    long double number = 0.0L;
    if (readNumberAt(argument, &p, &number)) {
        value *= number;
        if (p < size && argument.at(p) == QLatin1Char('*'))
            ++p;
    }
    if (p >= size || argument.at(p) != QLatin1Char('x'))
        return ArgumentNotLinear;
    ++p;
    if (p < size && argument.at(p) == QLatin1Char('/')) {
        ++p;
        // Exact on purpose: only a divisor of exactly 0 has no quotient.
        if (!readNumberAt(argument, &p, &number) || number == 0.0L)
            return ArgumentNotLinear;
        value /= number;
    }
    if (p != size)
        return ArgumentNotLinear;
    *factor = value;
    return Valid;
}

// The position of the parenthesis that closes the one at open, or -1.
int closingParenthesis(const TextView &text, int open)
{
    int depth = 0;
    for (int p = open; p < text.size(); ++p) {
        if (text.at(p) == QLatin1Char('('))
            ++depth;
        else if (text.at(p) == QLatin1Char(')') && --depth == 0)
            return p;
    }
    return -1;
}

// Reads "(argument)" at *p and what may follow it; *p moves behind. missing is the code for a
// function that no parenthesis follows.
TermReading readCall(const TextView &text, int *p, int missing, long double *factor, int *code)
{
    if (*p >= text.size() || text.at(*p) != QLatin1Char('(')) {
        *code = missing;
        return TermReading::Malformed;
    }
    const int close = closingParenthesis(text, *p);
    if (close < 0) {
        *code = UnbalancedParenthesis;
        return TermReading::Malformed;
    }
    *code = readArgument(text.mid(*p + 1, close - *p - 1), factor);
    if (*code != Valid)
        return TermReading::Malformed;
    *p = close + 1;
    return TermReading::Read;
}

// The same value of a function written to a power is not what a student means by sin(x)^2
// often enough to guess; it is refused with the way to write it.
TermReading refusePower(const TextView &text, int p, int *code)
{
    if (p < text.size() && text.at(p) == QLatin1Char('^')) {
        *code = PowerOfFunction;
        return TermReading::Malformed;
    }
    return TermReading::Read;
}

// sinh(cx) or cosh(cx) at *p, kept for the groups to take apart; *p moves behind it.
TermReading readHyperbolic(const TextView &text, int *p, RightTerm *term, int *code)
{
    const bool sinh = hasNameAt(text, *p, "sinh");
    *p += 4;
    long double factor = 0.0L;
    const TermReading call = readCall(text, p, sinh ? SinhWithoutParentheses
                                                    : CoshWithoutParentheses, &factor, code);
    if (call != TermReading::Read)
        return call;
    if (refusePower(text, *p, code) != TermReading::Read)
        return TermReading::Malformed;
    // Two of them multiply to a sum of others; the notation asks for that sum.
    if (term->hyperbolic != Hyperbolic::None)
        return TermReading::OutsideClass;
    // sinh(-cx) = -sinh(cx) and cosh(-cx) = cosh(cx), so that the exponential with the
    // positive rate always comes first.
    if (factor < 0.0L) {
        factor = -factor;
        if (sinh)
            term->coefficient = -term->coefficient;
    }
    term->hyperbolic = sinh ? Hyperbolic::Sinh : Hyperbolic::Cosh;
    term->hyperbolicRate = factor;
    return TermReading::Read;
}

// One factor at *p, multiplied into *term; *p moves behind it.
TermReading readFactor(const TextView &text, int *p, RightTerm *term, int *code)
{
    if (text.at(*p) == QLatin1Char('x')) {
        ++*p;
        int power = 1;
        if (*p < text.size() && text.at(*p) == QLatin1Char('^')) {
            int end = *p + 1;
            while (end < text.size() && isAsciiDigit(text.at(end)))
                ++end;
            if (!readPowerDigits(text.mid(*p + 1, end - *p - 1), &power))
                return TermReading::OutsideClass;
            *p = end;
        }
        term->power = qMin(term->power + power, maximumRightSideDegree + 1);
        return TermReading::Read;
    }
    long double factor = 0.0L;
    if (hasNameAt(text, *p, "e^")) {
        *p += 2;
        if (*p < text.size() && text.at(*p) == QLatin1Char('x')) {
            ++*p;
            factor = 1.0L;
        } else {
            const TermReading call = readCall(text, p, ExpPowerWithoutParentheses, &factor, code);
            if (call != TermReading::Read)
                return call;
        }
        term->rate += factor;
        return refusePower(text, *p, code);
    }
    if (hasNameAt(text, *p, "exp")) {
        *p += 3;
        const TermReading call = readCall(text, p, ExpWithoutParentheses, &factor, code);
        if (call != TermReading::Read)
            return call;
        term->rate += factor;
        return refusePower(text, *p, code);
    }
    // The hyperbolic functions are names of their own, not sin or cos followed by an h.
    if (hasNameAt(text, *p, "sinh") || hasNameAt(text, *p, "cosh"))
        return readHyperbolic(text, p, term, code);
    const bool sine = hasNameAt(text, *p, "sin");
    if (!sine && !hasNameAt(text, *p, "cos"))
        return TermReading::OutsideClass;
    *p += 3;
    const TermReading call = readCall(text, p, sine ? SinWithoutParentheses
                                                    : CosWithoutParentheses, &factor, code);
    if (call != TermReading::Read)
        return call;
    if (refusePower(text, *p, code) != TermReading::Read)
        return TermReading::Malformed;
    // A product of two of them is a sum of others; the notation asks for that sum.
    if (term->hasTrig)
        return TermReading::OutsideClass;
    // sin(-bx) = -sin(bx) and cos(-bx) = cos(bx): the frequency kept is never negative.
    if (factor < 0.0L) {
        factor = -factor;
        if (sine)
            term->coefficient = -term->coefficient;
    }
    // Exact on purpose: only a typed 0 makes sin(0x) vanish and cos(0x) the constant 1.
    if (factor == 0.0L) {
        if (sine)
            term->coefficient = 0.0L;
        return TermReading::Read;
    }
    term->hasTrig = true;
    term->sine = sine;
    term->frequency = factor;
    return TermReading::Read;
}

// The "/" at p and the number behind it, which divides the coefficient; *p moves behind.
TermReading readDivisor(const TextView &text, int *p, RightTerm *term, int *code)
{
    ++*p;
    if (*p >= text.size()) {
        *code = MisplacedOperator;
        return TermReading::Malformed;
    }
    long double divisor = 0.0L;
    // Exact on purpose: only a divisor of exactly 0 has no quotient. 1/x and 1/sin(x) are
    // well formed, but not terms of the method.
    if (!readNumberAt(text, p, &divisor) || divisor == 0.0L)
        return TermReading::OutsideClass;
    term->coefficient /= divisor;
    return TermReading::Read;
}

void addToPart(QVector<long double> *part, int power, long double coefficient)
{
    if (part->size() <= power)
        part->resize(power + 1);
    (*part)[power] += coefficient;
}

void removeTopZeros(QVector<long double> *part)
{
    // Exact on purpose: terms that cancel exactly (e^x-e^x) lower the degree.
    while (!part->isEmpty() && part->last() == 0.0L)
        part->removeLast();
}

void addProduct(const RightTerm &term, QVector<RightSideGroup> *groups)
{
    // Exact on purpose: rates and frequencies are typed numbers, and two that differ in any
    // bit belong to different functions.
    for (RightSideGroup &group : *groups) {
        if (group.rate == term.rate && group.frequency == term.frequency) {
            addToPart(term.sine ? &group.sinPart : &group.cosPart, term.power, term.coefficient);
            return;
        }
    }
    RightSideGroup group;
    group.rate = term.rate;
    group.frequency = term.frequency;
    addToPart(term.sine ? &group.sinPart : &group.cosPart, term.power, term.coefficient);
    groups->append(group);
}

// Adds the term to its group; sinh and cosh go in as their two exponentials.
void addTerm(const RightTerm &term, QVector<RightSideGroup> *groups)
{
    if (term.hyperbolic == Hyperbolic::None) {
        addProduct(term, groups);
        return;
    }
    RightTerm half = term;
    half.hyperbolic = Hyperbolic::None;
    half.coefficient = term.coefficient / 2.0L;
    half.rate = term.rate + term.hyperbolicRate;
    addProduct(half, groups);
    half.rate = term.rate - term.hyperbolicRate;
    if (term.hyperbolic == Hyperbolic::Sinh)
        half.coefficient = -half.coefficient;
    addProduct(half, groups);
}

} // namespace

QVector<TextView> splitRightTerms(const QString &side)
{
    QVector<TextView> terms;
    int start = 0;
    int depth = 0;
    for (int p = 0; p < side.size(); p += stepOver(side, p)) {
        const QChar c = side.at(p);
        if (c == QLatin1Char('(')) {
            ++depth;
            continue;
        }
        // A closing parenthesis without its opening one is the check's to refuse; here it
        // only must not hide the signs that follow.
        if (c == QLatin1Char(')')) {
            depth = qMax(depth - 1, 0);
            continue;
        }
        if (depth > 0 || !isSign(c))
            continue;
        if (p > start)
            terms.append(midView(side, start, p - start));
        start = c == QLatin1Char('+') ? p + 1 : p;
    }
    if (side.size() > start)
        terms.append(midView(side, start));
    return terms;
}

bool hasFunctionSyntax(const TextView &term)
{
    for (const QChar c : term) {
        if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('*')
            || c == QLatin1Char('/'))
            return true;
    }
    return containsName(term, "e^") || containsName(term, "exp") || containsName(term, "sin")
           || containsName(term, "cos");
}

TermReading readFunctionTerm(const TextView &text, RightTerm *term, int *code)
{
    *code = Valid;
    RightTerm result;
    const int size = text.size();
    int p = 0;
    if (p < size && isSign(text.at(p))) {
        if (text.at(p) == QLatin1Char('-'))
            result.coefficient = -1.0L;
        ++p;
    }
    // As in a polynomial term the number stands in front: behind a factor, x2 would read as 2x
    // and x^2.5 as 0.5x^2.
    long double number = 0.0L;
    bool factorBefore = readNumberAt(text, &p, &number);
    if (factorBefore)
        result.coefficient *= number;
    while (p < size) {
        const QChar c = text.at(p);
        TermReading reading = TermReading::Read;
        if (c == QLatin1Char('*')) {
            if (!factorBefore || p + 1 >= size || text.at(p + 1) == QLatin1Char('*')
                || text.at(p + 1) == QLatin1Char('/')) {
                *code = MisplacedOperator;
                return TermReading::Malformed;
            }
            ++p;
            factorBefore = false;
            continue;
        }
        if (c == QLatin1Char('/')) {
            if (!factorBefore) {
                *code = MisplacedOperator;
                return TermReading::Malformed;
            }
            reading = readDivisor(text, &p, &result, code);
        } else {
            reading = readFactor(text, &p, &result, code);
            factorBefore = true;
        }
        if (reading != TermReading::Read)
            return reading;
    }
    if (!factorBefore) {
        *code = MisplacedOperator;
        return TermReading::Malformed;
    }
    *term = result;
    return TermReading::Read;
}

bool readPolynomialTerm(const TextView &term, QChar letter, long double *coefficient,
                        int *power)
{
    if (isNumberText(term, coefficient)) {
        *power = 0;
        return true;
    }
    // With the letter x the function itself would be in the term.
    const int at = term.indexOf(QLatin1Char('x'));
    if (at < 0 || letter == QLatin1Char('x'))
        return false;

    const TextView before = term.left(at);
    if (before.isEmpty())
        *coefficient = 1.0L;
    else if (before == QLatin1String("-"))
        *coefficient = -1.0L;
    else if (!isNumberText(before, coefficient))
        return false;

    const TextView after = term.mid(at + 1);
    if (after.isEmpty()) {
        *power = 1;
        return true;
    }
    return after.at(0) == QLatin1Char('^') && readPowerDigits(after.mid(1), power);
}

bool readRightSide(const QString &rightText, QChar letter, QVector<RightSideGroup> *groups,
                   ParticularReason *reason)
{
    groups->clear();
    for (const TextView &text : splitRightTerms(rightText)) {
        RightTerm term;
        if (!hasFunctionSyntax(text)) {
            if (!readPolynomialTerm(text, letter, &term.coefficient, &term.power)) {
                *reason = {ParticularFailure::NotPolynomialTerm, text.toString()};
                return false;
            }
        } else {
            int code = Valid;
            // With the letter x the function itself would be in the term.
            if (letter == QLatin1Char('x')
                || readFunctionTerm(text, &term, &code) != TermReading::Read) {
                *reason = {ParticularFailure::OutsideClass, text.toString()};
                return false;
            }
        }
        if (term.power > maximumRightSideDegree) {
            *reason = {ParticularFailure::PowerTooHigh, QString()};
            return false;
        }
        // Exact on purpose: a typed 0x^9 adds nothing, while 0.0000001x^9 is a real term.
        if (term.coefficient == 0.0L)
            continue;
        addTerm(term, groups);
    }
    for (int i = groups->size() - 1; i >= 0; --i) {
        RightSideGroup &group = (*groups)[i];
        removeTopZeros(&group.cosPart);
        removeTopZeros(&group.sinPart);
        if (group.cosPart.isEmpty() && group.sinPart.isEmpty())
            groups->removeAt(i);
    }
    return true;
}

long double rightSideGroupValue(const RightSideGroup &group, long double x, long double growth,
                                long double sine, long double cosine)
{
    const auto horner = [x](const QVector<long double> &part) {
        long double sum = 0.0L;
        for (int k = part.size() - 1; k >= 0; --k)
            sum = sum * x + part.at(k);
        return sum;
    };
    long double value = horner(group.cosPart);
    // Exact on purpose: the reader writes a literal 0 for a group without sine or cosine.
    if (group.frequency != 0.0L)
        value = value * cosine + horner(group.sinPart) * sine;
    return value * growth;
}
