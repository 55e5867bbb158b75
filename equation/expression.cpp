/*
 * Reads the text of one side into a flat array of nodes by recursive descent, then answers
 * questions about what was read. The reader goes down through sum, term, unary, power and primary,
 * which share one cursor, and appends a node only after its children, so the root comes last and a
 * subtree fills an unbroken run of indices. The first failure ends the reading and gives the code
 * and position returned. The check of constants relies on the node order: one pass from the front
 * has the children's values ready for each parent. The test for a plainly written term judges the
 * shape of the nodes, not their value, so it needs the marks for parentheses and misplaced numbers
 * that the reader leaves.
 */
#include "equation/expression.h"

#include "equation/inputcheck.h"
#include "equation/notation.h"
#include "equation/tokenizer.h"

#include <cmath>

namespace {

// Compares code units instead of asking Qt for a lowercase letter, so that letters beyond ASCII
// stay out of names and reach the last letter case of primary().
bool isAsciiLowercase(QChar c)
{
    return c.unicode() >= 'a' && c.unicode() <= 'z';
}

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

struct NameEntry
{
    const char *name;
    FunctionName function;
    int missingCode;    // the code for the name without its parenthesis
};

// Longest first, so that sinh is never read as sin and an h.
const NameEntry functionNames[] = {
    {"sinh", FunctionName::Sinh, SinhWithoutParentheses},
    {"cosh", FunctionName::Cosh, CoshWithoutParentheses},
    {"tanh", FunctionName::Tanh, FunctionWithoutParentheses},
    {"sqrt", FunctionName::Sqrt, FunctionWithoutParentheses},
    {"exp", FunctionName::Exp, ExpWithoutParentheses},
    {"sin", FunctionName::Sin, SinWithoutParentheses},
    {"cos", FunctionName::Cos, CosWithoutParentheses},
    {"tan", FunctionName::Tan, FunctionWithoutParentheses},
    {"cot", FunctionName::Cot, FunctionWithoutParentheses},
    {"sec", FunctionName::Sec, FunctionWithoutParentheses},
    {"csc", FunctionName::Csc, FunctionWithoutParentheses},
    {"ln", FunctionName::Ln, FunctionWithoutParentheses},
};

// The bound is tested for each character, so p may lie at the end of the text and a name cut off
// by the end does not match.
bool hasNameAt(const QString &text, int p, const char *name)
{
    for (int i = 0; name[i] != '\0'; ++i) {
        if (p + i >= text.size() || text.at(p + i) != QLatin1Char(name[i]))
            return false;
    }
    return true;
}

int nameLength(const char *name)
{
    int length = 0;
    while (name[length] != '\0')
        ++length;
    return length;
}

// The function whose name starts at p, or null.
const NameEntry *functionAt(const QString &text, int p)
{
    for (const NameEntry &entry : functionNames) {
        if (hasNameAt(text, p, entry.name))
            return &entry;
    }
    return nullptr;
}

// How many letters the token at p of a run of letters takes: a function's name, e^ (as one
// letter: the caret is no letter), pi, or a single letter.
int letterTokenLength(const QString &text, int p)
{
    if (const NameEntry *entry = functionAt(text, p))
        return nameLength(entry->name);
    if (hasNameAt(text, p, "pi"))
        return 2;
    return 1;
}

// The recursive-descent reader. Every level of nesting passes through enter(), which stops at
// maximumNestingDepth, so the depth of the recursion is bounded whatever is typed.
class Reader
{
public:
    // Holds references to the text and to the nodes of the expression, so both must outlive the
    // reader.
    Reader(const QString &text, Expression *expression) : text(text), nodes(expression->nodes) {}

