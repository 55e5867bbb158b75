/*
 * Checks how the left side of an equation text is turned into tokens. Most cases build an Equation
 * from a letter, an order and a left side, call parse with a pattern for the derivative marks, and
 * then compare the return value, the token texts and the type bits. Each _data function fills the
 * rows that Qt Test feeds, one at a time, to the function of the same name without the suffix.
 * Every row builds its own Equation, so no state passes between cases.
 */
#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/programstrings.h"
#include "equation/tokenizer.h"

#include <QTest>

// Two slots share their names with the free functions they test. Inside the members an unqualified
// call would find the slot, so the calls need the leading :: to reach the free function.
class TestTokenizer : public QObject
{
    Q_OBJECT

private slots:
    void insertPlusBeforeMinus_data();
    void insertPlusBeforeMinus();
    void tokenText();
    void parse_data();
    void parse();
    void likeTermsBeyondADouble_data();
    void likeTermsBeyondADouble();
    void sideBeyondTheLengthLimit();
    void otherMarkPatternParsesAlike_data();
    void otherMarkPatternParsesAlike();
};

namespace {

// The token texts of an equation, with the NUL letter of an unfilled token shown as "@" so
// that the tables stay readable.
QStringList tokenTexts(const Equation &equation)
{
    QStringList texts;
    // Stored order is kept: the highest derivative comes first, so order 2 lists y{2}, y{1}, y{0}.
    for (const Token &token : equation.tokens)
        texts << ::tokenText(token).replace(QChar(0), QLatin1Char('@'));
    return texts;
}

// A token that parse never wrote. It shows {0} and power 1 at whatever position it stands, so a
// missing y{1} reads like this too and not as 0.000000y{1}^1.
const QString unfilled = QStringLiteral("0.000000@{0}^1");

} // namespace

void TestTokenizer::insertPlusBeforeMinus_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // A null and an empty QString compare equal, so either result passes.
    QTest::newRow("empty")           << QString() << QString();
    QTest::newRow("no minus")        << QStringLiteral("y{1}+y") << QStringLiteral("y{1}+y");
    QTest::newRow("inner minus")     << QStringLiteral("y{2}-y") << QStringLiteral("y{2}+-y");
    QTest::newRow("leading minus")   << QStringLiteral("-y-1") << QStringLiteral("+-y+-1");
    // What stands before the minus makes no difference: a plus already there is kept and a second
    // one is added.
    QTest::newRow("minus after plus") << QStringLiteral("y+-1") << QStringLiteral("y++-1");
    QTest::newRow("two in a row")    << QStringLiteral("--") << QStringLiteral("+-+-");
}

void TestTokenizer::insertPlusBeforeMinus()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::insertPlusBeforeMinus(text), expected);
}

void TestTokenizer::tokenText()
{
    Token token;
    token.value = 2.5L;
    token.letter = QLatin1Char('y');
    token.derivative = 3;
    token.exponent = -56;
    QCOMPARE(::tokenText(token), QStringLiteral("2.500000y{3}^-56"));

    const QString fresh = ::tokenText(Token());
    // Eight characters of "0.000000", one NUL for the letter and five of "{0}^1" make 14. The NUL
    // counts as a character of the QString, so it is checked on its own and cut out before the
    // text is compared.
    QCOMPARE(fresh.size(), 14);
    QCOMPARE(fresh.at(8), QChar(0));
    QCOMPARE(fresh.left(8) + fresh.mid(9), QStringLiteral("0.000000{0}^1"));
}

