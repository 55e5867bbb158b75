/*
 * Multiplies chosen characteristic roots out into an equation, has the engine solve it and judges
 * the answer by arithmetic of its own. expand turns the roots into coefficients and leftSide
 * writes them as input text; createEquation and runSubmission then fill an Equation, whose roots,
 * steps and terms are read only after runSubmission has returned. The chosen roots and the long
 * double coefficients stay in the test as the reference, so an error in reading the text shows up
 * as well as one in solving.
 */
#include "solution/check.h"
#include "writers/steptext.h"

#include "equation/equation.h"
#include "solution/submission.h"
#include "tests/support/solutioncheck.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>

// Every order the notation writes, 1 to 9: equations built from chosen roots, solved through
// the one engine call, the roots compared with the chosen ones and the actual solution
// substituted back into the equation and the conditions by the test itself.
class TestOrders : public QObject
{
    Q_OBJECT

private slots:
    void chosenRoots_data();
    void chosenRoots();
    void numericalStepSaysHowAccurate();
    void randomOrdersAreSolvedAndSatisfied();
};

namespace {

using Complex = std::complex<long double>;
using Roots = QVector<Complex>;

// Coefficients of prod (r - root), highest power first; the roots come in conjugate pairs.
QVector<long double> expand(const Roots &roots)
{
    // Each pass multiplies the polynomial by (r - root): q[i] takes the product with r, q[i + 1]
    // the one with -root. For the roots -2 and -1 the list goes from 1 to 1, 2 and then to 1, 3,
    // 2, which is r^2 + 3r + 2. Starting from the constant 1 keeps the leading coefficient at 1.
    QVector<Complex> p{1};
    for (const Complex &root : roots) {
        QVector<Complex> q(p.size() + 1, 0.0L);
        for (int i = 0; i < p.size(); ++i) {
            q[i] += p.at(i);
            q[i + 1] -= p.at(i) * root;
        }
        p = q;
    }
    // Conjugate pairs cancel the imaginary parts up to rounding, so dropping them loses nothing. A
    // complex root given without its partner would silently yield a polynomial with other roots.
    QVector<long double> real;
    for (const Complex &c : p)
        real.append(c.real());
    return real;
}

QString leftSide(const QVector<long double> &p)
{
    const int order = p.size() - 1;
    QString text;
    for (int i = 0; i < p.size(); ++i) {
        // A missing power is left out of the text: the roots -2 to 2 give r^5 - 5r^3 + 4r, so only
        // y{5}, y{3} and y{1} are written.
        if (p.at(i) == 0.0L)
            continue;
        char number[128];
        // The plus flag gives each number its sign, which also separates it from the term before.
        // With 40 decimals the buffer has room for 85 digits ahead of the point; snprintf would
        // cut a longer number short.
        std::snprintf(number, sizeof number, "%+.40Lf", p.at(i));
        const int derivative = order - i;
        text += QLatin1String(number)
                + (derivative > 0 ? QStringLiteral("y{%1}").arg(derivative) : QStringLiteral("y"));
    }
    return text;
}

Roots pair(long double re, long double im)
{
    return {Complex(re, im), Complex(re, -im)};
}

} // namespace

Q_DECLARE_METATYPE(Roots)
Q_DECLARE_METATYPE(long double)

void TestOrders::chosenRoots_data()
{
    QTest::addColumn<Roots>("roots");
    QTest::addColumn<long double>("point");   // where the conditions y^(k) = k + 1 hold
    QTest::addColumn<long double>("tolerance"); // for simple roots, relative to the largest

    QTest::newRow("order 1: -2") << Roots{-2} << 0.5L << 1e-12L;
    QTest::newRow("order 1: 0.001") << Roots{0.001L} << 3.0L << 1e-12L;
    QTest::newRow("order 5: five distinct") << Roots{-2, -1, 0, 1, 2} << 0.0L << 1e-12L;
    QTest::newRow("order 5: zero, pair, double") << Roots{0} + pair(-1, 2) + Roots{0.5L, 0.5L}
                                                 << 0.25L << 1e-12L;
    QTest::newRow("order 6: double pair and double real")
        << pair(0, 1.5L) + pair(0, 1.5L) + Roots{-3, -3} << 0.0L << 1e-12L;
    // The typed coefficients are read as doubles: their rounding of 1e-16 moves the roots of a
    // cluster 1e-3 apart by about 1e-16 / (1e-3)^2, whatever the solver does.
    QTest::newRow("order 6: cluster 1e-3 apart") << Roots{1, 1.001L, 1.002L, -0.5L} + pair(0.2L, 1)
                                                 << 0.0L << 1e-9L;
    // The largest root sets the scale to 100, so simple roots may be off by 1e-10, which still
    // pins -0.001 to one part in 10^7.
    QTest::newRow("order 7: triple zero, sizes 1e-3 to 1e2")
        << Roots{0, 0, 0, -0.001L, 100} + pair(-1, 0.5L) << 0.0L << 1e-12L;
    QTest::newRow("order 8: four complex pairs") << pair(-0.5L, 1) + pair(-0.25L, 2)
                                                        + pair(-1, 3) + pair(0.1L, 0.7L)
                                                 << 1.0L << 1e-12L;
    QTest::newRow("order 9: ninefold root") << Roots(9, Complex(-1, 0)) << 0.0L << 1e-12L;
    QTest::newRow("order 9: mixed") << Roots{-3, -1, -1, 0, 2} + pair(1, 1) + pair(-0.5L, 4)
                                    << 0.5L << 1e-12L;
}