    // Empty text is Valid and leaves no nodes, so a caller must be ready for an expression without
    // a root. *position is 0 on success, and position itself may be null.
    int read(int *position)
    {
        nodes.clear();
        if (text.isEmpty())
            return Valid;
        int root = -1;
        // sum() stops without an error at a character that cannot continue it. Text left over is
        // therefore the error: in "x)" the sum ends at 1, where the parenthesis closes nothing.
        if (sum(&root) && p < text.size()) {
            if (text.at(p) == QLatin1Char(')'))
                fail(UnbalancedParenthesis, p);
            else
                fail(UnknownCharacter, p);
        }
        if (position)
            *position = errorAt;
        return code;
    }

private:
    const QString &text;
    QVector<ExpressionNode> &nodes;
    int p = 0;
    // The side itself is level 0: each parenthesis, sign and power below it adds one.
    int depth = -1;
    int code = Valid;
    int errorAt = 0;

    // Keeps the first failure only, so an outer level cannot replace the code of an inner one. It
    // returns false so that a caller can fail and return in one statement.
    bool fail(int failure, int at)
    {
        if (code == Valid) {
            code = failure;
            errorAt = at;
        }
        return false;
    }

    bool atEnd() const { return p >= text.size(); }
    // The null character at the end equals no operator, sign or parenthesis, so the callers can
    // compare without a bounds check of their own.
    QChar current() const { return atEnd() ? QChar(0) : text.at(p); }

    // Each successful path lowers depth again by hand. A failing path does not need to, since a
    // failure ends the whole reading.
    bool enter()
    {
        if (++depth > maximumNestingDepth)
            return fail(NestingTooDeep, p);
        return true;
    }

    // first is the lowest index in the node's subtree. With the children already appended, the
    // subtree is exactly the nodes from first to the returned index, which expandSubtree uses to
    // expand a part on its own.
    int add(ExpressionNode node, int first)
    {
        node.first = first;
        nodes.append(std::move(node));
        return nodes.size() - 1;
    }

    // Puts one node over a child that is already read, for a minus sign or a division. The new
    // node starts at the sign or slash and ends where the child ends: for "-3x" the child has
    // position 1 and length 2, so the length is 1 + 2 - 0 = 3.
    int wrap(ExpressionKind kind, int child, int position)
    {
        ExpressionNode node;
        node.kind = kind;
        node.position = position;
        const ExpressionNode &inner = nodes.at(child);
        node.length = inner.position + inner.length - position;
        node.children = {child};
        return add(node, inner.first);
    }

    // Whether a factor can start at p without an operator in front: juxtaposition.
    bool startsFactor() const
    {
        if (atEnd())
            return false;
        // Letters and digits beyond ASCII count as factors too, so that primary() can turn them
        // into a Parameter. Operators, signs and ")" do not, which is what ends a term.
        const QChar c = current();
        return c == QLatin1Char('(') || mayStartNumber(c) || c.isLetter() || c.isDigit();
    }

    // A sign that no term follows: at the end, before another sign, an operator or ")".
    bool signLacksTerm() const
    {
        if (p + 1 >= text.size())
            return true;
        const QChar next = text.at(p + 1);
        return isSign(next) || next == QLatin1Char(')') || next == QLatin1Char('*')
               || next == QLatin1Char('/') || next == QLatin1Char('^');
    }

    // Reads terms joined by signs. Only the first term may stand without a sign; a difference
    // becomes a Sum with a negated part, so a-b is the Sum of a and Negate(b).
    bool sum(int *result)
    {
        if (!enter())
            return false;
        // Taken before any part is read, so that the Sum's subtree begins with the first node of
        // its first part.
        const int first = nodes.size();
        const int start = p;
        QVector<int> parts;
        for (;;) {
            const int signAt = p;
            QChar sign(0);
            if (isSign(current())) {
                if (signLacksTerm())
                    return fail(StraySign, p);
                sign = current();
                ++p;
            } else if (!parts.isEmpty()) {
                break;
            }
            int part = -1;
            if (!term(&part))
                return false;
            // The sign covers the whole term: -2x^2 is Negate of the Product, not a product with a
            // negative number. A plus sign leaves no node.
            if (sign == QLatin1Char('-'))
                part = wrap(ExpressionKind::Negate, part, signAt);
            parts.append(part);
            if (!isSign(current()))
                break;
        }
        --depth;
        // A lone part gets no Sum around it, so the side "-x" has a Negate as its root, and
        // parentheses around one term mark that term's own node.
        if (parts.size() == 1) {
            *result = parts.first();
            return true;
        }
        ExpressionNode node;
        node.kind = ExpressionKind::Sum;
        node.position = start;
        node.length = p - start;
        node.children = parts;
        *result = add(node, first);
        return true;
    }

