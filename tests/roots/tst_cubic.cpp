/*
 * Checks solveCubic from two directions. Tables of known cubics fix the returned text, which names
 * the sign of the discriminant, and the roots, in order of appending where that order matters. The
 * last test goes backwards: it expands a polynomial from chosen roots, solves it and asks for the
 * same roots again. In each case equationWithCoefficients turns the coefficients, highest power
 * first, into the tokens the solver reads, and the solver appends its roots to a vector that
 * starts empty.
 */
#include "roots/solvers.h"

#include "tests/roots/rootcheck.h"

#include <QTest>

#include <cmath>

class TestCubic : public QObject
{
    Q_OBJECT

private slots:
    void appendedRoots_data();
    void appendedRoots();
    void threeRealRoots_data();
    void threeRealRoots();
    void computedRootsAreRoots_data();
    void computedRootsAreRoots();
};

namespace {

// The complex cube roots of 1 are -1/2 ± (√3/2)i; this is the size of their imaginary part.
const long double halfRootThree = sqrtl(3.0L) / 2.0L;
const long double rootThree = sqrtl(3.0L);
// Some roots come out of the formulas only close to their exact values (r^3 + r gives a real
// root of about -4e-20): those rows compare at six decimals.
const long double sixDecimals = 5e-7L;

} // namespace

// Roots in the order the solver appends them; the order shows in the report.
void TestCubic::appendedRoots_data()
{
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<RootList>("roots");
    // A tolerance of 0 does double duty: it also makes appendedRoots() ask for the signs of zeros.
    QTest::addColumn<long double>("tolerance");
    QTest::addColumn<QString>("text");

    // The two blanks before the sign belong to the expected text, so a change of spacing in the
    // report fails these rows.
    const QString zero = QStringLiteral("cubic equation (discriminant  = 0)");
    const QString negative = QStringLiteral("cubic equation (discriminant  < 0)");

    QTest::newRow("r^3 - 1") << Coefficients{1, 0, 0, -1}
                             << RootList{{1, 0}, {-0.5L, halfRootThree}, {-0.5L, -halfRootThree}}
                             << 1e-15L << negative;
    // The pair comes with the negative imaginary part first, the reverse of r^3 - 1.
    QTest::newRow("r^3 + 1") << Coefficients{1, 0, 0, 1}
                             << RootList{{-1, 0}, {0.5L, -halfRootThree}, {0.5L, halfRootThree}}
                             << 1e-15L << negative;
    QTest::newRow("r^3 + r") << Coefficients{1, 0, 1, 0} << RootList{{0, 0}, {0, 1}, {0, -1}}
                             << sixDecimals << negative;
    QTest::newRow("r^3 + 3r") << Coefficients{1, 0, 3, 0}
                              << RootList{{0, 0}, {0, rootThree}, {0, -rootThree}}
                              << sixDecimals << negative;
    QTest::newRow("r^3 - 3r^2 + 4r - 2") << Coefficients{1, -3, 4, -2}
                                         << RootList{{1, 0}, {1, 1}, {1, -1}} << 1e-15L
                                         << negative;
    // Twice r^3 - 8, so the lead has to be divided out: without that the real root would not be 2.
    QTest::newRow("2r^3 - 16") << Coefficients{2, 0, 0, -16}
                               << RootList{{2, 0}, {-1, rootThree}, {-1, -rootThree}} << 1e-15L
                               << negative;
    // (r - 1)^2 (r - 2): the double root is appended before the simple one. That is not an order
    // by size, as r^3 - 2r^2 + r below shows with 1, 1, 0.
    QTest::newRow("r^3 - 4r^2 + 5r - 2, double root 1")
        << Coefficients{1, -4, 5, -2} << RootList{{1, 0}, {1, 0}, {2, 0}} << 1e-15L << zero;
    QTest::newRow("2r^3 - 8r^2 + 10r - 4") << Coefficients{2, -8, 10, -4}
                                           << RootList{{1, 0}, {1, 0}, {2, 0}} << 1e-15L << zero;
    QTest::newRow("r^3 - 2r^2 + r") << Coefficients{1, -2, 1, 0}
                                    << RootList{{1, 0}, {1, 0}, {0, 0}} << 1e-15L << zero;
    QTest::newRow("r^3 - 3r^2 + 3r - 1, triple root")
        << Coefficients{1, -3, 3, -1} << RootList{{1, 0}, {1, 0}, {1, 0}} << 1e-15L << zero;
    QTest::newRow("2r^3 - 6r^2 + 6r - 2") << Coefficients{2, -6, 6, -2}
                                          << RootList{{1, 0}, {1, 0}, {1, 0}} << 1e-15L << zero;
    QTest::newRow("r^3 alone, negative zero")
        << Coefficients{1, 0, 0, 0} << RootList{{-0.0L, 0}, {-0.0L, 0}, {-0.0L, 0}} << 0.0L
        << zero;
}

