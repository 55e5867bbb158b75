#include "bench/benchmarks.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "solution/submission.h"

#include <benchmark/benchmark.h>

#include <QVector>

#include <string>

const char *const engineTargetCase = "engine/order 4 biquadratic, conditions";

namespace {

struct SubmissionCase
{
    const char *name;
    const char *left;
    const char *right;
    QVector<InitialCondition> conditions;
};

// Roots chosen so that every path of the solver runs: real, double, complex, Cardano's
// three real roots, both solvable quartics, a declined quartic and a parse failure.
const SubmissionCase submissionCases[] = {
    {"engine/order 2", "y{2}+3y{1}+2y", "", {}},
    {"engine/order 2, conditions", "y{2}+3y{1}+2y", "", {{0.0L, 1.0L}, {0.0L, 0.0L}}},
    {"engine/order 2 complex, regrouping", "y{2}+2y{1}+5y+3", "x", {}},
    {"engine/order 3", "y{3}-6y{2}+11y{1}-6y", "", {}},
    {"engine/order 3, conditions", "y{3}-6y{2}+11y{1}-6y", "",
     {{0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}}},
    {"engine/cubic y{3}-3y{1}+y, conditions", "y{3}-3y{1}+y", "",
     {{0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}}},
    {"engine/order 4 biquadratic", "y{4}-5y{2}+4y", "", {}},
    {engineTargetCase, "y{4}-5y{2}+4y", "",
     {{0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}}},
    {"engine/order 4 quadruple root, conditions", "y{4}-4y{3}+6y{2}-4y{1}+y", "",
     {{0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}}},
    {"engine/declined quartic", "y{4}+y{3}+y", "", {}},
    {"engine/parse failure", "y{2}+2xy", "", {}},
};

// One Submit as the window runs it: the regrouping loop asks the window's own question, with
// the right side as the field held it before each regrouping.
SubmitOutcome submitOnce(const SubmitInput &input, MatrixData *matrix)
{
    QString previousRight = submittedRightSide(input.rightField);
    const RegroupCheck goOn = [&previousRight](const QString &left, const QString &right) {
        const bool keepsValid = regroupingKeepsInputValid(left, previousRight);
        previousRight = right;
        return keepsValid;
    };
    const std::unique_ptr<Equation> equation = createEquation(input);
    if (!equation)
        return {};
    return runSubmission(equation.get(), matrix, goOn);
}

void benchmarkSubmission(benchmark::State &state, const SubmissionCase &submission)
{
    SubmitInput input;
    input.leftField = QString::fromUtf8(submission.left);
    input.rightField = QString::fromUtf8(submission.right);
    input.tag = diffVariableTag(input.leftField, nullptr);
    input.conditions = submission.conditions;
    input.conditionsApplied = !submission.conditions.isEmpty();

    MatrixData matrix;
    const SubmitOutcome outcome = submitOnce(input, &matrix);
    state.SetLabel(outcome.kind == ResultKind::Solution ? "solution"
                   : outcome.kind == ResultKind::Message ? "message" : "stopped");
    for (auto _ : state) {
        MatrixData cells;
        SubmitOutcome result = submitOnce(input, &cells);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(cells);
    }
}

} // namespace

void registerEngineBenchmarks()
{
    for (const SubmissionCase &submission : submissionCases)
        asTableRow(benchmark::RegisterBenchmark(submission.name, benchmarkSubmission,
                                                submission))
            ->Unit(benchmark::kMicrosecond);
}
