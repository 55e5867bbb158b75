/*
 * Sends equations as text through the whole program and judges what comes back: the numbers of the
 * answer, the wording of steps and result, the graph's samples and the verdict of the checker.
 * submitted() turns texts and conditions into a Report, answerOf() turns that into a callable
 * function, and derivativeOf() differentiates such functions without the program's help. Tests
 * with a _data partner run once for each row of its table. No state passes between tests. The last
 * one works below submit(), because it must alter a solved equation and check it again.
 */
#include "equation/equation.h"
#include "report/submit.h"
#include "solution/check.h"
#include "solution/evaluation.h"
#include "solution/submission.h"
#include "solution/variation.h"
#include "tests/support/compare.h"
#include "writers/jsonwriter.h"
#include "writers/mathwriter.h"
#include "writers/steptext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

using RealFunction = std::function<long double(long double)>;
// QTest carries column values by metatype, so a std::function can be fetched from a table only
// once its type is declared, at global scope.
Q_DECLARE_METATYPE(RealFunction)
using Corruption = std::function<void(Variation *)>;
// Alters the Variation in place through the pointer; ownership stays with the caller.
Q_DECLARE_METATYPE(Corruption)

// Right sides outside undetermined coefficients, solved by variation of parameters with
// numerical integrals: each answer is measured against a particular solution worked by hand,
// and against the equation by the test's own finite differences.
class TestVariation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object and pairs name_data() with name() by
    // spelling alone, so both must be renamed together.
    void matchesHandWorkedAnswer_data();
    void matchesHandWorkedAnswer();
    void nonElementaryIntegralSolvesEquation_data();
    void nonElementaryIntegralSolvesEquation();
    void intervalOfValidity_data();
    void intervalOfValidity();
    void pointOutsideTheInterval_data();
    void pointOutsideTheInterval();
    void resultCarriesTheIntegrals();
    void graphFollowsTheAnswer();
    void corruptedAnswerFailsCheck_data();
    void corruptedAnswerFailsCheck();
};

namespace {

// The L suffix matters: a plain literal would be rounded to double first, an error near 1e-16
// before any test begins.
const long double pi = 3.141592653589793238462643383279502884L;

// The d-th derivative (d = 0, 1, 2) of g at x by central differences of eighth order: the
// test's own derivative, independent of the program's formulas.
long double derivativeOf(const RealFunction &g, int d, long double x, long double h = 1e-2L)
{
    // The derivatives read g up to 4h on each side of x, so g must be defined there: 0.04 each way
    // with the default step.
    if (d == 0)
        return g(x);
    // Weights of f(x + k h), k = 1 .. 4, from the Taylor expansions (Fornberg's tables).
    static const long double first[] = {4.0L / 5.0L, -1.0L / 5.0L, 4.0L / 105.0L,
                                        -1.0L / 280.0L};
    static const long double second[] = {8.0L / 5.0L, -1.0L / 5.0L, 8.0L / 315.0L,
                                         -1.0L / 560.0L};
    // Only the second derivative weighs the middle point: -205/72 = -2.847222 cancels twice the
    // sum of the other weights, 2 * 1.423611, so a constant g gives zero.
    long double sum = d == 2 ? -205.0L / 72.0L * g(x) : 0.0L;
    for (int k = 1; k <= 4; ++k) {
        // Differences cancel the even part of g around x and sums cancel the odd part, which is
        // what the first and second derivative need.
        if (d == 1)
            sum += first[k - 1] * (g(x + k * h) - g(x - k * h));
        else
            sum += second[k - 1] * (g(x + k * h) + g(x - k * h));
    }
    // For g(x) = x and d = 1 the sum is 2h(0.8 - 0.4 + 0.114286 - 0.014286) = h, and the division
    // gives 1.
    return d == 1 ? sum / h : sum / (h * h);
}

// 21 significant digits are enough to read a long double with a 64-bit mantissa back unchanged, so
// the text and the number of a condition agree.
QString decimal(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return QString::fromLatin1(text);
}

// Number and text come from the same value. Nothing here says which derivative is meant: callers
// give y, y', y'' by their order in the list.
InitialCondition condition(long double point, long double value)
{
    InitialCondition c(point, value);
    c.pointText = decimal(point);
    c.valueText = decimal(value);
    return c;
}

Report submitted(const QString &left, const QString &right,
                 const QVector<InitialCondition> &conditions = {})
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    input.conditions = conditions;
    // Without conditions the flag stays false and the answer keeps its constants c1 and c2, as
    // resultCarriesTheIntegrals() expects.
    input.conditionsApplied = !conditions.isEmpty();
    return submit(input);
}

