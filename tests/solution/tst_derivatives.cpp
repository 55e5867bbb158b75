
/*
 * Checks the derivatives that Equation::computeDerivatives attaches to the roots, once as printed
 * terms and once as numbers. Each case fills equation.roots by hand, so no solver takes part, then
 * asks for a number of orders and reads the derivatives list of one or more roots. Equal
 * neighbouring roots stand for rising powers of x, so the position of a root in its list decides
 * which solution it means. The numbers are compared with a closed form computed here in complex
 * arithmetic, which shares no code with the engine.
 */
#include "equation/equation.h"
#include "tests/support/compare.h"

#include <QTest>

#include <cmath>
#include <complex>
#include <initializer_list>

namespace {

using Complex = std::complex<long double>;

// A root record as the solvers leave it, with the texts written out by hand.
Root root(long double re, long double im, const char *expText, const char *trigText = "",
          long double pointValue = 1.0L)
{
    // The calls here leave pointValue at 1, although at a point such as 0.3 the solution usually
    // has another value. A derivative scaled from that argument would therefore miss the closed
    // form.
    return Root(re, im, QString::fromLatin1(expText), QString::fromLatin1(trigText), pointValue,
                {});
}

QVector<InitialCondition> conditionsAt(const QVector<long double> &points)
{
    QVector<InitialCondition> conditions;
    // Position d in the list belongs to derivative order d, and position 0 to the solution itself.
    // The required value stays 0 because derivatives depend on the point alone.
    for (long double point : points)
        conditions.append({point, 0.0L});
    return conditions;
}

// Derivative d of x^m e^(ax) cos(|b|x) (cosine root, b > 0) or sin(|b|x) (b < 0) at x, from the
// complex exponential: x^m e^(rx) differentiated by Leibniz with r = a + |b|i.
long double expectedDerivative(long double a, long double b, int m, int d, long double x)
{
    // With |b| in the exponent the real part of e^(rx) is e^(ax)cos(|b|x) and the imaginary part
    // e^(ax)sin(|b|x), so one sum serves both roots of a pair.
    const Complex r(a, fabsl(b));
    Complex sum = 0.0L;
    long double binomial = 1.0L;
    long double falling = 1.0L;
    // Term j takes j derivatives of x^m and d - j of the exponential. It stops at m because
    // further derivatives of x^m are 0. For m = 1, d = 1, r = 2 the terms are 2x and 1, giving (1
    // + 2x)e^(2x).
    for (int j = 0; j <= d && j <= m; ++j) {
        sum += binomial * falling * std::pow(Complex(x), m - j) * std::pow(r, d - j);
        // Multiplying before dividing keeps the binomials whole: for d = 3 they run 1, 3, 3, 1.
        binomial = binomial * (d - j) / (j + 1);
        falling *= m - j;
    }
    // The exponential is common to the terms, so it is multiplied in once. This must come before
    // the real or imaginary part is taken, since it mixes the two.
    sum *= std::exp(r * x);
    return b < 0.0L ? sum.imag() : sum.real();
}

// Literals that follow each other without a comma join into one entry, so the commas decide how
// many orders a row expects.
QStringList textList(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *text : list)
        result.append(QString::fromLatin1(text));
    return result;
}

} // namespace

// Lets QVector<Root> be the type of a test data column. The macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Root)

class TestDerivatives : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls its partner once for each row it
    // added.
    void texts_data();
    void texts();
    void valuesAgreeWithTheSolutions_data();
    void valuesAgreeWithTheSolutions();
    void conditionsNotAppliedGiveValuesAtZero();
    void missingConditionTakesTheFirstPoint();
    void countZeroAppendsNothing();
};

