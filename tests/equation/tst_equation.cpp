/*
 * Checks the state of a freshly built Equation and its evaluation at the point of an initial
 * condition. Nothing is regrouped or parsed here, so the results follow from the constructor
 * arguments alone.
 */
#include "equation/equation.h"

#include "tests/support/compare.h"

#include <QTest>

#include <cmath>

class TestEquation : public QObject
{
    Q_OBJECT

private slots:
    void newObjectHasDefaultTokens();
    void expAtConditionPoint();
    void evaluationOutsideConditionListGivesZero();
};

void TestEquation::newObjectHasDefaultTokens()
{
    const Equation equation(false, {}, QLatin1Char('y'), 2, QStringLiteral("y{2}+y"),
                            QStringLiteral("0"));
    // Order 2 takes a token each for the second derivative, the first derivative and the function
    // itself.
    QCOMPARE(equation.tokens.size(), 3);
    for (const Token &token : equation.tokens) {
        QVERIFY(token.value == 0.0L);
        QCOMPARE(token.letter, QChar(0));
        QCOMPARE(token.derivative, quint8(0));
        QCOMPARE(token.exponent, qint8(1));
    }
    QVERIFY(equation.roots.isEmpty());
    QVERIFY(equation.roots.capacity() >= 2);
    QVERIFY(equation.type.none());
}

void TestEquation::expAtConditionPoint()
{
    const QVector<InitialCondition> conditions{{0.5L, 1.0L}};
    const Equation applied(true, conditions, QLatin1Char('y'), 2, QString(), QString());
    // The first condition lies at x = 0.5, so a factor of 2 makes the argument 2 * 0.5 = 1, and
    // the exponential is then multiplied by 3.
    COMPARE_LD(applied.expAtConditionPoint(2.0L, 0, 3.0L), 3.0L * expl(1.0L), 1e-18L);
    COMPARE_LD(applied.funcAtConditionPoint(2.0L, 0, cosl), cosl(1.0L), 1e-18L);

    const Equation notApplied(false, conditions, QLatin1Char('y'), 2, QString(), QString());
    QVERIFY(notApplied.expAtConditionPoint(2.0L, 0, 3.0L) == 0.0L);
    QVERIFY(notApplied.funcAtConditionPoint(2.0L, 0, cosl) == 0.0L);
}

void TestEquation::evaluationOutsideConditionListGivesZero()
{
    const Equation equation(true, {{0.5L, 1.0L}}, QLatin1Char('y'), 2, QString(), QString());
    // The list holds one condition, so index 1 is the first one past its end. Such an index yields
    // 0 instead of reading beyond the list.
    QVERIFY(equation.expAtConditionPoint(2.0L, 1, 3.0L) == 0.0L);
    QVERIFY(equation.funcAtConditionPoint(2.0L, 200, cosl) == 0.0L);
    const Equation empty(true, {}, QLatin1Char('y'), 2, QString(), QString());
    QVERIFY(empty.expAtConditionPoint(1.0L, 0, 1.0L) == 0.0L);
}

QTEST_GUILESS_MAIN(TestEquation)
#include "tst_equation.moc"
