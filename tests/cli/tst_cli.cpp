/*
 * Starts the command-line program as a child process and checks its exit code, both output streams
 * and the JSON it writes. Expected values come from worked mathematics or from the same engine run
 * inside the test, so agreement with the engine and correctness of the numbers are checked apart.
 * Exit code 0 stands for a full answer, 1 for a message or a stop, 2 for refused input and 3 for a
 * partial answer. Numbers are compared bit for bit through strtold, which needs the C numeric
 * locale that initTestCase() sets before the other tests run.
 */
#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/programstrings.h"
#include "solution/submission.h"
#include "writers/steptext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace {

// What one run of the program left behind. A default-constructed value stands for a run that did
// not end normally.
struct Run
{
    // Stays -1 when the program did not start, crashed or ran out of time, a value that no test
    // expects.
    int exitCode = -1;
    QStringList out;    // standard output, one entry per line
    QString err;        // standard error, trimmed
    // The bytes before decoding and splitting; parsedJson() reads these, so the JSON does not
    // depend on how the lines were cut.
    QByteArray rawOut;
};

// Runs the program to its end with the given arguments and collects both streams. No shell is
// involved, so braces, blanks and carets in an equation arrive as they are written here.
Run runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TARNWICK_CLI_PATH), arguments);
    Run run;
    // waitForFinished also returns false when the program could not be started, so one test covers
    // a missing program, a crash and a run of more than 60 seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.rawOut = process.readAllStandardOutput();
    // With its size: fromUtf8(QByteArray) would stop at a NUL.
    run.out = QString::fromUtf8(run.rawOut.constData(), run.rawOut.size()).split(u'\n');
    // Text that ends in a line break splits into one empty entry too many: "a\nb\n" gives "a", "b"
    // and "". Output of no bytes splits into a single empty entry, so it ends up as an empty list
    // here, which refusedInput() relies on.
    if (run.out.last().isEmpty())
        run.out.removeLast();
    // Without the final line break, so that tests can compare whole messages and an empty stream
    // equals QString().
    run.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return run;
}

// What the engine itself reports for the input, the way the main window submits it.
struct EngineRun
{
    // Texts of the steps, still with their HTML markup, as the html and json formats give them.
    QVector<QString> steps;
    SubmitOutcome outcome;
    QVector<Root> roots;
    // Filled by runSubmission() through a pointer; its cells may be read when available is true.
    MatrixData matrix;
};

// Solves the problem inside the test process, as the reference for what the program prints. The
// index of a condition in the list is the order of the derivative it fixes.
EngineRun runEngine(const QString &left, const QString &right,
                    const QVector<InitialCondition> &conditions, bool applied)
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = submittedRightSide(right);
    // Derived from the left side alone, as the program too is given no variable by its arguments.
    input.tag = diffVariableTag(left, nullptr);
    input.conditionsApplied = applied;
    input.conditions = conditions;
    EngineRun run;
    const std::unique_ptr<Equation> equation = createEquation(input);
    // No equation leaves the steps empty. Callers check that there are steps, so that two empty
    // lists cannot pass for agreement.
    if (!equation)
        return run;
    // The check answers true whatever it is given, so this helper does not halt while terms are
    // regrouped; that stop is tested through the program in regroupingStop().
    run.outcome = runSubmission(equation.get(), &run.matrix,
                                [](const QString &, const QString &) { return true; });
    // Steps and roots are copied out after the submission has filled them and before the equation
    // is destroyed on return.
    run.steps = stepTexts(equation->steps);
    run.roots = equation->roots;
    return run;
}

// Reads the whole standard output as one JSON object. Broken JSON gives a warning with the
// parser's reason and an empty object, so the caller's comparisons fail with that reason already
// in the log.
QJsonObject parsedJson(const Run &run)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(run.rawOut, &error).object();
    if (error.error != QJsonParseError::NoError)
        qWarning("%s", qPrintable(error.errorString()));
    return object;
}

// A value that is no array gives an empty list, and an item that is no string gives an empty
// entry, so a wrong type shows up in the comparison that follows.
QStringList stringList(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array)
        list.append(item.toString());
    return list;
}

// Bit-exact: the JSON promises the full 80-bit value, not a close one.
bool readsBackAs(const QJsonValue &value, long double expected)
{
    // The program writes its long numbers as JSON strings. A plain JSON number makes toString()
    // return an empty text and fails here, as it should: a JSON parser would take it as a double
    // and lose the low bits.
    const QByteArray text = value.toString().toLatin1();
    char *end = nullptr;
    const long double number = std::strtold(text.constData(), &end);
    // The whole text must be a number, so anything left after it fails. The sign bit is compared
    // as well, because 0.0 == -0.0 is true although the two differ in their bits.
    const bool exact = !text.isEmpty() && *end == '\0' && number == expected
                       && std::signbit(number) == std::signbit(expected);
    // 21 significant digits are enough to tell any two 80-bit values apart, so the warning shows
    // the difference even in the last bit.
    if (!exact)
        qWarning("%s does not read back as %.21Lg", text.constData(), expected);
    return exact;
}

// The type as the steps state it, without the "type: " that precedes it there.
const QString secondOrderType = QStringLiteral(
    "2nd order linear homogeneous ordinary differential equation with constant coefficients");
// The notation of the steps: no '*' between constant and exponential, and no blanks around the
// plus.
const QString superposition = QStringLiteral("y = c1e^(-2x)+c2e^(-x)");
// The same function as the result line writes it from its values, for other programs to read.
const QString generalSolution = QStringLiteral("y = c1*e^(-2x) + c2*e^(-x)");

} // namespace

// QTest calls initTestCase() first and then the other slots in the order of their declaration,
// each _data slot before the test it feeds. Apart from the locale the tests share no state: each
// starts its own processes, so one can be run alone by name.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void solvedAsText();
    void solvedAsHtmlMatchesEngine();
    void solvedAsJsonMatchesEngine();
    void conditionsAppliedOrNot();
    void particularSolution();
    void resonantRightSide();
    void partialAnswers_data();
    void partialAnswers();
    void batchAnswersEveryLine();
    void batchInParallelAsInSeries_data();
    void batchInParallelAsInSeries();
    void batchAnswersBeforeTheInputEnds_data();
    void batchAnswersBeforeTheInputEnds();
    void batchOptions_data();
    void batchOptions();
    void batchProblemLines_data();
    void batchProblemLines();
    void conditionsInFullPrecision();
    void tinyNumbersKeepTheirDigits_data();
    void tinyNumbersKeepTheirDigits();
    void determinantBelowRounding();
    void sidesAsTyped();
    void messages_data();
    void messages();
    void regroupingStop();
    void refusedInput_data();
    void refusedInput();
    void helpAndVersion_data();
    void helpAndVersion();
};

// Prepares what the other tests depend on. A failure here makes QTest skip them all, so a missing
// program is reported once, by its path, and not as an exit code of -1 in test after test.
void TestCli::initTestCase()
{
    // strtold follows this setting. Under a locale with a decimal comma it would stop at the point
    // and read "0.1" as 0. It is set here since Qt may take over the locale of the environment
    // when the application object is created.
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY2(QFile::exists(QStringLiteral(TARNWICK_CLI_PATH)), TARNWICK_CLI_PATH);
}

