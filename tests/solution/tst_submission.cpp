/*
 * Feeds typed equations to the submission engine and compares the kind of outcome, the result
 * text, the step lines and the matrix with values written out by hand. The local helper submit
 * goes the whole way through the engine's ::submit and unpacks its report, while other tests call
 * createEquation, runSubmission and the free checks directly to look at a single stage. On the
 * whole way, refused input comes back before a step is recorded; accepted input gains steps until
 * it is stopped, fails to parse, or ends in a solution or a message. The tests share no state.
 */
#include "report/submit.h"
#include "solution/submission.h"
#include "writers/steptext.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/programstrings.h"

#include <QTest>

class TestSubmission : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs a slot with a _data partner once for each row of the table that partner fills, so
    // a failing row does not keep the later ones from running.
    void submittedRightSide_data();
    void submittedRightSide();
    void createEquation_data();
    void createEquation();
    void supportedEquationReport();
    void conditionsLine_data();
    void conditionsLine();
    void tokensOfMissingOrders();
    void moreVariables();
    void parseFailure();
    void unsupportedTypeResetsMatrix();
    void regroupingGoesOnOrStops_data();
    void regroupingGoesOnOrStops();
    void inputTheWindowRefusesIsNotSubmitted_data();
    void inputTheWindowRefusesIsNotSubmitted();
    void goOnSeesEveryRegrouping();
    void regroupingKeepsInputValid_data();
    void regroupingKeepsInputValid();
};

namespace {

// The sentence is expected twice, in the "type: " step and in the outcome's typeSentence, so both
// places must keep the same wording.
const QString supportedSentence =
    QStringLiteral("2nd order linear homogeneous ordinary differential equation with constant "
                   "coefficients");

// One submission through the engine's single call, the outcome read back from its report.
struct Submitted
{
    SubmitOutcome outcome;
    QVector<QString> steps;
    MatrixData matrix;
};

// The leading :: in the body names the engine's function rather than this helper. The tag is left
// unset, yet the expected steps still name the letter y, so on this path the engine finds the
// letter without being given it.
Submitted submit(const QString &left, const QString &right,
                 const QVector<InitialCondition> &conditions = {}, bool applied = false)
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    input.conditions = conditions;
    input.conditionsApplied = applied;
    const Report report = ::submit(input);

    Submitted result;
    result.outcome.kind = report.kind;
    result.outcome.status = report.status;
    result.outcome.resultText = report.resultText;
    result.outcome.parseFailed = report.parseFailed;
    result.outcome.classified = report.classified;
    result.outcome.typeSentence = report.typeSentence;
    result.outcome.solvable = report.solvable;
    // Steps are compared as the text a reader sees, so a change of wording in the step writer
    // shows up in these tests as well.
    result.steps = stepTexts(report.steps);
    result.matrix.available = report.matrixAvailable;
    result.matrix.cells = report.matrix;
    return result;
}

} // namespace

// A field of nothing but white space, tabs included, stands for 0. Anything else is passed on
// exactly as typed, with its outer blanks; taking those out is left to createEquation.
void TestSubmission::submittedRightSide_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("submitted");

    QTest::newRow("empty")             << QString() << QStringLiteral("0");
    QTest::newRow("blanks")            << QStringLiteral("   ") << QStringLiteral("0");
    QTest::newRow("other white space") << QStringLiteral(" \t ") << QStringLiteral("0");
    QTest::newRow("text keeps blanks") << QStringLiteral(" x + 1 ") << QStringLiteral(" x + 1 ");
    QTest::newRow("0 itself")          << QStringLiteral("0") << QStringLiteral("0");
}

void TestSubmission::submittedRightSide()
{
    QFETCH(QString, field);
    QFETCH(QString, submitted);
    // Without the :: the name would find this test's own member function, which takes no argument,
    // and the call would not compile. The same holds for createEquation and
    // regroupingKeepsInputValid below.
    QCOMPARE(::submittedRightSide(field), submitted);
}

