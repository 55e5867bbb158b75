/*
 * Follows a right side from its text to the groups of polynomials times exponentials, sines and
 * cosines that it stands for. readExpression turns the text into a tree of nodes or reports a code
 * and a position, expandSubtree multiplies such a tree out into terms, and readRightSide goes from
 * text to groups or names the term that stopped it. The results are compared with values computed
 * independently in C++, because the groups may be written differently from the typed formula and
 * still be right. The last slot feeds in every prefix of some hard examples to show that
 * half-typed input is survived too.
 */
#include "equation/expansion.h"
#include "equation/expression.h"
#include "equation/inputcheck.h"
#include "equation/fraction.h"
#include "equation/rightterms.h"
#include "tests/support/compare.h"

#include <QTest>

#include <cmath>
#include <functional>

using RealFunction = std::function<long double(long double)>;
// QTest::addColumn and QFETCH carry their values through the meta-type system, which has to know
// this type before a column can hold a formula. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(RealFunction)

class TestExpression : public QObject
{
    Q_OBJECT

private slots:
    void exactDecimals_data();
    void exactDecimals();
    void summandsKeepTheirText();
    void readerRefusals_data();
    void readerRefusals();
    void expansionAgreesWithTheTypedSide_data();
    void expansionAgreesWithTheTypedSide();
    void exactCoefficients();
    void rewrittenOnlyWhenTypedOtherwise_data();
    void rewrittenOnlyWhenTypedOtherwise();
    void termsThatDoNotExpand_data();
    void termsThatDoNotExpand();
    void prefixesNeverCrash();
};

namespace {

// The suffix L keeps the constant in long double; without it the value would be rounded to a
// double before sinl and cosl receive it.
const long double pi = 3.141592653589793238462643383279502884L;

// The groups' value at x, written here from their description, not through the engine.
long double groupsValue(const QVector<RightSideGroup> &groups, long double x)
{
    // A group stands for e^(rate*x) * (P(x)*cos(frequency*x) + Q(x)*sin(frequency*x)), where
    // cosPart and sinPart hold the coefficients of P and Q with that of x^k at index k. At
    // frequency 0 the cosine is 1, so a plain polynomial sits in cosPart.
    long double sum = 0.0L;
    for (const RightSideGroup &group : groups) {
        long double value = 0.0L;
        for (int k = 0; k < group.cosPart.size(); ++k)
            value += group.cosPart.at(k) * powl(x, k) * cosl(group.frequency * x);
        // The two parts may differ in length, so each has a loop of its own. powl(0, 0) is 1,
        // which keeps the constant coefficient in the sum at x = 0.
        for (int k = 0; k < group.sinPart.size(); ++k)
            value += group.sinPart.at(k) * powl(x, k) * sinl(group.frequency * x);
        sum += value * expl(group.rate * x);
    }
    return sum;
}

// Divides two whole numbers as fractions, so 1/3 is exact and never passes through a rounded
// quotient. The denominator must not be 0.
Fraction fraction(long numerator, long denominator)
{
    return Fraction(numerator) / Fraction(denominator);
}

} // namespace

void TestExpression::exactDecimals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("exact");
    // The decimal is 25/10000, and dividing both by 25 gives 1/400.
    QTest::newRow("exponent makes 1/400") << QStringLiteral("2.5e-3") << QStringLiteral("1/400");
    QTest::newRow("a tenth, which no double holds") << QStringLiteral("0.1")
                                                    << QStringLiteral("1/10");
    QTest::newRow("point first") << QStringLiteral(".75") << QStringLiteral("3/4");
    // A denominator of 1 is left out of the text, as with the 150 and the 7 below.
    QTest::newRow("point last") << QStringLiteral("5.") << QStringLiteral("5");
    QTest::newRow("capital exponent with a plus") << QStringLiteral("1.5E+2")
                                                  << QStringLiteral("150");
    QTest::newRow("reduced") << QStringLiteral("0.250") << QStringLiteral("1/4");
    QTest::newRow("leading zeros") << QStringLiteral("007") << QStringLiteral("7");
}

