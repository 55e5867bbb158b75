/*
 * Tests symbolic integration on integrands given as text. forcingOf reads the text into a Forcing,
 * forcingTerms turns that into a ClosedForm, and antiderivative fills a second ClosedForm from the
 * first, so each step needs the one before it to have succeeded. Rows with a hand-worked answer
 * are sampled at seven points, where both the derivative and the value of the result are compared.
 * Other rows must be refused by one of the two last steps, and a final test looks at the
 * coefficients themselves as fractions.
 */
#include "equation/inputcheck.h"
#include "solution/antiderivative.h"
#include "solution/forcing.h"
#include "solution/integrand.h"
#include "tests/support/compare.h"

#include <QTest>

#include <arb.h>

#include <algorithm>
#include <cmath>
#include <functional>

using RealFunction = std::function<long double(long double)>;
// Lets a test table carry a function in a column: addColumn and QFETCH accept only types known to
// Qt's metatype system.
Q_DECLARE_METATYPE(RealFunction)

// The table of antiderivatives: each found antiderivative is differentiated in balls and met
// with the integrand as the side's own evaluator computes it, and differs from the one worked
// by hand by a constant.
class TestAntiderivative : public QObject
{
    Q_OBJECT

private slots:
    void matchesHandWorkedAntiderivative_data();
    void matchesHandWorkedAntiderivative();
    // Integrands that must be refused, some because no elementary antiderivative exists, others
    // because the table does not reach them.
    void outsideTheTable_data();
    void outsideTheTable();
    void exactInputStaysExact();
};

namespace {

// Text that does not read as Valid gives back a Forcing that was never filled. The table-driven
// tests therefore check its summands before going on, so that a misread row is not taken for a
// result.
Forcing forcingOf(const QString &text)
{
    Forcing forcing;
    Expression expression;
    int position = 0;
    if (readExpression(text, &expression, &position) != Valid)
        return forcing;
    readForcing(text, topSummands(expression), QLatin1Char('y'), &forcing);
    return forcing;
}

// The derivative of the form at t in balls, from its Taylor series.
long double derivativeAt(const ClosedForm &form, long double t)
{
    // Two coefficients are enough: entry 0 is the value at the point and entry 1 is f'(t)/1!, the
    // derivative with no factorial to undo.
    arb_ptr series = _arb_vec_init(2);
    arb_t point;
    arb_init(point);
    arb_set_d(point, static_cast<double>(t));
    // NaN stays as the answer when closedSeries returns false, so a failure cannot be mistaken for
    // a derivative of 0.
    long double value = NAN;
    if (closedSeries(form, point, 1, 128, series))
        value = static_cast<long double>(arf_get_d(arb_midref(series + 1), ARF_RND_NEAR));
    arb_clear(point);
    _arb_vec_clear(series, 2);
    return value;
}

long double sec(long double t)
{
    return 1.0L / cosl(t);
}

} // namespace

