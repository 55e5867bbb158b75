#pragma once

// The independent evaluator applied to a whole report: the problem read back from the
// equation's exact numbers, and the answer's terms judged against it. The fuzz target judges
// every answer whose check passed with it.

#include "equation/equation.h"
#include "equation/rightterms.h"
#include "report/report.h"
#include "tests/support/independentjudge.h"

#include <QVector>

#include <cmath>

namespace judge {

// The problem as the equation holds it: the left side's exact coefficients, the right side as
// typed (when a particular solution answers it), and the conditions the constants were fitted
// to. False when a part has no exact reading.
inline bool problemOf(const Equation &equation, Problem *problem)
{
    problem->left = QVector<Fraction>(equation.order + 1);
    for (const Token &token : equation.tokens) {
        if (token.letter.isNull())
            continue;
        if (!token.exactKnown || token.exponent != 1)
            return false;
        if (token.derivative >= problem->left.size())
            problem->left.resize(token.derivative + 1);
        problem->left[token.derivative] += token.exact;
    }
    if (equation.particular.found) {
        QVector<RightSideGroup> groups;
        ParticularReason reason;
        if (!readRightSide(equation.rightText, equation.letter, &groups, &reason))
            return false;
        for (const RightSideGroup &group : qAsConst(groups)) {
            if (!group.exactKnown)
                return false;
            for (int k = 0; k < group.exactCos.size(); ++k)
                problem->right.append({group.exactCos.at(k), k, group.exactRate,
                                       group.exactFrequency, false});
            for (int k = 0; k < group.exactSin.size(); ++k)
                problem->right.append({group.exactSin.at(k), k, group.exactRate,
                                       group.exactFrequency, true});
        }
    }
    if (equation.conditionsApplied && !equation.constants.isEmpty())
        problem->conditions = equation.conditions.mid(0, equation.order);
    return true;
}

// Judges an answer whose check passed; false when there is nothing the evaluator can judge: no
// passed solution, a part found by variation of parameters (its integrals have their own
// check, which the evaluator of terms cannot repeat), a term beyond 80 bits, or a problem
// without an exact reading. A general solution holds everywhere: judged around the origin,
// like the program's own check, and at each condition's point.
inline bool judgeReport(const Report &report, Verdict *verdict)
{
    if (report.kind != ResultKind::Solution || !report.check.passed || !report.equation
        || report.equation->variation)
        return false;
    for (const ReportedTerm &term : report.terms) {
        if (!std::isfinite(term.coefficient) || !std::isfinite(term.rate)
            || !std::isfinite(term.frequency))
            return false;
    }
    Problem problem;
    if (!problemOf(*report.equation, &problem))
        return false;
    const QVector<long double> points{0.0L, 0.5L, -1.0L};
    *verdict = judgeAnswer(problem, report.terms, fundamentalCount(report), points);
    return true;
}

} // namespace judge