void TestExpression::exactDecimals()
{
    QFETCH(QString, text);
    QFETCH(QString, exact);
    Fraction value;
    QVERIFY(Fraction::fromDecimal(text, &value));
    QCOMPARE(value.text(), exact);

    // The tree keeps the same value beside the double of the notation.
    Expression expression;
    QCOMPARE(readExpression(text, &expression, nullptr), int(Valid));
    // A number with its exponent has to become a single node; the minus in 2.5e-3 must not be
    // taken for a subtraction.
    QCOMPARE(expression.nodes.size(), 1);
    QVERIFY(expression.at(0).exactKnown);
    QVERIFY(expression.at(0).exact == value);
    COMPARE_LD(expression.at(0).value, static_cast<long double>(text.toDouble()), 0.0L);
}

void TestExpression::summandsKeepTheirText()
{
    // Each summand knows where it was typed, a subtracted one from its sign on, so that a
    // message names the term as the user wrote it.
    const QString side = QStringLiteral("+2-ln(x)+x*(x+2)-(x-1)^2");
    Expression expression;
    QCOMPARE(readExpression(side, &expression, nullptr), int(Valid));
    QStringList texts;
    // Position and length cut the text of a summand out of the side: -ln(x) starts at index 2 and
    // is 6 characters long. The leading plus belongs to no summand, so the first text is just 2.
    for (int summand : topSummands(expression)) {
        const ExpressionNode &node = expression.at(summand);
        texts.append(side.mid(node.position, node.length));
    }
    QCOMPARE(texts, QStringList({QStringLiteral("2"), QStringLiteral("-ln(x)"),
                                 QStringLiteral("x*(x+2)"), QStringLiteral("-(x-1)^2")}));
    // Children before parents: every child's index is below its parent's.
    for (int i = 0; i < expression.nodes.size(); ++i) {
        for (int child : expression.at(i).children) {
            QVERIFY(child < i);
            // Together with the check above, the children of node i lie from its first up to i -
            // 1. A pass over the nodes in rising order therefore meets each child before its
            // parent.
            QVERIFY(child >= expression.at(i).first);
        }
    }
}

void TestExpression::readerRefusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    // Positions count from 0 and point at the character to blame. In x)+1 that is the closing
    // parenthesis at 1, in 2+e^(x the opening one at 4 that was left open.
    QTest::newRow("closed, never opened") << QStringLiteral("x)+1") << int(UnbalancedParenthesis)
                                          << 1;
    QTest::newRow("never closed") << QStringLiteral("2+e^(x") << int(UnbalancedParenthesis) << 4;
    QTest::newRow("empty parentheses") << QStringLiteral("x*()") << int(EmptyArgument) << 2;
    QTest::newRow("sign at the end") << QStringLiteral("x-") << int(StraySign) << 1;
    // One sign behind an operator is allowed, as in 2*-x. Here the sign at index 2 is followed by
    // another sign instead of a term, so it is the one reported.
    QTest::newRow("sign before a sign") << QStringLiteral("x*--x") << int(StraySign) << 2;
    QTest::newRow("operator first") << QStringLiteral("/x") << int(MisplacedOperator) << 0;
    QTest::newRow("two operators") << QStringLiteral("2*/x") << int(MisplacedOperator) << 1;
    QTest::newRow("caret with nothing") << QStringLiteral("x^)") << int(MissingExponent) << 1;
    QTest::newRow("e^ of a product") << QStringLiteral("e^2x") << int(ExpPowerWithoutParentheses)
                                     << 0;
    // The first caret belongs to e^x; it is the second one, at index 4, that makes the power
    // readable in two ways.
    QTest::newRow("e^x to a power") << QStringLiteral("3e^x^2") << int(AmbiguousPower) << 4;
    // The x is read as a factor of its own, so the unknown name is asin and starts at index 1.
    QTest::newRow("unknown function behind x") << QStringLiteral("xasin(x)")
                                               << int(UnknownFunction) << 1;
    QTest::newRow("known name without its parenthesis") << QStringLiteral("2sqrtx")
                                                        << int(FunctionWithoutParentheses) << 1;
    QTest::newRow("character the notation has no use for") << QStringLiteral("x#")
                                                           << int(UnknownCharacter) << 1;
}

