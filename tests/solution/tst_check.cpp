#include "solution/check.h"

#include "equation/equation.h"
#include "equation/numbertext.h"
#include "solution/submission.h"
#include "tests/support/compare.h"
#include "tests/support/solutioncheck.h"
#include "tests/support/steps.h"

#include <QRandomGenerator>

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

// Answers the program once got wrong and reported as solutions, against values computed
// independently (closed forms by hand, digits from a 30-digit evaluation), and a randomized
// table in which every answer called a solution is substituted back by the test itself.
class TestCheck : public QObject
{
    Q_OBJECT

private slots:
    void rootsAtEveryScale_data();
    void rootsAtEveryScale();
    void sameStructureWhenRootsAreScaled();
    void knownSolutions_data();
    void knownSolutions();
    void residualText_data();
    void residualText();
    void wrongConstantsFailTheCheck();
    void smallRootsAreCheckedAtTheirOwnSize_data();
    void smallRootsAreCheckedAtTheirOwnSize();
    void wrongSmallRootFailsTheCheck();
    void rootFarFromAnyTrueRootFailsTheCheck();
    void randomProblemsAreSolvedOrSaidToBePartial();
};

namespace {

struct ExpectedRoot
{
    long double re = 0.0L;
    long double im = 0.0L;
};
using RootList = QVector<ExpectedRoot>;

struct Run
{
    std::unique_ptr<Equation> equation;
    MatrixData matrix;
    SubmitOutcome outcome;
};

std::unique_ptr<Run> submit(const QString &left, const QString &right, int order,
                            const QVector<InitialCondition> &conditions)
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    input.tag = QStringLiteral("dy[%1]").arg(order);
    input.conditions = conditions;
    input.conditionsApplied = !conditions.isEmpty();
    auto run = std::make_unique<Run>();
    run->equation = createEquation(input);
    run->outcome = runSubmission(run->equation.get(), &run->matrix, RegroupCheck());
    return run;
}

QVector<InitialCondition> conditionsAt(long double point, const QVector<long double> &values)
{
    QVector<InitialCondition> conditions;
    for (long double value : values)
        conditions.append({point, value});
    return conditions;
}

// y^(d)(x) of the reported actual solution, from its terms through the test's own derivative.
long double reportedDerivative(const QVector<ReportedTerm> &terms, int d, long double x)
{
    long double sum = 0.0L;
    for (const ReportedTerm &term : terms) {
        const long double b = term.trig == TrigKind::Sin ? -term.frequency : term.frequency;
        sum += term.coefficient * solutionDerivative(term.rate, b, term.power, d, x);
    }
    return sum;
}

// |L[y](x) - f(x)| over the size of the terms, with L from the parsed tokens.
long double equationResidual(const Equation &equation, const QVector<ReportedTerm> &terms,
                             const QVector<long double> &right, long double x)
{
    long double f = 0.0L;
    for (int k = right.size() - 1; k >= 0; --k)
        f = f * x + right.at(k);
    long double value = -f;
    long double size = fabsl(f);
    for (const Token &token : equation.tokens) {
        for (const ReportedTerm &term : terms) {
            const long double b = term.trig == TrigKind::Sin ? -term.frequency : term.frequency;
            const long double part = token.value * term.coefficient
                                     * solutionDerivative(term.rate, b, term.power,
                                                          token.derivative, x);
            value += part;
            size += fabsl(part);
        }
    }
    return size > 0.0L ? fabsl(value) / size : 0.0L;
}

// The roots as a set: each expected root matched by one found root within tolerance * scale.
void verifyRootSet(const QVector<Root> &found, const RootList &expected, long double tolerance)
{
    QCOMPARE(found.size(), expected.size());
    long double scale = 0.0L;
    for (const ExpectedRoot &root : expected)
        scale = std::max(scale, hypotl(root.re, root.im));
    QVector<bool> used(found.size(), false);
    for (const ExpectedRoot &want : expected) {
        bool matched = false;
        for (int i = 0; i < found.size() && !matched; ++i) {
            if (used.at(i))
                continue;
            if (hypotl(found.at(i).re - want.re, found.at(i).im - want.im) <= tolerance * scale) {
                used[i] = true;
                matched = true;
            }
        }
        QVERIFY2(matched, qPrintable(QStringLiteral("no root near %1 %2i")
                                         .arg(static_cast<double>(want.re), 0, 'g', 12)
                                         .arg(static_cast<double>(want.im), 0, 'g', 12)));
    }
}