void TestCubic::appendedRoots()
{
    QFETCH(Coefficients, coefficients);
    QFETCH(RootList, roots);
    QFETCH(long double, tolerance);
    QFETCH(QString, text);

    const auto equation = equationWithCoefficients(coefficients);
    QVector<Root> actual;
    QCOMPARE(solveCubic(&actual, equation->tokens), text);
    // Only the triple zero has stated zero signs: the quotient of (-0, -0) by 3a.
    verifyRoots(actual, roots, tolerance, tolerance == 0.0L);
}

// A positive discriminant: three real roots whose order of appending never shows, because
// real roots are sorted afterwards, and whose imaginary parts are replaced by +0.
void TestCubic::threeRealRoots_data()
{
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<QVector<long double>>("realRoots");

    QTest::newRow("r^3 - 6r^2 + 11r - 6") << Coefficients{1, -6, 11, -6}
                                          << QVector<long double>{1, 2, 3};
    // (r - 1)(r - 2)(r - 10), with roots spaced unevenly, unlike the row above, whose middle root
    // is also the mean of the three.
    QTest::newRow("r^3 - 13r^2 + 32r - 20, Re w < 0") << Coefficients{1, -13, 32, -20}
                                                      << QVector<long double>{1, 2, 10};
    // With r = 2cos(t) the equation becomes 2cos(3t) = -1, so t is 40, 80 or 160 degrees. The
    // values are given to six decimals, which is why the test compares no closer.
    QTest::newRow("r^3 - 3r + 1") << Coefficients{1, 0, -3, 1}
                                  << QVector<long double>{-1.879385L, 0.347296L, 1.532089L};
}

void TestCubic::threeRealRoots()
{
    QFETCH(Coefficients, coefficients);
    QFETCH(QVector<long double>, realRoots);

    const auto equation = equationWithCoefficients(coefficients);
    QVector<Root> actual;
    QCOMPARE(solveCubic(&actual, equation->tokens),
             QStringLiteral("cubic equation (discriminant  > 0)"));
    verifyRootSet(actual, realRoots, {}, sixDecimals);
    // -0 == 0 holds, so the comparison alone would let a negative zero through; signbit rules it
    // out.
    for (const Root &root : actual)
        QVERIFY(root.im == 0.0L && !std::signbit(root.im));
}

void TestCubic::computedRootsAreRoots_data()
{
    QTest::addColumn<long double>("lead");
    QTest::addColumn<QVector<long double>>("realRoots");
    // One entry stands for a conjugate pair: {-1, 1.7} is -1 ± 1.7i, so a cubic has one real root
    // beside it.
    QTest::addColumn<RootList>("complexPairs");

    QTest::newRow("1, 2, 3") << 1.0L << QVector<long double>{1, 2, 3} << RootList{};
    // A negative lead flips the sign of the coefficients but must leave the roots as they are.
    QTest::newRow("-2, 0.5, 4, lead -1") << -1.0L << QVector<long double>{-2, 0.5L, 4}
                                         << RootList{};
    QTest::newRow("1, 2, 10, lead 3") << 3.0L << QVector<long double>{1, 2, 10} << RootList{};
    QTest::newRow("-7, 0.3, 25, lead 0.5") << 0.5L << QVector<long double>{-7, 0.3L, 25}
                                           << RootList{};
    QTest::newRow("2 and -1 +/- 1.7i, lead 2") << 2.0L << QVector<long double>{2}
                                               << RootList{{-1, 1.7L}};
    QTest::newRow("-0.5 and 0.25 +/- 3i, lead -1.5") << -1.5L << QVector<long double>{-0.5L}
                                                     << RootList{{0.25L, 3}};
    QTest::newRow("5 and +/- i") << 1.0L << QVector<long double>{5} << RootList{{0, 1}};
    QTest::newRow("-1 twice and 2") << 1.0L << QVector<long double>{-1, -1, 2} << RootList{};
    // 4(r - 0.5)^3 = 4r^3 - 6r^2 + 3r - 0.5, whose coefficients are exact in binary, so the triple
    // root is not split by rounding of the input.
    QTest::newRow("0.5 three times, lead 4") << 4.0L << QVector<long double>{0.5L, 0.5L, 0.5L}
                                             << RootList{};
}

void TestCubic::computedRootsAreRoots()
{
    QFETCH(long double, lead);
    QFETCH(QVector<long double>, realRoots);
    QFETCH(RootList, complexPairs);

    const Coefficients p = expandFromRoots(lead, realRoots, complexPairs);
    const auto equation = equationWithCoefficients(p);
    QVector<Root> actual;
    solveCubic(&actual, equation->tokens);
    // A small residual is not enough by itself: one root reported three times would pass, and at a
    // double root an error of 1e-6 moves the polynomial by only about 1e-12. The comparison with
    // the chosen roots below closes both gaps.
    for (const Root &root : actual)
        QVERIFY(relativeResidual(p, root.re, root.im) <= 1e-12L);
    verifyRootSet(actual, realRoots, complexPairs, 1e-9L);
}

QTEST_GUILESS_MAIN(TestCubic)
#include "tst_cubic.moc"
