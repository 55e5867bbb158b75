/*
 * Sends whole equations through createEquation and runSubmission and checks what comes back: the
 * report steps, the result text, the constants and the fundamental matrix. The submit helper
 * builds the input, runs it and hands back a Run that keeps the equation, matrix and outcome
 * together for the checks. Some cases compare the report word for word, others check the order of
 * its parts or its last lines. The final case trusts no text: it rebuilds the solution from the
 * roots and constants and puts it back into the equation and its conditions. Matrix rows stand for
 * derivative orders and columns for solutions, in the order of the roots.
 */
#include "equation/equation.h"

#include "equation/programstrings.h"
#include "solution/submission.h"
#include "tests/support/compare.h"
#include "tests/support/solutioncheck.h"
#include "tests/support/steps.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <memory>

namespace {


QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// One entry per report step. Long steps are split over several literals without a comma between
// them, so a stray or missing comma changes the number of steps and not just the layout.
QVector<QString> lines(std::initializer_list<const char *> list)
{
    QVector<QString> result;
    for (const char *text : list)
        result.append(latin(text));
    return result;
}

// The position in values is the derivative order, so {1, 0} at point 0 means y(0) = 1 and y'(0) =
// 0. Cases that need a different point per order build their list directly.
QVector<InitialCondition> conditionsAt(long double point, const QVector<long double> &values)
{
    QVector<InitialCondition> conditions;
    for (long double value : values)
        conditions.append({point, value});
    return conditions;
}

// One submission through the engine call the window and the command line make.
struct Run
{
    // Owned here, while runSubmission works on a plain pointer to it. The equation lives as long
    // as the Run, so references into its roots and steps stay usable within a test.
    std::unique_ptr<Equation> equation;
    MatrixData matrix;
    SubmitOutcome outcome;
};

// The defaults describe the common case, a homogeneous equation with its conditions applied. A
// caller without conditions can pass false for applied, which is a different request from applying
// an empty list.
std::unique_ptr<Run> submit(const QString &left, int order,
                            const QVector<InitialCondition> &conditions, bool applied = true,
                            const QString &right = QStringLiteral("0"))
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    // The order travels in the tag, for example dy[2], separately from the equation text. The
    // declined case depends on this, because there the highest derivative cancels out of the text.
    input.tag = QStringLiteral("dy[%1]").arg(order);
    input.conditions = conditions;
    input.conditionsApplied = applied;
    auto run = std::make_unique<Run>();
    run->equation = createEquation(input);
    // Starting from true gives the checks for an unavailable matrix their force: with false they
    // would pass even if the submission never touched the flag.
    run->matrix.available = true;   // the submission resets it before solving
    run->outcome = runSubmission(run->equation.get(), &run->matrix, RegroupCheck());
    return run;
}

// The steps from the characteristic equation on, the solution stage's share of the report.
QVector<QString> solutionSteps(const Equation &equation)
{
    return stepsFrom(equation.steps, QLatin1String("characteristic equation: "));
}

// The result text is markup around the solution, with y = in front. solutionText on the equation
// holds the bare solution, so tests of that field compare without this wrapper.
QString resultSpan(const char *solution)
{
    return QStringLiteral("<span style=\"font-size:14pt; font-weight:bold;\">y = ") + latin(solution)
           + QStringLiteral("</span>");
}

// Value by value: Qt 6 compares lists of long double with memcmp, and so compares the padding
// bytes of each 80-bit number too.
void compareCells(const QVector<QVector<long double>> &actual,
                  const QVector<QVector<long double>> &expected, long double tolerance)
{
    // A failed comparison leaves this helper but not the test that called it. The test is still
    // recorded as failed, and its later checks run as well.
    QCOMPARE(actual.size(), expected.size());
    for (int r = 0; r < expected.size(); ++r) {
        QCOMPARE(actual.at(r).size(), expected.at(r).size());
        // Columns are counted by the number of rows, so the expected matrix has to be square, as a
        // fundamental matrix is.
        for (int c = 0; c < expected.size(); ++c)
            COMPARE_LD(actual.at(r).at(c), expected.at(r).at(c), tolerance);
    }
}

// Where a line of the report stands in the one order every report follows: the fundamental
// set, its matrix, the particular solution, the general solution, the constants. -1 for lines
// before or after that part.
int reportPart(const QString &step)
{
    // The first matching prefix decides. Several are long for a reason: "the conditions are at
    // different points" belongs to the matrix and "the conditions as equations" to the constants,
    // so cutting both down to their common start would put one of them in the wrong part.
    const std::initializer_list<std::pair<int, const char *>> prefixes{
        {0, "according to Principle of superposition: "},
        {1, "1st derivative: "}, {1, "2nd derivative: "}, {1, "3rd derivative: "},
        {2, "wronskian"}, {2, "the conditions are at different points"},
        {2, "the determinant"}, {2, "the roots give a fundamental set"},
        {3, "the right side expands"}, {3, "undetermined coefficients"}, {3, "substituting y<sub>p"},
        {3, "particular solution"},
        {4, "general solution: "},
        {5, "initial conditions not applied"}, {5, "the constants solve"},
        {5, "the conditions as equations"}, {5, "constants: "}, {5, "constants cannot"},
        {6, "actual solution: "}};
    for (const auto &prefix : prefixes) {
        if (step.startsWith(QLatin1String(prefix.second)))
            return prefix.first;
    }
    return -1;
}

// inf or nan as a word of its own, the way a printed number shows them ("discriminant" is fine).
bool printsNoInfinityOrNaN(const Equation &equation)
{
    // The word boundary still finds -inf, because a minus sign is not a word character. Without
    // the boundaries the nan inside "discriminant" would fail nearly every quadratic.
    const QRegularExpression number(QStringLiteral("\\b(inf|nan)\\b"));
    for (const QString &step : stepTexts(equation.steps)) {
        if (step.contains(number))
            return false;
    }
    // The solution text is searched separately from the steps, since it is a field of its own and
    // is also what the result shows.
    return !equation.solutionText.contains(number);
}

} // namespace

// Needed so that a list of conditions can be a data column.
Q_DECLARE_METATYPE(InitialCondition)
using Cells = QVector<QVector<long double>>;
// The alias gives the nested list a single name for the macro and for the column of expected
// matrices.
Q_DECLARE_METATYPE(Cells)

class TestDriver : public QObject
{
    Q_OBJECT

private slots:
    void wholeReport();
    void solutionStage_data();
    void solutionStage();
    void declinedOrders_data();
    void declinedOrders();
    void overflowGivesTheGeneralSolution_data();
    void overflowGivesTheGeneralSolution();
    void farConditionPointsAreComputed_data();
    void farConditionPointsAreComputed();
    void tooFewConditions();
    void matrixWithoutConditions_data();
    void matrixWithoutConditions();
    void oneReportOrder_data();
    void oneReportOrder();
    void actualSolutionSatisfiesTheProblem_data();
    void actualSolutionSatisfiesTheProblem();
};

