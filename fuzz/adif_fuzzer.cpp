// Exports whatever a sheet can hold as ADIF and reads the file back with a strict ADI reader and
// with the import: once with the bytes opened as a log file (the QSOs the loader puts on the
// sheet), once with the bytes cut at line feeds straight into the station data and the cells.
// Then imports the bytes as an ADIF file, with every choice of contest, mode and day.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "adi_reader.h"
#include "contest/contests.h"
#include "formats/adif.h"
#include "formats/adif_import.h"
#include "formats/cabrillo.h"
#include "fuzz_support.h"
#include "sheet/log_sheet.h"
#include "text/clock.h"
#include "text/text.h"
#include "text/text_file.h"

namespace {

using kobalog::kColFrequency;
using kobalog::kColumnCount;

const std::chrono::system_clock::time_point kCreated =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 15} + std::chrono::hours{23} +
    std::chrono::minutes{59} + std::chrono::seconds{59};

bool isDigits(std::string_view text, std::size_t size) {
    return text.size() == size &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ADIF's Number: digits with at most one '.', and here always one.
bool isMegahertz(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.find('.', point + 1) != text.npos) {
        return false;
    }
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

// The file is valid ADI with one record per complete row, each field of its type, and every
// field named as left out missing from its record.
void checkExport(const kobalog::StationSetup& station, const kobalog::LogSheet& sheet) {
    const kobalog::AdifLog log = kobalog::buildAdifLog(station, sheet, kCreated, "0.75");
    const std::string text = kobalog::joinLines(log.lines);
    kobalog::adi::StrictReader reader(text);
    const std::optional<kobalog::adi::File> file = reader.read();
    if (!file) {
        std::fprintf(stderr, "invalid ADI: %s\n", reader.error().c_str());
    }
    FUZZ_CHECK(file.has_value());
    FUZZ_CHECK(kobalog::adi::valueOf(file->header, "ADIF_VER") == "3.1.4");
    FUZZ_CHECK(kobalog::adi::valueOf(file->header, "CREATED_TIMESTAMP") == "20261215 235959");

    // A complete row is a record unless its callsign is not ASCII: that QSO is left out whole.
    std::vector<int> complete;
    std::vector<int> rows;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        if (kobalog::isQsoRow(sheet, row)) {
            complete.push_back(row);
            const std::string call = kobalog::trim(sheet.cell(kobalog::kColWorkedCall, row));
            if (std::all_of(call.begin(), call.end(),
                            [](char c) { return c >= ' ' && c <= '~'; })) {
                rows.push_back(row);
            }
        }
    }
    FUZZ_CHECK(file->records.size() == rows.size());
    FUZZ_CHECK(log.recordCount == static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const kobalog::adi::Fields& record = file->records[i];
        FUZZ_CHECK(kobalog::adi::valueOf(record, "CALL").has_value());
        for (const kobalog::adi::Field& field : record) {
            FUZZ_CHECK(!field.value.empty());
            FUZZ_CHECK(kobalog::trim(field.value) == field.value);
            if (field.name == "QSO_DATE") {
                FUZZ_CHECK(isDigits(field.value, 8));
            } else if (field.name == "TIME_ON") {
                FUZZ_CHECK(isDigits(field.value, 4) || isDigits(field.value, 6));
            } else if (field.name == "FREQ") {
                FUZZ_CHECK(isMegahertz(field.value));
            } else if (field.name == "STX" || field.name == "SRX") {
                FUZZ_CHECK(isDigits(field.value, field.value.size()));
            } else if (field.name == "MODE") {
                FUZZ_CHECK(field.value == "CW" || field.value == "SSB");
            }
        }
        for (const kobalog::LeftOutField& leftOut : log.leftOut) {
            if (leftOut.row == rows[i]) {
                FUZZ_CHECK(!kobalog::adi::valueOf(record, leftOut.field).has_value());
            }
        }
    }
    for (const kobalog::LeftOutField& leftOut : log.leftOut) {
        FUZZ_CHECK(std::find(complete.begin(), complete.end(), leftOut.row) != complete.end());
        const bool recorded = std::find(rows.begin(), rows.end(), leftOut.row) != rows.end();
        FUZZ_CHECK(recorded == (leftOut.field != kobalog::kWholeQso));
    }
    const std::vector<std::string> summary =
        kobalog::leftOutSummary(sheet, log.leftOut, log.recordCount);
    FUZZ_CHECK(summary.empty() == log.leftOut.empty());

    // The import reads every record back, each with the call it was written with.
    const kobalog::AdifRecords back = kobalog::readAdifRecords(text, "export.adi");
    FUZZ_CHECK(back.recordCount == log.recordCount);
    for (const kobalog::AdifQso& qso : back.qsos) {
        FUZZ_CHECK(qso.record >= 1 && qso.record <= back.recordCount);
        const int row = rows[static_cast<std::size_t>(qso.record - 1)];
        FUZZ_CHECK(qso.hasCall == !kobalog::isBlank(sheet.cell(kobalog::kColWorkedCall, row)));
        if (qso.hasCall) {
            FUZZ_CHECK(
                qso.cells[kobalog::kColWorkedCall] ==
                kobalog::toCapitals(kobalog::trim(sheet.cell(kobalog::kColWorkedCall, row))));
        }
    }
}

