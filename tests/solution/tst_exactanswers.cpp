#include "report/submit.h"
#include "writers/textwriter.h"

#include <QStringList>
#include <QTest>

#include <cmath>

// Textbook problems with their exact answers worked by hand, compared as the report's and as
// LaTeX's text; and the worked examples whose roots of 0 or on the imaginary axis once came
// back as 1e-19 and printed e^(0x), -0.000000 or 0e^ terms.
class TestExactAnswers : public QObject
{
    Q_OBJECT

private slots:
    void textbookAnswers_data();
    void textbookAnswers();
    void noRoundingNoise_data();
    void noRoundingNoise();
    void irrationalRootsKeepTheDecimalAnswer();
    void nearlyDoubleRootIsAComplexPair();
};

namespace {

// "point:value,value,..." for conditions at one point, in derivative order; "" for none.
Report solve(const QString &left, const QString &right, const QString &conditions)
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    inputMessageLine(left, right, &input.tag);
    if (!conditions.isEmpty()) {
        const QStringList parts = conditions.split(QLatin1Char(':'));
        for (const QString &value : parts.at(1).split(QLatin1Char(','))) {
            InitialCondition condition(parts.at(0).toDouble(), value.toDouble());
            condition.pointText = parts.at(0);
            condition.valueText = value;
            input.conditions.append(condition);
        }
        input.conditionsApplied = true;
    }
    return submit(input);
}

} // namespace