// Letter and order are read from the tag alone, not from the left side: "dy[2]" gives y and 2, and
// rows whose tag disagrees with a left side of y{2} still expect what the tag says.
void TestSubmission::createEquation_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("leftText");
    QTest::addColumn<QString>("rightText");

    // Only the space character is removed. The tab in "x \t1" survives, which gives "x\t1".
    QTest::newRow("blanks removed, only blanks")
        << QStringLiteral(" y{2} + 3y ") << QStringLiteral("x \t1") << QStringLiteral("dy[2]")
        << QChar(QLatin1Char('y')) << 2 << QStringLiteral("y{2}+3y")
        << QStringLiteral("x\t1");
    QTest::newRow("blank right side becomes 0")
        << QStringLiteral("y{4}") << QStringLiteral("  ") << QStringLiteral("dy[4]")
        << QChar(QLatin1Char('y')) << 4 << QStringLiteral("y{4}") << QStringLiteral("0");
    // The letter is whatever stands in the tag's second place, so "d_[2]" yields an underscore
    // although the left side holds y and x.
    QTest::newRow("underscore kept")
        << QStringLiteral("y{2}+x{1}") << QStringLiteral("0") << QStringLiteral("d_[2]")
        << QChar(QLatin1Char('_')) << 2 << QStringLiteral("y{2}+x{1}") << QStringLiteral("0");
    QTest::newRow("no tag: NUL and order 0")
        << QStringLiteral("y+2") << QStringLiteral("0") << QString() << QChar(0) << 0
        << QStringLiteral("y+2") << QStringLiteral("0");
    // A tag without its closing bracket counts as no tag at all, so even the readable y is
    // dropped. In the next row the brackets are complete and only the digit is missing, and there
    // the letter stays while the order falls to 0.
    QTest::newRow("cut tag: NUL and order 0")
        << QStringLiteral("y{2}") << QStringLiteral("0") << QStringLiteral("dy[2")
        << QChar(0) << 0 << QStringLiteral("y{2}") << QStringLiteral("0");
    QTest::newRow("no digit in the tag: order 0")
        << QStringLiteral("y{2}") << QStringLiteral("0") << QStringLiteral("dy[x]")
        << QChar(QLatin1Char('y')) << 0 << QStringLiteral("y{2}") << QStringLiteral("0");
}

void TestSubmission::createEquation()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, tag);
    QFETCH(QChar, letter);
    QFETCH(int, order);
    QFETCH(QString, leftText);
    QFETCH(QString, rightText);

    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    input.tag = tag;
    input.conditionsApplied = true;
    // One condition is given whatever the order of the row. It must arrive unchanged, since
    // createEquation copies the conditions and does not compare their number with the order.
    input.conditions = {{0.5L, 2.0L}};
    const std::unique_ptr<Equation> equation = ::createEquation(input);
    QVERIFY(equation);
    QCOMPARE(equation->letter, letter);
    QCOMPARE(int(equation->order), order);
    // There is one token for each order from the highest down to 0: order 4 needs five, and order
    // 0 still needs one.
    QCOMPARE(equation->tokens.size(), order + 1);
    QCOMPARE(equation->leftText, leftText);
    QCOMPARE(equation->rightText, rightText);
    QVERIFY(equation->conditionsApplied);
    QCOMPARE(equation->conditions.size(), 1);
    // 0.5 has an exact binary form, so plain equality is enough here.
    QVERIFY(equation->conditions.at(0).point == 0.5L);
    // Creating the equation records nothing; the steps come only when the submission is run.
    QVERIFY(equation->steps.isEmpty());
}

