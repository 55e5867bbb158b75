/*
 * Checks how a polynomial right side is read and how the particular solution y_p built from it
 * appears in the steps, the result text and the numbers. The reading tests call
 * readRightSidePolynomial directly; the others go through the local submit, which returns a Run
 * holding the solved Equation, the matrix and the outcome together. Most expected texts are
 * compared word for word, while the last test ignores the wording of the formulas' numbers and
 * rebuilds the solution from roots, constants and y_p. No state is shared between tests, as each
 * one makes its own Run.
 */
#include "solution/particular.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "solution/submission.h"
#include "tests/support/compare.h"
#include "tests/support/solutioncheck.h"
#include "tests/support/steps.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <complex>
#include <memory>

namespace {


// The position of a value is the order of the derivative it belongs to: {1, 0} at 0 means y(0) = 1
// and y'(0) = 0. An empty list gives no conditions.
QVector<InitialCondition> conditionsAt(long double point, const QVector<long double> &values)
{
    QVector<InitialCondition> conditions;
    for (long double value : values)
        conditions.append({point, value});
    return conditions;
}

// One submission as the window makes it, the tag taken from the left side.
struct Run
{
    // Owned here so that the equation outlives the call that solved it; the tests read its steps,
    // roots and constants afterwards.
    std::unique_ptr<Equation> equation;
    MatrixData matrix;
    SubmitOutcome outcome;
};

// Conditions count as applied exactly when the list is not empty, so leaving out the last argument
// asks for the general solution alone. runSubmission writes into the equation and the matrix of
// the Run, which is why the Run is created first and handed back as a whole.
std::unique_ptr<Run> submit(const QString &left, const QString &right,
                            const QVector<InitialCondition> &conditions = {})
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = submittedRightSide(right);
    input.tag = diffVariableTag(left, nullptr);
    input.conditions = conditions;
    input.conditionsApplied = !conditions.isEmpty();
    auto run = std::make_unique<Run>();
    run->equation = createEquation(input);
    run->outcome = runSubmission(run->equation.get(), &run->matrix, RegroupCheck());
    return run;
}

// The exact markup the result text is expected to have around a solution; a change of size or
// weight in the report has to be repeated here.
QString resultSpan(const QString &solution)
{
    return QStringLiteral("<span style=\"font-size:14pt; font-weight:bold;\">") + solution
           + QStringLiteral("</span>");
}

// The steps from the superposition line on: everything the particular solution adds or changes.
QVector<QString> stepsFromSuperposition(const Equation &equation)
{
    return stepsFrom(equation.steps, QLatin1String("according to Principle of superposition: "));
}

bool printsNoInfinityOrNaN(const Equation &equation, const SubmitOutcome &outcome)
{
    // The word boundaries let inf and nan match only as whole words, so a longer word that merely
    // contains those letters does not count as a failed number.
    const QRegularExpression number(QStringLiteral("\\b(inf|nan)\\b"));
    for (const QString &step : stepTexts(equation.steps)) {
        if (step.contains(number))
            return false;
    }
    return !outcome.resultText.contains(number);
}

// Derivative d at x of x^s (q0 + q1 x + ...), term by term.
long double polynomialDerivative(const ParticularSolution &particular, int d, long double x)
{
    // With power 1 and coefficients {-1, 1} the polynomial is x^2 - x. Its first derivative at 2
    // comes from k = 0 with -1 * 1 * 1 = -1 and k = 1 with 1 * 2 * 2 = 4, together 3, which is 2x
    // - 1 there.
    long double sum = 0.0L;
    for (int k = 0; k < particular.coefficients.size(); ++k) {
        const int m = k + particular.power;
        // Differentiating x^m more than m times leaves 0. Skipping these terms also keeps powl
        // from getting a negative exponent, which at x = 0 would give infinity.
        if (m < d)
            continue;
        // The product m (m - 1) ... (m - d + 1): for m = 3 and d = 2 it is 3 * 2 = 6, as the
        // second derivative of x^3 is 6x. For d = 0 the loop does not run and the factor stays 1.
        long double factor = 1.0L;
        for (int t = 0; t < d; ++t)
            factor *= m - t;
        sum += particular.coefficients.at(k) * factor * powl(x, m - d);
    }
    return sum;
}

} // namespace

// Needed before QVector<InitialCondition> can serve as a data column; the macro has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(InitialCondition)

class TestParticular : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a test by name, in the slot with _data added, so a pair has to be
    // renamed together. A slot without such a partner runs once.
    void rightSidePolynomial_data();
    void rightSidePolynomial();
    void refusedRightSides_data();
    void refusedRightSides();
    void handChecked_data();
    void handChecked();
    void wholeReportWithConditions();
    void tinyParticularIsWritten_data();
    void tinyParticularIsWritten();
    void notDetermined_data();
    void notDetermined();
    void noSilentOverflow_data();
    void noSilentOverflow();
    void actualSolutionSatisfiesTheProblem_data();
    void actualSolutionSatisfiesTheProblem();
};

