/*
 * Checks what happens to typed sides before an equation is built from them. checkLeftSide and
 * checkRightSide return a code for a side, parseErrorText gives the general message for a code,
 * and sideErrorText reads the side again to add the place or a corrected text, so it needs the
 * same side the code came from. diffVariableTag supplies the letter and order that the right side
 * is checked against. Besides tables of examples, some slots compare a function with a plainer
 * definition of the same rule over many short generated texts.
 */
#include "equation/inputcheck.h"

#include "equation/programstrings.h"

#include <QRegularExpression>
#include <QTest>

// The class has no fields, so the slots share only the two helpers below and can be run singly or
// in another order.
class TestInputCheck : public QObject
{
    Q_OBJECT

private slots:
    void leftSide_data();
    void leftSide();
    void rightSide_data();
    void rightSide();
    void numbers_data();
    void numbers();
    void sideLength_data();
    void sideLength();
    void braceNestLimit();
    void parenthesisNestLimit();
    void unknownFunctionNamedWithItsPlace();
    void charactersAgreeWithCounters();
    void blanksChangeNothing();
    void errorTexts_data();
    void errorTexts();
    void unknownCharacterNamedWithItsPlace_data();
    void unknownCharacterNamedWithItsPlace();
    void messagesNameTheFix_data();
    void messagesNameTheFix();
    void tag_data();
    void tag();
    void markSearchAgreesWithPattern();
    void tagAgreesWithCuttingAndSearchingAgain();
};

namespace {

// Two slots expect this text, braceNestLimit and errorTexts. It lacks the prefix "parsing error:
// ", which they add themselves.
const QString braces = QStringLiteral("empty, missing or mismatched brace(s)");

// Turns a code into its message, with an empty string for Valid, so that a failed comparison
// prints readable text and not a number.
QString message(int code, QChar letter = QChar(0))
{
    return code == Valid ? QString() : parseErrorText(code, letter);
}

} // namespace

void TestInputCheck::leftSide_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    // A free term with a function is checked as on the right side, where regrouping moves it;
    // next to the unknown function the new characters stay unrecognized.
    QTest::newRow("free exponential term") << QStringLiteral("y{2}-4y+e^(-2x)") << int(Valid);
    QTest::newRow("free terms with asterisk and divisor")
        << QStringLiteral("y{2}+3*sin(x)+cos(x)/2+y") << int(Valid);
    // A free term is held to the rules of the right side, so the code is the specific one for sin
    // and not a general unknown character.
    QTest::newRow("free sin without parentheses") << QStringLiteral("y{2}+y+sinx")
                                                  << int(SinWithoutParentheses);
    QTest::newRow("free term unclosed") << QStringLiteral("y{2}+e^(x")
                                        << int(UnbalancedParenthesis);
    QTest::newRow("parenthesis around the function") << QStringLiteral("y{2}+(y)")
                                                     << int(UnknownCharacter);
    // A function of x is refused as a coefficient on either side of the unknown function, as this
    // row and the next two show.
    QTest::newRow("function times sine") << QStringLiteral("y{2}+sin(x)y")
                                         << int(NonConstantCoefficient);
    QTest::newRow("sine times the function") << QStringLiteral("y{2}+4ysin(2x)")
                                             << int(NonConstantCoefficient);
    QTest::newRow("derivative times e^") << QStringLiteral("e^(x)y{1}+y")
                                         << int(NonConstantCoefficient);

    // A sign is dropped by the reading when no term follows it, so it is refused instead.
    QTest::newRow("sign at the end")         << QStringLiteral("y{2}+y+") << int(StraySign);
    QTest::newRow("minus at the end")        << QStringLiteral("y{2}+y-") << int(StraySign);
    QTest::newRow("blank before the end")    << QStringLiteral("y{2}+y + ") << int(StraySign);
    QTest::newRow("doubled plus")            << QStringLiteral("y{2}++y") << int(StraySign);
    QTest::newRow("signs apart by a blank")  << QStringLiteral("y{2}+ +y") << int(StraySign);
    QTest::newRow("plus minus")              << QStringLiteral("y{2}+-y") << int(StraySign);
    QTest::newRow("two leading signs")       << QStringLiteral("--y{2}") << int(StraySign);
    QTest::newRow("a sign alone")            << QStringLiteral("+") << int(StraySign);
    QTest::newRow("leading sign")            << QStringLiteral("-y{2}+y") << int(Valid);
    // Both signs after an e belong to their numbers, 2.5e-1 and 1e+3. Taken as signs between
    // terms, they would cut the numbers apart.
    QTest::newRow("sign of an exponent")     << QStringLiteral("y{2}-2.5e-1y+1e+3") << int(Valid);
    QTest::newRow("sign in an argument")     << QStringLiteral("y{2}+y-e^(-x)") << int(Valid);

    QTest::newRow("two letters")             << QStringLiteral("y{2}+3q{1}") << int(MixedLetters);
    QTest::newRow("two letters, one mark each after the first")
        << QStringLiteral("y{2}+y{1}+q{1}") << int(MixedLetters);
    // Letters are compared only where a mark follows them. This q has none and counts as a free
    // term, so it does not clash with y.
    QTest::newRow("other letter without a mark") << QStringLiteral("y{2}+q") << int(Valid);

    QTest::newRow("full equation")           << QStringLiteral("y{2}+3y{1}+2y") << int(Valid);
    QTest::newRow("blanks and symbols")      << QStringLiteral("y{2} + 0.5y^2 - y") << int(Valid);
    // An empty side and one without a derivative pass this check. That no derivative was typed
    // shows up elsewhere, in the empty tag that tag_data expects for both.
    QTest::newRow("empty")                   << QString() << int(Valid);
    QTest::newRow("no mark")                 << QStringLiteral("y+2") << int(Valid);
    QTest::newRow("uppercase Y")             << QStringLiteral("y{2}+Y") << int(UnknownCharacter);
    QTest::newRow("asterisk")                << QStringLiteral("2*y{1}") << int(UnknownCharacter);
    QTest::newRow("tab")                     << QStringLiteral("y{1}\t") << int(UnknownCharacter);
    QTest::newRow("uppercase beyond ASCII")  << QStringLiteral("y{1}+\u00c9")
                                             << int(UnknownCharacter);
    // Letters and digits are judged by their Unicode class, not by a range of ASCII codes, so
    // these two lowercase letters pass while the uppercase one above does not.
    QTest::newRow("lowercase beyond ASCII")  << QStringLiteral("\u00e9{1}+\u00df") << int(Valid);
    QTest::newRow("digit beyond ASCII")      << QStringLiteral("\u0663y{1}") << int(Valid);
    QTest::newRow("mark at the start")       << QStringLiteral("{2}y") << int(MissingVariable);
    QTest::newRow("mark after a digit")      << QStringLiteral("2{2}") << int(MissingVariable);
    QTest::newRow("mark after a sign")       << QStringLiteral("y+{2}") << int(MissingVariable);
    QTest::newRow("order 0")                 << QStringLiteral("y{0}") << int(OrderZero);
    // Two zeros still mean the order 0; the number of digits does not make this an order out of
    // range.
    QTest::newRow("order 00")                << QStringLiteral("y{2}+y{00}") << int(OrderZero);
    QTest::newRow("two digits")              << QStringLiteral("y{12}") << int(OrderOutOfRange);
    QTest::newRow("order 10")                << QStringLiteral("y{10}+y") << int(OrderOutOfRange);
    // The missing letter is reported before the size of the order, although y{10} with a letter
    // would be out of range.
    QTest::newRow("digits without a letter") << QStringLiteral("y+{10}") << int(MissingVariable);
    QTest::newRow("empty braces")            << QStringLiteral("y{}") << int(BraceError);
    QTest::newRow("unclosed")                << QStringLiteral("y{2") << int(BraceError);
    QTest::newRow("unopened")                << QStringLiteral("y2}") << int(BraceError);
    QTest::newRow("closing brace first")     << QStringLiteral("}") << int(BraceError);
    QTest::newRow("closing at 2, none open") << QStringLiteral("y1}") << int(BraceError);
    QTest::newRow("letter inside braces")    << QStringLiteral("y{y}") << int(BraceError);
    // The inner y{1} is a proper mark, but the outer pair does not enclose a single digit, so its
    // closing brace is refused.
    QTest::newRow("nested mark, outer shut") << QStringLiteral("y{y{1}}") << int(BraceError);
}

