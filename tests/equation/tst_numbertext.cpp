/*
 * Pins down the text in which numbers, terms, roots and initial conditions are printed, together
 * with the rounding and comparison at six decimals beneath it. Tables hold expected strings for
 * chosen inputs, and one slot compares the number formatting with QString::number over edge values
 * and seeded random ones. One rule runs through the rows: six decimals decide what reads as zero
 * or one. A nonzero number that would then print as 0 falls back to six significant digits,
 * whereas a term with such a coefficient is dropped. Several tests use long double values that a
 * double cannot hold.
 */
#include "equation/numbertext.h"

#include "tests/support/compare.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <random>

Q_DECLARE_METATYPE(RootTextKind)

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void roundToDecimals_data();
    void roundToDecimals();
    void roundingExtremes();
    void zeroAndEqualityAtSixDecimals();
    void derivativeMark_data();
    void derivativeMark();
    void numberText_data();
    void numberText();
    void printingMatchesQt();
    void significantDigitsBeyondDoubles();
    void termText_data();
    void termText();
    void rootText_data();
    void rootText();
    void conditionText_data();
    void conditionText();
};

void TestNumberText::roundToDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");

    // 0.6 of a millionth rounds to one millionth and 0.4 to none; the negative row mirrors the
    // positive one, so rounding goes by magnitude.
    QTest::newRow("0.0000006 rounds up")          << 0.0000006 << 6 << 0.000001;
    QTest::newRow("-0.0000006 rounds down")       << -0.0000006 << 6 << -0.000001;
    QTest::newRow("0.0000004 rounds to zero")     << 0.0000004 << 6 << 0.0;
    QTest::newRow("2.5 keeps its decimal")        << 2.5 << 6 << 2.5;
    QTest::newRow("half away from zero, 2.5")     << 2.5 << 0 << 3.0;
    QTest::newRow("half away from zero, -2.5")    << -2.5 << 0 << -3.0;
    // 0.125 is exact in binary, so scaling by 100 gives exactly 12.5. Rounding half to even would
    // end at 0.12 instead.
    QTest::newRow("half away from zero, 0.125")   << 0.125 << 2 << 0.13;
    // 10^9 is the largest power of ten that fits in 32 bits. The scaled value 123456789.1 rounds
    // to 123456789 and is scaled back.
    QTest::newRow("nine decimals, largest scale") << 0.1234567891 << 9 << 0.123456789;
}

void TestNumberText::roundToDecimals()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    // The table holds doubles, so where long double is wider, a correct result can differ from the
    // expected value in the digits behind a double's precision. That is why a small tolerance is
    // given here.
    COMPARE_LD(::roundToDecimals(value, static_cast<quint8>(decimals)), expected, 1e-15L);
}

void TestNumberText::roundingExtremes()
{
    // A scale past 32 bits, or a value whose scaled form overflows, must not produce
    // infinity or NaN from a finite input.
    COMPARE_LD(::roundToDecimals(0.123456789012L, 12), 0.123456789012L, 0.0L);
    // Multiplied by 10^6 this overflows to infinity, and dividing again would not bring it back.
    // So large a value has no decimals to round, so it must return unchanged.
    const long double huge = std::numeric_limits<long double>::max();
    COMPARE_LD(::roundToDecimals(huge, 6), huge, 0.0L);
    // NaN is unequal to everything, itself included, so isnan has to ask for it instead of a
    // comparison.
    QVERIFY(std::isnan(::roundToDecimals(std::numeric_limits<long double>::quiet_NaN(), 6)));
}