    // Reads factors joined by "*", "/" or nothing at all. The three bind equally and go from left
    // to right, so 1/2x is the Product of 1, Reciprocal(2) and x, which is x/2 and not 1/(2x).
    bool term(int *result)
    {
        const int first = nodes.size();
        const int start = p;
        const QChar c = current();
        if (c == QLatin1Char('*') || c == QLatin1Char('/'))
            return fail(MisplacedOperator, p);
        int factor = -1;
        if (!power(&factor))
            return false;
        QVector<int> factors{factor};
        for (;;) {
            const QChar op = current();
            if (op == QLatin1Char('*') || op == QLatin1Char('/')) {
                const int at = p;
                ++p;
                // A sign may follow the operator, as in 2*-3, and is left to unary(). Other
                // operators, a closing parenthesis or the end leave the operator without its right
                // side, and the error points at the operator.
                const QChar next = current();
                if (atEnd() || next == QLatin1Char('*') || next == QLatin1Char('/')
                    || next == QLatin1Char(')') || next == QLatin1Char('^'))
                    return fail(MisplacedOperator, at);
                if (!unary(&factor))
                    return false;
                // A division stays a factor of the Product. The first factor is read by power()
                // and so is never a Reciprocal; the product in the expansion relies on this when
                // it starts from the first child undivided.
                if (op == QLatin1Char('/'))
                    factor = wrap(ExpressionKind::Reciprocal, factor, at);
            } else if (startsFactor()) {
                // Asked before power() moves the cursor past the number.
                const bool number = mayStartNumber(current());
                if (!power(&factor))
                    return false;
                // As in a polynomial term the number stands in front: behind a factor, x2 would
                // read as 2x and x^2.5 as 0.5x^2. It is kept, unreadable, for the method to
                // refuse.
                if (number)
                    nodes[factor].behindFactor = true;
            } else {
                break;
            }
            factors.append(factor);
        }
        if (factors.size() == 1) {
            *result = factors.first();
            return true;
        }
        ExpressionNode node;
        node.kind = ExpressionKind::Product;
        node.position = start;
        node.length = p - start;
        node.children = factors;
        *result = add(node, first);
        return true;
    }

    // Reads an optional sign behind "*", "/" or "^". The sign covers a power but not the factors
    // after it: in 2*-x^2y the Negate holds x^2, and y is a further factor of the Product.
    bool unary(int *result)
    {
        if (!isSign(current()))
            return power(result);
        if (signLacksTerm())
            return fail(StraySign, p);
        const int at = p;
        const bool negative = current() == QLatin1Char('-');
        ++p;
        // The sign counts as a level of its own, so x^-2 uses two levels below the sum, one for
        // the power and one for the sign.
        if (!enter())
            return false;
        int operand = -1;
        if (!power(&operand))
            return false;
        --depth;
        *result = negative ? wrap(ExpressionKind::Negate, operand, at) : operand;
        return true;
    }

    // The exponent is read through unary(), which comes back here, so powers group from the right:
    // x^2^3 is x^(2^3) = x^8. The base is a whole primary, so sin(x)^2 is the square of the sine.
    bool power(int *result)
    {
        const int first = nodes.size();
        int base = -1;
        if (!primary(&base))
            return false;
        if (current() != QLatin1Char('^')) {
            *result = base;
            return true;
        }
        // e^x^2 reads as e^(x^2) to some and as (e^x)^2 to others.
        if (nodes.at(base).bareExponent && !nodes.at(base).parenthesized)
            return fail(AmbiguousPower, p);
        // A missing exponent is reported at the caret, because p may already be past the end: "x^"
        // gives position 1. An exponent that begins with a sign passes this test and is checked by
        // unary().
        const int caret = p;
        ++p;
        if (atEnd() || current() == QLatin1Char(')') || current() == QLatin1Char('*')
            || current() == QLatin1Char('/') || current() == QLatin1Char('^'))
            return fail(MissingExponent, caret);
        if (!enter())
            return false;
        int exponent = -1;
        if (!unary(&exponent))
            return false;
        --depth;
        ExpressionNode node;
        node.kind = ExpressionKind::Power;
        node.position = nodes.at(base).position;
        node.length = p - node.position;
        node.children = {base, exponent};
        *result = add(node, first);
        return true;
    }

