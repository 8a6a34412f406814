// Undo and redo of the log sheet's edits: one typed cell on a short and on a long log, and a
// long paste undone, with the memory the history keeps.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "generated_logs.h"
#include "ratio_report.h"
#include "sheet/log_sheet.h"
#include "sheet/sheet_block.h"
#include "sheet/sheet_edit.h"

namespace {

using kobalog::LogSheet;
using kobalog::SheetEdits;

LogSheet generatedSheet(int qsoCount) {
    LogSheet sheet;
    sheet.setRowCount(qsoCount + 1);
    for (int row = 0; row < qsoCount; ++row) {
        const auto cells = kobalog::bench::generatedQso(row);
        for (int column = 0; column < kobalog::kColumnCount; ++column) {
            sheet.setCell(column, row, cells[static_cast<std::size_t>(column)]);
        }
    }
    return sheet;
}

// The generated QSOs' columns 1 to 9 as a spreadsheet copies them.
std::string clipboardOf(int rowCount) {
    std::string text;
    for (int row = 0; row < rowCount; ++row) {
        const auto cells = kobalog::bench::generatedQso(row);
        for (int column = 1; column < kobalog::kColumnCount; ++column) {
            text += cells[static_cast<std::size_t>(column)];
            text += column + 1 < kobalog::kColumnCount ? '\t' : '\n';
        }
    }
    return text;
}

// One typed callsign undone and redone, on a log of range(0) QSOs.
void undoRedoTypedCell(benchmark::State& state) {
    const int qsoCount = static_cast<int>(state.range(0));
    LogSheet sheet = generatedSheet(qsoCount);
    SheetEdits edits(sheet);
    const int row = qsoCount / 2;
    edits.typeCell({kobalog::kColWorkedCall, row}, kobalog::kColWorkedCall, row, "OH2TYPED");
    for (auto _ : state) {
        benchmark::DoNotOptimize(edits.undo());
        benchmark::DoNotOptimize(edits.redo());
    }
    state.counters["history_bytes"] = static_cast<double>(edits.memoryBytes());
}

// range(0) rows pasted from the clipboard (read, written, one step) below a log of 1,000
// QSOs, then undone.
void pasteAndUndo(benchmark::State& state) {
    const int rowCount = static_cast<int>(state.range(0));
    const std::string clipboard = clipboardOf(rowCount);
    LogSheet sheet = generatedSheet(1000);
    SheetEdits edits(sheet);
    std::size_t historyBytes = 0;
    for (auto _ : state) {
        const kobalog::TextBlock block = kobalog::readTextBlock(clipboard);
        edits.pasteBlock({1, 1000}, block);
        historyBytes = edits.memoryBytes();
        benchmark::DoNotOptimize(edits.undo());
    }
    state.counters["history_bytes"] = static_cast<double>(historyBytes);
    state.counters["history_bytes_per_row"] = static_cast<double>(historyBytes) / rowCount;
    state.SetItemsProcessed(state.iterations() * rowCount);
}

// The history full: its bound of steps, each a typed cell, on a log of 100,000 QSOs.
void fullHistoryOfTypedCells(benchmark::State& state) {
    LogSheet sheet = generatedSheet(100000);
    SheetEdits edits(sheet);
    std::size_t bytes = 0;
    int round = 0;
    for (auto _ : state) {
        // Each round types other texts, so that every cell typed is a change.
        const std::string suffix = std::to_string(++round);
        for (std::size_t i = 0; i < SheetEdits::kMaxSteps + 500; ++i) {
            const int row = static_cast<int>(i * 97 % 100000);
            edits.typeCell({kobalog::kColRcvdSerial, row}, kobalog::kColRcvdSerial, row,
                           std::to_string(i).append(1, '/').append(suffix));
        }
        bytes = edits.memoryBytes();
        state.counters["steps"] = static_cast<double>(edits.undoCount());
        edits.clear();
    }
    state.counters["history_bytes"] = static_cast<double>(bytes);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    kobalog::bench::keepFreedMemory();
    benchmark::RegisterBenchmark("undo_redo_typed_cell", undoRedoTypedCell)
        ->Arg(100)
        ->Arg(100000)
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark("paste_and_undo", pasteAndUndo)
        ->Arg(10000)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("full_history_of_typed_cells", fullHistoryOfTypedCells)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);

    kobalog::bench::TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    const std::vector<kobalog::bench::TimeRatio> ratios = {
        {"undo+redo of a typed cell, 100,000 / 100 QSOs", "undo_redo_typed_cell/100000",
         "undo_redo_typed_cell/100", 1.5},
        {"paste+undo, 100,000 / 10,000 rows", "paste_and_undo/100000", "paste_and_undo/10000",
         12.0},
    };
    const int misses =
        kobalog::bench::printTimeRatios("Undo, redo and paste of the log sheet", recorder, ratios);
    std::printf("%d figure(s) missed the target\n", misses);
    benchmark::Shutdown();
    return 0;
}
