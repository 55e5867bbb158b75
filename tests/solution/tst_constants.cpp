/*
 * Checks two stages of fitting a solution to its initial conditions: solving the linear system for
 * the constants, and writing those constants into the solution text. For the first, a matrix of
 * chosen cells is packed into the roots of an Equation, computeConstants fills a vector sized
 * beforehand, and the result is compared with known numbers or put back into the rows. For the
 * second, function texts and constants go straight to solutionWithConstantsText and no Equation is
 * needed.
 */
#include "solution/constants.h"

#include "equation/equation.h"
#include "solution/wronskian.h"
#include "tests/support/compare.h"

#include <QTest>

#include <cmath>

namespace {

using Matrix = QVector<QVector<long double>>;

Root realRoot(long double re, const char *expText)
{
    return Root(re, 0.0L, QString::fromLatin1(expText), QString(), 1.0L, {});
}

// An equation whose roots 1, 2, ... n carry their matrix cells as derivative values.
Equation *equationWith(const Matrix &cells, const QVector<InitialCondition> &conditions)
{
    // Row 0 of cells becomes each root's pointValue and row r its derivative r - 1, one column per
    // root. {{1, 1}, {1, 2}} gives the first root 1 and 1, the second 1 and 2, as e^x and e^(2x)
    // have at 0. cells must be square, and the caller owns the returned object.
    const int n = cells.size();
    auto *equation = new Equation(true, conditions, QLatin1Char('y'), static_cast<quint8>(n),
                                  QString(), QString());
    for (int c = 0; c < n; ++c) {
        Root root = realRoot(c + 1, "e<sup>x</sup>");
        root.pointValue = cells[0][c];
        for (int r = 1; r < n; ++r)
            root.derivatives.append({QString(), cells[r][c]});
        equation->roots.append(root);
    }
    return equation;
}

// The position in the list is the order of the derivative: the first value is for y, the next for
// y', all at the same point.
QVector<InitialCondition> valuesAt(long double point, const QVector<long double> &values)
{
    QVector<InitialCondition> conditions;
    for (long double value : values)
        conditions.append({point, value});
    return conditions;
}

// Largest |cells * constants - values| over the rows.
long double residual(const Matrix &cells, const QVector<long double> &constants,
                     const QVector<InitialCondition> &conditions)
{
    // Each row starts from minus its condition value, so an exact solution sums to 0. There must
    // be a condition for each row of cells.
    long double largest = 0.0L;
    for (int r = 0; r < cells.size(); ++r) {
        long double sum = -conditions.at(r).value;
        for (int c = 0; c < cells.size(); ++c)
            sum += cells[r][c] * constants.at(c);
        largest = qMax(largest, fabsl(sum));
    }
    return largest;
}

} // namespace

class TestConstants : public QObject
{
    Q_OBJECT

private slots:
    void solutionWithConstants_data();
    void solutionWithConstants();
    void secondOrderByCramer();
    void solvesTheSystem_data();
    void solvesTheSystem();
    void ordersWithoutConstants_data();
    void ordersWithoutConstants();
    void missingConditionCountsAsZero();
};

