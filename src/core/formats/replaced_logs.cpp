#include "formats/replaced_logs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "contest/contests.h"
#include "formats/file_names.h"
#include "text/error.h"
#include "text/file_path.h"
#include "text/text.h"
#include "text/text_file.h"

namespace kobalog {

namespace {

namespace fs = std::filesystem;

// "yyyy-mm-dd_hhmmss_", the part of an entry name that the second of writing gives.
constexpr std::string_view kStampPattern = "dddd-dd-dd_dddddd_";
constexpr std::string_view kExtension = ".log";

std::string secondStamp(std::chrono::system_clock::time_point instant) {
    const auto day = std::chrono::floor<std::chrono::days>(instant);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(instant - day));
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02u_%02d%02d%02d_", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return stamp;
}

bool matchesPattern(std::string_view text, std::string_view pattern) {
    if (text.size() < pattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) {
            return false;
        }
    }
    return true;
}

// The number after the stamp of an entry name, which is at least two digits.
int entryNumber(std::string_view name) {
    int number = 0;
    for (std::size_t i = kStampPattern.size(); i < name.size() && name[i] >= '0' && name[i] <= '9';
         ++i) {
        number = std::min(number * 10 + (name[i] - '0'), 1'000'000);
    }
    return number;
}

}  // namespace

bool isWorthKeeping(const LogSheet& sheet) {
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (int column = kColFrequency; column < kColumnCount; ++column) {
            if (!isBlank(sheet.cell(column, row))) {
                return true;
            }
        }
    }
    return false;
}

std::string replacedLogEntryName(std::chrono::system_clock::time_point instant, int number,
                             std::string_view callsign) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    std::string name = secondStamp(instant) + digits;
    if (!callsign.empty()) {
        name += '_' + portableFileName(callsign);
    }
    return name + std::string(kExtension);
}

bool isReplacedLogEntryName(std::string_view name) {
    if (!matchesPattern(name, kStampPattern) || !name.ends_with(kExtension)) {
        return false;
    }
    std::string_view rest = name.substr(kStampPattern.size());
    rest.remove_suffix(kExtension.size());
    const std::size_t digits = std::min(rest.find('_'), rest.size());
    return digits >= 2 &&
           std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(digits),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> listReplacedLogs(const std::string& folder) {
    std::vector<std::string> entries;
    std::error_code error;
    for (fs::directory_iterator it(filePath(folder), error), end; !error && it != end; it.increment(error)) {
        std::string name = pathText(it->path().filename());
        std::error_code typeError;
        if (isReplacedLogEntryName(name) && it->is_regular_file(typeError)) {
            entries.push_back(std::move(name));
        }
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::vector<std::string> entriesBeyondLimit(const std::vector<std::string>& entries, int limit) {
    const std::size_t kept = static_cast<std::size_t>(std::max(limit, 0));
    if (entries.size() <= kept) {
        return {};
    }
    return {entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kept)};
}

std::string keepReplacedLog(const std::string& folder, std::chrono::system_clock::time_point instant,
                          std::string_view callsign, const std::vector<std::string>& lines,
                          const TextFileWriter& writer) {
    std::vector<std::string> entries = listReplacedLogs(folder);
    // One past the highest number of this second, so that the new entry sorts after them all.
    const std::string stamp = secondStamp(instant);
    int number = 1;
    for (const std::string& entry : entries) {
        if (entry.starts_with(stamp)) {
            number = std::max(number, entryNumber(entry) + 1);
        }
    }
    const std::string name = replacedLogEntryName(instant, number, callsign);
    std::string path = pathText(filePath(folder) / name);

    // A folder that cannot be made fails the write with the writer's message.
    std::error_code ignored;
    const bool folderMade = fs::create_directories(filePath(folder), ignored);
    try {
        writer.write(path, lines);
    } catch (const Error&) {
        if (folderMade) {
            fs::remove(filePath(folder), ignored);  // leaves no empty folder behind a failed first entry
        }
        throw;
    }

    // The new entry itself always stays, even when a clock set back makes it sort first.
    for (const std::string& old : entriesBeyondLimit(entries, kReplacedLogLimit - 1)) {
        fs::remove(filePath(folder) / old, ignored);
    }
    return path;
}

}  // namespace kobalog
