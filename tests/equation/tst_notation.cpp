/*
 * Checks how one side of an equation is cut into numbers and terms, both in the usual reading,
 * where e can start a signed exponent, and in the one where e is the unknown function. The table
 * slots run once per row of their matching _data slot, fetch the columns by name and compare them
 * with the answer of numberLength or splitTerms. Term lists pass through texts() first, which
 * turns views into strings. The last slot has no table: it generates texts and compares splitTerms
 * with a simpler way of splitting them.
 */
#include "equation/notation.h"
#include "equation/tokenizer.h"

#include <QTest>

class TestNotation : public QObject
{
    Q_OBJECT

private slots:
    void numberLength_data();
    void numberLength();
    void splitTerms_data();
    void splitTerms();
    void splitTermsOfTheFunctionE();
    void splitWithoutExponentsAsBefore();
};

namespace {

// Turns the views into a QStringList so that QCOMPARE can set them against the expected terms;
// their order is kept, so a swapped pair fails as well.
QStringList texts(const QVector<TextView> &refs)
{
    QStringList list;
    for (const TextView &ref : refs)
        list << ref.toString();
    return list;
}

} // namespace

void TestNotation::numberLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lengthWithLetterE");     // where the unknown function is e

    QTest::newRow("digits")                    << QStringLiteral("12y") << 0 << 2 << 2;
    QTest::newRow("decimal")                   << QStringLiteral("2.5y") << 0 << 3 << 3;
    QTest::newRow("point first")               << QStringLiteral(".5y") << 0 << 2 << 2;
    QTest::newRow("point last")                << QStringLiteral("1.y") << 0 << 2 << 2;
    // An exponent without a sign belongs to the number in both readings: 1e3 is 3 characters long
    // even where e is the function.
    QTest::newRow("exponent")                  << QStringLiteral("1e3y") << 0 << 3 << 3;
    QTest::newRow("exponent with a minus")     << QStringLiteral("2.5e-1y") << 0 << 6 << 3;
    QTest::newRow("exponent with a plus")      << QStringLiteral("2e+10") << 0 << 5 << 1;
    // Just the small e gives way to the function letter. A capital E keeps its signed exponent, so
    // both columns say 4.
    QTest::newRow("capital E")                 << QStringLiteral("2E-1") << 0 << 4 << 4;
    // Index 5 is the 1 behind the plus. The result is a length counted from there, 4 for 1e-3, and
    // not the end position 9.
    QTest::newRow("from the middle")           << QStringLiteral("y{2}+1e-3") << 5 << 4 << 1;
    // Without a digit behind it the e is a letter: 2e is 2 times e, 2e-x a difference.
    QTest::newRow("e without digits")          << QStringLiteral("2e") << 0 << 1 << 1;
    QTest::newRow("e and a sign, no digits")   << QStringLiteral("2e-x") << 0 << 1 << 1;
    QTest::newRow("second point ends it")      << QStringLiteral("1.2.3") << 0 << 3 << 3;
    QTest::newRow("point alone")               << QStringLiteral(".e5") << 0 << 0 << 0;
    QTest::newRow("letter")                    << QStringLiteral("e5") << 0 << 0 << 0;
    QTest::newRow("sign is not part of it")    << QStringLiteral("-1") << 0 << 0 << 0;
    // QChar::isDigit accepts this Arabic-Indic three, so the scan may not rely on it and has to
    // take 0 to 9 alone.
    QTest::newRow("digit beyond ASCII")        << QStringLiteral("\u0663") << 0 << 0 << 0;
    QTest::newRow("past the end")              << QStringLiteral("1") << 1 << 0 << 0;
    // With the function e, 2e+1e2 is the term 2e and the number 1e2: the sign ends the number.
    QTest::newRow("function e, then a number") << QStringLiteral("2e+1e2") << 0 << 4 << 1;
    QTest::newRow("the number after it")       << QStringLiteral("2e+1e2") << 3 << 3 << 3;
}

