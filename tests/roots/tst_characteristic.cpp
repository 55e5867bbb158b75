#include "roots/solvers.h"

#include "tests/roots/rootcheck.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestCharacteristic : public QObject
{
    Q_OBJECT

private slots:
    void relation_data();
    void relation();
    void degreeText();
    void dispatchByOrder_data();
    void dispatchByOrder();
};

void TestCharacteristic::relation_data()
{
    QTest::addColumn<long double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0L << QStringLiteral(" = 0");
    QTest::newRow("negative zero") << -0.0L << QStringLiteral(" = 0");
    // Exact, not at six decimals: this value would round to zero.
    QTest::newRow("0.0000001") << 0.0000001L << QStringLiteral(" > 0");
    QTest::newRow("-3") << -3.0L << QStringLiteral(" < 0");
    QTest::newRow("NaN") << std::numeric_limits<long double>::quiet_NaN() << QStringLiteral(" < 0");
}

void TestCharacteristic::relation()
{
    QFETCH(long double, x);
    QFETCH(QString, text);
    QCOMPARE(relationText(x), text);
}

void TestCharacteristic::degreeText()
{
    QCOMPARE(polynomialDegreeText(QVector<Token>(6)),
             QStringLiteral("polynomial equation of 5th degree"));
    QCOMPARE(polynomialDegreeText(QVector<Token>(1)),
             QStringLiteral("polynomial equation of 0th degree"));
}

// The order picks the solver; the coefficients are the token values, highest power first.
void TestCharacteristic::dispatchByOrder_data()
{
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("rootCount");

    const QString leadingZero =
        QStringLiteral("not determined (the coefficient of the highest derivative is zero)");
    const long double huge = 1e3000L;

    QTest::newRow("order 1") << Coefficients{2, 1} << QStringLiteral("linear equation") << true
                             << 1;
    QTest::newRow("order 0") << Coefficients{1}
                             << QStringLiteral("polynomial equation of 0th degree") << false << 0;
    QTest::newRow("order 10") << Coefficients{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}
                              << QStringLiteral("polynomial equation of 10th degree") << false
                              << 0;
    QTest::newRow("y'' - 3y' + 2y") << Coefficients{1, -3, 2}
                                    << QStringLiteral("quadratic equation (discriminant  > 0)")
                                    << true << 2;
    QTest::newRow("-y'' + 3y' - 2y, sign kept") << Coefficients{-1, 3, -2}
                                                << QStringLiteral(
                                                       "quadratic equation (discriminant  > 0)")
                                                << true << 2;
    QTest::newRow("order 3") << Coefficients{1, 0, 0, -1}
                             << QStringLiteral("cubic equation (discriminant  < 0)") << true << 3;
    QTest::newRow("order 4, biquadratic") << Coefficients{1, 0, -5, 0, 4}
                                          << QStringLiteral("quartic (biquadratic) equation")
                                          << true << 4;
    QTest::newRow("order 4, general") << Coefficients{1, -10, 35, -50, 24}
                                      << QStringLiteral("quartic equation (discriminant  > 0)")
                                      << true << 4;

    // A leading coefficient that is zero at six decimals would be divided by.
    QTest::newRow("0y'' + 3y' + 2y") << Coefficients{0, 3, 2} << leadingZero << false << 0;
    QTest::newRow("y'' - y'' + y") << Coefficients{0, 0, 1} << leadingZero << false << 0;
    QTest::newRow("order 4, leading -0") << Coefficients{-0.0L, 0, 1, 0, 1} << leadingZero
                                         << false << 0;
    QTest::newRow("leading 0.000001 is kept") << Coefficients{0.000001L, 3, 2}
                                              << QStringLiteral(
                                                     "quadratic equation (discriminant  > 0)")
                                              << true << 2;

    // Finite in extended precision, but printed narrowed to double precision: no solution
    // either, since the report could only show them as inf.
    const QString unprintable =
        QStringLiteral("not determined (the roots are too large to be printed)");
    QTest::newRow("root -1e3000") << Coefficients{1, huge, 1} << unprintable << false << 0;
    QTest::newRow("root -1e314") << Coefficients{1, 1e314L, 1} << unprintable << false << 0;
    // Taken as it stands, delta1 and t agree at six decimals and the cube root is of 0; with
    // the roots scaled to the order 1 and the lead to [1, 2) the formulas give them.
    QTest::newRow("0.00001y''' - 20y") << Coefficients{0.00001L, 0, 0, -20}
                                       << QStringLiteral("cubic equation (discriminant  < 0)")
                                       << true << 3;
}

void TestCharacteristic::dispatchByOrder()
{
    QFETCH(Coefficients, coefficients);
    QFETCH(QString, text);
    QFETCH(bool, solved);
    QFETCH(int, rootCount);

    const auto equation = equationWithCoefficients(coefficients);
    bool actualSolved = !solved;
    QCOMPARE(solveCharacteristic(equation.get(), &actualSolved), text);
    QCOMPARE(actualSolved, solved);
    QCOMPARE(equation->roots.size(), rootCount);
    for (const Root &root : equation->roots)
        QVERIFY(std::isfinite(root.re) && std::isfinite(root.im));
}

QTEST_GUILESS_MAIN(TestCharacteristic)
#include "tst_characteristic.moc"
