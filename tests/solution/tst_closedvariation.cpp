/*
 * Submits a left and a right side as text and checks the particular solution that comes back in
 * the report. The numeric cases evaluate the answer at chosen points, take out a homogeneous
 * solution, and then put the answer back into the equation by finite differences. The text cases
 * compare the stated formula, the step list, the result line and the JSON. A last case has
 * integrals that stay integrals, where the report must still pass its check. The cases share no
 * state: each one submits its own equation.
 */
#include "equation/equation.h"
#include "report/submit.h"
#include "solution/variation.h"
#include "tests/support/compare.h"
#include "writers/jsonwriter.h"
#include "writers/mathwriter.h"
#include "writers/steptext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

using RealFunction = std::function<long double(long double)>;
// QTest::addColumn and QFETCH carry column values through Qt's meta-type system, which must know a
// type before it can hold it. The declarations have to stay at global scope and ahead of the first
// column that uses them.
Q_DECLARE_METATYPE(RealFunction)
Q_DECLARE_METATYPE(QVector<RealFunction>)

// Variation of parameters with its integrals in closed form: each answer differs from one
// worked by hand by a solution of the homogeneous equation, solves the equation by the test's
// own finite differences, and is written as a course writes it.
class TestClosedVariation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so both names must change together.
    void answerIsHandWorkedPlusHomogeneous_data();
    void answerIsHandWorkedPlusHomogeneous();
    void writtenAsACourseWritesIt_data();
    void writtenAsACourseWritesIt();
    void resultAndJsonCarryTheClosedForm();
    void nonElementaryIntegralStaysNumeric();
};

namespace {

Report submitted(const QString &left, const QString &right)
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    return submit(input);
}

// The d-th derivative (d = 0, 1, 2) of g at x by central differences of eighth order
// (Fornberg's weights): the test's own derivative, independent of the program's series.
long double derivativeOf(const RealFunction &g, int d, long double x, long double h)
{
    if (d == 0)
        return g(x);
    static const long double first[] = {4.0L / 5.0L, -1.0L / 5.0L, 4.0L / 105.0L,
                                        -1.0L / 280.0L};
    static const long double second[] = {8.0L / 5.0L, -1.0L / 5.0L, 8.0L / 315.0L,
                                         -1.0L / 560.0L};
    // Only the second derivative has a weight for the middle point. -205/72 and twice the sum 8/5
    // - 1/5 + 8/315 - 1/560 add to 0, so a constant g gives 0.
    long double sum = d == 2 ? -205.0L / 72.0L * g(x) : 0.0L;
    for (int k = 1; k <= 4; ++k) {
        // The first derivative takes differences of mirrored points, the second their sums. g is
        // read up to 4h away on either side, so with h = 0.001 a point must lie more than 0.004
        // inside the interval: 0.75 reaches 0.754, still short of the pole of tan(2x) at 0.785398.
        if (d == 1)
            sum += first[k - 1] * (g(x + k * h) - g(x - k * h));
        else
            sum += second[k - 1] * (g(x + k * h) + g(x - k * h));
    }
    return d == 1 ? sum / h : sum / (h * h);
}

// Solves the 2 x 2 system by Cramer's rule.
bool solve2(const long double m[2][2], const long double v[2], long double c[2])
{
    const long double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // For the pair 1 and x at the points 0.1 and 0.5 the rows are (1, 0.1) and (1, 0.5), and det =
    // 0.5 - 0.1 = 0.4. Only an exact 0 is refused; c is then left unwritten, so the caller must
    // look at the result first.
    if (det == 0.0L)
        return false;
    c[0] = (v[0] * m[1][1] - m[0][1] * v[1]) / det;
    c[1] = (m[0][0] * v[1] - v[0] * m[1][0]) / det;
    return true;
}

long double sec(long double x)
{
    return 1.0L / cosl(x);
}

} // namespace

