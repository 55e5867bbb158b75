#include "equation/rightterms.h"

#include "equation/expansion.h"
#include "equation/expression.h"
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

void addToPart(QVector<long double> *part, int power, long double coefficient)
{
    if (part->size() <= power)
        part->resize(power + 1);
    (*part)[power] += coefficient;
}

void addToExactPart(QVector<Fraction> *part, int power, const Fraction &coefficient)
{
    if (part->size() <= power)
        part->resize(power + 1);
    (*part)[power] = part->at(power) + coefficient;
}

void removeTopZeros(QVector<long double> *part)
{
    // Exact on purpose: terms that cancel exactly (e^x-e^x) lower the degree.
    while (!part->isEmpty() && part->last() == 0.0L)
        part->removeLast();
}

bool sameShape(const RightSideGroup &group, const ExpandedTerm &term)
{
    if (group.shapeExact && term.shapeExact)
        return group.exactRate == term.exactRate && group.exactFrequency == term.exactFrequency;
    // Exact on purpose: rates and frequencies are typed numbers, and two that differ in any
    // bit belong to different functions.
    return group.rate == term.rate && group.frequency == term.frequency;
}

void addProduct(const ExpandedTerm &term, QVector<RightSideGroup> *groups)
{
    const bool sine = term.trig == TrigKind::Sin;
    RightSideGroup *group = nullptr;
    for (RightSideGroup &candidate : *groups) {
        if (sameShape(candidate, term)) {
            group = &candidate;
            break;
        }
    }
    if (!group) {
        groups->append(RightSideGroup());
        group = &groups->last();
        group->rate = term.rate;
        group->frequency = term.frequency;
        group->shapeExact = term.shapeExact;
        group->exactKnown = term.shapeExact;
        group->exactRate = term.exactRate;
        group->exactFrequency = term.exactFrequency;
    }
    addToPart(sine ? &group->sinPart : &group->cosPart, term.power, term.coefficient);
    group->exactKnown = group->exactKnown && term.exactKnown && term.shapeExact;
    if (group->exactKnown)
        addToExactPart(sine ? &group->exactSin : &group->exactCos, term.power, term.exact);
}

// Where every number of a group is exact, its long doubles are the exact ones rounded once,
// rather than sums of rounded terms, and a part that cancels exactly loses its top terms.
void settle(RightSideGroup *group)
{
    if (group->shapeExact) {
        group->rate = group->exactRate.toLongDouble();
        group->frequency = group->exactFrequency.toLongDouble();
    }
    if (!group->exactKnown) {
        group->exactCos.clear();
        group->exactSin.clear();
        return;
    }
    for (QVector<Fraction> *part : {&group->exactCos, &group->exactSin}) {
        while (!part->isEmpty() && part->last().isZero())
            part->removeLast();
    }
    const auto rounded = [](const QVector<Fraction> &part) {
        QVector<long double> values;
        for (const Fraction &f : part)
            values.append(f.toLongDouble());
        return values;
    };
    group->cosPart = rounded(group->exactCos);
    group->sinPart = rounded(group->exactSin);
}

// The term of the side that holds position, as splitRightTerms gives them; the whole side when
// none does.
TextView termAt(const QString &side, int position)
{
    for (const TextView &term : splitRightTerms(side)) {
        const int start = static_cast<int>(term.data() - side.constData());
        if (position >= start && position < start + static_cast<int>(term.size()))
            return term;
    }
    return wholeView(side);
}

ParticularReason reasonFor(ExpansionFailure failure, const TextView &term)
{
    switch (failure) {
    case ExpansionFailure::PowerTooHigh:
        return {ParticularFailure::PowerTooHigh, QString()};
    case ExpansionFailure::TooManyTerms:
        return {ParticularFailure::TooManyTerms, QString()};
    case ExpansionFailure::Overflow:
        return {ParticularFailure::Overflow, QString()};
    case ExpansionFailure::None:
    case ExpansionFailure::OutsideClass:
        break;
    }
    // A term in the polynomial notation is named as one; any other as outside the class.
    return {hasFunctionSyntax(term) ? ParticularFailure::OutsideClass
                                    : ParticularFailure::NotPolynomialTerm,
            term.toString()};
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
                   ParticularReason *reason, bool *rewritten, QVector<int> *outside)
{
    groups->clear();
    if (outside)
        outside->clear();
    if (rewritten)
        *rewritten = false;
    Expression expression;
    int position = 0;
    int code = readExpression(rightText, &expression, &position);
    if (code == Valid)
        code = checkConstants(expression, &position);
    // The checks refuse such a side; read without them, the term concerned is named.
    if (code != Valid) {
        *reason = reasonFor(ExpansionFailure::OutsideClass, termAt(rightText, position));
        return false;
    }
    for (int summand : topSummands(expression)) {
        QVector<ExpandedTerm> terms;
        ExpansionFailure failure = ExpansionFailure::None;
        if (!expandSubtree(expression, summand, letter, &terms, &failure)) {
            if (outside && failure == ExpansionFailure::OutsideClass) {
                outside->append(summand);
                continue;
            }
            const ExpressionNode &node = expression.at(summand);
            *reason = reasonFor(failure, midView(rightText, node.position, node.length));
            return false;
        }
        if (rewritten && !isWrittenAsTerm(expression, summand))
            *rewritten = true;
        for (const ExpandedTerm &term : qAsConst(terms)) {
            // Exact on purpose: a typed 0x^9 adds nothing, while 0.0000001x^9 is a real term.
            if (term.coefficient != 0.0L)
                addProduct(term, groups);
        }
    }
    for (int i = groups->size() - 1; i >= 0; --i) {
        RightSideGroup &group = (*groups)[i];
        settle(&group);
        if (!group.exactKnown) {
            removeTopZeros(&group.cosPart);
            removeTopZeros(&group.sinPart);
        }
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