void TestParticular::rightSidePolynomial_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QVector<double>>("coefficients");   // of x^0, x^1, ...; exact

    QTest::newRow("the terms of the notation")
        << QStringLiteral("3-2.5x+x^2+4x^3+0.5x^12")
        << QVector<double>{3, -2.5, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0.5};
    QTest::newRow("lone minus, exponent notation, x^0")
        << QStringLiteral("-x+2e3x^2+x^0") << QVector<double>{1, -1, 2000};
    // The sign of an exponent belongs to its number, not to a new term.
    QTest::newRow("exponent signs") << QStringLiteral("1e-3x-2.5e-1+4E+1x^2")
                                    << QVector<double>{-0.25, 0.001, 40};
    // The constants give -3 + 1 = -2 and the two bare x give 2, although the terms come in mixed
    // order.
    QTest::newRow("like powers add up") << QStringLiteral("x+x-3+1")
                                        << QVector<double>{-2, 2};
    // The list ends at the highest power that is left, so after x^3 - x^3 it has one entry and not
    // four. The degree decides the trial form, and trailing zeros would make that too long.
    QTest::newRow("cancelling top term lowers the degree")
        << QStringLiteral("x^3+1-x^3") << QVector<double>{1};
    // Zero is the empty list, not a list with one 0; the size comparison in the test tells the two
    // apart.
    QTest::newRow("zero polynomial is empty") << QStringLiteral("0.0") << QVector<double>{};
    QTest::newRow("leading zeros of a power") << QStringLiteral("x^002")
                                              << QVector<double>{0, 0, 1};
    // Index and power agree, so the power 255 needs 256 entries. Together with the refused power
    // 256 this row fixes the limit from both sides.
    QVector<double> x255(256, 0.0);
    x255[255] = 1.0;
    QTest::newRow("highest accepted power") << QStringLiteral("x^255") << x255;
}

void TestParticular::rightSidePolynomial()
{
    QFETCH(QString, right);
    QFETCH(QVector<double>, coefficients);
    QVector<long double> read;
    QString reason;
    // Success leaves the reason empty, so the text can be relied on to say something only after a
    // refusal.
    QVERIFY(readRightSidePolynomial(right, QLatin1Char('y'), &read, &reason));
    QCOMPARE(reason, QString());
    QCOMPARE(read.size(), coefficients.size());
    // The bound is 0 because the expected values are doubles and the reading has to arrive at the
    // very same numbers, also for 0.001, which has no exact binary form.
    for (int k = 0; k < read.size(); ++k)
        COMPARE_LD(read.at(k), coefficients.at(k), 0.0L);
}

void TestParticular::refusedRightSides_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("reason");

    const QChar y = QLatin1Char('y');
    // Builds the full message around the offending term. The term is quoted with a leading minus
    // but without a leading plus: 1-x^ is reported as -x^, while x+a is reported as a.
    auto term = [](const char *text) {
        return QStringLiteral("the term ") + QLatin1String(text)
               + QStringLiteral(" of the right side is not a number or a number times a power "
                                "of x");
    };
    QTest::newRow("a parameter") << QStringLiteral("x+a") << y << term("a");
    QTest::newRow("another variable with a number") << QStringLiteral("2t") << y << term("2t");
    QTest::newRow("a product of x") << QStringLiteral("xx") << y << term("xx");
    QTest::newRow("a number behind x") << QStringLiteral("x3") << y << term("x3");
    QTest::newRow("a fractional power") << QStringLiteral("x^2.5") << y << term("x^2.5");
    QTest::newRow("a power without digits") << QStringLiteral("1-x^") << y << term("-x^");
    QTest::newRow("a power of a number") << QStringLiteral("2^3") << y << term("2^3");
    // The second minus begins a new term, so the first one is left as a term without a number or
    // an x.
    QTest::newRow("a lone minus") << QStringLiteral("x--1") << y << term("-");
    // 1e400 lies above the largest double, about 1.8e308, and is refused although an 80-bit long
    // double could hold it.
    QTest::newRow("a number beyond the range") << QStringLiteral("1e400") << y << term("1e400");
    // The same text x is accepted when the function is called y. Here x is the unknown function
    // itself, so it cannot be the variable of the right side as well.
    QTest::newRow("x is the function") << QStringLiteral("x") << QChar(QLatin1Char('x'))
                                       << term("x");
    const QString tooHigh = QStringLiteral("the right side has a power of x above 255");
    QTest::newRow("power 256") << QStringLiteral("x^256") << y << tooHigh;
    // The digits exceed even a 64-bit integer, so the limit has to hold without the power wrapping
    // around to a small number.
    QTest::newRow("power of many digits") << QStringLiteral("x^99999999999999999999") << y
                                          << tooHigh;
}

void TestParticular::refusedRightSides()
{
    QFETCH(QString, right);
    QFETCH(QChar, letter);
    QFETCH(QString, reason);
    QVector<long double> read;
    QString found;
    QVERIFY(!readRightSidePolynomial(right, letter, &read, &found));
    QCOMPARE(found, reason);
}