// The full report of the running example, with and without its conditions applied.
void TestDriver::wholeReport()
{
    // The expected report is kept in three pieces because the step naming the initial conditions
    // falls between the first and the second, and its wording depends on whether they are applied.
    const QVector<QString> analysis = lines({
        "original input: y{2}+3y{1}+2y = 0",
        "differentiate according to y",
        "symbolically expressed as: y''+3y'+2y = 0",
    });
    const QVector<QString> parsed = lines({
        "equation successfully parsed",
        "tokens: 1.000000y{2}^1, 3.000000y{1}^1, 2.000000y{0}^1",
        "type: 2nd order linear homogeneous ordinary differential equation with constant "
        "coefficients",
        "characteristic polynomial: r<sup>2</sup>+3r+2 = 0",
        "characteristic equation: quadratic equation (discriminant  > 0)",
        "discriminant: D = b<sup>2</sup>-4ac = 1 > 0",
        "type of roots: 2 real distinct roots",
        "roots of characteristic equation: -2.000000, -1.000000",
        "solutions of differential equation: e<sup>-2x</sup>, e<sup>-x</sup>",
        "according to Principle of superposition: y = c<sub>1</sub>e<sup>-2x</sup>"
        "+c<sub>2</sub>e<sup>-x</sup>",
    });
    // The numbers follow from the matrix at 0. W is 1*(-1) - 1*(-2) = 1, and c1 + c2 = 1 with -2c1
    // - c2 = 0 gives c1 = -1 and c2 = 2.
    const QVector<QString> withConditions = lines({
        "1st derivative: y' = -2c<sub>1</sub>e<sup>-2x</sup>-c<sub>2</sub>e<sup>-x</sup>",
        "wronskian: W(0) = 1 (see fundamental matrix)",
        "wronskian is non-zero => solutions form a general solution",
        "general solution: y = c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>e<sup>-x</sup>",
        "the conditions as equations in the constants: c<sub>1</sub>+c<sub>2</sub> = 1, "
        "-2c<sub>1</sub>-c<sub>2</sub> = 0",
        "constants: c<sub>1</sub> = -1, c<sub>2</sub> = 2",
        "actual solution: y = -e<sup>-2x</sup>+2e<sup>-x</sup>",
    });
    // The number in braces is the derivative order, so this reads y'' + 3y' + 2y, and y without
    // braces is order 0.
    const QString left = QStringLiteral("y{2}+3y{1}+2y");

    const auto applied = submit(left, 2, conditionsAt(0, {1, 0}));
    compareSteps(applied->equation->steps,
                 analysis + lines({"initial conditions: y(0) = 1, y'(0) = 0"}) + parsed
                     + withConditions);
    QCOMPARE(applied->outcome.kind, ResultKind::Solution);
    QCOMPARE(applied->outcome.resultText, resultSpan("-e<sup>-2x</sup>+2e<sup>-x</sup>"));
    QVERIFY(applied->matrix.available);
    // e^(-2x) and e^(-x) and their derivatives at 0.
    const QVector<QVector<long double>> cells{{1.0L, 1.0L}, {-2.0L, -1.0L}};
    // A tolerance of 0 is possible because the exponentials are exactly 1 at 0, which leaves only
    // the roots and their powers in the cells.
    compareCells(applied->matrix.cells, cells, 0.0L);

    // The fundamental set is the same without its conditions, and so is its matrix at 0.
    const auto notApplied = submit(left, 2, conditionsAt(0, {1, 0}), false);
    // The first four of those lines run from the derivative to the general solution. The remaining
    // three, about equations, constants and the actual solution, must be missing when the
    // conditions are not applied.
    compareSteps(notApplied->equation->steps,
                 analysis + lines({"initial conditions: y(0) = 1, y'(0) = 0 (not applied)"})
                     + parsed + withConditions.mid(0, 4));
    QCOMPARE(notApplied->outcome.resultText,
             resultSpan("c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>e<sup>-x</sup>"));
    QVERIFY(notApplied->matrix.available);
    compareCells(notApplied->matrix.cells, cells, 0.0L);
}