void TestSubmission::supportedEquationReport()
{
    const Submitted result = submit(QStringLiteral("y{2}+3y{1}+2y"), QString());
    // These lines come before the solution stage and are fixed in number and order. A token is
    // written as its coefficient with six decimals, the letter, the order in braces and the
    // exponent, so 3y{1} becomes 3.000000y{1}^1.
    const QVector<QString> expected{
        QStringLiteral("original input: y{2}+3y{1}+2y = 0"),
        QStringLiteral("differentiate according to y"),
        QStringLiteral("symbolically expressed as: y''+3y'+2y = 0"),
        QStringLiteral("initial conditions: not set"),
        QStringLiteral("equation successfully parsed"),
        QStringLiteral("tokens: 1.000000y{2}^1, 3.000000y{1}^1, 2.000000y{0}^1"),
        QStringLiteral("type: ") + supportedSentence,
    };
    QVERIFY(result.steps.size() >= expected.size());
    // Only the beginning is compared, because the steps after the type line depend on what the
    // solution stage finds.
    QCOMPARE(result.steps.mid(0, expected.size()), expected);
    QVERIFY(result.outcome.classified);
    QVERIFY(result.outcome.solvable);
    QVERIFY(!result.outcome.parseFailed);
    QCOMPARE(result.outcome.typeSentence, supportedSentence);

    // The solution stage either shows the solution or, when none is found, the message.
    if (result.outcome.kind == ResultKind::Solution) {
        QVERIFY(result.outcome.resultText.startsWith(
            QStringLiteral("<span style=\"font-size:14pt; font-weight:bold;\">y = ")));
        QVERIFY(result.outcome.resultText.endsWith(QStringLiteral("</span>")));
        // The message must be absent from the end of a solved report; otherwise the steps would
        // contradict the result text.
        QVERIFY(result.steps.last() != unsupportedEquationText);
    } else {
        QCOMPARE(result.outcome.kind, ResultKind::Message);
        QCOMPARE(result.outcome.resultText, unsupportedEquationText);
        QCOMPARE(result.steps.last(), unsupportedEquationText);
        // Without a solution exactly one step follows the type line, and it is the message itself.
        QCOMPARE(result.steps.size(), expected.size() + 1);
    }
}

void TestSubmission::conditionsLine_data()
{
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("line");

    // The place of a condition in the list gives the order of its derivative: the first is for y,
    // the second for y'. Whether they are applied changes nothing but the suffix of the line.
    QTest::newRow("applied") << true
                             << QStringLiteral("initial conditions: y(0) = 1, y'(0.5) = -2.25");
    QTest::newRow("not applied")
        << false << QStringLiteral("initial conditions: y(0) = 1, y'(0.5) = -2.25 (not applied)");
}

void TestSubmission::conditionsLine()
{
    QFETCH(bool, applied);
    QFETCH(QString, line);
    const Submitted result = submit(QStringLiteral("y{2}+y"), QStringLiteral("0"),
                                    {{0.0L, 1.0L}, {0.5L, -2.25L}}, applied);
    // The length is checked first because at(3) on a shorter list would abort the program instead
    // of failing the test.
    QVERIFY(result.steps.size() >= 4);
    QCOMPARE(result.steps.at(3), line);
}

// An order the left side leaves out is a zero term of the same function, not a NUL character.
void TestSubmission::tokensOfMissingOrders()
{
    // Orders 2 and 0 are missing here, so the four coefficients from the highest order down are 1,
    // 0, -1 and 0.
    const Submitted result = submit(QStringLiteral("y{3}-y{1}"), QString());
    QVERIFY(result.steps.contains(
        QStringLiteral("tokens: 1.000000y{3}^1, 0.000000y{2}^1, -1.000000y{1}^1, 0.000000y{0}^1")));
}

// Marks with two letters ask for two unknown functions; the submission is refused with the
// side as it would be with one letter.
void TestSubmission::moreVariables()
{
    const Submitted result = submit(QStringLiteral("y{2} + x{1}"), QString());
    QCOMPARE(result.outcome.kind, ResultKind::Refused);
    // The message repeats the left side with its blanks, and x{1} turned into y{1}: the letter of
    // the first mark wins.
    QCOMPARE(result.outcome.resultText,
             QStringLiteral("parsing error: every derivative must use the same letter: "
                            "y{2} + y{1}"));
    QVERIFY(result.steps.isEmpty());
    QVERIFY(!result.outcome.classified);
    QVERIFY(!result.matrix.available);
}

