#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/log_sheet.h"
#include "text/text_file.h"

// The history of logs the window gave up: before "New" or an open replaces a log, its Cabrillo
// text is kept in a folder of its own, the newest logs only.
namespace kobalog {

// The history's folder, beside the backup Bak.log.
inline constexpr std::string_view kHistoryFolder = "Kobalog history";

// How many logs the history keeps.
inline constexpr int kReplacedLogLimit = 50;

// Returns true when the sheet holds a log worth keeping: a row below the row count with a cell
// other than "#" that is not blank (a QSO, or a typed row the close would keep too).
bool isWorthKeeping(const LogSheet& sheet);

// Returns the file name of a history entry: the UTC date and time, a two-digit number that tells
// entries of the same second apart, and the callsign made portable, as in
// "2017-09-17_070205_01_OH2XYZ-P.log" ("2017-09-17_070205_01.log" without a callsign). Names sort
// in the order the entries were written.
std::string replacedLogEntryName(std::chrono::system_clock::time_point instant, int number,
                             std::string_view callsign);

// Returns true for a name replacedLogEntryName can give.
bool isReplacedLogEntryName(std::string_view name);

// Returns the names of the history entries in the folder, oldest first; other files and folders
// in it are no entries. A missing or unreadable folder has none.
std::vector<std::string> listReplacedLogs(const std::string& folder);

// Returns the oldest entries, oldest first, whose removal leaves the newest `limit`. `entries`
// are sorted oldest first.
std::vector<std::string> entriesBeyondLimit(const std::vector<std::string>& entries, int limit);

// Writes the lines as a new entry into the history folder, creating the folder when it is
// missing, then removes the oldest entries beyond kReplacedLogLimit. `callsign` is in the encoding of
// file names. Returns the path of the new entry. Throws the writer's errors
// (Error("Cannot create file <path>"), Error("Stream write error")); a failed write removes
// nothing. An old entry that cannot be removed stays.
std::string keepReplacedLog(const std::string& folder, std::chrono::system_clock::time_point instant,
                          std::string_view callsign, const std::vector<std::string>& lines,
                          const TextFileWriter& writer = TextFileWriter());

}  // namespace kobalog
