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
    void rootsFiveDecadesApart_data();
    void rootsFiveDecadesApart();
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

namespace {

// p(x) at a real x, by Horner.
long double valueAt(const Coefficients &a, long double x)
{
    long double value = 0.0L;
    for (long double c : a)
        value = value * x + c;
    return value;
}

// |p(z)| over the sum of its terms' sizes at z itself, in complex arithmetic: how far z is from
// being a root, judged at its own size.
long double ownSizeResidual(const Coefficients &a, long double re, long double im)
{
    long double valueRe = 0.0L, valueIm = 0.0L, size = 0.0L;
    const long double rho = hypotl(re, im);
    for (long double c : a) {
        const long double nextRe = valueRe * re - valueIm * im + c;
        valueIm = valueRe * im + valueIm * re;
        valueRe = nextRe;
        size = size * rho + fabsl(c);
    }
    return hypotl(valueRe, valueIm) / size;
}

} // namespace

// One root near the largest order of magnitude and the others five decades below it: the
// small ones must each be found, not merged into one multiple root near their centre. The
// bracket of the small real root is shown by a change of sign of p, computed here.
void TestCharacteristic::rootsFiveDecadesApart_data()
{
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<long double>("low");
    QTest::addColumn<long double>("high");
    // 0.01r^8 + 5r^7 + 0.01r^6 - 0.5r^3 - 100r - 5: p(-0.06) > 0 > p(-0.04).
    QTest::newRow("order 8") << Coefficients{0.01L, 5, 0.01L, 0, 0, -0.5L, 0, -100, -5}
                             << -0.06L << -0.04L;
    // 0.01r^7 + 100r^6 - 3r^5 + 10r^3 - 3r^2 - 1: p(0.4) < 0 < p(0.5).
    QTest::newRow("order 7") << Coefficients{0.01L, 100, -3, 0, 10, -3, 0, -1} << 0.4L << 0.5L;
    // 0.01r^4 - 100r^3 - 2.25r^2 + 3: p(0.3) > 0 > p(0.31), and beside 1e4 a complex pair that
    // Ferrari's formulas give as two real values.
    QTest::newRow("order 4") << Coefficients{0.01L, -100, -2.25L, 0, 3} << 0.3L << 0.31L;
}

void TestCharacteristic::rootsFiveDecadesApart()
{
    QFETCH(Coefficients, coefficients);
    QFETCH(long double, low);
    QFETCH(long double, high);
    QVERIFY(valueAt(coefficients, low) * valueAt(coefficients, high) < 0.0L);
    const auto equation = equationWithCoefficients(coefficients);
    bool solved = false;
    solveCharacteristic(equation.get(), &solved);
    QVERIFY(solved);
    QCOMPARE(equation->roots.size(), coefficients.size() - 1);
    bool bracketed = false;
    for (const Root &root : equation->roots) {
        QVERIFY2(ownSizeResidual(coefficients, root.re, root.im) <= 1e-15L,
                 qPrintable(QStringLiteral("%1 %2i is not a root")
                                .arg(static_cast<double>(root.re))
                                .arg(static_cast<double>(root.im))));
        bracketed = bracketed || (root.im == 0.0L && root.re > low && root.re < high);
    }
    QVERIFY(bracketed);
}

QTEST_GUILESS_MAIN(TestCharacteristic)
#include "tst_characteristic.moc"
