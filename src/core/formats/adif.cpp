#include "formats/adif.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "contest/contest_rules.h"
#include "contest/contests.h"
#include "formats/file_names.h"
#include "sheet/row_name.h"
#include "text/clock.h"
#include "text/error.h"
#include "text/text.h"

// Field names, data types and enumeration values follow the ADIF 3.1.4 standard document
// (https://adif.org.uk/314/ADIF_314.htm); the fields written here are unchanged in the later 3.1
// releases, whose field table (3.1.7) they were checked against: CALL, RST_SENT, RST_RCVD,
// STX_STRING, SRX_STRING, STATION_CALLSIGN, OPERATOR (String), QSO_DATE (Date, YYYYMMDD, year
// 1930 or later), TIME_ON (Time, HHMM or HHMMSS), FREQ (Number, MHz), BAND, MODE (Enumeration),
// STX, SRX (Integer, 0 or more), CONTEST_ID (String, from the Contest_ID enumeration where one
// fits); header CREATED_TIMESTAMP "YYYYMMDD HHMMSS" in UTC.
namespace kobalog {

namespace {

constexpr std::string_view kAdifVersion = "3.1.4";
constexpr std::string_view kProgramId = "Kobalog";
// ADIF's Date type begins in 1930.
constexpr int kFirstAdifYear = 1930;

// ADI's String type: the ASCII characters 32 to 126.
bool isPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

std::string digits(int value, int width) {
    std::array<char, 16> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), end);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return text;
}

// "<NAME:length>value", the length in bytes and in decimal whatever the locale.
void appendField(std::string& record, std::string_view name, std::string_view value) {
    record += '<';
    record += name;
    record += ':';
    record += digits(static_cast<int>(value.size()), 1);
    record += '>';
    record += value;
    record += ' ';
}

std::string createdTimestamp(std::chrono::system_clock::time_point created) {
    const auto day = std::chrono::floor<std::chrono::days>(created);
    const std::chrono::year_month_day date(day);
    const TimeOfDay time = utcTimeOfDay(created);
    return digits(static_cast<int>(date.year()), 4) +
           digits(static_cast<int>(static_cast<unsigned>(date.month())), 2) +
           digits(static_cast<int>(static_cast<unsigned>(date.day())), 2) + ' ' +
           digits(time.hour, 2) + digits(time.minute, 2) + digits(time.second, 2);
}

// QSO_DATE of the contest date text "yyyy-MM-dd", or "" when it is not such a date.
std::string adifDate(std::string_view dateText) {
    try {
        const Date date = parseDate(trim(dateText));
        if (date.year < kFirstAdifYear || date.year > 9999) {
            return {};
        }
        return digits(date.year, 4) + digits(date.month, 2) + digits(date.day, 2);
    } catch (const Error&) {
        return {};
    }
}

// TIME_ON of a time cell: HHMM (or HHMMSS) of a real time of day, else "".
std::string adifTime(std::string_view cell) {
    const std::string time = trim(cell);
    if ((time.size() != 4 && time.size() != 6) || !isAllDigits(time)) {
        return {};
    }
    auto pair = [&](std::size_t at) { return (time[at] - '0') * 10 + (time[at + 1] - '0'); };
    const bool valid = pair(0) <= 23 && pair(2) <= 59 && (time.size() == 4 || pair(4) <= 59);
    return valid ? time : std::string();
}

std::string adifMode(std::string_view modeText) {
    const auto mode = parseMode(modeText);
    if (!mode) {
        return {};
    }
    return *mode == Mode::Cw ? "CW" : "SSB";
}

// CONTEST_ID: ADIF's enumeration value for the contests it lists, else the contest text.
std::string contestId(std::string_view contest, Mode mode) {
    if (const char* id = contestRules(contest, mode).adifContestId) {
        return id;
    }
    return trim(contest);
}

// The operators text when it names one call (no blank or comma inside), else "".
std::string singleOperator(std::string_view operators) {
    const std::string trimmed = trim(operators);
    const bool single = std::none_of(trimmed.begin(), trimmed.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == ',';
    });
    return single ? trimmed : std::string();
}