    // "(" sum ")" at p; *result is the sum, marked as parenthesized unless a function owns the
    // parentheses.
    bool parenthesized(int *result, bool own)
    {
        // Kept for the error of an unclosed parenthesis, which points at the opening one, since
        // the place where the sum stopped may be far behind it.
        const int open = p;
        if (p + 1 < text.size() && text.at(p + 1) == QLatin1Char(')'))
            return fail(EmptyArgument, p);
        ++p;
        if (!sum(result))
            return false;
        if (current() != QLatin1Char(')'))
            return fail(UnbalancedParenthesis, open);
        ++p;
        // The node grows to take in its parentheses, so that a sign or operator wrapped around it
        // later gets the right length. For a function's own parentheses the argument stays
        // unmarked: in sin(x) the x is plain, in sin((x)) it is parenthesized.
        if (own) {
            ExpressionNode &node = nodes[*result];
            node.parenthesized = true;
            node.position = open;
            node.length = p - open;
        }
        return true;
    }

    bool call(FunctionName function, int start, int *result, bool bare)
    {
        const int first = nodes.size();
        int argument = -1;
        // For e^x the cursor is on the x, and just that one letter becomes the argument. Whatever
        // follows is a new factor, so e^xy is e^x times y, and bareExponent lets power() refuse a
        // second caret.
        if (bare) {
            ExpressionNode x;
            x.kind = ExpressionKind::X;
            x.position = p;
            x.length = 1;
            argument = add(x, first);
            ++p;
        } else if (!parenthesized(&argument, false)) {
            return false;
        }
        ExpressionNode node;
        node.kind = ExpressionKind::Call;
        node.function = function;
        node.position = start;
        node.length = p - start;
        node.bareExponent = bare;
        node.children = {argument};
        *result = add(node, first);
        return true;
    }

    // A node without children is its own whole subtree: first is the size of the array before the
    // append, which is the index the node gets.
    bool leaf(ExpressionKind kind, int length, int *result)
    {
        ExpressionNode node;
        node.kind = kind;
        node.position = p;
        node.length = length;
        p += length;
        *result = add(node, nodes.size());
        return true;
    }

    bool number(int *result)
    {
        const int length = numberLength(text, p);
        // A point that no digit touches reads as nothing the method takes.
        if (length == 0)
            return leaf(ExpressionKind::Parameter, 1, result);
        ExpressionNode node;
        node.kind = ExpressionKind::Number;
        node.position = p;
        node.length = length;
        const TextView digits = midView(text, p, length);
        // Beyond the range of a double the check has refused the side already; read directly,
        // it stays unreadable.
        if (!isNumberText(digits, &node.value))
            node.kind = ExpressionKind::Parameter;
        // When the digits give no exact fraction, exactKnown is false and later steps go by the
        // long double alone.
        node.exactKnown = Fraction::fromDecimal(digits.toString(), &node.exact);
        p += length;
        *result = add(node, nodes.size());
        return true;
    }