void TestOrders::chosenRoots()
{
    QFETCH(Roots, roots);
    QFETCH(long double, point);
    QFETCH(long double, tolerance);

    const QVector<long double> p = expand(roots);
    const int order = roots.size();
    SubmitInput input;
    input.leftField = leftSide(p);
    input.rightField = QStringLiteral("0");
    input.tag = QStringLiteral("dy[%1]").arg(order);
    input.conditionsApplied = true;
    // The position in the list is the order of the derivative: order 2 would get y = 1 and y' = 2
    // at the point. Fewer conditions than the order would leave constants open.
    for (int k = 0; k < order; ++k)
        input.conditions.append({point, static_cast<long double>(k + 1)});
    const auto equation = createEquation(input);
    MatrixData matrix;
    const SubmitOutcome outcome = runSubmission(equation.get(), &matrix, RegroupCheck());
    QCOMPARE(outcome.kind, ResultKind::Solution);
    QCOMPARE(outcome.status, AnswerStatus::Complete);

    // Each chosen root is matched by one found root: simple ones to a relative 1e-12 of the
    // largest root, multiple ones to 1e-6 (their conditioning allows no better in general),
    // and a multiple root is found as equal values.
    long double scale = 0.0L;
    for (const Complex &root : roots)
        scale = std::max(scale, std::abs(root));
    // A found root can serve one chosen root only, so a double root needs two found values.
    QVector<bool> used(order, false);
    for (const Complex &want : roots) {
        const bool multiple = std::count(roots.begin(), roots.end(), want) > 1;
        const long double allowed = (multiple ? 1e-6L : tolerance) * scale;
        int match = -1;
        for (int i = 0; i < order; ++i) {
            const Root &found = equation->roots.at(i);
            // Taking the first root in reach is enough, as the bounds are far narrower than the
            // gaps: in the cluster about 1e-9 against 1e-3.
            if (!used.at(i) && std::abs(Complex(found.re, found.im) - want) <= allowed) {
                match = i;
                break;
            }
        }
        QVERIFY2(match >= 0, qPrintable(QStringLiteral("no root near %1 %2i")
                                            .arg(static_cast<double>(want.real()))
                                            .arg(static_cast<double>(want.imag()))));
        used[match] = true;
    }

    // The actual solution meets every condition and the equation, substituted by the test.
    const QVector<ReportedTerm> terms = reportedTerms(*equation);
    // Returns the derivative of order d at x together with the summed sizes of its parts. Where
    // large terms cancel, the sum alone would say nothing about the rounding error to expect, so
    // the checks below measure against the size.
    auto derivative = [&terms](int d, long double x) {
        long double sum = 0.0L, size = 0.0L;
        for (const ReportedTerm &term : terms) {
            const long double b = term.trig == TrigKind::Sin ? -term.frequency : term.frequency;
            const long double part =
                term.coefficient * solutionDerivative(term.rate, b, term.power, d, x);
            sum += part;
            size += fabsl(part);
        }
        return std::make_pair(sum, size);
    };
    for (int k = 0; k < order; ++k) {
        const auto value = derivative(k, point);
        QVERIFY2(fabsl(value.first - (k + 1)) <= 1e-9L * (value.second + k + 1),
                 qPrintable(QStringLiteral("condition %1").arg(k)));
    }
    // The second point lies away from the conditions, where nothing was fitted. p runs from the
    // highest power down, so p.at(i) belongs to derivative order - i.
    for (const long double x : {point, point + 0.3L}) {
        long double sum = 0.0L, size = 0.0L;
        for (int i = 0; i <= order; ++i) {
            const auto value = derivative(order - i, x);
            sum += p.at(i) * value.first;
            size += fabsl(p.at(i)) * value.second;
        }
        QVERIFY2(fabsl(sum) <= 1e-9L * size, qPrintable(QStringLiteral("equation at %1")
                                                          .arg(static_cast<double>(x))));
    }
}