// Each row gives an equation, its conditions and the complete list of steps from the
// characteristic equation on. The solution column repeats the right side of the last solution
// step, to check the stored text as well as the report.
void TestDriver::solutionStage_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("order");
    QTest::addColumn<QVector<InitialCondition>>("conditions");
    QTest::addColumn<QVector<QString>>("steps");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<bool>("matrixAvailable");

    // At 0 the second solution xe^(2x) is 0 and its derivative 1. So c1 = 1 and 2c1 + c2 = 3,
    // which gives c2 = 1. A constant of 1 is not printed in front of a solution.
    QTest::newRow("double root 2") << latin("y{2}-4y{1}+4y") << 2 << conditionsAt(0, {1, 3})
        << lines({"characteristic equation: quadratic equation (discriminant  = 0)",
                  "discriminant: D = b<sup>2</sup>-4ac = 0",
                  "type of roots: 2 real roots (1x double root)",
                  "roots of characteristic equation: 2.000000, 2.000000",
                  "solutions of differential equation: e<sup>2x</sup>, xe<sup>2x</sup>",
                  "according to Principle of superposition: y = c<sub>1</sub>e<sup>2x</sup>"
                  "+c<sub>2</sub>xe<sup>2x</sup>",
                  "1st derivative: y' = 2c<sub>1</sub>e<sup>2x</sup>+c<sub>2</sub>e<sup>2x</sup>"
                  "+2c<sub>2</sub>xe<sup>2x</sup>",
                  "wronskian: W(0) = 1 (see fundamental matrix)",
                  "wronskian is non-zero => solutions form a general solution",
                  "general solution: y = c<sub>1</sub>e<sup>2x</sup>+c<sub>2</sub>xe<sup>2x</sup>",
                  "the conditions as equations in the constants: c<sub>1</sub> = 1, 2c<sub>1</sub>+c<sub>2</sub> = 3",
                  "constants: c<sub>1</sub> = 1, c<sub>2</sub> = 1",
                  "actual solution: y = e<sup>2x</sup>+xe<sup>2x</sup>"})
        << latin("e<sup>2x</sup>+xe<sup>2x</sup>") << true;

    // The quadratic lists the root with the negative imaginary part first, so c1 belongs to the
    // sine and c2 to the cosine. That order also fixes the sign of W: the matrix at 0 is {0, 1},
    // {2, -1} and its determinant 0*(-1) - 1*2 = -2. An empty list of conditions ends the report
    // at the general solution.
    QTest::newRow("complex pair, no conditions")
        << latin("y{2}+2y{1}+5y") << 2 << QVector<InitialCondition>()
        << lines({"characteristic equation: quadratic equation (discriminant  < 0)",
                  "discriminant: D = b<sup>2</sup>-4ac = -16 < 0",
                  "type of roots: 2 complex roots",
                  "roots of characteristic equation: -1.000000-2.000000i, -1.000000+2.000000i",
                  "solutions of differential equation: e<sup>-x</sup>sin(2x), "
                  "e<sup>-x</sup>cos(2x)",
                  "according to Principle of superposition: y = c<sub>1</sub>e<sup>-x</sup>"
                  "sin(2x)+c<sub>2</sub>e<sup>-x</sup>cos(2x)",
                  "1st derivative: y' = -c<sub>1</sub>e<sup>-x</sup>sin(2x)+2c<sub>1</sub>"
                  "e<sup>-x</sup>cos(2x)-c<sub>2</sub>e<sup>-x</sup>cos(2x)-2c<sub>2</sub>"
                  "e<sup>-x</sup>sin(2x)",
                  "wronskian: W(0) = -2 (see fundamental matrix)",
                  "wronskian is non-zero => solutions form a general solution",
                  "general solution: y = c<sub>1</sub>e<sup>-x</sup>sin(2x)+c<sub>2</sub>"
                  "e<sup>-x</sup>cos(2x)"})
        << latin("c<sub>1</sub>e<sup>-x</sup>sin(2x)+c<sub>2</sub>e<sup>-x</sup>cos(2x)")
        << true;

    // Same equation, now with y(0) = 0 and y'(0) = 2. The first condition gives c2 = 0, the second
    // 2c1 = 2. The term whose constant is 0 disappears from the actual solution, but its constant
    // is still listed.
    QTest::newRow("complex pair with conditions")
        << latin("y{2}+2y{1}+5y") << 2 << conditionsAt(0, {0, 2})
        << lines({"characteristic equation: quadratic equation (discriminant  < 0)",
                  "discriminant: D = b<sup>2</sup>-4ac = -16 < 0",
                  "type of roots: 2 complex roots",
                  "roots of characteristic equation: -1.000000-2.000000i, -1.000000+2.000000i",
                  "solutions of differential equation: e<sup>-x</sup>sin(2x), "
                  "e<sup>-x</sup>cos(2x)",
                  "according to Principle of superposition: y = c<sub>1</sub>e<sup>-x</sup>"
                  "sin(2x)+c<sub>2</sub>e<sup>-x</sup>cos(2x)",
                  "1st derivative: y' = -c<sub>1</sub>e<sup>-x</sup>sin(2x)+2c<sub>1</sub>"
                  "e<sup>-x</sup>cos(2x)-c<sub>2</sub>e<sup>-x</sup>cos(2x)-2c<sub>2</sub>"
                  "e<sup>-x</sup>sin(2x)",
                  "wronskian: W(0) = -2 (see fundamental matrix)",
                  "wronskian is non-zero => solutions form a general solution",
                  "general solution: y = c<sub>1</sub>e<sup>-x</sup>sin(2x)+c<sub>2</sub>"
                  "e<sup>-x</sup>cos(2x)",
                  "the conditions as equations in the constants: c<sub>2</sub> = 0, 2c<sub>1</sub>-c<sub>2</sub> = 2",
                  "constants: c<sub>1</sub> = 1, c<sub>2</sub> = 0",
                  "actual solution: y = e<sup>-x</sup>sin(2x)"})
        << latin("e<sup>-x</sup>sin(2x)") << true;

    // The root 0 gives the solution 1, which is printed as its constant alone and has no term in
    // the derivative. From -c1 = 1 and c1 + c2 = 2 follow c1 = -1 and c2 = 3.
    QTest::newRow("zero root") << latin("y{2}+y{1}") << 2 << conditionsAt(0, {2, 1})
        << lines({"characteristic equation: quadratic equation (discriminant  > 0)",
                  "discriminant: D = b<sup>2</sup>-4ac = 1 > 0",
                  "type of roots: 2 real distinct roots",
                  "roots of characteristic equation: -1.000000, 0.000000",
                  "solutions of differential equation: e<sup>-x</sup>, 1",
                  "according to Principle of superposition: y = c<sub>1</sub>e<sup>-x</sup>"
                  "+c<sub>2</sub>",
                  "1st derivative: y' = -c<sub>1</sub>e<sup>-x</sup>",
                  "wronskian: W(0) = 1 (see fundamental matrix)",
                  "wronskian is non-zero => solutions form a general solution",
                  "general solution: y = c<sub>1</sub>e<sup>-x</sup>+c<sub>2</sub>",
                  "the conditions as equations in the constants: c<sub>1</sub>+c<sub>2</sub> = 2, -c<sub>1</sub> = 1",
                  "constants: c<sub>1</sub> = -1, c<sub>2</sub> = 3",
                  "actual solution: y = -e<sup>-x</sup>+3"})
        << latin("-e<sup>-x</sup>+3") << true;

    // Three equal roots give the factors 1, x and x^2. At 0 the matrix is lower triangular with
    // the diagonal 1, 1, 2, hence W = 2. The last condition reads 1 + 2 + 2c3 = 5, so c3 = 1.
    QTest::newRow("triple root 1")
        << latin("y{3}-3y{2}+3y{1}-y") << 3 << conditionsAt(0, {1, 2, 5})
        << lines({"characteristic equation: cubic equation (discriminant  = 0)",
                  "type of roots: 3 real roots (1x triple root)",
                  "roots of characteristic equation: 1.000000, 1.000000, 1.000000",
                  "solutions of differential equation: e<sup>x</sup>, xe<sup>x</sup>, "
                  "x<sup>2</sup>e<sup>x</sup>",
                  "according to Principle of superposition: y = c<sub>1</sub>e<sup>x</sup>"
                  "+c<sub>2</sub>xe<sup>x</sup>+c<sub>3</sub>x<sup>2</sup>e<sup>x</sup>",
                  "1st derivative: y' = c<sub>1</sub>e<sup>x</sup>+c<sub>2</sub>e<sup>x</sup>"
                  "+c<sub>2</sub>xe<sup>x</sup>+2c<sub>3</sub>xe<sup>x</sup>"
                  "+c<sub>3</sub>x<sup>2</sup>e<sup>x</sup>",
                  "2nd derivative: y'' = c<sub>1</sub>e<sup>x</sup>+2c<sub>2</sub>e<sup>x</sup>"
                  "+c<sub>2</sub>xe<sup>x</sup>+2c<sub>3</sub>e<sup>x</sup>"
                  "+4c<sub>3</sub>xe<sup>x</sup>+c<sub>3</sub>x<sup>2</sup>e<sup>x</sup>",
                  "wronskian: W(0) = 2 (see fundamental matrix)",
                  "wronskian is non-zero => solutions form a general solution",
                  "general solution: y = c<sub>1</sub>e<sup>x</sup>+c<sub>2</sub>xe<sup>x</sup>"
                  "+c<sub>3</sub>x<sup>2</sup>e<sup>x</sup>",
                  "the conditions as equations in the constants: c<sub>1</sub> = 1, c<sub>1</sub>+c<sub>2</sub> = 2, c<sub>1</sub>+2c<sub>2</sub>+2c<sub>3</sub> = 5",
                  "constants: c<sub>1</sub> = 1, c<sub>2</sub> = 1, c<sub>3</sub> = 1",
                  "actual solution: y = e<sup>x</sup>+xe<sup>x</sup>+x<sup>2</sup>e<sup>x</sup>"})
        << latin("e<sup>x</sup>+xe<sup>x</sup>+x<sup>2</sup>e<sup>x</sup>") << true;

    // W(0) is the Vandermonde determinant of -2, -1, 1, 2, the product of the differences 1, 3, 4,
    // 2, 3 and 1, which is 72. The condition values are those of e^(-2x) + e^x: 1 + 1 = 2, -2 + 1
    // = -1, 4 + 1 = 5 and -8 + 1 = -7. The other two constants must come out as 0 and vanish from
    // the solution.
    QTest::newRow("biquadratic quartic, single-precision determinants")
        << latin("y{4}-5y{2}+4y") << 4 << conditionsAt(0, {2, -1, 5, -7})
        << lines({"characteristic equation: quartic (biquadratic) equation",
                  "substituting z = r<sup>2</sup> gives the quadratic equation z<sup>2</sup>-5z+4 "
                  "= 0 with the roots z = 1.000000 and z = 4.000000; each z gives the two roots r with "
                  "r<sup>2</sup> = z",
                  "type of roots: 4 real distinct roots",
                  "roots of characteristic equation: -2.000000, -1.000000, 1.000000, 2.000000",
                  "solutions of differential equation: e<sup>-2x</sup>, e<sup>-x</sup>, "
                  "e<sup>x</sup>, e<sup>2x</sup>",
                  "according to Principle of superposition: y = c<sub>1</sub>e<sup>-2x</sup>"
                  "+c<sub>2</sub>e<sup>-x</sup>+c<sub>3</sub>e<sup>x</sup>"
                  "+c<sub>4</sub>e<sup>2x</sup>",
                  "1st derivative: y' = -2c<sub>1</sub>e<sup>-2x</sup>-c<sub>2</sub>e<sup>-x</sup>"
                  "+c<sub>3</sub>e<sup>x</sup>+2c<sub>4</sub>e<sup>2x</sup>",
                  "2nd derivative: y'' = 4c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>e<sup>-x</sup>"
                  "+c<sub>3</sub>e<sup>x</sup>+4c<sub>4</sub>e<sup>2x</sup>",
                  "3rd derivative: y''' = -8c<sub>1</sub>e<sup>-2x</sup>"
                  "-c<sub>2</sub>e<sup>-x</sup>+c<sub>3</sub>e<sup>x</sup>"
                  "+8c<sub>4</sub>e<sup>2x</sup>",
                  "wronskian: W(0) = 72 (see fundamental matrix)",
                  "wronskian is non-zero => solutions form a general solution",
                  "general solution: y = c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>e<sup>-x</sup>"
                  "+c<sub>3</sub>e<sup>x</sup>+c<sub>4</sub>e<sup>2x</sup>",
                  "the conditions as equations in the constants: c<sub>1</sub>+c<sub>2</sub>"
                  "+c<sub>3</sub>+c<sub>4</sub> = 2, -2c<sub>1</sub>-c<sub>2</sub>+c<sub>3</sub>"
                  "+2c<sub>4</sub> = -1, 4c<sub>1</sub>+c<sub>2</sub>+c<sub>3</sub>+4c<sub>4</sub> = 5, "
                  "-8c<sub>1</sub>-c<sub>2</sub>+c<sub>3</sub>+8c<sub>4</sub> = -7",
                  "constants: c<sub>1</sub> = 1, c<sub>2</sub> = 0, c<sub>3</sub> = 1, "
                  "c<sub>4</sub> = 0",
                  "actual solution: y = e<sup>-2x</sup>+e<sup>x</sup>"})
        << latin("e<sup>-2x</sup>+e<sup>x</sup>") << true;

    // Values that underflow to 0 at a point far from 0 leave an exactly singular matrix.
    QTest::newRow("W underflows at one point") << latin("y{2}+3y{1}+2y") << 2 << conditionsAt(12000, {1, 0})
        << lines({"characteristic equation: quadratic equation (discriminant  > 0)",
                  "discriminant: D = b<sup>2</sup>-4ac = 1 > 0",
                  "type of roots: 2 real distinct roots",
                  "roots of characteristic equation: -2.000000, -1.000000",
                  "solutions of differential equation: e<sup>-2x</sup>, e<sup>-x</sup>",
                  "according to Principle of superposition: y = c<sub>1</sub>e<sup>-2x</sup>"
                  "+c<sub>2</sub>e<sup>-x</sup>",
                  "1st derivative: y' = -2c<sub>1</sub>e<sup>-2x</sup>-c<sub>2</sub>e<sup>-x</sup>",
                  "wronskian: W is too small to be represented (it underflows)",
                  "the roots give a fundamental set => solutions form a general solution",
                  "general solution: y = c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>e<sup>-x</sup>",
                  "constants cannot be determined because the values leave the range of the "
                  "arithmetic"})
        << latin("c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>e<sup>-x</sup>") << true;

    // With both constants 0 no term is left to print, and the solution has to read 0 instead of
    // ending up as an empty text.
    QTest::newRow("all constants 0") << latin("y{2}+3y{1}+2y") << 2 << conditionsAt(0, {0, 0})
        << lines({"characteristic equation: quadratic equation (discriminant  > 0)",
                  "discriminant: D = b<sup>2</sup>-4ac = 1 > 0",
                  "type of roots: 2 real distinct roots",
                  "roots of characteristic equation: -2.000000, -1.000000",
                  "solutions of differential equation: e<sup>-2x</sup>, e<sup>-x</sup>",
                  "according to Principle of superposition: y = c<sub>1</sub>e<sup>-2x</sup>"
                  "+c<sub>2</sub>e<sup>-x</sup>",
                  "1st derivative: y' = -2c<sub>1</sub>e<sup>-2x</sup>-c<sub>2</sub>e<sup>-x</sup>",
                  "wronskian: W(0) = 1 (see fundamental matrix)",
                  "wronskian is non-zero => solutions form a general solution",
                  "general solution: y = c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>e<sup>-x</sup>",
                  "the conditions as equations in the constants: c<sub>1</sub>+c<sub>2</sub> = 0, -2c<sub>1</sub>-c<sub>2</sub> = 0",
                  "constants: c<sub>1</sub> = 0, c<sub>2</sub> = 0",
                  "actual solution: y = 0"})
        << latin("0") << true;

    // A zero root's term is the constant alone, so a constant 1 there keeps its number.
    QTest::newRow("constant 1 on the zero root") << latin("y{2}-y{1}") << 2
        << conditionsAt(0, {2, 1})
        << lines({"characteristic equation: quadratic equation (discriminant  > 0)",
                  "discriminant: D = b<sup>2</sup>-4ac = 1 > 0",
                  "type of roots: 2 real distinct roots",
                  "roots of characteristic equation: 0.000000, 1.000000",
                  "solutions of differential equation: 1, e<sup>x</sup>",
                  "according to Principle of superposition: y = c<sub>1</sub>"
                  "+c<sub>2</sub>e<sup>x</sup>",
                  "1st derivative: y' = c<sub>2</sub>e<sup>x</sup>",
                  "wronskian: W(0) = 1 (see fundamental matrix)",
                  "wronskian is non-zero => solutions form a general solution",
                  "general solution: y = c<sub>1</sub>+c<sub>2</sub>e<sup>x</sup>",
                  "the conditions as equations in the constants: c<sub>1</sub>+c<sub>2</sub> = 2, c<sub>2</sub> = 1",
                  "constants: c<sub>1</sub> = 1, c<sub>2</sub> = 1",
                  "actual solution: y = 1+e<sup>x</sup>"})
        << latin("1+e<sup>x</sup>") << true;

    // Repeated complex roots get powers of x like repeated real ones.
    QTest::newRow("double pair +-i") << latin("y{4}+2y{2}+y") << 4
        << conditionsAt(0, {1, 0, 1, 0})
        << lines({"characteristic equation: quartic (biquadratic) equation",
                  "substituting z = r<sup>2</sup> gives the quadratic equation z<sup>2</sup>+2z+1 "
                  "= 0 with the roots z = -1.000000 and z = -1.000000; each z gives the two roots r with "
                  "r<sup>2</sup> = z",
                  "type of roots: 4 complex roots",
                  "roots of characteristic equation: 0.000000+1.000000i, 0.000000+1.000000i, "
                  "0.000000-1.000000i, 0.000000-1.000000i",
                  "solutions of differential equation: cos(x), xcos(x), sin(x), xsin(x)",
                  "according to Principle of superposition: y = c<sub>1</sub>cos(x)"
                  "+c<sub>2</sub>xcos(x)+c<sub>3</sub>sin(x)+c<sub>4</sub>xsin(x)",
                  "1st derivative: y' = -c<sub>1</sub>sin(x)+c<sub>2</sub>cos(x)"
                  "-c<sub>2</sub>xsin(x)+c<sub>3</sub>cos(x)+c<sub>4</sub>sin(x)"
                  "+c<sub>4</sub>xcos(x)",
                  "2nd derivative: y'' = -c<sub>1</sub>cos(x)-2c<sub>2</sub>sin(x)"
                  "-c<sub>2</sub>xcos(x)-c<sub>3</sub>sin(x)+2c<sub>4</sub>cos(x)"
                  "-c<sub>4</sub>xsin(x)",
                  "3rd derivative: y''' = c<sub>1</sub>sin(x)-3c<sub>2</sub>cos(x)"
                  "+c<sub>2</sub>xsin(x)-c<sub>3</sub>cos(x)-3c<sub>4</sub>sin(x)"
                  "-c<sub>4</sub>xcos(x)",
                  "wronskian: W(0) = -4 (see fundamental matrix)",
                  "wronskian is non-zero => solutions form a general solution",
                  "general solution: y = c<sub>1</sub>cos(x)+c<sub>2</sub>xcos(x)"
                  "+c<sub>3</sub>sin(x)+c<sub>4</sub>xsin(x)",
                  "the conditions as equations in the constants: c<sub>1</sub> = 1, c<sub>2</sub>+c<sub>3</sub> = 0, -c<sub>1</sub>+2c<sub>4</sub> = 1, -3c<sub>2</sub>-c<sub>3</sub> = 0",
                  "constants: c<sub>1</sub> = 1, c<sub>2</sub> = 0, c<sub>3</sub> = 0, "
                  "c<sub>4</sub> = 1",
                  "actual solution: y = cos(x)+xsin(x)"})
        << latin("cos(x)+xsin(x)") << true;

}

