/*
 * Tests two rewritings of equation text: moving terms without the unknown function to the right
 * side, and turning marks such as y{2} into y''. The first goes step by step: a call to regroup()
 * moves one term, changes leftText and rightText and returns true, until a call finds nothing to
 * move and returns false. The sequence table therefore lists the equation after each successful
 * call, which fixes both the order of the moves and the point where they end. symbolicForm maps
 * text to text and needs no Equation.
 */
#include "equation/equation.h"
#include "equation/regroup.h"

#include <QTest>

class TestRegroup : public QObject
{
    Q_OBJECT

private slots:
    void sequence_data();
    void sequence();
    void symbolicForm_data();
    void symbolicForm();
};

void TestRegroup::sequence_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QChar>("letter");
    // "left = right" after each call that returned true; the next call must return false.
    QTest::addColumn<QStringList>("states");

    const QChar y = QLatin1Char('y');
    QTest::newRow("constant at the end") << QStringLiteral("y{2}+y+3") << QStringLiteral("0") << y
                                         << QStringList{QStringLiteral("y{2}+y = -3")};
    // Taking the 3 away leaves +y{2}, whose plus joins nothing any more and goes. The moved term
    // replaces the 0 as -3.
    QTest::newRow("leading constant, + removed")
        << QStringLiteral("3+y{2}") << QStringLiteral("0") << y
        << QStringList{QStringLiteral("y{2} = -3")};
    // Moving flips -3 to +3, but it takes the place of the 0 and so stands first, where a plus is
    // left out.
    QTest::newRow("leading negative onto 0 drops its minus")
        << QStringLiteral("-3+y{2}") << QStringLiteral("0") << y
        << QStringList{QStringLiteral("y{2} = 3")};
    QTest::newRow("onto a right side with text") << QStringLiteral("y{2}-3") << QStringLiteral("x")
                                                 << y << QStringList{QStringLiteral("y{2} = x+3")};
    QTest::newRow("other letter") << QStringLiteral("y{2}+2x") << QStringLiteral("1") << y
                                  << QStringList{QStringLiteral("y{2} = 1-2x")};
    // Terms go one per call from left to right, and the second lands behind the first: -3x, then
    // +4.
    QTest::newRow("two calls, each appended behind")
        << QStringLiteral("y{2}+3x-4") << QStringLiteral("0") << y
        << QStringList{QStringLiteral("y{2}-4 = -3x"), QStringLiteral("y{2} = -3x+4")};
    // The left side ends up empty, so the state begins with the space of the separator.
    QTest::newRow("free terms only") << QStringLiteral("5") << QStringLiteral("0") << y
                                     << QStringList{QStringLiteral(" = -5")};
    QTest::newRow("nothing to move") << QStringLiteral("y{2}+y") << QStringLiteral("0") << y
                                     << QStringList();
    // The exponent has digits and no sign, so 2e3 is a number even though the unknown is e, and it
    // moves.
    QTest::newRow("exponent notation with the letter e")
        << QStringLiteral("e{2}+2e3") << QStringLiteral("0") << QChar(QLatin1Char('e'))
        << QStringList{QStringLiteral("e{2} = -2e3")};
    QTest::newRow("2e3 with the letter y")
        << QStringLiteral("y{2}+2e3") << QStringLiteral("0") << y
        << QStringList{QStringLiteral("y{2} = -2e3")};
    QTest::newRow("term of the function with a number coefficient stays")
        << QStringLiteral("y{2}+3y-0.5") << QStringLiteral("0") << y
        << QStringList{QStringLiteral("y{2}+3y = 0.5")};
    // A sign inside parentheses belongs to the argument: the term moves whole.
    QTest::newRow("functions move whole, signs in their arguments kept")
        << QStringLiteral("y{2}+e^(-2x)-y-sin(-x/2)") << QStringLiteral("0") << y
        << QStringList{QStringLiteral("y{2}-y-sin(-x/2) = -e^(-2x)"),
                       QStringLiteral("y{2}-y = -e^(-2x)+sin(-x/2)")};
    QTest::newRow("3^2 neither converts nor has a letter")
        << QStringLiteral("y{2}+3^2") << QStringLiteral("0") << y << QStringList();
    // The side splits into y{1}, a lone minus and -3. Just the -3 moves; the bare minus stays on
    // the left, and the next call returns false.
    QTest::newRow("double minus leaves a lone sign")
        << QStringLiteral("y{1}--3") << QStringLiteral("0") << y
        << QStringList{QStringLiteral("y{1}- = 3")};
    // Only the exact text 0 is replaced by a moved term; 00 has the same value but is kept and
    // appended to.
    QTest::newRow("right side 00 is not emptied")
        << QStringLiteral("y{1}-3") << QStringLiteral("00") << y
        << QStringList{QStringLiteral("y{1} = 00+3")};
    // The sign of an exponent belongs to its number; read apart, 2.5e-1y gave the free term
    // 2.5e and moved it.
    QTest::newRow("exponent inside a term of the function stays")
        << QStringLiteral("y{2}+2.5e-1y") << QStringLiteral("0") << y << QStringList();
    // The sign of the term flips and the minus in its exponent does not: +2.5e-1 becomes -2.5e-1.
    QTest::newRow("number with a negative exponent moves whole")
        << QStringLiteral("y{2}+2.5e-1") << QStringLiteral("0") << y
        << QStringList{QStringLiteral("y{2} = -2.5e-1")};
    // 2e+1 leads without a sign and arrives as -2e+1. After that -1e-300 becomes +1e-300 with its
    // exponent unchanged.
    QTest::newRow("leading number with a positive exponent")
        << QStringLiteral("2e+1+y{1}-1e-300") << QStringLiteral("x") << y
        << QStringList{QStringLiteral("y{1}-1e-300 = x-2e+1"),
                       QStringLiteral("y{1} = x-2e+1+1e-300")};
    // Where e is the unknown function, the sign after it starts a term: 2e - 1, not 0.2.
    QTest::newRow("a sign after the letter e starts a term")
        << QStringLiteral("e{2}+2e-1") << QStringLiteral("0") << QChar(QLatin1Char('e'))
        << QStringList{QStringLiteral("e{2}+2e = 1")};
    // Here y is the unknown, so 2e is a term with a foreign letter. It and -x move separately, in
    // two calls.
    QTest::newRow("e and a sign without digits is no exponent")
        << QStringLiteral("y{2}+2e-x") << QStringLiteral("0") << y
        << QStringList{QStringLiteral("y{2}-x = -2e"), QStringLiteral("y{2} = -2e+x")};
    // The checks refuse such a side; a caller that skipped them must not get unbounded work.
    QTest::newRow("side beyond the length limit is left alone")
        << QStringLiteral("y{2}") + QStringLiteral("+1").repeated(999) << QStringLiteral("0")
        << y << QStringList();
    // Infinity is no number of an equation, so with the letter i the term is one of the
    // function and stays for the parser to refuse.
    QTest::newRow("-inf with the letter i stays")
        << QStringLiteral("i{1}-inf") << QStringLiteral("0") << QChar(QLatin1Char('i'))
        << QStringList();
}

