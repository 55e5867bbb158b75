/*
 * Checks the particular solution y_p that the engine finds for a nonhomogeneous equation. Right
 * sides are first read into groups on their own; after that whole equations are submitted, and the
 * coefficients, roots and constants they leave in the Equation are evaluated by helpers here, term
 * by term. Those values are held against functions worked out by hand, against the initial
 * conditions, and against the equation itself through the residual L[y] - f. Step texts are
 * compared literally, and a last test repeats the numeric checks on randomly drawn problems.
 */
#include "solution/particular.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/rightterms.h"
#include "solution/check.h"
#include "solution/evaluation.h"
#include "solution/submission.h"
#include "tests/support/compare.h"
#include "tests/support/solutioncheck.h"
#include "tests/support/steps.h"

#include <QTest>

#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <random>

namespace {

// The place of a value is the order of its derivative, all taken at the same point: {1, 0} at 0
// means y(0) = 1 and y'(0) = 0.
QVector<InitialCondition> conditionsAt(long double point, const QVector<long double> &values)
{
    QVector<InitialCondition> conditions;
    for (long double value : values)
        conditions.append({point, value});
    return conditions;
}

// Owns the equation for as long as a test looks at it, because runSubmission is handed only a raw
// pointer. The whole Run lives on the heap, so references into it stay valid when the pointer is
// returned.
struct Run
{
    std::unique_ptr<Equation> equation;
    MatrixData matrix;
    SubmitOutcome outcome;
};

// One submission as the window makes it, the tag taken from the left side.
std::unique_ptr<Run> submit(const QString &left, const QString &right,
                            const QVector<InitialCondition> &conditions = {})
{
    SubmitInput input;
    input.leftField = left;
    // A blank right side has to become "0" here, since this helper bypasses the engine's single
    // call.
    input.rightField = submittedRightSide(right);
    input.tag = diffVariableTag(left, nullptr);
    input.conditions = conditions;
    // Conditions count as applied as soon as there are some. Without them no constants are fitted,
    // and the answer stops at the general solution.
    input.conditionsApplied = !conditions.isEmpty();
    auto run = std::make_unique<Run>();
    run->equation = createEquation(input);
    // The empty RegroupCheck means that nobody is asked about a move, so terms on the left such as
    // the e^(2x) in handChecked are moved without a stop.
    run->outcome = runSubmission(run->equation.get(), &run->matrix, RegroupCheck());
    return run;
}

// The d-th derivative at x of the particular solution, term by term through the test's own
// derivative of x^m e^(ax) cos/sin(bx), not through the engine's evaluation.
long double particularDerivativeByTerms(const ParticularSolution &particular, int d,
                                        long double x)
{
    // Two sources are added up: the plain coefficients, which belong to powers of x with no
    // exponential or frequency, and the groups, which carry both. In each the k-th coefficient
    // belongs to x^(power + k), where power is the factor that resonance adds.
    long double sum = 0.0L;
    for (int k = 0; k < particular.coefficients.size(); ++k)
        sum += particular.coefficients.at(k)
               * solutionDerivative(0.0L, 0.0L, particular.power + k, d, x);
    for (const ParticularGroup &group : particular.groups) {
        const long double a = group.rightSide.rate;
        const long double b = group.rightSide.frequency;
        for (int k = 0; k < group.cosPart.size(); ++k)
            sum += group.cosPart.at(k) * solutionDerivative(a, b, group.power + k, d, x);
        // The sign of the frequency chooses the function: b asks solutionDerivative for the cosine
        // and -b for the sine. Passing b here would turn the sine part into a second cosine part.
        for (int k = 0; k < group.sinPart.size(); ++k)
            sum += group.sinPart.at(k) * solutionDerivative(a, -b, group.power + k, d, x);
    }
    return sum;
}

// The d-th derivative at x of the reported actual solution, sum c_i y_i + y_p, with the powers
// of x of repeated roots found by comparing the roots' values here.
long double actualDerivative(const Equation &equation, int d, long double x)
{
    const QVector<Root> &roots = equation.roots;
    long double sum = particularDerivativeByTerms(equation.particular, d, x);
    // The power for a root is the number of equal roots before it. A double root -1 gives power 0
    // and then 1, that is e^(-x) and xe^(-x). Conjugates such as -1+2i and -1-2i differ in the
    // imaginary part and do not count as equal.
    for (int i = 0; i < roots.size(); ++i) {
        int power = 0;
        for (int j = 0; j < i; ++j) {
            // The roots are computed numbers, so copies of a repeated root may differ in their
            // last digits; exact equality would miss them and give both the same function.
            if (fabsl(roots[i].re - roots[j].re) < 5e-7L
                && fabsl(roots[i].im - roots[j].im) < 5e-7L)
                ++power;
        }
        // An imaginary part this small is a rounding rest of a real root and is set to 0, or the
        // root would be evaluated with a cosine or sine factor.
        const long double b = fabsl(roots[i].im) < 5e-7L ? 0.0L : roots[i].im;
        // The constants stand in the order of the roots. With none fitted the homogeneous part
        // drops out and y_p alone is left, which must satisfy the equation as well.
        const long double c = equation.constants.isEmpty() ? 0.0L : equation.constants.at(i);
        sum += c * solutionDerivative(roots[i].re, b, power, d, x);
    }
    return sum;
}

// |L[y](x) - f(x)| relative to the largest term added; y is the actual solution, or y_p alone
// when no constants were fitted.
long double residualAt(const Equation &equation, const std::function<long double(long double)> &f,
                       long double x)
{
    long double residual = -f(x);
    // Starting at 1 keeps the division below defined when f and the terms are all 0, and makes the
    // measure an absolute one for small values.
    long double scale = std::max(1.0L, fabsl(residual));
    for (int k = 0; k <= equation.order; ++k) {
        // The tokens run from the highest order down, so the coefficient of the k-th derivative
        // stands at order - k: for order 2, y is at index 2 and y'' at index 0.
        const long double term =
            equation.tokens.at(equation.order - k).value * actualDerivative(equation, k, x);
        residual += term;
        // Large terms that cancel leave rounding errors in proportion to their size, so the
        // residual is judged against the largest of them and not against the small sum.
        scale = std::max(scale, fabsl(term));
    }
    return fabsl(residual) / scale;
}

using RealFunction = std::function<long double(long double)>;

// The steps one per line, for a failure message.
QByteArray stepsText(const QVector<QString> &steps)
{
    QString text;
    for (const QString &step : steps)
        text += step + QLatin1Char('\n');
    return text.toUtf8();
}

} // namespace