void TestDriver::solutionStage()
{
    QFETCH(QString, left);
    QFETCH(int, order);
    QFETCH(QVector<InitialCondition>, conditions);
    QFETCH(QVector<QString>, steps);
    QFETCH(QString, solution);
    QFETCH(bool, matrixAvailable);

    // An empty list also switches the conditions off. Otherwise the report would end with the step
    // for too few conditions, which has its own test.
    const auto run = submit(left, order, conditions, !conditions.isEmpty());
    compareSteps(solutionSteps(*run->equation), steps);
    // The kind is a solution in each row, including the one whose constants cannot be determined,
    // because a general solution is an answer too.
    QCOMPARE(run->outcome.kind, ResultKind::Solution);
    QCOMPARE(run->equation->solutionText, solution);
    QCOMPARE(run->matrix.available, matrixAvailable);
    // An available matrix has one row per order, and an unavailable one must not keep any cells.
    QCOMPARE(run->matrix.cells.size(), matrixAvailable ? order : 0);
}

void TestDriver::declinedOrders_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("characteristic");
    // Every order from 1 to 9 is solved; a highest derivative that cancels leaves no equation
    // of that order to solve.
    QTest::newRow("y'' - y'' + y") << latin("y{2}-y{2}+y") << 2
        << latin("characteristic equation: not determined (the coefficient of the highest "
                 "derivative is zero)");
}