const long double cubeRootOf1e4 = 0.0464158883361277889241007635091944657L;  // (1e-4)^(1/3)
const long double halfSqrt3 = 0.866025403784438646763723170752936183L;

} // namespace

Q_DECLARE_METATYPE(RootList)
Q_DECLARE_METATYPE(InitialCondition)
Q_DECLARE_METATYPE(long double)

void TestCheck::rootsAtEveryScale_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<RootList>("roots");
    QTest::addColumn<QString>("typeOfRoots");

    QTest::newRow("0, +-0.02i") << QStringLiteral("y{3}+0.0004y{1}")
                                << RootList{{0, 0}, {0, 0.02L}, {0, -0.02L}}
                                << QStringLiteral("type of roots: 1 real distinct root, "
                                                  "2 complex roots");
    QTest::newRow("0, 0.06 +- 0.04i") << QStringLiteral("y{3}-0.12y{2}+0.0052y{1}")
                                      << RootList{{0, 0}, {0.06L, 0.04L}, {0.06L, -0.04L}}
                                      << QStringLiteral("type of roots: 1 real distinct root, "
                                                        "2 complex roots");
    QTest::newRow("0.05, +-0.05i") << QStringLiteral("y{3}-0.05y{2}+0.0025y{1}-0.000125y")
                                   << RootList{{0.05L, 0}, {0, 0.05L}, {0, -0.05L}}
                                   << QStringLiteral("type of roots: 1 real distinct root, "
                                                     "2 complex roots");
    QTest::newRow("-0.05, -0.01, 0.05") << QStringLiteral("y{3}+0.01y{2}-0.0025y{1}-0.000025y")
                                        << RootList{{-0.05L, 0}, {-0.01L, 0}, {0.05L, 0}}
                                        << QStringLiteral("type of roots: 3 real distinct roots");
    QTest::newRow("cube roots of 1e-6") << QStringLiteral("y{3}-0.000001y")
        << RootList{{0.01L, 0}, {-0.005L, 0.01L * halfSqrt3}, {-0.005L, -0.01L * halfSqrt3}}
        << QStringLiteral("type of roots: 1 real distinct root, 2 complex roots");
    // (r + 1)^3 = -0.0001: a cluster, not a triple root.
    QTest::newRow("(r+1)^3 + 0.0001") << QStringLiteral("y{3}+3y{2}+3y{1}+1.0001y")
        << RootList{{-1 - cubeRootOf1e4, 0},
                    {-1 + cubeRootOf1e4 / 2, cubeRootOf1e4 * halfSqrt3},
                    {-1 + cubeRootOf1e4 / 2, -cubeRootOf1e4 * halfSqrt3}}
        << QStringLiteral("type of roots: 1 real distinct root, 2 complex roots");
    QTest::newRow("+-1.1i twice") << QStringLiteral("y{4}+2.42y{2}+1.4641y")
                                  << RootList{{0, 1.1L}, {0, 1.1L}, {0, -1.1L}, {0, -1.1L}}
                                  << QStringLiteral("type of roots: 4 complex roots");
    // Once reported as quadruple roots because their coefficients were small.
    QTest::newRow("0, 0, 0, -0.02") << QStringLiteral("y{4}+0.02y{3}")
                                    << RootList{{0, 0}, {0, 0}, {0, 0}, {-0.02L, 0}}
                                    << QStringLiteral("type of roots: 4 real roots (1x triple "
                                                      "root)");
    QTest::newRow("0.02 twice, 0.03, 0.04")
        << QStringLiteral("y{4}-0.11y{3}+0.0044y{2}-0.000076y{1}+0.00000048y")
        << RootList{{0.02L, 0}, {0.02L, 0}, {0.03L, 0}, {0.04L, 0}}
        << QStringLiteral("type of roots: 4 real roots (1x double root)");
    QTest::newRow("-0.06 three times, -0.05")
        << QStringLiteral("y{4}+0.23y{3}+0.0198y{2}+0.000756y{1}+0.0000108y")
        << RootList{{-0.06L, 0}, {-0.06L, 0}, {-0.06L, 0}, {-0.05L, 0}}
        << QStringLiteral("type of roots: 4 real roots (1x triple root)");
    // z = r^2 solves 1e-300z^2-4z+8: z = 2 and z = 4e300, the roots +-sqrt(2) beside +-2e150;
    // the textbook formula once gave z = 0 by cancellation.
    const long double r2 = 1.41421356237309504880168872420969808L;  // sqrt(2)
    QTest::newRow("+-sqrt(2) beside +-2e150") << QStringLiteral("1e-300y{4}-4y{2}+8y")
        << RootList{{-2e150L, 0}, {-r2, 0}, {r2, 0}, {2e150L, 0}}
        << QStringLiteral("type of roots: 4 real distinct roots");
    const long double s = 0.547722557505166113456969782800802133L;  // sqrt(0.3)
    QTest::newRow("+-sqrt(0.3)i twice") << QStringLiteral("y{4}+0.6y{2}+0.09y")
                                        << RootList{{0, s}, {0, s}, {0, -s}, {0, -s}}
                                        << QStringLiteral("type of roots: 4 complex roots");
}

