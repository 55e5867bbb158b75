#pragma once

#include "writers/steptext.h"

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

// True for the lines that close a report after its check passed: what the solution does as x
// grows, and the damping of a second-order equation.
inline bool isClosingDescription(const QString &step)
{
    return step.startsWith(QLatin1String("long-term behaviour: "))
           || step.startsWith(QLatin1String("damping: "))
           || step.startsWith(QLatin1String("exact solution: "))
           || step.startsWith(QLatin1String("exact general solution: "));
}

// Compares two step lists line by line, so that a failure names the first differing line. A
// report that ends in a solution closes with its check and the description of the solution:
// when the expected list stops before them, the extra lines must be a check that passed and
// such descriptions.
inline void compareSteps(const QVector<QString> &actual, const QVector<QString> &expected)
{
    for (int i = 0; i < qMin(actual.size(), expected.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    if (actual.size() > expected.size()) {
        const QString &check = actual.at(expected.size());
        if (check.startsWith(QLatin1String("check"))) {
            QVERIFY2(check.startsWith(QLatin1String("check: substituting ")), qPrintable(check));
            for (int i = expected.size() + 1; i < actual.size(); ++i)
                QVERIFY2(isClosingDescription(actual.at(i)), qPrintable(actual.at(i)));
            return;
        }
    }
    QCOMPARE(actual.size(), expected.size());
}

// The steps without the closing check of a solution, which must have passed, and without the
// descriptions that follow it; unchanged when the report does not close with a check.
inline QVector<QString> stepsBeforeCheck(const QVector<QString> &steps)
{
    int end = steps.size();
    while (end > 0 && isClosingDescription(steps.at(end - 1)))
        --end;
    if (end == 0 || !steps.at(end - 1).startsWith(QLatin1String("check")))
        return steps;
    [&steps, end] {
        QVERIFY2(steps.at(end - 1).startsWith(QLatin1String("check: ")),
                 qPrintable(steps.at(end - 1)));
    }();
    return steps.mid(0, end - 1);
}

// The same for step records, compared as the report words them in English.
inline QVector<QString> stepsFrom(const QVector<Step> &steps, QLatin1String prefix)
{
    return stepsFrom(stepTexts(steps), prefix);
}

inline void compareSteps(const QVector<Step> &actual, const QVector<QString> &expected)
{
    compareSteps(stepTexts(actual), expected);
}

inline QVector<QString> stepsBeforeCheck(const QVector<Step> &steps)
{
    return stepsBeforeCheck(stepTexts(steps));
}
