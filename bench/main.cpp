#include "bench/benchmarks.h"

#include "bench/spawn.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const int repetitions = 7;

// Keeps the median of every benchmark, in microseconds, while Google's own table goes to
// standard error as progress.
class MedianCollector : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const std::string &name = run.run_name.function_name;
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
            if (run.error_occurred)
                errors[name] = run.error_message;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = run.GetAdjustedRealTime() * microsecondsPer(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::vector<std::string> names;     // in the order they ran
    std::map<std::string, double> medians;
    std::map<std::string, std::string> errors;

private:
    static double microsecondsPer(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-3;
        case benchmark::kMicrosecond: return 1.0;
        case benchmark::kMillisecond: return 1e3;
        case benchmark::kSecond: return 1e6;
        }
        return 1.0;
    }
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The median peak memory in KiB of a process that shows one window until its first paint;
// 0 when the helper failed.
double peakWindowKib(const char *which)
{
    std::vector<double> peaks;
    for (int i = 0; i < repetitions; ++i) {
        std::string output;
        if (runProgram(TARNWICK_PEAK_WINDOW_PROGRAM, {which}, &output) != 0)
            return 0.0;
        peaks.push_back(std::stod(output));
    }
    return median(peaks);
}

void printRow(const std::string &name, const std::string &value, const std::string &target,
              const std::string &ratio, const std::string &verdict)
{
    std::printf("%-48s %14s  %-16s %7s  %s\n", name.c_str(), value.c_str(), target.c_str(),
                ratio.c_str(), verdict.c_str());
}

std::string formatted(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string timeText(double microseconds)
{
    return microseconds >= 1000.0 ? formatted("%.2f ms", microseconds / 1000.0)
                                  : formatted("%.1f us", microseconds);
}

class Table
{
public:
    explicit Table(const MedianCollector &collector) : collector(collector) {}

    // A row without a target, or the reason it has no number.
    void plain(const std::string &name) const
    {
        if (!hasMedian(name))
            return;
        printRow(name, timeText(collector.medians.at(name)), std::string(), std::string(),
                 std::string());
    }

    void absolute(const std::string &name, double limitMicroseconds) const
    {
        if (!hasMedian(name))
            return;
        const double value = collector.medians.at(name);
        printRow(name, timeText(value), "<= " + timeText(limitMicroseconds), std::string(),
                 value <= limitMicroseconds ? "met" : "MISSED");
    }

    void relative(const std::string &name, const std::string &floorName, double limit) const
    {
        if (!hasMedian(name) || !hasMedian(floorName))
            return;
        const double value = collector.medians.at(name);
        const double ratio = value / collector.medians.at(floorName);
        printRow(name, timeText(value), formatted("<= %.1fx floor", limit),
                 formatted("%.2fx", ratio), ratio <= limit ? "met" : "MISSED");
        printRow("  floor: " + floorName, timeText(collector.medians.at(floorName)),
                 std::string(), std::string(), std::string());
    }

    // A run over items (problems) in one go, per item against the floor's time for one, with
    // the items per second; a limit of 0 shows the figures without a target.
    void perItem(const std::string &name, int items, const std::string &floorName,
                 double limit) const
    {
        if (!hasMedian(name) || !hasMedian(floorName))
            return;
        const double each = collector.medians.at(name) / items;
        const double ratio = each / collector.medians.at(floorName);
        const bool hasTarget = limit > 0.0;
        printRow(name + " (each)", timeText(each),
                 hasTarget ? formatted("<= 1/%.0f floor", 1.0 / limit) : std::string(),
                 formatted("1/%.0f", 1.0 / ratio),
                 !hasTarget ? std::string() : ratio <= limit ? "met" : "MISSED");
        printRow(formatted("  %.0f problems per second", 1e6 / each), std::string(),
                 std::string(), std::string(), std::string());
    }

private:
    bool hasMedian(const std::string &name) const
    {
        if (collector.medians.count(name))
            return true;
        const auto error = collector.errors.find(name);
        printRow(name, "-", std::string(), std::string(),
                 error == collector.errors.end() ? "not run" : "failed: " + error->second);
        return false;
    }

    const MedianCollector &collector;
};

void printMemoryRows()
{
    const double mainKib = peakWindowKib("main");
    const double bareKib = peakWindowKib("bare");
    if (mainKib <= 0.0 || bareKib <= 0.0) {
        printRow("memory/main window peak", "-", std::string(), std::string(),
                 "failed: the window helper did not report");
        return;
    }
    const double ratio = mainKib / bareKib;
    printRow("memory/main window peak", formatted("%.0f KiB", mainKib), "<= 1.3x floor",
             formatted("%.2fx", ratio), ratio <= 1.3 ? "met" : "MISSED");
    printRow("  floor: memory/bare window peak", formatted("%.0f KiB", bareKib), std::string(),
             std::string(), std::string());
}

} // namespace