void TestAntiderivative::matchesHandWorkedAntiderivative_data()
{
    QTest::addColumn<QString>("integrand");
    // The interval must hold no pole, since an antiderivative may differ by another constant on
    // the far side and one shift serves the whole row. For sec(x) 1.5 stops short of π/2 ≈ 1.571,
    // and for tan(2x) 0.7 stops short of π/4 ≈ 0.785.
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<RealFunction>("byHand");

    // Trigonometric kernels times tan, sec, csc, cot, as y''+y and y''+4y give them.
    QTest::newRow("cos sec = 1") << QStringLiteral("cos(x)*sec(x)") << -1.5 << 1.5
                                 << RealFunction([](long double t) { return t; });
    // The product is tan t, that is sin t/cos t, whose numerator is minus the derivative of its
    // denominator.
    QTest::newRow("sin sec: -ln|cos|")
        << QStringLiteral("sin(x)*sec(x)") << -1.5 << 1.5
        << RealFunction([](long double t) { return -logl(fabsl(cosl(t))); });
    // sin t tan t = sin² t/cos t = sec t - cos t, integrated term by term.
    QTest::newRow("sin tan: -sin + ln|sec+tan|")
        << QStringLiteral("sin(x)*tan(x)") << -1.5 << 1.5
        << RealFunction([](long double t) { return -sinl(t) + logl(fabsl(sec(t) + tanl(t))); });
    QTest::newRow("cos csc: ln|sin|")
        << QStringLiteral("cos(x)*csc(x)") << 0.1 << 3.0
        << RealFunction([](long double t) { return logl(fabsl(sinl(t))); });
    // Left of 0, csc t - cot t = (1 - cos t)/sin t is negative, so the row also needs the absolute
    // value inside the logarithm.
    QTest::newRow("csc: ln|csc-cot|")
        << QStringLiteral("csc(x)") << -3.0 << -0.1
        << RealFunction([](long double t) {
               return logl(fabsl(1.0L / sinl(t) - cosl(t) / sinl(t)));
           });
    // cos t cot t = cos² t/sin t = csc t - sin t.
    QTest::newRow("cos cot: ln|csc-cot| + cos")
        << QStringLiteral("cos(x)*cot(x)") << 0.1 << 3.0
        << RealFunction([](long double t) {
               return logl(fabsl((1.0L - cosl(t)) / sinl(t))) + cosl(t);
           });
    // The integrand is (cos 2t - sec 2t)/2. Its factor 1/2 and another from the inner 2t make the
    // quarter.
    QTest::newRow("sin(2x) tan(2x), four terms of tan(2x)")
        << QStringLiteral("-sin(2x)*tan(2x)/2") << -0.7 << 0.7
        << RealFunction([](long double t) {
               return (sinl(2 * t) - logl(fabsl(sec(2 * t) + tanl(2 * t)))) / 4.0L;
           });
    QTest::newRow("cos(2x) tan(2x)/2") << QStringLiteral("cos(2x)*tan(2x)/2") << -0.7 << 0.7
                                       << RealFunction([](long double t) {
                                              return -cosl(2 * t) / 4.0L;
                                          });
    QTest::newRow("sec^2: tan") << QStringLiteral("sec(x)^2") << -1.5 << 1.5
                                << RealFunction([](long double t) { return tanl(t); });
    QTest::newRow("tan^2: tan - x") << QStringLiteral("tan(x)^2") << -1.5 << 1.5
                                    << RealFunction([](long double t) { return tanl(t) - t; });
    // cos 2t = 2cos² t - 1 turns the product into 2cos t - sec t.
    QTest::newRow("cos(2x) sec(x), kernel twice as fast")
        << QStringLiteral("cos(2x)*sec(x)") << -1.5 << 1.5
        << RealFunction([](long double t) {
               return 2.0L * sinl(t) - logl(fabsl(sec(t) + tanl(t)));
           });
    // sin 3t = 3 sin t - 4 sin³ t, so the quotient is 3 - 4 sin² t = 1 + 2cos 2t and the pole of
    // csc disappears.
    QTest::newRow("sin(3x) csc(x)") << QStringLiteral("sin(3x)*csc(x)") << 0.1 << 3.0
                                    << RealFunction([](long double t) {
                                           return t + sinl(2 * t);
                                       });

    // Repeated real roots: the exponentials of kernel and right side cancel.
    QTest::newRow("-t e^-t e^t/t = -1") << QStringLiteral("-x*e^(-x)*e^x/x") << 0.5 << 4.0
                                        << RealFunction([](long double t) { return -t; });
    // The negative interval makes ln|t| differ from ln t, which has no real value there.
    QTest::newRow("e^-t e^t/t: ln|t|, left of 0") << QStringLiteral("e^(-x)*e^x/x") << -4.0
                                                  << -0.5 << RealFunction([](long double t) {
                                                         return logl(fabsl(t));
                                                     });
    QTest::newRow("e^-2t e^2t ln t") << QStringLiteral("e^(-2x)*e^(2x)*ln(x)") << 0.5 << 4.0
                                     << RealFunction([](long double t) {
                                            return t * logl(t) - t;
                                        });
    // Once the exponentials cancel, t·√t = t^(3/2) is left, and 1/(5/2) gives the factor 0.4.
    QTest::newRow("t e^-t e^t sqrt t") << QStringLiteral("x*e^(-x)*e^x*sqrt(x)") << 0.5 << 4.0
                                       << RealFunction([](long double t) {
                                              return 0.4L * powl(t, 2.5L);
                                          });
    QTest::newRow("t^(-3)") << QStringLiteral("x^(-3)") << 0.5 << 4.0
                            << RealFunction([](long double t) { return -0.5L / (t * t); });
    QTest::newRow("t^(2/3)") << QStringLiteral("x^(2/3)") << 0.5 << 4.0
                             << RealFunction([](long double t) {
                                    return 0.6L * powl(t, 5.0L / 3.0L);
                                });
    QTest::newRow("ln t / t") << QStringLiteral("ln(x)/x") << 0.5 << 4.0
                              << RealFunction([](long double t) {
                                     return logl(t) * logl(t) / 2.0L;
                                 });
    QTest::newRow("t^2 ln t") << QStringLiteral("x^2*ln(x)") << 0.5 << 4.0
                              << RealFunction([](long double t) {
                                     return t * t * t * (logl(t) / 3.0L - 1.0L / 9.0L);
                                 });
    // For t > 0 the logarithm splits into ln 3 + 2 ln t; the constant part integrates to t ln 3.
    QTest::newRow("ln(3x^2)") << QStringLiteral("ln(3x^2)") << 0.5 << 4.0
                              << RealFunction([](long double t) {
                                     return t * logl(3.0L) + 2.0L * (t * logl(t) - t);
                                 });

    // By parts.
    QTest::newRow("t e^t sin 2t") << QStringLiteral("x*e^x*sin(2x)") << -2.0 << 2.0
                                  << RealFunction([](long double t) {
                                         return expl(t)
                                                * (t * (sinl(2 * t) - 2 * cosl(2 * t)) / 5.0L
                                                   + (3 * sinl(2 * t) + 4 * cosl(2 * t)) / 25.0L);
                                     });
    QTest::newRow("t^2 cos t") << QStringLiteral("x^2*cos(x)") << -2.0 << 2.0
                               << RealFunction([](long double t) {
                                      return t * t * sinl(t) + 2 * t * cosl(t) - 2 * sinl(t);
                                  });
    QTest::newRow("t^3 e^(-t)") << QStringLiteral("x^3*e^(-x)") << -2.0 << 2.0
                                << RealFunction([](long double t) {
                                       return -expl(-t) * (t * t * t + 3 * t * t + 6 * t + 6);
                                   });
    // The square becomes (1 + cos 2t)/2, which leaves a term in t without any trigonometric
    // factor.
    QTest::newRow("cos^2 t") << QStringLiteral("cos(x)^2") << -2.0 << 2.0
                             << RealFunction([](long double t) {
                                    return t / 2.0L + sinl(2 * t) / 4.0L;
                                });

    // u = e^t and partial fractions.
    QTest::newRow("e^-t/(1+e^t)") << QStringLiteral("e^(-x)/(1+e^x)") << -2.0 << 2.0
                                  << RealFunction([](long double t) {
                                         return -expl(-t) - t + logl(1.0L + expl(t));
                                     });
    QTest::newRow("e^t/(1+e^t)") << QStringLiteral("e^x/(1+e^x)") << -2.0 << 2.0
                                 << RealFunction([](long double t) {
                                        return logl(1.0L + expl(t));
                                    });
    // With u = e^t, dt = du/u, and 1/(u(u - 2)) = (1/(u - 2) - 1/u)/2. The pole is at ln 2 ≈
    // 0.693, right of the interval, so e^t - 2 is negative throughout.
    QTest::newRow("1/(e^t-2), below its pole")
        << QStringLiteral("1/(e^x-2)") << -3.0 << 0.5
        << RealFunction([](long double t) {
               return (logl(fabsl(expl(t) - 2.0L)) - t) / 2.0L;
           });
}

