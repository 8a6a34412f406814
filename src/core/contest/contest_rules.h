#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "contest/contests.h"

// What each contest of the contest list is: its family, bands, segments, hours, periods, dupe
// rule and who may be worked. Scoring, the log check, the ADIF export and the Enter band rules
// all read this one table.
namespace kobalog {

enum class ContestFamily : std::uint8_t {
    Finnish,  // the Finnish club contests: the 18 Finnish region codes
    Nrau,     // NRAU-Baltic: the region codes of the Nordic and Baltic countries
};

// How often the same station may be worked on one band.
enum class DupeRule : std::uint8_t {
    OncePerContest,
    OncePerPart,    // the CW and SSB parts are separate contests, each a log of its own
    OncePerPeriod,  // the contest is split into periods of `periodMinutes`
};

struct KhzRange {
    int low;
    int high;  // included
};

// The clock hours of a contest in the years from `firstYear` to `lastYear` (0: still in force):
// from `startMinutes` after midnight UTC for the contest's duration, the end itself excluded.
struct ClockWindow {
    int firstYear;
    int lastYear;
    int startMinutes;
};

// Who counts as a multiplier: the own region too (NRAU-Baltic), or every region but the own.
enum class OwnRegion : std::uint8_t {
    Counts,
    DoesNotCount,
};

struct ContestRules {
    ContestFamily family;
    std::optional<int> listEntry;        // the position in the contest list, or none when typed
    const char* adifContestId;           // ADIF's CONTEST_ID, or nullptr: the contest text
    std::span<const KhzRange> segments;  // the only frequencies that score; empty: whole bands
    int durationMinutes;                 // from the first QSO
    int periodMinutes;                   // 0 without periods
    DupeRule dupeRule;
    // False when the contest's own rules were not found and the family's most lenient rule is
    // assumed: a QSO that a stricter rule of the family forbids is then at most a warning.
    bool rulesKnown;
    bool nrauCountriesOnly;  // QSOs outside the NRAU countries score 0
    OwnRegion ownRegion;
    std::span<const ClockWindow> windows;  // the hours by year; empty: none cited
    const char* rulesName;                 // the rules the score follows, as the report names them
    int rulesYear;                         // the year of those rules; 0: the log's year
    // Where the contest's own rules were found in part: the rules its duration is cited from,
    // and their year; nullptr where the duration is the family's assumed one.
    const char* durationRules = nullptr;
    int durationRulesYear = 0;
};

// The bands of the contests, limits included, and the band a QSO counts on in the score.
inline constexpr KhzRange kBand80 = {3500, 4000};
inline constexpr KhzRange kBand40 = {7000, 7300};
inline constexpr int kScoreBandLimit = 4000;  // 40 m from here up, 80 m below

inline bool countsOn40Meters(std::int32_t kHz) {
    return kHz >= kScoreBandLimit;
}
inline bool withinBands(std::int64_t kHz) {
    return (kHz >= kBand80.low && kHz <= kBand80.high) ||
           (kHz >= kBand40.low && kHz <= kBand40.high);
}

// The Enter rules' band frequencies: the default of each band, and the highest frequency an 80 m
// QSO carries over to the next row.
inline constexpr int kBand80Default = kBand80.low;
inline constexpr int kBand40Default = kBand40.low;
inline constexpr int kBand80CarryLimit = 3800;

// Returns true when the contest text names an NRAU-Baltic contest: "NRAU" anywhere in it, exact.
bool isNrauContest(std::string_view contestText);

// Returns the rules of a contest text and mode ("CW" or "PH"): an entry of the contest list by
// its text, else a typed text by its family.
const ContestRules& contestRules(std::string_view contestText, Mode mode);

// Returns "Kalakukko and Sainio": the contests of a family whose rules are known, named for a
// warning that says which rule it assumes.
std::string_view contestsWithKnownRules(ContestFamily family);

// Returns true when the frequency lies in one of the contest's segments (or in a band when the
// contest has none). A band's default frequency, 3500 or 7000, which Enter writes, counts as
// within: the NRAU-Baltic robot accepts it.
bool withinSegments(const ContestRules& rules, std::int64_t kHz);

// Returns the contest's hours in a year, or nothing when none are cited for that year.
std::optional<ClockWindow> windowOfYear(const ContestRules& rules, int year);

// Returns true when a QSO at `minutes` of the day lies within the window's hours.
bool withinWindow(const ContestRules& rules, const ClockWindow& window, int minutes);

// Returns true when a QSO at `minutes` lies more than the contest's duration after a first QSO
// at `firstMinutes`; a time more than half a day earlier than the first is taken as the next
// day (a log may pass midnight).
bool isAfterContest(const ContestRules& rules, int minutes, int firstMinutes);

// Returns the contest's day in a year where its rules cite one with the hours (NRAU-Baltic: the
// Sunday of the second full weekend of January, from 2022) as "yyyy-MM-dd", or an empty text.
std::string contestDayOfYear(const ContestRules& rules, int year);

// Returns the window as "0900-1100 UTC".
std::string windowText(const ContestRules& rules, const ClockWindow& window);

// Returns the segments as "3510-3560 and 7010-7060 kHz".
std::string segmentText(const ContestRules& rules);

// The countries whose stations an NRAU-Baltic QSO may work, by the main prefix of their entry in
// the country file: ES JW JX LA LY OH OH0 OJ0 OX OY OZ SM TF YL.
bool isNrauCountry(std::string_view mainPrefix);

// Returns the NRAU country of a country file entry: the country that NRAU-Baltic counts it for
// (Svalbard and Jan Mayen for Norway, Aland and Market Reef for Finland, the Faroes and Greenland
// for Denmark), by main prefix.
std::string_view nrauCountryOf(std::string_view mainPrefix);

}  // namespace kobalog
