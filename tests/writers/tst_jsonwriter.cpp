/*
 * Checks the JSON text written for a report by parsing it again and comparing what a consumer gets
 * with what went in. Strings and long doubles are first tried singly inside a one-member object;
 * then reports filled in by hand show which members appear and what they hold; lastly a report
 * from submit() has its terms evaluated at an initial condition in arb arithmetic. Non-integer
 * quantities are read from JSON strings, since a number parsed by Qt is a double and would lose
 * the low bits of a long double. readBack() and sameBits() carry those comparisons, and they rely
 * on the C numeric locale that initTestCase() sets beforehand.
 */
#include "writers/jsonwriter.h"
#include "report/report.h"
#include "report/submit.h"
#include "writers/steptext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <arb.h>

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>

// QTest keeps table values in QVariant, which does not know long double by itself; addColumn and
// QFETCH for the "value" column need this declaration.
Q_DECLARE_METATYPE(long double)

namespace {

// Malformed JSON gives a warning and an empty object, not a failure at this point; the caller's
// next comparison of a member then fails. A check that a member is absent would pass on an empty
// object, so it needs a check of a present member beside it.
QJsonObject parsed(const QString &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("%s in %s", qPrintable(error.errorString()), qPrintable(json));
    return document.object();
}

// The number read back from its JSON string, as a consumer with strtold would read it.
long double readBack(const QJsonValue &value)
{
    // A member that is missing or is not a JSON string yields empty text here, and so ends as NaN
    // below. A number written without quotes therefore fails the comparison with a finite value.
    const QByteArray text = value.toString().toLatin1();
    char *end = nullptr;
    const long double number = std::strtold(text.constData(), &end);
    // The whole text must be consumed: "1.5a" leaves end at the "a" and gives NaN. Empty text
    // needs its own test because strtold stops at once on the terminator, which looks like full
    // consumption.
    return *end == '\0' && !text.isEmpty() ? number : NAN;
}

// Equality of value and sign, not of memory: padding bytes in a long double may differ. The sign
// bit is compared because 0.0 == -0.0 holds, and two NaNs count as the same whatever their
// payload.
bool sameBits(long double a, long double b)
{
    return (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
}

// Sets the two parts only; the other members of Root, if it has them, keep their defaults.
Root root(long double re, long double im)
{
    Root made;
    made.re = re;
    made.im = im;
    return made;
}

} // namespace

// QTest runs initTestCase() first and then the slots in declaration order, calling a slot's _data
// companion to fill its table. The tests share no report, so apart from the locale they do not
// depend on one another.
class TestJsonWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stringsSurviveParsing_data();
    void stringsSurviveParsing();
    void numbersRoundTrip_data();
    void numbersRoundTrip();
    void membersFollowStages();
    void fullReport();
    void particularGroups();
    void termsMeetFarConditions();
};

// Under a locale with a decimal comma, strtold would stop at the point in "0.5", and readBack()
// would turn a correct number into NaN.
void TestJsonWriter::initTestCase()
{
    // QCoreApplication adopted the user's locale; the program resets it the same way.
    std::setlocale(LC_NUMERIC, "C");
}

void TestJsonWriter::stringsSurviveParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("result pane html") << QStringLiteral(
        "<span style=font-size:14pt; font-weight:bold;>y = c<sub>1</sub></span>");
    QTest::newRow("quote and backslash") << QStringLiteral("say \"a\\b\"");
    QTest::newRow("line breaks and tab") << QStringLiteral("a\nb\r\tc");
    // The zero character sits in the middle, so text treated as a C string would end there and
    // lose the "b". JSON allows none of these characters unescaped inside a string.
    QTest::newRow("other control characters")
        << (QStringLiteral("a") + QChar(1) + QChar(0x1f) + QChar(0) + QStringLiteral("b"));
    QTest::newRow("non-ASCII") << QStringLiteral("y\u207d\u2074\u207e \u00e9");
    QTest::newRow("empty") << QString();
}

void TestJsonWriter::stringsSurviveParsing()
{
    QFETCH(QString, text);
    // jsonString() must bring its own quotation marks, since none are added here. The object
    // around it makes a complete document that fromJson() accepts.
    const QJsonObject object = parsed(QStringLiteral("{\"k\": ") + jsonString(text) + u'}');
    QCOMPARE(object.value(QStringLiteral("k")).toString(), text);
}