void TestExpression::readerRefusals()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(int, position);
    Expression expression;
    // A refusal has an index of 0 or more, so -1 exposes a reader that returns a code without
    // setting the position.
    int at = -1;
    QCOMPARE(readExpression(text, &expression, &at), code);
    QCOMPARE(at, position);
}

void TestExpression::expansionAgreesWithTheTypedSide_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<RealFunction>("typed");
    QTest::addColumn<int>("groups");

    // The typed text doubles as the name of the row, so a failure shows the formula. The last
    // argument is the number of groups left once terms of equal rate and frequency have been
    // joined.
    const auto row = [](const char *text, RealFunction f, int groups) {
        QTest::newRow(text) << QString::fromLatin1(text) << f << groups;
    };
    // The forms the textbooks write, each against its own formula typed into C++.
    row("x*(x+2)", [](long double x) { return x * (x + 2); }, 1);
    row("(2-x^2)*e^(-x)", [](long double x) { return (2 - x * x) * expl(-x); }, 1);
    // The square is 1/2 + cos(2x)/2, so the frequencies 0 and 2 make two groups.
    row("cos(x)^2", [](long double x) { return cosl(x) * cosl(x); }, 2);
    row("e^(2x)*sin(x)^2", [](long double x) { return expl(2 * x) * sinl(x) * sinl(x); }, 2);
    // The product is (cos(2.5x) - cos(3.5x))/2, which leaves one group for each of the two
    // frequencies.
    row("sin(x/2)*sin(3x)", [](long double x) { return sinl(x / 2) * sinl(3 * x); }, 2);
    // An offset only mixes sine and cosine: sin(x-2) is cos(2)sin(x) - sin(2)cos(x), both of
    // frequency 1 and so a single group.
    row("sin(x-2)", [](long double x) { return sinl(x - 2); }, 1);
    row("e^(x-2)", [](long double x) { return expl(x - 2); }, 1);
    row("x^4*sin(x-1)", [](long double x) { return powl(x, 4) * sinl(x - 1); }, 1);
    row("sin(x+pi/4)", [](long double x) { return sinl(x + pi / 4); }, 1);
    // Powers, products of three sines and cosines, and every kind of factor together.
    row("(x+1)^5-x^5", [](long double x) { return powl(x + 1, 5) - powl(x, 5); }, 1);
    // sin(x)^3 brings the frequencies 1 and 3, cos(2x)^2 brings 0 and 4. Their sums and
    // differences are 1, 3, 5 and 7, hence four groups.
    row("sin(x)^3cos(2x)^2", [](long double x) {
        return powl(sinl(x), 3) * powl(cosl(2 * x), 2);
    }, 4);
    row("sin(3x)cos(x)sin(2x)", [](long double x) {
        return sinl(3 * x) * cosl(x) * sinl(2 * x);
    }, 4);
    row("(x-1)(x+1)e^(x/2)cos(x)/4", [](long double x) {
        return (x - 1) * (x + 1) * expl(x / 2) * cosl(x) / 4;
    }, 1);
    // Multiplied out, the square is e^(2x) + 2 + e^(-2x), with the rates 2, 0 and -2.
    row("-(e^x+e^(-x))^2/4", [](long double x) {
        return -powl(expl(x) + expl(-x), 2) / 4;
    }, 3);
    // sinh and cosh of a linear argument with an offset, and of a negative one.
    row("sinh(2x-1)+cosh(1-x)", [](long double x) { return sinhl(2 * x - 1) + coshl(1 - x); },
        4);
    // The constants from e^x * e^(-x) cancel, which leaves the rates 2 and -2. An empty group of
    // rate 0 left behind would raise the count to 3.
    row("sinh(x)cosh(x)", [](long double x) { return sinhl(x) * coshl(x); }, 2);
    row("cos(pi-x)+sin(-x-1)", [](long double x) { return cosl(pi - x) + sinl(-x - 1); }, 1);
    // Quotients by a number or an exponential, and parts without x that are numbers.
    row("e^(x)/e^(2x)+x/(2/3)", [](long double x) { return expl(-x) + 1.5L * x; }, 2);
    // The power binds before the juxtaposed x, so 2^3x is 8x. sqrt(4) and ln(e^(2)) are both 2,
    // and the whole side is one polynomial.
    row("2^3x+sqrt(4)x^2+ln(e^(2))", [](long double x) { return 8 * x + 2 * x * x + 2; }, 1);
    row("exp(2(x+1))", [](long double x) { return expl(2 * (x + 1)); }, 1);
    row("(e^x)^3-e^(x)^-1", [](long double x) { return expl(3 * x) - expl(-x); }, 2);
    // Juxtaposition multiplies, a sign behind an operator negates.
    row("xx+2*-x", [](long double x) { return x * x - 2 * x; }, 1);
    // The parts in cos(4x) cancel and leave the constant 1. The formula ignores its argument,
    // which is why the parameter has no name.
    row("sin(2x)sin(2x)+cos(2x)cos(2x)", [](long double) { return 1.0L; }, 1);
}