void TestNumberText::zeroAndEqualityAtSixDecimals()
{
    QVERIFY(isZeroAtSixDecimals(0.0L));
    QVERIFY(isZeroAtSixDecimals(-0.0L));
    // The limit is half a millionth: 0.49 of a millionth prints as 0.000000, while the 0.51
    // further down prints as 0.000001.
    QVERIFY(isZeroAtSixDecimals(0.00000049L));
    QVERIFY(isZeroAtSixDecimals(-0.00000049L));
    QVERIFY(!isZeroAtSixDecimals(0.00000051L));
    QVERIFY(!isZeroAtSixDecimals(-0.00000051L));
    // At the half itself the answer is what the six decimals print: 1/2000000 lies above 5e-7
    // in 80 bits and below it as the double it is printed from.
    const long double half = 1.0L / 2000000.0L;
    // The expected answer is read off the printed text instead of being written down, because it
    // depends on how each value rounds when it is narrowed to double.
    for (long double v : {half, -half, 0.0000005L, nextafterl(half, 1.0L)}) {
        const QString printed = sixDecimalsText(static_cast<double>(v));
        // endsWith lets -0.000000 count as zero too, which a comparison with the whole text would
        // miss for the negative half.
        QCOMPARE(isZeroAtSixDecimals(v), printed.endsWith(QLatin1String("0.000000")));
    }
    // A test written as "not greater than the limit" would let NaN through as zero.
    QVERIFY(!isZeroAtSixDecimals(std::numeric_limits<long double>::quiet_NaN()));
    QVERIFY(!isZeroAtSixDecimals(std::numeric_limits<long double>::infinity()));

    QVERIFY(equalAtSixDecimals(1.0000001L, 1.0L));
    // Both numbers round to -2.000000 although they lie 8e-7 apart. Rounding their difference
    // instead would give 0.000001 and call them unequal.
    QVERIFY(equalAtSixDecimals(-2.0000004L, -1.9999996L));
    QVERIFY(!equalAtSixDecimals(1.000001L, 1.0L));
    QVERIFY(!equalAtSixDecimals(0.5L, -0.5L));
}

void TestNumberText::derivativeMark_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0: nothing") << 0 << QString();
    QTest::newRow("1")          << 1 << QStringLiteral("'");
    QTest::newRow("2")          << 2 << QStringLiteral("''");
    QTest::newRow("3")          << 3 << QStringLiteral("'''");
    // Primes end at order 3; from here on the order is written as a number in a superscript.
    QTest::newRow("4")          << 4 << QStringLiteral("<sup>(4)</sup>");
    // The largest order that the quint8 parameter can take.
    QTest::newRow("255")        << 255 << QStringLiteral("<sup>(255)</sup>");
}

void TestNumberText::derivativeMark()
{
    QFETCH(int, order);
    QFETCH(QString, expected);
    QCOMPARE(::derivativeMark(static_cast<quint8>(order)), expected);
}

