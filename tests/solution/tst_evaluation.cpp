/*
 * Checks the curves built for a solved equation against numerics that share no code with the
 * engine. The flow is the same for most cases: an equation is submitted as text, its plot data is
 * taken, and curve values are compared with a Runge-Kutta integration or put back into the
 * equation through central differences. One shared table gives each equation twice, as text for
 * the engine and as coefficients for the numerics, so the two forms of a row must be changed
 * together. The plotted range and the sampling are tested on hand-built roots and terms, without
 * solving anything.
 */
#include "solution/evaluation.h"

#include "equation/equation.h"
#include "solution/submission.h"
#include "tests/support/compare.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

// The left side's coefficients, highest derivative first, and the right side's polynomial,
// lowest power first, as the test reads the equation independently of the engine.
using Coefficients = QVector<double>;
// Lets QVector<Root> serve as a column type in the data table of the range test; without it
// addColumn and QFETCH would not compile for that type.
Q_DECLARE_METATYPE(Root)

class TestEvaluation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two must be renamed together.
    void actualSolutionFollowsTheIntegration_data();
    void actualSolutionFollowsTheIntegration();
    void fundamentalSolutionsSolveTheEquation_data();
    void fundamentalSolutionsSolveTheEquation();
    void homogeneousSolutionOfANonhomogeneousEquationIsNoActualSolution();
    void rangeShowsTheBehaviour_data();
    void rangeShowsTheBehaviour();
    void overflowIsCutNotDrawn();
    void vanishedConstantKeepsTheCurveFinite();
    void noRootsNothingToDraw();
};

namespace {

// The L suffix keeps the digits beyond double precision, since the period counts are computed in
// long double.
const long double pi = 3.141592653589793238462643383279502884L;

// Runs a whole submission and hands the finished equation to the caller, who owns it. The matrix
// is local and dropped on return, so tests read their results from the equation alone. Conditions
// are passed on even when applied is false; the flag alone separates the two cases.
std::unique_ptr<Equation> solved(const QString &left, const QString &right,
                                 const QVector<InitialCondition> &conditions, bool applied)
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    // The number in the tag follows the count of conditions, so two conditions give dy[2]; qMax
    // keeps an empty list from giving dy[0].
    input.tag = QStringLiteral("dy[%1]").arg(qMax(conditions.size(), 1));
    input.conditions = conditions;
    input.conditionsApplied = applied;
    std::unique_ptr<Equation> equation = createEquation(input);
    MatrixData matrix;
    runSubmission(equation.get(), &matrix, RegroupCheck());
    return equation;
}

// All conditions share one point, and the position of a value is the order of its derivative: {1,
// -1} at 0.5 means y(0.5) = 1 and y'(0.5) = -1.
QVector<InitialCondition> conditionsAt(double point, const Coefficients &values)
{
    QVector<InitialCondition> conditions;
    for (double value : values)
        conditions.append({point, value});
    return conditions;
}

// Horner's scheme from the highest power down. {-1, 1} at x = 3 gives 1, then 1 * 3 - 1 = 2. An
// empty list gives 0, which is how homogeneous rows state their right side.
long double polynomial(const Coefficients &ascending, long double x)
{
    long double sum = 0.0L;
    for (int k = ascending.size() - 1; k >= 0; --k)
        sum = sum * x + ascending.at(k);
    return sum;
}

// y, y', ..., y^(n-1) of a solution of the equation.
using State = QVector<long double>;

// Rewrites the equation of order n as n first-order ones: each entry's derivative is the next
// entry, and the last comes from solving the equation for y^(n). left needs n + 1 entries with
// left[0] not zero. For {1, 3, 2}, no right side and y = {1, 0}, highest becomes -2 and the result
// is {0, -2}.
State slope(const Coefficients &left, const Coefficients &right, long double x, const State &y)
{
    const int n = y.size();
    State dy(n);
    long double highest = polynomial(right, x);
    for (int k = 0; k < n; ++k) {
        // The zero in the last place only holds the slot; it is overwritten after the loop, once
        // highest is complete.
        dy[k] = k + 1 < n ? y.at(k + 1) : 0.0L;
        // left[0] multiplies y^(n), left[n - k] multiplies y^(k).
        highest -= left.at(n - k) * y.at(k);
    }
    dy[n - 1] = highest / left.at(0);
    return dy;
}