void TestCheck::rootsAtEveryScale()
{
    QFETCH(QString, left);
    QFETCH(RootList, roots);
    QFETCH(QString, typeOfRoots);

    const auto run = submit(left, QString(), roots.size(), {});
    QCOMPARE(run->outcome.kind, ResultKind::Solution);
    QCOMPARE(run->outcome.status, AnswerStatus::Complete);
    QVERIFY(stepTexts(run->equation->steps).contains(typeOfRoots));
    verifyRootSet(run->equation->roots, roots, 1e-9L);
}

// Roots multiplied by 2^k keep their structure and their digits: the coefficients of the
// cluster (r + 1)^3 + 0.0001 and of the double pair +-1.1i scaled exactly.
void TestCheck::sameStructureWhenRootsAreScaled()
{
    const QVector<QVector<long double>> polynomials{{1, 3, 3, 1.0001L},
                                                     {1, 0, 2.42L, 0, 1.4641L},
                                                     {1, 0.02L, 0.0001L}};
    for (const QVector<long double> &p : polynomials) {
        const int order = p.size() - 1;
        QString reference;
        QVector<Root> referenceRoots;
        for (int k = -30; k <= 30; k += 6) {
            QString left;
            for (int i = 0; i < p.size(); ++i) {
                char number[160];
                std::snprintf(number, sizeof number, "%.60Lf", ldexpl(p.at(i), k * i));
                const int derivative = order - i;
                left += (i > 0 ? QStringLiteral("+") : QString()) + QLatin1String(number)
                        + (derivative > 0 ? QStringLiteral("y{%1}").arg(derivative)
                                          : QStringLiteral("y"));
            }
            const auto run = submit(left, QString(), order, {});
            const QString type =
                stepsFrom(run->equation->steps, QLatin1String("type of roots: ")).value(0);
            QVERIFY2(run->outcome.status == AnswerStatus::Complete, qPrintable(left));
            if (reference.isEmpty()) {
                reference = type;
                referenceRoots = run->equation->roots;
                for (Root &root : referenceRoots) {
                    root.re = ldexpl(root.re, -k);
                    root.im = ldexpl(root.im, -k);
                }
                continue;
            }
            QCOMPARE(type, reference);
            for (int i = 0; i < referenceRoots.size(); ++i) {
                const Root &root = run->equation->roots.at(i);
                const long double scale = ldexpl(1.0L, k);
                COMPARE_LD(root.re / scale, referenceRoots.at(i).re, 1e-12L);
                COMPARE_LD(root.im / scale, referenceRoots.at(i).im, 1e-12L);
            }
        }
    }
}

