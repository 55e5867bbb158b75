#include "equation/expansion.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

using Terms = QVector<ExpandedTerm>;

const long double pi = 3.141592653589793238462643383279502884L;

// The largest power of an exact coefficient worked out exactly; beyond it only the long double
// is kept.
const long maximumExactPower = 1000;

ExpandedTerm constantTerm(long double value)
{
    ExpandedTerm term;
    term.coefficient = value;
    term.exactKnown = false;
    return term;
}

ExpandedTerm exactTerm(long double value, const Fraction &exact)
{
    ExpandedTerm term;
    term.coefficient = value;
    term.exact = exact;
    return term;
}

// Exact on purpose: the expansion writes literal zeros for a term without x, exponential or
// sine and cosine, and a constant is exactly such a term.
bool isConstant(const Terms &terms)
{
    if (terms.isEmpty())
        return true;
    const ExpandedTerm &term = terms.first();
    return terms.size() == 1 && term.power == 0 && term.rate == 0.0L
           && term.trig == TrigKind::None;
}

// The value of terms that isConstant accepts; an empty sum is an exact 0.
ExpandedTerm constantOf(const Terms &terms)
{
    return terms.isEmpty() ? exactTerm(0.0L, Fraction(0)) : terms.first();
}

bool isExactZero(const ExpandedTerm &term)
{
    // Exact on purpose: only an offset that is exactly 0 leaves sin(bx) as it was typed.
    return term.exactKnown ? term.exact.isZero() : term.coefficient == 0.0L;
}

void scale(ExpandedTerm *term, const ExpandedTerm &factor)
{
    term->coefficient *= factor.coefficient;
    term->exactKnown = term->exactKnown && factor.exactKnown;
    if (term->exactKnown)
        term->exact = term->exact * factor.exact;
}

void negate(ExpandedTerm *term)
{
    term->coefficient = -term->coefficient;
    if (term->exactKnown)
        term->exact = -term->exact;
}

void halve(ExpandedTerm *term)
{
    term->coefficient /= 2.0L;
    if (term->exactKnown)
        term->exact = term->exact / Fraction(2);
}

// The sine or cosine of frequency x with the frequency made positive: sin(-bx) = -sin(bx),
// cos(-bx) = cos(bx); sin(0x) is 0 (the coefficient says so) and cos(0x) is 1. exact is the
// frequency exactly when known is set.
void setTrig(ExpandedTerm *term, TrigKind trig, long double frequency, Fraction exact, bool known)
{
    if (known ? exact.sign() < 0 : frequency < 0.0L) {
        frequency = -frequency;
        exact = -exact;
        if (trig == TrigKind::Sin)
            negate(term);
    }
    // Exact on purpose: frequencies that cancel exactly leave no sine or cosine.
    if (known ? exact.isZero() : frequency == 0.0L) {
        if (trig == TrigKind::Sin) {
            term->coefficient = 0.0L;
            term->exact = Fraction(0);
        }
        trig = TrigKind::None;
        frequency = 0.0L;
    }
    term->trig = trig;
    term->frequency = frequency;
    term->exactFrequency = exact;
    term->shapeExact = term->shapeExact && known;
}

// The sine or cosine of the slope b's multiple of x.
void setTrig(ExpandedTerm *term, TrigKind trig, const ExpandedTerm &b)
{
    setTrig(term, trig, b.coefficient, b.exact, b.exactKnown);
}

// The rate of e^(bx) for the slope b.
void setRate(ExpandedTerm *term, const ExpandedTerm &b)
{
    term->rate = b.coefficient;
    term->exactRate = b.exact;
    term->shapeExact = term->shapeExact && b.exactKnown;
}

