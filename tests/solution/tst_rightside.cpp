/*
 * Runs equation text through submit() and tests the returned Report: solved equations by number,
 * refused ones by message. A data function fills a table, and the test of the same name runs once
 * per row. Numeric tests rebuild the particular solution from the report's coefficients with
 * particularDerivative(), then either put it back into the equation or compare it with a formula
 * worked by hand. The expansion test reads the step texts instead. Tests check the result kind
 * first, because the equation is read only from a solved report.
 */
#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "report/submit.h"
#include "tests/support/compare.h"
#include "tests/support/solutioncheck.h"
#include "tests/support/steps.h"

#include <QTest>

#include <cmath>
#include <functional>

using RealFunction = std::function<long double(long double)>;
// addColumn and QFETCH carry values through Qt's metatype system, so a std::function column needs
// this declaration to compile.
Q_DECLARE_METATYPE(RealFunction)

// Right sides written as the textbooks write them, solved through the one engine call and
// checked by substituting the particular solution into the equation, with derivatives and the
// typed right side both computed here.
class TestRightSide : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one named the same plus "_data", so the two must be renamed
    // together. conditionsWithAnExpandedSide has no table and runs once.
    void solvedBySubstitution_data();
    void solvedBySubstitution();
    void handWorkedParticularSolutions_data();
    void handWorkedParticularSolutions();
    void expansionStep_data();
    void expansionStep();
    void conditionsWithAnExpandedSide();
    void refusedWithTheirMessage_data();
    void refusedWithTheirMessage();
};

namespace {

const long double pi = 3.141592653589793238462643383279502884L;

// With no conditions given, conditionsApplied stays false and the equation is submitted without
// them; a non-empty list switches it on.
Report submitted(const QString &left, const QString &right,
                 const QVector<InitialCondition> &conditions = {})
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    input.conditions = conditions;
    input.conditionsApplied = !conditions.isEmpty();
    return submit(input);
}

// The d-th derivative at x of the particular solution, term by term through the test's own
// derivative of x^m e^(ax) cos/sin(bx).
long double particularDerivative(const ParticularSolution &particular, int d, long double x)
{
    // The polynomial part is the case of rate 0 and frequency 0, where the exponential and the
    // cosine are both 1. Coefficient k belongs to x^(power + k), so power carries the extra factor
    // of x that a resonant root brings.
    long double sum = 0.0L;
    for (int k = 0; k < particular.coefficients.size(); ++k)
        sum += particular.coefficients.at(k)
               * solutionDerivative(0.0L, 0.0L, particular.power + k, d, x);
    for (const ParticularGroup &group : particular.groups) {
        const long double a = group.rightSide.rate;
        const long double b = group.rightSide.frequency;
        // Cosine and sine coefficients of a group share rate, frequency and power but may differ
        // in number, so each list has its own loop. The sign of the frequency picks the function:
        // b asks for the cosine, -b for the sine.
        for (int k = 0; k < group.cosPart.size(); ++k)
            sum += group.cosPart.at(k) * solutionDerivative(a, b, group.power + k, d, x);
        for (int k = 0; k < group.sinPart.size(); ++k)
            sum += group.sinPart.at(k) * solutionDerivative(a, -b, group.power + k, d, x);
    }
    return sum;
}

// Keeps the report's order, on which expansionStep() relies when it looks at the step after the
// expansion.
QVector<QString> stepTexts(const Report &report)
{
    QVector<QString> texts;
    for (const Step &step : report.steps)
        texts.append(stepText(step));
    return texts;
}

} // namespace