void TestInputCheck::leftSide()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(checkLeftSide(text), code);
}

void TestInputCheck::rightSide_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("code");

    QTest::newRow("number")                  << QStringLiteral("3.5") << QStringLiteral("dy[2]")
                                             << int(Valid);
    QTest::newRow("other letter")            << QStringLiteral("x^2-1") << QStringLiteral("dy[2]")
                                             << int(Valid);
    // The letter to refuse comes from the tag, index 1 of dy[2]. The same y passes below, where
    // the tag is empty or too short to name a letter.
    QTest::newRow("letter of the function")  << QStringLiteral("y") << QStringLiteral("dy[2]")
                                             << int(MisplacedVariable);
    QTest::newRow("brace")                   << QStringLiteral("x{1}") << QStringLiteral("dy[2]")
                                             << int(UnknownCharacter);
    QTest::newRow("any letter without a tag") << QStringLiteral("y") << QString() << int(Valid);
    QTest::newRow("underscore tag forbids nothing typable")
        << QStringLiteral("y+x") << QStringLiteral("d_[2]") << int(Valid);
    QTest::newRow("short tag forbids nothing") << QStringLiteral("y") << QStringLiteral("d")
                                               << int(Valid);
    // Submit reads white space alone as the empty side, 0; among terms a tab stays refused.
    QTest::newRow("blanks alone")  << QStringLiteral("   ") << QStringLiteral("dy[2]") << int(Valid);
    QTest::newRow("a tab alone")   << QStringLiteral("\t") << QStringLiteral("dy[2]") << int(Valid);
    QTest::newRow("tab and blanks") << QStringLiteral(" \t ") << QStringLiteral("dy[2]")
                                    << int(Valid);
    QTest::newRow("tab after a term") << QStringLiteral("x\t") << QStringLiteral("dy[2]")
                                      << int(UnknownCharacter);

    // Functions: every form of the notation, then each way of typing one wrongly.
    const QString y2 = QStringLiteral("dy[2]");
    // Shortens the rows that share the tag of y. The texts pass through fromLatin1, so they have
    // to stay within Latin-1.
    const auto row = [&y2](const char *name, const char *text, int code) {
        QTest::newRow(name) << QString::fromLatin1(text) << y2 << code;
    };
    row("products with an exponential", "3x^2e^(-x)+e^x-exp(2x)", Valid);
    row("asterisks and a divisor", "e^(2x)*sin(3x)+2*x*cos(x)/4", Valid);
    row("decimal, x and cosine", "-0.5xcos(x)", Valid);
    row("arguments with a divisor and a sign", "sin(x/2)+cos(-3x/4)+e^(-0.5*x)", Valid);
    row("blanks inside", "sin (2 x) + e^( -x )", Valid);
    row("hyperbolic functions", "sinh(2x)-xcosh(x/3)", Valid);
    // The check judges notation and values, not whether a method exists. tan(x), 1/x and the
    // parameter a pass here and are turned away later, when the right side is expanded.
    row("outside the class but well formed", "ln(x)+1/x+tan(x)+tanh(x)+a", Valid);
    row("sinh without parentheses", "sinh2x", SinhWithoutParentheses);
    row("cosh without parentheses", "cosh x", CoshWithoutParentheses);
    row("sin without parentheses", "sin x", SinWithoutParentheses);
    row("cos at the end", "2cos", CosWithoutParentheses);
    row("exp without parentheses", "exp2x", ExpWithoutParentheses);
    row("e^ of a product without parentheses", "e^2x", ExpPowerWithoutParentheses);
    row("e^ of a negative without parentheses", "e^-x", ExpPowerWithoutParentheses);
    row("unclosed", "e^(x", UnbalancedParenthesis);
    row("closed but never opened", "x)+1", UnbalancedParenthesis);
    row("empty argument", "cos()", EmptyArgument);
    // The side is an expression: parentheses group, a product may be of sums, a function's
    // argument may be any expression and a function may have a power.
    row("parentheses around a term and behind a number", "(x+1)-2(x)+sin((x))", Valid);
    row("products of sums and powers of functions", "x*(x+2)+(2-x^2)e^(-x)+cos(x)^2", Valid);
    row("arguments with an offset, pi or no x", "e^(x+1)+sin(x+pi/4)+sin(2)", Valid);
    row("arguments outside the class", "sin(2t)+cos(x^2)+sin(sin(x))", Valid);
    // Grouped from the right this would be e^(x^2), from the left e^(2x). The user is asked which
    // one is meant instead of one being chosen.
    row("power of e^x", "e^x^2", AmbiguousPower);
    row("lone sign", "+", StraySign);
    row("sign at the end", "1++", StraySign);
    row("two signs in a row", "++1", StraySign);
    row("minus after a plus", "x+-1", StraySign);
    row("sign at the end with a function", "sin(x)-", StraySign);
    row("sign before a closing parenthesis", "sin(x-)", StraySign);
    row("unknown function", "arcsin(x)", UnknownFunction);
    row("the function of a letter", "2f(x)", UnknownFunction);
    // The sine behind it is well formed, so the code must come from tan at the front.
    row("tan without parentheses", "tanx+sin(x)", FunctionWithoutParentheses);
    row("division by zero", "1/0", DivisionByZero);
    row("division by a sum that is zero", "sin(x)/(2-2)", DivisionByZero);
    // In doubles 0.1 + 0.2 - 0.3 is about 5.6e-17 and the division would go through. The zero is
    // found only when the decimals are added as exact fractions.
    row("division by zero exactly in decimals", "1/(0.1+0.2-0.3)", DivisionByZero);
    row("negative power of zero", "0^-1", DivisionByZero);
    // The cotangent is cos(0)/sin(0) = 1/0, so it counts as a division by zero and not as an
    // argument outside the domain.
    row("cotangent of zero", "cot(0)", DivisionByZero);
    row("zero to the power zero", "0^0", ZeroPowerZero);
    // The exponent has to be worked out before the rule can apply: 1-1 is 0, and the x in front
    // does not hide the undefined factor.
    row("zero to the power zero in a product", "x*0^(1-1)", ZeroPowerZero);
    row("logarithm of zero", "ln(0)*x", OutsideDomain);
    row("square root of a negative number", "sqrt(-4)", OutsideDomain);
    row("caret at the end", "sin(x)^", MissingExponent);
    row("asterisk first", "*sin(x)", MisplacedOperator);
    row("two asterisks", "2**sin(x)", MisplacedOperator);
    row("asterisk last", "sin(x)*", MisplacedOperator);
    row("slash last", "sin(x)/", MisplacedOperator);
    // Standing inside an argument does not exempt the letter of the unknown function.
    QTest::newRow("the function's letter in an argument") << QStringLiteral("sin(2y)") << y2
                                                          << int(MisplacedVariable);
}

