#include "crosscheck/received_logs.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "formats/cabrillo.h"
#include "text/clock.h"
#include "text/error.h"
#include "text/file_path.h"
#include "text/text.h"
#include "text/text_file.h"

namespace kobalog {

namespace {

// The mode of a QSO line's mode field: CW, or one of the phone modes.
std::optional<Mode> modeOfField(std::string_view field) {
    if (field == "CW") {
        return Mode::Cw;
    }
    for (std::string_view phone : {"PH", "SSB", "USB", "LSB", "FM", "AM"}) {
        if (field == phone) {
            return Mode::Phone;
        }
    }
    return std::nullopt;
}

// The first blank-separated fields of a line, up to `count` of them.
std::vector<std::string_view> firstFields(std::string_view text, std::size_t count) {
    std::vector<std::string_view> fields = splitTokens(text);
    fields.resize(std::min(fields.size(), count));
    return fields;
}

// The value of a QSO line as the loader takes it: after "QSO:" at the line's start (blanks
// before it allowed), not blanks only.
std::optional<std::string_view> qsoLineValue(std::string_view line) {
    const std::string_view text = trimmedView(line);
    if (!text.starts_with("QSO:")) {
        return std::nullopt;
    }
    const std::string_view value = text.substr(4);
    if (isBlank(value)) {
        return std::nullopt;
    }
    return value;
}

// The group of the results a log is entered in, from its category tags as the NRAU robot reads
// them: CHECKLOG, MULTI-OP, or a single operator's power (HIGH when none is given).
std::string categoryOf(std::span<const std::string_view> lines) {
    int cursor = 0;
    const std::string op = toCapitals(findTag(lines, "CATEGORY-OPERATOR:", cursor));
    std::string power = toCapitals(findTag(lines, "CATEGORY-POWER:", cursor));
    if (op == "CHECKLOG") {
        return "CHECKLOG";
    }
    if (op == "MULTI-OP") {
        return "MULTI-OP";
    }
    if (power.empty()) {
        power = "HIGH";
    }
    return "SINGLE-OP " + power;
}

std::int64_t modificationTime(const std::filesystem::path& path) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) {
        return 0;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

std::int64_t absoluteMinute(int year, int month, int day, int minuteOfDay) {
    using namespace std::chrono;
    const sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<std::int64_t>(days.time_since_epoch().count()) * 24 * 60 + minuteOfDay;
}

bool readReceivedLog(std::string_view fileName, std::vector<char> bytes, ReceivedLog& log,
                     std::string& reason) {
    TextLines text = fromUtf8IfUtf8(TextLines(std::move(bytes)));
    const std::span<const std::string_view> lines = text.lines();
    if (!isCabrilloLog(lines)) {
        reason = "not a Cabrillo log (no START-OF-LOG: or QSO: line)";
        return false;
    }
    ParsedLog parsed = parseCabrilloLog(lines);
    log.fileName = std::string(fileName);
    log.contest = parsed.contest;
    log.category = categoryOf(lines);
    log.date = trim(parsed.date);
    log.sentRegion = trim(parsed.sentRegion);
    const std::optional<Date> firstDate = tryParseDate(log.date);

    // The mode, date and own call of each QSO line, which the sheet has no cells for.
    std::vector<std::string_view> values;
    values.reserve(parsed.qsos.size());
    for (std::string_view line : lines) {
        if (const auto value = qsoLineValue(line)) {
            values.push_back(*value);
        }
    }
    std::string ownCallOfLines;
    if (!values.empty()) {
        const auto fields = firstFields(values.front(), 5);
        if (fields.size() == 5) {
            ownCallOfLines = std::string(fields[4]);
        }
    }
    log.callsign = toCapitals(trim(parsed.callsign.empty() ? ownCallOfLines : parsed.callsign));
    if (log.callsign.empty()) {
        reason = "no CALLSIGN: and no QSO line that names the station";
        return false;
    }
    if (parsed.mode) {
        log.mode = *parsed.mode;
    } else if (!values.empty()) {
        const auto fields = firstFields(values.front(), 2);
        log.mode = fields.size() == 2 ? modeOfField(fields[1]).value_or(Mode::Cw) : Mode::Cw;
    }

    std::vector<LogSheet::Row> rows;
    rows.reserve(parsed.qsos.size());
    const bool linesMatch = values.size() == parsed.qsos.size();
    for (std::size_t i = 0; i < parsed.qsos.size(); ++i) {
        LogSheet::Row& cells = parsed.qsos[i];
        if (!isQsoRow(cells)) {
            continue;
        }
        const std::string_view value = linesMatch ? values[i] : std::string_view();
        const std::string line = linesMatch ? "QSO:" + std::string(value) : std::string();
        if (!parseInteger(cells[kColFrequency])) {
            log.qsosLeftOut.push_back(trim(line));
            continue;
        }
        ReceivedQso qso;
        qso.row = static_cast<int>(rows.size());
        qso.line = trim(line);
        const auto fields = firstFields(value, 3);
        qso.mode = fields.size() >= 2 ? modeOfField(fields[1]).value_or(log.mode) : log.mode;
        const std::optional<Date> date =
            fields.size() >= 3 ? tryParseDate(fields[2]) : std::optional<Date>();
        const std::optional<Date> day = date ? date : firstDate;
        const int minutes = minutesOfDayOrMinusOne(cells[kColTime]);
        if (minutes >= 0) {
            qso.minute = day ? absoluteMinute(day->year, day->month, day->day, minutes) : minutes;
        }
        log.qsos.push_back(std::move(qso));
        rows.push_back(std::move(cells));
    }
    if (log.qsos.empty() && log.qsosLeftOut.empty()) {
        reason = "no QSO";
        return false;
    }
    const auto rowCount = static_cast<int>(rows.size());
    log.sheet.replaceStoredRows(std::move(rows));
    log.sheet.setRowCount(rowCount);
    return true;
}

ReceivedLogs readReceivedLogs(const std::string& folder,
                              const std::function<bool(std::size_t, std::size_t)>& progress) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> files;
    fs::directory_iterator entries(filePath(folder), error);
    if (error) {
        throw Error(ErrorMessage::CannotOpenFile, {folder}, MessageEncoding::Utf8);
    }
    for (const fs::directory_entry& entry : entries) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());