// QTest columns carry their values through Qt's meta-type system, which needs these declarations,
// and they have to stand outside any namespace. The first also serves the columns that hold a
// QVector of conditions.
Q_DECLARE_METATYPE(InitialCondition)
Q_DECLARE_METATYPE(RealFunction)

class TestUndetermined : public QObject
{
    Q_OBJECT

private slots:
    void readsGroups_data();
    void readsGroups();
    void outsideTheClass_data();
    void outsideTheClass();
    void handChecked_data();
    void handChecked();
    void resonanceSteps();
    void threeGroupsSteps();
    void checkCatchesAWrongCoefficient();
    void conditionsAtDifferentPoints_data();
    void conditionsAtDifferentPoints();
    void randomProblems();
};

void TestUndetermined::readsGroups_data()
{
    QTest::addColumn<QString>("right");
    // Per group: rate, frequency, then the cos part and the sin part as coefficient lists.
    QTest::addColumn<QVector<double>>("rates");
    // The four lists run in parallel, one entry for each group. Within a part the index is the
    // power of x, and an empty list means that the part does not occur.
    QTest::addColumn<QVector<double>>("frequencies");
    QTest::addColumn<QVector<QVector<double>>>("cosParts");
    QTest::addColumn<QVector<QVector<double>>>("sinParts");

    // The two leading zeros hold the places of 1 and x, so that 3 stands at index 2 for x^2. With
    // frequency 0 the polynomial is kept in the cos part.
    QTest::newRow("number, power and exponential") << QStringLiteral("3x^2e^(-x)")
        << QVector<double>{-1} << QVector<double>{0} << QVector<QVector<double>>{{0, 0, 3}}
        << QVector<QVector<double>>{{}};
    QTest::newRow("asterisk between factors") << QStringLiteral("e^(2x)*sin(3x)")
        << QVector<double>{2} << QVector<double>{3} << QVector<QVector<double>>{{}}
        << QVector<QVector<double>>{{1}};
    QTest::newRow("sign, decimal, x and cos") << QStringLiteral("-0.5xcos(x)")
        << QVector<double>{0} << QVector<double>{1} << QVector<QVector<double>>{{0, -0.5}}
        << QVector<QVector<double>>{{}};
    // sin(-2x) = -sin(2x), cos(-x) = cos(x): one group of frequency 2 and one of 1.
    QTest::newRow("negative frequencies fold") << QStringLiteral("sin(-2x)+3cos(-x)")
        << QVector<double>{0, 0} << QVector<double>{2, 1}
        << QVector<QVector<double>>{{}, {3}} << QVector<QVector<double>>{{-1}, {}};
    // exp(x/2) and e^(0.5*x) are two spellings of rate 0.5, so their coefficients add up to 2 in a
    // single group.
    QTest::newRow("exp, division and e^x add up") << QStringLiteral("exp(x/2)+e^(0.5*x)-4e^x")
        << QVector<double>{0.5, 1} << QVector<double>{0, 0}
        << QVector<QVector<double>>{{2}, {-4}} << QVector<QVector<double>>{{}, {}};
    QTest::newRow("cos and sin of one frequency share a group")
        << QStringLiteral("sin(2x)+xcos(2x)/4") << QVector<double>{0} << QVector<double>{2}
        << QVector<QVector<double>>{{0, 0.25}} << QVector<QVector<double>>{{1}};
    // The -1 comes last in the text but has rate and frequency 0 like the x, so it joins the first
    // group as {-1, 1}. The order of the groups is that of their first terms.
    QTest::newRow("polynomial and exponential groups in order") << QStringLiteral("x+e^x-1")
        << QVector<double>{0, 1} << QVector<double>{0, 0}
        << QVector<QVector<double>>{{-1, 1}, {1}} << QVector<QVector<double>>{{}, {}};
    // The coefficients at rate 2 sum to 0. A group left over with only zeros would lead to a trial
    // function for nothing.
    QTest::newRow("terms that cancel leave no group") << QStringLiteral("e^(2x)-e^(2x)+x")
        << QVector<double>{0} << QVector<double>{0} << QVector<QVector<double>>{{0, 1}}
        << QVector<QVector<double>>{{}};
    // sinh(2x) = (e^(2x) - e^(-2x))/2 and x cosh(x) = x(e^x + e^(-x))/2.
    QTest::newRow("sinh and cosh as their exponentials") << QStringLiteral("sinh(2x)+xcosh(-x)")
        << QVector<double>{2, -2, 1, -1} << QVector<double>{0, 0, 0, 0}
        << QVector<QVector<double>>{{0.5}, {-0.5}, {0, 0.5}, {0, 0.5}}
        << QVector<QVector<double>>{{}, {}, {}, {}};
    // The rates of multiplied exponentials add, 1 - 3 = -2, and sin(0x) is 0 and leaves nothing
    // behind.
    QTest::newRow("product of exponentials, sin(0x)") << QStringLiteral("e^xe^(-3x)+sin(0x)")
        << QVector<double>{-2} << QVector<double>{0} << QVector<QVector<double>>{{1}}
        << QVector<QVector<double>>{{}};
}

