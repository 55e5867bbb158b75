#pragma once

#include "equation/fraction.h"

#include <QString>
#include <QVector>

// What a node of a side read as an expression is.
enum class ExpressionKind : quint8
{
    Number,         // value and, where the decimal reads exactly, exact
    X,
    Pi,
    Parameter,      // a letter that names nothing the notation knows, as a in a*x
    Negate,         // children: the operand
    Sum,            // children: the summands, a subtracted one as a Negate
    Product,        // children: the factors in the order typed; a Reciprocal divides
    Reciprocal,     // children: the divisor
    Power,          // children: base, exponent
    Call            // function; children: the argument
};

// The functions the notation knows. e^ is written as Exp.
enum class FunctionName : quint8
{
    Exp,
    Sin,
    Cos,
    Tan,
    Cot,
    Sec,
    Csc,
    Sinh,
    Cosh,
    Tanh,
    Ln,
    Sqrt
};

// One node of the tree, with the piece of the text it was read from, so that a message can
// name what it concerns.
struct ExpressionNode
{
    ExpressionKind kind = ExpressionKind::Number;
    FunctionName function = FunctionName::Exp;
    int position = 0;               // its first character in the text read
    int length = 0;                 // with its own parentheses, when it has some
    int first = 0;                  // the nodes first .. its own index are its subtree
    long double value = 0.0L;       // a Number as the notation reads it
    Fraction exact;                 // a Number's exact value; valid when exactKnown
    bool exactKnown = false;
    bool parenthesized = false;     // in parentheses of its own, not those of a function
    bool behindFactor = false;      // a Number typed right behind another factor, as in x2
    bool bareExponent = false;      // a Call of e^x, written without parentheses
    QVector<int> children;
};

// A side read once: every node after the nodes of its subtree, so the root is the last one and
// a pass from the front meets every child before its parent, without recursion.
struct Expression
{
    QVector<ExpressionNode> nodes;

    int root() const { return nodes.size() - 1; }
    const ExpressionNode &at(int index) const { return nodes.at(index); }
};

// The deepest nesting of parentheses, functions, signs and powers the reader follows. Each
// level costs a few frames of the reader's stack; far beyond anything written by hand, it keeps
// a pasted side of 2,000 parentheses from exhausting a worker thread's stack.
const int maximumNestingDepth = 100;

// Reads a side, without blanks, into *expression. Returns Valid, or the CharacterCheck code of
// the first thing written wrongly with *position (may be null) at its first character; the
// nodes are then unspecified.
int readExpression(const QString &side, Expression *expression, int *position);

// The summands at the top of the tree, in the order typed: the root's children when it is a
// sum, otherwise the root alone; none for an empty tree.
QVector<int> topSummands(const Expression &expression);

// Checks the parts without x: Valid, or DivisionByZero (a divisor or a negative power of 0,
// cot or csc of 0), ZeroPowerZero, OutsideDomain (ln of a number not above 0, sqrt of a negative
// number), with *position (may be null) at the node concerned.
int checkConstants(const Expression &expression, int *position);

// Whether the summand is written as a term the method reads as it stands: a number in front,
// then x, x^n, e^(ax), exp(ax), at most one sin(bx) or cos(bx) and one sinh(cx) or cosh(cx),
// with "*" between factors and "/" before a number; each argument a number times x. Any other
// form is shown expanded before the method takes it.
bool isWrittenAsTerm(const Expression &expression, int summand);

// The first name the notation does not know that the side uses as a function, as arcsin in
// arcsin(x), and its position; false when there is none.
bool findUnknownFunction(const QString &side, QString *name, int *position);
