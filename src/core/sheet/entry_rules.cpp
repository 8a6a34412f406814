#include "sheet/entry_rules.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "contest/contest_rules.h"
#include "contest/contests.h"
#include "text/text.h"

namespace kobalog {

namespace {

// Time column with "AutoUpdate": the clock when it runs, else the time of the row above.
void applyTimeRule(LogSheet& sheet, int row, const EntrySettings& settings) {
    if (settings.realtime) {
        sheet.setCell(kColTime, row, settings.utcTimeText);
    } else if (row > 0 && isBlank(sheet.cell(kColTime, row))) {
        sheet.setCell(kColTime, row, sheet.cell(kColTime, row - 1));
    }
}

// Writes the serial after the row above's into a blank serial cell; a serial above that is no
// number leaves the cell blank, for the log check to mark.
void numberBlankSerial(LogSheet& sheet, int row) {
    if (!isBlank(sheet.cell(kColSentSerial, row))) {
        return;
    }
    if (const std::optional<std::int32_t> previous =
            parseInteger(sheet.cell(kColSentSerial, row - 1))) {
        sheet.setCell(kColSentSerial, row, serialText(std::int64_t{*previous} + 1));
    }
}

// Serial of a row filled by one FastLogging Enter: row 0 always starts the count at 1.
void applyFastLoggingSerialRule(LogSheet& sheet, int row) {
    if (row == 0) {
        sheet.setCell(kColSentSerial, row, serialText(1));
    } else {
        numberBlankSerial(sheet, row);
    }
}

// Serial column with "AutoUpdate": numbered as FastLogging numbers it, a typed serial kept.
void applySerialColumnRule(LogSheet& sheet, int row) {
    if (row == 0) {
        if (isBlank(sheet.cell(kColSentSerial, row))) {
            sheet.setCell(kColSentSerial, row, serialText(1));
        }
    } else {
        numberBlankSerial(sheet, row);
    }
}

// A sent region copied from the paper log is the operator's, as a report is: only an empty cell
// gets the own region, and the log check marks one that differs from it.
void fillBlankRegion(LogSheet& sheet, int row, const EntrySettings& settings) {
    if (isBlank(sheet.cell(kColSentRegion, row))) {
        sheet.setCell(kColSentRegion, row, settings.station.ownRegion());
    }
}

// Serial and region in one go (the caller has written the report), then on to the callsign.
void fillSentExchange(LogSheet& sheet, Cursor& cursor, const EntrySettings& settings) {
    const int row = cursor.row;
    applyFastLoggingSerialRule(sheet, row);
    fillBlankRegion(sheet, row, settings);
    setCurrentCell(sheet, cursor, kColWorkedCall, row);
}

// A row left without a frequency that is a number gives the new row none: the log check marks
// it, and no band default is made up for a QSO copied from paper.
void openNextRow(LogSheet& sheet, Cursor& cursor, const EntrySettings& settings) {
    const int row = cursor.row;
    if (sheet.rowCount() <= row + 1) {
        sheet.setRowCount(sheet.rowCount() + 1);
    }
    setCurrentCell(sheet, cursor, kColRcvdRegion, row + 1);
    const std::string_view previous = sheet.cell(kColFrequency, row);
    if (settings.autoUpdate && isBlank(sheet.cell(kColFrequency, row + 1)) &&
        parseInteger(previous)) {
        std::string frequency = carryOverFrequency(settings.band, previous);
        sheet.setCell(kColFrequency, row + 1, std::move(frequency));
    }
    setCurrentCell(sheet, cursor, settings.fastLogging ? kColTime : kColFrequency, row + 1);
}

}  // namespace

std::string bandDefaultFrequency(Band band) {
    return std::to_string(band == Band::M40 ? kBand40Default : kBand80Default);
}

std::string carryOverFrequency(Band band, std::string_view previousFrequency) {
    const std::int32_t previous = readInteger(previousFrequency);
    if (band == Band::M80 && previous > kBand80CarryLimit) {
        return bandDefaultFrequency(band);
    }
    if (band == Band::M40 && previous < kBand40.low) {
        return bandDefaultFrequency(band);
    }
    return std::string(previousFrequency);
}

std::string nextSerial(std::string_view previousSerial) {
    return serialText(static_cast<std::int64_t>(readInteger(previousSerial)) + 1);
}

namespace {

// A report copied from the paper log is the operator's; only an empty cell gets the default.
void fillBlankReport(LogSheet& sheet, int column, int row, const EntrySettings& settings) {
    if (isBlank(sheet.cell(column, row))) {
        sheet.setCell(column, row, settings.station.defaultReport);
    }
}

}  // namespace

void applyEnter(LogSheet& sheet, Cursor& cursor, const EntrySettings& settings) {
    const int row = cursor.row;
    const bool autoUpdate = settings.autoUpdate;
    const bool fastLogging = autoUpdate && settings.fastLogging;
    switch (cursor.column) {
        case kColFrequency:
            if (autoUpdate && isBlank(sheet.cell(kColFrequency, row))) {
                sheet.setCell(kColFrequency, row, bandDefaultFrequency(settings.band));
            }
            setCurrentCell(sheet, cursor, kColTime, row);
            break;
        case kColTime:
            if (autoUpdate) {
                applyTimeRule(sheet, row, settings);
            }
            if (fastLogging) {
                fillBlankReport(sheet, kColSentReport, row, settings);
                fillSentExchange(sheet, cursor, settings);
            } else {
                setCurrentCell(sheet, cursor, kColSentReport, row);
            }
            break;
        case kColSentReport:
            if (autoUpdate) {
                fillBlankReport(sheet, kColSentReport, row, settings);
            }
            if (fastLogging) {
                fillSentExchange(sheet, cursor, settings);
            } else {
                setCurrentCell(sheet, cursor, kColSentSerial, row);
            }
            break;
        case kColSentSerial:
            if (autoUpdate) {
                applySerialColumnRule(sheet, row);
            }
            setCurrentCell(sheet, cursor, kColSentRegion, row);
            break;
        case kColSentRegion:
            if (autoUpdate) {
                fillBlankRegion(sheet, row, settings);
            }
            setCurrentCell(sheet, cursor, kColWorkedCall, row);
            break;
        case kColWorkedCall:
            setCurrentCell(sheet, cursor, kColRcvdReport, row);
            break;
        case kColRcvdReport:
            if (autoUpdate) {
                fillBlankReport(sheet, kColRcvdReport, row, settings);
            }
            setCurrentCell(sheet, cursor, kColRcvdSerial, row);
            break;
        case kColRcvdSerial:
            if (autoUpdate) {
                // A blank received number keeps the cursor here until one is typed.
                if (isBlank(sheet.cell(kColRcvdSerial, row))) {
                    return;
                }
                sheet.setCell(kColRcvdSerial, row, threeDigitForm(sheet.cell(kColRcvdSerial, row)));
            }
            setCurrentCell(sheet, cursor, kColRcvdRegion, row);
            break;
        case kColRcvdRegion:
            openNextRow(sheet, cursor, settings);
            break;
        default:
            break;
    }
}

namespace {

// The digits and the capitals A-Z of an exchange, every other character left out.
Exchange exchangeParts(std::string_view text) {
    Exchange exchange;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            exchange.number += c;
        } else if (c >= 'A' && c <= 'Z') {
            exchange.region += c;
        }
    }
    return exchange;
}

}  // namespace

