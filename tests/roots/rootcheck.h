#pragma once

#include "equation/equation.h"
#include "equation/records.h"

#include "tests/support/compare.h"

#include <QMetaType>
#include <QTest>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <memory>

// One expected root. A zero part can carry its sign: rows that check signs compare it.
struct ExpectedRoot
{
    long double re = 0.0L;
    long double im = 0.0L;
};
using RootList = QVector<ExpectedRoot>;
using Coefficients = QVector<long double>;
Q_DECLARE_METATYPE(long double)
Q_DECLARE_METATYPE(RootList)
Q_DECLARE_METATYPE(Coefficients)

// An equation of the coefficients' degree whose tokens hold the coefficients, highest power
// first, with conditions applied at x0 when asked.
inline std::unique_ptr<Equation> equationWithCoefficients(const Coefficients &coefficients,
                                                          bool applied = false,
                                                          long double x0 = 0.0L)
{
    const QVector<InitialCondition> conditions{{x0, 1.0L}};
    auto equation = std::make_unique<Equation>(applied, conditions, QLatin1Char('y'),
                                               quint8(coefficients.size() - 1), QString(),
                                               QStringLiteral("0"));
    for (int i = 0; i < coefficients.size(); ++i)
        equation->tokens[i].value = coefficients.at(i);
    return equation;
}

// The roots in their appended order, each part within the tolerance. A real root (expected
// imaginary part zero) must have an exactly zero imaginary part, because the orderings count
// it as real only then; with checkSigns every expected zero must be an exact zero of that sign.
inline void verifyRoots(const QVector<Root> &actual, const RootList &expected,
                        long double tolerance, bool checkSigns)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const Root &root = actual.at(i);
        const ExpectedRoot &want = expected.at(i);
        const QByteArray where = "root " + QByteArray::number(i + 1);
        COMPARE_LD(root.re, want.re, tolerance);
        COMPARE_LD(root.im, want.im, tolerance);
        if (want.im == 0.0L)
            QVERIFY2(root.im == 0.0L,
                     (where + " must have an exactly zero imaginary part").constData());
        if (!checkSigns)
            continue;
        if (want.re == 0.0L)
            QVERIFY2(root.re == 0.0L && std::signbit(root.re) == std::signbit(want.re),
                     (where + ": wrong zero sign of the real part").constData());
        if (want.im == 0.0L)
            QVERIFY2(std::signbit(root.im) == std::signbit(want.im),
                     (where + ": wrong zero sign of the imaginary part").constData());
    }
}

// Real polynomial coefficients (highest power first) of lead * prod (r - root), where each
// complex root stands for itself and its conjugate.
inline Coefficients expandFromRoots(long double lead, const QVector<long double> &realRoots,
                                    const RootList &complexPairs)
{
    Coefficients p{lead};
    const auto multiply = [&p](const Coefficients &factor) {
        Coefficients product(p.size() + factor.size() - 1, 0.0L);
        for (int i = 0; i < p.size(); ++i)
            for (int j = 0; j < factor.size(); ++j)
                product[i + j] += p.at(i) * factor.at(j);
        p = product;
    };
    for (long double x : realRoots)
        multiply({1.0L, -x});
    for (const ExpectedRoot &z : complexPairs)
        multiply({1.0L, -2.0L * z.re, z.re * z.re + z.im * z.im});
    return p;
}

// |p(r)| measured against the size of the polynomial's terms near r: the largest coefficient
// times max(1, |r|)^degree. A root of about 1e-20 of r^3 + r counts as a root this way.
inline long double relativeResidual(const Coefficients &p, long double re, long double im)
{
    long double valueRe = 0.0L, valueIm = 0.0L, largest = 0.0L;
    for (long double coefficient : p) {
        const long double nextRe = valueRe * re - valueIm * im + coefficient;
        valueIm = valueRe * im + valueIm * re;
        valueRe = nextRe;
        largest = std::max(largest, fabsl(coefficient));
    }
    const long double scale =
        largest * powl(std::max(1.0L, hypotl(re, im)), static_cast<long double>(p.size() - 1));
    return hypotl(valueRe, valueIm) / scale;
}

// Every chosen root (and the conjugate of each pair) is matched by a distinct computed root
// within the tolerance, so a solver that repeats one root cannot pass.
inline void verifyRootSet(const QVector<Root> &actual, const QVector<long double> &realRoots,
                          const RootList &complexPairs, long double tolerance)
{
    RootList wanted;
    for (long double x : realRoots)
        wanted.append({x, 0.0L});
    for (const ExpectedRoot &z : complexPairs) {
        wanted.append(z);
        wanted.append({z.re, -z.im});
    }
    QCOMPARE(actual.size(), wanted.size());
    QVector<bool> used(actual.size(), false);
    for (const ExpectedRoot &want : wanted) {
        bool found = false;
        for (int i = 0; i < actual.size() && !found; ++i) {
            if (used.at(i))
                continue;
            if (hypotl(actual.at(i).re - want.re, actual.at(i).im - want.im) <= tolerance)
                used[i] = found = true;
        }
        char message[160];
        std::snprintf(message, sizeof message, "no computed root matches %.12Lg%+.12Lgi",
                      want.re, want.im);
        QVERIFY2(found, message);
    }
}