// Each row gives one equation with the steps expected for it. The power column is the multiplicity
// of 0 as a characteristic root, the factor x^s by which the trial solution must be multiplied so
// that it does not fall into the homogeneous solutions.
void TestParticular::handChecked_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("trial");         // the "undetermined coefficients: " step
    QTest::addColumn<QString>("coefficients");  // what comparing coefficients gives; none for 0
    QTest::addColumn<QString>("particular");
    QTest::addColumn<QString>("general");       // after "y = " (or the letter's " = ")

    // y = x has y'' = 0, so the left side is x. The zero q0 is listed among the compared
    // coefficients but leaves no term in the written polynomial.
    QTest::newRow("y''+y = x") << QStringLiteral("y{2}+y") << QStringLiteral("x") << 0
        << QStringLiteral("the right side is a polynomial of degree 1 and 0 is not a root of "
                          "the characteristic equation, so y<sub>p</sub> = "
                          "q<sub>0</sub>+q<sub>1</sub>x")
        << QStringLiteral("q<sub>0</sub> = 0, q<sub>1</sub> = 1")
        << QStringLiteral("x") << QStringLiteral("c<sub>1</sub>sin(x)+c<sub>2</sub>cos(x)+x");
    // A constant trial would vanish on the left, as both terms are derivatives. With the factor x,
    // y_p = x gives 0 + 1 = 1.
    QTest::newRow("y''+y' = 1, s = 1") << QStringLiteral("y{2}+y{1}") << QStringLiteral("1") << 1
        << QStringLiteral("the right side is a polynomial of degree 0 and 0 is a root of "
                          "multiplicity 1 of the characteristic equation, so y<sub>p</sub> = "
                          "q<sub>0</sub>x")
        << QStringLiteral("q<sub>0</sub> = 1")
        << QStringLiteral("x") << QStringLiteral("c<sub>1</sub>e<sup>-x</sup>+c<sub>2</sub>+x");
    // 1, x and x^2 all solve the homogeneous equation, so the trial starts at x^3, whose third
    // derivative is 6 and makes q0 = 1.
    QTest::newRow("y''' = 6, s = 3") << QStringLiteral("y{3}") << QStringLiteral("6") << 3
        << QStringLiteral("the right side is a polynomial of degree 0 and 0 is a root of "
                          "multiplicity 3 of the characteristic equation, so y<sub>p</sub> = "
                          "q<sub>0</sub>x<sup>3</sup>")
        << QStringLiteral("q<sub>0</sub> = 1")
        << QStringLiteral("x<sup>3</sup>")
        << QStringLiteral("c<sub>1</sub>+c<sub>2</sub>x+c<sub>3</sub>x<sup>2</sup>+x<sup>3</sup>");
    // 2 - 3 (2x + 3) + 2 (x^2 + 3x + 3.5) = 2x^2.
    QTest::newRow("y''-3y'+2y = 2x^2") << QStringLiteral("y{2}-3y{1}+2y")
        << QStringLiteral("2x^2") << 0
        << QStringLiteral("the right side is a polynomial of degree 2 and 0 is not a root of "
                          "the characteristic equation, so y<sub>p</sub> = "
                          "q<sub>0</sub>+q<sub>1</sub>x+q<sub>2</sub>x<sup>2</sup>")
        << QStringLiteral("q<sub>0</sub> = 3.5, q<sub>1</sub> = 3, q<sub>2</sub> = 1")
        << QStringLiteral("x<sup>2</sup>+3x+3.5")
        << QStringLiteral("c<sub>1</sub>e<sup>x</sup>+c<sub>2</sub>e<sup>2x</sup>"
                          "+x<sup>2</sup>+3x+3.5");
    // The left side carries the constant 3 and the right field is empty. Moved across, it becomes
    // -3, and 2 q0 = -3 gives -1.5, which joins the general solution with its own minus and no
    // extra plus.
    QTest::newRow("constant moved to the right, -3") << QStringLiteral("y{2}+3y{1}+2y+3")
        << QString() << 0
        << QStringLiteral("the right side is a polynomial of degree 0 and 0 is not a root of "
                          "the characteristic equation, so y<sub>p</sub> = q<sub>0</sub>")
        << QStringLiteral("q<sub>0</sub> = -1.5")
        << QStringLiteral("-1.5")
        << QStringLiteral("c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>e<sup>-x</sup>-1.5");
    // 2 + 2 (2x - 1) = 4x.
    QTest::newRow("y''+2y' = 4x, trial times x") << QStringLiteral("y{2}+2y{1}")
        << QStringLiteral("4x") << 1
        << QStringLiteral("the right side is a polynomial of degree 1 and 0 is a root of "
                          "multiplicity 1 of the characteristic equation, so y<sub>p</sub> = "
                          "x(q<sub>0</sub>+q<sub>1</sub>x)")
        << QStringLiteral("q<sub>0</sub> = -1, q<sub>1</sub> = 1")
        << QStringLiteral("x<sup>2</sup>-x")
        << QStringLiteral("c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>+x<sup>2</sup>-x");
    // u'' + u = x^2 in x, although the function is u: 2 + x^2 - 2.
    QTest::newRow("function u, power of x") << QStringLiteral("u{2}+u") << QStringLiteral("x^2")
        << 0
        << QStringLiteral("the right side is a polynomial of degree 2 and 0 is not a root of "
                          "the characteristic equation, so u<sub>p</sub> = "
                          "q<sub>0</sub>+q<sub>1</sub>x+q<sub>2</sub>x<sup>2</sup>")
        << QStringLiteral("q<sub>0</sub> = -2, q<sub>1</sub> = 0, q<sub>2</sub> = 1")
        << QStringLiteral("x<sup>2</sup>-2")
        << QStringLiteral("c<sub>1</sub>sin(x)+c<sub>2</sub>cos(x)+x<sup>2</sup>-2");
    // -5 (-6x) + 4 (-x^3 - 7.5x) = -4x^3, with a negative first term.
    QTest::newRow("order 4, negative first term") << QStringLiteral("y{4}-5y{2}+4y")
        << QStringLiteral("-4x^3") << 0
        << QStringLiteral("the right side is a polynomial of degree 3 and 0 is not a root of "
                          "the characteristic equation, so y<sub>p</sub> = q<sub>0</sub>"
                          "+q<sub>1</sub>x+q<sub>2</sub>x<sup>2</sup>+q<sub>3</sub>x<sup>3</sup>")
        << QStringLiteral("q<sub>0</sub> = 0, q<sub>1</sub> = -7.5, q<sub>2</sub> = 0, q<sub>3</sub> = -1")
        << QStringLiteral("-x<sup>3</sup>-7.5x")
        << QStringLiteral("c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>e<sup>-x</sup>"
                          "+c<sub>3</sub>e<sup>x</sup>+c<sub>4</sub>e<sup>2x</sup>"
                          "-x<sup>3</sup>-7.5x");
    // y'' + y = x^12: q alternates 12!/(12-2k)!; the trial form is elided.
    QTest::newRow("degree 12") << QStringLiteral("y{2}+y") << QStringLiteral("x^12") << 0
        << QStringLiteral("the right side is a polynomial of degree 12 and 0 is not a root of "
                          "the characteristic equation, so y<sub>p</sub> = "
                          "q<sub>0</sub>+q<sub>1</sub>x+...+q<sub>12</sub>x<sup>12</sup>")
        << QStringLiteral("q<sub>0</sub> = 479001600, q<sub>1</sub> = 0, q<sub>2</sub> = -239500800, "
                          "q<sub>3</sub> = 0, q<sub>4</sub> = 19958400, q<sub>5</sub> = 0, "
                          "q<sub>6</sub> = -665280, q<sub>7</sub> = 0, q<sub>8</sub> = 11880, "
                          "q<sub>9</sub> = 0, q<sub>10</sub> = -132, q<sub>11</sub> = 0, "
                          "q<sub>12</sub> = 1")
        << QStringLiteral("x<sup>12</sup>-132x<sup>10</sup>+11880x<sup>8</sup>"
                          "-665280x<sup>6</sup>+19958400x<sup>4</sup>-239500800x<sup>2</sup>"
                          "+479001600")
        << QStringLiteral("c<sub>1</sub>sin(x)+c<sub>2</sub>cos(x)+x<sup>12</sup>"
                          "-132x<sup>10</sup>+11880x<sup>8</sup>-665280x<sup>6</sup>"
                          "+19958400x<sup>4</sup>-239500800x<sup>2</sup>+479001600");
    // The empty coefficients column means that no line about comparing coefficients is expected,
    // and the general solution must not end in +0.
    QTest::newRow("right side 0.0 is the zero polynomial") << QStringLiteral("y{2}+y")
        << QStringLiteral("0.0") << 0
        << QStringLiteral("the right side is the polynomial 0, so y<sub>p</sub> = 0")
        << QStringLiteral("")
        << QStringLiteral("0") << QStringLiteral("c<sub>1</sub>sin(x)+c<sub>2</sub>cos(x)");
}