void TestTokenizer::parse_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QStringList>("tokens");      // as far as the parse got
    QTest::addColumn<bool>("constant");           // the ConstantCoefficients bit
    QTest::addColumn<QChar>("letter");

    // The letter defaults to y; a row passes its own only when the equation is written in another
    // one.
    const auto row = [](const char *name, const char *left, int order, bool parses,
                        const QStringList &tokens, bool constant,
                        QChar letter = QLatin1Char('y')) {
        QTest::newRow(name) << QString::fromLatin1(left) << order << parses << tokens << constant
                            << letter;
    };

    row("three orders", "y{2}+3y{1}+2y", 2, true,
        {QStringLiteral("1.000000y{2}^1"), QStringLiteral("3.000000y{1}^1"),
         QStringLiteral("2.000000y{0}^1")}, true);
    // The tokens keep one slot per order, so the absent y{1} leaves a gap in the middle instead of
    // moving y forward. The bare minus in front of y counts as -1.
    row("missing order keeps its defaults", "y{2}-y", 2, true,
        {QStringLiteral("1.000000y{2}^1"), unfilled, QStringLiteral("-1.000000y{0}^1")}, true);
    // Both terms land in the same slot and their coefficients are summed, 1 + 1 = 2.
    row("like terms add up", "y{2}+y{2}", 2, true,
        {QStringLiteral("2.000000y{2}^1"), unfilled, unfilled}, true);
    row("power of a derivative", "3y{2}^2", 2, true,
        {QStringLiteral("3.000000y{2}^2"), unfilled, unfilled}, true);
    row("two-digit power", "y{1}+y^12", 1, true,
        {QStringLiteral("1.000000y{1}^1"), QStringLiteral("1.000000y{0}^12")}, true);
    // The upper bound of a power; 128 is refused further down.
    row("largest power", "y{1}+y^127", 1, true,
        {QStringLiteral("1.000000y{1}^1"), QStringLiteral("1.000000y{0}^127")}, true);
    row("leading zeros of a power", "y{1}^007+y", 1, true,
        {QStringLiteral("1.000000y{1}^7"), QStringLiteral("1.000000y{0}^1")}, true);
    row("decimal coefficient", "0.5y{1}", 1, true, {QStringLiteral("0.500000y{1}^1"), unfilled},
        true);
    row("coefficient without leading zero", ".5y{1}", 1, true,
        {QStringLiteral("0.500000y{1}^1"), unfilled}, true);
    row("exponent notation", "1e1y{1}", 1, true, {QStringLiteral("10.000000y{1}^1"), unfilled},
        true);
    // The minus in 2.5e-1 belongs to the number and must not start a new term, which gives 0.25.
    row("exponent with a minus", "y{2}+2.5e-1y", 2, true,
        {QStringLiteral("1.000000y{2}^1"), unfilled, QStringLiteral("0.250000y{0}^1")}, true);
    row("exponent with a plus", "2e+1y{1}-y", 1, true,
        {QStringLiteral("20.000000y{1}^1"), QStringLiteral("-1.000000y{0}^1")}, true);
    // The value prints as zero with six decimals, but the letter and the mark show that the slot
    // was filled.
    row("tiny coefficient", "1e-300y{1}+y", 1, true,
        {QStringLiteral("0.000000y{1}^1"), QStringLiteral("1.000000y{0}^1")}, true);
    // In 2e3e the first e is part of the number 2e3 = 2000 and the last one is the function's
    // letter.
    row("letter e outside the number", "e{1}+2e3e", 1, true,
        {QStringLiteral("1.000000e{1}^1"), QStringLiteral("2000.000000e{0}^1")}, true,
        QLatin1Char('e'));
    row("lone minus", "-y{1}-2y", 1, true,
        {QStringLiteral("-1.000000y{1}^1"), QStringLiteral("-2.000000y{0}^1")}, true);
    // A letter as coefficient makes parse return false, yet the terms behind it are still read:
    // y{2} is filled, and the y{1} slot gets its letter and mark with value 0. The next row
    // expects the same tokens with the terms swapped.
    row("letter coefficient first", "xy{1}+y{2}", 2, true,
        {QStringLiteral("1.000000y{2}^1"), QStringLiteral("0.000000y{1}^1"), unfilled}, false);
    row("letter coefficient last", "y{2}+xy{1}", 2, true,
        {QStringLiteral("1.000000y{2}^1"), QStringLiteral("0.000000y{1}^1"), unfilled}, false);
    row("order 0", "3y", 0, true, {QStringLiteral("3.000000y{0}^1")}, true);

    // From here on parse stops at a bad term. The constant bit then tells how far it came: false
    // when the first term fails, true when a good term was read before it.
    row("second mark of the letter", "y{1}y{2}", 2, false, {unfilled, unfilled, unfilled},
        false);
    row("two letters in front", "2xy", 1, false, {unfilled, unfilled}, false);
    row("minus and a letter", "-xy{1}", 1, false, {unfilled, unfilled}, false);
    row("mark of another letter", "y{1}+x{1}", 1, false,
        {QStringLiteral("1.000000y{1}^1"), unfilled}, true);
    row("number that does not convert", "y{1}+3^2", 1, false,
        {QStringLiteral("1.000000y{1}^1"), unfilled}, true);
    row("power before the letter", "2^2y{1}", 1, false, {unfilled, unfilled}, false);
    row("caret without digits", "y{1}^", 1, false, {unfilled, unfilled}, false);
    // A number behind the letter once joined the one in front (2y{1}3 read as 23y'), and a
    // power beyond 8 bits wrapped (y^257 read as y).
    row("number behind the letter", "y{2}+2y3", 2, false,
        {QStringLiteral("1.000000y{2}^1"), unfilled, unfilled}, true);
    row("number behind a mark", "y{1}3", 1, false, {unfilled, unfilled}, false);
    row("numbers on both sides", "2y{1}3", 1, false, {unfilled, unfilled}, false);
    row("decimal behind a power", "y{1}+y^2.5", 1, false,
        {QStringLiteral("1.000000y{1}^1"), unfilled}, true);
    row("power 128", "y{1}+y^128", 1, false, {QStringLiteral("1.000000y{1}^1"), unfilled}, true);
    row("power 257 does not wrap to 1", "y{2}^257+3y{1}+2y", 2, false,
        {unfilled, unfilled, unfilled}, false);
    // Twenty nines exceed even an unsigned 64-bit integer, so the digits cannot be converted
    // before the range is checked.
    row("power of twenty digits", "y{1}+y^99999999999999999999", 1, false,
        {QStringLiteral("1.000000y{1}^1"), unfilled}, true);
    // Common text-to-number conversions accept inf and nan, so these two rows make sure that such
    // a prefix is refused.
    row("infinity is no coefficient", "infy{1}", 1, false, {unfilled, unfilled}, false);
    row("nan is no coefficient", "nany{1}", 1, false, {unfilled, unfilled}, false);
    // 2xy fails, so the y{1} behind it is not reached and its slot stays unfilled, while 2y before
    // it is kept.
    row("stops at the failing term", "y{2}+2y+2xy+y{1}", 2, false,
        {QStringLiteral("1.000000y{2}^1"), unfilled, QStringLiteral("2.000000y{0}^1")}, true);
    // The order comes from the same side's highest mark; an equation built with a lower one
    // must fail instead of writing before the first token.
    row("derivative above the order", "y{3}+y", 2, false, {unfilled, unfilled, unfilled}, false);
    // Order 0 has a single token at index 0; a first derivative would belong at index -1.
    row("any mark with order 0", "y{1}", 0, false, {unfilled}, false);
}