// Works on a copy, so every Runge-Kutta stage can start again from the same unchanged y.
State plus(const State &y, const State &dy, long double h)
{
    State sum = y;
    for (int k = 0; k < y.size(); ++k)
        sum[k] += h * dy.at(k);
    return sum;
}

// One classical Runge-Kutta step of order 4.
State rungeKuttaStep(const Coefficients &left, const Coefficients &right, long double x,
                     const State &y, long double h)
{
    // Each stage starts from y and uses the slope of the stage before it, so their order is fixed.
    // x moves along with the state because the right side may depend on it. A negative h
    // integrates to the left.
    const State k1 = slope(left, right, x, y);
    const State k2 = slope(left, right, x + h / 2, plus(y, k1, h / 2));
    const State k3 = slope(left, right, x + h / 2, plus(y, k2, h / 2));
    const State k4 = slope(left, right, x + h, plus(y, k3, h));
    State next = y;
    // The weights 1, 2, 2, 1 add up to 6, hence the division of h by 6.
    for (int k = 0; k < y.size(); ++k)
        next[k] += h / 6 * (k1.at(k) + 2 * k2.at(k) + 2 * k3.at(k) + k4.at(k));
    return next;
}

// The n-th derivative of f at x by central differences of second order.
long double centralDerivative(const Curve &curve, long double x, int n, long double h)
{
    // Binomial weights of the n-th central difference with step h.
    long double sum = 0.0L;
    // Holds C(n, j) at the start of each pass; for n = 4 it runs through 1, 4, 6, 4, 1.
    long double binomial = 1.0L;
    for (int j = 0; j <= n; ++j) {
        const long double sign = j % 2 == 0 ? 1.0L : -1.0L;
        // The samples lie symmetrically around x: n = 1 uses x + h/2 and x - h/2, n = 2 uses x +
        // h, x and x - h with weights 1, -2, 1. For n = 0 the sum is just the value at x.
        sum += sign * binomial * curveValue(curve, x + (n / 2.0L - j) * h);
        binomial = binomial * (n - j) / (j + 1);
    }
    return sum / powl(h, static_cast<long double>(n));
}