// The answer as the graph evaluates it.
RealFunction answerOf(const Report &report)
{
    // The returned function outlives this call and may be copied, so it shares ownership of the
    // curve. The equation is tested before it is dereferenced, and a report without a solution
    // yields NaN, which equals no number.
    auto curve = std::make_shared<Curve>();
    if (!report.equation || !actualSolution(*report.equation, curve.get()))
        return [](long double) { return static_cast<long double>(NAN); };
    return [curve](long double x) { return curveValue(*curve, x); };
}

QVector<QString> stepTexts(const Report &report)
{
    QVector<QString> texts;
    for (const Step &step : report.steps)
        texts.append(stepText(step));
    return texts;
}

} // namespace

void TestVariation::matchesHandWorkedAnswer_data()
{
    // The conditions are the hand-worked particular solution's own values at the point, so the
    // answer must be that function itself across the interval.
    // columns: left, right, hand-worked y (a particular solution), conditions' point, points
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<RealFunction>("hand");
    // All conditions of a row stand at this one point, two or three of them according to the
    // order.
    QTest::addColumn<double>("point");
    // These must lie in the same interval as the conditions' point: past a pole the answer need
    // not continue the hand-worked function.
    QTest::addColumn<QVector<double>>("points");
    // Here y' = x cos x - sin x ln|cos x|, hence y'' + y = cos x + sin(x)^2/cos x = sec x. Later
    // rows reuse it as a part of their sums.
    const RealFunction secant = [](long double x) {
        return x * sinl(x) + cosl(x) * logl(fabsl(cosl(x)));
    };
    QTest::newRow("y''+y = sec(x): x sin x + cos x ln|cos x|")
        << QStringLiteral("y{2}+y") << QStringLiteral("sec(x)") << secant << 0.0
        << QVector<double>{-1.3, -0.5, 0.7, 1.4};
    // Dividing by 2 leaves the equation of the row above, so the same function is expected; an f
    // left undivided would double the integrals.
    QTest::newRow("2y''+2y = 2sec(x): the leading coefficient divides f")
        << QStringLiteral("2y{2}+2y") << QStringLiteral("2sec(x)") << secant << 0.2
        << QVector<double>{-1.3, 0.9, 1.4};
    // The term -x e^x solves the homogeneous equation, so only the conditions settle it: y(1) =
    // y'(1) = -e.
    QTest::newRow("y''-2y'+y = e^x/x: x e^x ln|x| - x e^x")
        << QStringLiteral("y{2}-2y{1}+y") << QStringLiteral("e^x/x")
        << RealFunction([](long double x) { return x * expl(x) * logl(fabsl(x)) - x * expl(x); })
        << 1.0 << QVector<double>{0.1, 0.6, 2.0, 3.5};
    QTest::newRow("y''+4y = tan(2x): -cos(2x) ln|sec(2x)+tan(2x)|/4")
        << QStringLiteral("y{2}+4y") << QStringLiteral("tan(2x)")
        << RealFunction([](long double x) {
               // The poles are at +-pi/4 = +-0.785398, so the outer points -0.75 and 0.77 test the
               // integrals close to them. At 0 the conditions are y = 0 and y' = -1/2.
               return -cosl(2 * x) * logl(fabsl(1.0L / cosl(2 * x) + tanl(2 * x))) / 4.0L;
           })
        << 0.0 << QVector<double>{-0.75, -0.3, 0.4, 0.77};
    QTest::newRow("y''-y = 1/(1+e^x): by u = e^x")
        << QStringLiteral("y{2}-y") << QStringLiteral("1/(1+e^x)")
        << RealFunction([](long double x) {
               // The divisor 1 + e^x has no zero, so the points may range widely. At x = 0 the
               // logarithms cancel and y = -0.5.
               const long double l = logl(1.0L + expl(x));
               return 0.5L * (-1.0L - x * expl(x) + expl(x) * l) - 0.5L * expl(-x) * l;
           })
        << 0.0 << QVector<double>{-4.0, -1.0, 1.5, 3.0};
    // The point pi/2 is rounded to double for its column, which does no harm: the conditions are
    // taken from the function at the rounded point.
    QTest::newRow("y''+y = csc(x): -x cos x + sin x ln|sin x|")
        << QStringLiteral("y{2}+y") << QStringLiteral("csc(x)")
        << RealFunction([](long double x) { return -x * cosl(x) + sinl(x) * logl(fabsl(sinl(x))); })
        << static_cast<double>(pi / 2.0L) << QVector<double>{0.2, 1.0, 2.5, 3.0};
    QTest::newRow("y'' = 1/x: x ln x - x")
        << QStringLiteral("y{2}") << QStringLiteral("1/x")
        << RealFunction([](long double x) { return x * logl(x) - x; }) << 1.0
        << QVector<double>{0.05, 0.5, 3.0, 9.0};
    // sin(x) itself solves y'' + y = 0, so its share carries a factor x: -x cos(x)/2. The share of
    // sec(x) is added to it.
    QTest::newRow("y''+y = sin(x)+sec(x): the sum splits between the two methods")
        << QStringLiteral("y{2}+y") << QStringLiteral("sin(x)+sec(x)")
        << RealFunction([secant](long double x) { return -0.5L * x * cosl(x) + secant(x); })
        << 0.0 << QVector<double>{-1.2, 0.5, 1.3};
    // The power is not whole, so x must stay positive. At 1 the conditions are y = 1/86.625, y' =
    // 1/15.75 and y'' = 1/3.5.
    QTest::newRow("y''' = x^2.5: x^5.5/(5.5 4.5 3.5)")
        << QStringLiteral("y{3}") << QStringLiteral("x^2.5")
        << RealFunction([](long double x) { return powl(x, 5.5L) / (5.5L * 4.5L * 3.5L); })
        << 1.0 << QVector<double>{0.1, 0.5, 2.0, 4.0};
    // cos(x)^2 = 1/2 + cos(2x)/2 gives 1/2 - cos(2x)/6, because y'' + y turns -cos(2x)/6 into
    // cos(2x)/2.
    QTest::newRow("y''+y = cos(x)^2-sec(x): an expanded part and the rest")
        << QStringLiteral("y{2}+y") << QStringLiteral("cos(x)^2-sec(x)")
        << RealFunction([secant](long double x) {
               return 0.5L - cosl(2.0L * x) / 6.0L - secant(x);
           })
        << 0.3 << QVector<double>{-1.4, -0.2, 1.0};
    QTest::newRow("y'''+y' = sec(x): order 3")
        << QStringLiteral("y{3}+y{1}") << QStringLiteral("sec(x)")
        << RealFunction([](long double x) {
               // The derivative of this function is the secant function above, which solves z'' +
               // z = sec(x) for z = y'. All three conditions at 0 are zero.
               return logl(fabsl(1.0L / cosl(x) + tanl(x))) - x * cosl(x)
                      + sinl(x) * logl(fabsl(cosl(x)));
           })
        << 0.0 << QVector<double>{-1.2, -0.4, 0.6, 1.3};
}