benchmark::internal::Benchmark *asTableRow(benchmark::internal::Benchmark *benchmark)
{
    return benchmark->Repetitions(repetitions)->ReportAggregatesOnly(true)->UseRealTime();
}

int main(int argc, char *argv[])
{
    // Both windows and every helper process must run on the same platform for the ratios to
    // mean anything; the children inherit this environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The repetitions of all rows run interleaved in a random order: the machine's speed drifts
    // over the minutes of a run, and a floor measured in one block and its subject in a later
    // one would carry that drift into their ratio. An explicit flag on the command line wins.
    std::vector<char *> arguments(argv, argv + argc);
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving);
    int argumentCount = static_cast<int>(arguments.size());
    benchmark::Initialize(&argumentCount, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments.data()))
        return 2;

    registerEngineBenchmarks();
    registerGuiBenchmarks();
    registerProcessBenchmarks();

    MedianCollector collector;
    collector.SetOutputStream(&std::cerr);
    collector.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\nMedians of %d repetitions on the %s platform; floors measured in the same "
                "run.\n\n", repetitions, qgetenv("QT_QPA_PLATFORM").constData());
    printRow("measurement", "median", "target", "ratio", "verdict");
    const Table table(collector);
    // The engine's targets in microseconds; the other engine rows are shown without one.
    const std::map<std::string, double> engineTargets{
        {engineTargetCase, 20.0},
        {"engine/general quartic", 30.0},
        {"engine/order 9, conditions", 150.0},
        {"engine/order 4, 3 right-side groups, conditions", 50.0},
        {"engine/2,000 characters of free terms", 5000.0},
        {"engine/2,000 characters of marks", 5000.0},
        {"engine/2,000 characters of polynomial terms", 5000.0},
        {engineNonElementaryCase, 50000.0},
        {"engine/300-digit coefficients, conditions", 100000.0},
        {"engine/coefficient 1e-300, conditions", 100000.0},
        {engineExactOrder9Case, 10000.0}};
    std::set<std::string> exactRows;
    for (int i = 0; i < exactPathCount; ++i)
        exactRows.insert(engineExactCases[i]);
    for (const std::string &name : collector.names) {
        if (name.rfind("engine/", 0) == 0 && engineTargets.count(name) == 0
            && name != engineHtmlCase && name != engineTextCase && name != engineCheckCase
            && name != engineVariationCase && exactRows.count(name) == 0)
            table.plain(name);
    }
    for (const auto &target : engineTargets)
        table.absolute(target.first, target.second);
    // Writing the report must cost next to nothing beside finding it.
    table.relative(engineHtmlCase, engineTargetCase, 1.1);
    table.relative(engineTextCase, engineTargetCase, 2.0);
    // Checking every answer in balls must stay a small part of finding it.
    table.relative(engineCheckCase, engineTargetCase, 0.3);
    // Variation of parameters with elementary integrals, against undetermined coefficients.
    table.relative(engineVariationCase, engineUndeterminedCase, 5.0);
    // The exact answer beside the decimal one it stands for, where the roots allow it.
    for (int i = 0; i < exactPathCount; ++i)
        table.relative(engineExactCases[i], engineDecimalCases[i], 3.0);
    table.absolute(submitThroughWidgets, 1000.0);
    table.relative(mainWindowShown, bareWindowShown, 2.0);
    printMemoryRows();
    table.relative(mainWindowProcess, bareWindowProcess, 1.2);
    table.relative(cliProcess, bareCoreProcess, 1.2);
    table.perItem(cliBatch, batchProblems, cliProcess, 1.0 / 200.0);
    table.perItem(cliBatchOneJob, batchProblems, cliProcess, 0.0);
    return 0;
}