void TestInputCheck::rightSide()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(int, code);
    QCOMPARE(checkRightSide(text, tag), code);
}

void TestInputCheck::numbers_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("leftCode");
    QTest::addColumn<int>("rightCode");

    // The right code defaults to Valid because many rows are about the left side alone. The left
    // text is a QString so that long runs of digits can be put together with repeated().
    const auto row = [](const char *name, const QString &left, const char *right, int leftCode,
                        int rightCode = Valid) {
        QTest::newRow(name) << left << QString::fromLatin1(right) << leftCode << rightCode;
    };
    // One row holds a letter beyond ASCII, which fromLatin1 would read as two characters.
    const auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };

    // Each sign here belongs to an exponent; read apart, 2.5e would be a term of its own.
    row("exponent with a minus", text("y{2}+2.5e-1y"), "2.5e-3", Valid);
    row("exponent with a plus", text("2e+1y{1}"), "2e+1x", Valid);
    row("tiny numbers", text("1e-300y{1}+1e-3y"), "1e-300", Valid);
    // The unknown function is itself called e here. In 2e3 the e stands between digits and makes
    // the number 2000, so no number follows a letter.
    row("2e3 is a number with the letter e", text("e{2}+2e3"), "", Valid);
    row("largest double", text("1.7976931348623157e308y{2}"), "-1.7976931348623157e308", Valid);
    // About 1.1e299, long to write but still below the limit of roughly 1.8e308.
    row("300 plain digits are read", QStringLiteral("1").repeated(300) + text("y{1}"),
        "", Valid);
    // The value is 1 despite 401 digits, so the range must be judged by the value and not by the
    // length of the number.
    row("leading zeros do not make a number large",
        QStringLiteral("0").repeated(400) + text("1y{1}"), "", Valid);

    row("number after the letter", text("y{2}+2y3"), "", NumberAfterLetter);
    row("number after a mark", text("y{1}3"), "", NumberAfterLetter);
    row("decimal after a letter", text("y{1}+y.5"), "", NumberAfterLetter);
    // No digit stands before this e, so it is a letter and not an exponent, and the 3 behind it
    // follows a letter.
    row("e that starts no number", text("y{1}+e3"), "", NumberAfterLetter);
    // The submission removes blanks, so 2y 3 reaches the tokenizer as 2y3.
    row("number after a blank", text("y{1}+2y 3"), "", NumberAfterLetter);
    // The left side refuses x2 while the check of the right side lets it pass; there it is the
    // expansion that rejects it, as a term that is not polynomial.
    row("number after another letter", text("y{1}+x2"), "x2", NumberAfterLetter);

    // A token keeps its exponent in a qint8, which ends at 127. The right side has no such field,
    // so its power of 200 is accepted.
    row("largest power", text("y{2}^127+y"), "x^200", Valid);
    row("power 128", text("y{2}+y^128"), "", PowerOutOfRange);
    // 257 is 256 + 1, so cut down to eight bits it would become 1, and a nonlinear equation would
    // pass for a linear one.
    row("power 257 does not wrap to 1", text("y{2}^257+3y{1}+2y"), "", PowerOutOfRange);
    // The number exceeds even 64 bits, so a conversion that overflows must end in this code as
    // well.
    row("power of twenty digits", text("y{1}+y^99999999999999999999"), "", PowerOutOfRange);
    row("fractional power", text("y{2}+y^2.5"), "", PowerOutOfRange);
    // 1e2 is 100 and within the range, but a power has to be written in plain digits.
    row("power in exponent notation", text("y{2}+y^1e2"), "", PowerOutOfRange);

    row("beyond a double", text("1e400y{1}"), "1e400", NumberOutOfRange, NumberOutOfRange);
    // Read as a double, 1e-400 becomes 0 and the term would vanish without a word.
    row("too close to 0", text("1e-400y{1}"), "-1e-400", NumberOutOfRange, NumberOutOfRange);
    row("400 plain digits", QStringLiteral("9").repeated(400) + text("y{1}"),
        "", NumberOutOfRange);
    // Blanks are taken out before the numbers are judged, so both sides hold 1e400. Read in
    // pieces, neither would look too large.
    row("after a blank in the exponent", text("1e 400y{1}"), "1e4 00", NumberOutOfRange,
        NumberOutOfRange);

    // The tokens line prints each sum as a double, where these would read inf.
    row("like terms beyond a double", text("1e308y{2}+1e308y{2}"), "", CoefficientOutOfRange);
    row("like terms in a letter beyond ASCII", text("\u00e9{1}-1e308\u00e9{1}-1e308\u00e9{1}"),
        "", CoefficientOutOfRange);
    // The running sum reaches 2e308 before it returns to 1e308. Only the final sum counts; a plain
    // double would have become infinite on the way and stayed so.
    row("like terms that cancel back", text("1e308y{2}+1e308y{2}-1e308y{2}"), "", Valid);
    // Coefficients are added up separately for each derivative, so these three never meet in one
    // sum.
    row("large terms of different orders", text("1e308y{2}+1e308y{1}+1e308y"), "", Valid);
    row("large free terms are moved, not added", text("y{2}+1e308+1e308"), "", Valid);

    // The character check speaks first, so its messages stay as they were.
    row("unknown character before a number", text("Y{1}3"), "X1e400", UnknownCharacter,
        UnknownCharacter);
}