// A hand-worked answer need not match the program's form, since any mix of the fundamental set is
// taken out before comparing. The first two points fix the two constants and the remaining ones do
// the testing, so a row needs at least three points, all inside the interval, and independent rows
// at the first two.
void TestClosedVariation::answerIsHandWorkedPlusHomogeneous_data()
{
    // columns: the sides, the coefficients a2, a1, a0 of y''..y, f, the hand-worked y_p, the
    // fundamental set, points inside the interval
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QVector<double>>("coefficients");
    QTest::addColumn<RealFunction>("f");
    QTest::addColumn<RealFunction>("hand");
    QTest::addColumn<QVector<RealFunction>>("fundamentals");
    QTest::addColumn<QVector<double>>("points");

    const QVector<RealFunction> trig{[](long double x) { return sinl(x); },
                                     [](long double x) { return cosl(x); }};
    const QVector<RealFunction> trig2{[](long double x) { return sinl(2 * x); },
                                      [](long double x) { return cosl(2 * x); }};
    const QVector<RealFunction> doubleOne{[](long double x) { return expl(x); },
                                          [](long double x) { return x * expl(x); }};
    // The points stay between -pi/2 and pi/2, where cos x is positive, so the logarithm needs no
    // absolute value here.
    QTest::newRow("y''+y = sec(x): x sin x + cos x ln|cos x|")
        << QStringLiteral("y{2}+y") << QStringLiteral("sec(x)") << QVector<double>{1, 0, 1}
        << RealFunction(sec)
        << RealFunction([](long double x) { return x * sinl(x) + cosl(x) * logl(cosl(x)); })
        << trig << QVector<double>{-1.3, -0.5, 0.3, 0.9, 1.4};
    QTest::newRow("y''-2y'+y = e^x/x: x e^x ln|x| - x e^x")
        << QStringLiteral("y{2}-2y{1}+y") << QStringLiteral("e^x/x") << QVector<double>{1, -2, 1}
        << RealFunction([](long double x) { return expl(x) / x; })
        << RealFunction([](long double x) { return x * expl(x) * logl(x) - x * expl(x); })
        << doubleOne << QVector<double>{0.2, 0.7, 1.5, 2.5, 3.5};
    QTest::newRow("y''+4y = tan(2x): -(1/4)cos(2x) ln|sec(2x)+tan(2x)|")
        << QStringLiteral("y{2}+4y") << QStringLiteral("tan(2x)") << QVector<double>{1, 0, 4}
        << RealFunction([](long double x) { return tanl(2 * x); })
        << RealFunction([](long double x) {
               return -cosl(2 * x) * logl(fabsl(sec(2 * x) + tanl(2 * x))) / 4.0L;
           })
        << trig2 << QVector<double>{-0.7, -0.3, 0.1, 0.5, 0.75};
    // The Wronskian of e^x and e^-x is -2, so u1 = (1/2)(ln(1+e^x) - x - e^-x) and u2 =
    // -(1/2)ln(1+e^x); u1 e^x + u2 e^-x is the hand answer below. 1 + e^x is never 0, so points
    // may lie anywhere.
    QTest::newRow("y''-y = 1/(1+e^x): by u = e^x")
        << QStringLiteral("y{2}-y") << QStringLiteral("1/(1+e^x)") << QVector<double>{1, 0, -1}
        << RealFunction([](long double x) { return 1.0L / (1.0L + expl(x)); })
        << RealFunction([](long double x) {
               const long double l = logl(1.0L + expl(x));
               return -0.5L - 0.5L * x * expl(x) + 0.5L * (expl(x) - expl(-x)) * l;
           })
        << QVector<RealFunction>{[](long double x) { return expl(x); },
                                 [](long double x) { return expl(-x); }}
        << QVector<double>{-4.0, -1.0, 0.5, 1.5, 3.0};
    QTest::newRow("y''+y = csc(x): -x cos x + sin x ln|sin x|")
        << QStringLiteral("y{2}+y") << QStringLiteral("csc(x)") << QVector<double>{1, 0, 1}
        << RealFunction([](long double x) { return 1.0L / sinl(x); })
        << RealFunction([](long double x) { return -x * cosl(x) + sinl(x) * logl(sinl(x)); })
        << trig << QVector<double>{0.2, 1.0, 1.8, 2.5, 3.0};
    QTest::newRow("y'' = 1/x: x ln|x| - x")
        << QStringLiteral("y{2}") << QStringLiteral("1/x") << QVector<double>{1, 0, 0}
        << RealFunction([](long double x) { return 1.0L / x; })
        << RealFunction([](long double x) { return x * logl(x) - x; })
        << QVector<RealFunction>{[](long double) { return 1.0L; },
                                 [](long double x) { return x; }}
        << QVector<double>{0.1, 0.5, 2.0, 5.0, 9.0};
    QTest::newRow("y''+y = tan(x): -cos x ln|sec x + tan x|")
        << QStringLiteral("y{2}+y") << QStringLiteral("tan(x)") << QVector<double>{1, 0, 1}
        << RealFunction([](long double x) { return tanl(x); })
        << RealFunction([](long double x) { return -cosl(x) * logl(sec(x) + tanl(x)); })
        << trig << QVector<double>{-1.4, -0.6, 0.2, 0.8, 1.3};
    QTest::newRow("y''+y = cot(x): sin x ln|csc x - cot x|")
        << QStringLiteral("y{2}+y") << QStringLiteral("cot(x)") << QVector<double>{1, 0, 1}
        << RealFunction([](long double x) { return cosl(x) / sinl(x); })
        << RealFunction([](long double x) {
               return sinl(x) * logl(fabsl((1.0L - cosl(x)) / sinl(x)));
           })
        << trig << QVector<double>{0.2, 1.0, 1.8, 2.5, 3.0};
    QTest::newRow("y''+y = sec(x)^2: -1 + sin x ln|sec x + tan x|")
        << QStringLiteral("y{2}+y") << QStringLiteral("sec(x)^2") << QVector<double>{1, 0, 1}
        << RealFunction([](long double x) { return sec(x) * sec(x); })
        << RealFunction([](long double x) { return -1.0L + sinl(x) * logl(sec(x) + tanl(x)); })
        << trig << QVector<double>{-1.3, -0.5, 0.3, 0.9, 1.4};
    // Putting y = e^-x u leaves u'' = ln x, and integrating twice gives u = x^2 ln x/2 - 3x^2/4.
    QTest::newRow("y''+2y'+y = e^(-x)ln(x): x^2 e^-x (ln x/2 - 3/4)")
        << QStringLiteral("y{2}+2y{1}+y") << QStringLiteral("e^(-x)*ln(x)")
        << QVector<double>{1, 2, 1}
        << RealFunction([](long double x) { return expl(-x) * logl(x); })
        << RealFunction([](long double x) {
               return x * x * expl(-x) * (logl(x) / 2.0L - 0.75L);
           })
        << QVector<RealFunction>{[](long double x) { return expl(-x); },
                                 [](long double x) { return x * expl(-x); }}
        << QVector<double>{0.2, 0.7, 1.5, 2.5, 3.5};
    QTest::newRow("y''-2y'+y = e^x sqrt(x): (4/15) x^(5/2) e^x")
        << QStringLiteral("y{2}-2y{1}+y") << QStringLiteral("e^x*sqrt(x)")
        << QVector<double>{1, -2, 1}
        << RealFunction([](long double x) { return expl(x) * sqrtl(x); })
        << RealFunction([](long double x) { return 4.0L / 15.0L * powl(x, 2.5L) * expl(x); })
        << doubleOne << QVector<double>{0.2, 0.7, 1.5, 2.5, 3.5};
}