void TestVariation::matchesHandWorkedAnswer()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(RealFunction, hand);
    QFETCH(double, point);
    QFETCH(QVector<double>, points);
    // The order is read from the text, so a row of order 3 must begin with y{3}; other beginnings,
    // such as 2y{2}, count as order 2.
    const int order = left.startsWith(QStringLiteral("y{3}")) ? 3 : 2;
    QVector<InitialCondition> conditions;
    // The d-th entry is the value of the d-th derivative. The step is finer than the default
    // because an error here would shift the whole answer; the stencil then spans only 0.004 each
    // way.
    for (int d = 0; d < order; ++d)
        conditions.append(condition(point, derivativeOf(hand, d, point, 1e-3L)));
    const Report report = submitted(left, right, conditions);
    QCOMPARE(report.kind, ResultKind::Solution);
    QCOMPARE(report.status, AnswerStatus::Complete);
    QVERIFY(report.check.passed);
    // A side shown expanded is shown whole.
    for (const QString &text : stepTexts(report)) {
        // A new row whose right side gets expanded must have sec(x) as its last term, or this test
        // has to change with it.
        if (text.startsWith(QStringLiteral("the right side expands to ")))
            QVERIFY2(text.endsWith(QStringLiteral("sec(x)")), qPrintable(text));
    }
    const RealFunction answer = answerOf(report);
    for (double x : points) {
        const long double expected = hand(x);
        // The tolerance is absolute near zero and relative for large values: for e^x/x at 3.5 the
        // expected value is about 29.3, which allows 3e-8.
        COMPARE_LD(answer(x), expected, 1e-9L * (1.0L + fabsl(expected)));
    }
}