void TestInputCheck::numbers()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, leftCode);
    QFETCH(int, rightCode);
    QCOMPARE(checkLeftSide(left), leftCode);
    QCOMPARE(checkRightSide(right, QStringLiteral("dy[2]")), rightCode);
}

void TestInputCheck::sideLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("leftCode");
    QTest::addColumn<int>("rightCode");

    const QString head = QStringLiteral("y{1}");
    // The head has 4 characters and each repeat adds 2, so with a maximum of 2000 there are 998
    // repeats and 4 + 1996 = 2000 characters.
    const QString fullLeft = head + QStringLiteral("+1").repeated((maximumSideLength - 4) / 2);
    // The right side gets past the length check and then fails on the y, which shows that the
    // limit itself is still allowed.
    QTest::newRow("as long as allowed") << fullLeft << int(Valid) << int(MisplacedVariable);
    QTest::newRow("one character more") << fullLeft + QLatin1Char('0') << int(SideTooLong)
                                        << int(SideTooLong);
    // The length is measured as typed. Blanks count although the submission removes them later.
    QTest::newRow("blanks count") << QStringLiteral(" ").repeated(maximumSideLength + 1)
                                  << int(SideTooLong) << int(SideTooLong);
    // A long paste is refused by its length alone, without reading it.
    QTest::newRow("length before characters")
        << QStringLiteral("Y").repeated(maximumSideLength + 1) << int(SideTooLong)
        << int(SideTooLong);
}

void TestInputCheck::sideLength()
{
    QFETCH(QString, text);
    QFETCH(int, leftCode);
    QFETCH(int, rightCode);
    QCOMPARE(checkLeftSide(text), leftCode);
    QCOMPARE(checkRightSide(text, QStringLiteral("dy[1]")), rightCode);
}

void TestInputCheck::parenthesisNestLimit()
{
    const QString tag = QStringLiteral("dy[2]");
    // Wraps the inner text in the given number of parentheses, all of them closed, so depth is the
    // only thing wrong with the result.
    const auto nested = [](int depth, const QString &inner) {
        return QStringLiteral("(").repeated(depth) + inner + QStringLiteral(")").repeated(depth);
    };
    // This depth of 100 and the 101 in the next line mark the exact limit, which the message text
    // also names.
    QCOMPARE(checkRightSide(nested(100, QStringLiteral("x+1")), tag), int(Valid));
    QCOMPARE(checkRightSide(nested(101, QStringLiteral("x+1")), tag), int(NestingTooDeep));
    // A side of the longest length, all parentheses: refused at the limit, never by a stack
    // that ran out.
    QCOMPARE(checkRightSide(nested(1000, QString()), tag), int(NestingTooDeep));
    // This side has 999 + 1 + 999 = 1999 characters, and the two below have 1996 and 1999. They
    // stay within the length limit, since otherwise SideTooLong would come first and the nesting
    // would go untested.
    QCOMPARE(checkRightSide(nested(999, QStringLiteral("x")), tag), int(NestingTooDeep));
    QCOMPARE(checkRightSide(QStringLiteral("sin(").repeated(399) + QStringLiteral("x")
                                + QStringLiteral(")").repeated(399), tag),
             int(NestingTooDeep));
    // Signs and parentheses alternate here, so a depth count that looked only at parentheses
    // directly next to each other would miss the 666 levels.
    QCOMPARE(checkRightSide(QStringLiteral("-(").repeated(666) + QStringLiteral("x")
                                + QStringLiteral(")").repeated(666), tag),
             int(NestingTooDeep));
    // The cut leaves 1000 opening and 500 closing parentheses. The depth is reported before the
    // missing ones are.
    QCOMPARE(checkRightSide(nested(1000, QString()).left(1500), tag), int(NestingTooDeep));
}