// The exchange as the Cabrillo line gives it: serial and region, one blank between.
std::string exchangeText(std::string_view serial, std::string_view region) {
    std::string text = trim(serial);
    const std::string trimmedRegion = trim(region);
    if (!text.empty() && !trimmedRegion.empty()) {
        text += ' ';
    }
    return text + trimmedRegion;
}

// A frequency cell split into its kHz digits and their fraction, or nothing.
struct Kilohertz {
    std::string whole;     // without leading zeros; "0" for zero
    std::string fraction;  // without trailing zeros
};

std::optional<Kilohertz> readKilohertz(std::string_view cell) {
    const std::string text = trim(cell);
    const std::size_t separator = text.find_first_of(".,");
    const std::string_view textView(text);
    const std::string_view whole = textView.substr(0, separator);
    const std::string_view fraction =
        separator == std::string::npos ? std::string_view() : textView.substr(separator + 1);
    if (!isAllDigits(whole) || !std::all_of(fraction.begin(), fraction.end(), isDigit)) {
        return std::nullopt;
    }
    Kilohertz khz;
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    khz.whole =
        firstNonZero == std::string_view::npos ? "0" : std::string(whole.substr(firstNonZero));
    const std::size_t lastNonZero = fraction.find_last_not_of('0');
    khz.fraction = lastNonZero == std::string_view::npos
                       ? std::string()
                       : std::string(fraction.substr(0, lastNonZero + 1));
    return khz;
}

struct BandLimits {
    const char* name;
    std::uint64_t lowKhz;
    std::uint64_t highKhz;
};

// The amateur bands of ADIF's Band enumeration from 160 m to 70 cm, limits included.
constexpr std::array<BandLimits, 14> kBands = {{
    {"160m", 1800, 2000},
    {"80m", kBand80.low, kBand80.high},
    {"60m", 5060, 5450},
    {"40m", kBand40.low, kBand40.high},
    {"30m", 10100, 10150},
    {"20m", 14000, 14350},
    {"17m", 18068, 18168},
    {"15m", 21000, 21450},
    {"12m", 24890, 24990},
    {"10m", 28000, 29700},
    {"6m", 50000, 54000},
    {"4m", 70000, 71000},
    {"2m", 144000, 148000},
    {"70cm", 420000, 450000},
}};

// Writes the fields of one record and notes those it must leave out.
class RecordWriter {
public:
    RecordWriter(int row, std::vector<LeftOutField>& leftOut) : row_(row), leftOut_(leftOut) {}

    // A String field: the trimmed text, unless it is empty or not ASCII.
    void text(std::string_view name, std::string_view value) {
        const std::string trimmed = trim(value);
        if (trimmed.empty()) {
            return;
        }
        if (!isPrintableAscii(trimmed)) {
            leaveOut(name, LeftOutReason::kNotAscii);
            return;
        }
        appendField(record_, name, trimmed);
    }

    // A field of another type: `converted` is the source in the field's form, "" when the
    // source is not of that type.
    void typed(std::string_view name, std::string_view source, std::string_view converted) {
        const std::string trimmed = trim(source);
        if (trimmed.empty()) {
            return;
        }
        if (!isPrintableAscii(trimmed)) {
            leaveOut(name, LeftOutReason::kNotAscii);
        } else if (converted.empty()) {
            leaveOut(name, LeftOutReason::kInvalid);
        } else {
            appendField(record_, name, converted);
        }
    }

    // A field that is written only when the source already has the field's form.
    void ifValid(std::string_view name, std::string_view value) {
        if (!value.empty()) {
            appendField(record_, name, value);
        }
    }

    void leaveOut(std::string_view name, LeftOutReason reason) {
        leftOut_.push_back({row_, std::string(name), reason});
    }

    std::string finish() { return std::move(record_) + "<EOR>"; }

private:
    int row_;
    std::vector<LeftOutField>& leftOut_;
    std::string record_;
};

// The values every record takes from outside the log sheet, converted once.
struct SharedValues {
    std::string date;
    std::string mode;
    std::string stationCall;
    std::string singleOperator;
    std::string operators;
    std::string contestId;
};

// The ADIF numbers of a serial cell: its digits, or "" for a text that is no serial.
std::string serialNumberText(const std::string& serial) {
    return isAllDigits(serial) ? serial : std::string();
}

