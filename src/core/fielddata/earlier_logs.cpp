#include "fielddata/earlier_logs.h"

#include <algorithm>
#include <system_error>

#include "formats/cabrillo.h"
#include "text/error.h"
#include "text/file_path.h"
#include "text/text.h"
#include "text/text_file.h"

namespace kobalog {

namespace {

namespace fs = std::filesystem;

// Enough of a file to tell whether it begins as a log.
constexpr std::size_t kStartBytes = 4096;
// No contest log comes near this; a bigger file is no log of ours and is not read whole.
constexpr std::uintmax_t kLargestLog = std::uintmax_t{64} * 1024 * 1024;

// Bits of the filter of deletion hashes: a few times the deletions of a club's calls.
constexpr std::size_t kDeletionBitWords = std::size_t{1} << 14;

// The hash of a call with the character at `skipped` left out (none when past its end).
std::uint64_t deletionHash(std::string_view call, std::size_t skipped) {
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    for (std::size_t i = 0; i < call.size(); ++i) {
        if (i != skipped) {
            hash = (hash ^ static_cast<unsigned char>(call[i])) * 1099511628211ULL;
        }
    }
    return hash;
}

// The hash of the call itself and of each of its one-character deletions.
template <typename Visit>
void forEachDeletion(std::string_view call, Visit&& visit) {
    visit(deletionHash(call, call.size()));
    for (std::size_t i = 0; i < call.size(); ++i) {
        // A doubled letter gives the same deletion twice; once is enough.
        if (i == 0 || call[i] != call[i - 1]) {
            visit(deletionHash(call, i));
        }
    }
}

std::size_t bitWord(std::uint64_t hash) {
    return static_cast<std::size_t>(hash >> 6) % kDeletionBitWords;
}

std::uint64_t bitOf(std::uint64_t hash) {
    return std::uint64_t{1} << (hash & 63U);
}

// Read through the file layer, which on Windows does not stop the program's own saves from
// putting a new file in place of one that is being read here.
std::optional<std::string> readWholeIfLog(const fs::path& path, std::uintmax_t size) {
    if (size > kLargestLog) {
        return std::nullopt;
    }
    try {
        const std::string text = pathText(path);
        if (!startsAsCabrilloLog(readFileStart(text, kStartBytes))) {
            return std::nullopt;
        }
        return readFileBytes(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

fs::path comparablePath(const fs::path& path) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : canonical;
}

}  // namespace

std::string logKey(std::string_view ownCall, std::string_view contest, std::string_view date) {
    std::string key = toCapitals(trimmedView(ownCall));
    key += '\n';
    key += toCapitals(trimmedView(contest));
    key += '\n';
    key += trimmedView(date);
    return key;
}

bool startsAsCabrilloLog(std::string_view bytes) {
    return isCabrilloLog(splitLines(bytes.substr(0, kStartBytes)));
}

std::optional<EarlierLog> readEarlierLog(const std::vector<std::string>& lines) {
    if (!isCabrilloLog(lines)) {
        return std::nullopt;
    }
    const ParsedLog parsed = parseCabrilloLog(lines);
    EarlierLog log;
    log.key = logKey(parsed.callsign, parsed.contest, parsed.date);
    log.date = parsed.date;
    log.calls.reserve(parsed.qsos.size());
    for (const LogSheet::Row& qso : parsed.qsos) {
        std::string call = knownCallForm(qso[kColWorkedCall]);
        if (!call.empty()) {
            log.calls.push_back({std::move(call), toCapitals(trimmedView(qso[kColRcvdRegion]))});
        }
    }
    return log;
}

bool isOneEditAway(std::string_view a, std::string_view b) {
    if (a.size() < b.size()) {
        std::swap(a, b);
    }
    if (a.size() - b.size() > 1 || a == b) {
        return false;
    }
    std::size_t i = 0;
    while (i < b.size() && a[i] == b[i]) {
        ++i;
    }
    if (a.size() != b.size()) {
        return a.substr(i + 1) == b.substr(i);  // one character dropped
    }
    if (a.substr(i + 1) == b.substr(i + 1)) {
        return true;  // one character changed
    }
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           a.substr(i + 2) == b.substr(i + 2);  // two neighbours swapped
}

EarlierLogCalls::EarlierLogCalls(std::vector<EarlierLog> logs) : deletionBits_(kDeletionBitWords, 0) {
    // The last version of each log wins.
    std::unordered_map<std::string_view, std::size_t> lastOfKey;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        lastOfKey[logs[i].key] = i;
    }
    for (std::size_t i = 0; i < logs.size(); ++i) {
        EarlierLog& log = logs[i];
        if (lastOfKey[log.key] != i) {
            continue;
        }
        const auto logIndex = static_cast<std::uint32_t>(keys_.size());
        for (WorkedCall& worked : log.calls) {
            auto [entry, added] = byCall_.try_emplace(worked.call);
            std::vector<Sent>& sent = entry->second;
            if (added) {
                const std::string* call = &entry->first;
                forEachDeletion(*call, [&](std::uint64_t hash) {
                    std::vector<const std::string*>& calls = deletions_[hash];
                    if (calls.empty() || calls.back() != call) {
                        calls.push_back(call);
                    }
                    deletionBits_[bitWord(hash)] |= bitOf(hash);
                });
            }
            // A call worked again in the same log (another band) adds nothing.
            const bool known = std::any_of(sent.rbegin(), sent.rend(), [&](const Sent& s) {
                return s.log == logIndex && s.region == worked.region;
            });
            if (!known) {
                sent.push_back({logIndex, std::move(worked.region)});
            }
        }
        keySet_.insert(log.key);
        keys_.push_back(std::move(log.key));
        dates_.push_back(std::move(log.date));
    }
    std::vector<std::string> names;
    names.reserve(byCall_.size());
    for (const auto& [call, sent] : byCall_) {
        names.push_back(call);
    }
    calls_ = KnownCalls(std::move(names));
}

const std::vector<EarlierLogCalls::Sent>* EarlierLogCalls::sentBy(std::string_view call) const {
    const auto found = byCall_.find(call);
    return found == byCall_.end() ? nullptr : &found->second;
}

int EarlierLogCalls::logsOf(const std::vector<Sent>& sent, std::string_view excludedKey) const {
    int logs = 0;
    std::uint32_t counted = UINT32_MAX;
    for (const Sent& s : sent) {
        if (s.log != counted && keys_[s.log] != excludedKey) {
            ++logs;
            counted = s.log;
        }
    }
    return logs;
}

std::vector<RegionSent> EarlierLogCalls::regionsSent(std::string_view call,
                                                 std::string_view excludedKey) const {
    std::vector<RegionSent> regions;
    const std::vector<Sent>* sent = sentBy(call);
    if (sent == nullptr) {
        return regions;
    }
    for (const Sent& s : *sent) {
        if (s.region.empty() || keys_[s.log] == excludedKey) {
            continue;
        }
        auto it = std::find_if(regions.begin(), regions.end(),
                               [&](const RegionSent& r) { return r.region == s.region; });
        if (it == regions.end()) {
            regions.push_back({s.region, 0, {}});
            it = regions.end() - 1;
        }
        it->logs += 1;
        it->lastDate = std::max(it->lastDate, dates_[s.log]);
    }
    std::sort(regions.begin(), regions.end(), [](const RegionSent& a, const RegionSent& b) {
        return a.lastDate != b.lastDate ? a.lastDate > b.lastDate : a.logs > b.logs;
    });
    return regions;
}

bool EarlierLogCalls::knows(std::string_view call, std::string_view excludedKey) const {
    const std::vector<Sent>* sent = sentBy(call);
    return sent != nullptr && logsOf(*sent, excludedKey) > 0;
}

std::vector<std::string> EarlierLogCalls::callsOneEditAway(std::string_view call,
                                                       std::string_view excludedKey) const {
    std::vector<std::pair<int, std::string>> near;
    if (deletionBits_.empty()) {
        return {};
    }
    forEachDeletion(call, [&](std::uint64_t hash) {
        if ((deletionBits_[bitWord(hash)] & bitOf(hash)) == 0) {
            return;
        }
        const auto found = deletions_.find(hash);
        if (found == deletions_.end()) {
            return;
        }
        for (const std::string* candidate : found->second) {
            if (!isOneEditAway(call, *candidate) ||
                std::any_of(near.begin(), near.end(),
                            [&](const auto& n) { return n.second == *candidate; })) {
                continue;
            }
            if (const int logs = logsOf(*sentBy(*candidate), excludedKey); logs > 0) {
                near.emplace_back(-logs, *candidate);
            }
        }
    });
    std::sort(near.begin(), near.end());
    std::vector<std::string> calls;
    calls.reserve(near.size());
    for (auto& [logs, candidate] : near) {
        calls.push_back(std::move(candidate));
    }
    return calls;
}

EarlierLogCalls EarlierLogFolders::scan(const std::vector<std::string>& folders,
                                 const std::vector<std::string>& excludedPaths) {
    lookOver(folders, excludedPaths);
    return index();
}

std::optional<EarlierLogCalls> EarlierLogFolders::scanIfChanged(
    const std::vector<std::string>& folders, const std::vector<std::string>& excludedPaths) {
    const bool first = !scanned_;
    if (!lookOver(folders, excludedPaths) && !first) {
        return std::nullopt;
    }
    return index();
}

bool EarlierLogFolders::lookOver(const std::vector<std::string>& folders,
                              const std::vector<std::string>& excludedPaths) {
    scanned_ = true;
    std::vector<fs::path> excluded;
    excluded.reserve(excludedPaths.size());
    for (const std::string& path : excludedPaths) {
        excluded.push_back(comparablePath(filePath(path)));
    }
    filesRead_ = 0;
    std::map<fs::path, ReadFile> seen;
    for (const std::string& folder : folders) {
        std::error_code error;
        for (fs::directory_iterator it(filePath(folder), error), end; !error && it != end;
             it.increment(error)) {
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) {
                continue;
            }
            const fs::path path = comparablePath(it->path());
            const auto modified = it->last_write_time(fileError);
            const auto size = it->file_size(fileError);
            if (fileError || seen.contains(path) ||
                std::find(excluded.begin(), excluded.end(), path) != excluded.end()) {
                continue;
            }
            const auto known = files_.find(path);
            if (known != files_.end() && known->second.modified == modified &&
                known->second.size == size) {
                seen.emplace(path, std::move(known->second));
                continue;
            }
            ReadFile read{modified, size, std::nullopt};
            if (const auto bytes = readWholeIfLog(path, size)) {
                read.log = readEarlierLog(splitLines(*bytes));
            }
            ++filesRead_;
            seen.emplace(path, std::move(read));
        }
    }
    const bool dropped = seen.size() - static_cast<std::size_t>(filesRead_) != files_.size();
    files_ = std::move(seen);
    return filesRead_ > 0 || dropped;
}

EarlierLogCalls EarlierLogFolders::index() const {
    // Oldest first, so that of several versions of one log the newest file counts.
    std::vector<const ReadFile*> logs;
    for (const auto& [path, file] : files_) {
        if (file.log) {
            logs.push_back(&file);
        }
    }
    std::stable_sort(logs.begin(), logs.end(), [](const ReadFile* a, const ReadFile* b) {
        return a->modified < b->modified;
    });
    std::vector<EarlierLog> copies;
    copies.reserve(logs.size());
    for (const ReadFile* file : logs) {
        copies.push_back(*file->log);
    }
    return EarlierLogCalls(std::move(copies));
}

}  // namespace kobalog