// The rows fix how a term is joined: a constant 0 drops its term, an exact 1 or -1 leaves only its
// sign before a function, and the first term that remains has no plus.
void TestConstants::solutionWithConstants_data()
{
    QTest::addColumn<QStringList>("functions");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QString>("expected");

    const QStringList doubleTwo{QStringLiteral("e<sup>2x</sup>"), QStringLiteral("xe<sup>2x</sup>")};
    QTest::newRow("3 and -1") << doubleTwo << QVector<double>{3, -1}
                              << QStringLiteral("3e<sup>2x</sup>-xe<sup>2x</sup>");
    QTest::newRow("1 and 2.5") << doubleTwo << QVector<double>{1, 2.5}
                               << QStringLiteral("e<sup>2x</sup>+2.5xe<sup>2x</sup>");
    QTest::newRow("-2 and 0: last term goes") << doubleTwo << QVector<double>{-2, 0}
                                              << QStringLiteral("-2e<sup>2x</sup>");
    QTest::newRow("-1 on the first term") << doubleTwo << QVector<double>{-1, 2}
                                          << QStringLiteral("-e<sup>2x</sup>+2xe<sup>2x</sup>");
    QTest::newRow("-1 on a later term") << doubleTwo << QVector<double>{2, -1}
                                        << QStringLiteral("2e<sup>2x</sup>-xe<sup>2x</sup>");
    QTest::newRow("0 on the first term leaves no plus")
        << doubleTwo << QVector<double>{0, 2.5} << QStringLiteral("2.5xe<sup>2x</sup>");
    QTest::newRow("0 then 1 leaves no plus")
        << doubleTwo << QVector<double>{0, 1} << QStringLiteral("xe<sup>2x</sup>");
    // A small constant is not taken for zero. It prints as 4e-7, and the e of the function follows
    // directly.
    QTest::newRow("0.0000004 keeps its digit") << doubleTwo << QVector<double>{0.0000004, 1}
                                               << QStringLiteral("4e-7e<sup>2x</sup>+xe<sup>2x</sup>");
    // The value is not exactly 1, so the factor stays, although it rounds to 1 when printed.
    QTest::newRow("0.9999999 prints as a factor 1")
        << doubleTwo << QVector<double>{0.9999999, 2}
        << QStringLiteral("1e<sup>2x</sup>+2xe<sup>2x</sup>");
    QTest::newRow("all 0 leaves nothing") << doubleTwo << QVector<double>{0, 0} << QString();

    const QStringList three{QStringLiteral("e<sup>-x</sup>"), QStringLiteral("e<sup>x</sup>"),
                            QStringLiteral("e<sup>2x</sup>")};
    QTest::newRow("0 on a middle term") << three << QVector<double>{1, 0, -0.5}
                                        << QStringLiteral("e<sup>-x</sup>-0.5e<sup>2x</sup>");
    QTest::newRow("three zeros") << three << QVector<double>{0, 0, 0} << QString();

    // The term of a zero root is the constant alone: its 1 or -1 must stay.
    const QStringList zeroFirst{QString(), QStringLiteral("e<sup>x</sup>")};
    QTest::newRow("1 and 1 on c1+c2e^x") << zeroFirst << QVector<double>{1, 1}
                                         << QStringLiteral("1+e<sup>x</sup>");
    QTest::newRow("-1 and -1 on c1+c2e^x") << zeroFirst << QVector<double>{-1, -1}
                                           << QStringLiteral("-1-e<sup>x</sup>");
    const QStringList zeroLast{QStringLiteral("e<sup>-x</sup>"), QString()};
    QTest::newRow("1 on a last constant term") << zeroLast << QVector<double>{2, 1}
                                               << QStringLiteral("2e<sup>-x</sup>+1");
    QTest::newRow("-1 on a last constant term") << zeroLast << QVector<double>{2, -1}
                                                << QStringLiteral("2e<sup>-x</sup>-1");
    QTest::newRow("0 on a last constant term") << zeroLast << QVector<double>{2, 0}
                                               << QStringLiteral("2e<sup>-x</sup>");
    // A power of x is a function text: its 1 may go.
    QTest::newRow("1 and -1 on c1+c2x") << QStringList{QString(), QStringLiteral("x")}
                                        << QVector<double>{1, -1} << QStringLiteral("1-x");
    // Constants beyond the last function have no term to go to: the 0 and the 2 leave no trace.
    QTest::newRow("more constants than terms") << QStringList{QStringLiteral("e<sup>x</sup>")}
                                               << QVector<double>{3, 0, 2}
                                               << QStringLiteral("3e<sup>x</sup>");
}

void TestConstants::solutionWithConstants()
{
    QFETCH(QStringList, functions);
    QFETCH(QVector<double>, values);
    QFETCH(QString, expected);
    QVector<long double> constants;
    // Widening a double is exact, so 0, 1 and -1 arrive as exactly those values and the special
    // cases for them apply.
    for (double v : values)
        constants.append(v);
    QCOMPARE(solutionWithConstantsText(QVector<QString>(functions.begin(), functions.end()), constants),
             expected);
}