void TestExpression::expansionAgreesWithTheTypedSide()
{
    QFETCH(QString, right);
    QFETCH(RealFunction, typed);
    QFETCH(int, groups);
    QCOMPARE(checkRightSide(right, QStringLiteral("dy[2]")), int(Valid));
    QVector<RightSideGroup> read;
    ParticularReason reason;
    QVERIFY2(readRightSide(right, QLatin1Char('y'), &read, &reason), qPrintable(reason.term));
    QCOMPARE(read.size(), groups);
    // cos(-3x) equals cos(3x), and a sine can pass its sign to the coefficient, so a frequency
    // need not be negative. If one were, 3 and -3 could end up in two groups.
    for (const RightSideGroup &group : read)
        QVERIFY(group.frequency >= 0.0L);
    for (long double x : {-1.7L, -0.6L, 0.0L, 0.35L, 1.1L, 2.3L}) {
        const long double expected = typed(x);
        // The tolerance is relative for large values and absolute for small ones: at 50 an error
        // of 5e-14 is allowed, at 0.01 one of 1e-15. Without the lower bound of 1 a value near 0
        // could hardly pass.
        const long double scale = std::max(1.0L, fabsl(expected));
        COMPARE_LD(groupsValue(read, x), expected, 1e-15L * scale);
    }
}

void TestExpression::exactCoefficients()
{
    Expression expression;
    QCOMPARE(readExpression(QStringLiteral("x*(x/3+0.1)+(0.1+0.2)x"), &expression, nullptr),
             int(Valid));
    // x/3 x + 0.1 x and 0.3 x, the last two not added: a sum keeps its terms as typed.
    QVector<ExpandedTerm> terms;
    ExpansionFailure failure = ExpansionFailure::None;
    QVERIFY(expandSubtree(expression, expression.root(), QLatin1Char('y'), &terms, &failure));
    QCOMPARE(terms.size(), 3);
    QCOMPARE(terms.at(0).power, 2);
    QVERIFY(terms.at(0).exactKnown && terms.at(0).exact == fraction(1, 3));
    QCOMPARE(terms.at(1).power, 1);
    QVERIFY(terms.at(1).exactKnown && terms.at(1).exact == fraction(1, 10));
    // 0.1 + 0.2 is exactly 3/10, though its doubles add up to more.
    QVERIFY(terms.at(2).exactKnown && terms.at(2).exact == fraction(3, 10));
    // The coefficient still carries the rounding of the two doubles, so it cannot stand in for the
    // exact value, nor can the exact value be won back from it.
    QVERIFY(terms.at(2).coefficient != 0.3L);

    // cos(2) and e^(-2) have no exact rational value.
    QCOMPARE(readExpression(QStringLiteral("sin(x-2)+e^(x-2)"), &expression, nullptr),
             int(Valid));
    QVERIFY(expandSubtree(expression, expression.root(), QLatin1Char('y'), &terms, &failure));
    // The offsets give two terms for the sine and one for the exponential. The list still held
    // three terms from the first call, so an expansion that appended to it would end at 6.
    QCOMPARE(terms.size(), 3);
    for (const ExpandedTerm &term : terms)
        QVERIFY(!term.exactKnown);
}