// Checks the text format from both ends: the first four lines by index from the start, the closing
// lines by index from the end, and the ones between by content, since their number depends on the
// steps.
void TestCli::solvedAsText()
{
    const Run run = runCli({QStringLiteral("y{2}+3y{1}+2y")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // Guards the fixed indices below; at() on a shorter list would abort the test program.
    QVERIFY(run.out.size() > 8);
    QCOMPARE(run.out.at(0), QStringLiteral("original input: y{2}+3y{1}+2y = 0"));
    QCOMPARE(run.out.at(1), QStringLiteral("differentiate according to y"));
    QCOMPARE(run.out.at(2), QStringLiteral("symbolically expressed as: y''+3y'+2y = 0"));
    QCOMPARE(run.out.at(3), QStringLiteral("initial conditions: not set"));
    QVERIFY(run.out.contains(QStringLiteral("type: ") + secondOrderType));
    QVERIFY(run.out.contains(QStringLiteral("according to Principle of superposition: ")
                             + superposition));
    // Without conditions too the fundamental set's Wronskian: e^(-2x), e^(-x) and their
    // derivatives at 0 give 1 * (-1) - 1 * (-2).
    QVERIFY(run.out.contains(QStringLiteral("wronskian: W(0) = 1 (see fundamental matrix)")));
    // The general solution, its check, the long-term behaviour and the damping, then the result.
    QCOMPARE(run.out.at(run.out.size() - 5), QStringLiteral("general solution: ") + superposition);
    // Counting from the end, 5 is the general solution, 4 its check, 3 the long-term behaviour, 2
    // the damping and 1 the result.
    QVERIFY(run.out.at(run.out.size() - 4).startsWith(QLatin1String("check: substituting ")));
    QCOMPARE(run.out.last(), generalSolution);
    // Text output is for a terminal, so neither a tag such as <sub> nor an entity such as &lt; may
    // be left over from the HTML of the steps.
    for (const QString &line : run.out)
        QVERIFY2(!line.contains(u'<') && !line.contains(u'&'), qPrintable(line));
}

// The html format must be the engine's steps, one per line and unchanged, with the result after
// them. The lists are compared whole, so an added, missing or reordered line fails.
void TestCli::solvedAsHtmlMatchesEngine()
{
    const Run run = runCli({QStringLiteral("-f"), QStringLiteral("html"),
                            QStringLiteral("y{2}+3y{1}+2y")});
    QCOMPARE(run.exitCode, 0);
    const EngineRun engine = runEngine(QStringLiteral("y{2}+3y{1}+2y"), QString(), {}, false);
    QVERIFY(!engine.steps.isEmpty());
    QStringList expected = engine.steps.toList();
    // The result is written out by hand and not taken from the engine, which fixes its font and
    // its markup.
    expected.append(QStringLiteral("<span style=\"font-size:14pt; font-weight:bold;\">y = "
                                   "c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>e<sup>-x</sup>"
                                   "</span>"));
    QCOMPARE(run.out, expected);
}

// Compares the JSON report member by member with the engine's own run of the same problem. Texts
// must be equal, and roots and matrix cells must match in every bit.
void TestCli::solvedAsJsonMatchesEngine()
{
    // Irrational roots and condition points off 0, so every number has all 64 bits in use.
    const QString left = QStringLiteral("y{2}+y{1}-y");
    // The program reads its conditions from their decimals in 80 bits.
    const long double point = std::strtold("0.1", nullptr);
    const long double slope = std::strtold("0.3", nullptr);
    // Both conditions are at the same point: the first is y(0.1) = 1, the second y'(0.1) = 0.3.
    QVector<InitialCondition> conditions{{point, 1.0L}, {point, slope}};
    // The decimals as typed go with them, as the command line keeps them for the exact answer.
    conditions[0].pointText = conditions[1].pointText = QStringLiteral("0.1");
    // The value texts must be the ones passed to the program below. With other decimals the exact
    // answer, and so the steps, could differ although the numbers agree.
    conditions[0].valueText = QStringLiteral("1");
    conditions[1].valueText = QStringLiteral("0.3");
    // Uses the long form of the format option and both spellings of the condition option, so all
    // three are covered by one run.
    const Run run = runCli({QStringLiteral("--format=json"), QStringLiteral("-c"),
                            QStringLiteral("0.1:1"), QStringLiteral("--condition"),
                            QStringLiteral("0.1:0.3"), left});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QJsonObject json = parsedJson(run);
    const EngineRun engine = runEngine(left, QString(), conditions, true);
    QVERIFY(!engine.steps.isEmpty());

    QCOMPARE(json.value(QStringLiteral("left")).toString(), left);
    // No right side was given; the report states it as 0.
    QCOMPARE(json.value(QStringLiteral("right")).toString(), QStringLiteral("0"));
    QCOMPARE(stringList(json.value(QStringLiteral("steps"))), engine.steps.toList());
    const QJsonObject result = json.value(QStringLiteral("result")).toObject();
    QCOMPARE(result.value(QStringLiteral("kind")).toString(), QStringLiteral("solution"));
    QCOMPARE(result.value(QStringLiteral("html")).toString(), engine.outcome.resultText);
    QCOMPARE(json.value(QStringLiteral("type")).toString(),
             QStringLiteral("2nd order linear homogeneous ordinary differential equation with "
                            "constant coefficients"));
    QCOMPARE(json.value(QStringLiteral("solvable")), QJsonValue(true));

    const QJsonArray roots = json.value(QStringLiteral("roots")).toArray();
    QCOMPARE(roots.size(), 2);
    QCOMPARE(engine.roots.size(), 2);
    // Real and imaginary parts are compared even though both roots are real, since the report
    // gives both for each root.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(readsBackAs(roots.at(i).toObject().value(QStringLiteral("re")),
                            engine.roots.at(i).re));
        QVERIFY(readsBackAs(roots.at(i).toObject().value(QStringLiteral("im")),
                            engine.roots.at(i).im));
    }
    // The roots are (-1 -+ sqrt 5) / 2, the smaller first.
    const long double smaller = (-1.0L - sqrtl(5.0L)) / 2.0L;
    // The loop above shows that program and engine agree; this shows that the engine is right, and
    // that the smaller root, -1.618..., comes first. The tolerance allows for rounding in the last
    // digits.
    QVERIFY(fabsl(engine.roots.at(0).re - smaller) < 1e-15L);

    // Without this, a matrix the engine did not compute would be compared as an empty one.
    QVERIFY(engine.matrix.available);
    const QJsonArray matrix = json.value(QStringLiteral("matrix")).toArray();
    QCOMPARE(matrix.size(), engine.matrix.cells.size());
    // The sizes are compared before the cells at both levels, so the indices are valid on either
    // side.
    for (int r = 0; r < matrix.size(); ++r) {
        const QJsonArray row = matrix.at(r).toArray();
        QCOMPARE(row.size(), engine.matrix.cells.at(r).size());
        for (int c = 0; c < row.size(); ++c)
            QVERIFY(readsBackAs(row.at(c), engine.matrix.cells.at(r).at(c)));
    }
}

// Runs one problem with its conditions in force and then with --not-applied. In the second case
// the conditions are still shown, but the answer keeps its free constants; the matrix and the
// Wronskian stay the same.
void TestCli::conditionsAppliedOrNot()
{
    // The order of the -c options matters: the first gives y(0), the second y'(0).
    const QStringList conditions{QStringLiteral("-c"), QStringLiteral("0:1"),
                                 QStringLiteral("-c"), QStringLiteral("0:0"),
                                 QStringLiteral("y{2}+3y{1}+2y")};
    const Run applied = runCli(conditions);
    QCOMPARE(applied.exitCode, 0);
    QVERIFY(applied.out.contains(QStringLiteral("initial conditions: y(0) = 1, y'(0) = 0")));
    // c1 = -1 and c2 = 2 solve c1 + c2 = 1, -2 c1 - c2 = 0.
    QCOMPARE(applied.out.last(), QStringLiteral("y = -e^(-2x) + 2e^(-x)"));

    const Run json = runCli(QStringList{QStringLiteral("-f"), QStringLiteral("json")}
                            + conditions);
    const QJsonArray matrix = parsedJson(json).value(QStringLiteral("matrix")).toArray();
    QCOMPARE(matrix.size(), 2);
    // Row r holds the derivatives of order r at 0, and each column belongs to one function. For
    // e^(-2x) and e^(-x) this gives 1 and 1, then -2 and -1. All four are exact in binary, so they
    // can be compared bit for bit.
    QVERIFY(readsBackAs(matrix.at(0).toArray().at(0), 1.0L));
    QVERIFY(readsBackAs(matrix.at(0).toArray().at(1), 1.0L));
    QVERIFY(readsBackAs(matrix.at(1).toArray().at(0), -2.0L));
    QVERIFY(readsBackAs(matrix.at(1).toArray().at(1), -1.0L));
    // W = 1 * (-1) - 1 * (-2); Cramer's rule then gives c1 = -1 and c2 = 2 exactly.
    QVERIFY(readsBackAs(parsedJson(json).value(QStringLiteral("wronskian")), 1.0L));
    // The constants are in the order of the matrix columns: first that of e^(-2x), then that of
    // e^(-x).
    const QJsonArray constants = parsedJson(json).value(QStringLiteral("constants")).toArray();
    QCOMPARE(constants.size(), 2);
    QVERIFY(readsBackAs(constants.at(0), -1.0L));
    QVERIFY(readsBackAs(constants.at(1), 2.0L));

    const Run notApplied = runCli(QStringList{QStringLiteral("--not-applied")} + conditions);
    QCOMPARE(notApplied.exitCode, 0);
    QVERIFY(notApplied.out.contains(
        QStringLiteral("initial conditions: y(0) = 1, y'(0) = 0 (not applied)")));
    // With the conditions left out of the answer, the closing lines are the same as in
    // solvedAsText(), where no conditions were given.
    QCOMPARE(notApplied.out.at(notApplied.out.size() - 5),
             QStringLiteral("general solution: ") + superposition);
    QCOMPARE(notApplied.out.last(), generalSolution);

    // This time with the format joined to its option, -fjson, which must mean the same as -f json.
    const Run notAppliedJson = runCli(
        QStringList{QStringLiteral("--not-applied"), QStringLiteral("-fjson")} + conditions);
    QCOMPARE(notAppliedJson.exitCode, 0);
    const QJsonObject object = parsedJson(notAppliedJson);
    QVERIFY(object.contains(QStringLiteral("roots")));
    // The fundamental set's matrix and Wronskian do not depend on the conditions: at 0 they are
    // those above.
    QCOMPARE(object.value(QStringLiteral("matrix")).toArray(), matrix);
    QVERIFY(readsBackAs(object.value(QStringLiteral("wronskian")), 1.0L));
    // Nothing has fixed c1 and c2, so the member is left out and not given as zeros.
    QVERIFY(!object.contains(QStringLiteral("constants")));
}

