#include "roots/fundamental.h"

#include "tests/roots/rootcheck.h"

#include <QStringList>
#include <QTest>

#include <cmath>

class TestFundamental : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void appliedWithoutConditions();
};

// Roots are appended one at a time, as the solvers do. With conditions the point is x0.
void TestFundamental::records_data()
{
    QTest::addColumn<RootList>("roots");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<long double>("x0");
    QTest::addColumn<QStringList>("expTexts");
    QTest::addColumn<QStringList>("trigTexts");
    QTest::addColumn<QVector<long double>>("pointValues");

    const QString e2 = QStringLiteral("e<sup>2x</sup>");
    const QString e1 = QStringLiteral("e<sup>x</sup>");
    const QString eMinus1 = QStringLiteral("e<sup>-x</sup>");
    const QString e0 = QStringLiteral("e<sup>0x</sup>");
    const QString cosX = QStringLiteral("cos(x)");
    const QString sinX = QStringLiteral("sin(x)");
    const long double x0 = 0.7L;

    QTest::newRow("2, no conditions") << RootList{{2, 0}} << false << 0.0L << QStringList{e2}
                                      << QStringList{QString()} << QVector<long double>{1};
    QTest::newRow("-1 + 2i at 0.5") << RootList{{-1, 2}} << true << 0.5L
                                    << QStringList{eMinus1}
                                    << QStringList{QStringLiteral("cos(2x)")}
                                    << QVector<long double>{expl(-0.5L) * cosl(1.0L)};
    QTest::newRow("1 - 0.5i at 0.5") << RootList{{1, -0.5L}} << true << 0.5L << QStringList{e1}
                                     << QStringList{QStringLiteral("sin(0.5x)")}
                                     << QVector<long double>{expl(0.5L) * sinl(0.25L)};
    QTest::newRow("-1, -1 at 2") << RootList{{-1, 0}, {-1, 0}} << true << 2.0L
                                 << QStringList{eMinus1, eMinus1}
                                 << QStringList{QString(), QString()}
                                 << QVector<long double>{expl(-2.0L), expl(-2.0L) * 2};
    QTest::newRow("triple 1 at 0.5")
        << RootList{{1, 0}, {1, 0}, {1, 0}} << true << 0.5L << QStringList{e1, e1, e1}
        << QStringList{QString(), QString(), QString()}
        << QVector<long double>{expl(0.5L), expl(0.5L) * 0.5L, expl(0.5L) * 0.25L};
    // The members of a pair take cosine and sine, so they never repeat each other.
    QTest::newRow("i, i, -i, -i at 0.7")
        << RootList{{0, 1}, {0, 1}, {-0.0L, -1}, {-0.0L, -1}} << true << x0
        << QStringList{e0, e0, e0, e0} << QStringList{cosX, cosX, sinX, sinX}
        << QVector<long double>{cosl(x0), x0 * cosl(x0), sinl(x0), x0 * sinl(x0)};
    // Without conditions the values are those at 0, where xe^(-x) vanishes.
    QTest::newRow("repeated root without conditions")
        << RootList{{-1, 0}, {-1, 0}} << false << 0.0L << QStringList{eMinus1, eMinus1}
        << QStringList{QString(), QString()} << QVector<long double>{1, 0};
    // Repetition is judged on the values: roots that merely print alike are distinct
    // solutions, and a power of x on the second would solve another equation.
    QTest::newRow("alike at six decimals") << RootList{{1, 0}, {1.0000001L, 0}} << true << 2.0L
                                           << QStringList{e1, e1}
                                           << QStringList{QString(), QString()}
                                           << QVector<long double>{expl(2.0L),
                                                                   expl(2.0000002L)};
    // A frequency below six decimals keeps its significant digits; the real part, in which the
    // solvers leave rounding noise, keeps six decimals.
    QTest::newRow("tiny imaginary part still oscillates")
        << RootList{{0.0000003L, 0.0000004L}} << true << 2.0L << QStringList{e0}
        << QStringList{QStringLiteral("cos(4e-7x)")}
        << QVector<long double>{expl(0.0000006L) * cosl(0.0000008L)};
    QTest::newRow("imaginary part -1, no conditions")
        << RootList{{0, -1}} << false << 0.0L << QStringList{e0} << QStringList{sinX}
        << QVector<long double>{0};
}

void TestFundamental::records()
{
    QFETCH(RootList, roots);
    QFETCH(bool, applied);
    QFETCH(long double, x0);
    QFETCH(QStringList, expTexts);
    QFETCH(QStringList, trigTexts);
    QFETCH(QVector<long double>, pointValues);

    const auto equation = equationWithCoefficients({1, 0, 0, 0, 0}, applied, x0);
    QVector<Root> records;
    for (const ExpectedRoot &value : roots)
        records.append(makeRoot(records, value.re, value.im, *equation));

    for (int i = 0; i < roots.size(); ++i) {
        const Root &record = records.at(i);
        QVERIFY(record.re == roots.at(i).re && record.im == roots.at(i).im);
        QCOMPARE(record.expText, expTexts.at(i));
        QCOMPARE(record.trigText, trigTexts.at(i));
        COMPARE_LD(record.pointValue, pointValues.at(i), 1e-18L);
        QVERIFY(record.derivatives.isEmpty());
    }
}

// Applied conditions with an empty list: no point to evaluate at, so the values are those at
// 0, e^(-0) = 1 and 0 e^(-0) = 0, as without conditions.
void TestFundamental::appliedWithoutConditions()
{
    const Equation equation(true, {}, QLatin1Char('y'), 2, QString(), QStringLiteral("0"));
    QVector<Root> records;
    records.append(makeRoot(records, -1.0L, 0.0L, equation));
    records.append(makeRoot(records, -1.0L, 0.0L, equation));
    COMPARE_LD(records.at(0).pointValue, 1.0L, 0.0L);
    COMPARE_LD(records.at(1).pointValue, 0.0L, 0.0L);
}

QTEST_GUILESS_MAIN(TestFundamental)
#include "tst_fundamental.moc"