void TestExactAnswers::textbookAnswers_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QString>("text");      // the report's markup
    QTest::addColumn<QString>("latex");

    // Roots -2 and -1: y = A e^(-2x) + B e^(-x), A + B = 1, -2A - B = 0.
    QTest::newRow("two real roots") << QStringLiteral("y{2}+3y{1}+2y") << QStringLiteral("0") << QStringLiteral("0:1,0")
                                    << QStringLiteral("-e<sup>-2x</sup>+2e<sup>-x</sup>") << QStringLiteral("-e^{-2x}+2e^{-x}");
    // y_p = -(x/4) cos 2x; y(0) = A = 0, y'(0) = 2B - 1/4 = 0.
    QTest::newRow("resonant sine") << QStringLiteral("y{2}+4y") << QStringLiteral("sin(2x)") << QStringLiteral("0:0,0")
                                   << QStringLiteral("(1/8)sin(2x)-(1/4)xcos(2x)")
                                   << QStringLiteral("\\frac{1}{8}\\sin(2x)-\\frac{1}{4}x\\cos(2x)");
    // In the basis of x = 1: A + B = 1, -A + B = 0.
    QTest::newRow("conditions at 1") << QStringLiteral("y{2}-y") << QStringLiteral("0") << QStringLiteral("1:1,0")
                                     << QStringLiteral("(1/2)e<sup>-(x-1)</sup>+(1/2)e<sup>x-1</sup>")
                                     << QStringLiteral("\\frac{1}{2}e^{-(x-1)}+\\frac{1}{2}e^{x-1}");
    QTest::newRow("zero and imaginary roots") << QStringLiteral("y{3}+y{1}") << QStringLiteral("0") << QStringLiteral("")
                                              << QStringLiteral("c<sub>1</sub>+c<sub>2</sub>cos(x)+c<sub>3</sub>sin(x)")
                                              << QStringLiteral("c_{1}+c_{2}\\cos(x)+c_{3}\\sin(x)");
    // (c1 + c2 x) e^x with c1 = 1, c1 + c2 = 3.
    QTest::newRow("double root") << QStringLiteral("y{2}-2y{1}+y") << QStringLiteral("0") << QStringLiteral("0:1,3")
                                 << QStringLiteral("e<sup>x</sup>+2xe<sup>x</sup>") << QStringLiteral("e^{x}+2xe^{x}");
    // y_p = -2; A + B = 2, 2A - 2B = 0.
    QTest::newRow("constant right side") << QStringLiteral("y{2}-4y") << QStringLiteral("8") << QStringLiteral("0:0,0")
                                         << QStringLiteral("e<sup>-2x</sup>+e<sup>2x</sup>-2")
                                         << QStringLiteral("e^{-2x}+e^{2x}-2");
    QTest::newRow("polynomial right side") << QStringLiteral("y{2}+y") << QStringLiteral("x") << QStringLiteral("")
                                           << QStringLiteral("c<sub>1</sub>sin(x)+c<sub>2</sub>cos(x)+x")
                                           << QStringLiteral("c_{1}\\sin(x)+c_{2}\\cos(x)+x");
    // y_p = x e^(-2x), y(0) = A = 1.
    QTest::newRow("first order resonance") << QStringLiteral("y{1}+2y") << QStringLiteral("e^(-2x)") << QStringLiteral("0:1")
                                           << QStringLiteral("e<sup>-2x</sup>+xe<sup>-2x</sup>")
                                           << QStringLiteral("e^{-2x}+xe^{-2x}");
    // e^(-x)(A cos 2x + B sin 2x), A = 1, -A + 2B = 1; the solver lists the root with the
    // negative imaginary part first, and the terms follow the roots.
    QTest::newRow("complex pair") << QStringLiteral("y{2}+2y{1}+5y") << QStringLiteral("0") << QStringLiteral("0:1,1")
                                  << QStringLiteral("e<sup>-x</sup>sin(2x)+e<sup>-x</sup>cos(2x)")
                                  << QStringLiteral("e^{-x}\\sin(2x)+e^{-x}\\cos(2x)");
    QTest::newRow("half root") << QStringLiteral("2y{1}-y") << QStringLiteral("0") << QStringLiteral("0:3") << QStringLiteral("3e<sup>x/2</sup>")
                               << QStringLiteral("3e^{\\frac{1}{2}x}");
    // A e^(x/2) + B e^(-x/2), A + B = 0, (A - B)/2 = 1.
    QTest::newRow("decimal coefficient") << QStringLiteral("y{2}-0.25y") << QStringLiteral("0") << QStringLiteral("0:0,1")
                                         << QStringLiteral("-e<sup>-x/2</sup>+e<sup>x/2</sup>")
                                         << QStringLiteral("-e^{-\\frac{1}{2}x}+e^{\\frac{1}{2}x}");
    // L[x sin 3x] = 6 cos 3x.
    QTest::newRow("resonant cosine") << QStringLiteral("y{2}+9y") << QStringLiteral("cos(3x)") << QStringLiteral("")
                                     << QStringLiteral("c<sub>1</sub>sin(3x)+c<sub>2</sub>cos(3x)+(1/6)xsin(3x)")
                                     << QStringLiteral("c_{1}\\sin(3x)+c_{2}\\cos(3x)+\\frac{1}{6}x\\sin(3x)");
    // y_p = e^(3x)/2; A + B = -1/2, A + 2B = -3/2.
    QTest::newRow("exponential right side") << QStringLiteral("y{2}-3y{1}+2y") << QStringLiteral("e^(3x)") << QStringLiteral("0:0,0")
                                            << QStringLiteral("(1/2)e<sup>x</sup>-e<sup>2x</sup>+(1/2)e<sup>3x</sup>")
                                            << QStringLiteral("\\frac{1}{2}e^{x}-e^{2x}+\\frac{1}{2}e^{3x}");
    QTest::newRow("resonance at i") << QStringLiteral("y{2}+y") << QStringLiteral("sin(x)") << QStringLiteral("")
                                    << QStringLiteral("c<sub>1</sub>sin(x)+c<sub>2</sub>cos(x)-(1/2)xcos(x)")
                                    << QStringLiteral("c_{1}\\sin(x)+c_{2}\\cos(x)-\\frac{1}{2}x\\cos(x)");
    QTest::newRow("condition at 2") << QStringLiteral("y{1}-0.5y") << QStringLiteral("0") << QStringLiteral("2:1") << QStringLiteral("e<sup>(x-2)/2</sup>")
                                    << QStringLiteral("e^{\\frac{1}{2}(x-2)}");
    // Roots 1, 2, 3 and y(0) = 2, y'(0) = 4, y''(0) = 10: A + B + C = 2, A + 2B + 3C = 4,
    // A + 4B + 9C = 10 give A = 1, B = 0, C = 1.
    QTest::newRow("cubic with a vanishing constant")
        << QStringLiteral("y{3}-6y{2}+11y{1}-6y") << QStringLiteral("0") << QStringLiteral("0:2,4,10") << QStringLiteral("e<sup>x</sup>+e<sup>3x</sup>")
        << QStringLiteral("e^{x}+e^{3x}");
}

