#include "solution/wronskian.h"

#include "equation/equation.h"
#include "tests/support/compare.h"

#include <QTest>

#include <cmath>

namespace {

using Matrix = QVector<QVector<long double>>;

Root realRoot(long double re, const char *expText, long double pointValue)
{
    return Root(re, 0.0L, QString::fromLatin1(expText), QString(), pointValue, {});
}

QVector<InitialCondition> conditionsAt(const QVector<long double> &points)
{
    QVector<InitialCondition> conditions;
    for (long double point : points)
        conditions.append({point, 0.0L});
    return conditions;
}

// The fundamental matrix of the equation after computeDerivatives, as the driver forms it.
bool wronskianOf(Equation *equation, long double *w, Matrix *matrix)
{
    if (!equation->computeDerivatives(static_cast<quint8>(equation->order - 1)))
        return false;
    return equation->computeWronskian(w, matrix);
}

void compareMatrix(const Matrix &actual, const Matrix &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int r = 0; r < expected.size(); ++r) {
        QCOMPARE(actual.at(r).size(), expected.at(r).size());
        for (int c = 0; c < expected.size(); ++c)
            COMPARE_LD(actual.at(r).at(c), expected.at(r).at(c),
                       1e-16L * qMax(1.0L, fabsl(expected.at(r).at(c))));
    }
}

} // namespace

Q_DECLARE_METATYPE(Matrix)

class TestWronskian : public QObject
{
    Q_OBJECT

private slots:
    void matrixDeterminant_data();
    void matrixDeterminant();
    void distinctRootsAtZero();
    void doubleZeroRoot();
    void rowsUseTheirOwnConditionPoints();
    void orderFourIsTakenInExtendedPrecision();
    void orderFourDeterminantOfANonSymmetricMatrix();
    void ordersWithoutWronskian_data();
    void ordersWithoutWronskian();
    void missingRootsLeaveZeroColumns();
    void negligibleDeterminant_data();
    void negligibleDeterminant();
};

void TestWronskian::matrixDeterminant_data()
{
    QTest::addColumn<Matrix>("matrix");
    QTest::addColumn<double>("determinant");
    QTest::newRow("2x2") << Matrix{{1, 2}, {3, 4}} << -2.0;
    QTest::newRow("3x3, every Sarrus diagonal used")
        << Matrix{{2, -3, 1}, {2, 0, -1}, {1, 4, 5}} << 49.0;
    QTest::newRow("3x3 singular") << Matrix{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}} << 0.0;
    QTest::newRow("1x1 is no Wronskian") << Matrix{{5}} << 0.0;
    QTest::newRow("4x4 is taken elsewhere")
        << Matrix{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}} << 0.0;
    QTest::newRow("ragged rows") << Matrix{{1, 2}, {3}} << 0.0;
    QTest::newRow("empty") << Matrix{} << 0.0;
}

void TestWronskian::matrixDeterminant()
{
    QFETCH(Matrix, matrix);
    QFETCH(double, determinant);
    COMPARE_LD(::matrixDeterminant(matrix), static_cast<long double>(determinant), 1e-15L);
}

// y'' - 3y' + 2y = 0 with both conditions at 0.
void TestWronskian::distinctRootsAtZero()
{
    Equation equation(true, conditionsAt({0, 0}), QLatin1Char('y'), 2, QString(), QString());
    equation.roots = {realRoot(1, "e<sup>x</sup>", 1), realRoot(2, "e<sup>2x</sup>", 1)};
    long double w = -7.0L;
    Matrix matrix;
    QVERIFY(wronskianOf(&equation, &w, &matrix));
    compareMatrix(matrix, {{1, 1}, {1, 2}});
    COMPARE_LD(w, 1.0L, 1e-18L);
}

void TestWronskian::doubleZeroRoot()
{
    Equation equation(true, conditionsAt({0, 0}), QLatin1Char('y'), 2, QString(), QString());
    equation.roots = {realRoot(0, "e<sup>0x</sup>", 1), realRoot(-0.0L, "e<sup>0x</sup>", 0)};
    long double w = 0.0L;
    Matrix matrix;
    QVERIFY(wronskianOf(&equation, &w, &matrix));
    compareMatrix(matrix, {{1, 0}, {0, 1}});
    COMPARE_LD(w, 1.0L, 1e-18L);
}

