/*
 * Checks solveQuadratic in two ways: against fixed lists that pin the root order, the returned
 * sentence and the signs of zero parts, and against polynomials multiplied out from chosen roots.
 * With step 1 three successive coefficients form a quadratic in r; with step 2 every second one is
 * read, as a quadratic in r^2 whose solutions are rooted again. Each test wraps the coefficients
 * in an equation and hands its tokens to the solver, which appends to the caller's vector.
 */
#include "roots/solvers.h"

#include "tests/roots/rootcheck.h"

#include <QTest>

#include <cmath>

class TestQuadratic : public QObject
{
    Q_OBJECT

private slots:
    void appendedRoots_data();
    void appendedRoots();
    void computedRootsAreRoots_data();
    void computedRootsAreRoots();
};

namespace {

// About 0.7071, the size of both parts of the square roots of i and -i. It is computed in long
// double because the comparison uses a tolerance of 1e-17.
const long double halfRootTwo = sqrtl(2.0L) / 2.0L;

} // namespace

// Rows name the polynomial; step 2 rows are quartics without odd powers.
void TestQuadratic::appendedRoots_data()
{
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<int>("step");
    QTest::addColumn<RootList>("roots");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("signs");  // the signs of zero parts follow the stated rules

    // The sentences are compared whole, so the two spaces before the sign are part of the expected
    // text.
    const QString positive = QStringLiteral("quadratic equation (discriminant  > 0)");
    const QString zero = QStringLiteral("quadratic equation (discriminant  = 0)");
    const QString negative = QStringLiteral("quadratic equation (discriminant  < 0)");
    const QString biquadratic = QStringLiteral("quartic (biquadratic) equation");

    // Discriminant 9 - 8 = 1; the root taken with the minus sign, (3 - 1)/2 = 1, comes first.
    QTest::newRow("r^2 - 3r + 2") << Coefficients{1, -3, 2} << 1 << RootList{{1, 0}, {2, 0}}
                                  << positive << false;
    // The list is not sorted by value: dividing by 2a = -2 makes (-3 - 1)/-2 = 2 come before (-3 +
    // 1)/-2 = 1.
    QTest::newRow("-r^2 + 3r - 2, larger root first")
        << Coefficients{-1, 3, -2} << 1 << RootList{{2, 0}, {1, 0}} << positive << false;
    QTest::newRow("r^2 + 2r + 1, double root")
        << Coefficients{1, 2, 1} << 1 << RootList{{-1, 0}, {-1, 0}} << zero << false;
    // Discriminant 4 - 20 = -16 gives -1 +/- 2i. Which member comes first depends on the signs of
    // the coefficients: the negative imaginary part here, the positive one in the next three rows.
    QTest::newRow("r^2 + 2r + 5") << Coefficients{1, 2, 5} << 1
                                  << RootList{{-1, -2}, {-1, 2}} << negative << false;
    QTest::newRow("r^2 - 2r + 5") << Coefficients{1, -2, 5} << 1
                                  << RootList{{1, 2}, {1, -2}} << negative << false;
    QTest::newRow("-r^2 - 2r - 5") << Coefficients{-1, -2, -5} << 1
                                   << RootList{{-1, 2}, {-1, -2}} << negative << false;
    QTest::newRow("-r^2 + 2r - 5") << Coefficients{-1, 2, -5} << 1
                                   << RootList{{1, 2}, {1, -2}} << negative << false;
    // With b = 0 the real part -b/(2a) is -0.0; only the first member keeps that sign.
    QTest::newRow("r^2 + 4, negative zero first")
        << Coefficients{1, 0, 4} << 1 << RootList{{-0.0L, -2}, {0, 2}} << negative << true;
    QTest::newRow("2r^2 + 2r + 5") << Coefficients{2, 2, 5} << 1
                                   << RootList{{-0.5L, -1.5L}, {-0.5L, 1.5L}} << negative << false;
    QTest::newRow("r^2, zero double root") << Coefficients{1, 0, 0} << 1
                                           << RootList{{-0.0L, 0}, {0, 0}} << zero << true;

    // With z = r^2 the solutions are z = 1 and z = 4. Their positive square roots come first, in
    // the order of z, then the negated ones in the same order.
    QTest::newRow("r^4 - 5r^2 + 4") << Coefficients{1, 0, -5, 0, 4} << 2
                                    << RootList{{1, 0}, {2, 0}, {-1, 0}, {-2, 0}}
                                    << biquadratic << false;
    // Entries 1 and 3 are not read at all in the biquadratic case.
    QTest::newRow("r^4 + 0.0000001r^3 - 5r^2 + 4")
        << Coefficients{1, 0.0000001L, -5, 0, 4} << 2
        << RootList{{1, 0}, {2, 0}, {-1, 0}, {-2, 0}} << biquadratic << false;
    // z = -4 comes before z = -1, hence 2i before i; negating them turns the zero real parts into
    // -0.0.
    QTest::newRow("r^4 + 5r^2 + 4")
        << Coefficients{1, 0, 5, 0, 4} << 2
        << RootList{{0, 2}, {0, 1}, {-0.0L, -2}, {-0.0L, -1}} << biquadratic << true;
    QTest::newRow("r^4 + 2r^2 + 1") << Coefficients{1, 0, 2, 0, 1} << 2
                                    << RootList{{0, 1}, {0, 1}, {-0.0L, -1}, {-0.0L, -1}}
                                    << biquadratic << true;
    // z = -i comes first, and its root h - hi squares to -2h^2 i = -i; then z = i gives h + hi,
    // and both are negated.
    QTest::newRow("r^4 + 1") << Coefficients{1, 0, 0, 0, 1} << 2
                             << RootList{{halfRootTwo, -halfRootTwo},
                                         {halfRootTwo, halfRootTwo},
                                         {-halfRootTwo, halfRootTwo},
                                         {-halfRootTwo, -halfRootTwo}}
                             << biquadratic << false;
    QTest::newRow("r^4 + r^2") << Coefficients{1, 0, 1, 0, 0} << 2
                               << RootList{{0, 1}, {0, 0}, {-0.0L, -1}, {-0.0L, 0}}
                               << biquadratic << true;
    QTest::newRow("r^4 alone") << Coefficients{1, 0, 0, 0, 0} << 2
                               << RootList{{0, 0}, {0, 0}, {-0.0L, 0}, {-0.0L, 0}}
                               << biquadratic << true;
}