void TestExactAnswers::textbookAnswers()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, conditions);
    QFETCH(QString, text);
    QFETCH(QString, latex);
    const Report report = solve(left, right, conditions);
    QCOMPARE(report.kind, ResultKind::Solution);
    QVERIFY(report.check.passed);
    QVERIFY(report.exactSolution.available);
    QCOMPARE(exactSolutionForm(report.exactSolution, ExactForm::Report), text);
    QCOMPARE(exactSolutionForm(report.exactSolution, ExactForm::Latex), latex);
}

void TestExactAnswers::noRoundingNoise_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QString>("answer");    // the plain-text report's last line

    QTest::newRow("y'''+y'") << QStringLiteral("y{3}+y{1}") << QStringLiteral("") << QStringLiteral("y = c1 + c2*cos(x) + c3*sin(x)");
    QTest::newRow("y'''+3y'") << QStringLiteral("y{3}+3y{1}") << QStringLiteral("")
                              << QStringLiteral("y = c1 + c2*cos(1.732051x) + c3*sin(1.732051x)");
    QTest::newRow("y'''-y'") << QStringLiteral("y{3}-y{1}") << QStringLiteral("") << QStringLiteral("y = c1*e^(-x) + c2 + c3*e^(x)");
    QTest::newRow("cubic with roots 1, 2, 3") << QStringLiteral("y{3}-6y{2}+11y{1}-6y") << QStringLiteral("0:2,4,10")
                                              << QStringLiteral("y = e^(x) + e^(3x)");
}

void TestExactAnswers::noRoundingNoise()
{
    QFETCH(QString, left);
    QFETCH(QString, conditions);
    QFETCH(QString, answer);
    const Report report = solve(left, QStringLiteral("0"), conditions);
    QVERIFY(report.check.passed);
    const QStringList lines = textLines(report);
    QCOMPARE(lines.last(), answer);
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(QLatin1String("e^(0x)")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("-0.000000")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("0e^")), qPrintable(line));
    }
}

void TestExactAnswers::irrationalRootsKeepTheDecimalAnswer()
{
    // The roots (1 ± √5)/2 are written exactly; the constants would need √5 and stay decimal.
    const Report report = solve(QStringLiteral("y{2}-y{1}-y"), QStringLiteral("0"),
                                QStringLiteral("0:1,0"));
    QVERIFY(report.check.passed);
    QVERIFY(report.exactRoots.available);
    QVERIFY(!report.exactSolution.available);
    QVERIFY(textLines(report).contains(QStringLiteral("exact roots: r = (1 ± √5)/2")));
}

void TestExactAnswers::nearlyDoubleRootIsAComplexPair()
{
    // r^2 - 2r + 1.00000000000016 has D = 4 - 4.00000000000064 = -6.4e-13: the roots are
    // 1 ± 0.0000004i, not the double root 1 that rounding once made of them.
    const Report report = solve(QStringLiteral("y{2}-2y{1}+1.00000000000016y"),
                                QStringLiteral("0"), QStringLiteral("0:1,0"));
    QVERIFY(report.check.passed);
    QCOMPARE(report.roots.size(), 2);
    for (const Root &root : report.roots) {
        QCOMPARE(root.re, 1.0L);
        QVERIFY(fabsl(fabsl(root.im) - 4e-7L) < 1e-24L);
    }
    QVERIFY(report.exactSolution.available);
    // y = e^x (cos(x/2500000) - 2500000 sin(x/2500000)): y(0) = 1, y'(0) = 1 - 1 = 0.
    QCOMPARE(exactSolutionForm(report.exactSolution, ExactForm::Cas),
             QStringLiteral("exp(x)*cos(x/2500000)-2500000*exp(x)*sin(x/2500000)"));
}

QTEST_APPLESS_MAIN(TestExactAnswers)
#include "tst_exactanswers.moc"