// Follows a polynomial right side through text and JSON: first a case whose numbers are all exact
// in binary, then one with a factor x and inexact coefficients, and last two cases that have no
// particular solution to report.
void TestCli::particularSolution()
{
    // y'' - 3y' + 2y = 2x^2 has y_p = x^2 + 3x + 3.5. With y(0) = y'(0) = 0 the homogeneous part
    // meets -3.5 and -3: c1 + c2 = -3.5 and c1 + 2 c2 = -3, so c1 = -4 and c2 = 0.5, all exact.
    const QStringList arguments{QStringLiteral("-c"), QStringLiteral("0:0"),
                                QStringLiteral("-c"), QStringLiteral("0:0"),
                                QStringLiteral("y{2}-3y{1}+2y"), QStringLiteral("2x^2")};
    const Run text = runCli(arguments);
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(text.out.last(),
             QStringLiteral("y = -4e^(x) + 0.5e^(2x) + 3.5 + 3x + x^2"));

    const Run json = runCli(QStringList{QStringLiteral("-fjson")} + arguments);
    QCOMPARE(json.exitCode, 0);
    const QJsonObject object = parsedJson(json);
    const QJsonObject particular = object.value(QStringLiteral("particular")).toObject();
    // keys() returns the names in sorted order, so this list is both complete and stable: a
    // further member in the report would fail here.
    QCOMPARE(particular.keys(), (QStringList{QStringLiteral("coefficients"),
                                             QStringLiteral("power")}));
    // The exponent s of the factor x^s in front of the polynomial. The roots are 1 and 2, and
    // since 0 is not among them no factor is needed.
    QCOMPARE(particular.value(QStringLiteral("power")), QJsonValue(0));
    // Lowest power first: 3.5, 3 and 1 stand for 3.5 + 3x + x^2.
    const QJsonArray coefficients = particular.value(QStringLiteral("coefficients")).toArray();
    QCOMPARE(coefficients.size(), 3);
    QVERIFY(readsBackAs(coefficients.at(0), 3.5L));
    QVERIFY(readsBackAs(coefficients.at(1), 3.0L));
    QVERIFY(readsBackAs(coefficients.at(2), 1.0L));
    // In the order of the roots 1 and 2, so -4 belongs to e^x and 0.5 to e^(2x).
    const QJsonArray constants = object.value(QStringLiteral("constants")).toArray();
    QCOMPARE(constants.size(), 2);
    QVERIFY(readsBackAs(constants.at(0), -4.0L));
    QVERIFY(readsBackAs(constants.at(1), 0.5L));

    // y'' + y' = 0.1x + 1 has y_p = x (0.9 + 0.05x): s = 1, and coefficients with no exact
    // binary value, read back bit for bit against the engine's own record.
    const Run power = runCli({QStringLiteral("-fjson"), QStringLiteral("y{2}+y{1}"),
                              QStringLiteral("0.1x+1")});
    // Putting y_p = 0.9x + 0.05x^2 into the equation gives 0.1 + (0.9 + 0.1x) = 0.1x + 1, the
    // right side as given.
    QCOMPARE(power.exitCode, 0);
    const QJsonObject powerParticular =
        parsedJson(power).value(QStringLiteral("particular")).toObject();
    // r^2 + r has 0 as a simple root, so a constant already solves the homogeneous equation and
    // the polynomial is multiplied by x once.
    QCOMPARE(powerParticular.value(QStringLiteral("power")), QJsonValue(1));
    // The engine is called directly because runEngine() does not hand back the record of the
    // particular solution, which is needed here.
    SubmitInput input;
    input.leftField = QStringLiteral("y{2}+y{1}");
    input.rightField = QStringLiteral("0.1x+1");
    // Must fit the left side typed above; runEngine() would derive it.
    input.tag = QStringLiteral("dy[2]");
    const std::unique_ptr<Equation> equation = createEquation(input);
    MatrixData matrix;
    runSubmission(equation.get(), &matrix, RegroupCheck());
    QVERIFY(equation->particular.found);
    const QJsonArray powerCoefficients =
        powerParticular.value(QStringLiteral("coefficients")).toArray();
    // Compared first, so that the loop below cannot read past the end of the engine's list.
    QCOMPARE(powerCoefficients.size(), equation->particular.coefficients.size());
    for (int k = 0; k < powerCoefficients.size(); ++k)
        QVERIFY(readsBackAs(powerCoefficients.at(k), equation->particular.coefficients.at(k)));
    QCOMPARE(powerCoefficients.size(), 2);
    // Equal bits show that both sides agree; the distance to 0.9 and 0.05 shows that the values
    // are the right ones. An exact comparison with the literals would fail on harmless rounding.
    QVERIFY(fabsl(equation->particular.coefficients.at(0) - 0.9L) < 1e-15L);
    QVERIFY(fabsl(equation->particular.coefficients.at(1) - 0.05L) < 1e-15L);

    // Homogeneous, or a right side that is no polynomial in x: no particular member, and the
    // result names the homogeneous solution as such.
    const Run homogeneous = runCli({QStringLiteral("-fjson"), QStringLiteral("y{2}+y")});
    QVERIFY(!parsedJson(homogeneous).contains(QStringLiteral("particular")));
    const Run parameter = runCli({QStringLiteral("-fjson"), QStringLiteral("y{2}+y"),
                                  QStringLiteral("a")});
    // Only the homogeneous part: a partial answer.
    QCOMPARE(parameter.exitCode, 3);
    const QJsonObject parameterObject = parsedJson(parameter);
    QCOMPARE(parameterObject.value(QStringLiteral("result")).toObject()
                 .value(QStringLiteral("kind")).toString(),
             QStringLiteral("partial"));
    QVERIFY(!parameterObject.contains(QStringLiteral("particular")));
    // The name y_h in place of y tells the reader that the homogeneous part is all that was found.
    QCOMPARE(parameterObject.value(QStringLiteral("result")).toObject()
                 .value(QStringLiteral("html")).toString(),
             QStringLiteral("<span style=\"font-size:14pt; font-weight:bold;\">y<sub>h</sub> = "
                            "c<sub>1</sub>sin(x)+c<sub>2</sub>cos(x)</span>"));
}

