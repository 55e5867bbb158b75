/*
 * Checks solveQuartic: its roots, the returned sentence, the success flag and the recorded working
 * steps. Biquadratic equations and quadruple roots are compared with lists in a fixed order; the
 * other quartics go through Ferrari's method and are compared as sets, together with the number of
 * distinct values. The five coefficients run from the highest power down and reach the solver as
 * the tokens of an equation. The step records and the scale exponent are optional arguments, and
 * the records are turned into text before they are compared.
 */
#include "roots/solvers.h"
#include "writers/steptext.h"

#include "tests/roots/rootcheck.h"

#include <QTest>

class TestQuartic : public QObject
{
    Q_OBJECT

private slots:
    void solvedQuartics_data();
    void solvedQuartics();
    void generalQuartics_data();
    void generalQuartics();
    void ferrariSteps();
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
    // The zeros are written without signs because this test compares with the sign check switched
    // off.
    QTest::newRow("r^4 + r^2") << Coefficients{1, 0, 1, 0, 0}
                               << RootList{{0, 1}, {0, 0}, {0, -1}, {0, 0}} << biquadratic;
    // An odd coefficient at the level of rounding is no term of the equation.
    QTest::newRow("r^4 + 1e-19r^3 - 5r^2 + 4")
        << Coefficients{1, 1e-19L, -5, 0, 4} << RootList{{1, 0}, {2, 0}, {-1, 0}, {-2, 0}}
        << biquadratic;
    QTest::newRow("(r - 1)^4") << Coefficients{1, -4, 6, -4, 1}
                               << RootList{{1, 0}, {1, 0}, {1, 0}, {1, 0}} << zero;
    // A leading coefficient other than 1 must not hide the quadruple root: these are 2 times 1,
    // -4, 6, -4, 1.
    QTest::newRow("2(r - 1)^4") << Coefficients{2, -8, 12, -8, 2}
                                << RootList{{1, 0}, {1, 0}, {1, 0}, {1, 0}} << zero;
    // (r + 3)^4 has the coefficients 1, 12, 54, 108, 81, here multiplied by -0.5.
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
    // The flag starts as true, so the check below fails only if the solver clears it.
    bool solved = true;
    QCOMPARE(solveQuartic(&actual, equation->tokens, &solved), text);
    QVERIFY(solved);
    verifyRoots(actual, roots, 1e-17L, false);
}