void TestRightSide::solvedBySubstitution_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QVector<double>>("coefficients");   // a_0, a_1, ... of the left side
    QTest::addColumn<QString>("right");
    QTest::addColumn<RealFunction>("typed");

    // The row is named after the equation itself, so a failure shows which one broke. The
    // coefficients in a restate the left text by hand and must be changed with it.
    const auto row = [](const char *left, QVector<double> a, const char *right, RealFunction f) {
        QTest::newRow((QByteArray(left) + " = " + right).constData())
            << QString::fromLatin1(left) << a << QString::fromLatin1(right) << f;
    };
    // The list runs from the lowest derivative up: {0, -1, 0, 1} is -y' + y'''.
    row("y{3}-y{1}", {0, -1, 0, 1}, "x*(x+2)", [](long double x) { return x * (x + 2); });
    row("y{2}+y", {1, 0, 1}, "(2-x^2)*e^(-x)", [](long double x) {
        return (2 - x * x) * expl(-x);
    });
    row("y{2}+y", {1, 0, 1}, "cos(x)^2", [](long double x) { return cosl(x) * cosl(x); });
    // The side equals e^(2x)/2 - e^(2x)cos(2x)/2. Its first part meets the double root 2 and needs
    // a factor x^2, while the second does not resonate.
    row("y{2}-4y{1}+4y", {4, -4, 1}, "e^(2x)*sin(x)^2", [](long double x) {
        return expl(2 * x) * sinl(x) * sinl(x);
    });
    // The product's difference frequency 3 - 1/2 = 2.5 is a root: its cosine resonates.
    row("y{2}+6.25y", {6.25, 0, 1}, "sin(x/2)*sin(3x)", [](long double x) {
        return sinl(x / 2) * sinl(3 * x);
    });
    row("y{2}+y", {1, 0, 1}, "sin(x-2)", [](long double x) { return sinl(x - 2); });
    row("y{2}-3y{1}+2y", {2, -3, 1}, "e^(x-2)", [](long double x) { return expl(x - 2); });
    // Resonance with the roots i and -i on top of a degree 4 polynomial: the particular solution
    // reaches x^5.
    row("y{2}+y", {1, 0, 1}, "x^4*sin(x-1)", [](long double x) {
        return powl(x, 4) * sinl(x - 1);
    });
    row("y{2}+2y{1}+5y", {5, 2, 1}, "sin(x+pi/4)", [](long double x) {
        return sinl(x + pi / 4);
    });
    // The squared cosh gives 1/2 + cosh(2x-2)/2, so exponentials of rates 2 and -2 join a cubic
    // polynomial in one side; none of these rates is a root of r^4 - 1.
    row("y{4}-y", {-1, 0, 0, 0, 1}, "cosh(x-1)^2+(x+1)^3", [](long double x) {
        return coshl(x - 1) * coshl(x - 1) + powl(x + 1, 3);
    });
    // A free term of the left side with the new notation is moved and expanded too.
    row("y{2}+y-x*(x-1)", {1, 0, 1}, "0", [](long double x) { return x * (x - 1); });
}

void TestRightSide::solvedBySubstitution()
{
    QFETCH(QString, left);
    QFETCH(QVector<double>, coefficients);
    QFETCH(QString, right);
    QFETCH(RealFunction, typed);
    const Report report = submitted(left, right);
    // A failed QCOMPARE or QVERIFY returns from the test, so the equation below is dereferenced
    // only for a solved report.
    QCOMPARE(int(report.kind), int(ResultKind::Solution));
    QCOMPARE(int(report.status), int(AnswerStatus::Complete));
    const ParticularSolution &particular = report.equation->particular;
    QVERIFY(particular.found);
    for (long double x : {-1.2L, -0.3L, 0.4L, 1.0L, 1.9L}) {
        long double sum = 0.0L;
        // Terms can be much larger than their sum, so the tolerance follows the largest of them
        // and never drops below 1e-14. For y''' - y' = x(x+2) at x = 1 the terms are 5 and -2, the
        // sum is 3, and the scale is 5.
        long double scale = fabsl(typed(x));
        for (int d = 0; d < coefficients.size(); ++d) {
            const long double term = coefficients.at(d) * particularDerivative(particular, d, x);
            sum += term;
            scale = std::max(scale, fabsl(term));
        }
        COMPARE_LD(sum, typed(x), 1e-14L * std::max(scale, 1.0L));
    }
}