// y'' + y = sin x resonates with the roots +-i: y_p = -(x/2) cos x, since
// (x cos x)'' = -2 sin x - x cos x. The text gives it, and the JSON lists its term.
void TestCli::resonantRightSide()
{
    // The right side repeats a solution of the homogeneous equation, so the trial solution needs a
    // factor x.
    const QStringList arguments{QStringLiteral("y{2}+y"), QStringLiteral("sin(x)")};
    const Run text = runCli(arguments);
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(text.out.last(), QStringLiteral("y = c1*sin(x) + c2*cos(x) - 0.5x*cos(x)"));

    const Run json = runCli(QStringList{QStringLiteral("-fjson")} + arguments);
    QCOMPARE(json.exitCode, 0);
    // Two terms carry the free constants and the particular term comes after them, at index 2.
    const QJsonArray terms = parsedJson(json).value(QStringLiteral("terms")).toArray();
    QCOMPARE(terms.size(), 3);
    const QJsonObject particular = terms.at(2).toObject();
    // Together these members spell -0.5 * x^1 * cos(1x): coefficient -0.5, power 1, frequency 1.
    // The constant number 0 says that neither c1 nor c2 multiplies it.
    QVERIFY(readsBackAs(particular.value(QStringLiteral("coefficient")), -0.5L));
    QCOMPARE(particular.value(QStringLiteral("constant")).toInt(), 0);
    QCOMPARE(particular.value(QStringLiteral("power")).toInt(), 1);
    QVERIFY(readsBackAs(particular.value(QStringLiteral("freq")), 1.0L));
    QCOMPARE(particular.value(QStringLiteral("trig")).toString(), QStringLiteral("cos"));
}

// Exit 3 and the kind "partial" whenever the stated problem is not answered in full; the
// answer that is given still passed its check.
void TestCli::partialAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no particular solution for a parameter")
        << QStringList{QStringLiteral("y{2}+y"), QStringLiteral("a")};
    // Here e^(-2x) is e^(-20000), about 10^-8686, so its constant would have to be near 10^8686.
    // An 80-bit number ends near 10^4932, so the constants cannot be given.
    QTest::newRow("constants beyond the range at x = 10000")
        << QStringList{QStringLiteral("-c"), QStringLiteral("10000:1"), QStringLiteral("-c"),
                       QStringLiteral("10000:0"), QStringLiteral("y{2}+3y{1}+2y")};
}

// Runs each row as text and as JSON, since the exit code must not depend on the format.
void TestCli::partialAnswers()
{
    QFETCH(QStringList, arguments);
    const Run text = runCli(arguments);
    QCOMPARE(text.exitCode, 3);
    const Run json = runCli(QStringList{QStringLiteral("-fjson")} + arguments);
    QCOMPARE(json.exitCode, 3);
    const QJsonObject object = parsedJson(json);
    QCOMPARE(object.value(QStringLiteral("result")).toObject().value(QStringLiteral("kind"))
                 .toString(),
             QStringLiteral("partial"));
    // The member is missing when the constants are not determined, so a reader cannot take a
    // placeholder for a result.
    QVERIFY(!object.contains(QStringLiteral("constants")));
    // Partial means incomplete, not doubtful: the part that is given was put back into the
    // equation and held.
    QCOMPARE(object.value(QStringLiteral("check")).toObject().value(QStringLiteral("passed"))
                 .toBool(),
             true);
}

namespace {

// tarnwick-cli --batch and the arguments with input on its standard input: the exit code and
// the output as written.
int runBatchRaw(const QByteArray &input, const QStringList &arguments, QByteArray *output)
{
    // On failure the result is -1 and *output is left as it was; it is set after a normal exit and
    // not before.
    QProcess process;
    process.start(QStringLiteral(TARNWICK_CLI_PATH), QStringList{QStringLiteral("--batch")}
                                                       + arguments);
    if (!process.waitForStarted(60000))
        return -1;
    process.write(input);
    // The program reads until its input ends, so without this it would go on waiting and the call
    // below would run into its timeout. Data still queued by write() is sent before the channel
    // closes.
    process.closeWriteChannel();
    // While waiting, QProcess goes on sending input and collecting output, so a batch of several
    // megabytes does not block on a full pipe in either direction.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    *output = process.readAllStandardOutput();
    return process.exitCode();
}

// The same, with the answers parsed, one JSON object per line.
int runBatch(const QByteArray &input, QVector<QJsonObject> *answers)
{
    // Answers are appended to the list, which callers pass in empty. A line that is no JSON object
    // is appended as an empty one, so the number of answers still equals the number of output
    // lines.
    QByteArray output;
    const int exitCode = runBatchRaw(input, {}, &output);
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray &line : lines) {
        // The line break that ends the last answer leaves an empty piece after the split, which is
        // no answer.
        if (!line.isEmpty())
            answers->append(QJsonDocument::fromJson(line).object());
    }
    return exitCode;
}

// Good and bad lines of every cost and form: blank, CRLF, over-long, not JSON, wrong fields,
// refused, a message, a partial answer, order 9 beside order 1, and a last line without '\n'.
QByteArray mixedBatch()
{
    // Twelve lines, two of them blank. The costly order 9 comes first with cheap lines behind it,
    // so with several threads the later ones can be solved sooner, and the output has to put them
    // back in order.
    const QByteArray lines[] = {
        "{\"left\": \"y{9}+y{8}+3y{7}+2y{6}+5y{5}+y{4}+2y{3}+y{2}+y{1}+y\", \"conditions\": "
        "[[0, 1], [0, 0], [0, 0], [0, 0], [0, 0], [0, 0], [0, 0], [0, 0], [0, 0]]}",
        "{\"left\": \"y{1}+2y\"}",
        "not JSON",
        "",
        "{\"left\": \"y{2}+y\", \"right\": \"sin(x)\", \"conditions\": [[0, 1], [0, 0]]}\r",
        "{\"right\": \"x\"}",
        "{\"left\": \"Y{2}\"}",
        "{\"left\": \"y{2}^2+y\"}",
        "{\"left\": \"y{2}+y\", \"right\": \"a\"}",
        "   \t",
        "{\"left\": \"" + QByteArray(1 << 20, 'y') + "\"}",
        "{\"left\": \"y{4}-5y{2}+4y\", \"right\": \"x^2+3e^(-x)\", \"conditions\": [[0.5, 1], "
        "[0.5, 0], [0.5, 0], [0.5, 2]], \"applied\": false}",
    };
    QByteArray input;
    // Twelve rounds of twelve lines make 144 lines, 120 of them not blank. Repeating them gives
    // several threads enough work to overtake each other.
    for (int round = 0; round < 12; ++round) {
        for (const QByteArray &line : lines)
            input += line + '\n';
    }
    return input + "{\"left\": \"y{3}-y\", \"right\": \"e^(x)\"}";
}

} // namespace

// Good and bad lines in one batch: every non-blank line gets its answer, in order, a bad line
// an error object, and no bad line stops the ones after it.
void TestCli::batchAnswersEveryLine()
{
    // 1 << 20 is 1048576 letters, which together with the quotes and the key exceeds the length
    // the program accepts for a line.
    const QByteArray hugeLine = "{\"left\": \"" + QByteArray(1 << 20, 'y') + "\"}";
    // By line: 1 is good, 2 lacks its closing brace, 3 is blank, 4 has no left side, 5 gives one
    // condition for an equation of order 2, 6 is an array, 7 is too long and 8 is good again.
    const QByteArray input =
        "{\"left\": \"y{2}+3y{1}+2y\", \"conditions\": [[0, 1], [0, 0]], \"applied\": true}\n"
        "{\"left\": \"y{2}+3y{1}\"\n"
        "\n"
        "{\"right\": \"x\"}\n"
        "{\"left\": \"y{2}+y\", \"conditions\": [[0, \"1\"]]}\n"
        "[1, 2]\n"
        + hugeLine + "\n"
        "{\"left\": \"y{2}+y\", \"right\": \"x\", \"applied\": false, \"conditions\": [[0, 1], [0, 0]]}\n";
    QVector<QJsonObject> answers;
    // One bad line is enough for exit code 2, even though the good lines were answered.
    QCOMPARE(runBatch(input, &answers), 2);
    QCOMPARE(answers.size(), 7);
    const QVector<int> lines{1, 2, 4, 5, 6, 7, 8};
    for (int i = 0; i < answers.size(); ++i)
        QCOMPARE(answers.at(i).value(QStringLiteral("line")).toInt(), lines.at(i));
    for (int i : {1, 2, 3, 4, 5})
        QVERIFY2(answers.at(i).contains(QStringLiteral("error")), qPrintable(QString::number(i)));
    QVERIFY(answers.at(2).value(QStringLiteral("error")).toString().contains(
        QLatin1String("\"left\"")));
    QVERIFY(answers.at(5).value(QStringLiteral("error")).toString().contains(
        QLatin1String("longer than")));

    // An answer is the report -f json writes for the same problem.
    const Run single = runCli({QStringLiteral("-fjson"), QStringLiteral("-c"), QStringLiteral("0:1"),
                               QStringLiteral("-c"), QStringLiteral("0:0"),
                               QStringLiteral("y{2}+3y{1}+2y")});
    // The line number is the one member a batch answer has beyond the single report, so the two
    // must be equal without it.
    QJsonObject first = answers.at(0);
    first.remove(QStringLiteral("line"));
    QCOMPARE(first, parsedJson(single));
    QCOMPARE(answers.at(6).value(QStringLiteral("result")).toObject()
                 .value(QStringLiteral("kind")).toString(),
             QStringLiteral("solution"));

    QVector<QJsonObject> good;
    // With good lines only the exit code is 0. An empty right side is accepted like a missing one.
    QCOMPARE(runBatch("{\"left\": \"y{1}+2y\"}\n{\"left\": \"y{3}-y\", \"right\": \"\"}\n",
                      &good),
             0);
    QCOMPARE(good.size(), 2);
}