// The right side as values, written here by hand from the notation.
void TestUndetermined::readsGroups()
{
    QFETCH(QString, right);
    QFETCH(QVector<double>, rates);
    QFETCH(QVector<double>, frequencies);
    QFETCH(QVector<QVector<double>>, cosParts);
    QFETCH(QVector<QVector<double>>, sinParts);

    QVector<RightSideGroup> groups;
    ParticularReason reason;
    // The letter of the unknown function is passed along with the text. When reading fails, the
    // term that was turned down is printed.
    QVERIFY2(readRightSide(right, QLatin1Char('y'), &groups, &reason), qPrintable(reason.term));
    // The number of groups is checked before the loop indexes the expected lists with it; the
    // sizes of the parts are checked in the same way further down.
    QCOMPARE(groups.size(), rates.size());
    for (int i = 0; i < groups.size(); ++i) {
        // The tolerance is 0 because the expected values are whole numbers, halves and quarters,
        // which binary floating point holds exactly.
        COMPARE_LD(groups[i].rate, static_cast<long double>(rates[i]), 0.0L);
        COMPARE_LD(groups[i].frequency, static_cast<long double>(frequencies[i]), 0.0L);
        QCOMPARE(groups[i].cosPart.size(), cosParts[i].size());
        QCOMPARE(groups[i].sinPart.size(), sinParts[i].size());
        for (int k = 0; k < cosParts[i].size(); ++k)
            COMPARE_LD(groups[i].cosPart[k], static_cast<long double>(cosParts[i][k]), 0.0L);
        for (int k = 0; k < sinParts[i].size(); ++k)
            COMPARE_LD(groups[i].sinPart[k], static_cast<long double>(sinParts[i][k]), 0.0L);
    }
}

void TestUndetermined::outsideTheClass_data()
{
    // columns: right, why no particular solution was found; empty where variation of
    // parameters solves the summands the method cannot
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("reason");

    // The point x = 0 in this text is the one at which outsideTheClass sets its conditions; if one
    // changes, the other must follow.
    const auto notContinuous = [](const char *term) {
        return QStringLiteral("the term ") + QLatin1String(term)
               + QStringLiteral(" of the right side is not defined and continuous on an "
                                "interval that holds the conditions' point x = 0");
    };
    // Only the logarithm is named. The x before it is a term the method can solve and has no part
    // in the failure.
    QTest::newRow("logarithm") << QStringLiteral("x+ln(x)") << notContinuous("ln(x)");
    QTest::newRow("reciprocal") << QStringLiteral("1/x") << notContinuous("1/x");
    // The tangent is no term of the method, but it is continuous around 0, so variation of
    // parameters can take it and the reason stays empty.
    QTest::newRow("tangent") << QStringLiteral("tan(x)") << QString();
    QTest::newRow("sine of a power") << QStringLiteral("sin(x)cos(x^2)") << QString();
    QTest::newRow("hyperbolic tangent") << QStringLiteral("e^x-tanh(x)") << QString();
    // sinh(x)/x approaches 1 at 0 but is not defined there, and that is enough to turn the term
    // down.
    QTest::newRow("quotient by x") << QStringLiteral("sinh(x)/x") << notContinuous("sinh(x)/x");
    // The letter a has no value here. The expected reason describes the class of terms that can be
    // solved and does not speak of continuity.
    QTest::newRow("parameter with a function")
        << QStringLiteral("ae^x")
        << QStringLiteral("the term ae^x of the right side is not a product of a number, a power "
                          "of x, e^(ax) and one sin(bx) or cos(bx), the terms the method of "
                          "undetermined coefficients solves");
}

// Well-formed right sides the method does not solve go to variation of parameters where it can
// take them; the others keep the homogeneous solution, and the reason names the class.
void TestUndetermined::outsideTheClass()
{
    QFETCH(QString, right);
    QFETCH(QString, reason);

    // The text must pass the input check first; otherwise the submission could fail for its
    // notation, and the test would prove nothing about the solver.
    QCOMPARE(checkRightSide(right, QStringLiteral("dy[2]")), int(Valid));
    const auto run = submit(QStringLiteral("y{2}+y"), right, conditionsAt(0.0L, {1, 0}));
    if (reason.isEmpty()) {
        QVERIFY(run->equation->particular.found);
        QCOMPARE(run->outcome.status, AnswerStatus::Complete);
        return;
    }
    const QString step = QStringLiteral("particular solution not determined: ") + reason;
    QVERIFY2(stepTexts(run->equation->steps).contains(step),
             stepsText(stepTexts(run->equation->steps)).constData());
    // A partial answer must not leave a half-finished y_p marked as found, since what evaluates
    // the solution would then add it.
    QVERIFY(!run->equation->particular.found);
    QCOMPARE(run->outcome.status, AnswerStatus::Partial);
}