void TestDerivatives::texts_data()
{
    QTest::addColumn<QVector<Root>>("roots");
    QTest::addColumn<int>("rootIndex");
    QTest::addColumn<QStringList>("expected");   // one text per derivative order from 1

    // Both records carry the same text without any x. The second one means xe^(2x) only because it
    // repeats its neighbour, and its constant is numbered by position, so index 1 gives c2.
    const QVector<Root> doubleTwo{root(2, 0, "e<sup>2x</sup>"), root(2, 0, "e<sup>2x</sup>")};
    QTest::newRow("double root 2, first") << doubleTwo << 0
                                          << textList({"2c<sub>1</sub>e<sup>2x</sup>"});
    QTest::newRow("double root 2, second (x e^2x)")
        << doubleTwo << 1
        << textList({"c<sub>2</sub>e<sup>2x</sup>+2c<sub>2</sub>xe<sup>2x</sup>"});

    const QVector<Root> tripleOne{root(1, 0, "e<sup>x</sup>"), root(1, 0, "e<sup>x</sup>"),
                                  root(1, 0, "e<sup>x</sup>")};
    QTest::newRow("triple root 1, second (x e^x)")
        << tripleOne << 1
        << textList({"c<sub>2</sub>e<sup>x</sup>+c<sub>2</sub>xe<sup>x</sup>",
                       "2c<sub>2</sub>e<sup>x</sup>+c<sub>2</sub>xe<sup>x</sup>"});
    QTest::newRow("triple root 1, third (x^2 e^x)")
        << tripleOne << 2
        << textList({"2c<sub>3</sub>xe<sup>x</sup>+c<sub>3</sub>x<sup>2</sup>e<sup>x</sup>",
                       "2c<sub>3</sub>e<sup>x</sup>+4c<sub>3</sub>xe<sup>x</sup>"
                       "+c<sub>3</sub>x<sup>2</sup>e<sup>x</sup>"});

    // The second zero is negative, yet it must still count as a repetition of the first. The
    // solutions are then 1 and x, whose derivatives are an empty text and the bare constant c2.
    const QVector<Root> zeros{root(0, 0, "e<sup>0x</sup>"), root(-0.0L, 0, "e<sup>0x</sup>")};
    QTest::newRow("roots 0, 0, first (constant)") << zeros << 0 << textList({""});
    QTest::newRow("roots 0, 0, second (x)") << zeros << 1 << textList({"c<sub>2</sub>"});

    const QVector<Root> tripleZero{root(0, 0, "e<sup>0x</sup>"), root(0, 0, "e<sup>0x</sup>"),
                                   root(0, 0, "e<sup>0x</sup>")};
    QTest::newRow("triple root 0, third (x^2)")
        << tripleZero << 2 << textList({"2c<sub>3</sub>x", "2c<sub>3</sub>"});

    const QVector<Root> pairI{root(0, 1, "e<sup>0x</sup>", "cos(x)"),
                              root(0, -1, "e<sup>0x</sup>", "sin(x)")};
    QTest::newRow("pair +-i, cosine") << pairI << 0 << textList({"-c<sub>1</sub>sin(x)"});
    QTest::newRow("pair +-i, sine") << pairI << 1 << textList({"c<sub>2</sub>cos(x)"});

    // The roots 5 and 6 are not examined. They bring the list to four roots, as an equation has
    // whose matrix needs three derivative orders.
    const QVector<Root> pair3i{root(0, 3, "e<sup>0x</sup>", "cos(3x)"),
                               root(0, -3, "e<sup>0x</sup>", "sin(3x)"),
                               root(5, 0, "e<sup>5x</sup>"), root(6, 0, "e<sup>6x</sup>")};
    QTest::newRow("pair +-3i, cosine, three orders")
        << pair3i << 0
        << textList({"-3c<sub>1</sub>sin(3x)", "-9c<sub>1</sub>cos(3x)",
                       "27c<sub>1</sub>sin(3x)"});
    QTest::newRow("pair +-3i, sine, three orders")
        << pair3i << 1
        << textList({"3c<sub>2</sub>cos(3x)", "-9c<sub>2</sub>sin(3x)",
                       "-27c<sub>2</sub>cos(3x)"});

    // The product rule gives two terms per solution. The one that keeps its trigonometric function
    // comes first, with factor -1 from the exponent, then the one that swaps it, with factor -2
    // for the cosine and +2 for the sine.
    const QVector<Root> complexPair{root(-1, 2, "e<sup>-x</sup>", "cos(2x)"),
                                    root(-1, -2, "e<sup>-x</sup>", "sin(2x)")};
    QTest::newRow("pair -1 +- 2i, cosine")
        << complexPair << 0
        << textList({"-c<sub>1</sub>e<sup>-x</sup>cos(2x)-2c<sub>1</sub>e<sup>-x</sup>sin(2x)"});
    QTest::newRow("pair -1 +- 2i, sine")
        << complexPair << 1
        << textList({"-c<sub>2</sub>e<sup>-x</sup>sin(2x)+2c<sub>2</sub>e<sup>-x</sup>cos(2x)"});

    // Repetition of equal values: i, i, -i, -i give cos, x cos, sin, x sin.
    const QVector<Root> doubleI{root(0, 1, "e<sup>0x</sup>", "cos(x)"),
                                root(0, 1, "e<sup>0x</sup>", "cos(x)"),
                                root(0, -1, "e<sup>0x</sup>", "sin(x)"),
                                root(0, -1, "e<sup>0x</sup>", "sin(x)")};
    // Terms are ordered by rising power of x, and the lower one gathers a factor per order:
    // cos(x), then -2sin(x), then -3cos(x).
    QTest::newRow("double pair +-i, x cos(x)")
        << doubleI << 1
        << textList({"c<sub>2</sub>cos(x)-c<sub>2</sub>xsin(x)",
                       "-2c<sub>2</sub>sin(x)-c<sub>2</sub>xcos(x)",
                       "-3c<sub>2</sub>cos(x)+c<sub>2</sub>xsin(x)"});
    QTest::newRow("double pair +-i, x sin(x)")
        << doubleI << 3
        << textList({"c<sub>4</sub>sin(x)+c<sub>4</sub>xcos(x)",
                       "2c<sub>4</sub>cos(x)-c<sub>4</sub>xsin(x)",
                       "-3c<sub>4</sub>sin(x)-c<sub>4</sub>xcos(x)"});
}