// a * b appended to *product: one term, or two where a sine or cosine meets another.
void appendProduct(const ExpandedTerm &a, const ExpandedTerm &b, Terms *product)
{
    ExpandedTerm term = a;
    scale(&term, b);
    term.power = std::min(a.power + b.power, maximumExpandedPower + 1);
    term.rate = a.rate + b.rate;
    term.shapeExact = a.shapeExact && b.shapeExact;
    if (term.shapeExact)
        term.exactRate = a.exactRate + b.exactRate;
    if (a.trig == TrigKind::None || b.trig == TrigKind::None) {
        const ExpandedTerm &trig = a.trig == TrigKind::None ? b : a;
        term.trig = trig.trig;
        term.frequency = trig.frequency;
        term.exactFrequency = trig.exactFrequency;
        product->append(term);
        return;
    }
    // cos f cos g = (cos(f-g) + cos(f+g))/2, sin f sin g = (cos(f-g) - cos(f+g))/2,
    // sin f cos g = (sin(f+g) + sin(f-g))/2, cos f sin g = (sin(f+g) - sin(f-g))/2.
    halve(&term);
    const bool aSine = a.trig == TrigKind::Sin;
    const bool bSine = b.trig == TrigKind::Sin;
    const TrigKind kind = aSine == bSine ? TrigKind::Cos : TrigKind::Sin;
    ExpandedTerm difference = term;
    ExpandedTerm sum = term;
    const bool known = term.shapeExact;
    setTrig(&difference, kind, a.frequency - b.frequency,
            known ? a.exactFrequency - b.exactFrequency : Fraction(), known);
    if (aSine && bSine)
        negate(&sum);
    if (!aSine && bSine)
        negate(&difference);
    setTrig(&sum, kind, a.frequency + b.frequency,
            known ? a.exactFrequency + b.exactFrequency : Fraction(), known);
    product->append(difference);
    product->append(sum);
}

// Adds like terms, keeping the order in which each first appears.
Terms collected(const Terms &terms)
{
    using Key = std::tuple<int, long double, long double, int>;
    std::map<Key, int> index;
    Terms result;
    result.reserve(terms.size());
    for (const ExpandedTerm &term : terms) {
        const Key key{term.power, term.rate, term.frequency, static_cast<int>(term.trig)};
        const auto found = index.find(key);
        if (found == index.end()) {
            index.emplace(key, result.size());
            result.append(term);
            continue;
        }
        ExpandedTerm &like = result[found->second];
        like.coefficient += term.coefficient;
        like.exactKnown = like.exactKnown && term.exactKnown;
        if (like.exactKnown)
            like.exact = like.exact + term.exact;
    }
    return result;
}

bool multiply(const Terms &left, const Terms &right, Terms *product, ExpansionFailure *failure)
{
    if (static_cast<long long>(left.size()) * right.size() > 2LL * maximumExpandedTerms) {
        *failure = ExpansionFailure::TooManyTerms;
        return false;
    }
    Terms result;
    result.reserve(left.size() * right.size());
    for (const ExpandedTerm &a : left) {
        for (const ExpandedTerm &b : right)
            appendProduct(a, b, &result);
    }
    // A product of single terms keeps the order of its one or two terms as they were made.
    *product = left.size() > 1 || right.size() > 1 ? collected(result) : result;
    if (product->size() > maximumExpandedTerms) {
        *failure = ExpansionFailure::TooManyTerms;
        return false;
    }
    return true;
}

// left / right for a divisor without x, sine or cosine: a number times e^(ax), as in x/2 or
// x/e^x. Each coefficient is divided, as the quotient was typed.
bool divide(Terms *terms, const Terms &divisor, ExpansionFailure *failure)
{
    const ExpandedTerm d = constantOf(divisor);
    if (divisor.size() > 1 || d.power != 0 || d.trig != TrigKind::None) {
        *failure = ExpansionFailure::OutsideClass;
        return false;
    }
    // The check refuses a division by a constant 0; read directly, it is outside the class.
    if (isExactZero(d)) {
        *failure = ExpansionFailure::OutsideClass;
        return false;
    }
    for (ExpandedTerm &term : *terms) {
        term.coefficient /= d.coefficient;
        term.rate -= d.rate;
        term.shapeExact = term.shapeExact && d.shapeExact;
        if (term.shapeExact)
            term.exactRate = term.exactRate - d.exactRate;
        term.exactKnown = term.exactKnown && d.exactKnown;
        if (term.exactKnown)
            term.exact = term.exact / d.exact;
    }
    return true;
}

