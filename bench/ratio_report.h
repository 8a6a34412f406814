#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace kobalog::bench {

// The two clocks a benchmark is timed with. CPU time leaves out the time the process waited for
// a core, so on a machine shared with other work it is the steadier of the two.
enum class Clock { kWall, kCpu };

// Prints every run as the console reporter does and keeps each benchmark's times per iteration,
// so that the figures can be set against each other once all have run.
class TimeRecorder : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a saved run reads as plain text.
    TimeRecorder();

    void ReportRuns(const std::vector<Run>& runs) override;

    // The median seconds per iteration of a benchmark named "name/arg" (over its repetitions),
    // or a negative number when it did not run.
    double seconds(const std::string& name, Clock clock) const;

private:
    struct Times {
        std::vector<double> wall;
        std::vector<double> cpu;
    };
    std::map<std::string, Times> iterationTimes_;
    std::map<std::string, Times> medianTimes_;
};

// A time figure: one benchmark's time over another's, and the most the quotient may be.
struct TimeRatio {
    std::string title;
    std::string measured;   // benchmark name, "name/arg"
    std::string reference;  // benchmark name, "name/arg"
    double target;
};

// Prints the time figures as a table, CPU and wall-clock side by side, and returns how many
// miss their target on CPU time (or could not be measured).
int printTimeRatios(const std::string& heading, const TimeRecorder& recorder,
                    const std::vector<TimeRatio>& ratios);

// Prints a memory figure (two peaks in KiB) and returns 1 when it misses its target.
int printMemoryRatio(const std::string& title, double measuredKiB, double referenceKiB,
                     double target);

}  // namespace kobalog::bench
