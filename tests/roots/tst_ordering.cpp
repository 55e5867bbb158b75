/*
 * Checks how solved roots are put in order and described in words. Small helpers build root
 * records from plain real and imaginary parts; the comparison predicates and the complex count are
 * tested directly on them, and the whole ordering is run on lists whose records carry their input
 * position. The expected order is real roots ascending, then complex roots by rising magnitude of
 * the imaginary part, with ties left as they came.
 */
#include "roots/ordering.h"
#include "writers/steptext.h"

#include "tests/roots/rootcheck.h"

#include <QTest>

#include <limits>

// Qt Test runs the slots in declaration order. One ending in _data is not a test: it fills the
// table for the slot it is named after, which then runs once per row, so the two names must change
// together.
class TestOrdering : public QObject
{
    Q_OBJECT

private slots:
    void comparisons();
    void complexCount();
    void order_data();
    void order();
    void typeSentence_data();
    void typeSentence();
};

namespace {

// An ordered comparison with NaN is false, yet NaN differs from zero, so this one value probes
// both the sorting predicates and the count of complex roots.
const long double notANumber = std::numeric_limits<long double>::quiet_NaN();

// Root records carrying their position in the input as pointValue, so that the order of
// equal records can be told apart.
QVector<Root> tagged(const RootList &values)
{
    QVector<Root> roots;
    // Small indices convert exactly to long double, so order() can cast them back without loss.
    for (int i = 0; i < values.size(); ++i)
        roots.append(Root(values.at(i).re, values.at(i).im, QString(), QString(), i, {}));
    return roots;
}

Root root(long double re, long double im)
{
    return Root(re, im, QString(), QString(), 0.0L, {});
}

} // namespace

void TestOrdering::comparisons()
{
    QVERIFY(lessByImaginaryMagnitude(root(9, 2), root(0, -3)));
    QVERIFY(!lessByImaginaryMagnitude(root(0, -3), root(9, 2)));
    // 2 and -2 have equal magnitude, so neither sorts first and a stable sort keeps conjugates in
    // the solver's order.
    QVERIFY(!lessByImaginaryMagnitude(root(0, 2), root(0, -2)));
    // Tried in both directions: a NaN ranks neither before nor after 1.
    QVERIFY(!lessByImaginaryMagnitude(root(0, notANumber), root(0, 1)));
    QVERIFY(!lessByImaginaryMagnitude(root(0, 1), root(0, notANumber)));
    QVERIFY(lessByRealPart(root(-2, 5), root(1, 0)));
    QVERIFY(!lessByRealPart(root(1, 0), root(1, 0)));
    QVERIFY(!lessByRealPart(root(notANumber, 0), root(1, 0)));
    QVERIFY(!lessByRealPart(root(1, 0), root(notANumber, 0)));
}

void TestOrdering::complexCount()
{
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(complexRootCount({}), quint8(0));
    // A negative zero is real; a NaN and a tiny imaginary part are complex.
    const QVector<Root> roots{root(1, 0), root(2, -0.0L), root(3, notANumber), root(4, 1e-7L)};
    QCOMPARE(complexRootCount(roots), quint8(2));
}

// The expected order lists the input positions of the records.
void TestOrdering::order_data()
{
    QTest::addColumn<RootList>("input");
    QTest::addColumn<QVector<int>>("positions");

    // Record 2 is real and leads; the other two tie at magnitude 2 and stay as 0, 1.
    QTest::newRow("pair before real root") << RootList{{-1, -2}, {-1, 2}, {3, 0}}
                                           << QVector<int>{2, 0, 1};
    QTest::newRow("double root keeps solver order") << RootList{{2, 0}, {1, 0}, {1, 0}}
                                                    << QVector<int>{1, 2, 0};
    // The magnitudes are 2, 1, 2, 1, so positions 1 and 3 precede 0 and 2, which brings each root
    // next to its conjugate.
    QTest::newRow("biquadratic pairs by magnitude")
        << RootList{{0, 2}, {0, 1}, {-0.0L, -2}, {-0.0L, -1}} << QVector<int>{1, 3, 0, 2};
    QTest::newRow("equal magnitudes unchanged") << RootList{{1, 2}, {1, -2}}
                                                << QVector<int>{0, 1};
    QTest::newRow("negative zero imaginary part is real")
        << RootList{{1, 1}, {3, -0.0L}, {2, 0}} << QVector<int>{2, 1, 0};
    // The value -1 stands at positions 1 and 3 and must come out in that order; an unstable sort
    // could swap them.
    QTest::newRow("only real roots, stable")
        << RootList{{3, 0}, {-1, 0}, {2, 0}, {-1, 0}} << QVector<int>{1, 3, 2, 0};
    // Complex roots are never sorted by their real parts.
    QTest::newRow("only complex roots")
        << RootList{{1, 3}, {5, 1}, {-2, -3}, {5, -1}} << QVector<int>{1, 3, 0, 2};
    QTest::newRow("empty") << RootList{} << QVector<int>{};
}