void TestNumberText::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("omitUnit");
    QTest::addColumn<QString>("expected");

    QTest::newRow("2.5")                    << 2.5 << false << QStringLiteral("2.5");
    // Zeros may be stripped behind the point but not before it: 100.000000 becomes 100 and not 1.
    QTest::newRow("100 keeps its zeros")    << 100.0 << false << QStringLiteral("100");
    QTest::newRow("0")                      << 0.0 << false << QStringLiteral("0");
    QTest::newRow("1/3 at six decimals")    << 1.0 / 3.0 << false << QStringLiteral("0.333333");
    // Below half a millionth six decimals would print 0: six significant digits instead.
    QTest::newRow("0.0000004 keeps its digit") << 0.0000004 << false << QStringLiteral("4e-7");
    // Six decimals would read -0.000000. The significant digits keep the sign, and omitUnit
    // changes nothing because the text is not -1.
    QTest::newRow("-0.00000049999 keeps six") << -0.00000049999 << true
                                              << QStringLiteral("-4.9999e-7");
    QTest::newRow("e^(-100), the constant of e^(100000x) at 0.001")
        << 3.7200759760208360e-44 << false << QStringLiteral("3.72008e-44");
    QTest::newRow("cos(pi/2) in doubles") << 6.123233995736766e-17 << false
                                          << QStringLiteral("6.12323e-17");
    QTest::newRow("1e-300") << 1e-300 << true << QStringLiteral("1e-300");
    QTest::newRow("-0.5")                   << -0.5 << false << QStringLiteral("-0.5");
    QTest::newRow("12")                     << 12.0 << false << QStringLiteral("12");
    QTest::newRow("pi rounds at the sixth") << 3.14159265 << false << QStringLiteral("3.141593");
    QTest::newRow("2.0000004 prints 2")     << 2.0000004 << false << QStringLiteral("2");
    QTest::newRow("1 without omitUnit")     << 1.0 << false << QStringLiteral("1");
    QTest::newRow("-1 omitted: lone minus") << -1.0 << true << QStringLiteral("-");
    // Rounding comes before the unit is dropped: the value first reads 1 and then becomes empty.
    QTest::newRow("1.0000001 omitted")      << 1.0000001 << true << QString();
    // This and the next three rows contain the digit 1 without being 1, so nothing may be cut from
    // them.
    QTest::newRow("21 under omitUnit")      << 21.0 << true << QStringLiteral("21");
    QTest::newRow("10 under omitUnit")      << 10.0 << true << QStringLiteral("10");
    QTest::newRow("0.1 under omitUnit")     << 0.1 << true << QStringLiteral("0.1");
    QTest::newRow("11 under omitUnit")      << 11.0 << true << QStringLiteral("11");
}

void TestNumberText::numberText()
{
    QFETCH(double, value);
    QFETCH(bool, omitUnit);
    QFETCH(QString, expected);
    QCOMPARE(::numberText(value, omitUnit), expected);
}

namespace {

// The printed number as the rules read: QString::number with six decimals, trailing zeros and
// point removed, a lone 1 dropped under omitUnit.
QString referenceNumberText(double value, bool omitUnit)
{
    QString text = QString::number(value, 'f', 6);
    // The loop stops at the point at the latest, since six decimals are written for a finite
    // value. The texts of infinity and NaN have no trailing zero and pass unchanged.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // Cutting one character turns 1 into nothing and -1 into a lone minus. Comparing the whole
    // text keeps 21 and 0.1 intact.
    if (omitUnit && (text == QLatin1String("1") || text == QLatin1String("-1")))
        text.chop(1);
    // A nonzero value that this would print as 0 keeps six significant digits, its exponent
    // without the padding zero Qt writes.
    if (value != 0.0 && (text == QLatin1String("0") || text == QLatin1String("-0"))) {
        text = QString::number(value, 'g', 6);
        // Qt writes 4e-07, which becomes 4e-7 here; exponents such as e-17 and e-300 do not start
        // with a zero and stay.
        text.replace(QLatin1String("e-0"), QLatin1String("e-"));
    }
    return text;
}

} // namespace