void TestClosedVariation::answerIsHandWorkedPlusHomogeneous()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QVector<double>, coefficients);
    QFETCH(RealFunction, f);
    QFETCH(RealFunction, hand);
    QFETCH(QVector<RealFunction>, fundamentals);
    QFETCH(QVector<double>, points);

    const Report report = submitted(left, right);
    QCOMPARE(report.kind, ResultKind::Solution);
    QVERIFY(report.check.passed);
    // QVERIFY leaves the slot when it fails, so both pointers are tested before the lines below
    // follow them.
    QVERIFY(report.equation && report.equation->variation);
    const std::shared_ptr<const Variation> variation = report.equation->variation;
    QVERIFY(variation->closed);
    // The shared pointer is captured by value, so the lambda itself keeps the Variation alive.
    // variationValues takes a list of points; a list of one yields the single value.
    const RealFunction answer = [variation](long double x) {
        return variationValues(*variation, {x}).first();
    };

    // y_p - hand = c1 y1 + c2 y2, the constants from the first two points.
    const auto difference = [&](long double x) { return answer(x) - hand(x); };
    // Row r holds y1 and y2 at point r, so the solution is the c1 and c2 that reproduce the
    // difference at these two points. They fit by construction, which is why the loop further down
    // starts at 2.
    long double m[2][2];
    for (int r = 0; r < 2; ++r) {
        for (int col = 0; col < 2; ++col)
            m[r][col] = fundamentals.at(col)(points.at(r));
    }
    const long double v[2] = {difference(points.at(0)), difference(points.at(1))};
    long double c[2];
    QVERIFY(solve2(m, v, c));
    for (int k = 2; k < points.size(); ++k) {
        const long double x = points.at(k);
        const long double homogeneous =
            c[0] * fundamentals.at(0)(x) + c[1] * fundamentals.at(1)(x);
        // The bound grows with the terms being compared, and the 1 keeps it from shrinking to
        // nothing where both are near 0.
        const long double scale = 1.0L + fabsl(hand(x)) + fabsl(homogeneous);
        COMPARE_LD(difference(x), homogeneous, 1e-15L * scale);
    }
    // Substituted by the test's own differences.
    for (double x : points) {
        // size adds up the absolute values of the terms, so the bound follows the numbers that
        // went into the sum and not the sum itself, which cancelling can make small.
        long double lhs = 0.0L, size = fabsl(f(x));
        for (int d = 0; d <= 2; ++d) {
            // The coefficients run from a2 down to a0, so derivative d uses index 2 - d: with 1,
            // 0, 4 the value y takes 4 and y'' takes 1.
            const long double part = static_cast<long double>(coefficients.at(2 - d))
                                     * derivativeOf(answer, d, x, 1e-3L);
            lhs += part;
            size += fabsl(part);
        }
        // Looser than the comparison above because the second derivative divides by h * h = 1e-6,
        // which magnifies rounding in the answer a million times.
        COMPARE_LD(lhs, f(x), 1e-8L * size);
    }
}

