// Reading a whole log with the core against only reading its file into line strings.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cabrillo.h"
#include "generated_logs.h"
#include "ratio_report.h"
#include "text_file.h"

namespace {

using kobalog::bench::logFileName;

constexpr int kLogSizes[] = {1000, 10000, 100000};

// The baseline: the file's bytes split into line strings, nothing else.
void readLines(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        std::vector<std::string> lines = kobalog::readTextFile(path);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole load as the core does it: the same reading, then tags and QSO fields.
void readAndParseLog(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        std::vector<std::string> lines = kobalog::readTextFile(path);
        int tagCursor = 0;
        kobalog::ParsedLog log = kobalog::parseCabrilloLog(lines, tagCursor);
        benchmark::DoNotOptimize(log.qsos.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    kobalog::bench::ScratchFolder folder;
    for (int size : kLogSizes) {
        const std::string path = folder.file(logFileName(size));
        kobalog::bench::writeGeneratedLog(path, size);
        // Side by side: each size's baseline runs right before the parse it is compared with.
        benchmark::RegisterBenchmark("read_lines", readLines, path)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("read_and_parse_log", readAndParseLog, path)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }

    kobalog::bench::TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    std::vector<kobalog::bench::Ratio> ratios;
    for (int size : kLogSizes) {
        const std::string arg = "/" + std::to_string(size);
        ratios.push_back({"core parse / read+split, " + std::to_string(size) + " QSOs",
                          recorder.seconds("read_and_parse_log" + arg),
                          recorder.seconds("read_lines" + arg), 3.0, "ms"});
    }
    kobalog::bench::printRatios("Core parse of a whole log against reading it into lines", ratios);
    benchmark::Shutdown();
    return 0;
}