void TestRightSide::handWorkedParticularSolutions_data()
{
    // Substitution accepts a particular solution with any homogeneous solution added, such as a
    // constant for y''' - y'. These rows fix the function itself, so the expected formulas must
    // hold no such extra term.
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<RealFunction>("expected");
    // y''' - y' = x^2 + 2x: 0 is a simple root, so y_p = Ax^3 + Bx^2 + Cx with 6A - 3Ax^2 - 2Bx
    // - C = x^2 + 2x: A = -1/3, B = -1, C = -2.
    QTest::newRow("y'''-y' = x(x+2)") << QStringLiteral("y{3}-y{1}") << QStringLiteral("x*(x+2)")
        << RealFunction([](long double x) { return -x * x * x / 3 - x * x - 2 * x; });
    // cos^2 x = 1/2 + cos(2x)/2; L[cos 2x] = -3 cos 2x.
    QTest::newRow("y''+y = cos(x)^2") << QStringLiteral("y{2}+y") << QStringLiteral("cos(x)^2")
        << RealFunction([](long double x) { return 0.5L - cosl(2 * x) / 6; });
    // Resonance: y = -(x/2) cos(x-2) gives y'' + y = sin(x-2).
    QTest::newRow("y''+y = sin(x-2)") << QStringLiteral("y{2}+y") << QStringLiteral("sin(x-2)")
        << RealFunction([](long double x) { return -x / 2 * cosl(x - 2); });
    // e^(x-2) = e^-2 e^x, and 1 is a simple root of r^2 - 3r + 2: y_p = -e^-2 x e^x.
    QTest::newRow("y''-3y'+2y = e^(x-2)") << QStringLiteral("y{2}-3y{1}+2y")
        << QStringLiteral("e^(x-2)")
        << RealFunction([](long double x) { return -x * expl(x - 2); });
}

void TestRightSide::handWorkedParticularSolutions()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(RealFunction, expected);
    const Report report = submitted(left, right);
    QCOMPARE(int(report.kind), int(ResultKind::Solution));
    // Derivative order 0 gives the value of the solution. The bound is relative above 1 and
    // absolute below: in the first row at x = 2 the expected value is -32/3, so the bound is about
    // 1.07e-15.
    for (long double x : {-1.5L, 0.25L, 2.0L})
        COMPARE_LD(particularDerivative(report.equation->particular, 0, x), expected(x),
                   1e-16L * std::max(1.0L, fabsl(expected(x))));
}

void TestRightSide::expansionStep_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("expansion");   // empty: the report has no such step
    QTest::newRow("product of a sum") << QStringLiteral("y{3}-y{1}") << QStringLiteral("x*(x+2)")
        << QStringLiteral("the right side expands to x<sup>2</sup>+2x");
    QTest::newRow("power of a cosine") << QStringLiteral("y{2}+y") << QStringLiteral("cos(x)^2")
        << QStringLiteral("the right side expands to 0.5+0.5cos(2x)");
    // The factor is e^-2, shown to six significant digits.
    QTest::newRow("shifted exponential") << QStringLiteral("y{2}+y") << QStringLiteral("e^(x-2)")
        << QStringLiteral("the right side expands to 0.135335e<sup>x</sup>");
    // The frequencies are 3 - 1/2 and 3 + 1/2, each with weight 1/2 from the product formula for
    // two sines.
    QTest::newRow("product of sines") << QStringLiteral("y{2}+y")
        << QStringLiteral("sin(x/2)*sin(3x)")
        << QStringLiteral("the right side expands to 0.5cos(2.5x)-0.5cos(3.5x)");
    QTest::newRow("free term moved from the left") << QStringLiteral("y{2}+y-(x+1)^2")
        << QStringLiteral("0")
        << QStringLiteral("the right side expands to x<sup>2</sup>+2x+1");
    // A sum of terms that are already in the form the method takes must not produce an expansion
    // step.
    QTest::newRow("the notation as it was") << QStringLiteral("y{2}+y")
        << QStringLiteral("3x^2e^(-x)+sinh(2x)-cos(x/2)") << QString();
    QTest::newRow("a constant moved from the left") << QStringLiteral("y{2}+y+3")
        << QStringLiteral("0") << QString();
}