void TestParticular::handChecked()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, power);
    QFETCH(QString, trial);
    QFETCH(QString, coefficients);
    QFETCH(QString, particular);
    QFETCH(QString, general);

    const auto run = submit(left, right);
    const Equation &equation = *run->equation;
    QVERIFY(equation.particular.found);
    QCOMPARE(int(equation.particular.power), power);
    // The letter comes from the equation, so the row with u expects u and its subscripted forms in
    // each line, while the variable stays x.
    const QString letter(equation.letter);
    const QString letterP = letter + QStringLiteral("<sub>p</sub>");
    QVector<QString> expected{QStringLiteral("undetermined coefficients: ") + trial};
    // Added only when there is something to compare: for the right side 0 the report goes straight
    // from the trial line to the particular solution.
    if (!coefficients.isEmpty())
        expected.append(QStringLiteral("substituting ") + letterP
                        + QStringLiteral(" and comparing coefficients: ") + coefficients
                        + QStringLiteral(", so ") + letterP + QStringLiteral(" = ") + particular);
    expected.append(QStringLiteral("particular solution: ") + letterP + QStringLiteral(" = ")
                    + particular);
    expected.append(QStringLiteral("general solution: ") + letter + QStringLiteral(" = ")
                    + general);
    compareSteps(stepsFrom(equation.steps, QLatin1String("undetermined coefficients: ")),
                 expected);
    // value(0) gives an empty string if the superposition line is absent, so the check fails
    // cleanly instead of reading past the end.
    QVERIFY(stepsFromSuperposition(equation).value(0).startsWith(
        QStringLiteral("according to Principle of superposition: ") + letter
        + QStringLiteral("<sub>h</sub> = c<sub>1</sub>")));
    QCOMPARE(run->outcome.kind, ResultKind::Solution);
    QCOMPARE(run->outcome.resultText, resultSpan(letter + QStringLiteral(" = ") + general));
}