    ReceivedLogs received;
    // The log that holds for each station and mode, by its place in received.logs.
    std::map<std::pair<std::string, Mode>, std::size_t> holding;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (progress && !progress(i, files.size())) {
            break;
        }
        const fs::path& path = files[i];
        const std::string name = pathText(path.filename());
        std::error_code sizeError;
        const std::uintmax_t size = fs::file_size(path, sizeError);
        if (!sizeError && size > kLargestLogBytes) {
            received.unread.push_back({name, "larger than " +
                                                 std::to_string(kLargestLogBytes >> 20) +
                                                 " MB, no log of this contest"});
            continue;
        }
        std::vector<char> bytes;
        try {
            const std::string content = readFileBytes(pathText(path));
            bytes.assign(content.begin(), content.end());
        } catch (const Error& e) {
            received.unread.push_back({name, e.what()});
            continue;
        }
        ReceivedLog log;
        std::string reason;
        if (!readReceivedLog(name, std::move(bytes), log, reason)) {
            received.unread.push_back({name, reason});
            continue;
        }
        log.modified = modificationTime(path);
        const auto key = std::make_pair(log.callsign, log.mode);
        const auto found = holding.find(key);
        if (found == holding.end()) {
            holding.emplace(key, received.logs.size());
            received.logs.push_back(std::move(log));
            continue;
        }
        ReceivedLog& earlier = received.logs[found->second];
        // Files come in name order, so a tie in time leaves the later name holding.
        const bool laterHolds = log.modified >= earlier.modified;
        ReceivedLog& dropped = laterHolds ? earlier : log;
        const std::string& kept = laterHolds ? log.fileName : earlier.fileName;
        received.unread.push_back(
            {dropped.fileName, "another log of " + log.callsign + " " +
                                   std::string(modeText(log.mode)) + ", " + kept +
                                   ", is later and holds"});
        if (laterHolds) {
            earlier = std::move(log);
        }
    }
    if (progress) {
        progress(files.size(), files.size());
    }
    return received;
}

}  // namespace kobalog
