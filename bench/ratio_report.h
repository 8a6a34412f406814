#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace kobalog::bench {

// Prints every run as the console reporter does and keeps each benchmark's time per iteration,
// so that the figures can be set against each other once all have run.
class TimeRecorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The median wall-clock seconds per iteration of a benchmark named "name/arg", or a negative
    // number when it did not run.
    double seconds(const std::string& name) const;

private:
    std::map<std::string, std::vector<double>> iterationSeconds_;
    std::map<std::string, double> medianSeconds_;
};

// One figure: a quotient of two measured values and the most it may be.
struct Ratio {
    std::string title;
    double numerator;
    double denominator;
    double target;
    std::string unit;  // how the two values are shown: "ms" or "us" (from seconds), "MiB" (from KiB)
};

// Prints the figures as a table and returns how many miss their target (or could not be
// measured).
int printRatios(const std::string& heading, const std::vector<Ratio>& ratios);

}  // namespace kobalog::bench