void TestExpression::rewrittenOnlyWhenTypedOtherwise_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("rewritten");
    // Every form the notation always had reads as it stands, so its report is unchanged.
    QTest::newRow("polynomial") << QStringLiteral("x^2-3x+1") << false;
    QTest::newRow("constant moved from the left") << QStringLiteral("-3") << false;
    QTest::newRow("products with exponentials") << QStringLiteral("3x^2e^(-x)+e^x-exp(2x)")
                                                << false;
    QTest::newRow("asterisks and a divisor") << QStringLiteral("e^(2x)*sin(3x)+2*x*cos(x)/4")
                                             << false;
    QTest::newRow("arguments with a divisor and a sign")
        << QStringLiteral("sin(x/2)+cos(-3x/4)+e^(-0.5*x)") << false;
    QTest::newRow("hyperbolic functions") << QStringLiteral("sinh(2x)-xcosh(x/3)") << false;
    // Any other form is shown expanded.
    QTest::newRow("product of a sum") << QStringLiteral("x*(x+2)") << true;
    QTest::newRow("power of a cosine") << QStringLiteral("1+cos(x)^2") << true;
    QTest::newRow("offset in the argument") << QStringLiteral("sin(x-2)") << true;
    QTest::newRow("pi in the argument") << QStringLiteral("cos(pi*x)") << true;
    QTest::newRow("two sines") << QStringLiteral("sin(x)sin(2x)") << true;
    QTest::newRow("sinh times cosh") << QStringLiteral("sinh(x)cosh(x)") << true;
    // Equal value is not enough to count as typed in the expanded form: (x) and x*2 change nothing
    // mathematically, yet both are reported as rewritten.
    QTest::newRow("redundant parentheses") << QStringLiteral("(x)") << true;
    QTest::newRow("number behind a product") << QStringLiteral("x*2") << true;
}

void TestExpression::rewrittenOnlyWhenTypedOtherwise()
{
    QFETCH(QString, right);
    QFETCH(bool, rewritten);
    QVector<RightSideGroup> groups;
    ParticularReason reason;
    // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
    // fails the comparison.
    bool wasRewritten = !rewritten;
    QVERIFY2(readRightSide(right, QLatin1Char('y'), &groups, &reason, &wasRewritten),
             qPrintable(reason.term));
    QCOMPARE(wasRewritten, rewritten);
}

