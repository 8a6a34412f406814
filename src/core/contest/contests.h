#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kobalog {

// The mode of a log: each contest of the list sets one, and a loaded log keeps its own.
enum class Mode : std::uint8_t { Cw, Phone };

// The mode as the window shows it and the Cabrillo QSO line writes it: "CW" or "PH".
std::string_view modeText(Mode mode);
// The mode of such a text, trimmed: "CW" or "PH" exactly, else nothing.
std::optional<Mode> parseMode(std::string_view text);
// The mode of the text the window shows, which is always one of the two: anything but "CW" is
// taken for phone.
Mode modeFromText(std::string_view text);

// One entry of the contest list with the mode its choice sets.
struct ContestEntry {
    const char* name;  // code page 1252; entries 6 and 10 end with a blank that belongs to them
    Mode mode;
};

inline constexpr int kContestCount = 11;

// The contest list in its order. The "\xC4" of entry 2 is the capital A with diaeresis.
extern const std::array<ContestEntry, kContestCount> kContests;

// Returns the default report of a mode: "59" for phone, "599" for CW.
std::string defaultReportForMode(Mode mode);

// Returns the own region code: the first two characters of the region text (fewer when shorter).
std::string regionCode(std::string_view regionText);

// Returns the position of the contest entry whose text equals the given text once both are
// trimmed, or nothing.
std::optional<int> findContest(std::string_view contestText);

// Returns the position in the region list (regionListEntries) of the entry of `code`, or
// nothing.
std::optional<int> findRegion(std::string_view code);

}  // namespace kobalog