// The running example with a right side 4x and two conditions at 0, every line by hand: roots
// -2 and 0, y_p = x^2 - x, y_h(0) = 1 - y_p(0) = 1, y_h'(0) = 0 - y_p'(0) = 1, so
// c1 + c2 = 1 and -2 c1 = 1.
void TestParticular::wholeReportWithConditions()
{
    // Worked through: at 0 the functions e^(-2x) and 1 have the rows (1, 1) and (-2, 0), so W(0) =
    // 1 * 0 - 1 * (-2) = 2. The second equation gives c1 = -0.5, the first then c2 = 1.5. As a
    // check, y(0) = -0.5 + 1.5 = 1 and y'(0) = 1 - 1 = 0.
    const auto run = submit(QStringLiteral("y{2}+2y{1}"), QStringLiteral("4x"),
                            conditionsAt(0.0L, {1, 0}));
    const QString actual = QStringLiteral("-0.5e<sup>-2x</sup>+1.5+x<sup>2</sup>-x");
    compareSteps(
        stepsFromSuperposition(*run->equation),
        {QStringLiteral("according to Principle of superposition: y<sub>h</sub> = "
                        "c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>"),
         QStringLiteral("1st derivative: y<sub>h</sub>' = -2c<sub>1</sub>e<sup>-2x</sup>"),
         QStringLiteral("wronskian: W(0) = 2 (see fundamental matrix)"),
         QStringLiteral("wronskian is non-zero => solutions form a general solution"),
         QStringLiteral("undetermined coefficients: the right side is a polynomial of degree 1 "
                        "and 0 is a root of multiplicity 1 of the characteristic equation, so "
                        "y<sub>p</sub> = x(q<sub>0</sub>+q<sub>1</sub>x)"),
         QStringLiteral("substituting y<sub>p</sub> and comparing coefficients: q<sub>0</sub> = "
                        "-1, q<sub>1</sub> = 1, so y<sub>p</sub> = x<sup>2</sup>-x"),
         QStringLiteral("particular solution: y<sub>p</sub> = x<sup>2</sup>-x"),
         QStringLiteral("general solution: y = c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>"
                        "+x<sup>2</sup>-x"),
         QStringLiteral("the constants solve the system with each condition's value minus "
                        "y<sub>p</sub> (or its derivative) at that point: y<sub>h</sub>(0) = 1, "
                        "y<sub>h</sub>'(0) = 1"),
         QStringLiteral("the conditions as equations in the constants: c<sub>1</sub>+c<sub>2</sub> "
                        "= 1, -2c<sub>1</sub> = 1"),
         QStringLiteral("constants: c<sub>1</sub> = -0.5, c<sub>2</sub> = 1.5"),
         QStringLiteral("actual solution: y = ") + actual});
    QCOMPARE(run->outcome.resultText, resultSpan(QStringLiteral("y = ") + actual));
    // The constants are those of the homogeneous part.
    QCOMPARE(run->equation->constants.size(), 2);
    // The narrow bound asks for constants that are right to about the last digits of an 80-bit
    // long double, not merely to the six decimals of the printed text.
    COMPARE_LD(run->equation->constants.at(0), -0.5L, 1e-18L);
    COMPARE_LD(run->equation->constants.at(1), 1.5L, 1e-18L);
}

// A particular solution below half a millionth is still there: written with its significant
// digits in every step, as the actual solution and the JSON write it, never as 0.
void TestParticular::tinyParticularIsWritten_data()
{
    // Each left side has one large coefficient in front of y, and the test puts 1 on the right, so
    // q0 is its reciprocal. The q0 column is the text expected in the steps.
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("q0");
    // 10^7 q0 = 1.
    QTest::newRow("1e-7") << QStringLiteral("y{2}+10000000y") << QStringLiteral("1e-7");
    // 2 10^6 q0 = 1: 1/2000000 lies above 5e-7 in 80 bits and below it as a double.
    QTest::newRow("5e-7") << QStringLiteral("y{1}+2000000y") << QStringLiteral("5e-7");
}

void TestParticular::tinyParticularIsWritten()
{
    QFETCH(QString, left);
    QFETCH(QString, q0);
    const auto run = submit(left, QStringLiteral("1"));
    const QVector<QString> steps =
        stepsFrom(run->equation->steps, QLatin1String("substituting y<sub>p</sub>"));
    // For a constant y_p the coefficient and the particular solution are the same number, and both
    // places must show it in the same notation.
    QCOMPARE(steps.value(0), QStringLiteral("substituting y<sub>p</sub> and comparing "
                                            "coefficients: q<sub>0</sub> = ")
                                 + q0 + QStringLiteral(", so y<sub>p</sub> = ") + q0);
    QCOMPARE(steps.value(1), QStringLiteral("particular solution: y<sub>p</sub> = ") + q0);
    // Only the beginning and the end are compared, because the homogeneous part differs between
    // the rows. The end must be the small number with its plus sign.
    QVERIFY2(steps.value(2).startsWith(QLatin1String("general solution: y = c<sub>1</sub>"))
                 && steps.value(2).endsWith(QLatin1Char('+') + q0),
             qPrintable(steps.value(2)));
}