// However many lines are solved at once, the output is the one a single thread writes, byte for
// byte, and so is the exit code.
void TestCli::batchInParallelAsInSeries_data()
{
    // The arguments that choose the format; none at all means JSON Lines, the default of a batch.
    QTest::addColumn<QStringList>("format");
    QTest::newRow("JSON Lines") << QStringList{};
    QTest::newRow("LaTeX document") << QStringList{QStringLiteral("-flatex")};
    QTest::newRow("Markdown document") << QStringList{QStringLiteral("-fmarkdown")};
}

// Takes the output of one thread as the reference and compares the runs with more threads against
// it, in three formats.
void TestCli::batchInParallelAsInSeries()
{
    QFETCH(QStringList, format);
    const QByteArray input = mixedBatch();
    QByteArray serial;
    // The reference run must itself report the bad lines of mixedBatch() with exit code 2.
    QCOMPARE(runBatchRaw(input, format + QStringList{QStringLiteral("--jobs=1")}, &serial), 2);
    // The two document formats do not write one line per answer, so counting lines makes sense for
    // JSON Lines alone.
    if (format.isEmpty()) {
        // Every non-blank line is answered once, in order.
        const QList<QByteArray> answers = serial.trimmed().split('\n');
        // Ten of the twelve lines of a round are not blank: 12 * 10 + 1 = 121 answers.
        QCOMPARE(answers.size(), 12 * 10 + 1);
        // The last answer carries line number 12 * 12 + 1 = 145, so the blank lines were counted
        // and the line without a line break was read.
        QCOMPARE(QJsonDocument::fromJson(answers.last()).object().value(QStringLiteral("line")),
                 QJsonValue(12 * 12 + 1));
    }
    // The short and the long spelling of the option, with two different numbers of threads.
    for (const QString &jobs : {QStringLiteral("-j2"), QStringLiteral("--jobs=5")}) {
        QByteArray parallel;
        QCOMPARE(runBatchRaw(input, format + QStringList{jobs}, &parallel), 2);
        // Whole outputs are compared, so the order of the answers counts as much as their digits.
        // The message names the option, since the output would be far too long to print.
        QVERIFY2(parallel == serial, qPrintable(jobs));
    }
}

// Each answer is written once its line is solved, not when the input ends: a program that
// sends one problem and waits for its answer is not left waiting for ever.
void TestCli::batchAnswersBeforeTheInputEnds_data()
{
    // Several threads need their own row: answers are then put in order first, and a finished one
    // must not be held back until more lines arrive.
    QTest::addColumn<QString>("jobs");
    QTest::newRow("one thread") << QStringLiteral("--jobs=1");
    QTest::newRow("three threads") << QStringLiteral("--jobs=3");
}

void TestCli::batchAnswersBeforeTheInputEnds()
{
    QFETCH(QString, jobs);
    QProcess process;
    process.start(QStringLiteral(TARNWICK_CLI_PATH), {QStringLiteral("--batch"), jobs});
    QVERIFY(process.waitForStarted(60000));
    // The second round shows that the program goes on reading after it has answered, with the
    // input still open.
    for (int line = 1; line <= 2; ++line) {
        process.write("{\"left\": \"y{2}+3y{1}+2y\"}\n");
        QByteArray answer;
        // An answer may arrive in pieces, so reading goes on up to its line break.
        // waitForReadyRead also sends the line queued by write(). If nothing comes for 60 seconds
        // the loop ends and the comparison below fails.
        while (!answer.endsWith('\n') && process.waitForReadyRead(60000))
            answer += process.readAllStandardOutput();
        QCOMPARE(QJsonDocument::fromJson(answer).object().value(QStringLiteral("line")),
                 QJsonValue(line));
    }
    // Only now does the input end. Both answers were received before this point, and the program
    // must then finish by itself.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
}

void TestCli::batchOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");   // standard error contains it
    // Serves as an option in the rows and also as the text that the error message must contain.
    const QString batch = QStringLiteral("--batch");
    QTest::newRow("a document format") << QStringList{batch, QStringLiteral("-ftext")} << batch;
    QTest::newRow("an equation beside it") << QStringList{batch, QStringLiteral("y{2}+y")}
                                           << batch;
    // 0 is a number but lies below the range, so it is refused like a word. The message quotes the
    // value as it was typed.
    QTest::newRow("no jobs")
        << QStringList{batch, QStringLiteral("-j0")}
        << QStringLiteral("tarnwick-cli: --jobs: \"0\" is not a whole number from 1 to 256");
    QTest::newRow("jobs that are no number")
        << QStringList{batch, QStringLiteral("--jobs=all")}
        << QStringLiteral("tarnwick-cli: --jobs: \"all\" is not a whole number from 1 to 256");
    // A single equation has nothing to spread over threads, so the option is refused and not
    // silently ignored.
    QTest::newRow("jobs without a batch")
        << QStringList{QStringLiteral("--jobs=2"), QStringLiteral("y{2}+y")}
        << QStringLiteral("tarnwick-cli: --jobs goes with --batch");
}

// Each of these is a usage error, found in the options themselves, hence exit code 2.
void TestCli::batchOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

// A line is the problem the window's Save problem writes, put on one line; anything it does not
// hold by name is refused, since a misspelt key would otherwise drop its field without a word.
void TestCli::batchProblemLines_data()
{
    // One line of input per row, without its line break, which the test adds.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("error");     // empty: the line is a problem with a solution

    // The full message with a place for the key, so that a row has to supply just the name it
    // misspells.
    const QString unknown = QStringLiteral("unknown key \"%1\": a problem takes \"left\", "
                                           "\"right\", \"conditions\" and \"applied\" (and "
                                           "\"format\" and \"version\" as Save problem writes "
                                           "them)");
    const QString twice = QStringLiteral("the key \"%1\" appears twice: give each key once");
    QTest::newRow("misspelt conditions")
        << QByteArray("{\"left\": \"y{1}\", \"condtions\": [[0, 1]]}")
        << unknown.arg(QLatin1String("condtions"));
    QTest::newRow("misspelt right")
        << QByteArray("{\"left\": \"y{1}\", \"rigth\": \"x\"}") << unknown.arg(QLatin1String("rigth"));
    QTest::newRow("two lefts")
        << QByteArray("{\"left\": \"y{1}\", \"left\": \"y{2}\"}") << twice.arg(QLatin1String("left"));
    QTest::newRow("two lefts, one escaped")
        << QByteArray("{\"left\": \"y{1}\", \"\\u006ceft\": \"y{2}\"}")
        << twice.arg(QLatin1String("left"));
    // All six known keys at once. The empty list of conditions is accepted for an equation of
    // order 1, and so are the format and the version that Save problem writes.
    QTest::newRow("a key inside a value is no key")
        << QByteArray("{\"left\": \"y{1}\", \"right\": \"0\", \"conditions\": [], "
                      "\"applied\": false, \"format\": \"tarnwick-problem\", \"version\": 1}")
        << QString();
    // Here the points and values are strings, and the keys are in alphabetical order.
    QTest::newRow("as Save problem writes it")
        << QByteArray("{\"applied\": true, \"conditions\": [[\"0\", \"1\"], [\"0\", \"0\"]], "
                      "\"format\": \"tarnwick-problem\", \"left\": \"y{2}+y\", \"right\": \"\", "
                      "\"version\": 1}")
        << QString();
    // Within one condition a number and a string may stand side by side, blanks around the digits
    // of a string are ignored, and -0 counts as 0.
    QTest::newRow("numbers and strings mixed")
        << QByteArray("{\"left\": \"y{2}+y\", \"conditions\": [[0, \"1\"], [\" 0 \", -0]]}")
        << QString();
    QTest::newRow("string that is no number")
        << QByteArray("{\"left\": \"y{1}\", \"conditions\": [[\"0\", \"1,5\"]]}")
        << QStringLiteral("condition 1: the value \"1,5\" is not a number");
    // strtold reads "inf" without complaint, so a finite value has to be asked for separately. The
    // message says "point" because the first of the pair is at fault.
    QTest::newRow("string that is no finite number")
        << QByteArray("{\"left\": \"y{1}\", \"conditions\": [[\"inf\", 1]]}")
        << QStringLiteral("condition 1: the point \"inf\" is not a number");
    // null is refused with a message about the form of the pair, since there is no text to quote.
    QTest::newRow("neither number nor string")
        << QByteArray("{\"left\": \"y{1}\", \"conditions\": [[null, 1]]}")
        << QStringLiteral("each condition must be [point, value] with two numbers, written as "
                          "numbers or as strings");
    QTest::newRow("another format")
        << QByteArray("{\"left\": \"y{1}\", \"format\": \"other\"}")
        << QStringLiteral("\"format\" must be \"tarnwick-problem\"");
    QTest::newRow("a newer version")
        << QByteArray("{\"left\": \"y{1}\", \"version\": 2}")
        << QStringLiteral("\"version\" must be 1, the problem version this program reads");
}