void TestVariation::nonElementaryIntegralSolvesEquation_data()
{
    // columns: left, right, f as the test evaluates it, L[y] from y, y', y'', conditions' point
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<RealFunction>("f");
    QTest::addColumn<double>("point");
    // e^(x^2) has no elementary antiderivative, so there is no closed answer to compare with; the
    // equation itself is the measure.
    QTest::newRow("y''+y = e^(x^2)") << QStringLiteral("y{2}+y") << QStringLiteral("e^(x^2)")
                                     << RealFunction([](long double x) { return expl(x * x); })
                                     << 0.0;
    QTest::newRow("y''+y = sin(sin(x))")
        << QStringLiteral("y{2}+y") << QStringLiteral("sin(sin(x))")
        << RealFunction([](long double x) { return sinl(sinl(x)); }) << 0.5;
}

void TestVariation::nonElementaryIntegralSolvesEquation()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(RealFunction, f);
    QFETCH(double, point);
    // By position, y = 1 and y' = -2 at the same point.
    const Report report = submitted(left, right, {condition(point, 1.0L), condition(point, -2.0L)});
    QCOMPARE(report.status, AnswerStatus::Complete);
    const RealFunction y = answerOf(report);
    // The value is read directly and held to 1e-15; the slope passes through the differences and
    // gets 1e-10.
    COMPARE_LD(y(point), 1.0L, 1e-15L);
    COMPARE_LD(derivativeOf(y, 1, point), -2.0L, 1e-10L);
    for (long double x : {point - 1.0L, point + 0.3L, point + 1.1L}) {
        // This writes out y'' + y, so rows of this table must keep y{2}+y on the left. Dividing by
        // h^2 = 1e-4 magnifies errors of y about ten thousand times, hence the wider tolerance.
        const long double residual = derivativeOf(y, 2, x) + y(x) - f(x);
        COMPARE_LD(residual, 0.0L, 1e-8L * (1.0L + fabsl(f(x))));
    }
}