void TestJsonWriter::numbersRoundTrip_data()
{
    QTest::addColumn<long double>("value");
    QTest::newRow("one third") << 1.0L / 3.0L;
    QTest::newRow("sqrt 5 minus 1, halved") << (sqrtl(5.0L) - 1.0L) / 2.0L;
    // This is 1 + 2^-63 where the mantissa has 64 bits; text with too few digits, or a detour
    // through double, would read back as exactly 1.
    QTest::newRow("next after 1, 64-bit mantissa") << nextafterl(1.0L, 2.0L);
    // Just above a power of ten and below the next power of two, 20 digits are one too few.
    QTest::newRow("1000.333..., one step up") << nextafterl(1000.0L + 1.0L / 3.0L, 2000.0L);
    QTest::newRow("integer") << -2.0L;
    QTest::newRow("negative zero") << -0.0L;
    // There is no room above this value: digits rounded up too far would read back as infinity.
    QTest::newRow("largest") << LDBL_MAX;
    QTest::newRow("smallest normal") << LDBL_MIN;
    // Below LDBL_MIN the mantissa has fewer significant bits. strtold may report a range error
    // through errno for such a number, but readBack() looks only at the value and the unread text.
    QTest::newRow("subnormal") << LDBL_MIN / 1e10L;
    QTest::newRow("e to the -0.5 times cos 1") << expl(-0.5L) * cosl(1.0L);
}

void TestJsonWriter::numbersRoundTrip()
{
    QFETCH(long double, value);
    const QJsonObject object = parsed(QStringLiteral("{\"k\": ") + jsonNumber(value) + u'}');
    const long double back = readBack(object.value(QStringLiteral("k")));
    QVERIFY2(sameBits(back, value), qPrintable(jsonNumber(value)));
}

// One report is carried through successive stages by raising its flags, and is written again after
// each change. Members must appear with their stage and stay out before it, so a later block
// depends on the fields set by the earlier ones.
void TestJsonWriter::membersFollowStages()
{
    Report report;
    report.left = QStringLiteral("e{2}+2e3+1");
    report.right = QStringLiteral("0");
    report.kind = ResultKind::Stopped;
    report.resultText = QStringLiteral("parsing error: character not recognized");
    QJsonObject object = parsed(jsonReport(report));
    // keys() returns the names sorted, so this fixes the exact set of members but says nothing
    // about their order in the text.
    QCOMPARE(object.keys(), (QStringList{QStringLiteral("left"), QStringLiteral("result"),
                                         QStringLiteral("right"), QStringLiteral("steps")}));
    QCOMPARE(object.value(QStringLiteral("steps")).toArray().size(), 0);
    // Comparing the whole object also rules out extra members: a stopped report carries "text",
    // whereas a solution carries "html" instead.
    QCOMPARE(object.value(QStringLiteral("result")).toObject(),
             (QJsonObject{{QStringLiteral("kind"), QStringLiteral("stopped")},
                          {QStringLiteral("text"), report.resultText}}));

    // Classified but not for the solver: type and flag, no roots.
    report.kind = ResultKind::Message;
    report.classified = true;
    report.typeSentence = QStringLiteral("2nd order nonlinear");
    object = parsed(jsonReport(report));
    QCOMPARE(object.value(QStringLiteral("result")).toObject().value(QStringLiteral("kind")),
             QJsonValue(QStringLiteral("message")));
    // Compared as a QJsonValue because toBool() returns false for a missing member too, which
    // would hide its absence.
    QCOMPARE(object.value(QStringLiteral("solvable")), QJsonValue(false));
    QCOMPARE(object.value(QStringLiteral("type")), QJsonValue(report.typeSentence));
    QVERIFY(!object.contains(QStringLiteral("roots")));

    // A declined characteristic equation still says that it produced no roots.
    report.solvable = true;
    report.characteristicSolved = true;
    object = parsed(jsonReport(report));
    QCOMPARE(object.value(QStringLiteral("solvable")), QJsonValue(true));
    // An empty array differs from no member at all: the first means the equation was handled
    // without giving roots, the second that this stage was not reached. toArray() alone would give
    // size 0 for both.
    QVERIFY(object.value(QStringLiteral("roots")).isArray());
    QCOMPARE(object.value(QStringLiteral("roots")).toArray().size(), 0);
    QVERIFY(!object.contains(QStringLiteral("matrix")));
    QVERIFY(!object.contains(QStringLiteral("wronskian")));
    QVERIFY(!object.contains(QStringLiteral("constants")));
}