// Fills the table for both equation tests. In each row values has as many entries as the order n,
// and coefficients has n + 1, including a 0 for every derivative the text leaves out. The tests
// take the order from the size of values.
void addEquationRows()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<Coefficients>("rightPolynomial");
    QTest::addColumn<double>("point");
    QTest::addColumn<Coefficients>("values");

    // Roots chosen first, the coefficients expanded from them by hand.
    QTest::newRow("2: real distinct -2, -1")
        << QStringLiteral("y{2}+3y{1}+2y") << QStringLiteral("0") << Coefficients{1, 3, 2}
        << Coefficients{} << 0.0 << Coefficients{1, 0};
    QTest::newRow("2: double root 2, conditions at 0.5")
        << QStringLiteral("y{2}-4y{1}+4y") << QStringLiteral("0") << Coefficients{1, -4, 4}
        << Coefficients{} << 0.5 << Coefficients{1, -1};
    QTest::newRow("2: complex pair -1 +/- 2i")
        << QStringLiteral("y{2}+2y{1}+5y") << QStringLiteral("0") << Coefficients{1, 2, 5}
        << Coefficients{} << 0.0 << Coefficients{1, 0};
    QTest::newRow("2: imaginary pair +/- 3i, conditions at 1")
        << QStringLiteral("y{2}+9y") << QStringLiteral("0") << Coefficients{1, 0, 9}
        << Coefficients{} << 1.0 << Coefficients{2, -1};
    QTest::newRow("2: zero root and -1, conditions at -2")
        << QStringLiteral("y{2}+y{1}") << QStringLiteral("0") << Coefficients{1, 1, 0}
        << Coefficients{} << -2.0 << Coefficients{1, 2};
    QTest::newRow("3: real 1, 2, 3")
        << QStringLiteral("y{3}-6y{2}+11y{1}-6y") << QStringLiteral("0")
        << Coefficients{1, -6, 11, -6} << Coefficients{} << 0.0 << Coefficients{1, 0, -2.5};
    QTest::newRow("3: triple root -1, conditions at 0.25")
        << QStringLiteral("y{3}+3y{2}+3y{1}+y") << QStringLiteral("0")
        << Coefficients{1, 3, 3, 1} << Coefficients{} << 0.25 << Coefficients{1, 2, 3};
    // (r - 1)^2 (r + 2) expands to r^3 - 3r + 2, so y'' is missing from the text but needs its 0
    // in the coefficients.
    QTest::newRow("3: double root 1 and -2")
        << QStringLiteral("y{3}-3y{1}+2y") << QStringLiteral("0") << Coefficients{1, 0, -3, 2}
        << Coefficients{} << 0.0 << Coefficients{0, 1, 0};
    QTest::newRow("3: real 1 and pair +/- i, conditions at 0.5")
        << QStringLiteral("y{3}-y{2}+y{1}-y") << QStringLiteral("0")
        << Coefficients{1, -1, 1, -1} << Coefficients{} << 0.5 << Coefficients{0, 1, 0};
    // With all roots zero the solution is a plain polynomial, here 1 - (x - 1) + (x - 1)^2.
    QTest::newRow("3: triple root 0")
        << QStringLiteral("y{3}") << QStringLiteral("0") << Coefficients{1, 0, 0, 0}
        << Coefficients{} << 1.0 << Coefficients{1, -1, 2};
    // Quadratic in s = r^2: s^2 - 5s + 4 = 0 gives s = 1 and s = 4, hence the four real roots.
    QTest::newRow("4: biquadratic +/- 1, +/- 2")
        << QStringLiteral("y{4}-5y{2}+4y") << QStringLiteral("0")
        << Coefficients{1, 0, -5, 0, 4} << Coefficients{} << 0.0 << Coefficients{1, 0, 0, 0};
    // These conditions pick out cos x, so the constants belonging to +/- 2i have to come out as
    // zero.
    QTest::newRow("4: biquadratic +/- i, +/- 2i")
        << QStringLiteral("y{4}+5y{2}+4y") << QStringLiteral("0")
        << Coefficients{1, 0, 5, 0, 4} << Coefficients{} << 0.0 << Coefficients{1, 0, -1, 0};
    QTest::newRow("4: biquadratic +/- 2, +/- i")
        << QStringLiteral("y{4}-3y{2}-4y") << QStringLiteral("0")
        << Coefficients{1, 0, -3, 0, -4} << Coefficients{} << 0.0 << Coefficients{0, 1, 0, 1};
    // The double pair brings in x cos x and x sin x, which a solution built from distinct roots
    // alone would lack.
    QTest::newRow("4: repeated pair +/- i")
        << QStringLiteral("y{4}+2y{2}+y") << QStringLiteral("0") << Coefficients{1, 0, 2, 0, 1}
        << Coefficients{} << 0.0 << Coefficients{1, 0, 0, 1};
    QTest::newRow("4: quadruple root -1")
        << QStringLiteral("y{4}+4y{3}+6y{2}+4y{1}+y") << QStringLiteral("0")
        << Coefficients{1, 4, 6, 4, 1} << Coefficients{} << 0.0 << Coefficients{1, 0, 0, 1};
    // The particular solutions checked by hand: x^2 + 3x + 3.5, x^3 with its power of x, and
    // (x - 1) / 4.
    QTest::newRow("2: right side 2x^2, real 1, 2")
        << QStringLiteral("y{2}-3y{1}+2y") << QStringLiteral("2x^2") << Coefficients{1, -3, 2}
        << Coefficients{0, 0, 2} << 0.0 << Coefficients{1, 0};
    // A constant trial solution would vanish under the third derivative, so the power has to rise
    // by the multiplicity of the zero root, up to x^3.
    QTest::newRow("3: right side 6, triple root 0, conditions at 1")
        << QStringLiteral("y{3}") << QStringLiteral("6") << Coefficients{1, 0, 0, 0}
        << Coefficients{6} << 1.0 << Coefficients{1, -1, 2};
    QTest::newRow("4: right side x-1, +/- i, +/- 2i")
        << QStringLiteral("y{4}+5y{2}+4y") << QStringLiteral("x-1")
        << Coefficients{1, 0, 5, 0, 4} << Coefficients{-1, 1} << 0.0 << Coefficients{1, 0, -1, 0};
}

} // namespace