// Row r is the coefficient row of condition r: each derivative at its own point.
void TestWronskian::rowsUseTheirOwnConditionPoints()
{
    Equation equation(true, conditionsAt({0, 1, -1}), QLatin1Char('y'), 3, QString(),
                      QString());
    equation.roots = {realRoot(1, "e<sup>x</sup>", 1), realRoot(2, "e<sup>2x</sup>", 1),
                      realRoot(3, "e<sup>3x</sup>", 1)};
    long double w = 0.0L;
    Matrix matrix;
    QVERIFY(wronskianOf(&equation, &w, &matrix));
    const long double e = expl(1.0L);
    const Matrix expected{{1, 1, 1},
                          {e, 2 * e * e, 3 * e * e * e},
                          {1 / e, 4 / (e * e), 9 / (e * e * e)}};
    compareMatrix(matrix, expected);
    // Expanded along row 0 by hand, independently of the rule of Sarrus.
    const Matrix &m = expected;
    const long double byMinors = (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                                 - (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                                 + (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    COMPARE_LD(w, byMinors, 1e-15L);
}

void TestWronskian::orderFourIsTakenInExtendedPrecision()
{
    Equation equation(true, conditionsAt({0, 0, 0, 0}), QLatin1Char('y'), 4, QString(),
                      QString());
    equation.roots = {realRoot(1, "e<sup>x</sup>", 0.1L), realRoot(2, "e<sup>2x</sup>", 0),
                      realRoot(3, "e<sup>3x</sup>", 0), realRoot(4, "e<sup>4x</sup>", 0)};
    // A diagonal of 0.1, 1, 1, 1 as the cells of the derivatives.
    equation.roots[0].derivatives = {{QString(), 0}, {QString(), 0}, {QString(), 0}};
    equation.roots[1].derivatives = {{QString(), 1}, {QString(), 0}, {QString(), 0}};
    equation.roots[2].derivatives = {{QString(), 0}, {QString(), 1}, {QString(), 0}};
    equation.roots[3].derivatives = {{QString(), 0}, {QString(), 0}, {QString(), 1}};
    long double w = 0.0L;
    Matrix matrix;
    QVERIFY(equation.computeWronskian(&w, &matrix));
    // The determinant keeps the extended value: a single-precision one would be off by 1e-9.
    QVERIFY(matrix[0][0] == 0.1L);
    COMPARE_LD(w, 0.1L, 1e-19L);
}

// Upper triangular but not symmetric: a cell in the wrong place changes the determinant.
void TestWronskian::orderFourDeterminantOfANonSymmetricMatrix()
{
    const Matrix upper{{2, 5, 7, 1}, {0, 3, 11, 13}, {0, 0, 4, 17}, {0, 0, 0, 0.5L}};
    COMPARE_LD(eliminationDeterminant(upper), 12.0L, 1e-12L);
    const Matrix swappedRows{upper[1], upper[0], upper[2], upper[3]};
    COMPARE_LD(eliminationDeterminant(swappedRows), -12.0L, 1e-12L);
    QVERIFY(eliminationDeterminant(Matrix{{1, 2}, {3}}) == 0.0L);
}

void TestWronskian::ordersWithoutWronskian_data()
{
    QTest::addColumn<int>("order");
    QTest::newRow("order 0") << 0;
}

void TestWronskian::ordersWithoutWronskian()
{
    QFETCH(int, order);
    Equation equation(true, conditionsAt(QVector<long double>(order, 0)), QLatin1Char('y'),
                      static_cast<quint8>(order), QString(), QString());
    equation.roots = QVector<Root>(order, realRoot(1, "e<sup>x</sup>", 1));
    long double w = 3.0L;
    Matrix matrix{{9}};
    QVERIFY(!equation.computeWronskian(&w, &matrix));
    QVERIFY(w == 3.0L);
    QCOMPARE(matrix.size(), order);
}

// A root list shorter than the order (no solver leaves one) must not be read past its end.
void TestWronskian::missingRootsLeaveZeroColumns()
{
    Equation equation(true, conditionsAt({0, 0, 0}), QLatin1Char('y'), 3, QString(), QString());
    equation.roots = {realRoot(1, "e<sup>x</sup>", 1), realRoot(2, "e<sup>2x</sup>", 1)};
    equation.roots[0].derivatives = {{QString(), 1}};
    long double w = 5.0L;
    Matrix matrix;
    QVERIFY(equation.computeWronskian(&w, &matrix));
    compareMatrix(matrix, {{1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
    QVERIFY(w == 0.0L);
}

QTEST_GUILESS_MAIN(TestWronskian)
#include "tst_wronskian.moc"

// A determinant is 0 when rounding the points and the entries can move it by more than a
// billionth of itself; each entry is judged by its own root's size at its own point, not by the
// size of its row or column.
void TestWronskian::negligibleDeterminant_data()
{
    QTest::addColumn<Matrix>("matrix");
    QTest::addColumn<Matrix>("roots");      // re, im of each column's root
    QTest::addColumn<Matrix>("points");     // one row: the point of each row of the matrix
    QTest::addColumn<bool>("negligible");

    const Matrix sineAndCosine{{0, -1}, {0, 1}};
    // y(0) and y'(p) of sin and cos, p = 1.5707963267948966 typed for pi/2: the rows (0, 1) and
    // (cos p, -sin p), det = -cos p = -(pi/2 - p) = -1.9231705e-17 to eight digits, while
    // rounding p to 80 bits alone moves cos p by up to 5e-20.
    QTest::newRow("y(0) and y'(pi/2) of sin and cos")
        << Matrix{{0, 1}, {1.9231705e-17L, -1}} << sineAndCosine
        << Matrix{{0, 1.5707963267948966L}} << true;
    QTest::newRow("y(0) and y'(1) of sin and cos")
        << Matrix{{0, 1}, {cosl(1), -sinl(1)}} << sineAndCosine << Matrix{{0, 1}} << false;
    // e^x and e^(-100x) at 0.7 and 0.8: the second column is e^(-70) and -100 e^(-80), tiny
    // beside its row, yet each entry is known to its own last places.
    QTest::newRow("a decaying column beside a growing one")
        << Matrix{{expl(0.7L), expl(-70.0L)}, {expl(0.8L), -100 * expl(-80.0L)}}
        << Matrix{{1, 0}, {-100, 0}} << Matrix{{0.7L, 0.8L}} << false;
    // e^x and e^((1 + d) x) at 0 and 1: det = (1 + d) e^(1 + d) - e, about 2 e d.
    const auto nearRoots = [](long double d) {
        return Matrix{{1, 1}, {expl(1.0L), (1 + d) * expl(1 + d)}};
    };
    QTest::newRow("roots 1e-6 apart") << nearRoots(1e-6L) << Matrix{{1, 0}, {1 + 1e-6L, 0}}
                                      << Matrix{{0, 1}} << false;
    QTest::newRow("roots 1e-12 apart") << nearRoots(1e-12L) << Matrix{{1, 0}, {1 + 1e-12L, 0}}
                                       << Matrix{{0, 1}} << true;
}

void TestWronskian::negligibleDeterminant()
{
    QFETCH(Matrix, matrix);
    QFETCH(Matrix, roots);
    QFETCH(Matrix, points);
    QFETCH(bool, negligible);
    QVector<Root> rootList;
    for (const QVector<long double> &pair : roots) {
        Root root;
        root.re = pair.at(0);
        root.im = pair.at(1);
        rootList.append(root);
    }
    const long double bound = determinantRoundingBound(matrix, rootList, points.at(0));
    QVERIFY(bound > 0.0L && std::isfinite(bound));
    QCOMPARE(isNegligibleDeterminant(eliminationDeterminant(matrix), bound), negligible);
}
