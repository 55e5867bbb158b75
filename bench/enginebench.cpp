#include "bench/benchmarks.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "report/submit.h"
#include "solution/check.h"
#include "solution/exactcheck.h"
#include "solution/exactsolution.h"
#include "solution/submission.h"
#include "writers/htmlwriter.h"
#include "writers/jsonwriter.h"
#include "writers/textwriter.h"

#include <benchmark/benchmark.h>

#include <QVector>

#include <memory>
#include <string>

const char *const engineTargetCase = "engine/order 4 biquadratic, conditions";
const char *const engineHtmlCase = "engine/order 4 biquadratic, conditions, html written";
const char *const engineTextCase = "engine/order 4 biquadratic, conditions, text written";
// Shown beside the two above without a target: the batch writes this form for every line.
const char *const engineJsonCase = "engine/order 4 biquadratic, conditions, json written";
const char *const engineCheckCase = "engine/order 4 biquadratic, conditions, check alone";

// Variation of parameters beside undetermined coefficients on the same left side of order 2,
// both with conditions; and a right side whose integrals are not elementary.
const char *const engineUndeterminedCase = "engine/order 2 y{2}+y = xsin(x), conditions";
const char *const engineVariationCase = "engine/order 2 y{2}+y = sec(x), conditions";
const char *const engineNonElementaryCase = "engine/order 2 y{2}+y = e^(x^2), conditions";

const char *const engineExactOrder9Case = "engine/order 9 exact, conditions";
const char *const engineExactCases[exactPathCount] = {
    "engine/exact answer alone, order 2",
    "engine/exact answer alone, order 3",
    "engine/exact answer alone, order 4"};
const char *const engineDecimalCases[exactPathCount] = {
    "engine/decimal answer alone, order 2",
    "engine/decimal answer alone, order 3",
    "engine/decimal answer alone, order 4"};

namespace {

struct SubmissionCase
{
    const char *name;
    const char *left;
    const char *right;
    QVector<InitialCondition> conditions;
};

// Roots chosen so that every path of the solver runs: real, double, complex, Cardano's
// three real roots, the biquadratic, quadruple and general quartics, the numerical method of
// order 9 and a parse failure.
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
    {"engine/general quartic", "y{4}-10y{3}+35y{2}-50y{1}+24y", "", {}},
    {"engine/general quartic y{4}+y{3}+y", "y{4}+y{3}+y", "", {}},
    {"engine/order 9, conditions", "y{9}+y{8}+3y{7}+2y{6}+5y{5}+y{4}+2y{3}+y{2}+y{1}+y", "",
     {{0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L},
      {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}}},
    // Roots -2, -1, 1, ±√2, 2, 3 and ±i: the whole submission with its exact answer.
    {engineExactOrder9Case, "y{9}-3y{8}-6y{7}+18y{6}+7y{5}-21y{4}+6y{3}-18y{2}-8y{1}+24y", "",
     {{0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L},
      {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 1.0L}}},
    {"engine/parse failure", "y{2}+2xy", "", {}},
    // Undetermined coefficients with three groups, one of them resonant with the roots +-i.
    {"engine/order 4, 3 right-side groups, conditions", "y{4}+5y{2}+4y",
     "x^2+3e^(-x)+xsin(x)", {{0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}}},
    {engineUndeterminedCase, "y{2}+y", "xsin(x)", {{0.0L, 1.0L}, {0.0L, 0.0L}}},
    {engineVariationCase, "y{2}+y", "sec(x)", {{0.0L, 1.0L}, {0.0L, 0.0L}}},
    {engineNonElementaryCase, "y{2}+y", "e^(x^2)", {{0.0L, 1.0L}, {0.0L, 0.0L}}},
};

// Integer coefficients and conditions at 0, roots 1 ± √2; 1 and ±√2; ±√2 and ±i: the exact
// answer (constants by exact elimination, then the exact substitution) against the decimal one
// (constants in 80 bits, then the check in balls) of the same solved equation.
struct ExactPathCase
{
    const char *exactName;
    const char *decimalName;
    const char *left;
    QVector<InitialCondition> conditions;
};