void TestEvaluation::actualSolutionFollowsTheIntegration_data()
{
    addEquationRows();
}

// Starts an integration at the conditions and walks to both ends of the plotted range, comparing
// the curve at each plotted distance from the center.
void TestEvaluation::actualSolutionFollowsTheIntegration()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(Coefficients, coefficients);
    QFETCH(Coefficients, rightPolynomial);
    QFETCH(double, point);
    QFETCH(Coefficients, values);

    const auto equation = solved(left, right, conditionsAt(point, values), true);
    // One constant per condition shows that the conditions were really used before the plot is
    // examined.
    QCOMPARE(equation->constants.size(), values.size());
    const PlotData plot = plotData(*equation);
    QVERIFY(plot.actual);
    QCOMPARE(plot.curves.size(), 1);
    const Curve &curve = plot.curves.at(0);
    QCOMPARE(plot.range.center, static_cast<long double>(point));
    QVERIFY(plot.hasMarker);
    QCOMPARE(plot.markerX, static_cast<long double>(point));
    QCOMPARE(plot.markerY, static_cast<long double>(values.at(0)));

    // Outward from the conditions in both directions, twenty steps between plotted points.
    const int middle = plot.range.samples / 2;
    const int substeps = 20;
    for (int direction : {1, -1}) {
        const long double h = direction * plot.range.halfWidth / (middle * substeps);
        // Built anew for each direction, because the first walk leaves the state at the far end of
        // the range.
        State y;
        for (double value : values)
            y.append(value);
        // Relative to the size the solution has reached so far: a growing solution is held
        // to its small values near the conditions, a decaying one to its start.
        long double scale = 0.0L;
        // The derivatives count too, so a solution that starts at 0 still has a usable scale:
        // conditions {0, 1, 0} start it at 1.
        for (double value : values)
            scale = std::max(scale, fabsl(value));
        // The state belongs to x when a pass begins, so the comparison must come before the
        // integration steps. At i = 0 it checks the condition itself.
        for (int i = 0; i <= middle; ++i) {
            // Computed from i instead of summed up, so rounding errors do not build up along the
            // range.
            const long double x = point + i * plot.range.halfWidth / middle * direction;
            scale = std::max(scale, fabsl(y.at(0)));
            const long double evaluated = curveValue(curve, x);
            if (fabsl(evaluated - y.at(0)) > 1e-6L * scale) {
                QFAIL(qPrintable(QStringLiteral("at x = %1: evaluated %2, integrated %3")
                                     .arg(static_cast<double>(x), 0, 'g', 12)
                                     .arg(static_cast<double>(evaluated), 0, 'g', 15)
                                     .arg(static_cast<double>(y.at(0)), 0, 'g', 15)));
            }
            // Carries the state over one plotted interval, to the x of the next pass.
            for (int s = 0; s < substeps; ++s)
                y = rungeKuttaStep(coefficients, rightPolynomial, x + s * h, y, h);
        }
    }
}

void TestEvaluation::fundamentalSolutionsSolveTheEquation_data()
{
    addEquationRows();
}

