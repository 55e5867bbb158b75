#include "solution/forcing.h"

#include "equation/expansion.h"
#include "equation/inputcheck.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const long double pi = 3.141592653589793238462643383279502884L;

// How far from the lower limit a continuity interval is searched for an end that no formula
// gives, and in how fine steps: a divisor such as 1+e^x or sin(x)+2 is sampled for a change of
// sign, which a zero where the sign stays (sin(x)^2 without its square) would not show; those
// are taken apart into their factors first.
const long double scanReach = 64.0L;
const long double scanStep = 1.0L / 64.0L;

// What must hold of an argument for f to be defined and continuous.
enum class GuardKind
{
    NonZero,        // a divisor
    Positive,       // under ln, sqrt, or a fractional power
    CosineNonZero,  // in tan or sec
    SineNonZero     // in cot or csc
};

struct Guard
{
    GuardKind kind = GuardKind::NonZero;
    int node = 0;
};

long double callValue(FunctionName function, long double u)
{
    switch (function) {
    case FunctionName::Exp:
        return expl(u);
    case FunctionName::Sin:
        return sinl(u);
    case FunctionName::Cos:
        return cosl(u);
    case FunctionName::Tan:
        return tanl(u);
    case FunctionName::Cot:
        return cosl(u) / sinl(u);
    case FunctionName::Sec:
        return 1.0L / cosl(u);
    case FunctionName::Csc:
        return 1.0L / sinl(u);
    case FunctionName::Sinh:
        return sinhl(u);
    case FunctionName::Cosh:
        return coshl(u);
    case FunctionName::Tanh:
        return tanhl(u);
    case FunctionName::Ln:
        return u > 0.0L ? logl(u) : NAN;
    case FunctionName::Sqrt:
        return u >= 0.0L ? sqrtl(u) : NAN;
    }
    return NAN;
}

bool isIntegral(const ExpressionNode &exponent)
{
    if (exponent.kind != ExpressionKind::Number)
        return false;
    if (exponent.exactKnown)
        return exponent.exact.isInteger();
    // Exact on purpose: only a whole number raises a negative base.
    return std::isfinite(exponent.value) && nearbyintl(exponent.value) == exponent.value;
}

long double powerValue(long double base, long double exponent, bool integral)
{
    if (integral)
        return powl(base, exponent);
    return base > 0.0L ? powl(base, exponent) : NAN;
}

// The value of every node of node's subtree at x, into values, indexed by node from the
// subtree's first node on.
long double subtreeValue(const Expression &expression, int node, long double x,
                         std::vector<long double> *values)
{
    const int first = expression.at(node).first;
    values->resize(static_cast<size_t>(node - first + 1));
    const auto at = [first](int index) { return static_cast<size_t>(index - first); };
    for (int i = first; i <= node; ++i) {
        const ExpressionNode &n = expression.at(i);
        const auto child = [&](int k) { return (*values)[at(n.children.at(k))]; };
        long double v = NAN;
        switch (n.kind) {
        case ExpressionKind::Number:
            v = n.value;
            break;
        case ExpressionKind::X:
            v = x;
            break;
        case ExpressionKind::Pi:
            v = pi;
            break;
        case ExpressionKind::Parameter:
            break;
        case ExpressionKind::Negate:
            v = -child(0);
            break;
        case ExpressionKind::Sum:
            v = 0.0L;
            for (int k = 0; k < n.children.size(); ++k)
                v += child(k);
            break;
        case ExpressionKind::Product:
            v = 1.0L;
            for (int k = 0; k < n.children.size(); ++k)
                v *= child(k);
            break;
        case ExpressionKind::Reciprocal:
            v = 1.0L / child(0);
            break;
        case ExpressionKind::Power:
            v = powerValue(child(0), child(1), isIntegral(expression.at(n.children.at(1))));
            break;
        case ExpressionKind::Call:
            v = callValue(n.function, child(0));
            break;
        }
        (*values)[at(i)] = v;
    }
    return (*values)[at(node)];
}

long double nodeValue(const Expression &expression, int node, long double x)
{
    std::vector<long double> values;
    return subtreeValue(expression, node, x, &values);
}