void TestRightSide::expansionStep()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, expansion);
    const Report report = submitted(left, right);
    QCOMPARE(int(report.kind), int(ResultKind::Solution));
    const QVector<QString> steps = stepTexts(report);
    const QVector<QString> from = stepsFrom(steps, QLatin1String("the right side expands to"));
    // Rows without an expansion end here, since first() below needs a non-empty list.
    if (expansion.isEmpty()) {
        QVERIFY(from.isEmpty());
        return;
    }
    QVERIFY(!from.isEmpty());
    QCOMPARE(from.first(), expansion);
    // The expansion comes right before the method's trial function.
    QVERIFY(from.at(1).startsWith(QLatin1String("undetermined coefficients")));
}

// The particular solution 1/2 - cos(2x)/6 is 1/3 with slope 0 at x = 0, so the conditions make the
// cosine constant -1/3 and the sine constant 0.
void TestRightSide::conditionsWithAnExpandedSide()
{
    // y'' + y = cos(x)^2, y(0) = 0, y'(0) = 0: y = 1/2 - cos(2x)/6 - cos(x)/3, worked by hand.
    const Report report = submitted(QStringLiteral("y{2}+y"), QStringLiteral("cos(x)^2"),
                                    {{0.0L, 0.0L}, {0.0L, 0.0L}});
    QCOMPARE(int(report.kind), int(ResultKind::Solution));
    QCOMPARE(int(report.status), int(AnswerStatus::Complete));
    QVERIFY(report.check.passed);
    const Equation &equation = *report.equation;
    for (long double x : {-0.7L, 0.5L, 1.3L}) {
        long double y = particularDerivative(equation.particular, 0, x);
        // The constants multiply sin(x) and cos(x) in the order of the roots i and -i.
        for (int i = 0; i < equation.roots.size(); ++i) {
            // Roots and constants are parallel lists. The real part is left out because both roots
            // are purely imaginary; another equation here would also need the factor e^(re x), and
            // powers of x for repeated roots.
            const Root &root = equation.roots.at(i);
            y += equation.constants.at(i)
                 * (root.im > 0.0L ? cosl(root.im * x) : sinl(-root.im * x));
        }
        COMPARE_LD(y, 0.5L - cosl(2 * x) / 6 - cosl(x) / 3, 1e-16L);
    }
}

void TestRightSide::refusedWithTheirMessage_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("message");
    // Shared start of the sign messages. Positions count from 1, so the pair in "1++" is at
    // position 2.
    const QString sign = QStringLiteral("parsing error: sign without a term: ");
    QTest::newRow("lone plus") << QStringLiteral("+")
        << sign + QStringLiteral("'+' at the end: remove it or write the term that follows");
    QTest::newRow("plus at the end") << QStringLiteral("1++")
        << sign + QStringLiteral("'++' at position 2: write one sign between two terms");
    QTest::newRow("two pluses first") << QStringLiteral("++1")
        << sign + QStringLiteral("'++' at position 1: write one sign between two terms");
    QTest::newRow("sign at the end of a product") << QStringLiteral("x*(x+2)-")
        << sign + QStringLiteral("'-' at the end: remove it or write the term that follows");
    QTest::newRow("division by zero") << QStringLiteral("1/0")
        << QStringLiteral("parsing error: division by zero: a quotient such as 1/0 has no value");
    QTest::newRow("zero to the zero") << QStringLiteral("0^0")
        << QStringLiteral("parsing error: 0^0 has no value: write 1 or 0, whichever is meant");
    // The message lists the accepted functions, so a change to that list has to be repeated here.
    QTest::newRow("unknown function") << QStringLiteral("arcsin(x)")
        << QStringLiteral("parsing error: function not recognized: 'arcsin' at position 1: use "
                          "e^, exp, sin, cos, tan, cot, sec, csc, sinh, cosh, tanh, ln or sqrt");
}

void TestRightSide::refusedWithTheirMessage()
{
    QFETCH(QString, right);
    QFETCH(QString, message);
    const Report report = submitted(QStringLiteral("y{2}+y"), right);
    // The left side is valid in every row, so the refusal comes from the right side. The whole
    // message is compared, punctuation included.
    QCOMPARE(int(report.kind), int(ResultKind::Refused));
    QCOMPARE(report.resultText, message);
}

// Supplies main() without a GUI application. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRightSide)
#include "tst_rightside.moc"