void TestCheck::knownSolutions_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QVector<InitialCondition>>("conditions");
    QTest::addColumn<QVector<long double>>("points");
    QTest::addColumn<QVector<long double>>("values");

    // y = 50 sin(x/50)
    QTest::newRow("y''' + 0.0004y'") << QStringLiteral("y{3}+0.0004y{1}") << QString()
        << conditionsAt(0, {0, 1, 0}) << QVector<long double>{1, 10, -7}
        << QVector<long double>{50 * sinl(0.02L), 50 * sinl(0.2L), 50 * sinl(-0.14L)};
    // y = cos(1.1t) + 0.55t sin(1.1t), t = x - 1
    QTest::newRow("double pair +-1.1i at 1") << QStringLiteral("y{4}+2.42y{2}+1.4641y")
        << QString() << conditionsAt(1, {1, 0, 0, 0}) << QVector<long double>{2, 3, 0}
        << QVector<long double>{cosl(1.1L) + 0.55L * sinl(1.1L),
                                cosl(2.2L) + 1.1L * sinl(2.2L),
                                cosl(1.1L) + 0.55L * sinl(1.1L)};
    // y = e^(-2x)/60 - e^(-x)/20 + e^x/12 + e^(2x)/20
    QTest::newRow("order 4, conditions 0.1 to 0.4") << QStringLiteral("y{4}-5y{2}+4y")
        << QString() << conditionsAt(0, {0.1L, 0.2L, 0.3L, 0.4L})
        << QVector<long double>{0.5L, -1}
        << QVector<long double>{expl(-1) / 60 - expl(-0.5L) / 20 + expl(0.5L) / 12 + expl(1) / 20,
                                expl(2) / 60 - expl(1) / 20 + expl(-1) / 12 + expl(-2) / 20};
    // (r + 3)^4 with the particular solution -3x^2 + 2x: y = (2x^2 - 2x^3)e^(-3x) - 3x^2 + 2x,
    // substituted by hand; y(0) = 0 leaves the first constant at rounding level.
    QTest::newRow("a condition whose terms all vanish")
        << QStringLiteral("y{4}+12y{3}+54y{2}+108y{1}+81y") << QStringLiteral("-243x^2-486x-108")
        << conditionsAt(0, {0, 2, -2, -48}) << QVector<long double>{1, -0.5L}
        << QVector<long double>{-1, 0.75L * expl(1.5L) - 1.75L};
    // y = cosh(2(x-45))/... : the conditions at 45 no longer overflow; y = (4cosh(t) - cosh(2t))/3
    // with t = x - 45 solves y(45) = 1 and y'(45) = y''(45) = y'''(45) = 0.
    QTest::newRow("order 4 at 45") << QStringLiteral("y{4}-5y{2}+4y") << QString()
        << conditionsAt(45, {1, 0, 0, 0}) << QVector<long double>{45.5L, 44}
        << QVector<long double>{(4 * coshl(0.5L) - coshl(1)) / 3, (4 * coshl(1) - coshl(2)) / 3};
}

void TestCheck::knownSolutions()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QVector<InitialCondition>, conditions);
    QFETCH(QVector<long double>, points);
    QFETCH(QVector<long double>, values);

    const auto run = submit(left, right, conditions.size(), conditions);
    QCOMPARE(run->outcome.status, AnswerStatus::Complete);
    const QVector<ReportedTerm> terms = reportedTerms(*run->equation);
    for (int i = 0; i < points.size(); ++i) {
        const long double y = reportedDerivative(terms, 0, points.at(i));
        COMPARE_LD(y, values.at(i), 1e-12L * std::max(1.0L, fabsl(values.at(i))));
    }
}

void TestCheck::residualText_data()
{
    QTest::addColumn<double>("residual");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("3e-19") << 3e-19 << QStringLiteral("3·10<sup>-19</sup>");
    QTest::newRow("a power of ten") << 1e-10 << QStringLiteral("10<sup>-10</sup>");
    QTest::newRow("9.7e-5 rounds up") << 9.7e-5 << QStringLiteral("10<sup>-4</sup>");
    QTest::newRow("0.25") << 0.25 << QStringLiteral("3·10<sup>-1</sup>");
    QTest::newRow("below the exact powers") << 4.4e-30 << QStringLiteral("4·10<sup>-30</sup>");
    QTest::newRow("above the exact powers") << 7.6e30 << QStringLiteral("8·10<sup>30</sup>");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QStringLiteral("∞");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("0");
}

void TestCheck::residualText()
{
    QFETCH(double, residual);
    QFETCH(QString, text);
    QCOMPARE(::residualText(static_cast<long double>(residual)), text);
}

// Constants off by a relative 1e-7, as single-precision determinants gave them, fail.
void TestCheck::wrongConstantsFailTheCheck()
{
    const auto run = submit(QStringLiteral("y{4}-5y{2}+4y"), QString(), 4,
                            conditionsAt(0, {0.1L, 0.2L, 0.3L, 0.4L}));
    QVERIFY(checkSolution(*run->equation).passed);
    run->equation->constants[0] *= 1.0L + 1e-7L;
    // The constants to more digits, where they were refined, are the answer's too.
    if (!run->equation->preciseConstants.isEmpty())
        run->equation->preciseConstants[0] =
            run->equation->preciseConstants.at(0) * Fraction(10000001, 10000000);
    const CheckResult check = checkSolution(*run->equation);
    QVERIFY(!check.passed);
    QVERIFY(check.conditionResidual > 1e-9L);
    QVERIFY(stepText(checkStep(*run->equation, check)).startsWith(QLatin1String("check failed: ")));
}

