#include "bench/benchmarks.h"

#include "bench/spawn.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

const char *const bareCoreProcess = "process/bare QtCore program";
const char *const mainWindowProcess = "process/tarnwick to first paint";
const char *const bareWindowProcess = "process/bare window to first paint";
const char *const cliProcess = "process/tarnwick-cli, order 4 with conditions";
const char *const cliBatch = "process/tarnwick-cli --batch, 10,000 such problems";
const char *const cliBatchOneJob = "process/tarnwick-cli --batch --jobs=1, 10,000 such";
const int batchProblems = 10000;

namespace {

void benchmarkProgram(benchmark::State &state, const std::string &path,
                      const std::vector<std::string> &arguments, int expectedExit)
{
    for (auto _ : state) {
        const int exitStatus = runProgram(path, arguments, nullptr);
        if (exitStatus != expectedExit) {
            state.SkipWithError(("unexpected exit status " + std::to_string(exitStatus)
                                 + " of " + path).c_str());
            break;
        }
    }
}

// The same problem as the single call, batchProblems times, in one process through a shell's
// redirection from a file written once. The time is the wall-clock time of the whole process
// (start, reading, solving, writing, exit), which the table divides by the problems. The batch
// solves on every processor of the machine unless arguments say otherwise, while the single
// calls run one after another: the ratio is of the time a user waits for one problem, not of
// the processor time it costs, which the --jobs=1 row shows apart. Nothing is remembered from
// one line to the next, so repeating one problem measures the same work as varying it.
void benchmarkBatch(benchmark::State &state, const std::string &cli,
                    const std::string &jobs)
{
    const std::string path = "/tmp/tarnwick-bench-batch.jsonl";
    if (std::FILE *file = std::fopen(path.c_str(), "w")) {
        for (int i = 0; i < batchProblems; ++i)
            std::fputs("{\"left\": \"y{4}-5y{2}+4y\", \"conditions\": "
                       "[[0, 1], [0, 0], [0, 0], [0, 0]]}\n",
                       file);
        std::fclose(file);
    }
    const std::vector<std::string> arguments{"-c", "exec \"$0\" --batch $2 < \"$1\"", cli, path,
                                             jobs};
    benchmarkProgram(state, "/bin/sh", arguments, 0);
    std::remove(path.c_str());
}

} // namespace

void registerProcessBenchmarks()
{
    asTableRow(benchmark::RegisterBenchmark(bareCoreProcess, benchmarkProgram,
                                            std::string(TARNWICK_BARE_CORE_PROGRAM),
                                            std::vector<std::string>(), 0))
        ->Unit(benchmark::kMillisecond);
    asTableRow(benchmark::RegisterBenchmark(bareWindowProcess, benchmarkProgram,
                                            std::string(TARNWICK_BARE_WINDOW_PROCESS),
                                            std::vector<std::string>(), 0))
        ->Unit(benchmark::kMillisecond);
    asTableRow(benchmark::RegisterBenchmark(mainWindowProcess, benchmarkProgram,
                                            std::string(TARNWICK_MAIN_WINDOW_PROCESS),
                                            std::vector<std::string>(), 0))
        ->Unit(benchmark::kMillisecond);
    // Without a command-line front end in the build there is nothing to set against the floor.
    const std::string cli = TARNWICK_CLI_PROGRAM;
    if (cli.empty())
        return;
    const std::vector<std::string> arguments{"-c", "0:1", "-c", "0:0", "-c", "0:0",
                                             "-c", "0:0", "y{4}-5y{2}+4y"};
    asTableRow(benchmark::RegisterBenchmark(cliProcess, benchmarkProgram, cli, arguments, 0))
        ->Unit(benchmark::kMillisecond);
    asTableRow(benchmark::RegisterBenchmark(cliBatch, benchmarkBatch, cli, std::string()))
        ->Unit(benchmark::kMillisecond);
    asTableRow(benchmark::RegisterBenchmark(cliBatchOneJob, benchmarkBatch, cli,
                                            std::string("--jobs=1")))
        ->Unit(benchmark::kMillisecond);
}