// The guards of a divisor: a product, a sign or a whole positive power vanishes only where a
// factor does, and its factors are watched instead, so that a zero where the sign stays the
// same (x^2, sin(x)^2) is still found as the zero of x or sin(x).
void addNonZero(const Expression &expression, int node, QVector<Guard> *guards)
{
    const ExpressionNode &n = expression.at(node);
    if (n.kind == ExpressionKind::Product || n.kind == ExpressionKind::Negate) {
        for (int child : n.children)
            addNonZero(expression, child, guards);
        return;
    }
    if (n.kind == ExpressionKind::Power && isIntegral(expression.at(n.children.at(1)))) {
        addNonZero(expression, n.children.at(0), guards);
        return;
    }
    if (n.kind == ExpressionKind::Reciprocal || n.kind == ExpressionKind::Number
        || n.kind == ExpressionKind::Pi)
        return;
    if (n.kind == ExpressionKind::Call) {
        switch (n.function) {
        case FunctionName::Exp:
        case FunctionName::Cosh:
            return;
        case FunctionName::Sin:
        case FunctionName::Tan:
            guards->append({GuardKind::SineNonZero, n.children.at(0)});
            return;
        case FunctionName::Cos:
        case FunctionName::Cot:
            guards->append({GuardKind::CosineNonZero, n.children.at(0)});
            return;
        default:
            break;
        }
    }
    guards->append({GuardKind::NonZero, node});
}

// Every condition the subtree of node sets on x.
QVector<Guard> guardsOf(const Expression &expression, int node)
{
    QVector<Guard> guards;
    for (int i = expression.at(node).first; i <= node; ++i) {
        const ExpressionNode &n = expression.at(i);
        if (n.kind == ExpressionKind::Reciprocal) {
            addNonZero(expression, n.children.at(0), &guards);
        } else if (n.kind == ExpressionKind::Power) {
            const ExpressionNode &exponent = expression.at(n.children.at(1));
            if (!isIntegral(exponent))
                guards.append({GuardKind::Positive, n.children.at(0)});
            else if (exponent.value < 0.0L)
                addNonZero(expression, n.children.at(0), &guards);
        } else if (n.kind == ExpressionKind::Call) {
            const int argument = n.children.at(0);
            switch (n.function) {
            case FunctionName::Ln:
            case FunctionName::Sqrt:
                guards.append({GuardKind::Positive, argument});
                break;
            case FunctionName::Tan:
            case FunctionName::Sec:
                guards.append({GuardKind::CosineNonZero, argument});
                break;
            case FunctionName::Cot:
            case FunctionName::Csc:
                guards.append({GuardKind::SineNonZero, argument});
                break;
            default:
                break;
            }
        }
    }
    return guards;
}

QVector<Guard> allGuards(const Forcing &forcing)
{
    QVector<Guard> guards;
    for (int summand : forcing.summands)
        guards += guardsOf(forcing.expression, summand);
    return guards;
}

// The guard's watched quantity at x: it must stay positive (Positive) or away from 0.
long double guardValue(const Expression &expression, const Guard &guard, long double x)
{
    const long double u = nodeValue(expression, guard.node, x);
    switch (guard.kind) {
    case GuardKind::NonZero:
    case GuardKind::Positive:
        return u;
    case GuardKind::CosineNonZero:
        return cosl(u);
    case GuardKind::SineNonZero:
        return sinl(u);
    }
    return NAN;
}

bool holds(GuardKind kind, long double value)
{
    if (!std::isfinite(value))
        return false;
    return kind == GuardKind::Positive ? value > 0.0L : value != 0.0L;
}

// Whether the argument is a x + b, with *a and *b; a typed linear argument gives its ends by a
// formula instead of a search.
bool isLinear(const Expression &expression, int node, long double *a, long double *b)
{
    QVector<ExpandedTerm> terms;
    ExpansionFailure failure = ExpansionFailure::None;
    if (!expandSubtree(expression, node, QLatin1Char('y'), &terms, &failure))
        return false;
    *a = 0.0L;
    *b = 0.0L;
    for (const ExpandedTerm &term : qAsConst(terms)) {
        // Exact on purpose: the expansion writes literal zeros for a term without them.
        if (term.rate != 0.0L || term.trig != TrigKind::None || term.power > 1)
            return false;
        (term.power == 1 ? *a : *b) += term.coefficient;
    }
    return true;
}

// The nearest zero of the guard's quantity beyond x0 in the direction (+1 or -1), for a linear
// argument u = a x + b; inf when there is none.
long double linearEnd(GuardKind kind, long double a, long double b, long double x0, int direction)
{
    if (a == 0.0L)  // exact: a constant argument never reaches a zero it does not start at
        return direction * INFINITY;
    if (kind == GuardKind::NonZero || kind == GuardKind::Positive) {
        const long double zero = -b / a;
        return (zero - x0) * direction > 0.0L ? zero : direction * INFINITY;
    }
    // u runs up or down from u0 as x runs in the direction; the zeros of cos are pi/2 + k pi,
    // those of sin k pi.
    const long double u0 = a * x0 + b;
    const long double offset = kind == GuardKind::CosineNonZero ? pi / 2.0L : 0.0L;
    const long double k = (u0 - offset) / pi;
    const bool upward = (a > 0.0L) == (direction > 0);
    const long double next = offset + pi * (upward ? floorl(k) + 1.0L : ceill(k) - 1.0L);
    return (next - b) / a;
}

