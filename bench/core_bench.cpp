// Reading a whole log with the core against only reading its file into line strings, and the
// peak heap of a load against the least any load must hold.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "formats/cabrillo.h"
#include "generated_logs.h"
#include "heap_counter.h"
#include "ratio_report.h"
#include "sheet/log_sheet.h"
#include "text/text_file.h"

namespace {

using kobalog::bench::logFileName;

constexpr int kLogSizes[] = {1000, 10000, 100000};

// The memory floor of a load: the file's bytes read into one block and the offsets of its line
// ends found. No load can hold less than this.
std::size_t readLineEnds(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        return 0;
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    ::close(fd);
    std::vector<std::size_t> ends;
    ends.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    for (const char* at = bytes.data();
         const void* lf =
             std::memchr(at, '\n', static_cast<std::size_t>(bytes.data() + bytes.size() - at));) {
        at = static_cast<const char*>(lf) + 1;
        ends.push_back(static_cast<std::size_t>(at - bytes.data()));
    }
    benchmark::DoNotOptimize(ends.data());
    return ends.size();
}

void readLineEndsBench(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(readLineEnds(path));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole load as the window runs it in the core: the file read, its lines parsed and the
// QSOs put on a fresh sheet.
void loadLog(const std::string& path) {
    const kobalog::TextLines text = kobalog::fromUtf8IfUtf8(kobalog::readTextLines(path));
    kobalog::ParsedLog log = kobalog::parseCabrilloLog(text.lines());
    kobalog::LogSheet sheet;
    kobalog::Cursor cursor;
    kobalog::replaceQsos(sheet, cursor, std::move(log.qsos));
    benchmark::DoNotOptimize(sheet.rowCount());
}

// The baseline: the file's bytes split into line strings, nothing else.
void readLines(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        std::vector<std::string> lines = kobalog::readTextFile(path);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The core's parse of the same log, its bytes already read: taken into a block of their own,
// split into lines, then tags and QSO fields.
void parseLog(benchmark::State& state, const std::string& path) {
    const std::vector<std::string> fileLines = kobalog::readTextFile(path);
    const std::string bytes = kobalog::joinLines(fileLines);
    for (auto _ : state) {
        const kobalog::TextLines text(std::vector<char>(bytes.begin(), bytes.end()));
        kobalog::ParsedLog log = kobalog::parseCabrilloLog(text.lines());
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
        const kobalog::TextLines text = kobalog::readTextLines(path);
        kobalog::ParsedLog log = kobalog::parseCabrilloLog(text.lines());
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
        benchmark::RegisterBenchmark("read_line_ends", readLineEndsBench, path)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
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
    int misses = kobalog::bench::printTimeRatios(
        "Core parse of a whole log against reading it into lines", recorder, ratios);

    // Heap bytes, counted by the replaced operator new: the load's peak against the floor's.
    std::printf("\nPeak heap bytes of a load against its floor (file read, line ends found)\n");
    std::printf("%-12s %12s %12s %7s %7s\n", "QSOs", "load", "floor", "ratio", "target");
    for (int size : kLogSizes) {
        const std::string path = folder.file(logFileName(size));
        const std::size_t load = kobalog::bench::peakHeapBytes([&] { loadLog(path); });
        const std::size_t floor = kobalog::bench::peakHeapBytes([&] { readLineEnds(path); });
        const double ratio = floor == 0 ? 0.0 : double(load) / double(floor);
        const bool met = floor > 0 && ratio <= 3.0;
        misses += met ? 0 : 1;
        std::printf("%-12d %9.2f MB %9.2f MB %7.2f %7.2f  %s\n", size, double(load) / 1e6,
                    double(floor) / 1e6, ratio, 3.0, met ? "ok" : "MISSED");
    }
    std::printf("%d figure(s) missed the target\n", misses);
    benchmark::Shutdown();
    return 0;
}