void TestDriver::declinedOrders()
{
    // The second derivative cancels, 1 - 1 = 0, while the tag still says order 2. The
    // characteristic step gives the reason and the unsupported text follows as the last of just
    // two steps.
    QFETCH(QString, left);
    QFETCH(int, order);
    QFETCH(QString, characteristic);
    const auto run = submit(left, order, {});
    compareSteps(solutionSteps(*run->equation), {characteristic, unsupportedEquationText});
    // A declined equation ends as a message with the same text as its last step. No roots may be
    // left behind, and the matrix flag set by submit has to be cleared.
    QCOMPARE(run->outcome.kind, ResultKind::Message);
    QCOMPARE(run->outcome.resultText, unsupportedEquationText);
    QVERIFY(run->equation->roots.isEmpty());
    QVERIFY(!run->matrix.available);
}

void TestDriver::overflowGivesTheGeneralSolution_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("order");
    QTest::addColumn<QVector<InitialCondition>>("conditions");
    QTest::addColumn<QVector<QString>>("lastSteps");
    QTest::addColumn<bool>("matrixAvailable");

    // The last four steps of a report whose matrix has infinite entries. The Wronskian cannot be
    // computed, so the solutions are called general on account of the roots instead of a non-zero
    // determinant.
    const QVector<QString> noWronskian = lines(
        {"wronskian: W = cannot be determined",
         "the roots give a fundamental set => solutions form a general solution",
         "general solution: y = c<sub>1</sub>e<sup>x</sup>+c<sub>2</sub>e<sup>2x</sup>",
         "constants cannot be determined because the values overflow"});
    // e^(2x) beyond the extended range.
    QTest::newRow("infinite cells") << latin("y{2}-3y{1}+2y") << 2
                                    << conditionsAt(12000, {1, 0}) << noWronskian << false;
}