void TestUndetermined::handChecked_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // The rows wrap their lambdas in RealFunction because QTest compares the type of each value
    // with that of its column, and a bare lambda has a type of its own.
    QTest::addColumn<RealFunction>("f");              // the right side after regrouping
    QTest::addColumn<RealFunction>("expected");       // y_p worked out by hand
    QTest::addColumn<QString>("text");                // y_p as the report writes it
    // The power is 0 when rate + i * frequency is not a root of the characteristic polynomial, and
    // otherwise the multiplicity of that root.
    QTest::addColumn<QVector<int>>("powers");         // s of each group

    // L[-(x/2)cos x] = sin x: (x cos x)'' = -2 sin x - x cos x.
    QTest::newRow("y''+y = sin x, resonance") << QStringLiteral("y{2}+y")
        << QStringLiteral("sin(x)")
        << RealFunction([](long double x) { return sinl(x); })
        << RealFunction([](long double x) { return -x / 2 * cosl(x); })
        << QStringLiteral("-0.5xcos(x)") << QVector<int>{1};
    // (x sin 2x)'' = 4 cos 2x - 4x sin 2x, so L[(x/4) sin 2x] = cos 2x.
    QTest::newRow("y''+4y = cos 2x") << QStringLiteral("y{2}+4y") << QStringLiteral("cos(2x)")
        << RealFunction([](long double x) { return cosl(2 * x); })
        << RealFunction([](long double x) { return x / 4 * sinl(2 * x); })
        << QStringLiteral("0.25xsin(2x)") << QVector<int>{1};
    // Roots 1 and 2; A x e^x with p'(1) = 2 - 3 = -1 gives A = -1.
    QTest::newRow("y''-3y'+2y = e^x") << QStringLiteral("y{2}-3y{1}+2y") << QStringLiteral("e^(x)")
        << RealFunction([](long double x) { return expl(x); })
        << RealFunction([](long double x) { return -x * expl(x); })
        << QStringLiteral("-xe<sup>x</sup>") << QVector<int>{1};
    // p(3) = 9 + 9 + 2 = 20.
    QTest::newRow("y''+3y'+2y = e^3x") << QStringLiteral("y{2}+3y{1}+2y")
        << QStringLiteral("e^(3x)") << RealFunction([](long double x) { return expl(3 * x); })
        << RealFunction([](long double x) { return expl(3 * x) / 20; })
        << QStringLiteral("0.05e<sup>3x</sup>") << QVector<int>{0};
    // Roots -1 +- 2i; p'(-1+2i) = 2(-1+2i) + 2 = 4i, U = -i / 4i = -1/4 (sin is Re(-i e^.)).
    QTest::newRow("y''+2y'+5y = e^-x sin 2x") << QStringLiteral("y{2}+2y{1}+5y")
        << QStringLiteral("e^(-x)sin(2x)")
        << RealFunction([](long double x) { return expl(-x) * sinl(2 * x); })
        << RealFunction([](long double x) { return -x / 4 * expl(-x) * cosl(2 * x); })
        << QStringLiteral("-0.25xe<sup>-x</sup>cos(2x)") << QVector<int>{1};
    // Roots 0, 1, -1; shifted to 1: c1 = 2, c2 = 3, c3 = 1. u = Ax + Bx^2:
    // 2(A + 2Bx) + 3(2B) = x, so B = 1/4 and A = -3/4.
    QTest::newRow("y'''-y' = x e^x, degree 1") << QStringLiteral("y{3}-y{1}")
        << QStringLiteral("xe^(x)") << RealFunction([](long double x) { return x * expl(x); })
        << RealFunction([](long double x) { return (x * x / 4 - 3 * x / 4) * expl(x); })
        << QStringLiteral("0.25x<sup>2</sup>e<sup>x</sup>-0.75xe<sup>x</sup>") << QVector<int>{1};
    // Roots +-1, +-i; p'(i) = 4i^3 = -4i, U = 1/(-4i) = i/4, y_p = Re(x e^(ix) i/4).
    QTest::newRow("y''''-y = cos x, order 4") << QStringLiteral("y{4}-y")
        << QStringLiteral("cos(x)") << RealFunction([](long double x) { return cosl(x); })
        << RealFunction([](long double x) { return -x / 4 * sinl(x); })
        << QStringLiteral("-0.25xsin(x)") << QVector<int>{1};
    // p(r) = r^2 + 1: p(0) = 1 for x, p(1) = 2 for e^x, p(2i) = -3 for sin 2x.
    QTest::newRow("three groups") << QStringLiteral("y{2}+y")
        << QStringLiteral("x+e^x+sin(2x)")
        << RealFunction([](long double x) { return x + expl(x) + sinl(2 * x); })
        << RealFunction([](long double x) { return x + expl(x) / 2 - sinl(2 * x) / 3; })
        << QStringLiteral("x+0.5e<sup>x</sup>-0.333333sin(2x)") << QVector<int>{0, 0, 0};
    // Regrouped to y''-4y = -e^(2x); roots +-2, p'(2) = 4.
    QTest::newRow("free term e^2x moved from the left") << QStringLiteral("y{2}-4y+e^(2x)")
        << QString() << RealFunction([](long double x) { return -expl(2 * x); })
        << RealFunction([](long double x) { return -x / 4 * expl(2 * x); })
        << QStringLiteral("-0.25xe<sup>2x</sup>") << QVector<int>{1};
    // cosh x = (e^x + e^(-x))/2, both resonant with the roots +-1: p'(1) = 2, p'(-1) = -2, so
    // y_p = (x/4) e^x - (x/4) e^(-x) = (x/2) sinh x; (x sinh x)'' = 2 cosh x + x sinh x.
    QTest::newRow("y''-y = cosh x, both exponentials resonant") << QStringLiteral("y{2}-y")
        << QStringLiteral("cosh(x)") << RealFunction([](long double x) { return coshl(x); })
        << RealFunction([](long double x) { return x / 2 * sinhl(x); })
        << QStringLiteral("0.25xe<sup>x</sup>-0.25xe<sup>-x</sup>") << QVector<int>{1, 1};
    // Double root -1: s = 2, y_p = x^2 e^(-x) / 2 as (x^2 u)'' = 2u for u constant.
    QTest::newRow("double root, s = 2") << QStringLiteral("y{2}+2y{1}+y")
        << QStringLiteral("e^(-x)") << RealFunction([](long double x) { return expl(-x); })
        << RealFunction([](long double x) { return x * x / 2 * expl(-x); })
        << QStringLiteral("0.5x<sup>2</sup>e<sup>-x</sup>") << QVector<int>{2};
}