// Neither biquadratic nor with a quadruple root: Ferrari's method, with the multiple roots it
// leaves apart settled into equal values. Roots from their factors, exact by construction.
void TestQuartic::generalQuartics_data()
{
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<QVector<long double>>("realRoots");
    QTest::addColumn<RootList>("complexPairs");
    QTest::addColumn<QString>("text");
    // The number of different values among the four roots, counted by exact equality; it also
    // selects the tolerance in the test.
    QTest::addColumn<int>("distinct");

    // The discriminant is a positive multiple of the product of the squared root differences. It
    // is positive for four distinct real roots or two distinct pairs, negative for two distinct
    // real roots and one pair, and zero as soon as two roots coincide.
    const QString positive = QStringLiteral("quartic equation (discriminant  > 0)");
    const QString zero = QStringLiteral("quartic equation (discriminant  = 0)");
    const QString negative = QStringLiteral("quartic equation (discriminant  < 0)");
    const long double h = sqrtl(3.0L) / 2.0L;

    QTest::newRow("roots 1 to 4") << Coefficients{1, -10, 35, -50, 24}
                                  << QVector<long double>{1, 2, 3, 4} << RootList{} << positive
                                  << 4;
    QTest::newRow("(r - 1)^2 (r - 2)^2") << Coefficients{1, -6, 13, -12, 4}
                                         << QVector<long double>{1, 1, 2, 2} << RootList{}
                                         << zero << 2;
    QTest::newRow("r^4 + r: 0 and the cube roots of -1")
        << Coefficients{1, 0, 0, 1, 0} << QVector<long double>{0, -1} << RootList{{0.5L, h}}
        << negative << 4;
    // The shift is 0.25, so the depressed quartic has 0.25 three times and -0.75; the zeros return
    // only when the shift is subtracted, where rounding would show.
    QTest::newRow("r^4 + r^3: triple zero") << Coefficients{1, 1, 0, 0, 0}
                                            << QVector<long double>{0, 0, 0, -1} << RootList{}
                                            << zero << 2;
    // The simple root lies just 0.02 from the triple one and must not be absorbed by it.
    QTest::newRow("r^4 + 0.02r^3") << Coefficients{1, 0.02L, 0, 0, 0}
                                   << QVector<long double>{0, 0, 0, -0.02L} << RootList{}
                                   << zero << 2;
    // The constant term is 0.02 * 0.02 * 0.03 * 0.04 = 4.8e-7 and the neighbouring roots are 0.01
    // apart, so a limit fit for roots near 1 could merge too much here.
    QTest::newRow("0.02 twice, 0.03, 0.04")
        << Coefficients{1, -0.11L, 0.0044L, -0.000076L, 0.00000048L}
        << QVector<long double>{0.02L, 0.02L, 0.03L, 0.04L} << RootList{} << zero << 3;
    QTest::newRow("-0.06 three times, -0.05")
        << Coefficients{1, 0.23L, 0.0198L, 0.000756L, 0.0000108L}
        << QVector<long double>{-0.06L, -0.06L, -0.06L, -0.05L} << RootList{} << zero << 2;
    QTest::newRow("two real and a pair: 1, -2, 1 +- 2i")
        << expandFromRoots(1, {1, -2}, {{1, 2}}) << QVector<long double>{1, -2}
        << RootList{{1, 2}} << negative << 4;
    // No real root at all, yet the discriminant is positive: the two pairs contribute negative
    // factors that cancel in sign.
    QTest::newRow("two pairs: -1 +- i, 0.5 +- 3i, lead -2")
        << expandFromRoots(-2, {}, {{-1, 1}, {0.5L, 3}}) << QVector<long double>{}
        << RootList{{-1, 1}, {0.5L, 3}} << positive << 4;
    // Multiplicity applies to complex roots too: four values, of which 1 + i and 1 - i are the two
    // distinct ones.
    QTest::newRow("double pair 1 +- i") << expandFromRoots(1, {}, {{1, 1}, {1, 1}})
                                        << QVector<long double>{} << RootList{{1, 1}, {1, 1}}
                                        << zero << 2;
    QTest::newRow("triple 2 and -1") << expandFromRoots(1, {2, 2, 2, -1}, {})
                                     << QVector<long double>{2, 2, 2, -1} << RootList{} << zero
                                     << 2;
    // Close but distinct: the discriminant is only about 1.6e-14, yet it must be reported as
    // positive and the three neighbours must stay apart.
    QTest::newRow("cluster 1, 1.001, 1.002 and -3")
        << expandFromRoots(1, {1, 1.001L, 1.002L, -3}, {})
        << QVector<long double>{1, 1.001L, 1.002L, -3} << RootList{} << positive << 4;
    // The magnitudes span a factor of 1e6, and the smallest root is held to the same tolerance as
    // the others.
    QTest::newRow("sizes 1e-3 to 1e3") << expandFromRoots(1, {0.001L, -1000, 2, 5}, {})
                                       << QVector<long double>{0.001L, -1000, 2, 5}
                                       << RootList{} << positive << 4;
}

void TestQuartic::generalQuartics()
{
    QFETCH(Coefficients, coefficients);
    QFETCH(QVector<long double>, realRoots);
    QFETCH(RootList, complexPairs);
    QFETCH(QString, text);
    QFETCH(int, distinct);

    const auto equation = equationWithCoefficients(coefficients);
    QVector<Root> actual;
    bool solved = true;
    QVector<Step> records;
    QCOMPARE(solveQuartic(&actual, equation->tokens, &solved, &records, 0), text);
    const QVector<QString> steps = stepTexts(records);
    QVERIFY(solved);
    // first() needs a non-empty list, so Ferrari's method must have recorded at least one step.
    // Only the opening words are compared, as the numbers differ from row to row.
    QVERIFY(steps.first().startsWith(QLatin1String("depressed quartic: r = t")));
    // Simple roots to a relative 1e-12; multiple roots are settled to equal values whose
    // accuracy no method can push below the cube root of the rounding (1e-6 relative).
    verifyRootSet(actual, realRoots, complexPairs, distinct == 4 ? 1e-12L : 1e-6L);
    // A root counts when no earlier one has exactly the same parts: 1, 1, 2, 2 adds 1, 0, 1, 0 and
    // gives 2. Values that are merely close would count separately, so this shows whether multiple
    // roots were made truly equal.
    int different = 0;
    for (int i = 0; i < actual.size(); ++i) {
        bool earlier = false;
        for (int j = 0; j < i; ++j)
            earlier = earlier || (actual.at(j).re == actual.at(i).re
                                  && actual.at(j).im == actual.at(i).im);
        different += earlier ? 0 : 1;
    }
    QCOMPARE(different, distinct);
}

