// Drives the log sheet as an operator does: a random sheet, then a random sequence of keys and
// actions (Enter under random entry settings, moves, typing, Tab, QSOs from the logging window,
// row count changes, "New"), checking after every step that the sheet and cursor stay sound.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "check/scoring.h"
#include "formats/cabrillo.h"
#include "fuzz_support.h"
#include "sheet/entry_rules.h"
#include "sheet/log_sheet.h"
#include "text/error.h"
#include "text/text.h"

namespace {

using kobalog::Cursor;
using kobalog::EntrySettings;
using kobalog::Error;
using kobalog::kColumnCount;
using kobalog::LogSheet;
using kobalog::fuzz::expectIntegerError;
using kobalog::fuzz::FuzzInput;

// Keeps a run fast: no step grows the sheet past this many rows.
constexpr int kMaxRows = 64;
constexpr std::size_t kMaxTextLength = 12;

// Texts the rules treat specially, so that short inputs reach them.
constexpr std::array<std::string_view, 20> kCellWords = {
    "",    " ",   "3500", "3800", "3801",       "6999",        "7000", "14000", "599", "59",
    "001", "999", "-5",   " +12", "2147483647", "-2147483648", "x",    "OH2BB", "PP",  "0702",
};

std::string cellText(FuzzInput& input) {
    const std::uint8_t choice = input.byte();
    if (choice < kCellWords.size() * 8) {
        return std::string(kCellWords[choice % kCellWords.size()]);
    }
    return input.text(kMaxTextLength);
}

EntrySettings randomSettings(FuzzInput& input) {
    const std::uint8_t flags = input.byte();
    EntrySettings settings;
    settings.autoUpdate = (flags & 1) != 0;
    settings.fastLogging = (flags & 2) != 0;
    settings.band = (flags & 4) != 0 ? kobalog::Band::M40 : kobalog::Band::M80;
    settings.realtime = (flags & 8) != 0;
    settings.utcTimeText = (flags & 16) != 0 ? input.text(6) : "1234";
    settings.station.defaultReport = (flags & 32) != 0 ? input.text(6) : "599";
    settings.station.regionText = (flags & 64) != 0 ? input.text(6) : "PP Pohjois-Pohjanmaa";
    return settings;
}

struct Operator {
    LogSheet sheet;
    Cursor cursor;
    EntrySettings settings;
};

bool insideGrid(const LogSheet& sheet, const Cursor& cursor) {
    return cursor.column >= 1 && cursor.column < kColumnCount && cursor.row >= 0 &&
           cursor.row < sheet.rowCount();
}

// A fingerprint of the cells of rows [firstRow, endRow), so that a step can be checked to leave
// them alone without copying them.
std::uint64_t cellsFingerprint(const LogSheet& sheet, int firstRow, int endRow) {
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211u;
    };
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            for (char c : sheet.cell(column, row)) {
                add(static_cast<unsigned char>(c));
            }
            add(0xFF);  // ends the cell, so that "ab","" and "a","b" differ
            add(0x00);
        }
    }
    return hash;
}

void pressEnter(Operator& op) {
    // Enter in column 9 of the last row adds a row.
    if (op.sheet.rowCount() >= kMaxRows) {
        return;
    }
    const Cursor before = op.cursor;
    const int rowsBefore = op.sheet.rowCount();
    const std::uint64_t cellsBefore =
        op.settings.autoUpdate ? 0 : cellsFingerprint(op.sheet, before.row, before.row + 2);
    try {
        kobalog::applyEnter(op.sheet, op.cursor, op.settings);
    } catch (const Error& error) {
        // Only a number that does not read may stop Enter.
        expectIntegerError(error);
        FUZZ_CHECK(op.settings.autoUpdate);
    }
    FUZZ_CHECK(insideGrid(op.sheet, op.cursor));
    FUZZ_CHECK(op.sheet.rowCount() == rowsBefore || op.sheet.rowCount() == rowsBefore + 1);
    // The cursor stays in its row or goes on to the next one.
    FUZZ_CHECK(op.cursor.row == before.row || op.cursor.row == before.row + 1);
    if (!op.settings.autoUpdate) {
        // Without AutoUpdate, Enter only moves.
        FUZZ_CHECK(cellsFingerprint(op.sheet, before.row, before.row + 2) == cellsBefore);
    }
}