void TestSubmission::parseFailure()
{
    const Submitted result = submit(QStringLiteral("y{2}+2xy"), QStringLiteral("0"));
    const QVector<QString> expected{
        QStringLiteral("original input: y{2}+2xy = 0"),
        QStringLiteral("differentiate according to y"),
        QStringLiteral("symbolically expressed as: y''+2xy = 0"),
        QStringLiteral("initial conditions: not set"),
    };
    // The whole list is compared, which also proves that nothing is recorded after the failure: no
    // "equation successfully parsed" line, and no step with the message, unlike an unsupported
    // type.
    QCOMPARE(result.steps, expected);
    QCOMPARE(result.outcome.kind, ResultKind::Message);
    QCOMPARE(result.outcome.resultText, QStringLiteral("expression could not be parsed"));
    // Kind Message is shared with an equation that parses but cannot be solved; parseFailed and
    // classified tell the two apart.
    QVERIFY(result.outcome.parseFailed);
    QVERIFY(!result.outcome.classified);
    QVERIFY(!result.matrix.available);
}

void TestSubmission::unsupportedTypeResetsMatrix()
{
    // The factor x before y{2} makes the coefficients non-constant. The equation parses and is
    // classified, so both the type line and the message appear, but the matrix must end up
    // unavailable and without cells.
    const Submitted result = submit(QStringLiteral("xy{2}+y"), QStringLiteral("0"));
    QCOMPARE(result.steps.at(result.steps.size() - 2),
             QStringLiteral("type: 2nd order linear homogeneous ordinary differential equation "
                            "with non-constant coefficients "));
    QCOMPARE(result.steps.last(), unsupportedEquationText);
    QCOMPARE(result.outcome.kind, ResultKind::Message);
    QCOMPARE(result.outcome.resultText, unsupportedEquationText);
    QVERIFY(result.outcome.classified);
    QVERIFY(!result.outcome.solvable);
    QVERIFY(!result.matrix.available);
    QVERIFY(result.matrix.cells.isEmpty());
}

void TestSubmission::regroupingGoesOnOrStops_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QStringList>("regroupings");
    QTest::addColumn<bool>("stopped");

    // The term moved last is never checked: 2e3 goes through on its own, and only a second
    // move makes the right side that held -2e3 fail against the letter e.
    QTest::newRow("letter e, one move goes on")
        << QStringLiteral("e{2}+2e3") << QString()
        << QStringList{QStringLiteral("regrouping: e{2} = -2e3")} << false;
    QTest::newRow("letter e, second move stops")
        << QStringLiteral("e{2}+2e3+1e2") << QString()
        << QStringList{QStringLiteral("regrouping: e{2}+1e2 = -2e3"),
                       QStringLiteral("regrouping: e{2} = -2e3-1e2")}
        << true;
    // A moved term changes its sign and is appended to what was typed: x becomes x-3x and then
    // x-3x+4. A blank right side is replaced instead, which is why the rows above show -2e3 and
    // not 0-2e3.
    QTest::newRow("two moves onto a typed right side")
        << QStringLiteral("y{2} + 3x - 4") << QStringLiteral(" x ")
        << QStringList{QStringLiteral("regrouping: y{2}-4 = x-3x"),
                       QStringLiteral("regrouping: y{2} = x-3x+4")}
        << false;
}

void TestSubmission::regroupingGoesOnOrStops()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QStringList, regroupings);
    QFETCH(bool, stopped);

    const Submitted result = submit(left, right);
    QStringList found;
    for (const QString &step : result.steps) {
        if (step.startsWith(QStringLiteral("regrouping: ")))
            found << step;
    }
    // Comparing the full list fixes the order of the moves and shows that no further term is moved
    // after a stop.
    QCOMPARE(found, regroupings);
    if (stopped) {
        QCOMPARE(result.outcome.kind, ResultKind::Stopped);
        // The reason is the message the window's checks show for the fields after the move.
        QCOMPARE(result.outcome.resultText,
                 parseErrorText(MisplacedVariable, QLatin1Char('e')));
        // The move that led to the stop is still recorded, so the reader sees the fields the
        // reason refers to.
        QCOMPARE(result.steps.last(), regroupings.last());
        QVERIFY(!result.matrix.available);
    } else {
        QVERIFY(result.outcome.kind != ResultKind::Stopped);
        QVERIFY(result.outcome.classified);
        // Each row that goes on leaves something other than 0 on the right, so the type must be
        // nonhomogeneous.
        QVERIFY(result.outcome.typeSentence.contains(QStringLiteral(" nonhomogeneous ")));
    }
}