// Roots 1 and 2, y(0) = 1, y'(0) = 0: c1 + c2 = 1 and c1 + 2c2 = 0.
void TestConstants::secondOrderByCramer()
{
    // The determinant is 1*2 - 1*1 = 1, so c1 = (1*2 - 1*0)/1 = 2 and c2 = (1*0 - 1*1)/1 = -1.
    // These are small whole numbers, which allows the tight bound of 1e-18.
    const QScopedPointer<Equation> equation(
        equationWith({{1, 1}, {1, 2}}, valuesAt(0, {1, 0})));
    QVector<long double> constants(2, 0.0L);
    QVERIFY(equation->computeConstants(&constants));
    COMPARE_LD(constants.at(0), 2.0L, 1e-18L);
    COMPARE_LD(constants.at(1), -1.0L, 1e-18L);
}

void TestConstants::solvesTheSystem_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("tolerance");
    // A float carries about seven digits, so 1e-15 can only be expected where the determinants
    // keep extended precision; order 4 gets 1e-5 for that reason.
    QTest::newRow("order 2, extended precision") << 2 << 1e-15;
    QTest::newRow("order 3, extended precision") << 3 << 1e-15;
    QTest::newRow("order 4, single-precision determinants") << 4 << 1e-5;
}

// Cells that no float holds exactly; the constants must satisfy every condition row.
void TestConstants::solvesTheSystem()
{
    QFETCH(int, order);
    QFETCH(double, tolerance);
    Matrix cells(order, QVector<long double>(order));
    QVector<long double> values;
    // For order 2 the cells are 1 + 0.7 = 1.7 and 1 - 0.1 = 0.9, then 0.3 + 0.1 = 0.4 and 0.6 +
    // 0.7 = 1.3, with determinant 2.21 - 0.36 = 1.85. The values are -0.25 and -0.15.
    for (int r = 0; r < order; ++r) {
        for (int c = 0; c < order; ++c)
            cells[r][c] = powl(0.3L * (c + 1), r) + (r == c ? 0.7L : 0.1L * (r - c));
        values.append(0.1L * (r + 1) - 0.35L);
    }
    const QVector<InitialCondition> conditions = valuesAt(0.25L, values);
    const QScopedPointer<Equation> equation(equationWith(cells, conditions));
    long double w = 0.0L;
    Matrix matrix;
    // A nonzero w shows first that the chosen cells form a regular system, so a failure after this
    // lies in solving for the constants.
    QVERIFY(equation->computeWronskian(&w, &matrix));
    QVERIFY(w != 0.0L);
    QVector<long double> constants(order, 0.0L);
    QVERIFY(equation->computeConstants(&constants));
    // The residual uses the cells the test made itself, not the matrix the program returned.
    QVERIFY(residual(cells, constants, conditions) <= tolerance);
}

void TestConstants::ordersWithoutConstants_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("result");
    QTest::newRow("no constants") << 0 << true;
    // Two roots for five constants: the missing columns are zero, and a singular system has
    // no constants to give.
    QTest::newRow("five constants") << 5 << false;
}

void TestConstants::ordersWithoutConstants()
{
    QFETCH(int, size);
    QFETCH(bool, result);
    const QScopedPointer<Equation> equation(
        equationWith({{1, 1}, {1, 2}}, valuesAt(0, {1, 0})));
    // The size of the vector sets how many constants are asked for. The filler 7 shows that
    // nothing is written, neither when there is nothing to solve nor when the call returns false.
    QVector<long double> constants(size, 7.0L);
    QCOMPARE(equation->computeConstants(&constants), result);
    QCOMPARE(constants, QVector<long double>(size, 7.0L));
}

// One condition for two constants: the absent one is read as a value of 0, never past the list.
void TestConstants::missingConditionCountsAsZero()
{
    // With y'(0) read as 0 the system is again c1 + c2 = 1 and c1 + 2c2 = 0, so 2 and -1 must come
    // out as in secondOrderByCramer.
    const QScopedPointer<Equation> equation(equationWith({{1, 1}, {1, 2}}, valuesAt(0, {1})));
    QVector<long double> constants(2, 0.0L);
    QVERIFY(equation->computeConstants(&constants));
    COMPARE_LD(constants.at(0), 2.0L, 1e-18L);
    COMPARE_LD(constants.at(1), -1.0L, 1e-18L);
}

// The .moc include below belongs to the Q_OBJECT class in this source file and must come after it.
QTEST_GUILESS_MAIN(TestConstants)
#include "tst_constants.moc"