void TestVariation::intervalOfValidity_data()
{
    // columns: right, the interval the answer states (empty: the whole line), lower limit
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("lower");
    // No conditions are given in this table, so the program picks the lower limit: 0 where the
    // interval holds it, and 1 or -1 in the rows where it does not.
    QTest::newRow("1/x from 1") << QStringLiteral("1/x") << QStringLiteral("x > 0")
                                << QStringLiteral("1");
    QTest::newRow("ln(-x) on the left") << QStringLiteral("ln(-x)") << QStringLiteral("x < 0")
                                        << QStringLiteral("-1");
    // 2x = +-pi/2 gives x = +-0.785398, printed with six decimals.
    QTest::newRow("tan(2x) between its poles")
        << QStringLiteral("tan(2x)") << QStringLiteral("-0.785398 < x < 0.785398")
        << QStringLiteral("0");
    // sin(x)^2 touches zero at 0 and pi without crossing it, so a search for changes of sign alone
    // would miss both ends.
    QTest::newRow("1/sin(x)^2: a zero without change of sign")
        << QStringLiteral("1/sin(x)^2") << QStringLiteral("0 < x < 3.141593")
        << QStringLiteral("1");
    QTest::newRow("1/(x^2-4): a divisor that is no line, searched")
        << QStringLiteral("1/(x^2-4)") << QStringLiteral("-2 < x < 2") << QStringLiteral("0");
    QTest::newRow("e^(x^2) everywhere") << QStringLiteral("e^(x^2)") << QString()
                                        << QStringLiteral("0");
}

void TestVariation::intervalOfValidity()
{
    QFETCH(QString, right);
    QFETCH(QString, interval);
    QFETCH(QString, lower);
    const Report report = submitted(QStringLiteral("y{2}+y"), right);
    QVERIFY(report.check.passed);
    const QVector<QString> texts = stepTexts(report);
    const QString suffix = interval.isEmpty() ? QString() : QStringLiteral(", for ") + interval;
    // The closing tag fixes the end of the line: with an interval the text must read "dt, for -2 <
    // x < 2" and stop, and with none it must stop right after dt.
    QVERIFY2(report.resultText.contains(QStringLiteral("dt") + suffix + QStringLiteral("</span>")),
             qPrintable(report.resultText));
    bool integralFound = false;
    // One step naming the limit is enough. The words around it keep a limit of 1 from matching -1.
    for (const QString &text : texts)
        integralFound = integralFound
                        || (text.contains(QStringLiteral(" dt from ") + lower
                                          + QStringLiteral(" to x, evaluated numerically")));
    QVERIFY(integralFound);
}

void TestVariation::pointOutsideTheInterval_data()
{
    // columns: right, conditions' points, the reason's end
    QTest::addColumn<QString>("right");
    QTest::addColumn<QVector<double>>("points");
    QTest::addColumn<QString>("reason");
    QTest::newRow("1/x at 0") << QStringLiteral("1/x") << QVector<double>{0.0, 0.0}
                              << QStringLiteral("the term 1/x of the right side is not defined "
                                                "and continuous on an interval that holds the "
                                                "conditions' point x = 0");
    // x < 0 holds the first point but not the second, so the reason names x = 1.
    QTest::newRow("1/x with points on both sides of 0")
        << QStringLiteral("1/x") << QVector<double>{-1.0, 1.0}
        << QStringLiteral("the term 1/x of the right side is not defined and continuous on an "
                          "interval that holds the conditions' point x = 1");
    // The term x is defined everywhere, so only sqrt(x) may be blamed.
    QTest::newRow("sqrt(x) at -1") << QStringLiteral("x+sqrt(x)")
                                   << QVector<double>{-1.0, -1.0}
                                   << QStringLiteral("the term sqrt(x) of the right side is not "
                                                     "defined and continuous on an interval that "
                                                     "holds the conditions' point x = -1");
}

void TestVariation::pointOutsideTheInterval()
{
    QFETCH(QString, right);
    QFETCH(QVector<double>, points);
    QFETCH(QString, reason);
    // The first point belongs to y and the second to y', so each row needs two.
    const Report report =
        submitted(QStringLiteral("y{2}+y"), right,
                  {condition(points.at(0), 1.0L), condition(points.at(1), 0.0L)});
    QCOMPARE(report.status, AnswerStatus::Partial);
    // contains() on a list compares whole entries, so the step must equal this text to its last
    // character.
    QVERIFY(stepTexts(report).contains(QStringLiteral("particular solution not determined: ")
                                       + reason));
}