std::string record(const SharedValues& shared, const StationSetup& station, const LogSheet& sheet,
                   int row, std::string_view date, std::vector<LeftOutField>& leftOut) {
    RecordWriter writer(row, leftOut);
    auto cell = [&](int column) -> std::string_view { return sheet.cell(column, row); };
    writer.text(adifName(AdifField::Call), cell(kColWorkedCall));
    writer.typed(adifName(AdifField::QsoDate), date,
                 date == station.date ? shared.date : adifDate(date));
    writer.typed(adifName(AdifField::TimeOn), cell(kColTime), adifTime(cell(kColTime)));
    const std::string frequency = frequencyInMegahertz(cell(kColFrequency));
    writer.typed(adifName(AdifField::Freq), cell(kColFrequency), frequency);
    if (!frequency.empty()) {
        const std::string band = bandOfFrequency(cell(kColFrequency));
        if (band.empty()) {
            writer.leaveOut(adifName(AdifField::Band), LeftOutReason::kInvalid);
        } else {
            writer.ifValid(adifName(AdifField::Band), band);
        }
    }
    writer.typed(adifName(AdifField::Mode), station.mode, shared.mode);
    writer.text(adifName(AdifField::RstSent), cell(kColSentReport));
    writer.text(adifName(AdifField::RstRcvd), cell(kColRcvdReport));
    const std::string sentSerial = trim(cell(kColSentSerial));
    const std::string receivedSerial = trim(cell(kColRcvdSerial));
    writer.typed(adifName(AdifField::Stx), sentSerial, serialNumberText(sentSerial));
    writer.typed(adifName(AdifField::Srx), receivedSerial, serialNumberText(receivedSerial));
    writer.text(adifName(AdifField::StxString), exchangeText(sentSerial, cell(kColSentRegion)));
    writer.text(adifName(AdifField::SrxString), exchangeText(receivedSerial, cell(kColRcvdRegion)));
    writer.text(adifName(AdifField::StationCallsign), shared.stationCall);
    if (shared.singleOperator.empty() && !isBlank(shared.operators)) {
        writer.leaveOut(adifName(AdifField::Operator),
                        LeftOutReason::kInvalid);  // several operators
    }
    writer.text(adifName(AdifField::Operator), shared.singleOperator);
    writer.text(adifName(AdifField::ContestId), shared.contestId);
    return writer.finish();
}

AdifText heading(const LeftOutField& field) {
    using M = AdifMessage;
    if (field.field == kWholeQso) {
        return {M::QsoCallNotAscii, {field.field}};
    }
    if (field.reason == LeftOutReason::kNotAscii) {
        return {M::FieldNotAscii, {field.field}};
    }
    if (field.field == "OPERATOR") {
        return {M::MoreThanOneOperator, {field.field}};
    }
    return {field.field == "BAND" ? M::OutsideBands : M::NotValidValue, {field.field}};
}

}  // namespace

AdifLog buildAdifLog(const StationSetup& station, const LogSheet& sheet,
                     std::chrono::system_clock::time_point created,
                     std::string_view programVersion) {
    AdifLog log;
    log.lines = {"Kobalog ADIF export"};
    auto headerField = [&](std::string_view name, std::string_view value) {
        std::string line;
        appendField(line, name, value);
        line.pop_back();
        log.lines.push_back(std::move(line));
    };
    headerField("ADIF_VER", kAdifVersion);
    headerField("PROGRAMID", kProgramId);
    if (isPrintableAscii(programVersion) && !programVersion.empty()) {
        headerField("PROGRAMVERSION", programVersion);
    }
    headerField("CREATED_TIMESTAMP", createdTimestamp(created));
    log.lines.emplace_back("<EOH>");

    const SharedValues shared{adifDate(station.date),
                              adifMode(station.mode),
                              station.callsign,
                              singleOperator(station.operators),
                              std::string(station.operators),
                              contestId(station.contest, station.logMode())};
    // Dated as the Cabrillo log dates its lines, the QSOs left out included.
    QsoDating dating(station.date);
    for (int row = 0; row < sheet.rowCount(); ++row) {
        if (!isQsoRow(sheet, row)) {
            continue;
        }
        const std::string_view date = dating.next(sheet.cell(kColTime, row));
        // A record without CALL is of no use in a logbook: the QSO stays out and is listed.
        if (!isPrintableAscii(trim(sheet.cell(kColWorkedCall, row)))) {
            log.leftOut.push_back({row, std::string(kWholeQso), LeftOutReason::kNotAscii});
            continue;
        }
        log.lines.push_back(record(shared, station, sheet, row, date, log.leftOut));
        ++log.recordCount;
    }
    return log;
}