void TestTokenizer::parse()
{
    QFETCH(QString, left);
    QFETCH(int, order);
    QFETCH(bool, parses);
    QFETCH(QStringList, tokens);
    QFETCH(bool, constant);
    QFETCH(QChar, letter);

    // Conditions are off and empty, as they play no part in parsing. The order comes from the
    // table and is not derived from the text, which lets rows pair a side with an order that is
    // too low.
    Equation equation(false, {}, letter, static_cast<quint8>(order), left, QStringLiteral("0"));
    QCOMPARE(equation.parse(diffMarkPattern), parses);
    QCOMPARE(tokenTexts(equation), tokens);
    QCOMPARE(equation.type.test(ConstantCoefficients), constant);
    // The stored side must read as it was given, whether parse succeeded or not.
    QCOMPARE(equation.leftText, left);
}

void TestTokenizer::likeTermsBeyondADouble_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("fits");

    // 1e308 + 1e308 = 2e308 lies above the largest double, about 1.8e308, although each term fits
    // alone.
    QTest::newRow("two halves of the range") << QStringLiteral("1e308y{2}+1e308y{2}") << false;
    QTest::newRow("negative") << QStringLiteral("y{2}-1e308y-1e308y") << false;
    // Only the final sum counts: 2e308 - 1e308 = 1e308 fits again. A running sum kept in a double
    // would already be inf after the second term.
    QTest::newRow("cancelling back into range")
        << QStringLiteral("1e308y{2}+1e308y{2}-1e308y{2}") << true;
    // Sums are kept per order, so three large coefficients in different slots do not add up.
    QTest::newRow("different orders") << QStringLiteral("1e308y{2}+1e308y{1}+1e308y") << true;
    QTest::newRow("largest double") << QStringLiteral("1.7976931348623157e308y{2}") << true;
}