void TestUndetermined::handChecked()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(RealFunction, f);
    QFETCH(RealFunction, expected);
    QFETCH(QString, text);
    QFETCH(QVector<int>, powers);

    // No conditions are given, so the equation has no constants and residualAt below tests y_p by
    // itself.
    const auto run = submit(left, right);
    const Equation &equation = *run->equation;
    QVERIFY2(equation.particular.found, stepsText(stepTexts(equation.steps)).constData());
    QCOMPARE(run->outcome.status, AnswerStatus::Complete);
    // The number of groups is compared before the loop reads the power of each.
    QCOMPARE(equation.particular.groups.size(), powers.size());
    for (int i = 0; i < powers.size(); ++i)
        QCOMPARE(int(equation.particular.groups[i].power), powers[i]);
    QVERIFY(stepTexts(equation.steps).contains(QStringLiteral("particular solution: y<sub>p</sub> = ")
                                    + text));
    // Several of the expected functions have a factor x and vanish at 0, where a wrong coefficient
    // would go unseen. The points on both sides of 0 catch that, and mistakes in sign or parity
    // too.
    for (long double x : {-1.3L, 0.0L, 0.4L, 2.0L}) {
        // The tolerance is absolute up to 1 and relative above it: for e^(3x)/20 at x = 2, about
        // 20.17, it allows roughly 2e-14.
        COMPARE_LD(particularDerivativeByTerms(equation.particular, 0, x), expected(x),
                   1e-15L * std::max(1.0L, fabsl(expected(x))));
        // The engine's own evaluations, for the conditions and for the graph, agree.
        COMPARE_LD(particularDerivative(equation.particular, 0, x), expected(x),
                   1e-15L * std::max(1.0L, fabsl(expected(x))));
        COMPARE_LD(particularValue(equation.particular, x), expected(x),
                   1e-15L * std::max(1.0L, fabsl(expected(x))));
        // residualAt has already divided by the size of the terms, so this bound needs no scaling.
        COMPARE_LD(residualAt(equation, f, x), 0.0L, 1e-15L);
    }
}

// Every step the resonant case adds, written out by hand.
void TestUndetermined::resonanceSteps()
{
    // For the pair sin x, cos x the wronskian at 0 is 0 * 0 - 1 * 1 = -1. y_p contributes 0 to
    // y(0) and -0.5 to y'(0), so the homogeneous part has to supply 0 and 0.5 + 0.5 = 1, the
    // values the expected step about the constants shows.
    const auto run = submit(QStringLiteral("y{2}+y"), QStringLiteral("sin(x)"),
                            conditionsAt(0.0L, {0, 0.5}));
    // y = c1 sin x + c2 cos x - (x/2) cos x: y(0) = c2 = 0, y'(0) = c1 - 1/2 = 1/2, so c1 = 1.
    compareSteps(
        stepsFrom(run->equation->steps, QLatin1String("according to Principle")),
        {QStringLiteral("according to Principle of superposition: y<sub>h</sub> = "
                        "c<sub>1</sub>sin(x)+c<sub>2</sub>cos(x)"),
         QStringLiteral("1st derivative: y<sub>h</sub>' = c<sub>1</sub>cos(x)"
                        "-c<sub>2</sub>sin(x)"),
         QStringLiteral("wronskian: W(0) = -1 (see fundamental matrix)"),
         QStringLiteral("wronskian is non-zero => solutions form a general solution"),
         QStringLiteral("undetermined coefficients for the right side's sin(x): i is a root of "
                        "multiplicity 1 of the characteristic equation, so the trial function "
                        "gets a factor x: y<sub>p</sub> = x(p<sub>0</sub>cos(x)+q<sub>0</sub>"
                        "sin(x)), with both the cosine and the sine because each derivative "
                        "turns one into the other"),
         QStringLiteral("substituting y<sub>p</sub> and comparing coefficients: p<sub>0</sub> = "
                        "-0.5, q<sub>0</sub> = 0, so y<sub>p</sub> = -0.5xcos(x)"),
         QStringLiteral("particular solution: y<sub>p</sub> = -0.5xcos(x)"),
         QStringLiteral("general solution: y = c<sub>1</sub>sin(x)+c<sub>2</sub>cos(x)"
                        "-0.5xcos(x)"),
         QStringLiteral("the constants solve the system with each condition's value minus "
                        "y<sub>p</sub> (or its derivative) at that point: y<sub>h</sub>(0) = 0, "
                        "y<sub>h</sub>'(0) = 1"),
         QStringLiteral("the conditions as equations in the constants: c<sub>2</sub> = 0, "
                        "c<sub>1</sub> = 1"),
         QStringLiteral("constants: c<sub>1</sub> = 1, c<sub>2</sub> = 0"),
         QStringLiteral("actual solution: y = sin(x)-0.5xcos(x)")});
    QCOMPARE(run->outcome.status, AnswerStatus::Complete);
}

