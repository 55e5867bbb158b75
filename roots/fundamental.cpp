#include "roots/fundamental.h"

#include "equation/equation.h"
#include "equation/numbertext.h"

#include <QStringBuilder>

#include <cmath>

namespace {

// The same number to the last bit, sign of zero included, so that its printed text is the same.
bool sameValue(long double a, long double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

Root makeRoot(const QVector<Root> &roots, long double re, long double im,
              const Equation &equation)
{
    // Printing a number is the costly part, and a repeated root or the partner of a pair
    // prints the same number again: the texts of an earlier record of the same value are
    // shared instead. The records of the list were all built here, so their texts match.
    const Root *sameReal = nullptr;
    const Root *sameRoot = nullptr;
    for (const Root &earlier : roots) {
        if (!sameValue(earlier.re, re))
            continue;
        if (sameReal == nullptr)
            sameReal = &earlier;
        if (sameValue(earlier.im, im)) {
            sameRoot = &earlier;
            break;
        }
    }
    const QString expText = sameReal != nullptr
                                ? sameReal->expText
                                : QString(QStringLiteral("e<sup>") % decimalsText(re, true)
                                          % QStringLiteral("x</sup>"));

    // The value at the first condition's point, or at 0 without conditions: the fundamental
    // matrix, and with it the Wronskian, is shown in both cases.
    const bool atConditionPoint = equation.conditionsApplied && !equation.conditions.isEmpty();
    const long double x0 = atConditionPoint ? equation.conditions.at(0).point : 0.0L;

    long double pointValue = expl(re * x0);
    QString trigText;
    // Exact on purpose: the solvers write a literal 0 into the imaginary part of every real
    // root, and a pair they kept apart, however narrow, is two oscillating solutions.
    Root root(re, im, QString(), QString(), 0.0L, {});
    if (im != 0.0L) {
        const bool cosine = root.trig() == TrigKind::Cos;
        const long double omega = fabsl(im);
        pointValue = (cosine ? cosl(omega * x0) : sinl(omega * x0)) * pointValue;
        trigText = sameRoot != nullptr ? sameRoot->trigText : trigFunctionText(root.trig(), im);
    }

    // The solvers append a multiple root as equal values, so equal values repeat: the k-th
    // copy of a solution is multiplied by x0^k.
    for (const Root &earlier : roots) {
        // Exact on purpose: 0 and -0 are the same part.
        if (earlier.re == re && earlier.im == im)
            pointValue *= x0;
    }
    root.expText = expText;
    root.trigText = trigText;
    root.pointValue = pointValue;
    return root;
}