void TestVariation::resultCarriesTheIntegrals()
{
    // The reported terms hold only the part outside the integrals: the result line must not
    // end with them. e^(t^2) leaves the integrals without an elementary antiderivative.
    const Report report =
        submitted(QStringLiteral("y{2}+y"), QStringLiteral("e^(x^2)*sec(x)"));
    // With y1 = sin x and y2 = cos x the Wronskian is -1, so the integrals are of cos(t) f(t) and
    // -sin(t) f(t): hence the minus before the second. The interval ends at the poles of sec,
    // +-pi/2.
    QCOMPARE(resultEquation(report, MathFormat::Plain),
             QStringLiteral("y = c1*sin(x) + c2*cos(x) + sin(x)*Integral(cos(t)*exp(t^2)*sec(t), "
                            "(t, 0, x)) - cos(x)*Integral(sin(t)*exp(t^2)*sec(t), (t, 0, x)), "
                            "for -1.570796 < x < 1.570796"));
    QCOMPARE(resultEquation(report, MathFormat::Latex),
             QStringLiteral("y = c_{1} \\sin(x) + c_{2} \\cos(x) + \\sin(x) \\int_{0}^{x}\\cos(t) "
                            "e^{t^{2}} \\sec\\left(t\\right)\\,dt - \\cos(x) \\int_{0}^{x}"
                            "\\sin(t) e^{t^{2}} \\sec\\left(t\\right)\\,dt,\\quad -1.570796 < x < "
                            "1.570796"));
    // The JSON carries the interval in full precision and the part in the programs' form.
    const QJsonObject variation = QJsonDocument::fromJson(jsonReport(report, JsonLayout::OneLine)
                                                              .toUtf8())
                                      .object()
                                      .value(QStringLiteral("variation"))
                                      .toObject();
    QCOMPARE(variation.value(QStringLiteral("f")).toString(), QStringLiteral("e^(x^2)*sec(x)"));
    const QJsonArray interval = variation.value(QStringLiteral("interval")).toArray();
    QCOMPARE(interval.size(), 2);
    // The six decimals of the result line would be off by about 3e-7 here, so the tolerance proves
    // that the JSON does not reuse them.
    COMPARE_LD(interval.at(0).toString().toDouble(), -pi / 2.0L, 1e-15L);
    COMPARE_LD(interval.at(1).toString().toDouble(), pi / 2.0L, 1e-15L);
    // Only the part with the integrals is expected here, without c1 and c2.
    QCOMPARE(variation.value(QStringLiteral("cas")).toString(),
             QStringLiteral("sin(x)*Integral(cos(t)*exp(t^2)*sec(t), (t, 0, x)) - "
                            "cos(x)*Integral(sin(t)*exp(t^2)*sec(t), (t, 0, x))"));
}

void TestVariation::graphFollowsTheAnswer()
{
    // The graph integrates along its samples instead of from the lower limit for each: it must
    // still draw x sin x + cos x ln|cos x|, and nothing beyond the poles at +-pi/2.
    const Report report = submitted(QStringLiteral("y{2}+y"), QStringLiteral("sec(x)"),
                                    {condition(0.0L, 0.0L), condition(0.0L, 0.0L)});
    QVERIFY(report.check.passed);
    const PlotData plot = plotData(*report.equation);
    QCOMPARE(plot.curves.size(), 1);
    const QVector<QVector<QPointF>> runs = sampleCurve(plot.curves.first(), plot.range);
    int drawn = 0;
    for (const QVector<QPointF> &run : runs) {
        for (const QPointF &point : run) {
            const long double x = point.x();
            // This must come before the expected value: inside the poles cos(x) is positive, so
            // the logarithm below needs no absolute value.
            QVERIFY(fabsl(x) < pi / 2.0L);
            const long double expected = x * sinl(x) + cosl(x) * logl(cosl(x));
            COMPARE_LD(static_cast<long double>(point.y()), expected, 1e-9L * (1.0L + fabsl(expected)));
            ++drawn;
        }
    }
    // Without this an empty curve would pass, since the loops above would compare nothing.
    QVERIFY(drawn > 100);
    // Without conditions the view is centred where the answer holds: 1/x has no value at 0.
    const Report reciprocal = submitted(QStringLiteral("y{2}+y"), QStringLiteral("1/x"));
    // The centre must be exactly 1, the same number that intervalOfValidity() expects as the lower
    // limit for 1/x.
    COMPARE_LD(plotData(*reciprocal.equation).range.center, 1.0L, 0.0L);
}