void TestAntiderivative::matchesHandWorkedAntiderivative()
{
    QFETCH(QString, integrand);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(RealFunction, byHand);

    const Forcing forcing = forcingOf(integrand);
    QVERIFY(!forcing.summands.isEmpty());
    ClosedForm terms, found;
    QVERIFY(forcingTerms(forcing, &terms));
    QVERIFY(antiderivative(terms, &found));
    QVERIFY(!found.isEmpty());

    const long double a = low, b = high;
    // Two antiderivatives differ by a constant, which is fixed here at the left end. The value
    // check at k = 0 thus holds by construction, and the other six points do the testing.
    const long double shift = byHand(a) - closedValue(found, a);
    for (int k = 0; k <= 6; ++k) {
        // Both ends are included: from -1.5 to 1.5 the points are 0.5 apart.
        const long double t = a + (b - a) * k / 6.0L;
        const long double f = forcingValue(forcing, t);
        const long double derivative = derivativeAt(found, t);
        // The bound is absolute for small integrands and relative for large ones: sec² at 1.5 is
        // about 200, which allows 2e-10. It is wider than the bound on the value because
        // derivativeAt passes through double twice, for the point and for the result.
        COMPARE_LD(derivative, f, 1e-12L * std::max(1.0L, fabsl(f)));
        const long double value = closedValue(found, t);
        COMPARE_LD(value + shift, byHand(t), 1e-14L * std::max(1.0L, fabsl(byHand(t))));
    }
}