std::optional<Exchange> splitExchange(std::string_view text) {
    Exchange exchange = exchangeParts(text);
    if (exchange.number.empty() || exchange.region.size() != 2) {
        return std::nullopt;
    }
    return exchange;
}

ExchangeFault exchangeFault(std::string_view text) {
    const Exchange parts = exchangeParts(text);
    if (parts.number.empty()) {
        return ExchangeFault::NoNumber;
    }
    if (parts.region.empty()) {
        return ExchangeFault::NoRegion;
    }
    return parts.region.size() == 2 ? ExchangeFault::None : ExchangeFault::RegionNotTwoLetters;
}

std::string exchangeProblem(std::string_view text) {
    if (splitExchange(text)) {
        return {};
    }
    const Exchange parts = exchangeParts(text);
    // Appended piece by piece: GCC 12 at -O3 warns of an overlap (-Wrestrict) in "'" + string.
    std::string typed(1, '\'');
    typed.append(trimmedView(text));
    typed.push_back('\'');
    if (parts.number.empty()) {
        return "The exchange " + typed +
               " has no received number: type the number and the region code, as 15PP";
    }
    if (parts.region.empty()) {
        return "The exchange " + typed +
               " has no region code: type the number and the two-letter region code, as 15PP";
    }
    return "The region code " + parts.region + " of the exchange " + typed +
           " is not two letters: type the number and the two-letter region code, as 15PP";
}