// Several groups: the sum is announced, and each group is named and solved on its own.
void TestUndetermined::threeGroupsSteps()
{
    // The constant gives 2 / -1 = -2 and the cosine 1 / -5 = -0.2. With more than one group the
    // partial solutions are numbered y_p1 to y_p3, while a single group is written as plain y_p.
    // No conditions are given, so the list ends with the general solution.
    const auto run = submit(QStringLiteral("y{2}-y"), QStringLiteral("2+3xe^x+cos(2x)"));
    // p(r) = r^2 - 1: p(0) = -1; e^x resonates (p'(1) = 2, c2 = 1): 2(A + 2Bx) + 2B = 3x gives
    // B = 3/4, A = -3/4; p(2i) = -5.
    compareSteps(
        stepsFrom(run->equation->steps, QLatin1String("undetermined")),
        {QStringLiteral("undetermined coefficients: the right side has 3 groups of terms, one for "
                        "each exponential and frequency; each group gets its own trial function, "
                        "and y<sub>p</sub> is the sum of their particular solutions"),
         QStringLiteral("undetermined coefficients for the right side's 2: 0 is not a root of "
                        "the characteristic equation, so y<sub>p1</sub> = q<sub>0</sub>"),
         QStringLiteral("substituting y<sub>p1</sub> and comparing coefficients: q<sub>0</sub> = "
                        "-2, so y<sub>p1</sub> = -2"),
         QStringLiteral("undetermined coefficients for the right side's 3xe<sup>x</sup>: 1 is a "
                        "root of multiplicity 1 of the characteristic equation, so the trial "
                        "function gets a factor x: y<sub>p2</sub> = x(q<sub>0</sub>+q<sub>1</sub>x)"
                        "e<sup>x</sup>"),
         QStringLiteral("substituting y<sub>p2</sub> and comparing coefficients: q<sub>0</sub> = "
                        "-0.75, q<sub>1</sub> = 0.75, so y<sub>p2</sub> = 0.75x<sup>2</sup>"
                        "e<sup>x</sup>-0.75xe<sup>x</sup>"),
         QStringLiteral("undetermined coefficients for the right side's cos(2x): 2i is not a root "
                        "of the characteristic equation, so y<sub>p3</sub> = p<sub>0</sub>cos(2x)"
                        "+q<sub>0</sub>sin(2x), with both the cosine and the sine because each "
                        "derivative turns one into the other"),
         QStringLiteral("substituting y<sub>p3</sub> and comparing coefficients: p<sub>0</sub> = "
                        "-0.2, q<sub>0</sub> = 0, so y<sub>p3</sub> = -0.2cos(2x)"),
         QStringLiteral("particular solution: y<sub>p</sub> = -2+0.75x<sup>2</sup>e<sup>x</sup>"
                        "-0.75xe<sup>x</sup>-0.2cos(2x)"),
         QStringLiteral("general solution: y = c<sub>1</sub>e<sup>-x</sup>+c<sub>2</sub>"
                        "e<sup>x</sup>-2+0.75x<sup>2</sup>e<sup>x</sup>-0.75xe<sup>x</sup>"
                        "-0.2cos(2x)")});
}

// The check substitutes the reported particular solution: a coefficient off by a part in a
// thousand fails it, the right one passes.
void TestUndetermined::checkCatchesAWrongCoefficient()
{
    const auto run = submit(QStringLiteral("y{2}+2y{1}+5y"),
                            QStringLiteral("e^(-x)sin(2x)+xcos(x)"));
    Equation &equation = *run->equation;
    // The untouched solution has to pass first, so that the failure below can only come from the
    // changed coefficient.
    QVERIFY(checkSolution(equation).passed);
    QCOMPARE(equation.particular.groups.size(), 2);
    // Groups keep the order of the terms, so index 1 is the one for xcos(x). Its solution is
    // (-0.14 + 0.2x)cos(x) + (-0.02 + 0.1x)sin(x).
    ParticularGroup &group = equation.particular.groups[1];
    // The coefficient must not be 0, or scaling it would change nothing. Here -0.02 becomes
    // -0.02002, which shifts the left side of the equation by -0.00002(4sin(x) + 2cos(x)).
    group.sinPart[0] *= 1.001L;
    // The coefficients known exactly are the answer's too.
    if (group.exactKnown)
        group.exactSin[0] = group.exactSin.at(0) * Fraction(1001, 1000);
    QVERIFY(!checkSolution(equation).passed);
}

