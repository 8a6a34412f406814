#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "fielddata/known_calls.h"

// The operator's own history of calls: for each call worked in the earlier Cabrillo logs of a
// few folders, the region codes it sent, in how many logs, and when last.
namespace kobalog {

// Tells versions of one log apart from other logs: the station callsign, the contest and the
// date of the first QSO.
std::string logKey(std::string_view ownCall, std::string_view contest, std::string_view date);

// One call as an earlier log holds it.
struct WorkedCall {
    std::string call;    // in knownCallForm
    std::string region;  // received region code, in capitals; may be empty
};

// What the history takes from one earlier log.
struct EarlierLog {
    std::string key;   // logKey of the log
    std::string date;  // the date of its first QSO
    std::vector<WorkedCall> calls;
};

// Returns true when the first few kilobytes of a file read as a Cabrillo log (isCabrilloLog), so
// that a large file of another kind is not read whole.
bool startsAsCabrilloLog(std::string_view bytes);

// Reads an earlier log from its lines; nothing when they are no Cabrillo log (isCabrilloLog).
std::optional<EarlierLog> readEarlierLog(const std::vector<std::string>& lines);

// Returns true when one edit turns one call into the other: a character changed, added or
// dropped, or two neighbours swapped. Equal calls are no edit apart.
bool isOneEditAway(std::string_view a, std::string_view b);

// A region code a call sent, over the earlier logs.
struct RegionSent {
    std::string region;
    int logs = 0;
    std::string lastDate;
    friend bool operator==(const RegionSent&, const RegionSent&) = default;
};

class EarlierLogCalls {
public:
    EarlierLogCalls() = default;
    // Indexes the logs. Logs of one key are versions of one log: only the last of them counts.
    explicit EarlierLogCalls(std::vector<EarlierLog> logs);
    // The deletion index points into the calls' own table: moved, never copied.
    EarlierLogCalls(const EarlierLogCalls&) = delete;
    EarlierLogCalls& operator=(const EarlierLogCalls&) = delete;
    EarlierLogCalls(EarlierLogCalls&&) = default;
    EarlierLogCalls& operator=(EarlierLogCalls&&) = default;

    // The number of logs indexed.
    int logCount() const { return static_cast<int>(keys_.size()); }
    // Returns true when a log other than those of `excludedKey` is indexed.
    bool hasLogsBesides(std::string_view excludedKey) const {
        return keys_.size() > (keySet_.contains(excludedKey) ? 1U : 0U);
    }

    // The regions the call sent in the logs other than those of `excludedKey`, the latest first
    // (on one date, the one of more logs first).
    std::vector<RegionSent> regionsSent(std::string_view call, std::string_view excludedKey) const;

    // Returns true when the call was worked in a log other than those of `excludedKey`.
    bool knows(std::string_view call, std::string_view excludedKey) const;

    // The calls one edit away from `call` that a log other than those of `excludedKey` holds, the
    // ones of most logs first. Looks only at the calls that share a one-character deletion with
    // it, never at every call.
    std::vector<std::string> callsOneEditAway(std::string_view call,
                                              std::string_view excludedKey) const;

    // Every call of the history, for the partial look-up.
    const KnownCalls& calls() const { return calls_; }

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // One log in which the call sent one region.
    struct Sent {
        std::uint32_t log = 0;
        std::string region;
    };
    const std::vector<Sent>* sentBy(std::string_view call) const;
    int logsOf(const std::vector<Sent>& sent, std::string_view excludedKey) const;

    std::vector<std::string> keys_;   // per log
    std::vector<std::string> dates_;  // per log
    std::unordered_set<std::string, StringHash, std::equal_to<>> keySet_;
    std::unordered_map<std::string, std::vector<Sent>, StringHash, std::equal_to<>> byCall_;
    // The hash of every call, and of each of its one-character deletions, to the calls that
    // give it; a hash shared by chance only adds a candidate that the edit test turns away.
    std::unordered_map<std::uint64_t, std::vector<const std::string*>> deletions_;
    // A bit per hash bucket of deletions_, so that a call near nothing costs no table look-up.
    std::vector<std::uint64_t> deletionBits_;
    KnownCalls calls_;
};

// Reads the earlier logs of folders and keeps what it read, so that a later scan reads again only
// the files that changed.
class EarlierLogFolders {
public:
    // Returns the history of every file in the folders (not their subfolders) that reads as a
    // Cabrillo log, leaving out the files of `excludedPaths`; other files are skipped without a
    // word, and so is a missing folder.
    EarlierLogCalls scan(const std::vector<std::string>& folders,
                     const std::vector<std::string>& excludedPaths);
    // As scan, but nothing when the logs it would index are those of the last scan.
    std::optional<EarlierLogCalls> scanIfChanged(const std::vector<std::string>& folders,
                                             const std::vector<std::string>& excludedPaths);

    // The number of files read (not taken from what an earlier scan read) by the last scan.
    int filesRead() const { return filesRead_; }

private:
    struct ReadFile {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        std::optional<EarlierLog> log;
    };
    // Looks the folders over and reads the files that changed; returns true when a file was
    // read, added or dropped since the last look.
    bool lookOver(const std::vector<std::string>& folders,
                  const std::vector<std::string>& excludedPaths);
    EarlierLogCalls index() const;

    std::map<std::filesystem::path, ReadFile> files_;
    int filesRead_ = 0;
    bool scanned_ = false;
};

}  // namespace kobalog