void TestJsonWriter::fullReport()
{
    Report report;
    report.left = QStringLiteral("y{2} + y{1} - y");
    report.right = QStringLiteral("0");
    report.steps = {Step(StepKind::OriginalInput, {QStringLiteral("y{2}+y{1}-y"), QStringLiteral("0")}),
                    Step(StepKind::Parsed)};
    report.kind = ResultKind::Solution;
    report.resultText = QStringLiteral("<span>y = c<sub>1</sub></span>");
    report.classified = report.solvable = report.characteristicSolved = true;
    report.roots = {root(-0.5L - sqrtl(1.25L), 0.0L), root(-0.5L, -1.0L / 3.0L)};
    report.matrixAvailable = true;
    // The -0.0 entry makes the matrix comparison cover the sign of a zero as well as ordinary
    // values.
    report.matrix = {{1.0L, expl(0.1L)}, {-1.0L / 7.0L, -0.0L}};
    report.wronskianKnown = true;
    report.wronskian = sqrtl(2.0L);
    report.constantsKnown = true;
    report.constants = {-1.0L, 2.0L / 3.0L};
    report.status = AnswerStatus::Complete;
    // The constant is left at its default, which must come out as 0: a term with no c_k factor.
    // This one stands for (2/3) x e^(-0.5x) sin(x/3).
    ReportedTerm oscillating;
    oscillating.coefficient = 2.0L / 3.0L;
    oscillating.power = 1;
    oscillating.rate = -0.5L;
    oscillating.frequency = 1.0L / 3.0L;
    oscillating.trig = TrigKind::Sin;
    // A term with a free constant, c2 e^(rate x) with a rate near -1.618. Frequency and trig stay
    // unset, to show how a term without oscillation is written.
    ReportedTerm general;
    general.constant = 2;
    general.rate = -0.5L - sqrtl(1.25L);
    report.terms = {oscillating, general};
    report.check.evaluated = report.check.conditionsChecked = report.check.passed = true;
    report.check.exact = true;
    report.check.equationResidual = 3e-20L;
    report.check.conditionResidual = 1.0L / 3e19L;

    const QJsonObject object = parsed(jsonReport(report));
    QCOMPARE(object.value(QStringLiteral("left")).toString(), report.left);
    const QJsonArray steps = object.value(QStringLiteral("steps")).toArray();
    QCOMPARE(steps.size(), report.steps.size());
    for (int i = 0; i < steps.size(); ++i)
        QCOMPARE(steps.at(i).toString(), stepText(report.steps.at(i)));
    QCOMPARE(object.value(QStringLiteral("result")).toObject(),
             (QJsonObject{{QStringLiteral("kind"), QStringLiteral("solution")},
                          {QStringLiteral("html"), report.resultText}}));

    const QJsonArray roots = object.value(QStringLiteral("roots")).toArray();
    QCOMPARE(roots.size(), 2);
    for (int i = 0; i < roots.size(); ++i) {
        const QJsonObject item = roots.at(i).toObject();
        QVERIFY(sameBits(readBack(item.value(QStringLiteral("re"))), report.roots.at(i).re));
        QVERIFY(sameBits(readBack(item.value(QStringLiteral("im"))), report.roots.at(i).im));
    }
    const QJsonArray matrix = object.value(QStringLiteral("matrix")).toArray();
    QCOMPARE(matrix.size(), 2);
    for (int r = 0; r < 2; ++r) {
        const QJsonArray row = matrix.at(r).toArray();
        QCOMPARE(row.size(), 2);
        for (int c = 0; c < 2; ++c)
            QVERIFY(sameBits(readBack(row.at(c)), report.matrix.at(r).at(c)));
    }
    QVERIFY(sameBits(readBack(object.value(QStringLiteral("wronskian"))), report.wronskian));
    const QJsonArray constants = object.value(QStringLiteral("constants")).toArray();
    QCOMPARE(constants.size(), 2);
    QVERIFY(sameBits(readBack(constants.at(0)), -1.0L));
    QVERIFY(sameBits(readBack(constants.at(1)), 2.0L / 3.0L));

    // coefficient * c_constant * x^power * e^(exp x) * trig(freq x), numbers to the last bit.
    const QJsonArray terms = object.value(QStringLiteral("terms")).toArray();
    QCOMPARE(terms.size(), 2);
    const QJsonObject first = terms.at(0).toObject();
    QVERIFY(sameBits(readBack(first.value(QStringLiteral("coefficient"))), 2.0L / 3.0L));
    QCOMPARE(first.value(QStringLiteral("constant")).toInt(), 0);
    QCOMPARE(first.value(QStringLiteral("power")).toInt(), 1);
    QVERIFY(sameBits(readBack(first.value(QStringLiteral("exp"))), -0.5L));
    QVERIFY(sameBits(readBack(first.value(QStringLiteral("freq"))), 1.0L / 3.0L));
    QCOMPARE(first.value(QStringLiteral("trig")).toString(), QStringLiteral("sin"));
    const QJsonObject second = terms.at(1).toObject();
    QCOMPARE(second.value(QStringLiteral("constant")).toInt(), 2);
    QVERIFY(sameBits(readBack(second.value(QStringLiteral("exp"))), -0.5L - sqrtl(1.25L)));
    // Compared as text, so a zero frequency must be written as exactly "0"; readBack() would
    // accept "0.0" too.
    QCOMPARE(second.value(QStringLiteral("freq")).toString(), QStringLiteral("0"));
    QCOMPARE(second.value(QStringLiteral("trig")).toString(), QString());

    const QJsonObject check = object.value(QStringLiteral("check")).toObject();
    QVERIFY(sameBits(readBack(check.value(QStringLiteral("equation"))), 3e-20L));
    QVERIFY(sameBits(readBack(check.value(QStringLiteral("conditions"))), 1.0L / 3e19L));
    QCOMPARE(check.value(QStringLiteral("passed")).toBool(), true);
    QCOMPARE(check.value(QStringLiteral("exact")), QJsonValue(true));

    // A partial answer says so in its kind, and an unfitted check has no conditions' residual.
    report.status = AnswerStatus::CheckFailed;
    // conditionResidual still holds its old value, so the writer has to go by conditionsChecked to
    // leave it out. evaluated stays true, which keeps the check itself in the report although it
    // did not pass.
    report.check.conditionsChecked = report.check.passed = report.check.exact = false;
    const QJsonObject partial = parsed(jsonReport(report));
    QCOMPARE(partial.value(QStringLiteral("result")).toObject().value(QStringLiteral("kind"))
                 .toString(),
             QStringLiteral("partial"));
    const QJsonObject failed = partial.value(QStringLiteral("check")).toObject();
    QCOMPARE(failed.value(QStringLiteral("conditions")).toString(), QString());
    QCOMPARE(failed.value(QStringLiteral("passed")).toBool(), false);
    QCOMPARE(failed.value(QStringLiteral("exact")), QJsonValue(false));
}

