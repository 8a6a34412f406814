#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/contests.h"
#include "sheet/log_sheet.h"

// The logs an organiser received for one contest, read from a folder of Cabrillo files by the
// program's own loader. Nothing in the folder is ever written.
namespace kobalog {

// What a QSO line says beyond the cells the loader puts on the sheet.
struct ReceivedQso {
    int row = 0;                // the QSO's row on the log's sheet
    Mode mode = Mode::Cw;       // the line's mode field; the log's mode where it names none
    std::int64_t minute = -1;   // minutes since 1970-01-01 00:00 UTC; -1 without an HHMM time
    std::string line;           // the QSO line as it stands in the file, trimmed
};

// One log as received.
struct ReceivedLog {
    std::string fileName;  // within the folder
    std::string callsign;  // CALLSIGN:, in capitals; the first QSO's own call without one
    std::string contest;   // CONTEST:
    std::string category;  // "SINGLE-OP LOW", "MULTI-OP HIGH", "CHECKLOG", as the robot groups
    Mode mode = Mode::Cw;
    std::string date;        // the first QSO's date, yyyy-MM-dd, or empty
    std::string sentRegion;  // the first QSO's sent region
    LogSheet sheet;          // the QSO rows, as Open... puts them on the log sheet
    std::vector<ReceivedQso> qsos;  // parallel to the QSO rows of the sheet
    std::vector<std::string> qsosLeftOut;  // QSO lines whose frequency is no number, as they stand
    std::int64_t modified = 0;             // the file's modification time, for "the later log"
};

// A file of the folder that was not checked, and why (in English, for the organiser).
struct UnreadLog {
    std::string fileName;
    std::string reason;
};

struct ReceivedLogs {
    std::vector<ReceivedLog> logs;  // one per station and mode: the later of two files holds
    std::vector<UnreadLog> unread;  // not Cabrillo, unreadable, empty, or replaced by a later log
};

// A file larger than this is no contest log of 80 m and 40 m and is not read.
inline constexpr std::uintmax_t kLargestLogBytes = 32u << 20;

// Reads one log from its bytes. Returns false with the reason when it is no log to check.
bool readReceivedLog(std::string_view fileName, std::vector<char> bytes, ReceivedLog& log,
                     std::string& reason);

// Reads every regular file of the folder (not its subfolders), in name order. Of two logs of
// the same callsign and mode the later holds (by modification time, then name); the other is
// listed as replaced. `progress` hears of each file read (done, total) and may stop the reading
// by returning false. Throws Error("Cannot open file <folder>") when the folder cannot be listed.
ReceivedLogs readReceivedLogs(const std::string& folder,
                              const std::function<bool(std::size_t, std::size_t)>& progress = {});

// Returns the minutes since 1970-01-01 00:00 of a date and a minute of the day.
std::int64_t absoluteMinute(int year, int month, int day, int minuteOfDay);

}  // namespace kobalog
