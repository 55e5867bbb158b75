/*
 * Checks a long double in a Qt test: the macro hands both values, their source text and the
 * caller's position to the function, which records a failure, and the macro then leaves the
 * calling function.
 */
#pragma once

#include <QTest>

#include <cmath>
#include <cstdio>

// Compares two extended-precision values within a tolerance and prints both at full
// precision when they differ, which QCOMPARE cannot do for long double.
inline bool fuzzyEqual(long double actual, long double expected, long double tolerance,
                       const char *actualExpr, const char *expectedExpr, const char *file,
                       int line)
{
    const bool bothNaN = std::isnan(actual) && std::isnan(expected);
    // Equal infinities subtract to NaN, which would fail the tolerance test below; == still keeps
    // +inf and -inf apart.
    const bool sameInfinity = std::isinf(actual) && actual == expected;
    if (bothNaN || sameInfinity || fabsl(actual - expected) <= tolerance)
        return true;
    char message[512];
    std::snprintf(message, sizeof message,
                  "Compared values differ by more than %.3Lg.\n   Actual   (%s): %.21Lg\n"
                  "   Expected (%s): %.21Lg",
                  tolerance, actualExpr, actual, expectedExpr, expected);
    QTest::qFail(message, file, line);
    return false;
}

// The bare return needs a void function and leaves only that one: after a failure inside a helper,
// the helper's caller runs on.
#define COMPARE_LD(actual, expected, tolerance)                                               \
    do {                                                                                       \
        if (!fuzzyEqual((actual), (expected), (tolerance), #actual, #expected, __FILE__,       \
                        __LINE__))                                                             \
            return;                                                                            \
    } while (false)