void TestDerivatives::texts()
{
    QFETCH(QVector<Root>, roots);
    QFETCH(int, rootIndex);
    QFETCH(QStringList, expected);

    // One condition more than there are derivatives, because the first belongs to the solution.
    // The shared point 0.5 has no influence on the texts.
    const int order = expected.size() + 1;
    Equation equation(true, conditionsAt(QVector<long double>(order, 0.5L)), QLatin1Char('y'),
                      static_cast<quint8>(roots.size()), QString(), QString());
    equation.roots = roots;
    QVERIFY(equation.computeDerivatives(static_cast<quint8>(expected.size())));
    const QVector<DerivativeEntry> &entries = equation.roots.at(rootIndex).derivatives;
    // Comparing the sizes first ends the test on a short list, before at() could be called with an
    // index outside it.
    QCOMPARE(entries.size(), expected.size());
    for (int d = 0; d < expected.size(); ++d)
        QCOMPARE(entries.at(d).text, expected.at(d));
}

void TestDerivatives::valuesAgreeWithTheSolutions_data()
{
    QTest::addColumn<QVector<Root>>("roots");

    QTest::newRow("simple real roots") << QVector<Root>{root(-2, 0, "e<sup>-2x</sup>"),
                                                        root(3, 0, "e<sup>3x</sup>")};
    // Parentheses matter here: they ask for three copies of the root.
    QTest::newRow("triple root -1.5") << QVector<Root>(3, root(-1.5L, 0, "e<sup>-1.5x</sup>"));
    QTest::newRow("quadruple root 0.5") << QVector<Root>(4, root(0.5L, 0, "e<sup>0.5x</sup>"));
    QTest::newRow("triple root 0") << QVector<Root>(3, root(0, 0, "e<sup>0x</sup>"));
    QTest::newRow("pair 1 +- 2i") << QVector<Root>{root(1, 2, "e<sup>x</sup>", "cos(2x)"),
                                                   root(1, -2, "e<sup>x</sup>", "sin(2x)")};
    QTest::newRow("double pair -1 +- 2i")
        << QVector<Root>{root(-1, 2, "e<sup>-x</sup>", "cos(2x)"),
                         root(-1, 2, "e<sup>-x</sup>", "cos(2x)"),
                         root(-1, -2, "e<sup>-x</sup>", "sin(2x)"),
                         root(-1, -2, "e<sup>-x</sup>", "sin(2x)")};
    QTest::newRow("double pair +- 1.5i")
        << QVector<Root>{root(0, 1.5L, "e<sup>0x</sup>", "cos(1.5x)"),
                         root(0, 1.5L, "e<sup>0x</sup>", "cos(1.5x)"),
                         root(0, -1.5L, "e<sup>0x</sup>", "sin(1.5x)"),
                         root(0, -1.5L, "e<sup>0x</sup>", "sin(1.5x)")};
    // Parts that print as 0 still grow and oscillate: a constant in their place would miss
    // every condition away from the origin.
    QTest::newRow("parts that print as 0")
        << QVector<Root>{root(-0.0000001L, 0, "e<sup>0x</sup>"),
                         root(0.0000003L, 0.0000004L, "e<sup>0x</sup>", "cos(0x)"),
                         root(0.0000003L, -0.0000004L, "e<sup>0x</sup>", "sin(0x)")};
}

