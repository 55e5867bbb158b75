/*
 * Drives many short and odd equation texts through the whole chain of stages and checks what must
 * hold between them, not exact results. analyse() runs one pair of sides in a fixed order, where
 * the tag found in the left side gives the letter and order of the Equation that is then
 * regrouped, parsed and classified. It reports a broken rule through a message, which the test
 * slots turn into a failure naming the text. One slot feeds prefixes of chosen examples, the other
 * the texts of up to four characters over a small alphabet.
 */
#include "equation/classification.h"
#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/programstrings.h"
#include "equation/regroup.h"
#include "equation/tokenizer.h"

#include <QTest>

// Every text here goes through the checks, the tag, regrouping, parsing and classification.
// Beyond not crashing (run under a sanitizer to see undefined behaviour), each stage must keep
// the invariants the later stages index by.
class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    void prefixesOfExamples_data();
    void prefixesOfExamples();
    void allShortTexts();
};

namespace {

// The codes are listed by name, so a newly added one has to be entered here too, or analyse()
// reports it as unknown.
bool isCheckCode(int code)
{
    return code == Valid || code == UnknownCharacter || code == BraceError
        || code == MisplacedVariable || code == MissingVariable || code == SideTooLong
        || code == NumberAfterLetter || code == NumberOutOfRange || code == PowerOutOfRange
        || code == CoefficientOutOfRange || code == SinWithoutParentheses
        || code == CosWithoutParentheses || code == ExpWithoutParentheses
        || code == ExpPowerWithoutParentheses || code == SinhWithoutParentheses
        || code == CoshWithoutParentheses || code == UnbalancedParenthesis
        || code == MisplacedParenthesis || code == EmptyArgument || code == ArgumentNotLinear
        || code == PowerOfFunction || code == MisplacedOperator || code == StraySign
        || code == MixedLetters || code == OrderOutOfRange || code == OrderZero
        || code == NonConstantCoefficient || code == UnknownFunction
        || code == FunctionWithoutParentheses || code == DivisionByZero
        || code == ZeroPowerZero || code == OutsideDomain || code == NestingTooDeep
        || code == AmbiguousPower || code == MissingExponent;
}

// Runs one left and right side through every stage; returns false with a message at the
// first broken invariant.
bool analyse(const QString &left, const QString &right, QString *failure)
{
    // There is no tag yet, so the right side is first checked with an empty one. Further down it
    // is checked again with the tag of the left side.
    if (!isCheckCode(checkLeftSide(left)) || !isCheckCode(checkRightSide(right, QString()))) {
        *failure = QStringLiteral("unknown check code");
        return false;
    }
    bool sameLetter = false;
    const QString tag = diffVariableTag(left, &sameLetter);
    // A nonempty tag has five characters, the letter at index 1 and an order from 1 to 9 at index
    // 3. An underscore in place of the letter must go together with sameLetter being false. The
    // size is tested first because at() may not reach beyond the end.
    if (!tag.isEmpty() && (tag.size() != 5 || tag.at(3) < QLatin1Char('1')
                           || tag.at(3) > QLatin1Char('9')
                           || sameLetter == (tag.at(1) == QLatin1Char('_')))) {
        *failure = QStringLiteral("malformed tag ") + tag;
        return false;
    }
    if (!isCheckCode(checkRightSide(right, tag))) {
        *failure = QStringLiteral("unknown right check code");
        return false;
    }
    // The result is not looked at; the call just has to get through this text.
    symbolicForm(left);

    // Without a usable tag the window never submits; the equation is still driven with an
    // order of 0, which every mark exceeds.
    const QChar letter = tag.isEmpty() ? QChar(QLatin1Char('y')) : tag.at(1);
    // The tag was checked above, so digitValue gives 1 to 9 and the cast to quint8 loses nothing.
    const quint8 order = tag.isEmpty() ? quint8(0) : static_cast<quint8>(tag.at(3).digitValue());
    Equation equation(false, {}, letter, order, left, right);
    int moves = 0;
    while (equation.regroup()) {
        // A move takes at least one character off the left side, so more moves than the original
        // text had characters mean that it is not getting shorter.
        if (++moves > left.size()) {
            *failure = QStringLiteral("regrouping does not end");
            return false;
        }
    }
    const bool parsed = equation.parse(diffMarkPattern);
    // This must hold after a failed parse too: one token for each order from the highest down to
    // 0, which makes three for order 2.
    if (equation.tokens.size() != order + 1) {
        *failure = QStringLiteral("token count changed");
        return false;
    }
    for (int j = 0; j < equation.tokens.size(); ++j) {
        const Token &token = equation.tokens.at(j);
        // Index j belongs to the derivative order - j, so with order 2 the tokens 0, 1 and 2 stand
        // for y'', y' and y. A letter of 0 marks an empty place, which is passed over.
        if (token.letter != QChar(0) && token.derivative != order - j) {
            *failure = QStringLiteral("token in the wrong place");
            return false;
        }
    }
    // Refusing a text is a valid outcome. Classification is run on parsed equations alone, so the
    // chain ends here without a failure.
    if (!parsed)
        return true;
    bool solvable = true;
    const QString sentence = equation.classify(&solvable);
    // The sentence must open with the order taken from the tag, so a classification that lost the
    // order shows up here.
    if (!sentence.startsWith(ordinal(order) + QStringLiteral(" order "))) {
        *failure = QStringLiteral("sentence ") + sentence;
        return false;
    }
    for (const Token &token : equation.tokens)
        tokenText(token);
    return true;
}

} // namespace