// Each row must give exactly one answer, either the stated error or a solution. Good rows with y''
// + y are also solved, to show that the conditions were really read from the line.
void TestCli::batchProblemLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, error);
    QVector<QJsonObject> answers;
    const int exitCode = runBatch(line + '\n', &answers);
    QCOMPARE(answers.size(), 1);
    // A missing "error" member reads as an empty text, so this one comparison serves the good rows
    // too.
    QCOMPARE(answers.at(0).value(QStringLiteral("error")).toString(), error);
    QCOMPARE(exitCode, error.isEmpty() ? 0 : 2);
    // Of the rows without an error, those with y{2}+y give y(0) = 1 and y'(0) = 0; the row with
    // y{1} has no constants to compare.
    if (!error.isEmpty() || !line.contains("y{2}+y"))
        return;
    // y(0) = 1 and y'(0) = 0 make y = cos(x): the constant of sin(x) is 0, that of cos(x) 1.
    const QJsonArray constants = answers.at(0).value(QStringLiteral("constants")).toArray();
    QCOMPARE(constants.size(), 2);
    // readsBackAs() tells 0 from -0, and either is a right answer here.
    QVERIFY(readsBackAs(constants.at(0), 0.0L) || readsBackAs(constants.at(0), -0.0L));
    QVERIFY(readsBackAs(constants.at(1), 1.0L));
}

// A condition is read from its decimal text, not through a double: 1.0000000000000001 rounds to
// 1 as a double but not in 80 bits. For y' = 0 the constant is the value itself.
void TestCli::conditionsInFullPrecision()
{
    const long double typed = std::strtold("1.0000000000000001", nullptr);
    // Near 1 doubles are about 2.2e-16 apart, so the extra 1e-16 is rounded away in them, while
    // 80-bit numbers are about 1.1e-19 apart and keep it. Where long double is no wider than
    // double the test stops here.
    QVERIFY(typed != 1.0L);
    const Run run = runCli({QStringLiteral("-fjson"), QStringLiteral("-c"),
                            QStringLiteral("0:1.0000000000000001"), QStringLiteral("y{1}")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(readsBackAs(parsedJson(run).value(QStringLiteral("constants")).toArray().at(0),
                        typed));
    // The same value as a JSON number and as a string. A number read as a double would be 1, so
    // the first form passes only if its digits are taken from the text of the line.
    for (const QByteArray &value : {QByteArray("1.0000000000000001"),
                                    QByteArray("\"1.0000000000000001\"")}) {
        QVector<QJsonObject> answers;
        QCOMPARE(runBatch("{\"left\": \"y{1}\", \"conditions\": [[0, " + value + "]]}\n",
                          &answers),
                 0);
        // value(0) gives an empty object when there is no answer, so the check fails and does not
        // abort.
        QVERIFY(readsBackAs(
            answers.value(0).value(QStringLiteral("constants")).toArray().at(0), typed));
    }
    // A point too: y' = y with y(1e-17) = 1 has c1 = e^(-1e-17), which is not 1 in 80 bits.
    const long double point = std::strtold("1e-17", nullptr);
    // The point is typed as a plain decimal, and the expected constant is computed from 1e-17, the
    // same number in another notation. As a double e^(-1e-17) would round to 1.
    const Run shifted = runCli({QStringLiteral("-fjson"), QStringLiteral("-c"),
                                QStringLiteral("0.00000000000000001:1"), QStringLiteral("y{1}-y")});
    QCOMPARE(shifted.exitCode, 0);
    QVERIFY(readsBackAs(parsedJson(shifted).value(QStringLiteral("constants")).toArray().at(0),
                        expl(-point)));
}

// The answer never prints a nonzero number as 0: below six decimals it keeps six significant
// digits, beside the exact answer that needs no rounding.
void TestCli::tinyNumbersKeepTheirDigits_data()
{
    // Each answer has an exact form, then ≈ and the decimal form. The last row shows the limit
    // between the notations: 3/1000000 fits into six decimals and is written 0.000003, while
    // 6/10^9 does not and becomes 6e-9.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer");    // the last line

    // y = c e^(100000x) with y(0.001) = 1: c = e^(-100) = 3.720075976020836e-44.
    QTest::newRow("coefficient of a fast exponential")
        << QStringList{QStringLiteral("-c"), QStringLiteral("0.001:1"),
                       QStringLiteral("y{1}-100000y")}
        << QStringLiteral("y = e^(100000(x-1/1000)) ≈ 3.72008e-44*e^(100000x)");
    // r^2 + 1e-14 = 0 gives r = +-1e-7 i.
    QTest::newRow("frequency of a slow oscillation")
        << QStringList{QStringLiteral("y{2}+0.00000000000001y")}
        << QStringLiteral("y = c1sin(x/10000000)+c2cos(x/10000000) ≈ c1*sin(1e-7x) + c2*cos(1e-7x)");
    // y' + 1000y = x^3: y_p = x^3/10^3 - 3x^2/10^6 + 6x/10^9 - 6/10^12.
    QTest::newRow("polynomial coefficients")
        << QStringList{QStringLiteral("y{1}+1000y"), QStringLiteral("x^3")}
        << QStringLiteral("y = c1e^(-1000x)-3/500000000000+(3/500000000)x-(3/1000000)x^2"
                          "+(1/1000)x^3 ≈ c1*e^(-1000x) - 6e-12 + 6e-9*x - 0.000003x^2 + 0.001x^3");
}

// The last line is compared whole, so the exact form, the ≈ and the rounded form are all fixed.
void TestCli::tinyNumbersKeepTheirDigits()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, answer);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    // value() returns an empty text for output without lines, where at() would abort.
    QCOMPARE(run.out.value(run.out.size() - 1), answer);
}

// y'' + y with y(0) = 1 and y'(p) = 1, p = 1.5707963267948966 typed for pi/2: the matrix's rows
// are (0, 1) and (cos p, -sin p), so D = -cos p = -(pi/2 - p) = -1.9231705e-17. Rounding p to
// 80 bits alone moves it by 0.3 %, and constants of 10^17 with it: the conditions do not
// determine them.
void TestCli::determinantBelowRounding()
{
    const Run run = runCli({QStringLiteral("-c"), QStringLiteral("0:1"), QStringLiteral("-c"),
                            QStringLiteral("1.5707963267948966:1"), QStringLiteral("y{2}+y")});
    // The equation is solved but its constants are not, which makes this a partial answer and no
    // error.
    QCOMPARE(run.exitCode, 3);
    // The text stops after three digits of D: the further ones depend on how the typed point was
    // rounded.
    const QString determinant = QStringLiteral(
        "the conditions are at different points, so the determinant of their matrix takes the "
        "place of the Wronskian: D = -1.92");
    // Looks for a line by its beginning, since the numbers that follow are not fixed by this test.
    const auto startsWith = [&run](const QString &prefix) {
        return std::any_of(run.out.cbegin(), run.out.cend(), [&prefix](const QString &line) {
            return line.startsWith(prefix);
        });
    };
    // On failure the whole output is shown, because the wanted line may be there with other
    // digits.
    QVERIFY2(startsWith(determinant), qPrintable(run.out.join(QLatin1Char('\n'))));
    QVERIFY(startsWith(QStringLiteral("the determinant is 0 to the precision of the values: "
                                      "rounding the points can move D by ")));
    // Neither the opposite verdict nor a line of constants may appear beside the one above.
    QVERIFY(!startsWith(QStringLiteral("the determinant is non-zero")));
    QVERIFY(!startsWith(QStringLiteral("constants: ")));
}