const ExactPathCase exactPathCases[exactPathCount] = {
    {engineExactCases[0], engineDecimalCases[0], "y{2}-2y{1}-y", {{0.0L, 1.0L}, {0.0L, 0.0L}}},
    {engineExactCases[1], engineDecimalCases[1], "y{3}-y{2}-2y{1}+2y",
     {{0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}}},
    {engineExactCases[2], engineDecimalCases[2], "y{4}-y{2}-2y",
     {{0.0L, 3.0L}, {0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}}},
};

// Left sides as long as the checks let through, far longer than any equation typed by hand: the
// head, then the unit as often as it fits. Each stresses a pass that once grew faster than the
// text: moving free terms one regrouping at a time with both sides checked after every move,
// finding the derivative marks for the tag, and reading a long polynomial that regrouping moves
// to the right side.
struct LongCase
{
    const char *name;
    const char *head;
    const char *unit;
};

const LongCase longCases[] = {
    {"engine/2,000 characters of free terms", "y{2}+y", "+1"},
    {"engine/2,000 characters of marks", "y{2}+10y", "+0y{1}"},
    {"engine/2,000 characters of polynomial terms", "y{2}+10y", "+x^3"},
};

QString longSide(const LongCase &longCase)
{
    const QString head = QString::fromLatin1(longCase.head);
    const QString unit = QString::fromLatin1(longCase.unit);
    const QString side = head + unit.repeated((maximumSideLength - head.size()) / unit.size());
    Q_ASSERT(side.size() == maximumSideLength);
    return side;
}

// One Submit through the engine's single call: the input checks, the regrouping loop and its
// stop rule included.
Report submitOnce(const SubmitInput &input)
{
    return submit(input);
}

void benchmarkInput(benchmark::State &state, const SubmitInput &input)
{
    const Report first = submitOnce(input);
    state.SetLabel(first.kind == ResultKind::Solution  ? "solution"
                   : first.kind == ResultKind::Message ? "message"
                   : first.kind == ResultKind::Stopped ? "stopped"
                                                       : "refused");
    for (auto _ : state) {
        Report report = submitOnce(input);
        benchmark::DoNotOptimize(report);
    }
}

void benchmarkSubmission(benchmark::State &state, const SubmissionCase &submission)
{
    SubmitInput input;
    input.leftField = QString::fromUtf8(submission.left);
    input.rightField = QString::fromUtf8(submission.right);
    input.conditions = submission.conditions;
    input.conditionsApplied = !submission.conditions.isEmpty();
    benchmarkInput(state, input);
}

enum class Written
{
    Html,
    Text,
    Json
};

// The submission and then the report as a front end writes it: the window's html, the plain
// text whose result line is written from the values, or the batch's JSON line.
void benchmarkWritten(benchmark::State &state, Written written)
{
    SubmitInput input;
    input.leftField = QStringLiteral("y{4}-5y{2}+4y");
    input.conditions = {{0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}};
    input.conditionsApplied = true;
    for (auto _ : state) {
        const Report report = submitOnce(input);
        if (written == Written::Json) {
            QString line = jsonReport(report, JsonLayout::OneLine);
            benchmark::DoNotOptimize(line);
            continue;
        }
        QStringList lines = written == Written::Html ? htmlLines(report) : textLines(report);
        benchmark::DoNotOptimize(lines);
    }
}

// The check of the solved target case on its own, which the submission above includes: its
// share of the submission is what checking every answer in balls costs.
void benchmarkCheck(benchmark::State &state)
{
    SubmitInput input;
    input.leftField = QStringLiteral("y{4}-5y{2}+4y");
    input.conditions = {{0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}, {0.0L, 0.0L}};
    input.conditionsApplied = true;
    const Report report = submitOnce(input);
    if (!report.equation) {
        state.SkipWithError("the target case was not solved");
        return;
    }
    for (auto _ : state) {
        CheckResult check = checkSolution(*report.equation);
        benchmark::DoNotOptimize(check);
    }
}

// The equation of a solved submission, which the two rows below time part by part.
std::unique_ptr<Equation> solvedEquation(const ExactPathCase &exactPath, MatrixData *matrix)
{
    SubmitInput input;
    input.leftField = QString::fromUtf8(exactPath.left);
    input.rightField = QStringLiteral("0");
    input.tag = diffVariableTag(input.leftField, nullptr);
    input.conditions = exactPath.conditions;
    input.conditionsApplied = true;
    std::unique_ptr<Equation> equation = createEquation(input);
    runSubmission(equation.get(), matrix, RegroupCheck());
    return equation;
}