void TestRegroup::sequence()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QChar, letter);
    QFETCH(QStringList, states);

    // Each row gets the order 2, even where the highest mark is y{1}; the table varies just the
    // letter and the two sides.
    Equation equation(false, {}, letter, 2, left, right);
    for (const QString &state : states) {
        QVERIFY(equation.regroup());
        // Comparing both sides in one string catches a term that has left one side without
        // reaching the other.
        QCOMPARE(equation.leftText + QStringLiteral(" = ") + equation.rightText, state);
    }
    // Taken after the last move, because the call that returns false must leave both sides as they
    // were. For a row without states this is already the first call.
    const QString before = equation.leftText + QStringLiteral(" = ") + equation.rightText;
    QVERIFY(!equation.regroup());
    QCOMPARE(equation.leftText + QStringLiteral(" = ") + equation.rightText, before);
}

void TestRegroup::symbolicForm_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("expected");

    QTest::newRow("orders 2, 1 and 0") << QStringLiteral("y{2}+3y{1}+2y")
                                       << QStringLiteral("y''+3y'+2y");
    QTest::newRow("third and fourth") << QStringLiteral("y{4}-y{3}")
                                      << QStringLiteral("y<sup>(4)</sup>-y'''");
    QTest::newRow("ninth, with a power") << QStringLiteral("2y{9}^2")
                                         << QStringLiteral("2y<sup>(9)</sup>^2");
    QTest::newRow("no mark") << QStringLiteral("y+1") << QStringLiteral("y+1");
    // A mark is a single digit from 1 to 9 in braces, so these two are copied as they stand.
    QTest::newRow("not marks: {0} and {12}") << QStringLiteral("y{0}+y{12}")
                                             << QStringLiteral("y{0}+y{12}");
    QTest::newRow("mark at the very end") << QStringLiteral("y{1}") << QStringLiteral("y'");
    QTest::newRow("coefficients 1 left out") << QStringLiteral("y{4}+y{3}+y{1}+1y")
                                             << QStringLiteral("y<sup>(4)</sup>+y'''+y'+y");
    // A leading 1 goes even behind a minus, while the minus stays: -1y{2} gives -y''.
    QTest::newRow("1 after a minus, before a mark") << QStringLiteral("-1y{2}-1y")
                                                    << QStringLiteral("-y''-y");
    // Numbers that only begin with 1, a 1 in an exponent and a 1 before no letter stay.
    QTest::newRow("other numbers keep their 1") << QStringLiteral("11y+1.5y{1}+1e1y+0.1y")
                                                << QStringLiteral("11y+1.5y'+1e1y+0.1y");
    // The 1 behind e- or e+ also follows a sign, but dropping it would turn 2e-1y{2} into 2e-y''
    // and change its value.
    QTest::newRow("exponent sign starts no term") << QStringLiteral("2e-1y{2}+2e+1y")
                                                  << QStringLiteral("2e-1y''+2e+1y");
    // A 1 inside parentheses is kept, and in 1(y) no letter follows it directly, so neither is
    // shortened.
    QTest::newRow("1 inside parentheses and before one") << QStringLiteral("y{2}+(1y)+1(y)")
                                                         << QStringLiteral("y''+(1y)+1(y)");
}

void TestRegroup::symbolicForm()
{
    QFETCH(QString, side);
    QFETCH(QString, expected);
    QCOMPARE(::symbolicForm(side), expected);
}

QTEST_GUILESS_MAIN(TestRegroup)
#include "tst_regroup.moc"