void TestInputCheck::braceNestLimit()
{
    // 127 open braces is the deepest nest the counter holds; both that and one more must end
    // in the brace message, the deeper one without the counter wrapping to a negative depth.
    const QString deepest = QStringLiteral("y{").repeated(127);
    const QString tooDeep = QStringLiteral("y{").repeated(128);
    QCOMPARE(message(checkLeftSide(deepest)), QStringLiteral("parsing error: ") + braces);
    QCOMPARE(message(checkLeftSide(tooDeep)), QStringLiteral("parsing error: ") + braces);
    // Far deeper nests closed again must not come back to a valid depth by wrapping.
    const QString closedAfterWrap = QStringLiteral("y{").repeated(256) + QStringLiteral("1}");
    QCOMPARE(checkLeftSide(closedAfterWrap), int(BraceError));
}

void TestInputCheck::charactersAgreeWithCounters()
{
    // The character check as it is defined, with a counter of the characters since the last
    // opening brace; the check itself looks two characters back instead.
    const auto definedCheck = [](const QString &text, const QString &allowed, QChar forbidden) {
        int depth = 0;
        int sinceBrace = 0;
        for (int p = 0; p < text.size(); ++p) {
            const QChar c = text.at(p);
            const bool lowercase = c.isLower() && c.isLetter();
            // The order of the tests decides which code a text gets when several apply: an unknown
            // character comes before the forbidden one, and both before the braces.
            if (!c.isDigit() && !lowercase && !allowed.contains(c))
                return int(UnknownCharacter);
            if (c == forbidden)
                return int(MisplacedVariable);
            if (c == QLatin1Char('{')) {
                // Testing p for 0 first keeps at(p - 1) from reading in front of the text.
                if (p == 0 || !(text.at(p - 1).isLower() && text.at(p - 1).isLetter()))
                    return int(MissingVariable);
                if (++depth > 127)
                    return int(BraceError);
                // The step at the end of the loop raises this to 1 for the brace itself. In {1}
                // the digit then makes it 2, which is the value the closing brace asks for.
                sinceBrace = 0;
            } else if (c == QLatin1Char('}')) {
                if (sinceBrace != 2 || text.at(p - 1) < QLatin1Char('1')
                    || text.at(p - 1) > QLatin1Char('9'))
                    return int(BraceError);
                // The counter also starts at 0 when no brace was opened, so in y1} the closing
                // brace sees a 2 and a valid digit. Only the depth falling below 0 gives it away.
                if (--depth < 0)
                    return int(BraceError);
            }
            // Anything above 2 is equally wrong, so the count may stop at 3.
            sinceBrace = qMin(sinceBrace + 1, 3);
        }
        // A brace still open at the end shows up as a depth above 0. The explicit int gives this
        // return the same type as the others, which the lambda needs to deduce its result.
        return int(depth == 0 ? Valid : BraceError);
    };

    // Eight characters, one or more for each branch of the check. Texts of up to five of them come
    // to 37449 with the empty one, each tried with three forbidden characters.
    const QString alphabet = QStringLiteral("y{1}0+ Y");
    // The braces are added because the check refuses any symbol outside this list before it gets
    // to the rules for marks.
    const QString allowed = allowedSymbols + QStringLiteral("{}");
    QStringList texts{QString()};
    QStringList previous = texts;
    for (int length = 1; length <= 5; ++length) {
        // Only the texts of the previous length are extended, so each text is made once.
        QStringList next;
        for (const QString &text : qAsConst(previous)) {
            for (const QChar c : alphabet)
                next << text + c;
        }
        texts << next;
        previous = next;
    }
    for (const QString &text : qAsConst(texts)) {
        // QChar(0) occurs in no text and thus forbids nothing. Forbidding the 1 puts the forbidden
        // character inside a mark, where its code must come before that of a brace.
        for (const QChar forbidden : {QChar(0), QChar(QLatin1Char('y')), QChar(QLatin1Char('1'))}) {
            QVERIFY2(checkCharacters(text, allowed, forbidden)
                         == definedCheck(text, allowed, forbidden),
                     qPrintable(text));
        }
    }
}

void TestInputCheck::blanksChangeNothing()
{
    // The submission removes blanks, so a side must pass or fail alike with a blank at its end;
    // a side with a blank is read in two passes, one without in a single one.
    const QString alphabet = QStringLiteral("y{1}+-.e^9x");
    QStringList texts{QString()};
    QStringList previous = texts;
    for (int length = 1; length <= 4; ++length) {
        QStringList next;
        for (const QString &text : qAsConst(previous)) {
            for (const QChar c : alphabet)
                next << text + c;
        }
        texts << next;
        previous = next;
    }
    // Four characters are too few for these: a complete mark together with a number, a power or a
    // sum that goes wrong.
    texts << QStringLiteral("1e400y{1}+y3") << QStringLiteral("y{1}+y^200-1e400")
          << QStringLiteral("1e308y{1}+1e308y{1}") << QStringLiteral("2e3e{1}+2.5e-1")
          << QStringLiteral("y{2}+2.5e-1y") << QStringLiteral("y{1}3") << QStringLiteral("x^2.5")
          << QStringLiteral("9{1}+1e-3");
    // Numbers about as long as the range of a double allows, at several places.
    const QString nines = QStringLiteral("9");
    // 299 and 308 nines fit into a double and 310 do not. The 350 zeros in front of a 1 leave the
    // value at 1, while the 400 behind the point make it too small.
    texts << nines.repeated(299) + QStringLiteral("y{1}")
          << QStringLiteral("y{1}+") + nines.repeated(308) + QStringLiteral("y")
          << QStringLiteral("y{1}-") + nines.repeated(310) + QStringLiteral("y+x")
          << QStringLiteral("y{1}+") + QStringLiteral("0").repeated(350) + QStringLiteral("1y")
          << QStringLiteral("y{1}-0.") + QStringLiteral("0").repeated(400) + QStringLiteral("1");
    for (const QString &text : qAsConst(texts)) {
        const QString blank = text + QLatin1Char(' ');
        // The expected code is not written down; only the agreement matters here. Whether the
        // codes are right is the task of the tables above.
        QVERIFY2(checkLeftSide(text) == checkLeftSide(blank), qPrintable(text));
        // The tags also forbid e and 9, characters that can belong to a number, so both ways of
        // reading must agree on whether the number or the letter is at fault.
        for (const QString &tag : {QStringLiteral("dy[2]"), QStringLiteral("de[2]"),
                                   QStringLiteral("d9[1]")}) {
            QVERIFY2(checkRightSide(text, tag) == checkRightSide(blank, tag),
                     qPrintable(text + QStringLiteral(" against ") + tag));
        }
    }
}