// A polynomial particular solution keeps its two members; one with groups lists each group's
// exponential, frequency, power of x and polynomials, numbers to the last bit.
void TestJsonWriter::particularGroups()
{
    Report report;
    report.particular.found = true;
    report.particular.power = 1;
    report.particular.coefficients = {0.5L};
    const QString member = QStringLiteral("particular");
    QJsonObject particular = parsed(jsonReport(report)).value(member).toObject();
    // The groups list is empty here, and then no "groups" member may appear, not even an empty
    // array.
    QCOMPARE(particular.keys(),
             (QStringList{QStringLiteral("coefficients"), QStringLiteral("power")}));

    ParticularGroup group;
    group.rightSide.rate = -1.0L;
    group.rightSide.frequency = 2.0L / 3.0L;
    group.power = 2;
    group.cosPart = {-0.25L, 1.0L / 7.0L};
    // A part made only of zeros is still listed in full, one entry for each power of x, and its
    // negative zero keeps the sign.
    group.sinPart = {0.0L, -0.0L};
    report.particular.power = 0;
    report.particular.coefficients.clear();
    report.particular.groups = {group};
    particular = parsed(jsonReport(report)).value(member).toObject();
    QCOMPARE(particular.value(QStringLiteral("coefficients")).toArray().size(), 0);
    const QJsonArray groups = particular.value(QStringLiteral("groups")).toArray();
    QCOMPARE(groups.size(), 1);
    const QJsonObject item = groups.at(0).toObject();
    QVERIFY(sameBits(readBack(item.value(QStringLiteral("exp"))), -1.0L));
    QVERIFY(sameBits(readBack(item.value(QStringLiteral("freq"))), 2.0L / 3.0L));
    QCOMPARE(item.value(QStringLiteral("power")).toInt(), 2);
    const QJsonArray cosPart = item.value(QStringLiteral("cos")).toArray();
    const QJsonArray sinPart = item.value(QStringLiteral("sin")).toArray();
    QCOMPARE(cosPart.size(), 2);
    QCOMPARE(sinPart.size(), 2);
    QVERIFY(sameBits(readBack(cosPart.at(1)), 1.0L / 7.0L));
    QVERIFY(sameBits(readBack(sinPart.at(1)), -0.0L));
}