void TestNotation::numberLength()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(int, lengthWithLetterE);
    QCOMPARE(::numberLength(text, from), length);
    // The same text and start once more, now in the reading where e is the unknown function.
    QCOMPARE(::numberLength(text, from, nullptr, true), lengthWithLetterE);
}

void TestNotation::splitTerms_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<QStringList>("terms");

    QTest::newRow("three terms") << QStringLiteral("y{2}+3y{1}-2y")
                                 << QStringList{QStringLiteral("y{2}"), QStringLiteral("3y{1}"),
                                                QStringLiteral("-2y")};
    QTest::newRow("exponent signs stay inside")
        << QStringLiteral("y{2}+2.5e-1y-1e+3")
        << QStringList{QStringLiteral("y{2}"), QStringLiteral("2.5e-1y"), QStringLiteral("-1e+3")};
    QTest::newRow("leading exponent number")
        << QStringLiteral("-1e-3+y") << QStringList{QStringLiteral("-1e-3"), QStringLiteral("y")};
    QTest::newRow("e without digits is a letter")
        << QStringLiteral("2e-x") << QStringList{QStringLiteral("2e"), QStringLiteral("-x")};
    // Both minus signs start a term, so the first becomes a term with nothing behind it.
    QTest::newRow("lone minus") << QStringLiteral("y{1}--3")
                                << QStringList{QStringLiteral("y{1}"), QStringLiteral("-"),
                                               QStringLiteral("-3")};
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("signs only") << QStringLiteral("++") << QStringList();
}

void TestNotation::splitTerms()
{
    QFETCH(QString, side);
    QFETCH(QStringList, terms);
    QCOMPARE(texts(::splitTerms(side)), terms);
}

void TestNotation::splitTermsOfTheFunctionE()
{
    // A user whose unknown function is e means 2e + 1e2, not 2e+1 (20) followed by e2.
    const QString side = QStringLiteral("e{2}+3e{1}+2e+1e2-2.5e-1e");
    // With the flag set, 2.5e-1e is cut before its inner minus into -2.5e and -1e, while 1e2 has
    // no sign inside and stays whole.
    QCOMPARE(texts(::splitTerms(side, true)),
             (QStringList{QStringLiteral("e{2}"), QStringLiteral("3e{1}"), QStringLiteral("2e"),
                          QStringLiteral("1e2"), QStringLiteral("-2.5e"), QStringLiteral("-1e")}));
}

void TestNotation::splitWithoutExponentsAsBefore()
{
    // Without an exponent the terms must be exactly those of the old split, a "+" in front of
    // every "-" and then at every "+", which the reports of every earlier equation were built on.
    const QString alphabet = QStringLiteral("y1+-.{x");
    // Starts with the empty text and grows by 7, 49 and so on up to 7^6 = 117649 texts, 137257
    // together. The alphabet has no e, so none of them can hold an exponent.
    QStringList all{QString()};
    QStringList previous = all;
    for (int length = 1; length <= 6; ++length) {
        QStringList next;
        for (const QString &text : qAsConst(previous)) {
            for (const QChar c : alphabet)
                next << text + c;
        }
        all << next;
        // The next round must extend just the longest texts; extending the whole list would
        // produce the shorter ones again.
        previous = next;
    }
    for (const QString &side : qAsConst(all)) {
        // For example y--1 becomes y+-+-1 and splits into y, - and -1. SkipEmptyParts drops the
        // empty pieces that a leading or doubled plus leaves.
        const QStringList before =
            insertPlusBeforeMinus(side).split(QLatin1Char('+'), Qt::SkipEmptyParts);
        // The side is passed as the message, since the bare condition would not tell which of the
        // generated texts failed.
        QVERIFY2(texts(::splitTerms(side)) == before, qPrintable(side));
    }
}

QTEST_GUILESS_MAIN(TestNotation)
#include "tst_notation.moc"