void TestInputCheck::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    QTest::newRow("unknown character") << int(UnknownCharacter)
                                       << QStringLiteral("character not recognized");
    QTest::newRow("braces") << int(BraceError) << braces;
    // The y in this text is the letter passed in by errorTexts(), not a fixed part of the message.
    QTest::newRow("misplaced variable")
        << int(MisplacedVariable)
        << QStringLiteral("y is the unknown function: it and its derivatives belong on the left "
                          "side");
    QTest::newRow("missing variable") << int(MissingVariable) << QStringLiteral("missing variable");
    QTest::newRow("side too long")
        << int(SideTooLong) << QStringLiteral("side longer than 2000 characters: shorten it");
    QTest::newRow("number after a letter")
        << int(NumberAfterLetter)
        << QStringLiteral("number after a letter: write it in front, as in 3y{1} for y{1}3");
    // The bounds named are round figures just inside the range of a normal double, about 2.2e-308
    // to 1.8e308, so a number kept between them is accepted.
    QTest::newRow("number out of range")
        << int(NumberOutOfRange)
        << QStringLiteral("number out of range: keep its size between 1e-307 and 1.7e308");
    // The upper bound must stay equal to the largest power that numbers_data accepts.
    QTest::newRow("power out of range")
        << int(PowerOutOfRange)
        << QStringLiteral("power out of range: write a whole number from 0 to 127");
    QTest::newRow("coefficient out of range")
        << int(CoefficientOutOfRange)
        << QStringLiteral("like terms add up to more than 1.7e308: use smaller coefficients");
    QTest::newRow("sin without parentheses")
        << int(SinWithoutParentheses)
        << QStringLiteral("sin needs its argument in parentheses: sin(2x)");
    QTest::newRow("cos without parentheses")
        << int(CosWithoutParentheses)
        << QStringLiteral("cos needs its argument in parentheses: cos(2x)");
    QTest::newRow("exp without parentheses")
        << int(ExpWithoutParentheses)
        << QStringLiteral("exp needs its argument in parentheses: exp(2x)");
    QTest::newRow("e^ without parentheses")
        << int(ExpPowerWithoutParentheses)
        << QStringLiteral("e^ needs its exponent in parentheses unless it is x: e^(2x), e^(-x)");
    QTest::newRow("sinh without parentheses")
        << int(SinhWithoutParentheses)
        << QStringLiteral("sinh needs its argument in parentheses: sinh(2x)");
    QTest::newRow("cosh without parentheses")
        << int(CoshWithoutParentheses)
        << QStringLiteral("cosh needs its argument in parentheses: cosh(2x)");
    QTest::newRow("unbalanced parenthesis")
        << int(UnbalancedParenthesis)
        << QStringLiteral("missing or mismatched parenthesis: close each one you open, as in "
                          "e^(2x)");
    QTest::newRow("misplaced parenthesis")
        << int(MisplacedParenthesis)
        << QStringLiteral("parentheses only hold the argument of a function, as in sin(2x) or "
                          "e^(-x)");
    QTest::newRow("empty argument")
        << int(EmptyArgument)
        << QStringLiteral("empty parentheses: write the argument, as in cos(2x)");
    QTest::newRow("argument not a multiple of x")
        << int(ArgumentNotLinear)
        << QStringLiteral("the argument of e^, exp, sin or cos must be a number times x, as in "
                          "sin(2x), e^(-x) or cos(x/2)");
    QTest::newRow("power of a function")
        << int(PowerOfFunction)
        << QStringLiteral("a power of sin, cos or e^ is not read: write sin(x)^2 as "
                          "0.5-0.5cos(2x) and e^(x)^2 as e^(2x)");
    QTest::newRow("misplaced operator")
        << int(MisplacedOperator)
        << QStringLiteral("* stands between two factors and / in front of the number that "
                          "divides, as in 2*sin(x) or sin(x)/2");
    QTest::newRow("unknown function")
        << int(UnknownFunction) << QStringLiteral("function not recognized");
    QTest::newRow("function without parentheses")
        << int(FunctionWithoutParentheses)
        << QStringLiteral("a function needs its argument in parentheses: tan(x), ln(x), sqrt(x)");
    QTest::newRow("division by zero")
        << int(DivisionByZero)
        << QStringLiteral("division by zero: a quotient such as 1/0 has no value");
    QTest::newRow("zero to the power zero")
        << int(ZeroPowerZero)
        << QStringLiteral("0^0 has no value: write 1 or 0, whichever is meant");
    QTest::newRow("outside the domain")
        << int(OutsideDomain)
        << QStringLiteral("a function outside its domain, as ln of a number that is not above 0 "
                          "or sqrt of a negative number");
    QTest::newRow("nested too deep")
        << int(NestingTooDeep)
        << QStringLiteral("nested more than 100 levels deep: write it more simply");
    QTest::newRow("ambiguous power")
        << int(AmbiguousPower)
        << QStringLiteral("e^x^2 can be read two ways: write e^(x^2) or (e^x)^2");
    QTest::newRow("missing exponent")
        << int(MissingExponent)
        << QStringLiteral("^ needs a power after it, as in x^2 or e^(2x)");
    // The number 2 belongs to no code, so it reaches the fallback text. A new code with that value
    // would break this row.
    QTest::newRow("any other code") << 2 << QStringLiteral("unknown error");
}