namespace {

// One summand of a drawn right side in whole numbers, with the index in each part as the power of
// x. With frequency 0 the sin part stays empty, as sin(0x) would add nothing.
struct DrawnGroup
{
    int rate = 0;
    int frequency = 0;
    QVector<int> cosPart;
    QVector<int> sinPart;
};

// Writes one term with its sign always in front, so that terms can simply be strung together: -2,
// power 1, rate 3, frequency 2 and sine give -2x^1e^(3x)*sin(2x). The coefficient is written even
// when it is 1.
QString signedTerm(int coefficient, int power, int rate, int frequency, bool sine)
{
    QString term = coefficient < 0 ? QStringLiteral("-") : QStringLiteral("+");
    term += QString::number(std::abs(coefficient));
    if (power > 0)
        term += QStringLiteral("x^") + QString::number(power);
    if (rate != 0)
        term += QStringLiteral("e^(") + QString::number(rate) + QStringLiteral("x)");
    // The sine is joined with an asterisk and the cosine without one, so both notations reach the
    // reader of the right side. At frequency 0 the factor is left out, which is correct for the
    // cosine alone.
    if (frequency != 0)
        term += (sine ? QStringLiteral("*sin(") : QStringLiteral("cos("))
                + QString::number(frequency) + QStringLiteral("x)");
    return term;
}

// Computes the right side from the drawn numbers and not from the text, so a misread term shows up
// as a residual. powl(0, 0) is 1, which keeps the constant term right at x = 0.
long double drawnRightSide(const QVector<DrawnGroup> &groups, long double x)
{
    long double sum = 0.0L;
    for (const DrawnGroup &g : groups) {
        for (int k = 0; k < g.cosPart.size(); ++k)
            sum += g.cosPart[k] * powl(x, k) * expl(g.rate * x) * cosl(g.frequency * x);
        for (int k = 0; k < g.sinPart.size(); ++k)
            sum += g.sinPart[k] * powl(x, k) * expl(g.rate * x) * sinl(g.frequency * x);
    }
    return sum;
}

} // namespace

// Random problems with a fixed seed: characteristic polynomials expanded from chosen roots
// (repeated and complex among them), right sides of one to three groups, resonant and not,
// conditions at 0 and elsewhere. Every answer passes the engine's check and, independently,
// satisfies the equation and its conditions when evaluated here.
void TestUndetermined::conditionsAtDifferentPoints_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QVector<InitialCondition>>("conditions");
    // The second condition is for the derivative: y(0) = 1 and y'(1) = 2.
    QTest::newRow("order 2, e^x") << QStringLiteral("y{2}+y") << QStringLiteral("e^x")
                                  << QVector<InitialCondition>{{0.0L, 1.0L}, {1.0L, 2.0L}};
    // Here y is given at 0.5, y' at -1 and y'' at 0.25. Taking y_p for all of them at the first
    // point would fit wrong constants.
    QTest::newRow("order 3, three groups")
        << QStringLiteral("y{3}-y") << QStringLiteral("x^2+sin(x)+xe^(-2x)")
        << QVector<InitialCondition>{{0.5L, -1.0L}, {-1.0L, 0.0L}, {0.25L, 3.0L}};
    QTest::newRow("order 2, polynomial") << QStringLiteral("y{2}-4y") << QStringLiteral("x^3")
                                         << QVector<InitialCondition>{{2.0L, 0.5L}, {0.0L, 1.0L}};
}

// The share of y_p in each condition is taken at that condition's own point, for its order.
void TestUndetermined::conditionsAtDifferentPoints()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QVector<InitialCondition>, conditions);
    const auto run = submit(left, right, conditions);
    const Equation &equation = *run->equation;
    QCOMPARE(run->outcome.status, AnswerStatus::Complete);
    for (int r = 0; r < conditions.size(); ++r) {
        const long double point = conditions.at(r).point;
        // The constants are fitted to the value minus this share, so a large share costs digits
        // and the tolerance grows with it. For x^3 the solution y_p = -x^3/4 - 3x/8 is -2.75 at x
        // = 2, which allows 2.75e-12.
        const long double share = fabsl(particularDerivativeByTerms(equation.particular, r, point));
        COMPARE_LD(actualDerivative(equation, r, point), conditions.at(r).value,
                   1e-12L * std::max(1.0L, share));
    }
}