void TestParticular::notDetermined_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("homogeneous");   // the pane's y_h

    // Every row has the left side y'' + y with the roots i and -i, so the homogeneous solution is
    // the same and only the reason varies.
    const QString cosSin = QStringLiteral("c<sub>1</sub>sin(x)+c<sub>2</sub>cos(x)");
    QTest::newRow("parameter a") << QStringLiteral("y{2}+y") << QStringLiteral("x+a")
        << QStringLiteral("the term a of the right side is not a number or a number times a "
                          "power of x")
        << cosSin;
    QTest::newRow("another variable t") << QStringLiteral("y{2}+y") << QStringLiteral("t")
        << QStringLiteral("the term t of the right side is not a number or a number times a "
                          "power of x")
        << cosSin;
    // Refused while the right side is being read. The next row stays below the limit, passes the
    // reading and fails only when the coefficients are computed, which is why its reason is a
    // different one.
    QTest::newRow("power above 255") << QStringLiteral("y{2}+y") << QStringLiteral("x^300")
        << QStringLiteral("the right side has a power of x above 255") << cosSin;
    // q0 = 200! lies beyond the double range in which numbers are printed.
    QTest::newRow("coefficients beyond double") << QStringLiteral("y{2}+y")
        << QStringLiteral("x^200") << QStringLiteral("its coefficients overflow") << cosSin;
}

// The homogeneous solution is offered as such: labelled y_h, the conditions not fitted to it,
// and no line calls it y.
void TestParticular::notDetermined()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, reason);
    QFETCH(QString, homogeneous);

    // Both ways are tried because conditions must change nothing but one added line: the labelled
    // result, the missing constants and the matrix stay the same.
    for (const bool withConditions : {false, true}) {
        // One value is needed for each derivative below the order, so the order is read from the
        // text. For y{2}+y the conditions are y(0) = 1 and y'(0) = 1.
        const int order = left.contains(QLatin1String("{3}")) ? 3 : 2;
        const auto run = submit(left, right,
                                withConditions ? conditionsAt(0.0L, QVector<long double>(order, 1))
                                               : QVector<InitialCondition>());
        const Equation &equation = *run->equation;
        QCOMPARE(stepsFromSuperposition(equation).value(0),
                 QStringLiteral("according to Principle of superposition: y<sub>h</sub> = ")
                     + homogeneous);
        QVector<QString> expected{QStringLiteral("particular solution not determined: ")
                                  + reason};
        // The user gave conditions and has to learn why no constants appear; without conditions
        // this line would have no subject and must be absent.
        if (withConditions)
            expected.append(QStringLiteral("initial conditions not applied: they hold for the "
                                           "solution of the nonhomogeneous equation, which "
                                           "needs the particular solution"));
        compareSteps(stepsFrom(equation.steps, QLatin1String("particular solution not ")),
                     expected);
        // A missing y_p is still a Solution and not an error, but the result must carry the label
        // y_h.
        QCOMPARE(run->outcome.kind, ResultKind::Solution);
        QCOMPARE(run->outcome.resultText,
                 resultSpan(QStringLiteral("y<sub>h</sub> = ") + homogeneous));
        // Nothing half finished may remain: a partly filled coefficient list or constants fitted
        // without y_p could be taken for an answer by whatever reads the equation later.
        QVERIFY(!equation.particular.found);
        QVERIFY(equation.particular.coefficients.isEmpty());
        QVERIFY(equation.constants.isEmpty());
        // The fundamental set does not depend on the right side: its matrix is still shown.
        QVERIFY(run->matrix.available);
        // The text sought does not match the permitted label, since in y_h = c1 the closing tag of
        // the subscript stands between the y and the equals sign.
        for (const QString &step : stepTexts(equation.steps))
            QVERIFY2(!step.contains(QLatin1String("y = c<sub>")), qPrintable(step));
    }
}

void TestParticular::noSilentOverflow_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QVector<InitialCondition>>("conditions");
    QTest::addColumn<QString>("lastStep");
    QTest::addColumn<bool>("particularFound");

    // y_p (10^30) ~ 10^390: the homogeneous part's value for the condition leaves the range.
    QTest::newRow("y_p beyond double at the condition point")
        << QStringLiteral("y{2}+y{1}") << QStringLiteral("x^12")
        << QVector<InitialCondition>{{1e30L, 0.0L}, {0.0L, 0.0L}}
        << QStringLiteral("constants cannot be determined because the values overflow") << true;
    // The factor x from the zero root leaves z' + z = x^255 for z = y_p', whose constant term has
    // the size 255!, about 10^504. That is beyond a double, so here y_p itself is given up and not
    // just the constants.
    QTest::newRow("degree 255 on a zero root") << QStringLiteral("y{2}+y{1}")
        << QStringLiteral("x^255") << QVector<InitialCondition>{}
        << QStringLiteral("particular solution not determined: its coefficients overflow")
        << false;
}