void TestInputCheck::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, expected);
    // The prefix is added here, which keeps the table to the part that differs from row to row.
    QCOMPARE(parseErrorText(code, QLatin1Char('y')), QStringLiteral("parsing error: ") + expected);
}

void TestInputCheck::unknownFunctionNamedWithItsPlace()
{
    // The position counts in the side as typed, blanks included.
    const QString side = QStringLiteral("x + 2 arcsin(x)");
    QCOMPARE(checkRightSide(side, QStringLiteral("dy[2]")), int(UnknownFunction));
    // The message counts from 1 while the reader counts from 0: the a of arcsin is at index 6 and
    // is shown as position 7. The quoted name runs up to the parenthesis.
    QCOMPARE(sideErrorText(side, UnknownFunction, QLatin1Char('y')),
             QStringLiteral("parsing error: function not recognized: 'arcsin' at position 7: use "
                            "e^, exp, sin, cos, tan, cot, sec, csc, sinh, cosh, tanh, ln or "
                            "sqrt"));
}

void TestInputCheck::unknownCharacterNamedWithItsPlace_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("suffix");
    // Y stands at index 5 and is shown as position 6, and the hint fits the character: lowercase
    // for a capital, the braces for a prime, the second field for an equals sign.
    QTest::newRow("uppercase") << QStringLiteral("y{2}+Y") << true
                               << QStringLiteral(": 'Y' at position 6: use lowercase letters");
    QTest::newRow("prime") << QStringLiteral("y''") << true
                           << QStringLiteral(": ''' at position 2: write the n-th derivative as "
                                             "y{n}, e.g. y{2} for y''");
    QTest::newRow("equals sign") << QStringLiteral("y{1}=y") << true
                                 << QStringLiteral(": '=' at position 5: type each side in its "
                                                   "own field");
    // A bell character cannot be shown in a message, so its code point is printed instead.
    QTest::newRow("control character named by its code")
        << QStringLiteral("x") + QChar(7) << false
        << QStringLiteral(": 'U+0007' at position 2: remove it");
    // A brace is a character of the notation, only not on the right side: no place to name.
    // (The unknown function's row below has a code of its own.)
    QTest::newRow("known character in the wrong place") << QStringLiteral("{") << false
                                                         << QString();
}

void TestInputCheck::unknownCharacterNamedWithItsPlace()
{
    QFETCH(QString, side);
    QFETCH(bool, left);
    QFETCH(QString, suffix);
    const int code = left ? checkLeftSide(side) : checkRightSide(side, QStringLiteral("dy[2]"));
    // The exact code is confirmed first, since the expected message below is built from the
    // general text for UnknownCharacter.
    QCOMPARE(code, int(UnknownCharacter));
    // The general message comes first and the place is appended to it, so an empty suffix means
    // the general message alone.
    QCOMPARE(sideErrorText(side, code, QLatin1Char('y')),
             parseErrorText(UnknownCharacter, QLatin1Char('y')) + suffix);
}

// Messages built from what was typed, so that they show the fix or the place.
void TestInputCheck::messagesNameTheFix_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("expected");

    const QString error = QStringLiteral("parsing error: ");
    // The suggestion is the typed side with the letter of the first mark put into the others. The
    // coefficient 3 stays, so the text can be copied as it is.
    QTest::newRow("two letters")
        << QStringLiteral("y{2}+3q{1}") << true
        << error + QStringLiteral("every derivative must use the same letter: y{2}+3y{1}");
    QTest::newRow("three letters, blanks kept")
        << QStringLiteral("u{3} - 2v{2} + w{1}") << true
        << error + QStringLiteral("every derivative must use the same letter: u{3} - 2u{2} + u{1}");
    QTest::newRow("order 10")
        << QStringLiteral("y{10}+y") << true
        << error + QStringLiteral("orders of derivatives are 1 to 9: y{1} to y{9}");
    // The letter is taken from the side, not from a fixed example.
    QTest::newRow("order 0 of another letter")
        << QStringLiteral("z{2}+z{0}") << true
        << error + QStringLiteral("z{0} is the function itself: write it as z");
    // Only the offending term is quoted, without the sign and the blank in front of it.
    QTest::newRow("the function times a sine")
        << QStringLiteral("y{2} + 4ysin(2x)") << true
        << error + QStringLiteral("the coefficients of the unknown function must be numbers, "
                                  "not functions of x: 4ysin(2x)");
    QTest::newRow("sign at the end")
        << QStringLiteral("y{2}+y+") << true
        << error + QStringLiteral("sign without a term: '+' at the end: remove it or write the "
                                  "term that follows");
    // The blank in front counts, which puts the plus at position 6. The blank between the two
    // signs is left out of the quotation but not out of the counting.
    QTest::newRow("doubled sign, counted as typed")
        << QStringLiteral(" y{2}+ -y") << true
        << error + QStringLiteral("sign without a term: '+-' at position 6: write one sign "
                                  "between two terms");
    QTest::newRow("derivative on the right")
        << QStringLiteral("y{1}+x") << false
        << error + QStringLiteral("y is the unknown function: it and its derivatives belong on "
                                  "the left side");
}

void TestInputCheck::messagesNameTheFix()
{
    QFETCH(QString, side);
    QFETCH(bool, left);
    QFETCH(QString, expected);
    const QString tag = QStringLiteral("dy[2]");
    const int code = left ? checkLeftSide(side) : checkRightSide(side, tag);
    // A side that passes has no message to ask for, so a row that turned valid stops here and not
    // at a confusing comparison of texts.
    QVERIFY(code != Valid);
    // On the left the letter can be found in the side itself, so an empty QChar is passed. On the
    // right it is known only from the tag.
    QCOMPARE(sideErrorText(side, code, left ? QChar() : tagLetter(tag)), expected);
}