// The integer value of an exponent without x, or false. *huge tells of an integer beyond the
// range of a long, which no power of x can take.
bool integerExponent(const Terms &exponent, long *value, bool *huge)
{
    *huge = false;
    if (!isConstant(exponent))
        return false;
    const ExpandedTerm e = constantOf(exponent);
    if (e.exactKnown) {
        *huge = e.exact.isInteger() && !e.exact.toLong(value);
        return e.exact.toLong(value);
    }
    const long double rounded = std::floor(e.coefficient);
    if (rounded != e.coefficient || std::fabs(rounded) > 1e9L)
        return false;
    *value = static_cast<long>(rounded);
    return true;
}

bool constantPower(const ExpandedTerm &base, const ExpandedTerm &exponent, Terms *result,
                   ExpansionFailure *failure)
{
    const long double value = powl(base.coefficient, exponent.coefficient);
    if (!std::isfinite(value)) {
        *failure = ExpansionFailure::OutsideClass;
        return false;
    }
    ExpandedTerm term = constantTerm(value);
    long integer = 0;
    if (base.exactKnown && exponent.exactKnown && exponent.exact.toLong(&integer)
        && std::labs(integer) <= maximumExactPower && !(base.exact.isZero() && integer <= 0)) {
        term.exact = base.exact.power(integer);
        term.exactKnown = true;
    }
    *result = {term};
    return true;
}

bool power(const Terms &base, const Terms &exponent, Terms *result, ExpansionFailure *failure)
{
    if (isConstant(base) && isConstant(exponent))
        return constantPower(constantOf(base), constantOf(exponent), result, failure);
    long n = 0;
    bool huge = false;
    if (!integerExponent(exponent, &n, &huge)) {
        *failure = huge ? ExpansionFailure::PowerTooHigh : ExpansionFailure::OutsideClass;
        return false;
    }
    if (n == 0) {
        *result = {exactTerm(1.0L, Fraction(1))};
        return true;
    }
    // A single term without a sine or cosine takes the power at once: (3x^2 e^x)^n.
    if (base.size() == 1 && base.first().trig == TrigKind::None) {
        ExpandedTerm term = base.first();
        if (n < 0 && term.power != 0) {
            *failure = ExpansionFailure::OutsideClass;
            return false;
        }
        term.power = static_cast<int>(std::min<long>(term.power * n, maximumExpandedPower + 1));
        term.rate *= static_cast<long double>(n);
        if (term.shapeExact)
            term.exactRate = term.exactRate * Fraction(n);
        term.coefficient = powl(term.coefficient, static_cast<long double>(n));
        term.exactKnown = term.exactKnown && std::labs(n) <= maximumExactPower;
        if (term.exactKnown)
            term.exact = term.exact.power(n);
        *result = {term};
        return true;
    }
    if (n < 0) {
        *failure = ExpansionFailure::OutsideClass;
        return false;
    }
    // A sum with x to a power above the highest power of x has a term beyond it; any other
    // sum to such a power has more terms than an expansion holds.
    if (n > maximumExpandedPower) {
        const bool holdsX = std::any_of(base.cbegin(), base.cend(),
                                        [](const ExpandedTerm &term) { return term.power > 0; });
        *failure = holdsX ? ExpansionFailure::PowerTooHigh : ExpansionFailure::TooManyTerms;
        return false;
    }
    Terms product = base;
    for (long k = 1; k < n; ++k) {
        if (!multiply(product, base, &product, failure))
            return false;
    }
    *result = product;
    return true;
}

// f(c) for a function of a constant, which the check has found defined.
long double functionValue(FunctionName function, long double v)
{
    switch (function) {
    case FunctionName::Exp: return expl(v);
    case FunctionName::Sin: return sinl(v);
    case FunctionName::Cos: return cosl(v);
    case FunctionName::Tan: return tanl(v);
    case FunctionName::Cot: return cosl(v) / sinl(v);
    case FunctionName::Sec: return 1.0L / cosl(v);
    case FunctionName::Csc: return 1.0L / sinl(v);
    case FunctionName::Sinh: return sinhl(v);
    case FunctionName::Cosh: return coshl(v);
    case FunctionName::Tanh: return tanhl(v);
    case FunctionName::Ln: return logl(v);
    case FunctionName::Sqrt: return sqrtl(v);
    }
    return 0.0L;
}

