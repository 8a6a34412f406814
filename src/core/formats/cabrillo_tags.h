#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The tags of a Cabrillo log, each spelled once: the writer puts them in front of the values and
// the reader looks for them.
namespace kobalog {

inline constexpr std::string_view kStartOfLogTag = "START-OF-LOG:";
inline constexpr std::string_view kCreatedByTag = "CREATED-BY:";
inline constexpr std::string_view kQsoTag = "QSO:";
inline constexpr std::string_view kEndOfLogTag = "END-OF-LOG:";

// A header tag of the station data, and how many of its lines a log holds.
struct HeaderTag {
    std::string_view tag;
    std::size_t lineCount;
};

// The header tags in the order of kHeaderTags.
enum HeaderField : std::size_t {
    kContestTag,
    kCallsignTag,
    kOperatorsTag,
    kCategoryOperatorTag,
    kCategoryPowerTag,
    kCategoryOverlayTag,
    kNameTag,
    kAddressTag,
    kEmailTag,
    kSoapboxTag,
};

constexpr std::array<HeaderTag, 10> kHeaderTags = {{
    {"CONTEST:", 1},
    {"CALLSIGN:", 1},
    {"OPERATORS:", 1},
    {"CATEGORY-OPERATOR:", 1},
    {"CATEGORY-POWER:", 1},
    {"CATEGORY-OVERLAY:", 1},
    {"NAME:", 1},
    {"ADDRESS:", 3},
    {"EMAIL:", 1},
    {"SOAPBOX:", 4},
}};

constexpr std::size_t kMostHeaderLines = 4;

}  // namespace kobalog