// Collects edge values and 90000 random ones in one list and sets the project's formatting against
// Qt's. Since texts are compared and not values, NaN and the infinities can take part.
void TestNumberText::printingMatchesQt()
{
    // Exact halves at the seventh decimal are the odd multiples of 1/128; they and the ends of
    // the range are where a hand-written formatter would part from Qt's.
    QVector<double> values{0.0, -0.0, 0.0078125, -0.0078125, 0.0234375, 2.5078125,
                           0.0000005, -0.0000004, 1e-300, -1e-300,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(), 999999999999.9999, 1e12,
                           -1e12, 123456789012345.678, 1e300, -1e300,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), 1.0, -1.0, 1.0000004,
                           -0.9999995, 0.1, 1.0 / 3.0};
    // The fixed seed repeats the same sequence in each run, so a failure can be reproduced.
    std::mt19937_64 random(20240613);
    for (int i = 0; i < 30000; ++i) {
        const double sign = (random() & 1u) ? -1.0 : 1.0;
        // The upper 53 bits divided by 2^53 fill the precision of a double and give a number from
        // 0 up to, but not including, 1.
        const double unit = static_cast<double>(random() >> 11) / 9007199254740992.0;
        // Three kinds per round: multiples of 1/128 below 31250, the odd ones being exact halves;
        // the random fraction scaled by 2^-40 to 2^39; and whole millionths below 2, where
        // trailing zeros of many lengths occur.
        values << sign * std::ldexp(static_cast<double>(random() % 4000000u), -7)
               << sign * std::ldexp(unit, static_cast<int>(random() % 80u) - 40)
               << sign * static_cast<double>(random() % 2000000u) / 1e6;
    }
    // The smallest int has no positive counterpart, so a formatter that negates its argument first
    // would overflow on it.
    for (const int value : {0, 7, 10, 255, -56, -128, std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max()})
        QCOMPARE(integerText(value), QString::number(value));

    for (const double value : values) {
        const QString expected = QString::number(value, 'f', 6);
        if (sixDecimalsText(value) != expected)
            QFAIL(qPrintable(QStringLiteral("%1 printed as %2").arg(expected,
                                                                     sixDecimalsText(value))));
        // Each value runs with and without omitUnit. The message carries its six-decimals text,
        // because the result alone would not show which input it came from.
        for (const bool omitUnit : {false, true}) {
            if (::numberText(value, omitUnit) != referenceNumberText(value, omitUnit))
                QFAIL(qPrintable(QStringLiteral("numberText of %1 gives %2").arg(expected,
                                 ::numberText(value, omitUnit))));
        }
    }
}

// Below the range of a double the long double still prints its digits, not 0.
void TestNumberText::significantDigitsBeyondDoubles()
{
    // As a double this would be 0, since the smallest denormal is near 4.9e-324. The value
    // therefore has to reach the formatter as a long double.
    QCOMPARE(::numberText(1e-400L, false), QStringLiteral("1e-400"));
    QCOMPARE(::numberText(-2.5e-4000L, false), QStringLiteral("-2.5e-4000"));
    // Zero itself must not be taken for a tiny value and given an exponent.
    QCOMPARE(::numberText(0.0L, false), QStringLiteral("0"));
    // Beyond the largest double the same six digits, never "inf": e^1200, the Wronskian of
    // e^x and e^(2x) at x = 400, is 1.4235...e521 (1200 / ln 10 = 521.1533).
    QCOMPARE(::numberText(expl(1200.0L), false), QStringLiteral("1.42357e+521"));
    QCOMPARE(::numberText(-2.5e400L, true), QStringLiteral("-2.5e+400"));
}

void TestNumberText::termText_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<int>("constantIndex");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("expected");

    const QString exp2x = QStringLiteral("e<sup>2x</sup>");
    QTest::newRow("3, power 2") << exp2x << 3.0 << 1 << 2 << QStringLiteral("+")
                                << QStringLiteral("+3c<sub>1</sub>x<sup>2</sup>e<sup>2x</sup>");
    // A negative coefficient brings its own minus, which takes the place of the plus passed in,
    // and its 1 is left out before the constant.
    QTest::newRow("-1 replaces the sign")
        << QStringLiteral("cos(x)") << -1.0 << 2 << 0 << QStringLiteral("+")
        << QStringLiteral("-c<sub>2</sub>cos(x)");
    // numberText would print this number as 4e-7, but a term whose coefficient is zero at six
    // decimals vanishes whole, its sign included.
    QTest::newRow("0.0000004 is dropped") << exp2x << 0.0000004 << 1 << 0 << QStringLiteral("+")
                                          << QString();
    QTest::newRow("-0.0000004 is dropped") << exp2x << -0.0000004 << 1 << 0
                                           << QStringLiteral("+") << QString();
    // The empty sign suits the first term of a sum. The coefficient 1 writes no digit here.
    QTest::newRow("power 1 writes a bare x") << exp2x << 1.0 << 3 << 1 << QString()
                                             << QStringLiteral("c<sub>3</sub>xe<sup>2x</sup>");
    QTest::newRow("power 0 writes no x") << exp2x << 2.5 << 1 << 0 << QStringLiteral("+")
                                         << QStringLiteral("+2.5c<sub>1</sub>e<sup>2x</sup>");
}

