#include "roots/solvers.h"

#include "tests/roots/rootcheck.h"

#include <QTest>

class TestQuartic : public QObject
{
    Q_OBJECT

private slots:
    void solvedQuartics_data();
    void solvedQuartics();
    void declinedQuartics_data();
    void declinedQuartics();
    void computedRootsAreRoots_data();
    void computedRootsAreRoots();
};

void TestQuartic::solvedQuartics_data()
{
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<RootList>("roots");
    QTest::addColumn<QString>("text");

    const QString biquadratic = QStringLiteral("quartic (biquadratic) equation");
    const QString zero = QStringLiteral("quartic equation (discriminant  = 0)");

    QTest::newRow("r^4 - 5r^2 + 4") << Coefficients{1, 0, -5, 0, 4}
                                    << RootList{{1, 0}, {2, 0}, {-1, 0}, {-2, 0}}
                                    << biquadratic;
    QTest::newRow("r^4 + r^2") << Coefficients{1, 0, 1, 0, 0}
                               << RootList{{0, 1}, {0, 0}, {0, -1}, {0, 0}} << biquadratic;
    // An odd coefficient at the level of rounding is no term of the equation.
    QTest::newRow("r^4 + 1e-19r^3 - 5r^2 + 4")
        << Coefficients{1, 1e-19L, -5, 0, 4} << RootList{{1, 0}, {2, 0}, {-1, 0}, {-2, 0}}
        << biquadratic;
    QTest::newRow("(r - 1)^4") << Coefficients{1, -4, 6, -4, 1}
                               << RootList{{1, 0}, {1, 0}, {1, 0}, {1, 0}} << zero;
    QTest::newRow("2(r - 1)^4") << Coefficients{2, -8, 12, -8, 2}
                                << RootList{{1, 0}, {1, 0}, {1, 0}, {1, 0}} << zero;
    QTest::newRow("-0.5(r + 3)^4") << Coefficients{-0.5L, -6, -27, -54, -40.5L}
                                   << RootList{{-3, 0}, {-3, 0}, {-3, 0}, {-3, 0}} << zero;
}

void TestQuartic::solvedQuartics()
{
    QFETCH(Coefficients, coefficients);
    QFETCH(RootList, roots);
    QFETCH(QString, text);

    const auto equation = equationWithCoefficients(coefficients);
    QVector<Root> actual;
    bool solved = true;
    QCOMPARE(solveQuartic(&actual, equation->tokens, &solved), text);
    QVERIFY(solved);
    verifyRoots(actual, roots, 1e-17L, false);
}

// Neither biquadratic nor with a quadruple root: the discriminant is shown, nothing appended.
void TestQuartic::declinedQuartics_data()
{
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<QString>("text");

    const QString positive = QStringLiteral("quartic equation (discriminant  > 0)");
    const QString zero = QStringLiteral("quartic equation (discriminant  = 0)");
    const QString negative = QStringLiteral("quartic equation (discriminant  < 0)");

    // Small odd coefficients are still the equation's: ignoring them would leave a residual of
    // their size, far above rounding.
    QTest::newRow("r^4 - 5r^2 + 0.0000006r + 4") << Coefficients{1, 0, -5, 0.0000006L, 4}
                                                 << positive;
    QTest::newRow("r^4 + 0.0000001r^3 - 5r^2 + 4") << Coefficients{1, 0.0000001L, -5, 0, 4}
                                                   << positive;
    QTest::newRow("r^4 - 5r^2 + 0.0000004r + 4") << Coefficients{1, 0, -5, 0.0000004L, 4}
                                                 << positive;
    // Roots 0, 0, 0, -0.02: tiny quantities, yet no quadruple root.
    QTest::newRow("r^4 + 0.02r^3") << Coefficients{1, 0.02L, 0, 0, 0} << zero;
    // Roots 0.02 twice, 0.03, 0.04 and -0.06 three times, -0.05.
    QTest::newRow("roots 0.02, 0.02, 0.03, 0.04")
        << Coefficients{1, -0.11L, 0.0044L, -0.000076L, 0.00000048L} << zero;
    QTest::newRow("roots -0.06 three times, -0.05")
        << Coefficients{1, 0.23L, 0.0198L, 0.000756L, 0.0000108L} << zero;
    QTest::newRow("roots 1 to 4") << Coefficients{1, -10, 35, -50, 24} << positive;
    QTest::newRow("(r - 1)^2 (r - 2)^2") << Coefficients{1, -6, 13, -12, 4} << zero;
    QTest::newRow("r^4 + r, delta0 = D = 0") << Coefficients{1, 0, 0, 1, 0} << negative;
    QTest::newRow("r^4 + r^3, D = -3") << Coefficients{1, 1, 0, 0, 0} << zero;
}

void TestQuartic::declinedQuartics()
{
    QFETCH(Coefficients, coefficients);
    QFETCH(QString, text);

    const auto equation = equationWithCoefficients(coefficients);
    QVector<Root> actual;
    bool solved = true;
    QCOMPARE(solveQuartic(&actual, equation->tokens, &solved), text);
    QVERIFY(!solved);
    QVERIFY(actual.isEmpty());
}

void TestQuartic::computedRootsAreRoots_data()
{
    QTest::addColumn<long double>("lead");
    QTest::addColumn<QVector<long double>>("realRoots");
    QTest::addColumn<RootList>("complexPairs");

    QTest::newRow("+/-1, +/-2") << 1.0L << QVector<long double>{1, -1, 2, -2} << RootList{};
    QTest::newRow("+/-3 and +/-i, lead -1") << -1.0L << QVector<long double>{3, -3}
                                            << RootList{{0, 1}};
    QTest::newRow("+/-0.5i, +/-7i, lead 2.5") << 2.5L << QVector<long double>{}
                                              << RootList{{0, 0.5L}, {0, 7}};
    QTest::newRow("roots of -1, lead 3") << 3.0L << QVector<long double>{}
                                         << RootList{{sqrtl(0.5L), sqrtl(0.5L)},
                                                     {-sqrtl(0.5L), sqrtl(0.5L)}};
    QTest::newRow("1.5 four times, lead 2") << 2.0L << QVector<long double>{1.5L, 1.5L, 1.5L, 1.5L}
                                            << RootList{};
}

void TestQuartic::computedRootsAreRoots()
{
    QFETCH(long double, lead);
    QFETCH(QVector<long double>, realRoots);
    QFETCH(RootList, complexPairs);

    const Coefficients p = expandFromRoots(lead, realRoots, complexPairs);
    const auto equation = equationWithCoefficients(p);
    QVector<Root> actual;
    bool solved = true;
    solveQuartic(&actual, equation->tokens, &solved);
    QVERIFY(solved);
    for (const Root &root : actual)
        QVERIFY(relativeResidual(p, root.re, root.im) <= 1e-12L);
    verifyRootSet(actual, realRoots, complexPairs, 1e-9L);
}

QTEST_GUILESS_MAIN(TestQuartic)
#include "tst_quartic.moc"