void TestVariation::corruptedAnswerFailsCheck_data()
{
    // columns: how the integrands go wrong after solving
    QTest::addColumn<Corruption>("corrupt");
    QTest::newRow("a kernel doubled, as a leading coefficient left out")
        << Corruption([](Variation *v) { v->kernels[0][0].coefficient *= 2.0L; });
    // The first index picks the fundamental solution, the second a term of its kernel. Swapping
    // whole kernels leaves each integrand valid by itself but multiplies it by the wrong solution.
    QTest::newRow("the kernels of y1 and y2 swapped")
        << Corruption([](Variation *v) { std::swap(v->kernels[0], v->kernels[1]); });
    QTest::newRow("a kernel's sign turned, as a minor's")
        << Corruption([](Variation *v) { v->kernels[1][0].coefficient *= -1.0L; });
    // The answer to sec(x) is in closed form: its own parts must be judged too.
    QTest::newRow("a closed antiderivative doubled, as a wrong entry of the table")
        << Corruption([](Variation *v) {
               // Closed terms have Number coefficients, so the factor is built as a Number from a
               // Fraction, not as a long double like the kernels'.
               ClosedTerm &term = v->antiderivatives[0][0];
               term.coefficient = term.coefficient * Number(Fraction(2));
           });
    QTest::newRow("a term of the closed y_p with its sign turned")
        << Corruption([](Variation *v) {
               ClosedTerm &term = v->particular[0];
               term.coefficient = -term.coefficient;
           });
    QTest::newRow("ln|sin| written for ln|cos| in the closed y_p")
        << Corruption([](Variation *v) {
               // The loop looks for the logarithm wherever it stands among the terms. If none were
               // found nothing would change, and the test would fail because the check still
               // passes.
               for (ClosedTerm &term : v->particular) {
                   if (term.log == LogKind::Cos)
                       term.log = LogKind::Sin;
               }
           });
}

void TestVariation::corruptedAnswerFailsCheck()
{
    // The check must see a wrong integrand, not only the fundamental solutions.
    QFETCH(Corruption, corrupt);
    SubmitInput input;
    input.leftField = QStringLiteral("y{2}+y");
    input.rightField = QStringLiteral("sec(x)");
    input.tag = QStringLiteral("dy[2]");
    // The test owns this equation, so it can replace the variation after solving, which it does
    // not do through a Report.
    const std::unique_ptr<Equation> equation = createEquation(input);
    MatrixData matrix;
    runSubmission(equation.get(), &matrix, {});
    // QVERIFY leaves the function on failure, so the pointer is proved before the next line reads
    // through it.
    QVERIFY(equation->variation);
    // The rows that alter antiderivatives and particular index their first entries, so they rely
    // on a closed form being present.
    QVERIFY(equation->variation->closed);
    // The untouched answer must pass first; otherwise the failure at the end would say nothing
    // about the corruption.
    QVERIFY(checkSolution(*equation).passed);
    // The change is made on a copy, which then replaces the original in the equation; the second
    // check differs from the first by that alone.
    auto corrupted = std::make_shared<Variation>(*equation->variation);
    corrupt(corrupted.get());
    equation->variation = corrupted;
    QVERIFY(!checkSolution(*equation).passed);
}

// This main() creates a QCoreApplication, so the graph's data are tested without a display. The
// moc file is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestVariation)
#include "tst_variation.moc"