// Large degrees and far points report an overflow instead of printing inf or nan; the result
// is then the general solution with y_p, or y_h when y_p itself overflowed.
void TestParticular::noSilentOverflow()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QVector<InitialCondition>, conditions);
    QFETCH(QString, lastStep);
    QFETCH(bool, particularFound);

    const auto run = submit(left, right, conditions);
    const Equation &equation = *run->equation;
    // The overflow message has to be the last step before the check, so no line with constants or
    // an actual solution may follow it.
    QCOMPARE(stepsBeforeCheck(equation.steps).last(), lastStep);
    QVERIFY(printsNoInfinityOrNaN(equation, run->outcome));
    QCOMPARE(run->outcome.kind, ResultKind::Solution);
    QVERIFY(equation.constants.isEmpty());
    // Separates the two failures: in the first row y_p is known and only its value at the
    // condition point is too large, in the second there is no y_p at all.
    QCOMPARE(equation.particular.found, particularFound);
    // With y_p known the result is a general solution and may be called y. Without it only the
    // homogeneous part is shown and has to be called y_h.
    const QString name = particularFound ? QStringLiteral("y = c<sub>1</sub>")
                                         : QStringLiteral("y<sub>h</sub> = c<sub>1</sub>");
    QVERIFY2(run->outcome.resultText.contains(name), qPrintable(run->outcome.resultText));
}

void TestParticular::actualSolutionSatisfiesTheProblem_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QVector<InitialCondition>>("conditions");
    QTest::addColumn<double>("tolerance");

    // The rows of order 2 and 3 use the strict bound, those of order 4 the wider one.
    const double fine = 1e-9;
    const double single = 1e-4;
    // Entry r is a condition on derivative r, each at a point of its own, and mid(0, n) takes the
    // first n for an equation of order n. Two entries mean y(0.5) = 1 and y'(-0.25) = -2.
    // Reordering the list would change the problems.
    const QVector<InitialCondition> mixedPoints{{0.5L, 1.0L}, {-0.25L, -2.0L}, {1.0L, 0.5L},
                                                {0.75L, -1.0L}};
    QTest::newRow("distinct real") << QStringLiteral("y{2}+3y{1}+2y") << QStringLiteral("x^2-1")
                                   << conditionsAt(0.3L, {1, -1}) << fine;
    // With all conditions 0 the constants still do not vanish: y_p = -1.5 leaves y_h(0) = 1.5 to
    // be reached by the homogeneous part.
    QTest::newRow("moved constant") << QStringLiteral("y{2}+3y{1}+2y+3") << QString()
                                    << conditionsAt(0.0L, {0, 0}) << fine;
    QTest::newRow("zero root, mixed points") << QStringLiteral("y{2}+y{1}")
                                             << QStringLiteral("3x+2") << mixedPoints.mid(0, 2)
                                             << fine;
    // 2r^2 + 2r + 5 has the roots -0.5 + 1.5i and -0.5 - 1.5i. The leading 2 also shows whether
    // the coefficients are used undivided on both sides.
    QTest::newRow("complex pair") << QStringLiteral("2y{2}+2y{1}+5y")
                                  << QStringLiteral("-x^3+0.5") << conditionsAt(0.5L, {1, -2})
                                  << fine;
    QTest::newRow("double root") << QStringLiteral("y{2}-4y{1}+4y") << QStringLiteral("x^4")
                                 << mixedPoints.mid(0, 2) << fine;
    // The zero root lifts the trial by one power, so y_p reaches x^13 although the right side has
    // degree 12.
    QTest::newRow("degree 12 with a zero root") << QStringLiteral("y{2}+y{1}")
                                                << QStringLiteral("0.5x^12")
                                                << conditionsAt(0.9L, {1, 2}) << fine;
    // Here y_p = x^5/60 - x^4/12: three derivatives give x^2 - 2x. The homogeneous solutions 1, x
    // and x^2 need the powers counted in the test.
    QTest::newRow("triple zero root") << QStringLiteral("y{3}") << QStringLiteral("x^2-2x")
                                      << mixedPoints.mid(0, 3) << fine;
    QTest::newRow("zero root and pair +-i") << QStringLiteral("y{3}+y{1}") << QStringLiteral("x")
                                            << conditionsAt(0.2L, {0, 1, -1}) << fine;
    // The characteristic polynomial is (r - 1)(r - 2)(r - 3).
    QTest::newRow("three real") << QStringLiteral("y{3}-6y{2}+11y{1}-6y")
                                << QStringLiteral("2x+1") << mixedPoints.mid(0, 3) << fine;
    QTest::newRow("biquadratic real") << QStringLiteral("y{4}-5y{2}+4y") << QStringLiteral("x^2")
                                      << conditionsAt(0.1L, {1, 0, -1, 2}) << single;
    QTest::newRow("double zero and +-i") << QStringLiteral("y{4}+y{2}")
                                         << QStringLiteral("x^3-1")
                                         << conditionsAt(0.6L, {0, 1, 1, -0.5}) << single;
    // (r - 1)^4, so the solutions are e^x times 1, x, x^2 and x^3.
    QTest::newRow("quadruple root") << QStringLiteral("y{4}-4y{3}+6y{2}-4y{1}+y")
                                    << QStringLiteral("x^5") << conditionsAt(0.25L, {1, 0, 0, 1})
                                    << single;
    // r^4 + 5r^2 + 4 = (r^2 + 1)(r^2 + 4) gives the pairs with frequencies 1 and 2, and all four
    // points are used.
    QTest::newRow("order 4, mixed points") << QStringLiteral("y{4}+5y{2}+4y")
                                           << QStringLiteral("4-x") << mixedPoints << single;
}