void TestTokenizer::likeTermsBeyondADouble()
{
    // The tokens line prints each sum narrowed to a double: parse must refuse what would read
    // inf there, and the input check must refuse exactly the same sides before submission.
    QFETCH(QString, left);
    QFETCH(bool, fits);
    Equation equation(false, {}, QLatin1Char('y'), 2, left, QStringLiteral("0"));
    QCOMPARE(equation.parse(diffMarkPattern), fits);
    QCOMPARE(coefficientsFit(left, QLatin1Char('y')), fits);
}

void TestTokenizer::sideBeyondTheLengthLimit()
{
    // Six characters per unit and eight in front give 8 + 6 * 332 = 2000. The zero coefficients
    // lengthen the side without changing any sum.
    const QString unit = QStringLiteral("+0y{1}");
    const QString longest = QStringLiteral("y{2}+10y") + unit.repeated(332);
    // Ties the repeat count to the limit: if maximumSideLength changes, the count above has to
    // change with it.
    QCOMPARE(longest.size(), maximumSideLength);
    Equation fits(false, {}, QLatin1Char('y'), 2, longest, QStringLiteral("0"));
    QVERIFY(fits.parse(diffMarkPattern));
    QCOMPARE(::tokenText(fits.tokens.at(0)), QStringLiteral("1.000000y{2}^1"));

    Equation tooLong(false, {}, QLatin1Char('y'), 2, longest + QLatin1Char('y'),
                     QStringLiteral("0"));
    QVERIFY(!tooLong.parse(diffMarkPattern));
}

void TestTokenizer::otherMarkPatternParsesAlike_data()
{
    QTest::addColumn<QString>("left");
    QTest::newRow("three orders")      << QStringLiteral("y{2}+3y{1}+2y");
    // This row and the two after it are refused by parse, so the comparison also covers what a
    // failed parse leaves behind.
    QTest::newRow("coefficient behind") << QStringLiteral("2y{1}3-y^3");
    QTest::newRow("mark of x")          << QStringLiteral("y{2}+x{1}");
    QTest::newRow("letter coefficient") << QStringLiteral("xy{1}+y{2}");
}

void TestTokenizer::otherMarkPatternParsesAlike()
{
    // The same marks written as another expression must give the same tokens.
    QFETCH(QString, left);
    // Two objects are needed because parse writes the tokens and the type into the equation it is
    // called on.
    Equation own(false, {}, QLatin1Char('y'), 2, left, QStringLiteral("0"));
    Equation other(false, {}, QLatin1Char('y'), 2, left, QStringLiteral("0"));
    QCOMPARE(other.parse(QStringLiteral("[{][1-9][}]")), own.parse(diffMarkPattern));
    QCOMPARE(tokenTexts(other), tokenTexts(own));
    QCOMPARE(other.type, own.type);
}

// Runs with a QCoreApplication only, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestTokenizer)
#include "tst_tokenizer.moc"