void TestExpression::termsThatDoNotExpand_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("term");
    const auto outside = int(ParticularFailure::OutsideClass);
    const auto notPolynomial = int(ParticularFailure::NotPolynomialTerm);
    // The class's other functions are kept in the tree for a later method; here they are
    // named as the term they stand in.
    QTest::newRow("tangent") << QStringLiteral("x+tan(x)") << outside << QStringLiteral("tan(x)");
    QTest::newRow("reciprocal, with its sign") << QStringLiteral("2-1/x") << outside
                                               << QStringLiteral("-1/x");
    // The whole summand is named, not just the divisor that cannot be expanded.
    QTest::newRow("quotient by a sum") << QStringLiteral("e^x/(1+e^x)") << outside
                                       << QStringLiteral("e^x/(1+e^x)");
    QTest::newRow("square root") << QStringLiteral("sqrt(x)") << outside
                                 << QStringLiteral("sqrt(x)");
    QTest::newRow("exponential of a square") << QStringLiteral("e^(x^2)") << outside
                                             << QStringLiteral("e^(x^2)");
    QTest::newRow("sine of a sine") << QStringLiteral("sin(sin(x))") << outside
                                    << QStringLiteral("sin(sin(x))");
    QTest::newRow("parameter") << QStringLiteral("x+a") << notPolynomial << QStringLiteral("a");
    // The reason follows the written form: 1/x above is a quotient outside the class, while x^-1
    // of the same value is refused as a term that is not polynomial.
    QTest::newRow("negative power") << QStringLiteral("x^-1") << notPolynomial
                                    << QStringLiteral("x^-1");
    QTest::newRow("number behind x") << QStringLiteral("x2") << notPolynomial
                                     << QStringLiteral("x2");
    QTest::newRow("power above 255") << QStringLiteral("(x+1)^256")
                                     << int(ParticularFailure::PowerTooHigh) << QString();
    QTest::newRow("power of twenty digits") << QStringLiteral("x^99999999999999999999")
                                            << int(ParticularFailure::PowerTooHigh) << QString();
    // No power of x occurs here, so the limit of 255 does not apply. The expansion would have 301
    // different exponentials, and their number is what stops it.
    QTest::newRow("power of a sum without x")
        << QStringLiteral("(e^x+1)^300") << int(ParticularFailure::TooManyTerms) << QString();
    QTest::newRow("power of a long sum")
        << QStringLiteral("(sin(x)+cos(2x)+e^x)^100") << int(ParticularFailure::TooManyTerms)
        << QString();
}

void TestExpression::termsThatDoNotExpand()
{
    QFETCH(QString, right);
    QFETCH(int, failure);
    QFETCH(QString, term);
    QVector<RightSideGroup> groups;
    ParticularReason reason;
    QVERIFY(!readRightSide(right, QLatin1Char('y'), &groups, &reason));
    // The failure is an enum class, which does not convert by itself, so both sides are compared
    // as int like the column.
    QCOMPARE(int(reason.failure), failure);
    QCOMPARE(reason.term, term);
}

void TestExpression::prefixesNeverCrash()
{
    // Every prefix of every example goes through the check and, bypassing it, the reading of
    // the right side: neither may crash or return a group with a NaN.
    const QString examples[] = {
        QStringLiteral("x*(x+2)-(2-x^2)*e^(-x)+sin(x/2)*sin(3x)-sin(x+pi/4)"),
        QStringLiteral("e^(2x)*sin(x)^2+cos(x)^2/(1+1)-x^4*sin(x-1)+2^-3"),
        QStringLiteral("sinh(2(x-1))cosh(-x)+ln(e^(3))x-sqrt(2)/2+tan(x)"),
        QStringLiteral("((x+1)^2(x-1))^3-e^x^2+arcsin(x)+1/0+0^0"),
        QStringLiteral("x").append(QStringLiteral("^x").repeated(999)),
        QStringLiteral("(").repeated(1000) + QStringLiteral(")").repeated(1000),
    };
    for (const QString &example : examples) {
        // The bounds take in the empty prefix and the complete example.
        for (int n = 0; n <= example.size(); ++n) {
            const QString prefix = example.left(n);
            // The code is ignored on purpose, as many prefixes are not valid input. What counts is
            // that the call returns, and that the reading below copes with the same text whatever
            // the check said.
            checkRightSide(prefix, QStringLiteral("dy[2]"));
            QVector<RightSideGroup> groups;
            ParticularReason reason;
            if (!readRightSide(prefix, QLatin1Char('y'), &groups, &reason))
                continue;
            for (const RightSideGroup &group : groups) {
                // The plus joins the two vectors into one list and does not add their elements, so
                // a single loop covers both parts.
                for (long double c : group.cosPart + group.sinPart)
                    QVERIFY2(!std::isnan(c), qPrintable(prefix));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestExpression)
#include "tst_expression.moc"
