#include "solution/sinecosine.h"

#include <QTest>

#include <cfloat>
#include <cmath>

// The reduction is compared with the maths library's own sincosl, an independent computation
// that reduces every argument by its multi-precision method.
class TestSineCosine : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithTheLibrary_data();
    void agreesWithTheLibrary();
    void passesInfinityAndNaNOn();
};

void TestSineCosine::agreesWithTheLibrary_data()
{
    QTest::addColumn<double>("scale");   // x = scale * pi/2 + offset, built in long double
    QTest::addColumn<double>("offset");

    // Every quadrant on both sides of 0, the borders between them, points a few periods out as
    // the check meets them, and arguments next to multiples of pi/2, where the result is
    // nothing but what the reduction leaves.
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("-0") << 0.0 << -0.0;
    QTest::newRow("0.5") << 0.0 << 0.5;
    QTest::newRow("just inside pi/4") << 0.5 << -1e-12;
    QTest::newRow("just past pi/4") << 0.5 << 1e-12;
    QTest::newRow("1") << 0.0 << 1.0;
    QTest::newRow("2") << 0.0 << 2.0;
    QTest::newRow("3") << 0.0 << 3.0;
    QTest::newRow("-2") << 0.0 << -2.0;
    QTest::newRow("-4") << 0.0 << -4.0;
    QTest::newRow("5") << 0.0 << 5.0;
    QTest::newRow("10.3") << 0.0 << 10.3;
    QTest::newRow("-31.7") << 0.0 << -31.7;
    QTest::newRow("100.5") << 0.0 << 100.5;
    QTest::newRow("12345.678") << 0.0 << 12345.678;
    QTest::newRow("-765432.1") << 0.0 << -765432.1;
    QTest::newRow("next to pi/2") << 1.0 << 0.0;
    QTest::newRow("next to pi") << 2.0 << 0.0;
    QTest::newRow("next to -3 pi/2") << -3.0 << 0.0;
    QTest::newRow("next to 1000 pi/2") << 1000.0 << 0.0;
    QTest::newRow("next to 333333 pi/2") << 333333.0 << 0.0;
    QTest::newRow("just below 2^20") << 0.0 << 1048575.75;
    QTest::newRow("2^20, the library's") << 0.0 << 1048576.0;
    QTest::newRow("1e9, the library's") << 0.0 << 1e9;
}

void TestSineCosine::agreesWithTheLibrary()
{
    QFETCH(double, scale);
    QFETCH(double, offset);
    const long double halfPi = 1.57079632679489661923132169163975144L;
    const long double x = static_cast<long double>(scale) * halfPi + offset;

    long double sine = 2.0L, cosine = 2.0L;
    sineAndCosine(x, &sine, &cosine);
    long double expectedSine = 0.0L, expectedCosine = 0.0L;
    sincosl(x, &expectedSine, &expectedCosine);

    // A few units of the last place of the result itself: near a zero of sine or cosine the
    // value is the reduced argument, which the reduction must carry to full relative accuracy.
    const auto close = [](long double value, long double expected) {
        return fabsl(value - expected) <= 4.0L * LDBL_EPSILON * fabsl(expected) + 1e-35L;
    };
    QVERIFY2(close(sine, expectedSine),
             qPrintable(QStringLiteral("sin: %1 against %2")
                            .arg(static_cast<double>(sine), 0, 'g', 19)
                            .arg(static_cast<double>(expectedSine), 0, 'g', 19)));
    QVERIFY2(close(cosine, expectedCosine),
             qPrintable(QStringLiteral("cos: %1 against %2")
                            .arg(static_cast<double>(cosine), 0, 'g', 19)
                            .arg(static_cast<double>(expectedCosine), 0, 'g', 19)));
    QCOMPARE(std::signbit(sine), std::signbit(expectedSine));
}

void TestSineCosine::passesInfinityAndNaNOn()
{
    for (long double x : {HUGE_VALL, -HUGE_VALL, static_cast<long double>(NAN)}) {
        long double sine = 0.0L, cosine = 0.0L;
        sineAndCosine(x, &sine, &cosine);
        QVERIFY(std::isnan(sine));
        QVERIFY(std::isnan(cosine));
    }
}

QTEST_APPLESS_MAIN(TestSineCosine)
#include "tst_sinecosine.moc"