void TestClosedVariation::writtenAsACourseWritesIt_data()
{
    // columns: the sides, y_p as the report states it, the step of the first integral
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("particular");
    QTest::addColumn<QString>("firstIntegral");
    QTest::newRow("sec(x)") << QStringLiteral("y{2}+y") << QStringLiteral("sec(x)")
                            << QStringLiteral("x sin(x)+cos(x)ln|cos(x)|, for -1.570796 < x < "
                                              "1.570796")
                            << QStringLiteral("u<sub>1</sub>(x) = ∫ cos(t)sec(t) dt = x, an "
                                              "antiderivative in closed form");
    // The Wronskian -2 gives the factor 0.5 in the integral. With u1 = -(1/4)cos(2x) and u2 =
    // (1/4)sin(2x) - (1/4)ln|sec(2x)+tan(2x)|, the two sin cos products cancel in u1 y1 + u2 y2,
    // so only the logarithm term may be left.
    QTest::newRow("tan(2x): exact quarters")
        << QStringLiteral("y{2}+4y") << QStringLiteral("tan(2x)")
        << QStringLiteral("-(1/4)cos(2x)ln|sec(2x)+tan(2x)|, for -0.785398 < x < 0.785398")
        << QStringLiteral("u<sub>1</sub>(x) = ∫ 0.5cos(2t)tan(2t) dt = -(1/4)cos(2x), an "
                          "antiderivative in closed form");
    QTest::newRow("e^x/x: a space keeps ln apart from the exponent")
        << QStringLiteral("y{2}-2y{1}+y") << QStringLiteral("e^x/x")
        << QStringLiteral("-xe<sup>x</sup>+xe<sup>x</sup> ln|x|, for x > 0")
        << QStringLiteral("u<sub>1</sub>(x) = ∫ -te<sup>-t</sup>(e^t/t) dt = -x, an "
                          "antiderivative in closed form");
    // The integrals are -(2/5)x^(5/2) and (2/3)x^(3/2). Times e^x and x e^x they become like
    // terms, which must merge to 2/3 - 2/5 = 4/15.
    QTest::newRow("sqrt(x): a fractional power")
        << QStringLiteral("y{2}-2y{1}+y") << QStringLiteral("e^x*sqrt(x)")
        << QStringLiteral("(4/15)x<sup>5/2</sup>e<sup>x</sup>, for x > 0")
        << QStringLiteral("u<sub>1</sub>(x) = ∫ -te<sup>-t</sup>(e^t*sqrt(t)) dt = "
                          "-(2/5)x<sup>5/2</sup>, an antiderivative in closed form");
}

