// Opens any bytes as a log file: the lines, the tag search, the whole parse, the QSOs placed on the
// sheet, the score over them, and the log saved again and reopened.

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/scoring.h"
#include "contest/contests.h"
#include "formats/cabrillo.h"
#include "formats/categories.h"
#include "fuzz_support.h"
#include "sheet/log_sheet.h"
#include "text/error.h"
#include "text/text.h"
#include "text/text_file.h"

namespace {

using kobalog::kColFrequency;
using kobalog::kColNumber;
using kobalog::kColumnCount;
using kobalog::ParsedLog;
using kobalog::trim;
using Lines = std::vector<std::string>;
using QsoCells = kobalog::LogSheet::Row;

// A tag the log repeats, the QSO tag, a one-letter tag and the empty tag that every line carries.
constexpr std::array<std::string_view, 4> kTags = {"ADDRESS:", "QSO:", "Q", ""};

bool isTrimmed(std::string_view text) {
    return trim(text) == text;
}

// Blanks at the ends do not count: " OH1AA " gives false and "OH1 AA" true. Control characters
// such as a tab count as blanks. The cast matters where char is signed, since a byte from 0x80 up
// would otherwise be negative and pass for a blank.
bool hasInnerBlank(std::string_view text) {
    const std::string trimmed = trim(text);
    return std::any_of(trimmed.begin(), trimmed.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// The search from any cursor, even one outside the lines, finds the first line from there on
// that carries the tag, and leaves the cursor after it or at the end.
void checkTagSearch(std::span<const std::string_view> lines) {
    const int lineCount = static_cast<int>(lines.size());
    // With five lines the starts are INT_MIN, 2, 5 and 6: far before the lines, in the middle, at
    // the end and past it.
    const std::array<int, 4> starts = {INT_MIN, lineCount / 2, lineCount, lineCount + 1};
    for (std::string_view tag : kTags) {
        for (int start : starts) {
            int cursor = start;
            const std::string value = kobalog::findNextTag(lines, tag, cursor);
            FUZZ_CHECK(cursor >= 0 && cursor <= lineCount);
            // The expected answer comes from a plain scan with tagValue(), and lineCount stands
            // for no carrier. The negative start is raised to 0 first, as the search must do too.
            int firstCarrier = lineCount;
            for (int index = std::max(start, 0); index < lineCount; ++index) {
                if (kobalog::tagValue(lines[static_cast<std::size_t>(index)], tag)) {
                    firstCarrier = index;
                    break;
                }
            }
            if (firstCarrier < lineCount) {
                FUZZ_CHECK(cursor == firstCarrier + 1);
                FUZZ_CHECK(kobalog::tagValue(lines[static_cast<std::size_t>(firstCarrier)], tag) ==
                           value);
            } else {
                // A failed search also pulls back a cursor that began too far on: from 6 in five
                // lines it must come to 5.
                FUZZ_CHECK(cursor == lineCount);
                FUZZ_CHECK(value.empty());
            }
        }
        int fromStart = lineCount;
        int fromZero = 0;
        FUZZ_CHECK(kobalog::findTag(lines, tag, fromStart) ==
                   kobalog::findNextTag(lines, tag, fromZero));
        FUZZ_CHECK(fromStart == fromZero);
    }
}

void checkParsedLog(const Lines& lines, const ParsedLog& log) {
    FUZZ_CHECK(log.hasQso == !log.qsos.empty());
    // One line yields at most one QSO.
    FUZZ_CHECK(log.qsos.size() <= lines.size());
    if (log.contestEntry) {
        FUZZ_CHECK(*log.contestEntry >= 0 && *log.contestEntry < kobalog::kContestCount);
        // The contest table's name is trimmed before comparing, because log.contest is itself held
        // to be trimmed below.
        FUZZ_CHECK(trim(kobalog::kContests[static_cast<std::size_t>(*log.contestEntry)].name) ==
                   log.contest);
    }
    if (log.mode) {
        FUZZ_CHECK(*log.mode == kobalog::Mode::Cw || *log.mode == kobalog::Mode::Phone);
    }
    if (log.category) {
        FUZZ_CHECK(*log.category >= 0 && *log.category < kobalog::kCategoryCount);
    }
    // The address is not in this list, so nothing here requires it to be trimmed.
    for (const std::string* value : {&log.contest, &log.callsign, &log.operators, &log.name,
                                     &log.email, &log.date, &log.sentRegion}) {
        FUZZ_CHECK(isTrimmed(*value));
    }
    for (const QsoCells& qso : log.qsos) {
        FUZZ_CHECK(qso[kColNumber].empty());
        for (const std::string_view cell : qso.texts()) {
            FUZZ_CHECK(isTrimmed(cell));
        }
    }
}

// The loaded QSOs replace what the sheet held, one row each, and a free row follows them.
kobalog::LogSheet sheetOf(const ParsedLog& log) {
    kobalog::LogSheet sheet;
    kobalog::Cursor cursor{kobalog::kColRcvdRegion, 0};
    // Three rows, with the cursor and the text "held" in the last one, give the load something to
    // clear away.
    kobalog::setRowCount(sheet, cursor, 3);
    cursor.row = 2;
    for (int column = 0; column < kColumnCount; ++column) {
        sheet.setCell(column, 2, "held");
    }
    kobalog::replaceQsos(sheet, cursor, log.qsos);
    const int qsoCount = static_cast<int>(log.qsos.size());
    FUZZ_CHECK(sheet.rowCount() == qsoCount + 1);
    // A log without QSOs leaves one row, so the cursor set to row 2 above must have been moved up.
    FUZZ_CHECK(cursor.row < sheet.rowCount());
    // Going through the stored rows, not just the counted ones, catches any "held" that survived
    // the load.
    for (int row = 0; row < sheet.storedRowCount(); ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            const std::string_view expected =
                row < qsoCount
                    ? log.qsos[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
                    : std::string_view();
            FUZZ_CHECK(sheet.cell(column, row) == expected);
        }
    }
    return sheet;
}

// The table and both sets of marks are new for each input, so no score depends on an earlier one.
// The table must be built before scoreLog() uses it, and from the same contest name as the
// context.
void checkScore(const ParsedLog& log, const kobalog::LogSheet& sheet) {
    kobalog::MultTable table;
    kobalog::buildMultTable(table, log.contest);
    kobalog::WorkedMarks worked40;
    kobalog::WorkedMarks worked80;
    try {
        kobalog::CheckContext context;
        // A log whose mode was not recognised is scored as CW.
        context.station.mode = kobalog::modeText(log.mode.value_or(kobalog::Mode::Cw));
        context.station.contest = log.contest;
        context.station.regionText = log.sentRegion;
        context.station.date = log.date;
        const Lines report =
            kobalog::scoreReportLines(kobalog::scoreLog(sheet, context, table, worked40, worked80));
        // The fifteen described lines, then at least the rules line.
        FUZZ_CHECK(report.size() >= 16);
    } catch (const kobalog::Error& error) {
        // An error from scoring does not fail the run by itself; expectIntegerError() decides
        // whether it is an acceptable one.
        kobalog::fuzz::expectIntegerError(error);
    }
}

// Blanks separate the cells of a QSO line, so a cell holding "OH1 AA" would come back as two and
// shift those after it. Such a QSO is exempt from the exact comparison.
bool readsBackExactly(const QsoCells& cells) {
    const QsoCells::Texts texts = cells.texts();
    return std::none_of(texts.begin(), texts.end(),
                        [](std::string_view cell) { return hasInnerBlank(cell); });
}

// Saved and opened again, the log keeps its station data and every QSO that makes a QSO line.
void checkSavedLogReopens(const ParsedLog& log, const kobalog::LogSheet& sheet) {
    kobalog::StationSetup station;
    station.contest = log.contest;
    station.callsign = log.callsign;
    station.operators = log.operators;
    station.name = log.name;
    station.address = log.address;
    station.email = log.email;
    station.mode = log.mode ? std::string(kobalog::modeText(*log.mode)) : "";
    station.date = log.date;
    const kobalog::BuiltLog built = kobalog::buildCabrilloLog(station, sheet);

    const Lines savedLines = kobalog::splitLines(kobalog::joinLines(built.lines));
    // Joining and splitting must be exact inverses here, which also means that no built line may
    // contain a line break of its own.
    FUZZ_CHECK(savedLines == built.lines);
    const ParsedLog reopened = kobalog::parseCabrilloLog(savedLines);
    FUZZ_CHECK(reopened.contest == log.contest);
    FUZZ_CHECK(reopened.callsign == log.callsign);
    FUZZ_CHECK(reopened.operators == log.operators);
    FUZZ_CHECK(reopened.name == log.name);
    FUZZ_CHECK(reopened.address == log.address);
    FUZZ_CHECK(reopened.email == log.email);
    // Rows that made no QSO line are missing from qsoRows, so the count is checked against that
    // list and not against log.qsos.
    FUZZ_CHECK(reopened.qsos.size() == built.qsoRows.size());

    // Mode, date and own callsign are written into every QSO line, so a blank inside one of them
    // shifts the cells of all the QSOs, not just one.
    const bool contextReadsBack = !hasInnerBlank(station.mode) && !hasInnerBlank(station.date) &&
                                  !hasInnerBlank(station.callsign);
    for (std::size_t i = 0; i < built.qsoRows.size(); ++i) {
        // Sheet row r holds log.qsos[r], as sheetOf() has checked, so a row number from qsoRows
        // also indexes the log. With qsoRows {0, 2}, the second reopened QSO is compared with
        // log.qsos[2].
        const QsoCells& written = log.qsos[static_cast<std::size_t>(built.qsoRows[i])];
        if (contextReadsBack && readsBackExactly(written)) {
            FUZZ_CHECK(reopened.qsos[i] == written);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Read as the window reads a file: the bytes in one block, the lines views into it.
    const kobalog::TextLines text(std::vector<char>(reinterpret_cast<const char*>(data),
                                                    reinterpret_cast<const char*>(data) + size));
    const Lines lines = text.copies();
    checkTagSearch(text.lines());

    const ParsedLog log = kobalog::parseCabrilloLog(text.lines());
    checkParsedLog(lines, log);

    const kobalog::LogSheet sheet = sheetOf(log);
    checkScore(log, sheet);
    checkSavedLogReopens(log, sheet);
    return 0;
}
