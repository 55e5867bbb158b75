#include "equation/inputcheck.h"

#include "equation/programstrings.h"

#include <QRegularExpression>
#include <QTest>

class TestInputCheck : public QObject
{
    Q_OBJECT

private slots:
    void leftSide_data();
    void leftSide();
    void rightSide_data();
    void rightSide();
    void braceNestLimit();
    void errorTexts_data();
    void errorTexts();
    void tag_data();
    void tag();
    void markSearchAgreesWithPattern();
};

namespace {

const QString braces = QStringLiteral("empty, missing or mismatched brace(s)");

QString message(int code, QChar letter = QChar(0))
{
    return code == Valid ? QString() : parseErrorText(code, letter);
}

} // namespace

void TestInputCheck::leftSide_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    QTest::newRow("full equation")           << QStringLiteral("y{2}+3y{1}+2y") << int(Valid);
    QTest::newRow("blanks and symbols")      << QStringLiteral("y{2} + 0.5y^2 - y") << int(Valid);
    QTest::newRow("empty")                   << QString() << int(Valid);
    QTest::newRow("no mark")                 << QStringLiteral("y+2") << int(Valid);
    QTest::newRow("uppercase Y")             << QStringLiteral("y{2}+Y") << int(UnknownCharacter);
    QTest::newRow("asterisk")                << QStringLiteral("2*y{1}") << int(UnknownCharacter);
    QTest::newRow("tab")                     << QStringLiteral("y{1}\t") << int(UnknownCharacter);
    QTest::newRow("uppercase beyond ASCII")  << QStringLiteral("y{1}+\u00c9")
                                             << int(UnknownCharacter);
    QTest::newRow("lowercase beyond ASCII")  << QStringLiteral("\u00e9{1}+\u00df") << int(Valid);
    QTest::newRow("digit beyond ASCII")      << QStringLiteral("\u0663y{1}") << int(Valid);
    QTest::newRow("mark at the start")       << QStringLiteral("{2}y") << int(MissingVariable);
    QTest::newRow("mark after a digit")      << QStringLiteral("2{2}") << int(MissingVariable);
    QTest::newRow("mark after a sign")       << QStringLiteral("y+{2}") << int(MissingVariable);
    QTest::newRow("order 0")                 << QStringLiteral("y{0}") << int(BraceError);
    QTest::newRow("two digits")              << QStringLiteral("y{12}") << int(BraceError);
    QTest::newRow("empty braces")            << QStringLiteral("y{}") << int(BraceError);
    QTest::newRow("unclosed")                << QStringLiteral("y{2") << int(BraceError);
    QTest::newRow("unopened")                << QStringLiteral("y2}") << int(BraceError);
    QTest::newRow("closing brace first")     << QStringLiteral("}") << int(BraceError);
    QTest::newRow("closing at 2, none open") << QStringLiteral("y1}") << int(BraceError);
    QTest::newRow("letter inside braces")    << QStringLiteral("y{y}") << int(BraceError);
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
    QTest::newRow("letter of the function")  << QStringLiteral("y") << QStringLiteral("dy[2]")
                                             << int(MisplacedVariable);
    QTest::newRow("brace")                   << QStringLiteral("x{1}") << QStringLiteral("dy[2]")
                                             << int(UnknownCharacter);
    QTest::newRow("any letter without a tag") << QStringLiteral("y") << QString() << int(Valid);
    QTest::newRow("underscore tag forbids nothing typable")
        << QStringLiteral("y+x") << QStringLiteral("d_[2]") << int(Valid);
    QTest::newRow("short tag forbids nothing") << QStringLiteral("y") << QStringLiteral("d")
                                               << int(Valid);
}

void TestInputCheck::rightSide()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(int, code);
    QCOMPARE(checkRightSide(text, tag), code);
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

void TestInputCheck::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    QTest::newRow("unknown character") << int(UnknownCharacter)
                                       << QStringLiteral("character not recognized");
    QTest::newRow("braces") << int(BraceError) << braces;
    QTest::newRow("misplaced variable")
        << int(MisplacedVariable)
        << QStringLiteral("element containing variable (y) to be differentiated with respect "
                          "to misplaced");
    QTest::newRow("missing variable") << int(MissingVariable) << QStringLiteral("missing variable");
    QTest::newRow("any other code") << 2 << QStringLiteral("unknown error");
}

void TestInputCheck::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, expected);
    QCOMPARE(parseErrorText(code, QLatin1Char('y')), QStringLiteral("parsing error: ") + expected);
}

void TestInputCheck::tag_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("sameLetter");

    QTest::newRow("highest of three")        << QStringLiteral("y{2}+3y{1}+2y")
                                             << QStringLiteral("dy[2]") << true;
    QTest::newRow("highest comes last")      << QStringLiteral("y{1}+y{3}")
                                             << QStringLiteral("dy[3]") << true;
    QTest::newRow("two letters")             << QStringLiteral("y{2}+x{1}")
                                             << QStringLiteral("d_[2]") << false;
    QTest::newRow("no mark")                 << QStringLiteral("y+2") << QString() << false;
    QTest::newRow("empty")                   << QString() << QString() << false;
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
    bool same = !sameLetter;
    QCOMPARE(diffVariableTag(left, &same), tag);
    QCOMPARE(same, sameLetter);
    QCOMPARE(diffVariableTag(left, nullptr), tag);
}

void TestInputCheck::markSearchAgreesWithPattern()
{
    const QRegularExpression pattern(diffMarkPattern);
    const QStringList texts{QStringLiteral("y{2}+3y{1}+2y"), QStringLiteral("{1}"),
                            QStringLiteral("y{0}{9}"), QStringLiteral("{{3}}"),
                            QStringLiteral("y{"), QStringLiteral("{1"), QStringLiteral("ab{5}c"),
                            QStringLiteral("y{\u0663}"), QString()};
    for (const QString &text : texts) {
        for (int from = 0; from <= text.size(); ++from)
            QCOMPARE(indexOfDiffMark(text, from), pattern.match(text, from).capturedStart());
    }
}

QTEST_GUILESS_MAIN(TestInputCheck)
#include "tst_inputcheck.moc"