// The report gives the left side as it was typed, while the steps show it without its blanks.
void TestCli::sidesAsTyped()
{
    // A leading minus after --, blanks inside the left side, a right side of blanks.
    const Run run = runCli({QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("--"),
                            QStringLiteral("-y{2} - y"), QStringLiteral("   ")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = parsedJson(run);
    QCOMPARE(json.value(QStringLiteral("left")).toString(), QStringLiteral("-y{2} - y"));
    // Blanks alone count as no right side, which stands for 0.
    QCOMPARE(json.value(QStringLiteral("right")).toString(), QStringLiteral("0"));
    QCOMPARE(stringList(json.value(QStringLiteral("steps"))).value(0),
             QStringLiteral("original input: -y{2}-y = 0"));
}

// Equations that pass the input check but end in a message and not in a solution. Each row says
// how far the work got: which steps appear, which do not, and which members the JSON has gained by
// then.
void TestCli::messages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("expectedSteps");  // lines that must appear, in this order
    QTest::addColumn<QStringList>("absentSteps");
    QTest::addColumn<QStringList>("jsonKeys");       // beyond left, right, steps, result

    const QString parsed = QStringLiteral("equation successfully parsed");
    QTest::newRow("nonlinear type")
        << QStringList{QStringLiteral("y{2}^2+y")} << unsupportedEquationText
        << QStringList{QStringLiteral("type: 2nd order nonlinear homogeneous ordinary "
                                      "differential equation with constant coefficients"),
                       unsupportedEquationText}
        << QStringList{} << QStringList{QStringLiteral("solvable"), QStringLiteral("type")};
    // Both marks of order 2 are there, but their coefficients add up to 0. The equation is
    // recognized and has its type, and the characteristic equation is where the work ends.
    QTest::newRow("the highest derivative cancels")
        << QStringList{QStringLiteral("y{2}-y{2}+y")} << unsupportedEquationText
        << QStringList{QStringLiteral("characteristic equation: not determined (the "
                                      "coefficient of the highest derivative is zero)"),
                       unsupportedEquationText}
        << QStringList{}
        << QStringList{QStringLiteral("exact"), QStringLiteral("roots"),
                       QStringLiteral("solvable"), QStringLiteral("type")};
    // Two derivatives side by side have no sign between them, so parsing fails. The type is never
    // reached, so the JSON has none of the optional members, and the step that reports success
    // must be absent.
    QTest::newRow("parse failure")
        << QStringList{QStringLiteral("y{1}y{2}")}
        << QStringLiteral("expression could not be parsed")
        << QStringList{QStringLiteral("original input: y{1}y{2} = 0"),
                       QStringLiteral("symbolically expressed as: y'y'' = 0")}
        << QStringList{parsed} << QStringList{};
}

// Checks each message in both formats. As text it is the last line of the output and is repeated
// on standard error; as JSON it is in the result and standard error stays empty.
void TestCli::messages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QStringList, expectedSteps);
    QFETCH(QStringList, absentSteps);
    QFETCH(QStringList, jsonKeys);

    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, message);
    QVERIFY(!run.out.isEmpty());
    QCOMPARE(run.out.last(), message);
    // Each search starts behind the line found before: after a hit at index 4 the next begins at
    // 5. That enforces the order, and one line cannot count for two expected steps.
    int from = 0;
    for (const QString &step : expectedSteps) {
        const int at = run.out.indexOf(step, from);
        QVERIFY2(at >= 0, qPrintable(step));
        from = at + 1;
    }
    for (const QString &step : absentSteps)
        QVERIFY2(!run.out.contains(step), qPrintable(step));

    const Run json = runCli(QStringList{QStringLiteral("-f"), QStringLiteral("json")} + arguments);
    QCOMPARE(json.exitCode, 1);
    QCOMPARE(json.err, QString());
    const QJsonObject object = parsedJson(json);
    // The whole object is compared, so a message may carry nothing but its kind and its text.
    QCOMPARE(object.value(QStringLiteral("result")).toObject(),
             (QJsonObject{{QStringLiteral("kind"), QStringLiteral("message")},
                          {QStringLiteral("text"), message}}));
    QStringList keys = jsonKeys + QStringList{QStringLiteral("left"), QStringLiteral("result"),
                                              QStringLiteral("right"), QStringLiteral("steps")};
    // keys() returns sorted names, so the expected ones have to be sorted as well before the two
    // lists can be equal.
    keys.sort();
    QCOMPARE(object.keys(), keys);
    // "solvable" must be true exactly when roots are reported. The nonlinear row has no roots and
    // gives false, the cancelling row has them and gives true, and the parse failure has neither
    // member.
    if (object.contains(QStringLiteral("solvable")))
        QCOMPARE(object.value(QStringLiteral("solvable")),
                 QJsonValue(object.contains(QStringLiteral("roots"))));
}

// Covers the one result that is neither an answer nor a message: the work is broken off while
// terms are still being moved to the right side.
void TestCli::regroupingStop()
{
    // With the letter e, 2e3 is a number and moves to the right side. The window then checks
    // the right field it held before the next move, -2e3, which now contains the letter.
    const QString message = QStringLiteral(
        "parsing error: e is the unknown function: it and its derivatives belong on the left "
        "side");
    const Run run = runCli({QStringLiteral("e{2}+2e3+1")});
    QCOMPARE(run.exitCode, 1);
    // The steps end with the second move. Unlike in messages(), the reason is not the last line of
    // the output; it goes to standard error.
    QCOMPARE(run.out, (QStringList{QStringLiteral("original input: e{2}+2e3+1 = 0"),
                                   QStringLiteral("differentiate according to e"),
                                   QStringLiteral("regrouping: e{2}+1 = -2e3"),
                                   QStringLiteral("regrouping: e{2} = -2e3-1")}));
    QCOMPARE(run.err, message);

    const Run json = runCli({QStringLiteral("-f"), QStringLiteral("json"),
                             QStringLiteral("e{2}+2e3+1")});
    QCOMPARE(json.exitCode, 1);
    const QJsonObject object = parsedJson(json);
    // These steps contain no markup, so the JSON and the text output hold the same strings.
    QCOMPARE(stringList(object.value(QStringLiteral("steps"))), run.out);
    // The kind "stopped" sets this apart from a message, although both give exit code 1.
    QCOMPARE(object.value(QStringLiteral("result")).toObject(),
             (QJsonObject{{QStringLiteral("kind"), QStringLiteral("stopped")},
                          {QStringLiteral("text"), message}}));
    // The type is determined after regrouping, a point this input does not reach.
    QVERIFY(!object.contains(QStringLiteral("type")));
}

