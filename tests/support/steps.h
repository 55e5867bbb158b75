#pragma once

#include <QLatin1String>
#include <QString>
#include <QTest>
#include <QVector>

// The steps from the first one that begins with prefix on; empty when none does.
inline QVector<QString> stepsFrom(const QVector<QString> &steps, QLatin1String prefix)
{
    for (int i = 0; i < steps.size(); ++i) {
        if (steps.at(i).startsWith(prefix))
            return steps.mid(i);
    }
    return {};
}

// Compares two step lists line by line, so that a failure names the first differing line. A
// report that ends in a solution closes with its check: when the expected list stops before
// it, the one extra line must be a check that passed.
inline void compareSteps(const QVector<QString> &actual, const QVector<QString> &expected)
{
    for (int i = 0; i < qMin(actual.size(), expected.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    if (actual.size() == expected.size() + 1) {
        QVERIFY2(actual.last().startsWith(QLatin1String("check: substituting ")),
                 qPrintable(actual.last()));
        return;
    }
    QCOMPARE(actual.size(), expected.size());
}

// The steps without the closing check of a solution, which must have passed; unchanged when
// the report does not close with one.
inline QVector<QString> stepsBeforeCheck(const QVector<QString> &steps)
{
    if (steps.isEmpty() || !steps.last().startsWith(QLatin1String("check")))
        return steps;
    [&steps] { QVERIFY2(steps.last().startsWith(QLatin1String("check: ")), qPrintable(steps.last())); }();
    return steps.mid(0, steps.size() - 1);
}
