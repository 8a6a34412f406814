#include "ratio_report.h"

#include <algorithm>
#include <cstdio>

namespace kobalog::bench {

namespace {

std::string keyOf(const benchmark::BenchmarkReporter::Run& run) {
    const std::string& args = run.run_name.args;
    return args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

void TimeRecorder::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0) {
            continue;
        }
        const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
        if (run.run_type == Run::RT_Aggregate) {
            // With --benchmark_report_aggregates_only only the aggregates come here.
            if (run.aggregate_name == "median") {
                medianSeconds_[keyOf(run)] = perIteration;
            }
        } else {
            iterationSeconds_[keyOf(run)].push_back(perIteration);
        }
    }
}

double TimeRecorder::seconds(const std::string& name) const {
    if (auto found = iterationSeconds_.find(name); found != iterationSeconds_.end()) {
        return median(found->second);
    }
    if (auto found = medianSeconds_.find(name); found != medianSeconds_.end()) {
        return found->second;
    }
    return -1.0;
}

int printRatios(const std::string& heading, const std::vector<Ratio>& ratios) {
    int misses = 0;
    std::printf("\n%s\n", heading.c_str());
    std::printf("%-58s %12s %12s %7s %7s\n", "figure", "measured", "reference", "ratio", "target");
    for (const Ratio& ratio : ratios) {
        const bool measured = ratio.numerator >= 0 && ratio.denominator > 0;
        const double quotient = measured ? ratio.numerator / ratio.denominator : 0.0;
        const bool met = measured && quotient <= ratio.target;
        misses += met ? 0 : 1;
        const double scale = ratio.unit == "ms" ? 1e3 : ratio.unit == "us" ? 1e6 : 1.0 / 1024.0;
        if (measured) {
            std::printf("%-58s %9.3f %s %9.3f %s %7.2f %7.2f  %s\n", ratio.title.c_str(),
                        ratio.numerator * scale, ratio.unit.c_str(), ratio.denominator * scale,
                        ratio.unit.c_str(), quotient, ratio.target, met ? "ok" : "MISSED");
        } else {
            std::printf("%-58s %12s %12s %7s %7.2f  NOT MEASURED\n", ratio.title.c_str(), "-", "-",
                        "-", ratio.target);
        }
    }
    std::fflush(stdout);
    return misses;
}

}  // namespace kobalog::bench