void TestInputCheck::tag_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("sameLetter");

    QTest::newRow("highest of three")        << QStringLiteral("y{2}+3y{1}+2y")
                                             << QStringLiteral("dy[2]") << true;
    // The order is the highest one found, wherever it stands, not that of the first mark.
    QTest::newRow("highest comes last")      << QStringLiteral("y{1}+y{3}")
                                             << QStringLiteral("dy[3]") << true;
    // Different letters put an underscore in place of the letter, while the order is still the
    // highest, here 2. The right side check then has no typable letter to refuse.
    QTest::newRow("two letters")             << QStringLiteral("y{2}+x{1}")
                                             << QStringLiteral("d_[2]") << false;
    QTest::newRow("no mark")                 << QStringLiteral("y+2") << QString() << false;
    QTest::newRow("empty")                   << QString() << QString() << false;
    // A mark without a letter in front ends the search at once, so the y{1} behind it is not
    // considered and the tag stays empty.
    QTest::newRow("mark at the start")       << QStringLiteral("{2}y+y{1}") << QString() << false;
    QTest::newRow("order 0 is no mark")      << QStringLiteral("y{0}") << QString() << false;
    // Cutting y{1} out leaves {2} at the start, which ends the search.
    QTest::newRow("second mark glued on")    << QStringLiteral("y{1}{2}")
                                             << QStringLiteral("dy[1]") << true;
    QTest::newRow("letter beyond ASCII")     << QStringLiteral("\u00e9{4}+\u00e9")
                                             << QStringLiteral("d\u00e9[4]") << true;
}

void TestInputCheck::tag()
{
    QFETCH(QString, left);
    QFETCH(QString, tag);
    QFETCH(bool, sameLetter);
    // Preset to the wrong answer, so the comparison fails if the function does not write the flag,
    // even where it returns an empty tag.
    bool same = !sameLetter;
    QCOMPARE(diffVariableTag(left, &same), tag);
    QCOMPARE(same, sameLetter);
    // The flag is optional. Passing null must be allowed and must not change the tag.
    QCOMPARE(diffVariableTag(left, nullptr), tag);
}

void TestInputCheck::markSearchAgreesWithPattern()
{
    const QRegularExpression pattern(diffMarkPattern);
    // The list holds marks at the start, side by side and nested, marks cut short, a digit beyond
    // ASCII and an empty text.
    const QStringList texts{QStringLiteral("y{2}+3y{1}+2y"), QStringLiteral("{1}"),
                            QStringLiteral("y{0}{9}"), QStringLiteral("{{3}}"),
                            QStringLiteral("y{"), QStringLiteral("{1"), QStringLiteral("ab{5}c"),
                            QStringLiteral("y{\u0663}"), QString()};
    for (const QString &text : texts) {
        // Starting at text.size() leaves nothing to search. Without a match capturedStart() is -1,
        // so the function must return -1 there as well.
        for (int from = 0; from <= text.size(); ++from)
            QCOMPARE(indexOfDiffMark(text, from), pattern.match(text, from).capturedStart());
    }
}

void TestInputCheck::tagAgreesWithCuttingAndSearchingAgain()
{
    // The tag as it is defined: cut the first mark and its letter out and search again from the
    // start, until no mark is left or one stands at the very start.
    const QRegularExpression pattern(diffMarkPattern);
    // The text is taken by value because the marks are cut out of it.
    const auto definedTag = [&pattern](QString work) {
        // The result is the index of the opening brace, or -1 without a match. At 0 no letter
        // stands in front, so both cases mean that there is no tag.
        int m = pattern.match(work).capturedStart();
        if (m <= 0)
            return QString();
        const QChar first = work.at(m - 1);
        bool same = true;
        QChar largest = work.at(m + 1);
        while (m > 0) {
            same = same && work.at(m - 1) == first;
            // QChar compares by code, and the codes of the digits rise with their value, so the
            // larger character is the higher order.
            largest = qMax(largest, work.at(m + 1));
            // Four characters go: the letter, the two braces and the digit. From y{1}{2} this
            // leaves {2}, whose mark stands at 0 and ends the loop with the order 1.
            work.remove(m - 1, 4);
            m = pattern.match(work).capturedStart();
        }
        return QStringLiteral("d%1[%2]").arg(same ? first : QLatin1Char('_')).arg(largest);
    };

    // Every text of up to six characters over pieces of marks, where cuts join neighbours into
    // new marks and bring marks to the start.
    const QString alphabet = QStringLiteral("yx{1}");
    QStringList texts{QString()};
    for (int length = 1; length <= 6; ++length) {
        QStringList longer;
        for (const QString &text : qAsConst(texts)) {
            // The list grows with all lengths together, so the filter picks those of the previous
            // round; without it shorter texts would be extended again and come up twice.
            if (text.size() == length - 1) {
                for (const QChar c : alphabet)
                    longer << text + c;
            }
        }
        texts << longer;
    }
    // The alphabet has 1 as its only digit, so these bring in unequal orders. In x{y{2}3}+y{1}
    // cutting y{2} out leaves x{3}+y{1}: the letters y and x differ and the highest order is 3,
    // which gives d_[3].
    texts << QStringLiteral("{y{1}1}") << QStringLiteral("x{y{2}3}+y{1}")
          << QStringLiteral("yy{y{1}2}}{3}") << QStringLiteral("y{1}{2}");
    for (const QString &text : qAsConst(texts)) {
        bool same = false;
        const QString tag = diffVariableTag(text, &same);
        QVERIFY2(tag == definedTag(text), qPrintable(text + QStringLiteral(": ") + tag));
        // The flag must say the same as the tag: true only when there is a tag and its letter is
        // not the underscore. The test for an empty tag comes first because at(1) needs two
        // characters.
        QCOMPARE(same, !tag.isEmpty() && tag.at(1) != QLatin1Char('_'));
    }
}

// Builds a main function without a GUI. The moc output has to be included after the class, since
// Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TestInputCheck)
#include "tst_inputcheck.moc"