void moveTo(Operator& op, FuzzInput& input) {
    const int column = input.intInRange(-1, kColumnCount);
    const int row = input.intInRange(-1, kMaxRows);
    const Cursor before = op.cursor;
    const bool inside = insideGrid(op.sheet, Cursor{column, row});
    try {
        kobalog::setCurrentCell(op.sheet, op.cursor, column, row);
        FUZZ_CHECK(inside);
        FUZZ_CHECK((op.cursor == Cursor{column, row}));
    } catch (const Error& error) {
        FUZZ_CHECK(!inside);
        FUZZ_CHECK(std::string_view(error.what()) == "Grid index out of range");
        FUZZ_CHECK(op.cursor == before);
    }
}

void typeIntoCell(Operator& op, FuzzInput& input) {
    op.sheet.setCell(op.cursor.column, op.cursor.row, cellText(input));
}

void writeAnyCell(Operator& op, FuzzInput& input) {
    const int column = input.intInRange(0, kColumnCount - 1);
    const int row = input.intInRange(0, kMaxRows - 1);
    std::string text = cellText(input);
    const std::string expected = text;
    op.sheet.setCell(column, row, std::move(text));
    FUZZ_CHECK(op.sheet.cell(column, row) == expected);
}

void pressTab(Operator& op, FuzzInput& input) {
    const bool backward = input.flag();
    const Cursor target = kobalog::tabTarget(op.sheet, op.cursor, backward);
    FUZZ_CHECK(insideGrid(op.sheet, target));
    FUZZ_CHECK(kobalog::tabTarget(op.sheet, target, !backward) == op.cursor);
    op.cursor = target;
}

void logQso(Operator& op, const kobalog::LoggedQso& qso) {
    const int row = kobalog::loggedQsoRow(op.sheet);
    FUZZ_CHECK(row >= 0 && row <= op.sheet.rowCount());
    if (row >= kMaxRows - 1) {
        return;
    }
    const Cursor before = op.cursor;
    const std::uint64_t rowBefore = cellsFingerprint(op.sheet, row, row + 1);
    try {
        kobalog::addLoggedQso(op.sheet, qso, op.settings);
        FUZZ_CHECK(op.sheet.rowCount() > row);
        // The blanks around the call stay in the window's field, never in the log.
        FUZZ_CHECK(op.sheet.cell(kobalog::kColWorkedCall, row) == kobalog::trimmedView(qso.call));
        FUZZ_CHECK(op.sheet.cell(kobalog::kColRcvdSerial, row) == qso.number);
        FUZZ_CHECK(op.sheet.cell(kobalog::kColRcvdRegion, row) == qso.region);
        FUZZ_CHECK(!op.sheet.cell(kobalog::kColFrequency, row).empty());
        // The next QSO goes below, unless this one left nothing but its frequency (no call, no
        // exchange, and no serial since the one above is no number), which it may take over.
        bool frequencyAlone = true;
        for (int column = kobalog::kColTime; column < kobalog::kColumnCount; ++column) {
            frequencyAlone = frequencyAlone && kobalog::isBlank(op.sheet.cell(column, row));
        }
        const int next = kobalog::loggedQsoRow(op.sheet);
        FUZZ_CHECK(next == row + 1 || (frequencyAlone && next == row));
    } catch (const Error& error) {
        expectIntegerError(error);
        FUZZ_CHECK(cellsFingerprint(op.sheet, row, row + 1) == rowBefore);
    }
    FUZZ_CHECK(op.cursor == before);
}

void checkSplitExchange(std::string_view text, const std::optional<kobalog::Exchange>& exchange) {
    std::string digits;
    std::string capitals;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c >= 'A' && c <= 'Z') {
            capitals += c;
        }
    }
    FUZZ_CHECK(exchange.has_value() == (!digits.empty() && capitals.size() == 2));
    if (exchange) {
        FUZZ_CHECK(exchange->number == digits);
        FUZZ_CHECK(exchange->region == capitals);
    }
}

// A key in the logging window's exchange field; Enter on a valid exchange logs the QSO.
void typeExchangeKey(Operator& op, FuzzInput& input) {
    const auto character = static_cast<unsigned char>(input.flag() ? '\r' : input.byte());
    const std::string exchangeText = input.text(kMaxTextLength);
    const std::string callText = input.text(kMaxTextLength);
    const kobalog::ExchangeKeyOutcome outcome =
        kobalog::exchangeKey(character, exchangeText, callText);
    FUZZ_CHECK(!outcome.submit || (character == '\r' && !outcome.focusCallField));
    if (!outcome.submit) {
        return;
    }
    const std::optional<kobalog::Exchange> exchange = kobalog::splitExchange(exchangeText);
    checkSplitExchange(exchangeText, exchange);
    if (exchange) {
        logQso(op, {callText, exchange->number, exchange->region, op.settings.utcTimeText});
    }
}

