// The operator's call history and the known calls: building the history from a folder of earlier
// logs, and a partial look-up over MASTER.SCP against an exact one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fielddata/earlier_logs.h"
#include "fielddata/known_calls.h"
#include "generated_logs.h"
#include "ratio_report.h"

namespace {

constexpr int kLogs = 1000;
constexpr int kQsosPerLog = 300;
constexpr const char* kMasterScp = "/usr/share/hamradio-files/MASTER.SCP";

// Each earlier log a year of its own, its 300 QSOs drawn from a club of 10,000 stations.
void writeEarlierLogs(const kobalog::bench::ScratchFolder& folder) {
    for (int log = 0; log < kLogs; ++log) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-12-26", 1000 + log);
        kobalog::bench::writeGeneratedLog(folder.file("log-" + std::to_string(log) + ".log"),
                                          kQsosPerLog, log * 97 % 10000, date);
    }
}

// Every file read and indexed, as at start.
void scanFolder(benchmark::State& state, const std::string& folder) {
    for (auto _ : state) {
        kobalog::EarlierLogFolders folders;
        const kobalog::EarlierLogCalls history = folders.scan({folder}, {});
        benchmark::DoNotOptimize(history.logCount());
    }
    state.SetItemsProcessed(state.iterations() * kLogs);
}

// Nothing changed since the last scan: the files are only looked at, then indexed again.
void rescanUnchangedFolder(benchmark::State& state, const std::string& folder) {
    kobalog::EarlierLogFolders folders;
    folders.scan({folder}, {});
    for (auto _ : state) {
        const kobalog::EarlierLogCalls history = folders.scan({folder}, {});
        benchmark::DoNotOptimize(history.logCount());
    }
    state.SetItemsProcessed(state.iterations() * kLogs);
}

std::vector<std::string> masterScpCalls() {
    std::ifstream file(kMasterScp, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    return kobalog::readMasterScp(bytes);
}

// Calls spread over the list, and two to five symbols from the middle of each: what an operator
// types.
struct Probes {
    std::vector<std::string> calls;
    std::vector<std::string> fragments;
};

Probes probesOf(const kobalog::KnownCalls& known) {
    Probes probes;
    for (std::size_t i = 0; i < known.size(); i += known.size() / 997 + 1) {
        const std::string call(known.call(i));
        probes.calls.push_back(call);
        const std::size_t length = std::min<std::size_t>(2 + probes.calls.size() % 4, call.size());
        probes.fragments.push_back(call.substr((call.size() - length) / 2, length));
    }
    return probes;
}

void exactLookUp(benchmark::State& state, const kobalog::KnownCalls& known, const Probes& probes) {
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(known.contains(probes.calls[next]));
        next = next + 1 == probes.calls.size() ? 0 : next + 1;
    }
}

void partialLookUp(benchmark::State& state, const kobalog::KnownCalls& known,
                   const Probes& probes) {
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(known.occurrences(probes.fragments[next]).size());
        next = next + 1 == probes.fragments.size() ? 0 : next + 1;
    }
}

// The list the operator sees: the first twenty calls in alphabetical order.
void partialList(benchmark::State& state, const kobalog::KnownCalls& known, const Probes& probes) {
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(known.callsContaining(probes.fragments[next], 20).size());
        next = next + 1 == probes.fragments.size() ? 0 : next + 1;
    }
}

void readMasterScp(benchmark::State& state) {
    for (auto _ : state) {
        const kobalog::KnownCalls known(masterScpCalls());
        benchmark::DoNotOptimize(known.size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    kobalog::bench::keepFreedMemory();
    kobalog::bench::ScratchFolder folder;
    writeEarlierLogs(folder);
    benchmark::RegisterBenchmark("history_scan_1000_logs", scanFolder, folder.path())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("history_rescan_unchanged", rescanUnchangedFolder, folder.path())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

    const kobalog::KnownCalls known(masterScpCalls());
    const Probes probes = probesOf(known);
    std::printf("MASTER.SCP: %zu calls\n", known.size());
    if (known.size() > 0) {
        benchmark::RegisterBenchmark("master_scp_read", readMasterScp)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("known_call_exact", exactLookUp, known, probes);
        benchmark::RegisterBenchmark("known_call_partial", partialLookUp, known, probes);
        benchmark::RegisterBenchmark("known_call_partial_list_20", partialList, known, probes);
    }

    kobalog::bench::TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    const int misses =
        kobalog::bench::printTimeRatios("Known calls", recorder,
                                        {{"Partial / exact look-up over MASTER.SCP",
                                          "known_call_partial", "known_call_exact", 1.5}});
    std::printf("%d figure(s) missed the target\n", misses);
    benchmark::Shutdown();
    return 0;
}