    // The order of the tests decides the reading: function names first, then e^, pi and x, and
    // what remains is a single letter. A known name without "(" fails at once, so sinx is never
    // split into four letters.
    bool letters(int *result)
    {
        const int start = p;
        if (const NameEntry *entry = functionAt(text, p)) {
            p += nameLength(entry->name);
            if (current() != QLatin1Char('('))
                return fail(entry->missingCode, start);
            return call(entry->function, start, result, false);
        }
        // An e without a caret does not match here and ends as a Parameter like other single
        // letters.
        if (hasNameAt(text, p, "e^")) {
            p += 2;
            if (current() == QLatin1Char('x'))
                return call(FunctionName::Exp, start, result, true);
            if (current() != QLatin1Char('('))
                return fail(ExpPowerWithoutParentheses, start);
            return call(FunctionName::Exp, start, result, false);
        }
        if (hasNameAt(text, p, "pi"))
            return leaf(ExpressionKind::Pi, 2, result);
        if (current() == QLatin1Char('x'))
            return leaf(ExpressionKind::X, 1, result);
        // A run of letters with a parameter in it, followed by a parenthesis, is a function the
        // notation does not know, as arcsin(x) or f(x).
        int end = p;
        // In arcsin(x) the steps are 1, 1, 1 and 3 for a, r, c and sin, so end reaches 6, where
        // the "(" makes the run a function. Without the parenthesis only the first letter is taken
        // here, and the rest are read as further factors.
        while (end < text.size() && isAsciiLowercase(text.at(end)))
            end += letterTokenLength(text, end);
        if (end < text.size() && text.at(end) == QLatin1Char('('))
            return fail(UnknownFunction, start);
        return leaf(ExpressionKind::Parameter, 1, result);
    }

    // Chooses the reading by one character. Each branch either consumes at least one character or
    // fails, which is why the loops in term() and sum() come to an end.
    bool primary(int *result)
    {
        const QChar c = current();
        if (atEnd())
            return fail(MisplacedOperator, p);
        // The sum inside counts the level.
        if (c == QLatin1Char('('))
            return parenthesized(result, true);
        if (c == QLatin1Char(')'))
            return fail(UnbalancedParenthesis, p);
        if (mayStartNumber(c))
            return number(result);
        if (isAsciiLowercase(c))
            return letters(result);
        // A lowercase letter or a digit beyond ASCII passes the character check as a letter of
        // its own; it names nothing here.
        if (c.isLetter() || c.isDigit())
            return leaf(ExpressionKind::Parameter, 1, result);
        if (c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char('^'))
            return fail(MisplacedOperator, p);
        if (isSign(c))
            return fail(StraySign, p);
        return fail(UnknownCharacter, p);
    }
};

} // namespace

// Returns Valid or the code of the first failure. After a failure the nodes read so far remain in
// *expression without a proper root, so the other functions may use it only after Valid.
int readExpression(const QString &side, Expression *expression, int *position)
{
    Reader reader(side, expression);
    return reader.read(position);
}

// Gives node indices, not copies. Only the top level is split: x+(x+1) has two summands, the
// second a Sum itself, while 2(x+1) has one.
QVector<int> topSummands(const Expression &expression)
{
    if (expression.nodes.isEmpty())
        return {};
    const int root = expression.root();
    const ExpressionNode &node = expression.at(root);
    if (node.kind == ExpressionKind::Sum)
        return node.children;
    return {root};
}

namespace {

// The value of a node without x, exact where every part of it is.
struct ConstantValue
{
    // Stays false for a part with x or a parameter, and the other fields then mean nothing.
    bool constant = false;
    long double value = 0.0L;
    bool exactKnown = false;
    Fraction exact;