// Equations whose roots span five orders of magnitude, where the solver once merged the small
// roots into one multiple root that solves nothing. Each fundamental solution the check lets
// pass must satisfy the equation when the test substitutes it, judged against its own terms.
void TestCheck::smallRootsAreCheckedAtTheirOwnSize_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("order");
    // Roots near -500 and -0.05 (p(-0.04) < 0 < p(-0.06)) and six of modulus near 20^(1/6).
    QTest::newRow("order 8") << QStringLiteral("0.01y{8}+5y{7}+0.01y{6}-0.5y{3}-100y{1}-5y") << 8;
    QTest::newRow("order 5") << QStringLiteral("0.01y{5}-100y{4}-3y{3}-0.1y{2}-2.25y") << 5;
    QTest::newRow("order 7") << QStringLiteral("0.01y{7}+100y{6}-3y{5}+10y{3}-3y{2}-y") << 7;
}

void TestCheck::smallRootsAreCheckedAtTheirOwnSize()
{
    QFETCH(QString, left);
    QFETCH(int, order);
    const auto run = submit(left, QString(), order, {});
    const CheckResult check = checkSolution(*run->equation);
    if (!check.passed) {
        QVERIFY(stepText(checkStep(*run->equation, check))
                    .startsWith(QLatin1String("check failed: ")));
        return;
    }
    const QVector<ReportedTerm> terms = reportedTerms(*run->equation);
    QCOMPARE(terms.size(), order);
    for (const ReportedTerm &term : terms) {
        for (long double x : {-1.0L, 0.0L, 0.5L})
            QVERIFY(equationResidual(*run->equation, {term}, {}, x) <= 1e-9L);
    }
}

// A small root moved off its place, beside a large one: the residual it leaves is as large as its
// own terms, and must not vanish against the powers of the large root.
void TestCheck::wrongSmallRootFailsTheCheck()
{
    // 0.01r^8 + 5r^7 + 0.01r^6 - 0.5r^3 - 100r - 5 has a real root between -0.06 and -0.04
    // (p changes sign there) and one near -500.
    const auto run = submit(QStringLiteral("0.01y{8}+5y{7}+0.01y{6}-0.5y{3}-100y{1}-5y"), QString(),
                            8, {});
    QVERIFY(checkSolution(*run->equation).passed);
    int small = -1;
    for (int i = 0; i < run->equation->roots.size(); ++i) {
        const Root &root = run->equation->roots.at(i);
        if (root.im == 0.0L && root.re > -0.06L && root.re < -0.04L)
            small = i;
    }
    QVERIFY(small >= 0);
    run->equation->roots[small].re = -0.0003L;
    const CheckResult check = checkSolution(*run->equation);
    QVERIFY(!check.passed);
    QVERIFY(check.equationResidual > 0.1L);
}

// Roots the solvers alone found (coefficients too long for the exact roots) are judged against
// their own terms like any others, never against the scale of the largest root: a double root 0
// that stands for +-sqrt(2) beside +-2e150 fails, and so does a triple root 0 that stands for
// three distinct roots of about 8e-101 (r^3 (r - 2) = -1e-300).
void TestCheck::rootFarFromAnyTrueRootFailsTheCheck()
{
    const auto run = submit(QStringLiteral("1e-300y{4}-4y{2}+8y"), QString(), 4, {});
    QVERIFY(!run->equation->exactRoots.available);
    QVERIFY(checkSolution(*run->equation).passed);
    for (Root &root : run->equation->roots) {
        if (fabsl(root.re) < 2.0L)
            root.re = 0.0L;
    }
    const CheckResult check = checkSolution(*run->equation);
    QVERIFY(!check.passed);
    QVERIFY(check.equationResidual > 0.1L);

    const auto clustered = submit(QStringLiteral("y{4}-2y{3}+1e-300y"), QString(), 4, {});
    QVERIFY(!clustered->equation->exactRoots.available);
    QVERIFY(!checkSolution(*clustered->equation).passed);
}