void TestNumberText::termText()
{
    QFETCH(QString, function);
    QFETCH(double, coefficient);
    QFETCH(int, constantIndex);
    QFETCH(int, power);
    QFETCH(QString, sign);
    QFETCH(QString, expected);
    // Index and power are int in the table and are narrowed here, so rows must stay between 0 and
    // 255.
    QCOMPARE(::termText(function, coefficient, static_cast<quint8>(constantIndex),
                        static_cast<quint8>(power), sign),
             expected);
}

void TestNumberText::rootText_data()
{
    QTest::addColumn<double>("re");
    // A plain int, so that the table can also hold 9, which lies outside the kinds 0 to 3 named in
    // its rows.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");

    // The record carries both texts, so each kind shows which of them it picks.
    QTest::newRow("full")                 << 1.0 << 0 << QStringLiteral("EXPTRIG");
    QTest::newRow("exponential")          << 1.0 << 1 << QStringLiteral("EXP");
    QTest::newRow("trigonometric")        << 1.0 << 2 << QStringLiteral("TRIG");
    QTest::newRow("reduced, re exactly 0") << 0.0 << 3 << QStringLiteral("TRIG");
    // -0.0 compares equal to 0.0, so the factor e^0 = 1 is left out here as well.
    QTest::newRow("reduced, re -0")        << -0.0 << 3 << QStringLiteral("TRIG");
    // At six decimals this real part would count as zero; the reduced kind compares it exactly and
    // keeps the exponential.
    QTest::newRow("reduced, re 0.0000001 is not rounded")
        << 0.0000001 << 3 << QStringLiteral("EXPTRIG");
    QTest::newRow("unknown kind reads as full") << 0.0 << 9 << QStringLiteral("EXPTRIG");
}

void TestNumberText::rootText()
{
    QFETCH(double, re);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    // Two short, unlike texts make the result show which parts were taken and in which order:
    // EXPTRIG is the exponential followed by the trigonometric part.
    const Root root(re, 0.0L, QStringLiteral("EXP"), QStringLiteral("TRIG"), 0.0L, {});
    QCOMPARE(::rootText(root, static_cast<RootTextKind>(kind)), expected);

    // The root 0 has no trigonometric text. The reduced kind drops e^0 as well, so nothing remains
    // and callers must expect an empty string.
    const Root zeroRoot(0.0L, 0.0L, QStringLiteral("e<sup>0x</sup>"), QString(), 1.0L, {});
    QCOMPARE(::rootText(zeroRoot, RootTextKind::Reduced), QString());
}

void TestNumberText::conditionText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("point");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // The text starts at the marks; the letter of the function is not part of it.
    QTest::newRow("first derivative") << 1 << 0.0 << 2.5 << QStringLiteral("'(0) = 2.5");
    QTest::newRow("index 0 has no marks") << 0 << 1.5 << -2.0 << QStringLiteral("(1.5) = -2");
    // The 1 stands alone behind the equals sign and is no coefficient, so it may not be dropped as
    // in a term.
    QTest::newRow("fourth derivative, a 1 keeps its digit")
        << 4 << -1.0 << 1.0 << QStringLiteral("<sup>(4)</sup>(-1) = 1");
}

void TestNumberText::conditionText()
{
    QFETCH(int, index);
    QFETCH(double, point);
    QFETCH(double, value);
    QFETCH(QString, expected);
    InitialCondition condition;
    condition.point = point;
    condition.value = value;
    QCOMPARE(::conditionText(static_cast<quint8>(index), condition), expected);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