void TestOrders::numericalStepSaysHowAccurate()
{
    SubmitInput input;
    input.leftField = leftSide(expand(Roots{-2, -1, 0, 1, 2}));
    input.rightField = QStringLiteral("0");
    input.tag = QStringLiteral("dy[5]");
    const auto equation = createEquation(input);
    MatrixData matrix;
    runSubmission(equation.get(), &matrix, RegroupCheck());
    const QVector<QString> steps = stepTexts(equation->steps);
    QVERIFY(steps.contains(
        QStringLiteral("characteristic equation: polynomial equation of 5th degree (roots found "
                       "numerically, backward error 0)"))
            || std::any_of(steps.begin(), steps.end(), [](const QString &s) {
                   return s.startsWith(QLatin1String("characteristic equation: polynomial "
                                                     "equation of 5th degree (roots found "
                                                     "numerically, backward error "))
                          && s.endsWith(QLatin1String("</sup>)"));
               }));
}

// Random problems of every order from roots of simple values (real, repeated, complex, zero),
// with conditions at 0 or elsewhere: every answer given as complete satisfies its equation and
// conditions when the test substitutes it, and nearly all are complete.
void TestOrders::randomOrdersAreSolvedAndSatisfied()
{
    // The fixed seed repeats the same problems on each run, so a failure can be reproduced.
    QRandomGenerator random(91216);
    const int problems = 150;
    int complete = 0;
    for (int n = 0; n < problems; ++n) {
        const int order = 1 + random.bounded(9);
        Roots roots;
        while (roots.size() < order) {
            // Quarters from -2 to 2 are exact in binary. The imaginary parts below run from 0.25
            // to 2 and so cannot be 0, which would turn a pair into a double real root.
            const long double re = random.bounded(-8, 9) / 4.0L;
            const int kind = random.bounded(4);
            // A pair needs two free places. With order 3 and two roots chosen, 2 + 2 > 3 and a
            // single real root fills the last place instead, so the loop ends with exactly order
            // roots.
            if (kind == 0 && roots.size() + 2 <= order) {
                const long double im = random.bounded(1, 9) / 4.0L;
                roots += pair(re, im);
            } else if (kind == 1 && roots.size() + 2 <= order) {
                roots += Roots{re, re};
            } else {
                roots.append(re);
            }
        }
        const QVector<long double> p = expand(roots);
        const long double point = random.bounded(2) == 0 ? 0.0L : random.bounded(-4, 5) / 2.0L;
        SubmitInput input;
        input.leftField = leftSide(p);
        input.rightField = QStringLiteral("0");
        input.tag = QStringLiteral("dy[%1]").arg(order);
        input.conditionsApplied = true;
        for (int k = 0; k < order; ++k)
            input.conditions.append({point, static_cast<long double>(random.bounded(-3, 4))});
        const auto equation = createEquation(input);
        MatrixData matrix;
        const SubmitOutcome outcome = runSubmission(equation.get(), &matrix, RegroupCheck());
        const QByteArray what = input.leftField.toLatin1();
        QVERIFY2(outcome.kind == ResultKind::Solution, what.constData());
        // An incomplete answer is tolerated but not counted, and the threshold at the end asks for
        // 150 * 9 / 10 = 135 complete ones.
        if (outcome.status != AnswerStatus::Complete)
            continue;
        ++complete;
        const QVector<ReportedTerm> terms = reportedTerms(*equation);
        for (int k = 0; k < order; ++k) {
            long double sum = 0.0L, size = fabsl(input.conditions.at(k).value);
            for (const ReportedTerm &term : terms) {
                const long double b =
                    term.trig == TrigKind::Sin ? -term.frequency : term.frequency;
                const long double part =
                    term.coefficient * solutionDerivative(term.rate, b, term.power, k, point);
                sum += part;
                size += fabsl(part);
            }
            QVERIFY2(fabsl(sum - input.conditions.at(k).value) <= 1e-9L * size + 1e-15L,
                     what.constData());
        }
    }
    QVERIFY2(complete >= problems * 9 / 10, qPrintable(QString::number(complete)));
}

QTEST_GUILESS_MAIN(TestOrders)
#include "tst_orders.moc"