// Independently of the texts: the solution built here from the reported roots, the engine's
// constants and y_p meets every condition and the equation, right side included.
void TestParticular::actualSolutionSatisfiesTheProblem()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QVector<InitialCondition>, conditions);
    QFETCH(double, tolerance);

    const auto run = submit(left, right, conditions);
    const Equation &equation = *run->equation;
    const int order = equation.order;
    QVERIFY(equation.particular.found);
    // One constant for each root is required before the sums below index both lists with the same
    // i.
    QCOMPARE(equation.constants.size(), order);
    const QString actualLine = stepsBeforeCheck(equation.steps).last();
    QVERIFY2(actualLine.startsWith(QLatin1String("actual solution: y = ")),
             qPrintable(actualLine));
    // The actual solution ends with the terms of y_p as the report wrote them.
    const QString particularLine = QStringLiteral("particular solution: y<sub>p</sub> = ");
    // The text of y_p is taken from its own step and then looked for at the end of the last line,
    // so the two places cannot drift apart in digits or in the order of terms.
    QString particularText;
    for (const QString &step : stepTexts(equation.steps)) {
        if (step.startsWith(particularLine))
            particularText = step.mid(particularLine.size());
    }
    QVERIFY(!particularText.isEmpty());
    QVERIFY2(actualLine.endsWith(particularText), qPrintable(actualLine));

    // Roots that print alike repeat, with one more power of x each.
    const QVector<Root> &roots = equation.roots;
    // An imaginary part below half a millionth prints as 0 and is treated as 0, so such a root
    // counts as real here and can equal its neighbour.
    QVector<long double> ims;
    QVector<int> powers(roots.size(), 0);
    for (int i = 0; i < roots.size(); ++i) {
        ims.append(fabsl(roots[i].im) < 5e-7L ? 0.0L : roots[i].im);
        // Only earlier roots are counted, which numbers equal ones in turn: a triple root 0 gets
        // the powers 0, 1 and 2 and stands for 1, x and x^2. The constants follow the same order,
        // so counting from the other end would pair them wrongly.
        for (int j = 0; j < i; ++j) {
            const bool sameRe = fabsl(roots[i].re - roots[j].re) < 5e-7L;
            const bool sameIm = fabsl(ims[i] - ims[j]) < 5e-7L;
            powers[i] += sameRe && sameIm ? 1 : 0;
        }
    }
    // Differentiates the complete solution: the polynomial y_p first, then each homogeneous
    // solution weighted with its constant. The sign of ims is kept, so the two roots of a complex
    // pair remain two different solutions.
    auto derivative = [&](int d, long double x) {
        long double sum = polynomialDerivative(equation.particular, d, x);
        for (int i = 0; i < roots.size(); ++i)
            sum += equation.constants[i] * solutionDerivative(roots[i].re, ims[i], powers[i], d, x);
        return sum;
    };
    // R(x) read back from the regrouped right side.
    QVector<long double> polynomial;
    QString reason;
    // The regrouped text matters for a moved constant: y''+3y'+2y+3 with an empty right side must
    // be tested against -3.
    QVERIFY(readRightSidePolynomial(equation.rightText, equation.letter, &polynomial, &reason));
    auto rightSide = [&polynomial](long double x) {
        long double sum = 0.0L;
        for (int k = 0; k < polynomial.size(); ++k)
            sum += polynomial.at(k) * powl(x, k);
        return sum;
    };

    // The error of the constants, in single precision above all, is relative to the values
    // the homogeneous part and y_p take there.
    for (int r = 0; r < order; ++r) {
        // r is both the place in the list and the order of the derivative that the condition
        // fixes.
        const InitialCondition &condition = conditions.at(r);
        const long double share = polynomialDerivative(equation.particular, r, condition.point);
        // The floor of 1 keeps the bound from shrinking to nothing where y_p is small or 0, while
        // a large y_p widens it in proportion.
        const long double scale = qMax(1.0L, fabsl(share));
        COMPARE_LD(derivative(r, condition.point), condition.value, tolerance * scale);
    }
    for (long double x : {-0.5L, 0.3L, 1.1L}) {
        // Starts at -R(x), so adding the terms of the left side should bring it back to 0. The
        // scale keeps the largest single term, since a small remainder between large terms is
        // rounding and the same remainder between small ones is an error.
        long double residual = -rightSide(x);
        long double scale = qMax(1.0L, fabsl(residual));
        for (int k = 0; k <= order; ++k) {
            // The tokens are taken from the highest derivative down: for 2y''+2y'+5y and k = 2 the
            // index is 0 and the factor 2, for k = 0 the index is 2 and the factor 5.
            const long double term = equation.tokens.at(order - k).value * derivative(k, x);
            residual += term;
            scale = qMax(scale, fabsl(term));
        }
        COMPARE_LD(residual / scale, 0.0L, tolerance);
    }
}

QTEST_GUILESS_MAIN(TestParticular)
#include "tst_particular.moc"