ExpandedTerm constantCall(FunctionName function, const ExpandedTerm &argument)
{
    ExpandedTerm term = constantTerm(functionValue(function, argument.coefficient));
    if (isExactZero(argument) && std::isfinite(term.coefficient)) {
        // Exact on purpose: the functions the check lets through at 0 are 0 or 1 there.
        term.exact = Fraction(term.coefficient == 0.0L ? 0 : 1);
        term.exactKnown = true;
    }
    return term;
}

// The argument as b x + c, when it is one; the parts add up in the order typed.
bool linearArgument(const Terms &argument, ExpandedTerm *slope, ExpandedTerm *offset)
{
    *slope = exactTerm(0.0L, Fraction(0));
    *offset = exactTerm(0.0L, Fraction(0));
    bool first[2] = {true, true};
    for (const ExpandedTerm &term : argument) {
        if (term.power > 1 || term.rate != 0.0L || term.trig != TrigKind::None)
            return false;
        ExpandedTerm *part = term.power == 1 ? slope : offset;
        bool &isFirst = first[term.power];
        // The first part is taken as it is, so that -x/2 reads exactly as the quotient typed.
        if (isFirst) {
            *part = term;
            part->power = 0;
            isFirst = false;
            continue;
        }
        part->coefficient += term.coefficient;
        part->exactKnown = part->exactKnown && term.exactKnown;
        if (part->exactKnown)
            part->exact = part->exact + term.exact;
    }
    return true;
}

// sin and cos of bx + c by the addition formulas: sin(bx+c) = cos c sin bx + sin c cos bx,
// cos(bx+c) = cos c cos bx - sin c sin bx. An exact 0 for c leaves the one function typed.
Terms trigonometricCall(bool sine, const ExpandedTerm &b, const ExpandedTerm &c)
{
    const TrigKind own = sine ? TrigKind::Sin : TrigKind::Cos;
    ExpandedTerm typed = exactTerm(1.0L, Fraction(1));
    if (isExactZero(c)) {
        setTrig(&typed, own, b);
        return {typed};
    }
    ExpandedTerm same = constantTerm(cosl(c.coefficient));
    setTrig(&same, own, b);
    ExpandedTerm other = constantTerm(sine ? sinl(c.coefficient) : -sinl(c.coefficient));
    setTrig(&other, sine ? TrigKind::Cos : TrigKind::Sin, b);
    return {same, other};
}

// sinh(bx+c) = (e^c e^(bx) - e^(-c) e^(-bx))/2 and cosh(bx+c) = (e^c e^(bx) + e^(-c) e^(-bx))/2,
// with b made positive first (sinh(-u) = -sinh(u), cosh(-u) = cosh(u)), so that the
// exponential that grows comes first.
Terms hyperbolicCall(bool sinh, ExpandedTerm b, ExpandedTerm c)
{
    long double sign = 1.0L;
    if (b.coefficient < 0.0L) {
        negate(&b);
        negate(&c);
        if (sinh)
            sign = -1.0L;
    }
    const bool plain = isExactZero(c);
    ExpandedTerm growing = plain ? exactTerm(sign * 0.5L, Fraction(sinh ? static_cast<long>(sign)
                                                                        : 1) / Fraction(2))
                                 : constantTerm(sign * 0.5L * expl(c.coefficient));
    setRate(&growing, b);
    ExpandedTerm decaying = plain ? growing : constantTerm(sign * 0.5L * expl(-c.coefficient));
    negate(&b);
    setRate(&decaying, b);
    if (sinh)
        negate(&decaying);
    return {growing, decaying};
}

bool call(const ExpressionNode &node, const Terms &argument, Terms *result,
          ExpansionFailure *failure)
{
    if (isConstant(argument)) {
        *result = {constantCall(node.function, constantOf(argument))};
        return true;
    }
    ExpandedTerm b;
    ExpandedTerm c;
    const bool linear = linearArgument(argument, &b, &c);
    // Exact on purpose: only a slope that is exactly 0 makes the argument a constant.
    if (linear && b.coefficient == 0.0L) {
        *result = {constantCall(node.function, c)};
        return true;
    }
    if (!linear) {
        *failure = ExpansionFailure::OutsideClass;
        return false;
    }
    switch (node.function) {
    case FunctionName::Exp: {
        ExpandedTerm term = isExactZero(c) ? exactTerm(1.0L, Fraction(1))
                                           : constantTerm(expl(c.coefficient));
        setRate(&term, b);
        *result = {term};
        return true;
    }
    case FunctionName::Sin:
    case FunctionName::Cos:
        *result = trigonometricCall(node.function == FunctionName::Sin, b, c);
        return true;
    case FunctionName::Sinh:
    case FunctionName::Cosh:
        *result = hyperbolicCall(node.function == FunctionName::Sinh, b, c);
        return true;
    default:
        *failure = ExpansionFailure::OutsideClass;
        return false;
    }
}