// Every value against the closed form of its solution, each order at its own condition point.
void TestDerivatives::valuesAgreeWithTheSolutions()
{
    QFETCH(QVector<Root>, roots);

    // Different points per order expose a value taken from the wrong row. Four points suffice for
    // up to four roots; a row with five would need another one.
    const QVector<long double> points{0.3L, -0.7L, 1.25L, 0.9L};
    const int count = roots.size() - 1;
    Equation equation(true, conditionsAt(points), QLatin1Char('y'),
                      static_cast<quint8>(roots.size()), QString(), QString());
    equation.roots = roots;
    QVERIFY(equation.computeDerivatives(static_cast<quint8>(count)));

    int power = 0;
    for (int i = 0; i < roots.size(); ++i) {
        const Root &r = equation.roots.at(i);
        // Recovers the power of x from consecutive equal texts, so cos, cos, sin, sin gives 0, 1,
        // 0, 1. Both texts must match: in the row of parts that print as 0, the real root and the
        // cosine root share the exponential but are different solutions.
        power = i > 0 && r.expText == roots.at(i - 1).expText
                        && r.trigText == roots.at(i - 1).trigText
                    ? power + 1
                    : 0;
        QCOMPARE(r.derivatives.size(), count);
        for (int d = 1; d <= count; ++d) {
            const long double expected = expectedDerivative(r.re, r.im, power, d, points.at(d));
            // The tolerance is absolute for values up to 1 and relative above that, since rounding
            // error grows with the size of the value.
            COMPARE_LD(r.derivatives.at(d - 1).value, expected,
                       1e-15L * qMax(1.0L, fabsl(expected)));
        }
    }
}

// Without applied conditions the fundamental matrix is taken at 0: the derivative of xe^(2x)
// there is (1 + 2x) e^(2x) = 1, that of e^(2x) is 2.
void TestDerivatives::conditionsNotAppliedGiveValuesAtZero()
{
    // The points are 0.5 on purpose. If they were used despite the false flag, the second value
    // would be (1 + 1)e = 5.44 instead of exactly 1.
    Equation equation(false, conditionsAt({0.5L, 0.5L}), QLatin1Char('y'), 2, QString(),
                      QString());
    equation.roots = {root(2, 0, "e<sup>2x</sup>"), root(2, 0, "e<sup>2x</sup>")};
    QVERIFY(equation.computeDerivatives(1));
    QCOMPARE(equation.roots.at(1).derivatives.at(0).text,
             QStringLiteral("c<sub>2</sub>e<sup>2x</sup>+2c<sub>2</sub>xe<sup>2x</sup>"));
    COMPARE_LD(equation.roots.at(0).derivatives.at(0).value, 2.0L, 0.0L);
    COMPARE_LD(equation.roots.at(1).derivatives.at(0).value, 1.0L, 0.0L);
}

// Fewer conditions than derivative orders: a row without its condition is taken at the first
// condition's point, where the solutions' own values are, never read past the list: every
// derivative of e^x is e^x, at the second point 2 and then at the first point 1.
void TestDerivatives::missingConditionTakesTheFirstPoint()
{
    Equation equation(true, conditionsAt({1.0L, 2.0L}), QLatin1Char('y'), 3, QString(),
                      QString());
    equation.roots = QVector<Root>(3, root(1, 0, "e<sup>x</sup>"));
    QVERIFY(equation.computeDerivatives(2));
    // Order 1 reads the condition at index 1. Order 2 would need index 2, past the end of the
    // list, and so falls back to index 0.
    COMPARE_LD(equation.roots.at(0).derivatives.at(0).value, expl(2.0L), 1e-18L);
    COMPARE_LD(equation.roots.at(0).derivatives.at(1).value, expl(1.0L), 1e-18L);
    // The text has to stay complete even though its row has no condition.
    QCOMPARE(equation.roots.at(2).derivatives.at(1).text,
             QStringLiteral("2c<sub>3</sub>e<sup>x</sup>+4c<sub>3</sub>xe<sup>x</sup>"
                            "+c<sub>3</sub>x<sup>2</sup>e<sup>x</sup>"));
}

void TestDerivatives::countZeroAppendsNothing()
{
    // Asking for no derivatives is a success, not an error, and must leave the list empty.
    Equation equation(true, conditionsAt({0.0L}), QLatin1Char('y'), 1, QString(), QString());
    equation.roots = {root(1, 2, "e<sup>x</sup>", "cos(2x)")};
    QVERIFY(equation.computeDerivatives(0));
    QVERIFY(equation.roots.at(0).derivatives.isEmpty());
}

// The tests need no window system, so the main function creates an application without a GUI. The
// moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDerivatives)
#include "tst_derivatives.moc"