    // The fraction decides when there is one: 1/10+2/10-3/10 is zero by its fraction, whatever the
    // last bits of the long double say.
    bool isZero() const { return exactKnown ? exact.isZero() : value == 0.0L; }
};

// The largest power of an exact rational worked out exactly; beyond it only the long double is
// kept, so that a typed 10^100000 costs no time.
const long maximumExactPower = 1000;

// The order of the tests matters: 0^0 has a code of its own and must be caught before a zero base
// with a negative exponent counts as a division by zero.
int constantPower(const ConstantValue &base, const ConstantValue &exponent, ConstantValue *result)
{
    long integer = 0;
    const bool isInteger = exponent.exactKnown && exponent.exact.toLong(&integer);
    if (base.isZero() && exponent.isZero())
        return ZeroPowerZero;
    const bool negativeExponent =
        exponent.exactKnown ? exponent.exact.sign() < 0 : exponent.value < 0.0L;
    if (base.isZero() && negativeExponent)
        return DivisionByZero;
    // A negative base needs a whole exponent: (-2)^3 passes, while (-8)^(1/3) is refused, since
    // floor(0.333...) is 0. An exponent without a fraction passes when its long double is whole.
    if (base.value < 0.0L && !isInteger && std::floor(exponent.value) != exponent.value)
        return OutsideDomain;
    result->value = powl(base.value, exponent.value);
    // The tests above have already turned away a zero base with a zero or negative exponent, so
    // the fraction is never asked to divide by 0. 2^1000 is kept exactly, 2^1001 only as a long
    // double.
    if (base.exactKnown && isInteger && std::labs(integer) <= maximumExactPower) {
        result->exact = base.exact.power(integer);
        result->exactKnown = true;
    }
    return Valid;
}

// exactKnown stays false unless the argument is an exact or computed zero; sin(1), for one, has
// only its long double.
int constantCall(FunctionName function, const ConstantValue &argument, ConstantValue *result)
{
    const long double v = argument.value;
    // Exact on purpose: only an argument that is exactly 0 makes these divide by 0; a rounded
    // pi is never a zero of the sine.
    const bool zero = argument.isZero();
    switch (function) {
    case FunctionName::Exp: result->value = expl(v); break;
    case FunctionName::Sin: result->value = sinl(v); break;
    case FunctionName::Cos: result->value = cosl(v); break;
    case FunctionName::Tan: result->value = tanl(v); break;
    case FunctionName::Cot:
        if (zero)
            return DivisionByZero;
        result->value = cosl(v) / sinl(v);
        break;
    case FunctionName::Sec: result->value = 1.0L / cosl(v); break;
    case FunctionName::Csc:
        if (zero)
            return DivisionByZero;
        result->value = 1.0L / sinl(v);
        break;
    case FunctionName::Sinh: result->value = sinhl(v); break;
    case FunctionName::Cosh: result->value = coshl(v); break;
    case FunctionName::Tanh: result->value = tanhl(v); break;
    case FunctionName::Ln:
        // The exact zero is tested as well, because the long double of such an argument may have
        // been left slightly above 0 by rounding.
        if (zero || v <= 0.0L)
            return OutsideDomain;
        result->value = logl(v);
        break;
    case FunctionName::Sqrt:
        // An exact zero passes even when rounding left its long double slightly below 0.
        if (!zero && v < 0.0L)
            return OutsideDomain;
        result->value = sqrtl(v);
        break;
    }
    // The functions that are 0 or 1 at 0 keep an exact 0 exact.
    if (zero) {
        // Cot, Csc and Ln have returned with an error at zero, so the functions that are not
        // listed here and still arrive are 0 there.
        const bool isOne = function == FunctionName::Exp || function == FunctionName::Cos
                           || function == FunctionName::Sec || function == FunctionName::Cosh;
        result->exact = Fraction(isOne ? 1 : 0);
        result->exactKnown = true;
    }
    return Valid;
}

// The constant value of node from those of its children; Valid, or the code of what has none.
int constantOf(const ExpressionNode &node, const QVector<ConstantValue> &values,
               ConstantValue *result)
{
    // A child without a value is no error: the node is simply not constant. The test is by form,
    // so x-x is not taken as 0 and 1/(x-x) is not reported as a division by zero.
    for (int child : node.children) {
        if (!values.at(child).constant)
            return Valid;
    }
    switch (node.kind) {
    case ExpressionKind::Number:
        result->value = node.value;
        result->exactKnown = node.exactKnown;
        result->exact = node.exact;
        break;
    case ExpressionKind::Pi:
        result->value = 3.141592653589793238462643383279502884L;
        break;
    // Returns before constant is set, which keeps every node above an x or a parameter from being
    // constant too.
    case ExpressionKind::X:
    case ExpressionKind::Parameter:
        return Valid;
    case ExpressionKind::Negate: {
        const ConstantValue &operand = values.at(node.children.first());
        result->value = -operand.value;
        result->exactKnown = operand.exactKnown;
        if (operand.exactKnown)
            result->exact = -operand.exact;
        break;
    }
    case ExpressionKind::Sum:
    case ExpressionKind::Product: {
        const bool isSum = node.kind == ExpressionKind::Sum;
        // Starts from the neutral element, 0 or 1, and folds in the children. One inexact part
        // makes the result inexact for good: in 1/2+pi+1 the fraction is dropped at pi and not
        // taken up again.
        result->value = isSum ? 0.0L : 1.0L;
        result->exact = Fraction(isSum ? 0 : 1);
        result->exactKnown = true;
        for (int child : node.children) {
            const ConstantValue &part = values.at(child);
            result->value = isSum ? result->value + part.value : result->value * part.value;
            result->exactKnown = result->exactKnown && part.exactKnown;
            if (result->exactKnown)
                result->exact = isSum ? result->exact + part.exact : result->exact * part.exact;
        }
        break;
    }
    case ExpressionKind::Reciprocal: {
        const ConstantValue &divisor = values.at(node.children.first());
        // Stops 1/(1-1) before the division. The code belongs to the Reciprocal, so the position
        // reported is that of the slash.
        if (divisor.isZero())
            return DivisionByZero;
        result->value = 1.0L / divisor.value;
        result->exactKnown = divisor.exactKnown;
        if (divisor.exactKnown)
            result->exact = Fraction(1) / divisor.exact;
        break;
    }
    case ExpressionKind::Power: {
        const int code = constantPower(values.at(node.children.at(0)),
                                       values.at(node.children.at(1)), result);
        if (code != Valid)
            return code;
        break;
    }
    case ExpressionKind::Call: {
        const int code = constantCall(node.function, values.at(node.children.first()), result);
        if (code != Valid)
            return code;
        break;
    }
    }
    // Reached only when a value was found, so a node marked constant has a usable value.
    result->constant = true;
    return Valid;
}

// Parentheses disqualify a number here, and so does standing directly behind a factor, as the 2 in
// x2.
bool isPlainNumber(const ExpressionNode &node)
{
    return node.kind == ExpressionKind::Number && !node.parenthesized && !node.behindFactor;
}

// An argument the notation always had: an optional sign, an optional number, x, and an
// optional "/" and number.
bool isPlainArgument(const Expression &expression, int index)
{
    // For -3x/2 the sign is stepped over and the Product has the factors 3, x and Reciprocal(2): k
    // goes 0, 1, 2, 3 and meets the size. In x/2/3 one factor is left over, so the argument is
    // refused.
    const ExpressionNode *node = &expression.at(index);
    if (node->kind == ExpressionKind::Negate && !node->parenthesized)
        node = &expression.at(node->children.first());
    if (node->parenthesized)
        return false;
    if (node->kind == ExpressionKind::X)
        return true;
    if (node->kind != ExpressionKind::Product)
        return false;
    const QVector<int> &factors = node->children;
    int k = 0;
    if (isPlainNumber(expression.at(factors.at(k))))
        ++k;
    if (k >= factors.size() || expression.at(factors.at(k)).kind != ExpressionKind::X
        || expression.at(factors.at(k)).parenthesized)
        return false;
    ++k;
    if (k < factors.size()) {
        const ExpressionNode &divisor = expression.at(factors.at(k));
        if (divisor.kind != ExpressionKind::Reciprocal
            || !isPlainNumber(expression.at(divisor.children.first())))
            return false;
        ++k;
    }
    return k == factors.size();
}

// x^2 and x^0 pass and x^2.5 does not. In x^-2 the exponent is a Negate, which isPlainNumber
// already turns down.
bool isPlainPowerOfX(const Expression &expression, const ExpressionNode &node)
{
    const ExpressionNode &base = expression.at(node.children.at(0));
    const ExpressionNode &exponent = expression.at(node.children.at(1));
    if (base.kind != ExpressionKind::X || base.parenthesized || !isPlainNumber(exponent))
        return false;
    // Digits only, as the notation's powers always were.
    return exponent.exactKnown && exponent.exact.isInteger() && exponent.exact.sign() >= 0;
}

} // namespace