// Without applied conditions the plot offers the separate basis solutions instead of one curve.
// Each is put back into the equation at a few points, and the basis solutions are then compared
// with each other.
void TestEvaluation::fundamentalSolutionsSolveTheEquation()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(Coefficients, coefficients);
    QFETCH(Coefficients, rightPolynomial);
    QFETCH(Coefficients, values);

    const auto equation = solved(left, right, conditionsAt(0.0, values), false);
    const PlotData plot = plotData(*equation);
    QVERIFY(!plot.actual);
    QVERIFY(!plot.hasMarker);
    const int order = values.size();
    // With a right side the particular solution comes last, after y_1 .. y_n.
    const bool particular = !rightPolynomial.isEmpty();
    QCOMPARE(plot.curves.size(), order + (particular ? 1 : 0));
    QCOMPARE(plot.range.center, 0.0L);

    // A compromise: a smaller step lowers the truncation error but magnifies rounding, as the
    // fourth derivative divides by h^4 = 1e-12. The tolerance of 1e-4 below leaves room for both.
    const long double h = 1e-3L;
    for (int i = 0; i < plot.curves.size(); ++i) {
        const Curve &curve = plot.curves.at(i);
        const bool isParticular = i == order;
        const QString name = isParticular ? QStringLiteral("y<sub>p</sub>")
                                          : QStringLiteral("y<sub>%1</sub> = ").arg(i + 1);
        QVERIFY2(curve.name.startsWith(name), qPrintable(curve.name));
        // The residual of the equation, against the size of its largest summand or of the
        // function itself, which is all there is for y''' = 0.
        for (long double x : {-0.7L, 0.0L, 0.3L, 1.1L}) {
            // The basis solutions must solve the homogeneous equation even when there is a right
            // side, so only the particular solution starts from minus that side. Adding the
            // summands should bring the residual back to about zero.
            long double residual = isParticular ? -polynomial(rightPolynomial, x) : 0.0L;
            long double size = std::max(fabsl(residual), fabsl(curveValue(curve, x)));
            // k = 0 is the function itself, and the index order - k turns the highest-first
            // coefficients around.
            for (int k = 0; k <= order; ++k) {
                const long double summand =
                    coefficients.at(order - k) * centralDerivative(curve, x, k, h);
                residual += summand;
                size = std::max(size, fabsl(summand));
            }
            if (fabsl(residual) > 1e-4L * size) {
                QFAIL(qPrintable(QStringLiteral("%1 at x = %2: residual %3 of %4")
                                     .arg(curve.name)
                                     .arg(static_cast<double>(x))
                                     .arg(static_cast<double>(residual))
                                     .arg(static_cast<double>(size))));
            }
        }
    }
    // Independent solutions: no two of them agree at every one of a few points.
    for (int i = 0; i < order; ++i) {
        // The residual check would also pass if one solution were returned twice, which this
        // comparison catches. The bound order leaves the particular solution out.
        for (int j = i + 1; j < order; ++j) {
            // One point with a clear difference is enough, as two different solutions may well
            // cross at another.
            bool differ = false;
            for (long double x : {-0.5L, 0.25L, 0.9L})
                differ |= fabsl(curveValue(plot.curves.at(i), x)
                                - curveValue(plot.curves.at(j), x)) > 1e-9L;
            QVERIFY2(differ, qPrintable(plot.curves.at(i).name + plot.curves.at(j).name));
        }
    }
}

void TestEvaluation::homogeneousSolutionOfANonhomogeneousEquationIsNoActualSolution()
{
    // A parameter on the right side: no particular solution exists in polynomials of x, so
    // whatever constants the report holds fit the homogeneous part alone.
    const auto equation =
        solved(QStringLiteral("y{2}+y"), QStringLiteral("a"), conditionsAt(0.0, {1, 0}), true);
    // These three checks establish the case: there is a right side and the roots are known, but no
    // particular solution was found. Otherwise the refusal below could have another cause.
    QVERIFY(!equation->isHomogeneous());
    QVERIFY(!equation->particular.found);
    QVERIFY(!equation->roots.isEmpty());

    Curve curve;
    // A marker value, to show that a refused call leaves its output argument alone.
    curve.name = QStringLiteral("untouched");
    QVERIFY(!actualSolution(*equation, &curve));
    QCOMPARE(curve.name, QStringLiteral("untouched"));
    const PlotData plot = plotData(*equation);
    QVERIFY(!plot.actual);
    QVERIFY(!plot.hasMarker);
    // The two basis solutions are still drawn, with no third curve for a particular solution.
    QCOMPARE(plot.curves.size(), 2);
}