void TestDriver::overflowGivesTheGeneralSolution()
{
    // Only the tail of the report and the range of its numbers matter here; the steps before it
    // are those of any equation with the roots 1 and 2.
    QFETCH(QString, left);
    QFETCH(int, order);
    QFETCH(QVector<InitialCondition>, conditions);
    QFETCH(QVector<QString>, lastSteps);
    QFETCH(bool, matrixAvailable);

    const auto run = submit(left, order, conditions);
    const QVector<QString> steps = stepsBeforeCheck(run->equation->steps);
    // Guards the subtraction in the next comparison: a report shorter than the expected tail would
    // give a negative start position.
    QVERIFY(steps.size() >= lastSteps.size());
    compareSteps(steps.mid(steps.size() - lastSteps.size()), lastSteps);
    QVERIFY(printsNoInfinityOrNaN(*run->equation));

    // The result is the general solution, the superposition the report gave.
    QCOMPARE(run->outcome.kind, ResultKind::Solution);
    // The superposition is printed before the values are computed. Finding solutionText in it
    // shows that the overflow left the answer at that general form, with nothing half substituted.
    const QString superposition = QStringLiteral("according to Principle of superposition: y = ")
                                  + run->equation->solutionText;
    QVERIFY(steps.contains(superposition));
    QVERIFY(run->equation->solutionText.startsWith(QLatin1String("c<sub>1</sub>")));
    // Infinite cells make the matrix unavailable. In the underflow row of solutionStage the cells
    // are finite zeros, and there it stays available.
    QCOMPARE(run->matrix.available, matrixAvailable);
}

void TestDriver::farConditionPointsAreComputed_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QVector<double>>("roots");
    // The column holds A and B. For the roots 1 and 2, A + B = 1 and A + 2B = 0 give 2 and -1; for
    // -2 and -1, the equation -2A - B = 0 gives -1 and 2. Both columns follow the rising order in
    // which the engine lists the roots.
    QTest::addColumn<QVector<double>>("basis");

    // y(400) = 1, y'(400) = 0. In the point's basis y = A e^(r1 (x-400)) + B e^(r2 (x-400))
    // with A + B = 1 and r1 A + r2 B = 0; then c_k is A or B times e^(-400 r_k). The cells
    // reach e^800 and W = (r2 - r1) e^((r1 + r2) 400), beyond the range of a double but within
    // 80 bits.
    QTest::newRow("cells beyond double") << latin("y{2}-3y{1}+2y") << QVector<double>{1, 2}
                                         << QVector<double>{2, -1};
    // Constants of e^800.
    QTest::newRow("constants beyond double") << latin("y{2}+3y{1}+2y") << QVector<double>{-2, -1}
                                             << QVector<double>{-1, 2};
}

void TestDriver::farConditionPointsAreComputed()
{
    QFETCH(QString, left);
    QFETCH(QVector<double>, roots);
    QFETCH(QVector<double>, basis);
    const auto run = submit(left, 2, conditionsAt(400, {1, 0}));
    QCOMPARE(run->outcome.kind, ResultKind::Solution);
    // Large or tiny numbers are no excuse for a partial answer: the status must be complete and
    // the engine's own check of the solution must have passed.
    QCOMPARE(run->outcome.status, AnswerStatus::Complete);
    QVERIFY(run->outcome.check.passed);
    QVERIFY(printsNoInfinityOrNaN(*run->equation));
    // The size is checked before the loop reads both constants by index.
    QCOMPARE(run->equation->constants.size(), 2);
    for (int k = 0; k < 2; ++k) {
        // Moves the constant from the basis at 400 to the basis at 0. For the root 2 and B = -1
        // this is -e^(-800), which a double would round to zero, so the exponential is taken in
        // long double.
        const long double expected = basis.at(k) * expl(-400.0L * roots.at(k));
        // The quotient is compared with 1, which makes the tolerance relative. The constants run
        // from e^(-800) to e^800, and no absolute tolerance would suit both ends.
        COMPARE_LD(run->equation->constants.at(k) / expected, 1.0L, 1e-15L);
    }
}

// Applied conditions short of the order leave the general solution, never read past the list.
void TestDriver::tooFewConditions()
{
    // Order 3 with two conditions. They stay applied, so the engine itself has to notice that one
    // is missing.
    const auto run = submit(QStringLiteral("y{3}-y"), 3, conditionsAt(0, {1, 0}));
    const QVector<QString> steps = stepsBeforeCheck(run->equation->steps);
    // The explanation is the last step and the general solution stands directly before it, so no
    // equations or constants may be printed in between.
    QCOMPARE(steps.last(), QStringLiteral("initial conditions not applied: 3 needed, 2 given"));
    QVERIFY(steps.at(steps.size() - 2).startsWith(QLatin1String("general solution: ")));
    QCOMPARE(run->outcome.kind, ResultKind::Solution);
    // No partial set of constants is kept: two conditions could not fix three of them.
    QVERIFY(run->equation->constants.isEmpty());
}

void TestDriver::matrixWithoutConditions_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wronskianStep");
    QTest::addColumn<Cells>("cells");

    // e^(-x), e^x, cos(x), sin(x) and their first three derivatives at 0. W(0) is the
    // Vandermonde determinant of the roots -1, 1, i, -i, which is -16i, times the determinant
    // i/2 that takes e^(ix), e^(-ix) to cos(x), sin(x): 8.
    QTest::newRow("y'''' - y") << latin("y{4}-y") << latin("0")
        << latin("wronskian: W(0) = 8 (see fundamental matrix)")
        << Cells{{1, 1, 1, 0}, {-1, 1, 0, 1}, {1, 1, -1, 0},
                                         {-1, 1, 0, -1}};
    // sin(2x) and cos(2x): W = sin(2x)(-2sin(2x)) - 2cos(2x)cos(2x) = -2 everywhere.
    QTest::newRow("y'' + 4y = sin(2x)") << latin("y{2}+4y") << latin("sin(2x)")
        << latin("wronskian: W(0) = -2 (see fundamental matrix)")
        << Cells{{0, 1}, {2, 0}};
    // 1, x, x^2 and their derivatives at 0: the identity with a 2 for (x^2)''.
    QTest::newRow("y''' = 6, triple root 0") << latin("y{3}") << latin("6")
        << latin("wronskian: W(0) = 2 (see fundamental matrix)")
        << Cells{{1, 0, 0}, {0, 1, 0}, {0, 0, 2}};
}

