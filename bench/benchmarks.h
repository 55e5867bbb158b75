#pragma once

namespace benchmark {
namespace internal {
class Benchmark;
}
} // namespace benchmark

// Gives a benchmark the settings that every row of the table shares (repetitions, medians
// only, wall-clock time) and returns it.
benchmark::internal::Benchmark *asTableRow(benchmark::internal::Benchmark *benchmark);

// Registers the benchmarks of one area with Google Benchmark. Every name starts with its
// area ("engine/", "gui/", "process/"), which the table groups by.
void registerEngineBenchmarks();
void registerGuiBenchmarks();
void registerProcessBenchmarks();

// Names of the benchmarks that the table sets against each other or against a target.
extern const char *const engineTargetCase;
// The same submission with the report written as html, and as plain text.
extern const char *const engineHtmlCase;
extern const char *const engineTextCase;
// The check alone of the first of them, solved once.
extern const char *const engineCheckCase;
// Order 2 with conditions: undetermined coefficients, variation of parameters, and variation of
// parameters with integrals that are not elementary.
extern const char *const engineUndeterminedCase;
extern const char *const engineVariationCase;
extern const char *const engineNonElementaryCase;
// The exact answer alone (exact constants and the exact substitution) of orders 2, 3 and 4,
// each beside the decimal answer alone (constants in 80 bits and the check) of the same solved
// equation; and a whole submission of order 9 with an exact answer.
const int exactPathCount = 3;
extern const char *const engineExactCases[exactPathCount];
extern const char *const engineDecimalCases[exactPathCount];
extern const char *const engineExactOrder9Case;
extern const char *const bareWindowShown;
extern const char *const mainWindowShown;
extern const char *const submitThroughWidgets;
extern const char *const bareCoreProcess;
// The whole program from its start to the first paint of its window, and a bare widgets program
// doing the same.
extern const char *const mainWindowProcess;
extern const char *const bareWindowProcess;
extern const char *const cliProcess;
extern const char *const cliBatch;
extern const char *const cliBatchOneJob;
extern const int batchProblems;