// Roots are built directly, so the range is tested apart from the solver. A 0 for growth or
// maxPeriods skips that check in the test; it does not demand that the quantity be zero.
void TestEvaluation::rangeShowsTheBehaviour_data()
{
    QTest::addColumn<QVector<Root>>("roots");
    QTest::addColumn<double>("center");
    QTest::addColumn<double>("growth");     // of the fastest exponential across; 0: none
    QTest::addColumn<double>("minPeriods"); // of the slowest oscillation across; 0: none
    QTest::addColumn<double>("maxPeriods");

    const auto real = [](long double re) { return Root(re, 0.0L, {}, {}, 0.0L, {}); };
    // Both conjugates are listed, though the test counts an oscillation only from the one with
    // positive imaginary part.
    const auto pair = [](long double re, long double im) {
        return QVector<Root>{Root(re, im, {}, {}, 0.0L, {}), Root(re, -im, {}, {}, 0.0L, {})};
    };
    QTest::newRow("decay -1 and -3") << QVector<Root>{real(-1), real(-3)} << 0.0 << 100.0
                                     << 0.0 << 0.0;
    QTest::newRow("growth 0.5 around 7") << QVector<Root>{real(-0.25L), real(0.5L)} << 7.0
                                         << 100.0 << 0.0 << 0.0;
    QTest::newRow("oscillation +/- 3i") << pair(0, 3) << 0.0 << 0.0 << 2.0 << 4.0;
    QTest::newRow("slow decay of a fast wave") << pair(-0.001L, 5) << 0.0 << 0.0 << 2.0
                                               << 20.0;
    // Here the decay sets the width: ln(100) / 2 is about 2.3, which holds only about 0.18 periods
    // of the slow wave, well under the limit of 1.
    QTest::newRow("quick decay of a slow wave") << pair(-2, 0.5L) << 0.0 << 100.0 << 0.0
                                                << 1.0;
    // The tiny real part must count as zero; taken as a growth rate it would stretch the range
    // over millions of waves.
    QTest::newRow("real part below six decimals") << pair(0.0000001L, 2) << 0.0 << 0.0 << 2.0
                                                  << 4.0;
    QTest::newRow("only zero roots") << QVector<Root>{real(0), real(0)} << -1.0 << 0.0 << 0.0
                                     << 0.0;
}

void TestEvaluation::rangeShowsTheBehaviour()
{
    QFETCH(QVector<Root>, roots);
    QFETCH(double, center);
    QFETCH(double, growth);
    QFETCH(double, minPeriods);
    QFETCH(double, maxPeriods);

    const PlotRange range = plotRange(roots, center);
    QCOMPARE(range.center, static_cast<long double>(center));
    QVERIFY(std::isfinite(range.halfWidth) && range.halfWidth > 0.0L);
    // An odd count puts one sample exactly on the center.
    QCOMPARE(range.samples % 2, 1);

    long double rate = 0.0L;
    long double slowest = 0.0L;
    long double fastest = 0.0L;
    for (const Root &root : roots) {
        // Half a unit of the sixth decimal: smaller real parts round to 0.000000 and are not taken
        // as growth.
        if (fabsl(root.re) >= 0.0000005L)
            rate = std::max(rate, fabsl(root.re));
        if (root.im > 0.0L) {
            // Zero means that no oscillation has been seen yet; a plain minimum would stay at zero
            // forever.
            slowest = slowest == 0.0L ? root.im : std::min(slowest, root.im);
            fastest = std::max(fastest, root.im);
        }
    }
    const long double width = 2.0L * range.halfWidth;
    // The factor the fastest exponential gains across the full width. For the roots -1 and -3 the
    // rate is 3, so a factor of 100 means a width of ln(100) / 3, about 1.54.
    if (growth > 0.0)
        COMPARE_LD(expl(rate * width), static_cast<long double>(growth), 0.1L * growth);
    if (maxPeriods > 0.0) {
        // For +/- 3i a period is about 2.09, so 2 to 4 periods allow a width from about 4.19 to
        // 8.38.
        const long double periods = width * slowest / (2.0L * pi);
        QVERIFY2(periods >= minPeriods && periods <= maxPeriods,
                 qPrintable(QString::number(static_cast<double>(periods))));
        // Every wave of the fastest oscillation gets enough points to look round.
        const long double perPeriod = range.samples / (width * fastest / (2.0L * pi));
        QVERIFY2(perPeriod >= 30.0L, qPrintable(QString::number(static_cast<double>(perPeriod))));
    }
}