// Without conditions the fundamental set still gets its derivatives, its Wronskian and its
// matrix, taken at 0.
void TestDriver::matrixWithoutConditions()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, wronskianStep);
    QFETCH(Cells, cells);

    // The expected matrix is square, so its number of rows is also the order given to submit.
    const int order = cells.size();
    const auto run = submit(left, order, {}, false, right);
    const QVector<QString> steps = stepTexts(run->equation->steps);
    // If no step starts with this word, value(0) yields an empty text and the comparison fails
    // normally, where at(0) would be out of range.
    QCOMPARE(stepsFrom(steps, QLatin1String("wronskian")).value(0), wronskianStep);
    int derivatives = 0;
    // Counts the derivative lines by the part common to "1st derivative: " and its successors. The
    // first row of the matrix is the solutions themselves, so an equation of order n needs n - 1
    // such lines.
    for (const QString &step : steps)
        derivatives += step.contains(QLatin1String(" derivative: ")) ? 1 : 0;
    QCOMPARE(derivatives, order - 1);
    QVERIFY(run->matrix.available);
    // The roots of these equations include i and 2i, whose sines and cosines at 0 are 0 and 1, so
    // the cells come out as small whole numbers apart from rounding.
    compareCells(run->matrix.cells, cells, 1e-18L);
}

void TestDriver::oneReportOrder_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QVector<InitialCondition>>("conditions");

    // oneReportOrder treats an empty list as a request without conditions and then expects no step
    // about constants.
    const QVector<InitialCondition> none;
    QTest::newRow("homogeneous") << latin("y{4}-y") << latin("0") << none;
    QTest::newRow("homogeneous, conditions") << latin("y{2}+3y{1}+2y") << latin("0")
                                             << conditionsAt(0, {1, 0});
    // The right side sin(2x) already solves the homogeneous equation, since the roots are +-2i, so
    // a plain sine and cosine trial cannot produce it.
    QTest::newRow("sine") << latin("y{2}+4y") << latin("sin(2x)") << none;
    QTest::newRow("sine, conditions") << latin("y{2}+4y") << latin("sin(2x)")
                                      << conditionsAt(0, {1, 0});
    QTest::newRow("polynomial") << latin("y{2}+3y{1}+2y") << latin("x") << none;
    QTest::newRow("polynomial, conditions at two points") << latin("y{2}+y") << latin("x")
        << QVector<InitialCondition>{{0.0L, 1.0L}, {1.0L, 0.0L}};
    // The roots are -1, 0 and 1. The root 0 makes a constant solve the homogeneous equation, so
    // the polynomial part needs a higher trial, while e^(2x) meets no root. This mixes two kinds
    // of terms in one right side.
    QTest::newRow("polynomial and exponential, conditions") << latin("y{3}-y{1}")
        << latin("(x+1)^2+e^(2x)") << conditionsAt(0, {1, 0, 2});
}

// Every report takes the same steps in the same order: the fundamental set and its matrix, the
// particular solution with the coefficients substituting its trial gives, the general
// solution, then the constants.
void TestDriver::oneReportOrder()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QVector<InitialCondition>, conditions);

    // Reads the single digit after the first brace, so a row has to start with its highest
    // derivative, and that order has to be below 10. From y{4}-y it takes 4.
    const int order = left.mid(left.indexOf(QLatin1Char('{')) + 1, 1).toInt();
    const auto run = submit(left, order, conditions, !conditions.isEmpty(), right);
    QCOMPARE(run->outcome.status, AnswerStatus::Complete);
    const QVector<QString> steps = stepsBeforeCheck(run->equation->steps);
    // One flag for each part from 0 to 6 that reportPart can return.
    QVector<bool> seen(7, false);
    int previous = -1;
    for (const QString &step : steps) {
        const int part = reportPart(step);
        // Steps outside these parts, such as the ones on parsing and on the characteristic
        // equation, have no place in the order and must not reset it.
        if (part < 0)
            continue;
        // Equal numbers are allowed because a part may take several lines, as the derivatives and
        // the Wronskian do. A smaller number means that a step came too late, and the message
        // shows which one.
        QVERIFY2(part >= previous, qPrintable(step));
        previous = part;
        seen[part] = true;
    }
    const bool homogeneous = right == QLatin1String("0");
    // The superposition, derivatives, matrix and general solution belong to each of these reports.
    // The particular solution depends on the right side, and the last two parts on the conditions,
    // which the following comparisons check in both directions.
    QVERIFY(seen.at(0) && seen.at(1) && seen.at(2) && seen.at(4));
    QCOMPARE(seen.at(3), !homogeneous);
    QCOMPARE(seen.at(5), !conditions.isEmpty());
    QCOMPARE(seen.at(6), !conditions.isEmpty());
    if (!homogeneous) {
        // If there is no such step, the search is for an empty text and normally gives -1. The
        // check that follows then fails before the step in front of it is read.
        const int particular = steps.indexOf(stepsFrom(steps, QLatin1String("particular "))
                                                 .value(0));
        QVERIFY(particular > 0);
        QVERIFY2(steps.at(particular - 1).startsWith(QLatin1String("substituting y<sub>p")),
                 qPrintable(steps.at(particular - 1)));
    }
}