kobalog::QsoChoice choiceOf(std::optional<int> contest, kobalog::Mode mode,
                            std::optional<kobalog::Date> day = std::nullopt) {
    kobalog::QsoChoice choice;
    choice.contest = contest;
    choice.mode = mode;
    choice.day = day;
    return choice;
}

// The bytes as an ADIF file: every choice takes the QSOs it counted, each with its call and in
// whole kHz, and the records it leaves out add up.
void checkImport(std::string_view bytes) {
    kobalog::AdifRecords records;
    try {
        records = kobalog::readAdifRecords(bytes, "fuzz.adi");
    } catch (const kobalog::Error&) {
        return;
    }
    int previous = 0;
    for (const kobalog::AdifQso& qso : records.qsos) {
        FUZZ_CHECK(qso.record > previous && qso.record <= records.recordCount);
        previous = qso.record;
    }
    std::vector<std::optional<int>> contests = {std::nullopt};
    for (const kobalog::ContestCount& contest : kobalog::contestsOf(records)) {
        FUZZ_CHECK(contest.contest >= 0 && contest.contest < kobalog::kContestCount);
        FUZZ_CHECK(contest.qsos > 0);
        kobalog::AdifRecords copy = records;
        const kobalog::Mode mode = kobalog::kContests[static_cast<std::size_t>(contest.contest)].mode;
        FUZZ_CHECK(static_cast<int>(
                       kobalog::takeQsos(copy, choiceOf(contest.contest, mode)).rows.size()) ==
                   contest.qsos);
        contests.emplace_back(contest.contest);
    }
    for (const std::optional<int>& contest : contests) {
        for (kobalog::Mode mode : {kobalog::Mode::Cw, kobalog::Mode::Phone}) {
            const kobalog::QsoChoice anyDay = choiceOf(contest, mode);
            std::vector<std::optional<kobalog::Date>> days = {std::nullopt};
            int dayTotal = 0;
            for (const kobalog::DayCount& day : kobalog::daysOf(records, anyDay)) {
                FUZZ_CHECK(day.qsos > 0);
                dayTotal += day.qsos;
                if (days.size() < 4) {
                    days.emplace_back(day.day);
                }
            }
            for (const std::optional<kobalog::Date>& day : days) {
                kobalog::AdifRecords copy = records;
                const kobalog::ImportedLog log =
                    kobalog::takeQsos(copy, choiceOf(contest, mode, day));
                int taken = static_cast<int>(log.rows.size());
                for (int leftOut : log.leftOut) {
                    taken += leftOut;
                }
                FUZZ_CHECK(taken == static_cast<int>(records.qsos.size()));
                if (!day) {
                    FUZZ_CHECK(static_cast<int>(log.rows.size()) == dayTotal);
                }
                // A frequency that could not be read comes in empty, for the check to mark.
                for (const kobalog::SheetRow& row : log.rows) {
                    FUZZ_CHECK(!kobalog::isBlank(row[kobalog::kColWorkedCall]));
                    FUZZ_CHECK(row[kobalog::kColFrequency].find('.') == std::string_view::npos);
                }
                // Without a date that can be read the log keeps its own.
                FUZZ_CHECK(!log.rows.empty() || log.date.empty());
                if (!log.date.empty()) {
                    FUZZ_CHECK(kobalog::tryParseDate(log.date).has_value());
                }
                FUZZ_CHECK(!kobalog::importSummary(log, records).empty());
            }
        }
    }
}

// The bytes as a log file, loaded onto the sheet as the window loads one.
void checkLoadedLog(std::string_view bytes) {
    const kobalog::ParsedLog log = kobalog::parseCabrilloLog(kobalog::splitLines(bytes));
    kobalog::LogSheet sheet;
    kobalog::Cursor cursor;
    kobalog::replaceQsos(sheet, cursor, log.qsos);
    const kobalog::StationSetup station{
        .contest = log.contest,
        .mode = log.mode ? std::string(kobalog::modeText(*log.mode)) : "",
        .callsign = log.callsign,
        .operators = log.operators,
        .date = log.date};
    checkExport(station, sheet);
}

// The bytes cut at line feeds: contest, callsign, operators, mode, date, then cells row by row.
void checkRawCells(std::string_view bytes) {
    std::vector<std::string> parts;
    while (!bytes.empty() && parts.size() < 5 + 9 * 8) {
        const std::size_t end = bytes.find('\n');
        parts.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    parts.resize(std::max<std::size_t>(parts.size(), 5));
    const kobalog::StationSetup station{.contest = parts[0],
                                        .mode = parts[3],
                                        .callsign = parts[1],
                                        .operators = parts[2],
                                        .date = parts[4]};
    kobalog::LogSheet sheet;
    for (std::size_t i = 5; i < parts.size(); ++i) {
        const int index = static_cast<int>(i - 5);
        const int row = index / (kColumnCount - 1);
        sheet.setCell(kColFrequency + index % (kColumnCount - 1), row, parts[i]);
        sheet.setRowCount(row + 1);
    }
    checkExport(station, sheet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkLoadedLog(bytes);
    checkRawCells(bytes);
    checkImport(bytes);
    return 0;
}