void TestRobustness::prefixesOfExamples_data()
{
    QTest::addColumn<QString>("left");
    const char *examples[] = {
        "y{2}+3y{1}+2y", "y{1}+y{3}", "y{2}+x{1}", "y{2}+y+3", "3+y{2}", "-3+y{2}",
        "y{2}+3x-4", "e{2}+2e3+1e2", "2y{1}3", "y{1}+y^200", "1e1y{1}", "xy{1}+y{2}",
        "y{2}-y", "0.5y{1}+.5y", "3y{2}^2", "y{4}+2y{2}+y", "y{3}-3y{2}+3y{1}-y",
        "y{2} + 3y{1} - 2y", "y^99999999999999999999+y{1}", "-xy{1}", "y{1}y{2}",
        "\u00e9{2}+\u00e9", "y{1}--3+-y", "y{2}+2.5e-1y-1e-3+2e+1y{1}", "e{2}+2e-1e+1e+1",
        "1e308y{2}+1e308y{2}-1e308y", "y{2}^257+1e400y",
        "y{2}+y-3x^2e^(-2x)*sin(3x/2)+exp(x)/4", "y{2}+y+cos(-x)^2+(x)", "y{2}+sin((y))",
    };
    // The example also serves as the name of its row. Prefixes are later cut from the decoded
    // QString, not from the UTF-8 bytes.
    for (const char *example : examples)
        QTest::newRow(example) << QString::fromUtf8(example);
}

void TestRobustness::prefixesOfExamples()
{
    QFETCH(QString, left);
    const QStringList rights{QStringLiteral("0"), QString(), QStringLiteral("x"),
                             QStringLiteral("-2e3"), QStringLiteral("y"), QStringLiteral("1e-3"),
                             QStringLiteral("xe^(-x)sin(2x)"), QStringLiteral("ln(x)")};
    // Both ends are included, the empty text and the full example. y{2}-y has 6 characters, which
    // makes 7 prefixes and, with 8 right sides, 56 runs.
    for (int length = 0; length <= left.size(); ++length) {
        for (const QString &right : rights) {
            QString failure;
            const QString prefix = left.left(length);
            // QFAIL returns just from the function it stands in, which is why analyse() hands its
            // message back to be reported here.
            if (!analyse(prefix, right, &failure))
                QFAIL(qPrintable(prefix + QStringLiteral(" = ") + right + QStringLiteral(": ")
                                 + failure));
        }
    }
}

void TestRobustness::allShortTexts()
{
    // Every text of up to four characters over the characters that build an equation.
    const QString alphabet = QStringLiteral("y{1}+-^2e.");
    // Ten characters give 1 + 10 + 100 + 1000 + 10000 = 11111 texts, and each goes through
    // analyse() twice below.
    QStringList texts{QString()};
    QStringList previous = texts;
    for (int length = 1; length <= 4; ++length) {
        QStringList next;
        for (const QString &text : previous) {
            for (const QChar c : alphabet)
                next << text + c;
        }
        texts << next;
        previous = next;
    }
    for (const QString &text : texts) {
        QString failure;
        if (!analyse(text, QStringLiteral("0"), &failure))
            QFAIL(qPrintable(text + QStringLiteral(": ") + failure));
        // With y{3} in front, the text follows a derivative that is already there, and it serves
        // as the right side as well, which the first run leaves at 0.
        if (!analyse(QStringLiteral("y{3}") + text, text, &failure))
            QFAIL(qPrintable(QStringLiteral("y{3}") + text + QStringLiteral(": ") + failure));
    }
}

QTEST_GUILESS_MAIN(TestRobustness)
#include "tst_robustness.moc"