void TestDriver::actualSolutionSatisfiesTheProblem_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("order");
    QTest::addColumn<QVector<InitialCondition>>("conditions");
    QTest::addColumn<double>("tolerance");

    // The rows of order 2 and 3 use the fine tolerance and those of order 4 the coarser one. The
    // limit applies both to the conditions and to the scaled residual.
    const double fine = 1e-9;
    const double single = 1e-4;
    // Each derivative order has its own point here, so the rows of the matrix belong to different
    // places. An equation of order 2 takes the first two entries.
    const QVector<InitialCondition> mixedPoints{{0.5L, 1.0L}, {-0.25L, -2.0L}, {1.0L, 0.5L}};
    QTest::newRow("distinct real") << latin("y{2}+3y{1}+2y") << 2
                                   << conditionsAt(0.3L, {1, -1}) << fine;
    QTest::newRow("double root") << latin("y{2}-4y{1}+4y") << 2 << mixedPoints.mid(0, 2) << fine;
    // A leading coefficient of 2 must be divided out: the roots are -0.5 +- 1.5i.
    QTest::newRow("complex pair") << latin("2y{2}+2y{1}+5y") << 2
                                  << conditionsAt(0.5L, {1, -2}) << fine;
    QTest::newRow("zero root") << latin("y{2}+y{1}") << 2 << conditionsAt(-1.5L, {0.5, 2})
                               << fine;
    // The constant term exceeds 1 by 1.6e-13, so the roots are 1 +- 4e-7i. With six decimals the
    // imaginary parts print as 0, yet this is a complex pair and not a double root, and has to be
    // solved as one.
    QTest::newRow("pair printed alike") << latin("y{2}-2y{1}+1.00000000000016y") << 2
                                        << conditionsAt(0.25L, {1, 0}) << fine;
    QTest::newRow("three real") << latin("y{3}-6y{2}+11y{1}-6y") << 3 << mixedPoints << fine;
    QTest::newRow("triple root") << latin("y{3}-3y{2}+3y{1}-y") << 3
                                 << conditionsAt(0.7L, {1, 2, 3}) << fine;
    QTest::newRow("real root and pair") << latin("y{3}-y") << 3 << conditionsAt(0.3L, {1, 0, -1})
                                        << fine;
    QTest::newRow("zero root and pair +-i") << latin("y{3}+y{1}") << 3 << mixedPoints << fine;
    // Factors as (r - 1)^2 (r - 2), so a repeated root stands beside a simple one and the power of
    // x must start again at 0 for the latter.
    QTest::newRow("double and simple") << latin("y{3}-4y{2}+5y{1}-2y") << 3
                                       << conditionsAt(-0.4L, {2, 1, 0}) << fine;
    QTest::newRow("biquadratic real") << latin("y{4}-5y{2}+4y") << 4
                                      << conditionsAt(0.1L, {1, 0, -1, 2}) << single;
    QTest::newRow("biquadratic +-i, +-2i") << latin("y{4}+5y{2}+4y") << 4
                                           << conditionsAt(0.4L, {1, 1, 0, -1}) << single;
    QTest::newRow("double pair +-i") << latin("y{4}+2y{2}+y") << 4
                                     << conditionsAt(0.5L, {1, -1, 0.5, 2}) << single;
    // r^2 nearly double: the ordering puts the roots that makeRoot counted as repetitions first.
    QTest::newRow("double pair printed alike") << latin("y{4}+2y{2}+0.9999999999999y") << 4
                                               << conditionsAt(0.5L, {1, -1, 0.5, 2}) << single;
    // The roots 0, 0, i and -i give 1, x, cos(x) and sin(x): a repeated zero root, whose solutions
    // have no exponential, together with a pair.
    QTest::newRow("double zero and +-i") << latin("y{4}+y{2}") << 4
                                         << conditionsAt(0.6L, {0, 1, 1, -0.5}) << single;
    QTest::newRow("quadruple root") << latin("y{4}-4y{3}+6y{2}-4y{1}+y") << 4
                                    << conditionsAt(0.25L, {1, 0, 0, 1}) << single;
}

// Independently of the texts: the solution from the reported roots and the engine's constants,
// evaluated here by its own formula, meets every condition and the equation.
void TestDriver::actualSolutionSatisfiesTheProblem()
{
    QFETCH(QString, left);
    QFETCH(int, order);
    QFETCH(QVector<InitialCondition>, conditions);
    QFETCH(double, tolerance);

    const auto run = submit(left, order, conditions);
    Equation &equation = *run->equation;
    QVERIFY(run->matrix.available);
    // Makes sure the engine reached a solution with its constants put in before that solution is
    // tested. Otherwise the sums below would check something the report never claimed.
    QVERIFY(stepsBeforeCheck(equation.steps).last().startsWith(QLatin1String("actual solution: ")));
    long double w = 0.0L;
    QVector<QVector<long double>> cells;
    // The Wronskian and the constants are computed again on the solved equation, to get the
    // numbers themselves instead of reading them from the steps. A failure of either ends the
    // test.
    QVERIFY(equation.computeWronskian(&w, &cells));
    QVector<long double> constants(order, 0.0L);
    QVERIFY(equation.computeConstants(&constants));

    // The roots come from the factorization over the rationals: a real root has an imaginary
    // part of exactly 0, and a root repeats an earlier one only when it is the same root, which
    // then has the same value to the last bit; each repetition is one more power of x.
    const QVector<Root> &roots = equation.roots;
    QVector<long double> ims;
    // The power of a root is the number of equal roots before it. A triple root gets 0, 1, 2, and
    // i, i, -i, -i gets 0, 1, 0, 1. Comparing both parts keeps the two halves of a pair apart.
    QVector<int> powers(roots.size(), 0);
    for (int i = 0; i < roots.size(); ++i) {
        ims.append(roots[i].im);
        for (int j = 0; j < i; ++j)
            powers[i] += roots[i].re == roots[j].re && roots[i].im == roots[j].im ? 1 : 0;
    }
    // Derivative d of the whole solution at x, as the sum of the solutions weighted with their
    // constants. Order 0 is the solution itself, so the same function serves the conditions and
    // the equation.
    auto derivative = [&](int d, long double x) {
        long double sum = 0.0L;
        for (int i = 0; i < roots.size(); ++i)
            sum += constants[i] * solutionDerivative(roots[i].re, ims[i], powers[i], d, x);
        return sum;
    };

    // Condition r fixes derivative r at its own point, which need not be the point of the other
    // conditions.
    for (int r = 0; r < order; ++r) {
        const InitialCondition &condition = conditions.at(r);
        COMPARE_LD(derivative(r, condition.point), condition.value, tolerance);
    }
    // Meeting the conditions is not enough, since a wrong function could do that too. The equation
    // is therefore tested at three fixed points, which do not depend on the row.
    for (long double x : {-0.5L, 0.3L, 1.1L}) {
        long double residual = 0.0L;
        // Follows the largest term but never drops below 1, so the division cannot blow up a tiny
        // residual or divide by 0.
        long double scale = 1.0L;
        // Runs up to and including the order, as an equation of order n has n + 1 coefficients.
        for (int k = 0; k <= order; ++k) {
            // The tokens start with the highest derivative, so the coefficient of derivative k is
            // at order - k. For y{2}+3y{1}+2y, k = 0 reads index 2, which is the 2. An absent
            // derivative needs a token as well, or the later indexes would shift.
            const long double term = equation.tokens.at(order - k).value * derivative(k, x);
            residual += term;
            scale = qMax(scale, fabsl(term));
        }
        // The right side is 0 in these rows, so the terms must cancel. Dividing by the largest one
        // keeps ordinary rounding in big terms from counting as an error.
        COMPARE_LD(residual / scale, 0.0L, tolerance);
    }
}

// Runs without a window system, which shows that the engine calls made here need none.
QTEST_GUILESS_MAIN(TestDriver)
#include "tst_driver.moc"
