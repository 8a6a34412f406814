#include "ratio_report.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace kobalog::bench {

namespace {

std::string keyOf(const benchmark::BenchmarkReporter::Run& run) {
    const std::string& args = run.run_name.args;
    return args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return -1.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A duration in the unit that suits its size.
std::string durationText(double seconds) {
    char text[32];
    if (seconds >= 1e-3) {
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    }
    return text;
}

}  // namespace

TimeRecorder::TimeRecorder() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void TimeRecorder::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0) {
            continue;
        }
        const auto iterations = static_cast<double>(run.iterations);
        const double wall = run.real_accumulated_time / iterations;
        const double cpu = run.cpu_accumulated_time / iterations;
        if (run.run_type == Run::RT_Aggregate) {
            // With --benchmark_report_aggregates_only=true only the aggregates come here.
            if (run.aggregate_name == "median") {
                medianTimes_[keyOf(run)] = {{wall}, {cpu}};
            }
        } else {
            Times& times = iterationTimes_[keyOf(run)];
            times.wall.push_back(wall);
            times.cpu.push_back(cpu);
        }
    }
}

double TimeRecorder::seconds(const std::string& name, Clock clock) const {
    for (const auto* store : {&iterationTimes_, &medianTimes_}) {
        if (auto found = store->find(name); found != store->end()) {
            return median(clock == Clock::kWall ? found->second.wall : found->second.cpu);
        }
    }
    return -1.0;
}

int printTimeRatios(const std::string& heading, const TimeRecorder& recorder,
                    const std::vector<TimeRatio>& ratios) {
    int misses = 0;
    std::printf("\n%s (median of the repetitions; judged on CPU time)\n", heading.c_str());
    std::printf("%-52s %11s %11s %9s %10s %7s\n", "figure", "CPU", "CPU ref.", "CPU ratio",
                "wall ratio", "target");
    for (const TimeRatio& ratio : ratios) {
        const double cpu = recorder.seconds(ratio.measured, Clock::kCpu);
        const double cpuReference = recorder.seconds(ratio.reference, Clock::kCpu);
        const double wall = recorder.seconds(ratio.measured, Clock::kWall);
        const double wallReference = recorder.seconds(ratio.reference, Clock::kWall);
        if (cpu < 0 || cpuReference <= 0 || wall < 0 || wallReference <= 0) {
            ++misses;
            std::printf("%-52s %11s %11s %9s %10s %7.2f  NOT MEASURED\n", ratio.title.c_str(), "-",
                        "-", "-", "-", ratio.target);
            continue;
        }
        const double cpuRatio = cpu / cpuReference;
        const bool met = cpuRatio <= ratio.target;
        misses += met ? 0 : 1;
        std::printf("%-52s %11s %11s %9.2f %10.2f %7.2f  %s\n", ratio.title.c_str(),
                    durationText(cpu).c_str(), durationText(cpuReference).c_str(), cpuRatio,
                    wall / wallReference, ratio.target, met ? "ok" : "MISSED");
    }
    std::fflush(stdout);
    return misses;
}

int printMemoryRatio(const std::string& title, double measuredKiB, double referenceKiB,
                     double target) {
    std::printf("\nPeak resident memory (VmHWM), each in its own process\n");
    std::printf("%-52s %11s %11s %9s %10s %7s\n", "figure", "peak", "ref. peak", "ratio", "",
                "target");
    if (measuredKiB < 0 || referenceKiB <= 0) {
        std::printf("%-52s %11s %11s %9s %10s %7.2f  NOT MEASURED\n", title.c_str(), "-", "-", "-",
                    "", target);
        std::fflush(stdout);
        return 1;
    }
    const double ratio = measuredKiB / referenceKiB;
    const bool met = ratio <= target;
    std::printf("%-52s %7.1f MiB %7.1f MiB %9.2f %10s %7.2f  %s\n", title.c_str(),
                measuredKiB / 1024.0, referenceKiB / 1024.0, ratio, "", target,
                met ? "ok" : "MISSED");
    std::fflush(stdout);
    return met ? 0 : 1;
}

}  // namespace kobalog::bench