bool product(const Expression &expression, const ExpressionNode &node,
             const QVector<Terms> &done, int offset, Terms *result, ExpansionFailure *failure)
{
    Terms accumulated = done.at(node.children.first() - offset);
    for (int k = 1; k < node.children.size(); ++k) {
        const int child = node.children.at(k);
        const ExpressionNode &factor = expression.at(child);
        const Terms &terms = done.at(child - offset);
        if (factor.kind == ExpressionKind::Reciprocal) {
            if (!divide(&accumulated, terms, failure))
                return false;
        } else if (!multiply(accumulated, terms, &accumulated, failure)) {
            return false;
        }
    }
    *result = accumulated;
    return true;
}

// The terms of one node from those of its children.
bool expandNode(const Expression &expression, int index, QChar letter,
                const QVector<Terms> &done, int offset, Terms *result,
                ExpansionFailure *failure)
{
    const ExpressionNode &node = expression.at(index);
    const auto child = [&](int k) -> const Terms & {
        return done.at(node.children.at(k) - offset);
    };
    *failure = ExpansionFailure::OutsideClass;
    switch (node.kind) {
    case ExpressionKind::Number:
        if (node.behindFactor)
            return false;
        *result = {node.exactKnown ? exactTerm(node.value, node.exact) : constantTerm(node.value)};
        return true;
    case ExpressionKind::Pi:
        *result = {constantTerm(pi)};
        return true;
    case ExpressionKind::X: {
        if (letter == QLatin1Char('x'))
            return false;
        ExpandedTerm x = exactTerm(1.0L, Fraction(1));
        x.power = 1;
        *result = {x};
        return true;
    }
    case ExpressionKind::Parameter:
        return false;
    case ExpressionKind::Negate:
        *result = child(0);
        for (ExpandedTerm &term : *result)
            negate(&term);
        return true;
    case ExpressionKind::Sum:
        result->clear();
        for (int k = 0; k < node.children.size(); ++k)
            *result += child(k);
        if (result->size() > maximumExpandedTerms) {
            *failure = ExpansionFailure::TooManyTerms;
            return false;
        }
        return true;
    case ExpressionKind::Reciprocal:
        // The product it stands in divides by its child's terms.
        *result = child(0);
        return true;
    case ExpressionKind::Product:
        return product(expression, node, done, offset, result, failure);
    case ExpressionKind::Power:
        return power(child(0), child(1), result, failure);
    case ExpressionKind::Call:
        return call(node, child(0), result, failure);
    }
    return false;
}

} // namespace

bool expandSubtree(const Expression &expression, int node, QChar letter,
                   QVector<ExpandedTerm> *terms, ExpansionFailure *failure)
{
    *failure = ExpansionFailure::None;
    if (node < 0 || node >= expression.nodes.size()) {
        terms->clear();
        return true;
    }
    // Children come before their parents, so one pass from the front of the subtree expands
    // every node after its children, without recursion.
    const int offset = expression.at(node).first;
    QVector<Terms> done(node - offset + 1);
    for (int i = offset; i <= node; ++i) {
        if (!expandNode(expression, i, letter, done, offset, &done[i - offset], failure))
            return false;
    }
    *terms = done.at(node - offset);
    for (const ExpandedTerm &term : *terms) {
        if (term.power > maximumExpandedPower) {
            *failure = ExpansionFailure::PowerTooHigh;
            return false;
        }
        if (!std::isfinite(term.coefficient)) {
            *failure = ExpansionFailure::Overflow;
            return false;
        }
    }
    return true;
}