// Random equations of orders 2 to 4 built from chosen roots at scales from 1e-3 to 1e3 (real,
// repeated, complex), with and without polynomial right sides and conditions: every answer
// called complete satisfies its equation and conditions when the test substitutes it.
void TestCheck::randomProblemsAreSolvedOrSaidToBePartial()
{
    QRandomGenerator random(20261216);
    int complete = 0;
    const int problems = 300;
    for (int n = 0; n < problems; ++n) {
        const int order = 2 + random.bounded(3);
        const long double scale = powl(10.0L, random.bounded(7) - 3);
        auto pick = [&random, scale]() {
            return scale * static_cast<long double>(random.bounded(-20, 21)) / 8.0L;
        };
        // Coefficients of prod (r - root), complex pairs as r^2 - 2ar + a^2 + b^2.
        QVector<long double> p{1};
        auto multiply = [&p](const QVector<long double> &factor) {
            QVector<long double> product(p.size() + factor.size() - 1, 0.0L);
            for (int i = 0; i < p.size(); ++i) {
                for (int j = 0; j < factor.size(); ++j)
                    product[i + j] += p.at(i) * factor.at(j);
            }
            p = product;
        };
        if (order == 4) {
            // The quartics solved are biquadratic: z = r^2 with two chosen z, maybe equal.
            const long double z1 = pick() * scale;
            const long double z2 = random.bounded(2) == 0 ? z1 : pick() * scale;
            multiply({1, 0, -z1});
            multiply({1, 0, -z2});
        } else {
            int left = order;
            while (left > 0) {
                const int kind = left >= 2 ? random.bounded(3) : 0;
                const long double a = pick();
                if (kind == 2) {
                    long double b = pick();
                    if (b == 0.0L)
                        b = scale;
                    multiply({1, -2 * a, a * a + b * b});
                    left -= 2;
                } else if (kind == 1) {
                    multiply({1, -a});
                    multiply({1, -a});
                    left -= 2;
                } else {
                    multiply({1, -a});
                    left -= 1;
                }
            }
        }
        QString leftSide;
        for (int i = 0; i < p.size(); ++i) {
            char number[80];
            std::snprintf(number, sizeof number, "%+.30Lf", p.at(i));
            const int derivative = order - i;
            leftSide += QLatin1String(number) + (derivative > 0 ? QStringLiteral("y{%1}").arg(derivative)
                                                                : QStringLiteral("y"));
        }
        QVector<long double> right;
        QString rightSide;
        if (random.bounded(2) == 0) {
            right = {static_cast<long double>(random.bounded(-5, 6)),
                     static_cast<long double>(random.bounded(-5, 6))};
            rightSide = QStringLiteral("%1x+%2").arg(static_cast<int>(right.at(1)))
                            .arg(static_cast<int>(right.at(0)))
                            .replace(QLatin1String("+-"), QLatin1String("-"));
        }
        QVector<InitialCondition> conditions;
        if (random.bounded(3) != 0) {
            const long double point = random.bounded(2) == 0 ? 0.0L : pick() / scale / 4;
            for (int k = 0; k < order; ++k)
                conditions.append({point, static_cast<long double>(random.bounded(-3, 4))});
        }
        const auto run = submit(leftSide, rightSide, order, conditions);
        const QByteArray what = (leftSide + QStringLiteral(" = ") + rightSide).toLatin1();
        QVERIFY2(run->outcome.kind == ResultKind::Solution, what.constData());
        if (run->outcome.status != AnswerStatus::Complete)
            continue;
        ++complete;
        const Equation &equation = *run->equation;
        const QVector<ReportedTerm> terms = reportedTerms(equation);
        if (conditions.isEmpty())
            continue;  // the general solution: its check is the engine's own
        for (int k = 0; k < order; ++k) {
            const InitialCondition &c = conditions.at(k);
            long double size = fabsl(c.value);
            for (const ReportedTerm &term : terms) {
                const long double b =
                    term.trig == TrigKind::Sin ? -term.frequency : term.frequency;
                size += fabsl(term.coefficient
                              * solutionDerivative(term.rate, b, term.power, k, c.point));
            }
            const long double miss = fabsl(reportedDerivative(terms, k, c.point) - c.value);
            QVERIFY2(miss <= 1e-9L * size + 1e-18L, (what + " at " + QByteArray::number(static_cast<double>(c.point)) + " miss " + QByteArray::number(static_cast<double>(miss)) + " size " + QByteArray::number(static_cast<double>(size))).constData());
        }
        for (long double x : {conditions.first().point, conditions.first().point + 0.5L / scale}) {
            QVERIFY2(equationResidual(equation, terms, right, x) <= 1e-9L, what.constData());
        }
    }
    // Most problems of this table are answered completely; a table that none passed would
    // prove nothing.
    QVERIFY2(complete >= problems * 9 / 10, qPrintable(QString::number(complete)));
}

QTEST_GUILESS_MAIN(TestCheck)
#include "tst_check.moc"
