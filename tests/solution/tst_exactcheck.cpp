#include "equation/equation.h"
#include "report/submit.h"
#include "solution/exactcheck.h"
#include "solution/exactsolution.h"
#include "tests/support/exactproblems.h"
#include "writers/jsonwriter.h"
#include "writers/textwriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

// The exact check: what its step says with and without conditions, its flag in the JSON, and
// exact answers corrupted after solving, each of which it must refuse.
class TestExactCheck : public QObject
{
    Q_OBJECT

private slots:
    void checkLine_data();
    void checkLine();
    void corruptedAnswersFail_data();
    void corruptedAnswersFail();
};

namespace {

// "point:value,value,..." for conditions at one point, in derivative order; "" for none.
Report solve(const QString &left, const QString &right, const QString &conditions)
{
    return submit(problem(left, right, conditions));
}

enum class Corruption
{
    Coefficient,    // the term's coefficient moves by 10^-30
    Rate,           // the term's exponential rate moves by 10^-30
    Frequency,      // the term's frequency doubles
    TrigSwapped,    // cosine for sine and back
    Dropped,        // the term is left out
    Unshifted       // the term is written in x instead of x - point
};

void corrupt(ExactTerm *term, Corruption corruption)
{
    const Surd tiny(Fraction(1) / Fraction(10).power(30));
    switch (corruption) {
    case Corruption::Coefficient:
        term->coefficient = term->coefficient + tiny;
        break;
    case Corruption::Rate:
        term->rate = term->rate + tiny;
        break;
    case Corruption::Frequency:
        term->frequency = term->frequency + term->frequency;
        break;
    case Corruption::TrigSwapped:
        term->trig = term->trig == TrigKind::Sin ? TrigKind::Cos : TrigKind::Sin;
        break;
    case Corruption::Dropped:
    case Corruption::Unshifted:
        term->shifted = false;
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Corruption)

void TestExactCheck::checkLine_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("line");     // the whole line, or its start when not exact

    QTest::newRow("rational roots with conditions")
        << QStringLiteral("y{2}+3y{1}+2y") << QStringLiteral("0") << QStringLiteral("0:1,0")
        << true
        << QStringLiteral("check: substituting y into y''+3y'+2y = 0 gives exactly 0; the "
                          "conditions hold exactly");
    QTest::newRow("general solution with ±√2")
        << QStringLiteral("y{3}-2y{1}") << QStringLiteral("0") << QString() << true
        << QStringLiteral("check: substituting each solution into y'''-2y' = 0 gives exactly 0");
    QTest::newRow("resonant right side")
        << QStringLiteral("y{2}+4y") << QStringLiteral("sin(2x)") << QStringLiteral("0:0,0")
        << true
        << QStringLiteral("check: substituting y into y''+4y = sin(2x) gives exactly 0; the "
                          "conditions hold exactly");
    // The roots of r³ - 2 have no square-root form: the check measures as before.
    QTest::newRow("cube roots of 2") << QStringLiteral("y{3}-2y") << QStringLiteral("0")
                                     << QStringLiteral("0:1,0,0") << false
                                     << QStringLiteral("check: substituting y into y'''-2y = 0 "
                                                       "leaves at most ");
}

void TestExactCheck::checkLine()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, conditions);
    QFETCH(bool, exact);
    QFETCH(QString, line);
    const Report report = solve(left, right, conditions);
    QVERIFY(report.check.passed);
    QCOMPARE(report.check.exact, exact);
    QString checkLine;
    for (const QString &text : textLines(report)) {
        if (text.startsWith(QLatin1String("check")))
            checkLine = text;
    }
    if (exact)
        QCOMPARE(checkLine, line);
    else
        QVERIFY2(checkLine.startsWith(line), qPrintable(checkLine));
    const QJsonObject check = QJsonDocument::fromJson(jsonReport(report).toUtf8())
                                  .object()
                                  .value(QStringLiteral("check"))
                                  .toObject();
    QCOMPARE(check.value(QStringLiteral("exact")), QJsonValue(exact));
}

void TestExactCheck::corruptedAnswersFail_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<int>("term");
    QTest::addColumn<Corruption>("corruption");

    const QString golden = QStringLiteral("y{2}-y{1}-y");
    const QString pair = QStringLiteral("y{2}+2y{1}+3y");
    // The conditions alone notice a wrong constant: every term still solves the equation.
    QTest::newRow("constant off by 10^-30") << golden << QStringLiteral("0")
                                            << QStringLiteral("0:1,0") << 1
                                            << Corruption::Coefficient;
    QTest::newRow("rate off by 10^-30") << golden << QStringLiteral("0")
                                        << QStringLiteral("0:1,0") << 0 << Corruption::Rate;
    QTest::newRow("frequency 2√2 for √2") << pair << QStringLiteral("0")
                                         << QStringLiteral("0:1,0") << 0
                                         << Corruption::Frequency;
    QTest::newRow("sine for cosine") << pair << QStringLiteral("0") << QStringLiteral("0:1,0")
                                     << 1 << Corruption::TrigSwapped;
    QTest::newRow("fundamental solution of a general solution")
        << QStringLiteral("y{3}-2y{1}") << QStringLiteral("0") << QString() << 2
        << Corruption::Rate;
    // -(1/4) x cos(2x) is the particular solution of sin(2x).
    QTest::newRow("particular solution's coefficient")
        << QStringLiteral("y{2}+4y") << QStringLiteral("sin(2x)") << QStringLiteral("0:0,0") << 1
        << Corruption::Coefficient;
    QTest::newRow("particular solution left out")
        << QStringLiteral("y{2}+4y") << QStringLiteral("sin(2x)") << QStringLiteral("0:0,0") << 1
        << Corruption::Dropped;
    QTest::newRow("right side of e^x left out")
        << QStringLiteral("y{2}-2y") << QStringLiteral("e^(x)") << QStringLiteral("0:0,0") << 2
        << Corruption::Dropped;
    // e^(√2 x) at x = 1 has no exact value: the check cannot claim the conditions hold.
    QTest::newRow("basis of x = 1 written in x")
        << QStringLiteral("y{2}-2y") << QStringLiteral("0") << QStringLiteral("1:1,0") << 0
        << Corruption::Unshifted;
}

void TestExactCheck::corruptedAnswersFail()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, conditions);
    QFETCH(int, term);
    QFETCH(Corruption, corruption);
    const Report report = solve(left, right, conditions);
    QVERIFY(report.equation);
    QVERIFY(report.exactSolution.available);
    QVERIFY(holdsExactly(*report.equation, report.exactSolution));
    ExactSolution corrupted = report.exactSolution;
    QVERIFY(term < corrupted.terms.size());
    if (corruption == Corruption::Dropped)
        corrupted.terms.remove(term);
    else
        corrupt(&corrupted.terms[term], corruption);
    QVERIFY(!holdsExactly(*report.equation, corrupted));
}

QTEST_APPLESS_MAIN(TestExactCheck)
#include "tst_exactcheck.moc"