void TestEvaluation::overflowIsCutNotDrawn()
{
    // e^(1000x) + e^(-1000x) leaves the double range beyond |x| = ln(DBL_MAX) / 1000.
    Curve curve;
    // One term overflows to the right and the other to the left, so the curve has to be cut at
    // both ends.
    SolutionTerm growing;
    growing.rate = 1000.0L;
    SolutionTerm decaying;
    decaying.rate = -1000.0L;
    curve.terms = {growing, decaying};
    PlotRange range;
    range.halfWidth = 1.0L;
    // 2001 samples over a width of 2 give the step of 1/1000 used below.
    range.samples = 2001;

    const QVector<QVector<QPointF>> runs = sampleCurve(curve, range);
    // A single run means that only the ends were cut and the middle stayed whole.
    QCOMPARE(runs.size(), 1);
    const QVector<QPointF> &run = runs.at(0);
    // About 0.7098, so the outermost samples that fit a double are at -0.709 and 0.709. Long
    // double may hold the values beyond, but the points store doubles.
    const double edge = std::log(std::numeric_limits<double>::max()) / 1000.0;
    const double step = 1.0 / 1000.0;
    QVERIFY2(std::fabs(run.first().x() + edge) <= step,
             qPrintable(QString::number(run.first().x())));
    QVERIFY2(std::fabs(run.last().x() - edge) <= step,
             qPrintable(QString::number(run.last().x())));
    for (const QPointF &p : run)
        QVERIFY(std::isfinite(p.y()));
    // The run is contiguous: no point was dropped inside it.
    QCOMPARE(run.size(), qRound((run.last().x() - run.first().x()) / step) + 1);
}

void TestEvaluation::vanishedConstantKeepsTheCurveFinite()
{
    // 0 * e^(20000x) would be NaN wherever the exponential overflows even 80 bits.
    Curve curve;
    SolutionTerm vanished;
    vanished.coefficient = 0.0L;
    // In 80 bits the exponential overflows from about x = 0.57, so the right part of the range
    // would hit infinity times zero.
    vanished.rate = 20000.0L;
    curve.terms = {vanished};
    // With the only term vanished, the constant 1 is all that remains, and every sample should be
    // 1.
    curve.particular.found = true;
    curve.particular.coefficients = {1.0L};
    PlotRange range;
    range.halfWidth = 1.0L;
    range.samples = 101;

    const QVector<QVector<QPointF>> runs = sampleCurve(curve, range);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.at(0).size(), 101);
    // Index 50 is the middle of 101 samples, at x = 0. The last sample, at x = 1, lies where the
    // exponential has overflowed.
    QCOMPARE(runs.at(0).at(50), QPointF(0.0, 1.0));
    QCOMPARE(runs.at(0).last(), QPointF(1.0, 1.0));
}

void TestEvaluation::noRootsNothingToDraw()
{
    // A highest derivative that cancels is not solved: the report stops before the roots.
    const auto equation = solved(QStringLiteral("y{2}-y{2}+y"), QStringLiteral("0"),
                                 conditionsAt(0.0, {1, 0}), true);
    QVERIFY(equation->roots.isEmpty());
    // Asking for plot data stays valid on an unsolved equation, even with conditions applied, and
    // yields an empty list of curves.
    QVERIFY(plotData(*equation).curves.isEmpty());
}

// The guiless main creates no GUI application, so the test runs without a display. The moc include
// below is needed because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