// The first x beyond x0 in the direction where the guard fails, by sampling and then halving;
// inf when none within the reach.
long double scannedEnd(const Expression &expression, const Guard &guard, long double x0,
                       int direction)
{
    const long double start = guardValue(expression, guard, x0);
    long double inside = x0;
    for (long double d = scanStep; d <= scanReach; d += scanStep) {
        const long double x = x0 + direction * d;
        const long double value = guardValue(expression, guard, x);
        if (holds(guard.kind, value) && (value > 0.0L) == (start > 0.0L)) {
            inside = x;
            continue;
        }
        long double outside = x;
        for (int i = 0; i < 80; ++i) {
            const long double middle = (inside + outside) / 2.0L;
            const long double m = guardValue(expression, guard, middle);
            if (holds(guard.kind, m) && (m > 0.0L) == (start > 0.0L))
                inside = middle;
            else
                outside = middle;
        }
        return outside;
    }
    return direction * INFINITY;
}

long double guardEnd(const Expression &expression, const Guard &guard, long double x0,
                     int direction)
{
    long double a = 0.0L, b = 0.0L;
    if (isLinear(expression, guard.node, &a, &b))
        return linearEnd(guard.kind, a, b, x0, direction);
    return scannedEnd(expression, guard, x0, direction);
}

bool isEvaluable(const Expression &expression, int node, QChar letter)
{
    for (int i = expression.at(node).first; i <= node; ++i) {
        const ExpressionKind kind = expression.at(i).kind;
        if (kind == ExpressionKind::Parameter)
            return false;
        if (kind == ExpressionKind::X && letter == QLatin1Char('x'))
            return false;
    }
    return true;
}

} // namespace

bool readForcing(const QString &rightText, const QVector<int> &summands, QChar letter,
                 Forcing *forcing)
{
    int position = 0;
    if (readExpression(rightText, &forcing->expression, &position) != Valid)
        return false;
    for (int summand : summands) {
        if (summand < 0 || summand >= forcing->expression.nodes.size()
            || !isEvaluable(forcing->expression, summand, letter))
            return false;
    }
    forcing->summands = summands;
    return true;
}

long double forcingValue(const Forcing &forcing, long double x)
{
    std::vector<long double> values;
    values.reserve(static_cast<size_t>(forcing.expression.nodes.size()));
    long double sum = 0.0L;
    for (int summand : forcing.summands)
        sum += subtreeValue(forcing.expression, summand, x, &values);
    return sum;
}

bool isContinuousAt(const Forcing &forcing, long double x)
{
    for (const Guard &guard : allGuards(forcing)) {
        if (!holds(guard.kind, guardValue(forcing.expression, guard, x)))
            return false;
    }
    return std::isfinite(forcingValue(forcing, x));
}

bool continuityInterval(const Forcing &forcing, long double x0, long double *low,
                        long double *high)
{
    if (!std::isfinite(x0) || !isContinuousAt(forcing, x0))
        return false;
    long double lowEnd = -INFINITY, highEnd = INFINITY;
    for (const Guard &guard : allGuards(forcing)) {
        lowEnd = std::max(lowEnd, guardEnd(forcing.expression, guard, x0, -1));
        highEnd = std::min(highEnd, guardEnd(forcing.expression, guard, x0, 1));
    }
    *low = lowEnd;
    *high = highEnd;
    return true;
}

long double defaultLowerLimit(const Forcing &forcing)
{
    if (isContinuousAt(forcing, 0.0L))
        return 0.0L;
    for (int k = 1; k <= 64; ++k) {
        for (int sign : {1, -1}) {
            const long double x = static_cast<long double>(sign * k);
            if (isContinuousAt(forcing, x))
                return x;
        }
    }
    return NAN;
}

QString forcingText(const QString &rightText, const Forcing &forcing)
{
    QString text;
    for (int summand : forcing.summands) {
        const ExpressionNode &node = forcing.expression.at(summand);
        const QString piece = rightText.mid(node.position, node.length);
        if (!text.isEmpty() && !piece.startsWith(QLatin1Char('-')))
            text += QLatin1Char('+');
        text += piece;
    }
    return text;
}