void TestAntiderivative::outsideTheTable_data()
{
    QTest::addColumn<QString>("integrand");
    QTest::newRow("e^t/t, not elementary") << QStringLiteral("e^x/x");
    QTest::newRow("e^(t^2), not elementary") << QStringLiteral("e^(x^2)");
    QTest::newRow("sin t / t, not elementary") << QStringLiteral("sin(x)/x");
    QTest::newRow("e^t sqrt t, not elementary") << QStringLiteral("e^x*sqrt(x)");
    QTest::newRow("a nested argument") << QStringLiteral("sin(x^2)");
    // The kernel is slower than the tangent, the reverse of cos(2x)*sec(x) in the other table,
    // where the double-angle formula applies.
    QTest::newRow("tan of a faster argument") << QStringLiteral("cos(x)*tan(2x)");
    QTest::newRow("t tan t") << QStringLiteral("x*tan(x)");
    // The ratio 10 is whole, so the form alone does not rule this out; but cos 10u written in cos
    // u runs up to the tenth power.
    QTest::newRow("cos(t) sec(t/10): powers nobody reads")
        << QStringLiteral("cos(x)*sec(0.1x)");
    // 2 arctan(e^(t/2)) is an elementary answer, yet u = e^t leaves the half power √u in the
    // numerator, which partial fractions in u do not cover.
    QTest::newRow("e^(t/2)/(1+e^t), no whole multiple") << QStringLiteral("e^(x/2)/(1+e^x)");
}

void TestAntiderivative::outsideTheTable()
{
    QFETCH(QString, integrand);
    const Forcing forcing = forcingOf(integrand);
    QVERIFY(!forcing.summands.isEmpty());
    ClosedForm terms, found;
    // Either step may refuse. The order matters: antiderivative runs only when forcingTerms has
    // succeeded, so it never works on terms left unfilled.
    QVERIFY(!forcingTerms(forcing, &terms) || !antiderivative(terms, &found));
}

void TestAntiderivative::exactInputStaysExact()
{
    // (1/4)(sin 2t - ln|sec 2t + tan 2t|): the quarter and the signs as rationals, not decimals.
    const Forcing forcing = forcingOf(QStringLiteral("-sin(2x)*tan(2x)/2"));
    ClosedForm terms, found;
    QVERIFY(forcingTerms(forcing, &terms));
    QVERIFY(antiderivative(terms, &found));
    // One sine and one logarithm: a result with split terms or with an extra term of coefficient
    // zero would fail here, though its values were right.
    QCOMPARE(found.size(), 2);
    for (const ClosedTerm &term : found) {
        // The flag is checked before the fraction is read, since exact is meant to be used only
        // where exactKnown holds.
        QVERIFY(term.coefficient.exactKnown);
        QVERIFY(term.frequency.exactKnown);
        QCOMPARE(term.frequency.exact, Fraction(2));
        // The expected sign is chosen by the kind of term, so the test does not depend on the
        // order in which antiderivative lists them: -1/4 for the logarithm, 1/4 for the sine.
        const Fraction expected =
            term.log == LogKind::SecPlusTan ? Fraction(-1, 4) : Fraction(1, 4);
        QCOMPARE(term.coefficient.exact, expected);
    }
}

// Runs the slots with a core application object and no graphical one, so the test needs no
// display.
QTEST_GUILESS_MAIN(TestAntiderivative)
#include "tst_antiderivative.moc"
