// The log check on generated logs: a whole check against its size, and one cell's re-check on a
// short and a long sheet.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "check/call_evidence.h"
#include "check/log_check.h"
#include "contest/contests.h"
#include "fielddata/country_file.h"
#include "generated_logs.h"
#include "ratio_report.h"

namespace {

constexpr int kSizes[] = {100, 10000, 100000};

constexpr const char* kCountryFile = "/usr/share/hamradio-files/cty.dat";

// The check as the window runs it: with the installed country file when there is one.
const kobalog::CheckContext& checkContext() {
    static const kobalog::CheckContext context = [] {
        kobalog::CheckContext c{
            {.contest = kobalog::kContests[0].name, .mode = "CW", .regionText = "PP"}};
        if (auto file = kobalog::CountryFile::read(kCountryFile)) {
            c.countries = std::make_shared<const kobalog::CountryFile>(std::move(*file));
        }
        return c;
    }();
    return context;
}

kobalog::LogSheet generatedSheet(int qsos) {
    kobalog::LogSheet sheet;
    sheet.setRowCount(qsos + 1);
    for (int row = 0; row < qsos; ++row) {
        kobalog::bench::SheetRow cells = kobalog::bench::generatedQso(row);
        for (int column = kobalog::kColFrequency; column < kobalog::kColumnCount; ++column) {
            sheet.setCell(column, row, std::move(cells[static_cast<std::size_t>(column)]));
        }
    }
    return sheet;
}

// MASTER.SCP as installed (when it is) and 1,000 earlier logs of 300 generated QSOs each.
std::shared_ptr<const kobalog::CallEvidence> loadedEvidence() {
    static const auto evidence = [] {
        auto loaded = std::make_shared<kobalog::CallEvidence>();
        std::ifstream file("/usr/share/hamradio-files/MASTER.SCP", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
        loaded->masterScp = std::make_shared<kobalog::KnownCalls>(kobalog::readMasterScp(bytes));
        std::vector<kobalog::EarlierLog> logs;
        for (int log = 0; log < 1000; ++log) {
            const std::string date = std::to_string(1000 + log) + "-12-26";
            kobalog::EarlierLog& earlier = logs.emplace_back();
            earlier.key = kobalog::logKey("OH6BENCH", checkContext().station.contest, date);
            earlier.date = date;
            for (int qso = 0; qso < 300; ++qso) {
                const kobalog::bench::SheetRow cells =
                    kobalog::bench::generatedQso(log * 97 % 10000 + qso);
                earlier.calls.push_back(
                    {cells[kobalog::kColWorkedCall], cells[kobalog::kColRcvdRegion]});
            }
        }
        loaded->history = std::make_shared<kobalog::EarlierLogCalls>(std::move(logs));
        return loaded;
    }();
    return evidence;
}

void checkWholeLog(benchmark::State& state, bool withEvidence) {
    const kobalog::LogSheet sheet = generatedSheet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        kobalog::LogCheck check;
        if (withEvidence) {
            check.setCallEvidence(loadedEvidence());
        }
        check.checkAll(sheet, checkContext());
        benchmark::DoNotOptimize(check.errorCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A callsign typed into the row in the middle of the log, key by key, and taken back; with
// `withEvidence`, the known calls and the earlier logs are checked against too.
void recheckTypedCell(benchmark::State& state, bool withEvidence) {
    kobalog::LogSheet sheet = generatedSheet(static_cast<int>(state.range(0)));
    kobalog::LogCheck check;
    if (withEvidence) {
        check.setCallEvidence(loadedEvidence());
    }
    check.checkAll(sheet, checkContext());
    const int row = sheet.rowCount() / 2;
    const std::string call(sheet.cell(kobalog::kColWorkedCall, row));
    for (auto _ : state) {
        for (std::size_t length = 0; length <= call.size(); ++length) {
            sheet.setCell(kobalog::kColWorkedCall, row, call.substr(0, length));
            benchmark::DoNotOptimize(check.rowsChanged(sheet, row, row));
        }
    }
}

// Reading the installed country file whole, once.
void readCountryFile(benchmark::State& state) {
    for (auto _ : state) {
        auto file = kobalog::CountryFile::read(kCountryFile);
        if (!file) {
            state.SkipWithError("no country file installed");
            return;
        }
        benchmark::DoNotOptimize(file->countryCount());
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    kobalog::bench::keepFreedMemory();
    for (int size : kSizes) {
        benchmark::RegisterBenchmark("check_whole_log", checkWholeLog, false)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("check_whole_log_with_history", checkWholeLog, true)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("recheck_typed_cell", recheckTypedCell, false)
            ->Arg(size)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("recheck_typed_cell_with_history", recheckTypedCell, true)
            ->Arg(size)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("read_country_file", readCountryFile)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    std::printf("Country file: %s\n", checkContext().countries ? kCountryFile : "none");
    kobalog::bench::TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    const int misses = kobalog::bench::printTimeRatios(
        "The log check", recorder,
        {
            {"Whole check, 100000 / 10000 QSOs", "check_whole_log/100000", "check_whole_log/10000",
             12.0},
            {"Callsign typed into a cell, 100000 / 100 rows", "recheck_typed_cell/100000",
             "recheck_typed_cell/100", 1.5},
            {"The same with earlier logs and MASTER.SCP, 100000 / 100 rows",
             "recheck_typed_cell_with_history/100000", "recheck_typed_cell_with_history/100", 1.5},
        });
    std::printf("%d figure(s) missed the target\n", misses);
    benchmark::Shutdown();
    return 0;
}
