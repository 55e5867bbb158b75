#include "report/submit.h"
#include "writers/steptext.h"

#include <QTest>

#include <cmath>
#include <initializer_list>

Q_DECLARE_METATYPE(InitialCondition)

// The steps that say why: the characteristic polynomial, the discriminant's value, the
// substitution of a biquadratic quartic, the determinant at different points, the long-term
// behaviour and the damping. Every expected number was worked out by hand from the equation.
class TestExplanation : public QObject
{
    Q_OBJECT

private slots:
    void stepsThatSayWhy_data();
    void stepsThatSayWhy();
    void nothingToSayIsNotSaid_data();
    void nothingToSayIsNotSaid();
};

namespace {

QStringList utf8(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

Report submitted(const QString &left, const QVector<InitialCondition> &conditions)
{
    SubmitInput input;
    input.leftField = left;
    input.conditions = conditions;
    input.conditionsApplied = !conditions.isEmpty();
    return submit(input);
}

} // namespace

void TestExplanation::stepsThatSayWhy_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QVector<InitialCondition>>("conditions");
    QTest::addColumn<QStringList>("expected");
    using C = QVector<InitialCondition>;

    // zeta = 2/(2 sqrt 5) = 0.4472136, omega0 = sqrt 5 = 2.2360680; D = 4 - 20.
    QTest::newRow("underdamped") << "y{2}+2y{1}+5y" << C{}
        << utf8({"characteristic polynomial: r<sup>2</sup>+2r+5 = 0",
                       "discriminant: D = b<sup>2</sup>-4ac = -16 < 0",
                       "long-term behaviour: as x \u2192 \u221e the solutions decay to 0, "
                       "oscillating; the dominant term goes like e<sup>-x</sup>sin(2x)",
                       "damping: underdamped, damping ratio \u03b6 = b/(2\u221a(ac)) = 0.447214 "
                       "< 1, natural frequency \u03c9<sub>0</sub> = \u221a(c/a) = 2.236068"});
    // 2r^2 + 4r + 2 = 2(r + 1)^2: zeta = 4/(2 sqrt 4) = 1, omega0 = 1.
    QTest::newRow("critically damped, lead 2") << "2y{2}+4y{1}+2y" << C{}
        << utf8({"characteristic polynomial: 2r<sup>2</sup>+4r+2 = 0",
                       "discriminant: D = b<sup>2</sup>-4ac = 0",
                       "damping: critically damped, damping ratio \u03b6 = b/(2\u221a(ac)) = 1, "
                       "natural frequency \u03c9<sub>0</sub> = \u221a(c/a) = 1"});
    // zeta = 3/(2 sqrt 2) = 1.0606602, omega0 = sqrt 2 = 1.4142136; y = -e^(-2x) + 2e^(-x).
    QTest::newRow("overdamped, with conditions") << "y{2}+3y{1}+2y" << C{{0, 1}, {0, 0}}
        << utf8({"wronskian: W(0) = 1 (see fundamental matrix)",
                       "the conditions as equations in the constants: c<sub>1</sub>+c<sub>2</sub> "
                       "= 1, -2c<sub>1</sub>-c<sub>2</sub> = 0",
                       "long-term behaviour: as x \u2192 \u221e y decays to 0; the dominant term "
                       "goes like e<sup>-x</sup>",
                       "damping: overdamped, damping ratio \u03b6 = b/(2\u221a(ac)) = 1.06066 > 1, "
                       "natural frequency \u03c9<sub>0</sub> = \u221a(c/a) = 1.414214"});
    QTest::newRow("undamped") << "y{2}+4y" << C{}
        << utf8({"long-term behaviour: as x \u2192 \u221e the solutions stay bounded, "
                       "oscillating; the dominant term goes like sin(2x)",
                       "damping: undamped, damping ratio \u03b6 = b/(2\u221a(ac)) = 0, natural "
                       "frequency \u03c9<sub>0</sub> = \u221a(c/a) = 2"});
    // z^2 - 5z + 4 = (z - 1)(z - 4).
    QTest::newRow("biquadratic") << "y{4}-5y{2}+4y" << C{}
        << utf8({"characteristic polynomial: r<sup>4</sup>-5r<sup>2</sup>+4 = 0",
                       "substituting z = r<sup>2</sup> gives the quadratic equation "
                       "z<sup>2</sup>-5z+4 = 0 with the roots z = 1.000000 and z = 4.000000; each "
                       "z gives the two roots r with r<sup>2</sup> = z",
                       "long-term behaviour: as x \u2192 \u221e some solutions grow without bound; "
                       "the dominant term goes like e<sup>2x</sup>"});
    // e^x grows, e^(-x), cos x and sin x do not: only some solutions grow.
    QTest::newRow("some grow, order 4") << "y{4}-y" << C{}
        << utf8({"long-term behaviour: as x \u2192 \u221e some solutions grow without bound; "
                 "the dominant term goes like e<sup>x</sup>"});
    // c1 + c2 x: the constants do not grow.
    QTest::newRow("some grow, double root 0") << "y{2}" << C{}
        << utf8({"long-term behaviour: as x \u2192 \u221e some solutions grow without bound; "
                 "the dominant term goes like x"});
    // y = c1 + c2 e^(-x): the constant is what remains.
    QTest::newRow("tends to a constant") << "y{2}+y{1}" << C{}
        << utf8({"long-term behaviour: as x \u2192 \u221e the solutions tend to a constant"});
    // sin x and cos x with y(0) at 0 and y'(1) at 1: rows (0, 1) and (cos 1, -sin 1), so
    // D = -cos 1 = -0.5403023.
    QTest::newRow("conditions at different points") << "y{2}+y" << C{{0, 1}, {1, 0}}
        << utf8({"the conditions are at different points, so the determinant of their "
                       "matrix takes the place of the Wronskian: D = -0.540302 (see fundamental "
                       "matrix)",
                       "the determinant is non-zero => the solutions form a general solution and "
                       "the conditions determine the constants"});
}

void TestExplanation::stepsThatSayWhy()
{
    QFETCH(QString, left);
    QFETCH(QVector<InitialCondition>, conditions);
    QFETCH(QStringList, expected);
    const Report report = submitted(left, conditions);
    QCOMPARE(report.kind, ResultKind::Solution);
    QCOMPARE(report.status, AnswerStatus::Complete);
    for (const QString &line : expected)
        QVERIFY2(stepTexts(report.steps).contains(line), qPrintable(line));
}

void TestExplanation::nothingToSayIsNotSaid_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("absentPrefix");
    // No restoring force, or a negative damping: no oscillator to describe.
    QTest::newRow("c < 0") << "y{2}-y" << "damping: ";
    QTest::newRow("b < 0") << "y{2}-2y{1}+5y" << "damping: ";
    QTest::newRow("order 3") << "y{3}-y" << "damping: ";
    QTest::newRow("no discriminant beyond order 2") << "y{3}-y" << "discriminant: ";
}

void TestExplanation::nothingToSayIsNotSaid()
{
    QFETCH(QString, left);
    QFETCH(QString, absentPrefix);
    const Report report = submitted(left, {});
    QCOMPARE(report.kind, ResultKind::Solution);
    for (const QString &step : stepTexts(report.steps))
        QVERIFY2(!step.startsWith(absentPrefix), qPrintable(step));
}

QTEST_GUILESS_MAIN(TestExplanation)
#include "tst_explanation.moc"