std::optional<Band> bandOfLastQso(const LogSheet& sheet) {
    for (int row = sheet.rowCount() - 1; row >= 0; --row) {
        if (!isQsoRow(sheet, row)) {
            continue;
        }
        const std::optional<std::int32_t> kHz = parseInteger(sheet.cell(kColFrequency, row));
        if (kHz && *kHz >= kBand80.low && *kHz <= kBand80.high) {
            return Band::M80;
        }
        if (kHz && *kHz >= kBand40.low && *kHz <= kBand40.high) {
            return Band::M40;
        }
    }
    return std::nullopt;
}

namespace {

// Returns true when any of the row's cells from `firstColumn` to the last is not blank.
bool holdsTextFrom(const LogSheet& sheet, int row, int firstColumn) {
    const LogSheet::Row& cells = sheet.rowCells(row);
    for (int column = firstColumn; column < kColumnCount; ++column) {
        if (!isBlank(cells[static_cast<std::size_t>(column)])) {
            return true;
        }
    }
    return false;
}

// The sent serial of a QSO logged into `row`: after the last row above with a serial. Without
// one, the row above is read as before, and its blank serial is the error the operator sees.
// The serial after the last one above; the count starts at 001 when no row above has one. A
// serial above that is no number numbers nothing: the cell stays empty for the log check to mark,
// since no error box may stop a QSO being logged.
std::string loggedQsoSerial(const LogSheet& sheet, int row) {
    for (int above = row - 1; above >= 0; --above) {
        const std::string_view serial = sheet.cell(kColSentSerial, above);
        if (!isBlank(serial)) {
            const std::optional<std::int32_t> previous = parseInteger(serial);
            return previous ? serialText(std::int64_t{*previous} + 1) : std::string();
        }
    }
    return serialText(1);
}

// Moves columns 1 to 9 of `row` and of every stored row below it down one row, leaving `row`
// empty. The row count grows by one.
void moveRowsDown(LogSheet& sheet, int row) {
    for (int from = sheet.storedRowCount() - 1; from >= row; --from) {
        for (int column = kColFrequency; column < kColumnCount; ++column) {
            sheet.setCell(column, from + 1, sheet.cell(column, from));
        }
    }
    for (int column = kColFrequency; column < kColumnCount; ++column) {
        sheet.setCell(column, row, {});
    }
    sheet.setRowCount(std::max(sheet.rowCount(), row) + 1);
}

}  // namespace

LoggedQsoPlace loggedQsoPlace(const LogSheet& sheet) {
    int lastWithFrequency = -1;
    for (int row = sheet.rowCount() - 1; row >= 0; --row) {
        if (!sheet.cell(kColFrequency, row).empty()) {
            lastWithFrequency = row;
            break;
        }
    }
    if (lastWithFrequency >= 0 && !isBlank(sheet.cell(kColFrequency, lastWithFrequency)) &&
        !holdsTextFrom(sheet, lastWithFrequency, kColTime)) {
        return {lastWithFrequency, true, false};
    }
    const int row = lastWithFrequency + 1;
    return {row, false, holdsTextFrom(sheet, row, kColFrequency)};
}

int loggedQsoRow(const LogSheet& sheet) {
    return loggedQsoPlace(sheet).row;
}