void benchmarkExactAnswer(benchmark::State &state, const ExactPathCase &exactPath)
{
    MatrixData matrix;
    const std::unique_ptr<Equation> equation = solvedEquation(exactPath, &matrix);
    if (!holdsExactly(*equation, exactSolution(*equation))) {
        state.SkipWithError("the case has no exact answer");
        return;
    }
    for (auto _ : state) {
        ExactSolution exact = exactSolution(*equation);
        bool holds = holdsExactly(*equation, exact);
        benchmark::DoNotOptimize(exact);
        benchmark::DoNotOptimize(holds);
    }
}

void benchmarkDecimalAnswer(benchmark::State &state, const ExactPathCase &exactPath)
{
    MatrixData matrix;
    const std::unique_ptr<Equation> equation = solvedEquation(exactPath, &matrix);
    for (auto _ : state) {
        QVector<long double> constants(equation->order);
        bool solved = equation->computeConstants(&constants);
        CheckResult check = checkSolution(*equation);
        benchmark::DoNotOptimize(solved);
        benchmark::DoNotOptimize(constants);
        benchmark::DoNotOptimize(check);
    }
}

void benchmarkLongSide(benchmark::State &state, const LongCase &longCase)
{
    SubmitInput input;
    input.leftField = longSide(longCase);
    benchmarkInput(state, input);
}

// Numbers at the edge of what the checks let through, with conditions: coefficients of 300
// digits whose roots are 1 and 10^300, or a coefficient of 1e-300. Exact or in decimals, the
// answer or the reason why there is none must come at once.
void benchmarkExtremeNumbers(benchmark::State &state, bool manyDigits)
{
    const QString ten300 = QLatin1Char('1') + QString(300, QLatin1Char('0'));
    SubmitInput input;
    input.leftField = manyDigits ? QStringLiteral("y{2}-1") + QString(298, QLatin1Char('0'))
                                       + QStringLiteral("1y{1}+") + ten300 + QLatin1Char('y')
                                 : QStringLiteral("y{2}+1e-300y{1}+y");
    input.conditions = {{0.0L, 1.0L}, {0.0L, 0.0L}};
    input.conditionsApplied = true;
    benchmarkInput(state, input);
}

} // namespace

void registerEngineBenchmarks()
{
    for (const SubmissionCase &submission : submissionCases)
        asTableRow(benchmark::RegisterBenchmark(submission.name, benchmarkSubmission,
                                                submission))
            ->Unit(benchmark::kMicrosecond);
    asTableRow(benchmark::RegisterBenchmark(engineHtmlCase, benchmarkWritten, Written::Html))
        ->Unit(benchmark::kMicrosecond);
    asTableRow(benchmark::RegisterBenchmark(engineTextCase, benchmarkWritten, Written::Text))
        ->Unit(benchmark::kMicrosecond);
    asTableRow(benchmark::RegisterBenchmark(engineJsonCase, benchmarkWritten, Written::Json))
        ->Unit(benchmark::kMicrosecond);
    asTableRow(benchmark::RegisterBenchmark(engineCheckCase, benchmarkCheck))
        ->Unit(benchmark::kMicrosecond);
    for (const ExactPathCase &exactPath : exactPathCases) {
        asTableRow(benchmark::RegisterBenchmark(exactPath.exactName, benchmarkExactAnswer,
                                                exactPath))
            ->Unit(benchmark::kMicrosecond);
        asTableRow(benchmark::RegisterBenchmark(exactPath.decimalName, benchmarkDecimalAnswer,
                                                exactPath))
            ->Unit(benchmark::kMicrosecond);
    }
    for (const LongCase &longCase : longCases)
        asTableRow(benchmark::RegisterBenchmark(longCase.name, benchmarkLongSide, longCase))
            ->Unit(benchmark::kMicrosecond);
    asTableRow(benchmark::RegisterBenchmark("engine/300-digit coefficients, conditions",
                                            benchmarkExtremeNumbers, true))
        ->Unit(benchmark::kMicrosecond);
    asTableRow(benchmark::RegisterBenchmark("engine/coefficient 1e-300, conditions",
                                            benchmarkExtremeNumbers, false))
        ->Unit(benchmark::kMicrosecond);
}