// Input that is turned down before any solving: characters and marks first, then conditions, then
// options. Where one input breaks two rules, the row fixes which of them is reported.
void TestCli::refusedInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");   // standard error contains it

    const QString unknown = QStringLiteral("parsing error: character not recognized");
    const QString noMark = QStringLiteral("the left side has no derivative mark");
    QTest::newRow("upper-case letter on the left") << QStringList{QStringLiteral("Y{2}+y")}
                                                   << unknown;
    QTest::newRow("letter of the function on the right")
        << QStringList{QStringLiteral("y{2}+y"), QStringLiteral("2y")}
        << QStringLiteral("parsing error: y is the unknown function: it and its derivatives "
                          "belong on the left side");
    // Braces mark derivatives, and those belong on the left side.
    QTest::newRow("brace on the right")
        << QStringList{QStringLiteral("y{2}+y"), QStringLiteral("{1}")} << unknown;
    QTest::newRow("sine without parentheses on the right")
        << QStringList{QStringLiteral("y{2}+y"), QStringLiteral("sin x")}
        << QStringLiteral("parsing error: sin needs its argument in parentheses: sin(2x)");
    QTest::newRow("mismatched brace") << QStringList{QStringLiteral("y{2+y")}
                                      << QStringLiteral("parsing error: empty, missing or "
                                                        "mismatched brace(s)");
    QTest::newRow("order beyond 9") << QStringList{QStringLiteral("y{12}+y")}
                                    << QStringLiteral("parsing error: orders of derivatives are "
                                                      "1 to 9: y{1} to y{9}");
    QTest::newRow("order 0") << QStringList{QStringLiteral("y{0}")}
                             << QStringLiteral("parsing error: y{0} is the function itself: "
                                               "write it as y");
    // The message repeats the input with the letter put right, taking the first letter used as the
    // intended one.
    QTest::newRow("marks with different letters")
        << QStringList{QStringLiteral("y{2}+3q{1}")}
        << QStringLiteral("parsing error: every derivative must use the same letter: y{2}+3y{1}");
    // Positions count from 1: in y{2}++y the mark fills 1 to 4, so the first plus is at 5.
    QTest::newRow("sign without a term")
        << QStringList{QStringLiteral("y{2}++y")}
        << QStringLiteral("parsing error: sign without a term: '++' at position 5: write one "
                          "sign between two terms");
    QTest::newRow("the function times a sine")
        << QStringList{QStringLiteral("y{2}+4ysin(2x)")}
        << QStringLiteral("parsing error: the coefficients of the unknown function must be "
                          "numbers, not functions of x: 4ysin(2x)");
    QTest::newRow("no mark") << QStringList{QStringLiteral("y+2")} << noMark;
    QTest::newRow("blank left side") << QStringList{QStringLiteral(" ")} << noMark;
    // Y+2 has an unknown character and no derivative mark. The character is reported, since the
    // missing mark may be no more than its consequence.
    QTest::newRow("failing check wins over a missing mark")
        << QStringList{QStringLiteral("Y+2")} << unknown;
    QTest::newRow("mark without a letter: check wins")
        << QStringList{QStringLiteral("{2}y")} << QStringLiteral("parsing error: missing variable");
    // The format does not matter for refused input: the message still goes to standard error and
    // no JSON is written.
    QTest::newRow("json format refuses the same way")
        << QStringList{QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("Y{2}")}
        << unknown;

    const QString order2 = QStringLiteral("order 2");
    QTest::newRow("too few conditions")
        << QStringList{QStringLiteral("-c"), QStringLiteral("0:1"), QStringLiteral("y{2}+y")}
        << order2;
    // The order is that of the highest mark wherever it stands, so y{1}+y{2} needs two conditions
    // and three are too many.
    QTest::newRow("too many conditions")
        << QStringList{QStringLiteral("-c"), QStringLiteral("0:1"), QStringLiteral("-c"),
                       QStringLiteral("0:1"), QStringLiteral("-c"), QStringLiteral("0:1"),
                       QStringLiteral("y{1}+y{2}")}
        << order2;
    // The full sentence is fixed here because with order 1 it has to use the singular.
    QTest::newRow("two conditions for order 1")
        << QStringList{QStringLiteral("-c"), QStringLiteral("0:1"), QStringLiteral("-c"),
                       QStringLiteral("0:1"), QStringLiteral("y{1}+y")}
        << QStringLiteral("the equation is of order 1, so it needs exactly 1 initial condition; "
                          "2 given");
    // Two conditions would suit order 2, so the mixed letters are what is refused.
    QTest::newRow("conditions with mixed letters")
        << QStringList{QStringLiteral("-c"), QStringLiteral("0:1"), QStringLiteral("-c"),
                       QStringLiteral("0:1"), QStringLiteral("y{2}+x{1}")}
        << QStringLiteral("parsing error: every derivative must use the same letter: "
                          "y{2}+y{1}");

    QTest::newRow("bad condition value names it")
        << QStringList{QStringLiteral("-c"), QStringLiteral("0:abc"), QStringLiteral("y{1}")}
        << QStringLiteral("\"abc\"");
    // Numbers are read with a decimal point whatever the user's locale is, so the comma makes this
    // no number.
    QTest::newRow("decimal comma is not C-locale")
        << QStringList{QStringLiteral("-c"), QStringLiteral("1,5:2"), QStringLiteral("y{1}")}
        << QStringLiteral("\"1,5\"");
    // The text is read as infinity, which no condition can use, so it is refused like a word.
    QTest::newRow("infinite value")
        << QStringList{QStringLiteral("-c"), QStringLiteral("0:inf"), QStringLiteral("y{1}")}
        << QStringLiteral("\"inf\"");
    QTest::newRow("condition without colon")
        << QStringList{QStringLiteral("-c"), QStringLiteral("0"), QStringLiteral("y{1}")}
        << QStringLiteral("POINT:VALUE");
    QTest::newRow("no left side") << QStringList{} << QStringLiteral("left side is missing");
    QTest::newRow("three sides")
        << QStringList{QStringLiteral("y{2}"), QStringLiteral("0"), QStringLiteral("1")}
        << QStringLiteral("too many arguments");
    QTest::newRow("unknown format")
        << QStringList{QStringLiteral("-f"), QStringLiteral("xml"), QStringLiteral("y{2}")}
        << QStringLiteral("\"xml\"");
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--bogus"), QStringLiteral("y{2}")}
        << QStringLiteral("bogus");
    // Without -- before it, a left side that begins with a minus is taken for an option.
    // sidesAsTyped() shows the form that works.
    QTest::newRow("leading minus without --") << QStringList{QStringLiteral("-y{2}")}
                                              << QStringLiteral("Unknown option");
    const QString dashes = QStringLiteral("when a side begins with '-', put '--' before the "
                                          "sides: tarnwick-cli [OPTION]... -- LEFT RIGHT");
    QTest::newRow("right side with a leading minus")
        << QStringList{QStringLiteral("y{2}+y"), QStringLiteral("-1")}
        << QStringLiteral("\"-1\" reads as options; ") + dashes;
    // -cos(x) begins like the option -c with the value os(x). The message has to explain the minus
    // and not complain about a malformed condition.
    QTest::newRow("right side that reads as a condition")
        << QStringList{QStringLiteral("y{2}+y"), QStringLiteral("-cos(x)")}
        << QStringLiteral("\"-cos(x)\" reads as options; ") + dashes;
}

// Refused input ends with exit code 2 and a reason on standard error.
void TestCli::refusedInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Nothing at all on standard output, so a program that reads it cannot mistake a part of a
    // report for an answer.
    QCOMPARE(run.out, QStringList());
}

// Rows give the first line and one later line, both complete, since they are compared with whole
// lines of the output.
void TestCli::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("laterLine");   // one more line the output must hold

    const QString usage = QStringLiteral("Usage: tarnwick-cli [OPTION]... LEFT [RIGHT]");
    // Tied to the version number of the program, so it has to change together with it.
    const QString version = QStringLiteral("tarnwick-cli 0.55");
    // The blank at the start belongs to the line. It shows that the help lists exit code 3.
    const QString partial = QStringLiteral(
        " 3  a partial answer: only the homogeneous part, constants not determined, or an");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << usage << partial;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << usage
                        << QStringLiteral("Report bugs to: tarnwick@example.org");
    // Asking for help is never a usage error, whatever else the line holds.
    QTest::newRow("--help beside an equation")
        << QStringList{QStringLiteral("y{2}"), QStringLiteral("--help")} << usage << partial;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version
                               << QStringLiteral("Copyright (C) 2026 The Tarnwick authors.");
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << version
                        << QStringLiteral("There is NO WARRANTY, to the extent permitted by law.");
}

// Help and version are successful runs: exit code 0, the text on standard output and nothing on
// standard error.
void TestCli::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    QFETCH(QString, laterLine);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QVERIFY(!run.out.isEmpty());
    QCOMPARE(run.out.first(), firstLine);
    // On failure the whole output is shown, so the changed line can be found.
    QVERIFY2(run.out.contains(laterLine), qPrintable(run.out.join(QLatin1Char('\n'))));
    // A terminal of 80 columns shows every line unbroken.
    for (const QString &line : run.out)
        QVERIFY2(line.size() <= 80, qPrintable(line));
}

// Creates a QCoreApplication and no GUI, so these tests run without a display, like the program
// they start.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