void TestSubmission::inputTheWindowRefusesIsNotSubmitted_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("conditionCount");
    QTest::newRow("right side holding the letter") << QStringLiteral("y{1}+2") << QStringLiteral("y") << 0;
    QTest::newRow("no derivative mark") << QStringLiteral("3y") << QString() << 0;
    // Order 2 takes two conditions, and one is given.
    QTest::newRow("conditions of another order") << QStringLiteral("y{2}+y") << QString() << 1;
}

void TestSubmission::inputTheWindowRefusesIsNotSubmitted()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, conditionCount);
    // The vector is built from a count, so its conditions hold default values; only their number
    // matters here.
    const Submitted result = submit(left, right, QVector<InitialCondition>(conditionCount), true);
    QCOMPARE(result.outcome.kind, ResultKind::Refused);
    // The wording of the reason is left open, but it must not be empty, since there are no steps
    // that could explain the refusal.
    QVERIFY(!result.outcome.resultText.isEmpty());
    QVERIFY(result.steps.isEmpty());
}

void TestSubmission::goOnSeesEveryRegrouping()
{
    SubmitInput input;
    input.leftField = QStringLiteral("y{2}+3x-4");
    // The tag is written by hand because createEquation is called directly here and takes letter
    // and order from it.
    input.tag = QStringLiteral("dy[2]");
    const std::unique_ptr<Equation> equation = ::createEquation(input);
    MatrixData matrix;
    QStringList asked;
    const SubmitOutcome outcome = runSubmission(
        equation.get(), &matrix, [&asked](const QString &left, const QString &right) {
            asked << left + QStringLiteral(" = ") + right;
            return false;
        });
    // The callback receives both sides as they stand after the move. Its false answer ends the run
    // at once, so it is asked about 3x but never about -4, which stays on the left.
    QCOMPARE(asked, QStringList{QStringLiteral("y{2}-4 = -3x")});
    QCOMPARE(outcome.kind, ResultKind::Stopped);
    QCOMPARE(equation->steps.size(), 3);
    QCOMPARE(stepText(equation->steps.last()), QStringLiteral("regrouping: y{2}-4 = -3x"));
}

// The function is given the new left side and the right side from before the move, so the term
// just moved is not part of what it checks.
void TestSubmission::regroupingKeepsInputValid_data()
{
    QTest::addColumn<QString>("newLeft");
    QTest::addColumn<QString>("previousRight");
    QTest::addColumn<bool>("goesOn");

    QTest::newRow("letter e after the first move") << QStringLiteral("e{2}") << QStringLiteral("0")
                                                   << true;
    QTest::newRow("letter e, previous right holds 2e3")
        << QStringLiteral("e{2}") << QStringLiteral("-2e3") << false;
    QTest::newRow("other letter on the right") << QStringLiteral("y{2}")
                                               << QStringLiteral(" x + 3 ") << true;
    QTest::newRow("empty left side") << QString() << QStringLiteral("0") << false;
    // The left side has no mark and so forbids no letter; it is the mark x{1} on the right that
    // fails.
    QTest::newRow("previous right side failing its own check")
        << QStringLiteral("y") << QStringLiteral("x{1}") << false;
    QTest::newRow("left side with a lone brace") << QStringLiteral("y{2}{")
                                                 << QStringLiteral("0") << false;
    // The tag comes from the new left side: without a mark no letter is forbidden.
    QTest::newRow("left side without marks forbids nothing") << QStringLiteral("y")
                                                             << QStringLiteral("y") << true;
    // Marks with different letters fail the left side's own check.
    QTest::newRow("mixed letters stop") << QStringLiteral("y{2}+x{1}") << QStringLiteral("x+y")
                                        << false;
}

void TestSubmission::regroupingKeepsInputValid()
{
    QFETCH(QString, newLeft);
    QFETCH(QString, previousRight);
    QFETCH(bool, goesOn);
    QCOMPARE(::regroupingKeepsInputValid(newLeft, previousRight), goesOn);
}

// The guiless main creates a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSubmission)
#include "tst_submission.moc"