void TestQuadratic::appendedRoots()
{
    QFETCH(Coefficients, coefficients);
    QFETCH(int, step);
    QFETCH(RootList, roots);
    QFETCH(QString, text);
    QFETCH(bool, signs);

    const auto equation = equationWithCoefficients(coefficients);
    QVector<Root> actual;
    // This call also fills the vector that verifyRoots reads next.
    QCOMPARE(solveQuadratic(&actual, equation->tokens, step), text);
    verifyRoots(actual, roots, 1e-17L, signs);
}

// Polynomials expanded from chosen roots; the solver must give back roots of them.
void TestQuadratic::computedRootsAreRoots_data()
{
    QTest::addColumn<long double>("lead");
    QTest::addColumn<QVector<long double>>("realRoots");
    // One entry stands for both members of a conjugate pair.
    QTest::addColumn<RootList>("complexPairs");

    QTest::newRow("1 and 2") << 1.0L << QVector<long double>{1, 2} << RootList{};
    QTest::newRow("-3 and 0.25, lead -2") << -2.0L << QVector<long double>{-3, 0.25L}
                                          << RootList{};
    // The coefficients are 1, -1000.001, 1 and the root of the discriminant is 999.999, so the
    // small root, taken as (1000.001 - 999.999)/2, would lose leading digits.
    QTest::newRow("1000 and 0.001, cancellation")
        << 1.0L << QVector<long double>{1000, 0.001L} << RootList{};
    // 1/3 has no exact binary form, so the expanded coefficients are rounded and the discriminant
    // need not come out as exactly zero.
    QTest::newRow("1/3 twice, lead 7") << 7.0L << QVector<long double>{1.0L / 3, 1.0L / 3}
                                       << RootList{};
    QTest::newRow("1 +/- 2i") << 1.0L << QVector<long double>{} << RootList{{1, 2}};
    QTest::newRow("-0.3 +/- 12.5i, lead -0.7") << -0.7L << QVector<long double>{}
                                               << RootList{{-0.3L, 12.5L}};
}

void TestQuadratic::computedRootsAreRoots()
{
    QFETCH(long double, lead);
    QFETCH(QVector<long double>, realRoots);
    QFETCH(RootList, complexPairs);

    const Coefficients p = expandFromRoots(lead, realRoots, complexPairs);
    const auto equation = equationWithCoefficients(p);
    QVector<Root> actual;
    solveQuadratic(&actual, equation->tokens, 1);
    // The residual alone is a weak test near a multiple root: a value 1e-7 away from a double root
    // leaves a residual of order 1e-14. The comparison with the chosen roots below therefore has
    // to follow.
    for (const Root &root : actual)
        QVERIFY(relativeResidual(p, root.re, root.im) <= 1e-12L);
    verifyRootSet(actual, realRoots, complexPairs, 1e-9L);
}

QTEST_GUILESS_MAIN(TestQuadratic)
#include "tst_quadratic.moc"