// r^4 + r^3 + 1 by hand: shift b/4 = 0.25, p = -3/8, q = 1/8, r0 = 1 - 3/256 = 0.98828125;
// resolvent u^3 + 2p u^2 + (p^2 - 4 r0) u - q^2 = u^3 - 0.75u^2 - 3.8125u - 0.015625.
void TestQuartic::ferrariSteps()
{
    const auto equation = equationWithCoefficients({1, 1, 0, 0, 1});
    QVector<Root> actual;
    bool solved = true;
    QVector<Step> records;
    solveQuartic(&actual, equation->tokens, &solved, &records, 0);
    const QVector<QString> steps = stepTexts(records);
    // A wrong count ends the test here, before at(2) could run past the end.
    QCOMPARE(steps.size(), 3);
    QCOMPARE(steps.at(0), QStringLiteral("depressed quartic: r = t-0.25 gives "
                                         "t<sup>4</sup>-0.375t<sup>2</sup>+0.125t+0.988281 = 0"));
    // At u = 0 the cubic equals -q^2 = -0.015625, below zero, so a positive root exists; it lies
    // near 2.36. Its digits are left out of the comparison, and a failure prints the whole step.
    QVERIFY2(steps.at(1).startsWith(QStringLiteral(
                 "resolvent cubic: u<sup>3</sup>-0.75u<sup>2</sup>-3.8125u-0.015625 = 0, its "
                 "largest real root u = ")),
             qPrintable(steps.at(1)));
    // The factors are t^2 + st + ... and t^2 - st + ... with s = sqrt(u), about 1.54 here, and the
    // one with the plus sign is written first.
    QVERIFY(steps.at(2).startsWith(QLatin1String("two quadratic factors: t<sup>2</sup>+")));
    // With the scale 2^k the quantities come back in the equation's own units.
    QVector<Step> scaledRecords;
    // Exponent 1 doubles the roots, so the shift becomes 0.25 * 2 = 0.5, p becomes -0.375 * 4 =
    // -1.5 and q becomes 0.125 * 8 = 1, printed as a bare t. The root vector is reused because
    // only the steps are examined, but these need a fresh vector so that at(0) belongs to this
    // call.
    solveQuartic(&actual, equation->tokens, &solved, &scaledRecords, 1);
    const QVector<QString> scaled = stepTexts(scaledRecords);
    QVERIFY2(scaled.at(0).startsWith(QLatin1String("depressed quartic: r = t-0.5 gives "
                                                   "t<sup>4</sup>-1.5t<sup>2</sup>+t+")),
             qPrintable(scaled.at(0)));
}

void TestQuartic::computedRootsAreRoots_data()
{
    QTest::addColumn<long double>("lead");
    QTest::addColumn<QVector<long double>>("realRoots");
    QTest::addColumn<RootList>("complexPairs");

    // Apart from the last row, the root sets are symmetric about 0, so the odd powers cancel: this
    // one expands to r^4 - 5r^2 + 4.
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
    // Each root must satisfy the polynomial, and the set must also match the chosen roots, since
    // near the fourfold 1.5 even a misplaced value leaves a tiny residual.
    for (const Root &root : actual)
        QVERIFY(relativeResidual(p, root.re, root.im) <= 1e-12L);
    verifyRootSet(actual, realRoots, complexPairs, 1e-9L);
}

QTEST_GUILESS_MAIN(TestQuartic)
#include "tst_quartic.moc"