// Supplies main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestJsonWriter)
// y' + 2.2y = -0.72e^(-2.2x) + 1.1xe^(-2.2x) with y(-20) = -1: y = (c - 0.72x + 0.55x^2)e^(-2.2x),
// whose terms at -20 are near 1e22 and cancel to -1, beyond the 19 digits of one long double.
// The terms as the JSON states them, each number read as the exact decimal it is, meet the
// condition to 1e-15 and the equation exactly: y(-20) is evaluated here in 256-bit balls.
void TestJsonWriter::termsMeetFarConditions()
{
    SubmitInput input;
    input.leftField = QStringLiteral("y{1}+2.2y");
    input.rightField = QStringLiteral("-0.72*e^(-2.2x)+1.1*x*e^(-2.2x)");
    InitialCondition condition(-20.0L, -1.0L);
    condition.pointText = QStringLiteral("-20");
    condition.valueText = QStringLiteral("-1");
    input.conditions = {condition};
    input.conditionsApplied = true;
    const QJsonObject json = parsed(jsonReport(submit(input)));
    QVERIFY(json.value(QStringLiteral("check")).toObject().value(QStringLiteral("passed"))
                .toBool());
    const QJsonArray terms = json.value(QStringLiteral("terms")).toArray();
    QCOMPARE(terms.size(), 3);
    // About 77 decimal digits. With e^44 near 1.3e19, the x^2 term is 0.55 · 400 · e^44, about
    // 2.8e21, so the cancellation down to -1 uses up some 22 digits and leaves plenty for the
    // 1e-15 bound.
    const slong precision = 256;
    arb_t sum, term, factor;
    arb_init(sum);
    arb_init(term);
    arb_init(factor);
    QVector<int> powers;
    // Each pass adds coefficient · (-20)^power · e^(rate · -20). The constant, freq and trig
    // members are not read, so the sum is y(-20) only because the condition has fixed the constant
    // and this equation has no oscillating part.
    for (const QJsonValue &value : terms) {
        const QJsonObject object = value.toObject();
        Fraction coefficient, rate;
        // Parsed as an exact fraction, since a long double would spoil the test: near 3e21 its
        // neighbours are 256 apart. An error in the constant term's coefficient is multiplied by
        // e^44, so it must stay below about 8e-35.
        QVERIFY(Fraction::fromDecimal(object.value(QStringLiteral("coefficient")).toString(),
                                      &coefficient));
        QVERIFY(Fraction::fromDecimal(object.value(QStringLiteral("exp")).toString(), &rate));
        // The rate is stated as typed, not as its 80-bit neighbour.
        QCOMPARE(rate.text(), QStringLiteral("-11/5"));
        const int power = object.value(QStringLiteral("power")).toInt();
        powers.append(power);
        arb_set_fmpq(term, coefficient.raw(), precision);
        arb_set_si(factor, -20);
        // The power may be 0, which gives 1 and leaves the constant term unscaled; powers 1 and 2
        // give -20 and 400.
        arb_pow_ui(factor, factor, static_cast<ulong>(power), precision);
        arb_mul(term, term, factor, precision);
        arb_set_fmpq(factor, rate.raw(), precision);
        arb_mul_si(factor, factor, -20, precision);
        arb_exp(factor, factor, precision);
        arb_mul(term, term, factor, precision);
        arb_add(sum, sum, term, precision);
    }
    // The order of the terms is not part of what is tested, only that each of the powers 0, 1 and
    // 2 occurs once.
    std::sort(powers.begin(), powers.end());
    QCOMPARE(powers, (QVector<int>{0, 1, 2}));
    // Adding 1 subtracts the prescribed value -1, so sum becomes the amount by which the condition
    // is missed.
    arb_add_si(sum, sum, 1, precision);
    arb_abs(sum, sum);
    arb_t bound;
    arb_init(bound);
    arb_set_d(bound, 1e-15);
    // arb_lt holds only if every point of the one ball lies below every point of the other, so a
    // result too imprecise to decide fails rather than passes.
    QVERIFY(arb_lt(sum, bound));
    arb_clear(bound);
    arb_clear(sum);
    arb_clear(term);
    arb_clear(factor);
}

#include "tst_jsonwriter.moc"
