// Reading a whole log with the core against only reading its file into line strings.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "formats/cabrillo.h"
#include "generated_logs.h"
#include "ratio_report.h"
#include "sheet/log_sheet.h"
#include "text/text_file.h"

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

// The core's parse of the same log, its bytes already read: split into lines, then tags and QSO
// fields.
void parseLog(benchmark::State& state, const std::string& path) {
    const std::vector<std::string> fileLines = kobalog::readTextFile(path);
    const std::string bytes = kobalog::joinLines(fileLines);
    for (auto _ : state) {
        std::vector<std::string> lines = kobalog::splitLines(bytes);
        int tagCursor = 0;
        kobalog::ParsedLog log = kobalog::parseCabrilloLog(lines, tagCursor);
        benchmark::DoNotOptimize(log.qsos.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// For scale: the parse's QSO list alone, as many rows of ten empty cells as the log has QSOs,
// built and freed. No parse of the log can take less time than this.
void qsoList(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        std::vector<kobalog::LogSheet::Row> qsos;
        qsos.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            qsos.emplace_back();
        }
        benchmark::DoNotOptimize(qsos.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The core's whole load of the same log: the same reading, then its tags and QSO fields.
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
    kobalog::bench::keepFreedMemory();
    kobalog::bench::ScratchFolder folder;
    for (int size : kLogSizes) {
        const std::string path = folder.file(logFileName(size));
        kobalog::bench::writeGeneratedLog(path, size);
        // Side by side: each size's baseline runs right before the parses it is compared with.
        benchmark::RegisterBenchmark("read_lines", readLines, path)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("parse_log", parseLog, path)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("read_and_parse_log", readAndParseLog, path)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("qso_list", qsoList)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }

    kobalog::bench::TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    std::vector<kobalog::bench::TimeRatio> ratios;
    for (int size : kLogSizes) {
        const std::string count = std::to_string(size);
        const std::string arg = std::string("/").append(count);
        const std::string qsos = count + " QSOs";
        ratios.push_back(
            {"split+parse / read+split, " + qsos, "parse_log" + arg, "read_lines" + arg, 1.5});
        ratios.push_back({"read+split+parse / read+split, " + qsos, "read_and_parse_log" + arg,
                          "read_lines" + arg, 1.5});
    }
    const int misses = kobalog::bench::printTimeRatios(
        "Core parse of a whole log against reading it into lines", recorder, ratios);
    std::printf("%d figure(s) missed the target\n", misses);
    benchmark::Shutdown();
    return 0;
}
