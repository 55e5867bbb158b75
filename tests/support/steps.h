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

// Compares two step lists line by line, so that a failure names the first differing line.
inline void compareSteps(const QVector<QString> &actual, const QVector<QString> &expected)
{
    for (int i = 0; i < qMin(actual.size(), expected.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    QCOMPARE(actual.size(), expected.size());
}