void logRandomQso(Operator& op, FuzzInput& input) {
    kobalog::LoggedQso qso;
    qso.call = input.text(kMaxTextLength);
    qso.number = cellText(input);
    qso.region = input.text(3);
    qso.time = cellText(input);
    logQso(op, qso);
}

void changeRowCount(Operator& op, FuzzInput& input) {
    const int count = input.intInRange(-2, kMaxRows - 1);
    const int column = op.cursor.column;
    kobalog::setRowCount(op.sheet, op.cursor, count);
    FUZZ_CHECK(op.sheet.rowCount() == std::max(count, 1));
    FUZZ_CHECK(op.cursor.column == column);
}

void pressNew(Operator& op) {
    const int rowsBefore = op.sheet.rowCount();
    const int storedBefore = op.sheet.storedRowCount();
    const std::uint64_t keptBefore = cellsFingerprint(op.sheet, rowsBefore, storedBefore);
    const int cursorColumn = op.cursor.column;
    kobalog::clearLog(op.sheet, op.cursor);
    FUZZ_CHECK(op.sheet.rowCount() == 1);
    FUZZ_CHECK((op.cursor == Cursor{cursorColumn, 0}));
    // Rows inside the old row count are emptied; cells stored beyond it are kept.
    for (int row = 0; row < rowsBefore; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            FUZZ_CHECK(op.sheet.cell(column, row).empty());
        }
    }
    FUZZ_CHECK(cellsFingerprint(op.sheet, rowsBefore, storedBefore) == keptBefore);
}

// What the other pages make of the sheet the keys left: the saved log and the score.
void checkLogAndScore(const Operator& op) {
    const kobalog::BuiltLog log = kobalog::buildCabrilloLog(
        {.mode = "CW", .callsign = "OH8XYZ", .date = "2018-01-14"}, op.sheet);
    FUZZ_CHECK(log.lines.size() == 16 + log.qsoRows.size() + 1);
    for (int row : log.qsoRows) {
        FUZZ_CHECK(row >= 0 && row < op.sheet.rowCount() && kobalog::isQsoRow(op.sheet, row));
    }
    kobalog::MultTable table;
    kobalog::buildMultTable(table, "NRAU");
    kobalog::WorkedMarks worked40;
    kobalog::WorkedMarks worked80;
    try {
        kobalog::CheckContext context;
        context.station.mode = "CW";
        context.station.contest = "NRAU";
        context.station.regionText = op.settings.station.regionText;
        FUZZ_CHECK(kobalog::scoreReportLines(
                       kobalog::scoreLog(op.sheet, context, table, worked40, worked80))
                       .size() >= 16);
    } catch (const Error& error) {
        expectIntegerError(error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    Operator op;
    kobalog::setRowCount(op.sheet, op.cursor, input.intInRange(1, kMaxRows / 2));
    const int cellCount = input.intInRange(0, 40);
    for (int i = 0; i < cellCount; ++i) {
        writeAnyCell(op, input);
    }
    op.cursor =
        Cursor{input.intInRange(1, kColumnCount - 1), input.intInRange(0, op.sheet.rowCount() - 1)};
    op.settings = randomSettings(input);

    while (!input.empty()) {
        switch (input.byte() % 12) {
            case 0:
            case 1:
            case 2:
                pressEnter(op);
                break;
            case 3:
                moveTo(op, input);
                break;
            case 4:
                typeIntoCell(op, input);
                break;
            case 5:
                writeAnyCell(op, input);
                break;
            case 6:
                pressTab(op, input);
                break;
            case 7:
                typeExchangeKey(op, input);
                break;
            case 8:
                logRandomQso(op, input);
                break;
            case 9:
                changeRowCount(op, input);
                break;
            case 10:
                pressNew(op);
                break;
            case 11:
                op.settings = randomSettings(input);
                break;
        }
        FUZZ_CHECK(op.sheet.rowCount() >= 1);
        FUZZ_CHECK(insideGrid(op.sheet, op.cursor));
    }
    checkLogAndScore(op);
    return 0;
}