std::string frequencyInMegahertz(std::string_view kilohertz) {
    const std::optional<Kilohertz> khz = readKilohertz(kilohertz);
    if (!khz) {
        return {};
    }
    constexpr std::size_t kKhzDigits = 3;
    std::string whole = khz->whole;
    if (whole.size() <= kKhzDigits) {
        whole.insert(0, kKhzDigits + 1 - whole.size(), '0');
    }
    const std::size_t point = whole.size() - kKhzDigits;
    return whole.substr(0, point) + '.' + whole.substr(point) + khz->fraction;
}

std::string bandOfFrequency(std::string_view kilohertz) {
    const std::optional<Kilohertz> khz = readKilohertz(kilohertz);
    // Nine digits of kHz lie far above every band listed.
    if (!khz || khz->whole.size() > 9) {
        return {};
    }
    std::uint64_t whole = 0;
    std::from_chars(khz->whole.data(), khz->whole.data() + khz->whole.size(), whole);
    for (const BandLimits& band : kBands) {
        const bool aboveLow = whole >= band.lowKhz;
        const bool belowHigh =
            whole < band.highKhz || (whole == band.highKhz && khz->fraction.empty());
        if (aboveLow && belowHigh) {
            return band.name;
        }
    }
    return {};
}

std::vector<AdifLine> leftOutSummaryTexts(const LogSheet& sheet,
                                          const std::vector<LeftOutField>& leftOut, int recordCount,
                                          std::size_t rowsShown) {
    // Grouped by field and reason, in the order they first occur.
    std::vector<std::pair<AdifText, std::vector<int>>> groups;
    std::map<std::string, std::size_t> groupIndex;
    for (const LeftOutField& field : leftOut) {
        AdifText title = heading(field);
        const std::string key = englishText(title);
        const auto [place, added] = groupIndex.try_emplace(key, groups.size());
        if (added) {
            groups.emplace_back(std::move(title), std::vector<int>());
        }
        groups[place->second].second.push_back(field.row);
    }
    std::vector<AdifLine> lines;
    for (const auto& [title, rows] : groups) {
        const bool wholeQsos = title.message == AdifMessage::QsoCallNotAscii;
        if (!wholeQsos && recordCount > 1 && static_cast<int>(rows.size()) == recordCount) {
            lines.push_back({title, {AdifMessage::EveryQso, {}}});
            continue;
        }
        const std::size_t shown = std::min(rows.size(), std::max<std::size_t>(rowsShown, 1));
        std::string names;
        for (std::size_t i = 0; i < shown; ++i) {
            names += (i == 0 ? "" : ", ") + rowName(sheet, rows[i]);
        }
        if (shown < rows.size()) {
            lines.push_back({title,
                             {AdifMessage::RowsAndMore,
                              {names, digits(static_cast<int>(rows.size() - shown), 1)}}});
        } else {
            lines.push_back(
                {title, {rows.size() == 1 ? AdifMessage::OneRow : AdifMessage::Rows, {names}}});
        }
    }
    return lines;
}

std::vector<std::string> leftOutSummary(const LogSheet& sheet,
                                        const std::vector<LeftOutField>& leftOut, int recordCount,
                                        std::size_t rowsShown) {
    std::vector<std::string> lines;
    for (const AdifLine& line : leftOutSummaryTexts(sheet, leftOut, recordCount, rowsShown)) {
        lines.push_back(englishText(line));
    }
    return lines;
}

std::string adifFileName(std::string_view defaultLogName) {
    std::string name = portableFileName(defaultLogName);
    constexpr std::string_view kLogExtension = ".log";
    if (name.ends_with(kLogExtension)) {
        name.resize(name.size() - kLogExtension.size());
    }
    return name + ".adi";
}

}  // namespace kobalog