int checkConstants(const Expression &expression, int *position)
{
    // One slot for each node under the same index. Children come before their parents, so a single
    // pass finds the slots it needs filled.
    QVector<ConstantValue> values(expression.nodes.size());
    for (int i = 0; i < expression.nodes.size(); ++i) {
        const int code = constantOf(expression.at(i), values, &values[i]);
        if (code != Valid) {
            // The first failing node in array order is reported, so an inner part comes before the
            // part that holds it: ln(0) is named in 1/ln(0).
            if (position)
                *position = expression.at(i).position;
            return code;
        }
    }
    return Valid;
}

// summand is a node index as topSummands gives it. One leading minus is stepped over; parentheses
// around the term or one of its factors make it fail, however simple the content.
bool isWrittenAsTerm(const Expression &expression, int summand)
{
    int index = summand;
    if (expression.at(index).kind == ExpressionKind::Negate
        && !expression.at(index).parenthesized)
        index = expression.at(index).children.first();
    const ExpressionNode *node = &expression.at(index);
    if (node->parenthesized)
        return false;
    // A term of one factor is treated as a list of one, so x and 3x go through the same loop.
    const QVector<int> factors =
        node->kind == ExpressionKind::Product ? node->children : QVector<int>{index};
    int trigonometric = 0;
    int hyperbolic = 0;
    for (int k = 0; k < factors.size(); ++k) {
        const ExpressionNode &factor = expression.at(factors.at(k));
        if (factor.parenthesized)
            return false;
        switch (factor.kind) {
        case ExpressionKind::Number:
            // The number must be the first factor: 2x passes, x*2 does not.
            if (k != 0 || factor.behindFactor)
                return false;
            break;
        case ExpressionKind::X:
            break;
        case ExpressionKind::Power:
            if (!isPlainPowerOfX(expression, factor))
                return false;
            break;
        case ExpressionKind::Reciprocal:
            // Only a plain number may divide: x/2 passes, while x/(2) and x/x are refused.
            if (!isPlainNumber(expression.at(factor.children.first())))
                return false;
            break;
        case ExpressionKind::Call:
            if (factor.function == FunctionName::Sin || factor.function == FunctionName::Cos)
                ++trigonometric;
            else if (factor.function == FunctionName::Sinh
                     || factor.function == FunctionName::Cosh)
                ++hyperbolic;
            else if (factor.function != FunctionName::Exp)
                return false;
            // At most one sine or cosine and one hyperbolic function fit in a term: sin(x)sinh(x)
            // passes, sin(x)cos(x) does not. Exponentials are not counted.
            if (trigonometric > 1 || hyperbolic > 1)
                return false;
            if (!isPlainArgument(expression, factor.children.first()))
                return false;
            break;
        // Pi, parameters, sums and signed factors such as the -2 in x*-2 end here.
        default:
            return false;
        }
    }
    return true;
}

// Finds a name only when the unknown function is the first failure of the reading. On false, *name
// and *position are left as they were.
bool findUnknownFunction(const QString &side, QString *name, int *position)
{
    // Read without blanks, as the submission reads the side; the position counts in the side
    // as typed.
    QString compact;
    // For each character kept, its index in the side as typed. "2 f (x)" becomes "2f(x)"; the
    // failure at 1 leads to typedIndex 2, where the f was typed.
    QVector<int> typedIndex;
    for (int i = 0; i < side.size(); ++i) {
        if (side.at(i) == QLatin1Char(' '))
            continue;
        compact += side.at(i);
        typedIndex.append(i);
    }
    Expression expression;
    int at = 0;
    if (readExpression(compact, &expression, &at) != UnknownFunction)
        return false;
    // The failure position is the first letter of the run, which the reader has seen to end at a
    // "(", so the name is not empty. In 2xf(x) the x is a factor of its own and the name is f.
    int end = at;
    while (end < compact.size() && isAsciiLowercase(compact.at(end)))
        ++end;
    *name = compact.mid(at, end - at);
    *position = typedIndex.value(at);
    return true;
}