void TestUndetermined::randomProblems()
{
    // The fixed seed repeats the same problems from run to run, so a failure can be reproduced.
    // The mapping of uniform_int_distribution is left to the standard library, and another one may
    // draw different problems.
    std::mt19937 random(20261217);
    // Both ends are included. The generator is captured by reference; a copy would draw the same
    // number again and again.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int problem = 0; problem < 60; ++problem) {
        // Roots as (re, im >= 0); a complex one brings its conjugate.
        QVector<std::pair<int, int>> roots;
        const int order = pick(2, 4);
        while (roots.size() < order) {
            // About one draw in four repeats a root already present, which is what produces
            // factors x^k and resonance of higher multiplicity.
            if (!roots.isEmpty() && pick(0, 3) == 0) {
                const auto repeated = roots.at(pick(0, roots.size() - 1));
                // A complex root takes two places with its conjugate. If only one is left, the
                // repetition is given up and a new root is drawn below.
                if (repeated.second == 0 || roots.size() + 2 <= order) {
                    roots.append(repeated);
                    if (repeated.second != 0)
                        roots.append({repeated.first, -repeated.second});
                    continue;
                }
            }
            // The same limit holds for a new pair. Keeping conjugates together is what makes the
            // coefficients of the polynomial real.
            if (roots.size() + 2 <= order && pick(0, 1) == 0) {
                const int re = pick(-2, 2), im = pick(1, 3);
                roots.append({re, im});
                roots.append({re, -im});
            } else {
                // The drawn value may equal an earlier root or be 0, so repeated roots and
                // equations without a y term arise here too.
                roots.append({pick(-3, 3), 0});
            }
        }
        // The characteristic polynomial, lowest power first, expanded from its roots.
        std::vector<std::complex<long double>> poly{1.0L};
        for (const auto &root : roots) {
            // Multiplies the polynomial by (r - root): each coefficient moves up one power and is
            // also subtracted root times in its own place. Roots 1 and 2 take {1} to {-1, 1} and
            // then to {2, -3, 1}, which is r^2 - 3r + 2.
            std::vector<std::complex<long double>> next(poly.size() + 1, 0.0L);
            const std::complex<long double> r(root.first, root.second);
            for (size_t k = 0; k < poly.size(); ++k) {
                next[k + 1] += poly[k];
                next[k] -= r * poly[k];
            }
            poly = next;
        }
        QString left;
        for (int k = order; k >= 0; --k) {
            // With whole roots in conjugate pairs the coefficients are whole and real, so rounding
            // the real part loses nothing.
            const long long a = llroundl(poly[k].real());
            if (a == 0)
                continue;
            if (!left.isEmpty() || a < 0)
                left += a < 0 ? QStringLiteral("-") : QStringLiteral("+");
            // A coefficient of 1 is written only for the term without a derivative. {2, -3, 1}
            // becomes y{2}-3y{1}+2y, and {1, 0, 1} becomes y{2}+1y.
            if (std::llabs(a) != 1 || k == 0)
                left += QString::number(std::llabs(a));
            left += QStringLiteral("y");
            if (k > 0)
                left += QStringLiteral("{") + QString::number(k) + QStringLiteral("}");
        }
        if (!left.contains(QLatin1String("y{") + QString::number(order)))
            continue;

        QVector<DrawnGroup> groups;
        const int groupCount = pick(1, 3);
        for (int g = 0; g < groupCount; ++g) {
            DrawnGroup drawn;
            // Half of the groups take rate and frequency from a root and are therefore resonant.
            // The frequency is made positive because the conjugate with the negative imaginary
            // part may have been picked.
            if (pick(0, 1) == 0) {
                const auto &root = roots.at(pick(0, roots.size() - 1));
                drawn.rate = root.first;
                drawn.frequency = std::abs(root.second);
            } else {
                drawn.rate = pick(-2, 2);
                drawn.frequency = pick(0, 3);
            }
            // A second group with the same rate and frequency would merge with the first when
            // read, so it is skipped. The first group is never skipped, which leaves at least one.
            bool taken = false;
            for (const DrawnGroup &other : groups)
                taken = taken || (other.rate == drawn.rate && other.frequency == drawn.frequency);
            if (taken)
                continue;
            const int degree = pick(0, 2);
            for (int k = 0; k <= degree; ++k) {
                drawn.cosPart.append(pick(-3, 3));
                if (drawn.frequency != 0)
                    drawn.sinPart.append(pick(-3, 3));
            }
            // The highest coefficient of the cos part is kept away from 0, so the group has its
            // drawn degree and the right side cannot end up empty.
            drawn.cosPart[degree] = drawn.cosPart[degree] == 0 ? 1 : drawn.cosPart[degree];
            groups.append(drawn);
        }
        QString right;
        for (const DrawnGroup &g : groups) {
            for (int k = 0; k < g.cosPart.size(); ++k) {
                if (g.cosPart[k] != 0)
                    right += signedTerm(g.cosPart[k], k, g.rate, g.frequency, false);
            }
            for (int k = 0; k < g.sinPart.size(); ++k) {
                if (g.sinPart[k] != 0)
                    right += signedTerm(g.sinPart[k], k, g.rate, g.frequency, true);
            }
        }
        if (right.startsWith(QLatin1Char('+')))
            right.remove(0, 1);

        // Besides 0 the point is a multiple of a quarter between -1 and 1. The values below are
        // multiples of a half, so the text and the numbers describe the same problem without
        // rounding.
        const long double point = pick(0, 1) == 0 ? 0.0L : pick(-4, 4) / 4.0L;
        QVector<long double> values;
        for (int r = 0; r < order; ++r)
            values.append(pick(-3, 3) / 2.0L);
        const auto run = submit(left, right, conditionsAt(point, values));
        const Equation &equation = *run->equation;
        const QByteArray context = (left + QStringLiteral(" = ") + right + QStringLiteral(" at ")
                                    + QString::number(double(point))).toUtf8();
        // The equation and its steps are printed on failure, since the number of the row alone
        // does not exist for drawn problems.
        QVERIFY2(run->outcome.status == AnswerStatus::Complete,
                 (context + '\n' + stepsText(stepTexts(equation.steps))).constData());
        // actualDerivative reads one constant for each root, so a list of another length must stop
        // the test before it is indexed.
        QCOMPARE(equation.constants.size(), order);

        for (int r = 0; r < order; ++r) {
            const long double share = fabsl(particularDerivativeByTerms(equation.particular, r,
                                                                        point));
            const long double scale = std::max(1.0L, share);
            // The bound is wider than in the test before, as repeated roots and order 4 make the
            // computed roots and constants less precise.
            if (fabsl(actualDerivative(equation, r, point) - values[r]) > 1e-9L * scale)
                QFAIL((context + " condition " + QByteArray::number(r)).constData());
        }
        const auto f = [&groups](long double x) { return drawnRightSide(groups, x); };
        // The conditions are met at the point itself whether or not the equation holds around it,
        // so the residual is also taken on both sides of it.
        for (long double x : {point - 0.7L, point, point + 0.45L}) {
            if (residualAt(equation, f, x) > 1e-9L)
                QFAIL((context + " residual at " + QByteArray::number(double(x))).constData());
        }
    }
}

// The class with Q_OBJECT is defined in a source file, so the code moc generates for it has to be
// included after the definition, or the test would not link.
QTEST_GUILESS_MAIN(TestUndetermined)
#include "tst_undetermined.moc"
