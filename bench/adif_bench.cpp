// Importing an ADIF file of a whole log with the core against only reading the file's bytes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "formats/adif.h"
#include "formats/adif_import.h"
#include "formats/cabrillo.h"
#include "formats/log_load.h"
#include "generated_logs.h"
#include "ratio_report.h"
#include "sheet/log_sheet.h"
#include "sheet/sheet_edit.h"
#include "text/text_file.h"

namespace {

constexpr int kLogSizes[] = {10000, 100000};

// An ADIF file of `qsoCount` generated QSOs, written by the export as "Export ADIF..." does.
void writeGeneratedAdif(const std::string& path, int qsoCount) {
    kobalog::LogSheet sheet;
    for (int row = 0; row < qsoCount; ++row) {
        const kobalog::bench::SheetRow cells = kobalog::bench::generatedQso(row);
        for (int column = kobalog::kColFrequency; column < kobalog::kColumnCount; ++column) {
            sheet.setCell(column, row, cells[static_cast<std::size_t>(column)]);
        }
    }
    sheet.setRowCount(qsoCount + 1);
    const kobalog::StationSetup station{.contest = "NRAU CW",
                                        .mode = "CW",
                                        .callsign = "OH1XYZ",
                                        .operators = "OH1XYZ",
                                        .date = "2026-01-11"};
    const kobalog::AdifLog adif =
        kobalog::buildAdifLog(station, sheet, std::chrono::system_clock::now(), "1");
    kobalog::writeTextFile(path, adif.lines);
}

// The baseline: the file's bytes read, nothing else.
void readFile(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        std::string bytes = kobalog::readFileBytes(path);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The import as the window runs it: read, convert, choose, then onto the sheet as one undo step.
void importAdif(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        kobalog::AdifRecords records =
            kobalog::readAdifRecords(kobalog::readFileBytes(path), "log.adi");
        const std::vector<kobalog::ContestCount> contests = kobalog::contestsOf(records);
        kobalog::QsoChoice choice;
        choice.contest = contests.front().contest;
        benchmark::DoNotOptimize(kobalog::daysOf(records, choice).data());
        const kobalog::ImportedLog log = kobalog::takeQsos(records, choice);
        kobalog::LogSheet sheet;
        kobalog::SheetEdits edits(sheet);
        kobalog::Cursor cursor;
        edits.apply(cursor, [&](kobalog::LogSheet& s, kobalog::Cursor& c) {
            kobalog::writeQsos(s, c, log.rows);
        });
        if (sheet.rowCount() != state.range(0) + 1) {
            state.SkipWithError("the import lost QSOs");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The part the window runs on its event loop, after the reading: the choice taken and the QSOs
// put on the sheet as one undo step.
void importOntoSheet(benchmark::State& state, const std::string& path) {
    const kobalog::AdifRecords read =
        kobalog::readAdifRecords(kobalog::readFileBytes(path), "log.adi");
    kobalog::QsoChoice choice;
    choice.contest = kobalog::contestsOf(read).front().contest;
    for (auto _ : state) {
        state.PauseTiming();
        kobalog::AdifRecords records = read;
        kobalog::LogSheet sheet;
        kobalog::SheetEdits edits(sheet);
        state.ResumeTiming();
        const kobalog::ImportedLog log = kobalog::takeQsos(records, choice);
        kobalog::Cursor cursor;
        edits.apply(cursor, [&](kobalog::LogSheet& s, kobalog::Cursor& c) {
            kobalog::writeQsos(s, c, log.rows);
        });
        benchmark::DoNotOptimize(sheet.rowCount());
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
        const std::string path = folder.file("log" + std::to_string(size) + ".adi");
        writeGeneratedAdif(path, size);
        benchmark::RegisterBenchmark("read_adif_file", readFile, path)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("import_adif", importAdif, path)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("import_onto_sheet", importOntoSheet, path)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }

    kobalog::bench::TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    // The figure, and that the import grows with the file and no faster.
    const std::vector<kobalog::bench::TimeRatio> ratios = {
        {"import / read, 100000 records", "import_adif/100000", "read_adif_file/100000", 40.0},
        {"import on the event loop / whole import, 100000 records", "import_onto_sheet/100000",
         "import_adif/100000", 0.5},
        {"import, 100000 / 10000 records", "import_adif/100000", "import_adif/10000", 12.0},
    };
    const int misses = kobalog::bench::printTimeRatios(
        "Core import of an ADIF file against reading its bytes", recorder, ratios);
    std::printf("%d figure(s) missed the target\n", misses);
    benchmark::Shutdown();
    return 0;
}