void TestClosedVariation::writtenAsACourseWritesIt()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, particular);
    QFETCH(QString, firstIntegral);
    const Report report = submitted(left, right);
    QVERIFY(report.check.passed);
    QCOMPARE(report.equation->particularSolutionText, particular);
    QStringList texts;
    for (const Step &step : report.steps)
        texts.append(stepText(step));
    // contains looks for a step equal to the whole text, not for a part of one. The message lists
    // the steps that mention u1, to show what was written instead.
    QVERIFY2(texts.contains(firstIntegral),
             qPrintable(texts.filter(QStringLiteral("u<sub>1</sub>")).join(QLatin1Char('\n'))));
}

void TestClosedVariation::resultAndJsonCarryTheClosedForm()
{
    const Report report = submitted(QStringLiteral("y{2}+y"), QStringLiteral("sec(x)"));
    QCOMPARE(resultEquation(report, MathFormat::Plain),
             QStringLiteral("y = c1*sin(x) + c2*cos(x) + x*sin(x) + cos(x)*log(abs(cos(x))), "
                            "for -1.570796 < x < 1.570796"));
    QCOMPARE(resultEquation(report, MathFormat::Latex),
             QStringLiteral("y = c_{1} \\sin(x) + c_{2} \\cos(x) + x \\sin(x) + \\cos(x) "
                            "\\ln\\left|\\cos(x)\\right|,\\quad -1.570796 < x < 1.570796"));
    // Invalid JSON or an absent key turns into an empty object along this chain, so such a failure
    // shows up in the comparisons below.
    const QJsonObject variation = QJsonDocument::fromJson(jsonReport(report, JsonLayout::OneLine)
                                                              .toUtf8())
                                      .object()
                                      .value(QStringLiteral("variation"))
                                      .toObject();
    QCOMPARE(variation.value(QStringLiteral("cas")).toString(),
             QStringLiteral("x*sin(x) + cos(x)*log(abs(cos(x)))"));
    // The entries stand in the order u1, u2: the integral of cos(t)sec(t) is x, that of
    // -sin(t)sec(t) is ln|cos(x)|, both without a constant of integration.
    const QJsonArray antiderivatives =
        variation.value(QStringLiteral("antiderivatives")).toArray();
    QCOMPARE(antiderivatives.size(), 2);
    QCOMPARE(antiderivatives.at(0).toString(), QStringLiteral("x"));
    QCOMPARE(antiderivatives.at(1).toString(), QStringLiteral("log(abs(cos(x)))"));
}

// The same right side has a closed form for y''-2y'+y, where e^-t cancels e^t; sin and cos cancel
// nothing here.
void TestClosedVariation::nonElementaryIntegralStaysNumeric()
{
    // sin(t)e^t/t has no elementary antiderivative: the integrals stay, and the answer still
    // passes its check.
    const Report report = submitted(QStringLiteral("y{2}+y"), QStringLiteral("e^x/x"));
    QVERIFY(report.check.passed);
    QVERIFY(report.equation->variation);
    QVERIFY(!report.equation->variation->closed);
    QVERIFY(resultEquation(report, MathFormat::Plain).contains(QStringLiteral("Integral(")));
    const QJsonObject variation = QJsonDocument::fromJson(jsonReport(report, JsonLayout::OneLine)
                                                              .toUtf8())
                                      .object()
                                      .value(QStringLiteral("variation"))
                                      .toObject();
    // isNull is false for a key that is absent, so the key must be present and hold null.
    QVERIFY(variation.value(QStringLiteral("antiderivatives")).isNull());
}

// The guiless main sets up a QCoreApplication, so no display is needed. The .moc include has to
// follow because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestClosedVariation)
#include "tst_closedvariation.moc"