void TestOrdering::order()
{
    QFETCH(RootList, input);
    QFETCH(QVector<int>, positions);

    QVector<Root> roots = tagged(input);
    orderRoots(&roots);
    QVector<int> actual;
    for (const Root &r : roots)
        actual.append(static_cast<int>(r.pointValue));
    QCOMPARE(actual, positions);
}

// Lists in the order the ordering leaves them.
void TestOrdering::typeSentence_data()
{
    QTest::addColumn<RootList>("roots");
    QTest::addColumn<QString>("text");

    // Rounding h is harmless: the sentence needs only a nonzero imaginary part.
    const long double h = 0.866025L;
    QTest::newRow("1, 2") << RootList{{1, 0}, {2, 0}}
                          << QStringLiteral("type of roots: 2 real distinct roots");
    QTest::newRow("-1, -1") << RootList{{-1, 0}, {-1, 0}}
                            << QStringLiteral("type of roots: 2 real roots (1x double root)");
    QTest::newRow("conjugate pair") << RootList{{-1, -2}, {-1, 2}}
                                    << QStringLiteral("type of roots: 2 complex roots");
    QTest::newRow("one real, one pair")
        << RootList{{1, 0}, {-0.5L, h}, {-0.5L, -h}}
        << QStringLiteral("type of roots: 1 real distinct root, 2 complex roots");
    QTest::newRow("1, 1, 2") << RootList{{1, 0}, {1, 0}, {2, 0}}
                             << QStringLiteral("type of roots: 3 real roots (1x double root)");
    QTest::newRow("1, 1, 1") << RootList{{1, 0}, {1, 0}, {1, 0}}
                             << QStringLiteral("type of roots: 3 real roots (1x triple root)");
    QTest::newRow("quadruple") << RootList{{1, 0}, {1, 0}, {1, 0}, {1, 0}}
                               << QStringLiteral(
                                      "type of roots: 4 real roots (1x 4-times repeated root)");
    QTest::newRow("-1, -1, 1, 1") << RootList{{-1, 0}, {-1, 0}, {1, 0}, {1, 0}}
                                  << QStringLiteral("type of roots: 4 real roots (2x double root)");
    QTest::newRow("-2, -1, 1, 2") << RootList{{-2, 0}, {-1, 0}, {1, 0}, {2, 0}}
                                  << QStringLiteral("type of roots: 4 real distinct roots");
    // -0 and 0 compare equal, so they form a double root despite their signs.
    QTest::newRow("-0, 0, i, -i")
        << RootList{{-0.0L, 0}, {0, 0}, {0, 1}, {-0.0L, -1}}
        << QStringLiteral("type of roots: 2 real roots (1x double root), 2 complex roots");
    QTest::newRow("i, i, -i, -i") << RootList{{0, 1}, {0, 1}, {0, -1}, {0, -1}}
                                  << QStringLiteral("type of roots: 4 complex roots");
    QTest::newRow("alike at six decimals") << RootList{{1, 0}, {1.000000000001L, 0}}
                                           << QStringLiteral(
                                                  "type of roots: 2 real distinct roots");
    QTest::newRow("one real root") << RootList{{3, 0}}
                                   << QStringLiteral("type of roots: 1 real distinct root");
    QTest::newRow("five times") << RootList{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}
                                << QStringLiteral(
                                       "type of roots: 5 real roots (1x 5-times repeated root)");
    // Real roots count with multiplicity, 2 + 3 + 2 = 7. Groups are listed by multiplicity, not by
    // value, so the double root at 2 joins the one at -1 ahead of the triple at 0.
    QTest::newRow("two doubles, a triple, a pair")
        << RootList{{-1, 0}, {-1, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 0}, {2, 0}, {0, 1}, {0, -1}}
        << QStringLiteral("type of roots: 7 real roots (2x double root, 1x triple root), "
                          "2 complex roots");
    // The simple root 5 counts towards the 4 but gets no group of its own, and the word "distinct"
    // is dropped.
    QTest::newRow("triple then simple") << RootList{{0, 0}, {0, 0}, {0, 0}, {5, 0}}
                                        << QStringLiteral(
                                               "type of roots: 4 real roots (1x triple root)");
}

void TestOrdering::typeSentence()
{
    QFETCH(RootList, roots);
    QFETCH(QString, text);
    QCOMPARE(rootTypeText(tagged(roots)), text);
    // The report words the same roots from their counts; both must say the same.
    QCOMPARE(stepText(rootTypeStep(tagged(roots))), text);
}

// The class with Q_OBJECT is defined in this source file, so the moc output must be included below
// it. The guiless main needs no display.
QTEST_GUILESS_MAIN(TestOrdering)
#include "tst_ordering.moc"