LoggedQsoPlace addLoggedQso(LogSheet& sheet, const LoggedQso& qso, const EntrySettings& settings) {
    const LoggedQsoPlace place = loggedQsoPlace(sheet);
    const int row = place.row;
    const std::string serial = loggedQsoSerial(sheet, row);
    auto frequency = [&] {
        if (place.keepsFrequency) {
            return std::string(sheet.cell(kColFrequency, row));
        }
        // A frequency above that is no number gives the band's own: a QSO logged live is on
        // the band chosen, and the log check marks the row above.
        const std::string_view above = row == 0 ? std::string_view() : sheet.cell(kColFrequency, row - 1);
        return parseInteger(above) ? carryOverFrequency(settings.band, above)
                                   : bandDefaultFrequency(settings.band);
    };
    std::string frequencyText;
    if (place.movesRowsDown) {
        frequencyText = frequency();  // before any row moves
        moveRowsDown(sheet, row);
    } else {
        if (row == sheet.rowCount()) {
            sheet.setRowCount(sheet.rowCount() + 1);
        }
        frequencyText = frequency();
    }
    sheet.setCell(kColFrequency, row, frequencyText);
    sheet.setCell(kColTime, row, qso.time);
    sheet.setCell(kColSentReport, row, settings.station.defaultReport);
    sheet.setCell(kColSentSerial, row, serial);
    sheet.setCell(kColSentRegion, row, settings.station.ownRegion());
    // Space passes from the call to the exchange and stays in the field, never in the log.
    sheet.setCell(kColWorkedCall, row, trimmedView(qso.call));
    sheet.setCell(kColRcvdReport, row, settings.station.defaultReport);
    sheet.setCell(kColRcvdSerial, row, qso.number);
    sheet.setCell(kColRcvdRegion, row, qso.region);
    return place;
}

ExchangeKeyOutcome exchangeKey(unsigned char character, std::string_view exchangeText,
                               std::string_view callText) {
    ExchangeKeyOutcome outcome;
    if (character == ' ' && exchangeText.size() < 2) {
        outcome.focusCallField = true;
    }
    if (character >= 'A' && exchangeText.size() < 4 &&
        exchangeText.find(' ') == std::string_view::npos) {
        outcome.echo = std::string(exchangeText);
    }
    if (character == '\r') {
        if (callText.size() < 3) {
            outcome.focusCallField = true;
        } else if (exchangeText.size() >= 3) {
            outcome.submit = true;
        }
    }
    return outcome;
}

bool callKeyMovesToExchange(unsigned char character) {
    return character == ' ' || character == '\r';
}

namespace {

constexpr int kBackspaceCode = 8;
constexpr int kEnterCode = 13;

bool isDigitCode(int code) {
    return code >= '0' && code <= '9';
}

}  // namespace

int typedCode(const TypedKey& key) {
    if (key.control && key.letterKey >= 0 && key.letterKey < 26) {
        return key.letterKey + 1;
    }
    if (key.backspace) {
        return kBackspaceCode;
    }
    if (key.enter) {
        return kEnterCode;
    }
    if (key.firstCharacter == 0) {
        return -1;
    }
    const int code = cp1252OfUnicode(key.firstCharacter);
    return code >= 0 ? code : static_cast<int>(key.firstCharacter);
}

ReportKeyOutcome reportKey(int code, bool deleteKey, std::size_t textLength) {
    if (code < 0 || deleteKey) {
        return {};  // no character: cursor keys and the like
    }
    const bool takes = code == kBackspaceCode || (isDigitCode(code) && textLength < 3);
    return {code, !takes};
}

DateKeyOutcome dateKey(int code, DateField field, std::size_t textLength) {
    if (code < 0) {
        return {};
    }
    if (code == kEnterCode) {
        return {true, field != DateField::Day};
    }
    if (code == kBackspaceCode) {
        return {};
    }
    const std::size_t maxLength = field == DateField::Year ? 4 : 2;
    return {!(isDigitCode(code) && textLength < maxLength), false};
}

}  // namespace kobalog
