// The cross-check of a contest's logs against reading those logs: 500 generated NRAU-Baltic logs
// of about 200 QSOs each, with planted mistakes, written into a scratch folder.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "crosscheck/crosscheck.h"
#include "generated_contest.h"
#include "generated_logs.h"
#include "ratio_report.h"

namespace {

const kobalog::bench::ScratchFolder& contestFolder() {
    static const kobalog::bench::ScratchFolder folder;
    static const bool written = [] {
        kobalog::contest::ContestPlan plan;
        plan.logsSent = 500;
        plan.stationsWithoutLog = 60;
        plan.qsosPerLog = 200;
        const auto contest = kobalog::contest::generateContest(plan);
        kobalog::contest::writeContest(contest, folder.path());
        std::printf("Contest: %zu logs, %llu QSO lines\n", contest.logs.size(),
                    static_cast<unsigned long long>(contest.qsoLines));
        return true;
    }();
    (void)written;
    return folder;
}

// Reading and parsing every file of the folder, as the cross-check does first.
void readLogs(benchmark::State& state) {
    const std::string& folder = contestFolder().path();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kobalog::readReceivedLogs(folder).logs.size());
    }
}

// The cross-check of the logs read: scores, indexes, matches, the checked scores.
void crossCheckLogs(benchmark::State& state) {
    const kobalog::ReceivedLogs received = kobalog::readReceivedLogs(contestFolder().path());
    for (auto _ : state) {
        state.PauseTiming();
        kobalog::ReceivedLogs copy{received.logs, received.unread};
        state.ResumeTiming();
        benchmark::DoNotOptimize(kobalog::crossCheck(std::move(copy), {}).confirmed);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    contestFolder();
    benchmark::RegisterBenchmark("read_logs", readLogs)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("cross_check", crossCheckLogs)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    kobalog::bench::TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    const int misses = kobalog::bench::printTimeRatios(
        "The cross-check", recorder,
        {{"Cross-check / reading the files, 500 logs of 200 QSOs", "cross_check", "read_logs",
          1.0}});
    std::printf("%d figure(s) missed the target\n", misses);
    benchmark::Shutdown();
    return 0;
}
