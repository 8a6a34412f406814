/*
 * Turns station data and a log sheet into the text lines of a Cabrillo log. buildCabrilloLog puts
 * the header first, then a line for each sheet row that counts as a QSO, then the end tag. A
 * QsoDating object follows the times from row to row and supplies the date of each line. Fields
 * come from the kQsoFields table, which the reader also uses, so a change of layout there affects
 * both directions.
 */
#include "formats/cabrillo.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "contest/contests.h"
#include "formats/cabrillo_tags.h"
#include "formats/categories.h"
#include "formats/qso_line_layout.h"
#include "text/error.h"
#include "text/text.h"

// The Cabrillo writer: the header of the station data, the QSO lines and the whole log.
namespace kobalog {

namespace {

// Appends the text padded with blanks to the field width; a longer text is appended whole.
void appendField(std::string& line, std::string_view text, const QsoField& field) {
    // The subtraction is unsigned, so it is done only when the text is shorter than the field. A
    // longer text pushes the fields after it to the right, a shift the reader allows for.
    const std::size_t padding = text.size() < field.width ? field.width - text.size() : 0;
    if (!field.leftAligned) {
        line.append(padding, ' ');
    }
    line.append(text);
    if (field.leftAligned) {
        line.append(padding, ' ');
    }
}

}  // namespace

// Splits the memo at its newlines and wraps each paragraph to the width. An empty paragraph gives
// an empty line, so an empty memo returns one empty line, not none.
std::vector<std::string> soapboxLines(std::string_view memoText, std::size_t wrapColumn) {
    const std::size_t width = std::max<std::size_t>(wrapColumn, 1);
    std::vector<std::string> lines;
    std::size_t paragraphStart = 0;
    for (;;) {
        std::size_t paragraphEnd = memoText.find('\n', paragraphStart);
        const bool last = paragraphEnd == std::string_view::npos;
        if (last) {
            paragraphEnd = memoText.size();
        }
        std::string_view rest = memoText.substr(paragraphStart, paragraphEnd - paragraphStart);
        bool wrapped = false;
        while (rest.size() > width) {
            wrapped = true;
            // Break at the last blank that leaves a word on the line; a word longer than the
            // line stays whole on a line of its own, as the memo shows it.
            std::size_t firstWord = 0;
            while (firstWord < rest.size() && isBlankChar(rest[firstWord])) {
                ++firstWord;
            }
            // The loop condition keeps rest[width] inside the text. With width 10, "hello big
            // world" has 'w' at 10, so lineEnd steps back to the blank at 9, giving "hello big"
            // and then "world".
            std::size_t lineEnd = width;
            while (lineEnd > firstWord && !isBlankChar(rest[lineEnd])) {
                --lineEnd;
            }
            if (lineEnd <= firstWord) {
                lineEnd = firstWord;
                while (lineEnd < rest.size() && !isBlankChar(rest[lineEnd])) {
                    ++lineEnd;
                }
            }
            // Taken before lineEnd moves back over the blanks, so that the next line starts after
            // the whole break.
            std::size_t nextStart = lineEnd;
            // The blanks at a break vanish, as in a memo that wraps words.
            while (lineEnd > 0 && isBlankChar(rest[lineEnd - 1])) {
                --lineEnd;
            }
            while (nextStart < rest.size() && isBlankChar(rest[nextStart])) {
                ++nextStart;
            }
            lines.emplace_back(rest.substr(0, lineEnd));
            rest.remove_prefix(nextStart);
        }
        // A paragraph that wrapped with nothing left over must not add an empty line, while one
        // that was empty from the start keeps its own.
        if (!rest.empty() || !wrapped) {
            lines.emplace_back(rest);
        }
        if (last) {
            break;
        }
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

// The header has sixteen lines, or seventeen with an overlay, and values that are empty still get
// their tag. The soapbox fills exactly four lines: missing ones are left empty, and wrapped lines
// past the fourth are not written.
std::vector<std::string> cabrilloHeader(const StationSetup& station) {
    // A tag and its value, a blank between them; "OPERATORS:" is written without one.
    auto line = [](HeaderField field, std::string_view value) {
        std::string text(kHeaderTags[field].tag);
        if (field != kOperatorsTag) {
            text += ' ';
        }
        return text.append(value);
    };
    const std::vector<std::string> soapbox = soapboxLines(station.soapbox);
    auto soapboxLine = [&](std::size_t index) {
        return line(kSoapboxTag, index < soapbox.size() ? soapbox[index] : std::string());
    };
    std::vector<std::string> header = {
        std::string(kStartOfLogTag) + " 3.0",
        line(kContestTag, station.contest),
        line(kCallsignTag, station.callsign),
        line(kCategoryOperatorTag, categoryOperator(station.category)),
        line(kCategoryPowerTag, cabrilloPower(station.category)),
        line(kOperatorsTag, station.operators),
        line(kNameTag, station.name),
        line(kAddressTag, station.address[0]),
        line(kAddressTag, station.address[1]),
        line(kAddressTag, station.address[2]),
        std::string(kCreatedByTag) + " Kobalog V0.01",
        line(kEmailTag, station.email),
        soapboxLine(0),
        soapboxLine(1),
        soapboxLine(2),
        soapboxLine(3),
    };
    if (const std::string overlay = cabrilloOverlay(station.category); !overlay.empty()) {
        // Index of the line after the power tag, counted in the list above; it must change if
        // lines are added or moved before it.
        constexpr std::size_t kAfterPower = 5;
        header.insert(header.begin() + kAfterPower, line(kCategoryOverlayTag, overlay));
    }
    return header;
}

namespace {

std::string qsoLineDated(const StationSetup& station, std::string_view date,
                         const LogSheet::Row& cells) {
    std::string line(kQsoTag);
    line.reserve(96);
    for (const QsoField& field : kQsoFields) {
        // This blank stands outside the field width; the reader expects it before each field.
        line += ' ';
        switch (field.source) {
            case FieldSource::kColumn:
                appendField(line, cells[static_cast<std::size_t>(field.column)], field);
                break;
            case FieldSource::kMode:
                appendField(line, station.mode, field);
                break;
            case FieldSource::kDate:
                appendField(line, date, field);
                break;
            case FieldSource::kOwnCall:
                appendField(line, station.callsign, field);
                break;
        }
    }
    return line;
}

}  // namespace

// Dates the line with the station's date whichever row is asked for; only buildCabrilloLog moves
// the date on past midnight.
std::string qsoLine(const StationSetup& station, const LogSheet& sheet, int row) {
    return qsoLineDated(station, station.date, sheet.rowCells(row));
}

// A date that can't be parsed leaves date_ empty, and next then returns the contest date's text
// unchanged for every QSO.
QsoDating::QsoDating(std::string_view contestDate) : contestDate_(contestDate) {
    try {
        date_ = parseDate(contestDate);
    } catch (const Error&) {
        date_.reset();
    }
}

// Must be called once per QSO in log order, since each time is compared with the one before. An
// unreadable time counts as -1 and is stored too, so neither it nor the QSO after it can move the
// date.
std::string_view QsoDating::next(std::string_view timeCell) {
    const int minutes = minutesOfDay(timeCell).value_or(-1);
    if (date_ && previousMinutes_ >= 0 && minutes >= 0 &&
        crossesMidnight(previousMinutes_, minutes)) {
        ++daysLater_;
        // Counted from the contest date each time, so a second midnight gives that date plus two
        // days.
        laterDate_ = dateText(addDays(*date_, daysLater_));
    }
    previousMinutes_ = minutes;
    return daysLater_ == 0 ? std::string_view(contestDate_) : std::string_view(laterDate_);
}

// Entry i of qsoRows is the sheet row of the i-th QSO line, which links a line of the log back to
// its row.
BuiltLog buildCabrilloLog(const StationSetup& station, const LogSheet& sheet) {
    BuiltLog log;
    log.lines = cabrilloHeader(station);
    // Room for a line of every row, so that the lines are never moved while the log grows.
    const auto rowCount = static_cast<std::size_t>(sheet.rowCount());
    log.lines.reserve(log.lines.size() + rowCount + 1);
    log.qsoRows.reserve(rowCount);
    QsoDating dating(station.date);
    for (int row = 0; row < sheet.rowCount(); ++row) {
        if (isQsoRow(sheet, row)) {
            const LogSheet::Row& cells = sheet.rowCells(row);
            log.lines.push_back(qsoLineDated(station, dating.next(cells[kColTime]), cells));
            log.qsoRows.push_back(row);
        }
    }
    log.lines.emplace_back(kEndOfLogTag);
    return log;
}

}  // namespace kobalog
