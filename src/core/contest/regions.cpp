/*
 * Derives the code lists, the list texts and the country of a code from kRegionTable. A
 * compile-time check holds the codes unique and two characters long, which the lookups rely on.
 * The lists are built once, on first use and in table order, then handed out as spans over static
 * storage.
 */
#include "contest/regions.h"

#include <algorithm>
#include <vector>

namespace kobalog {

namespace {

// Every code in the table once, and each in a list.
constexpr bool codesAreWhole() {
    for (std::size_t i = 0; i < kRegionTable.size(); ++i) {
        if (kRegionTable[i].code.size() != 2 || kRegionTable[i].lists == 0) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (kRegionTable[j].code == kRegionTable[i].code) {
                return false;
            }
        }
    }
    return true;
}
static_assert(codesAreWhole(), "a region code twice, of another length, or in no list");

std::vector<std::string_view> codesIn(RegionLists list) {
    std::vector<std::string_view> codes;
    for (const Region& region : kRegionTable) {
        // One shared bit is enough: mask 3 takes the regions of list 1 or 2, and a region in both
        // still appears once.
        if ((region.lists & list) != 0) {
            codes.push_back(region.code);
        }
    }
    return codes;
}

}  // namespace

std::span<const std::string_view> regionCodesIn(RegionLists list) {
    static const std::vector<std::string_view> kLists[] = {
        codesIn(0), codesIn(1), codesIn(2), codesIn(3),
        codesIn(4), codesIn(5), codesIn(6), codesIn(7),
    };
    // The mask is the index, and & 7 keeps it within the eight vectors; a fourth list bit needs
    // sixteen.
    return kLists[list & 7];
}

std::span<const std::string> regionListEntries() {
    static const std::vector<std::string> kEntries = [] {
        std::vector<std::string> entries;
        for (const Region& region : kRegionTable) {
            if ((region.lists & kFinnishList) != 0) {
                // The code comes first because regionCode reads it back as the first two
                // characters.
                entries.push_back(std::string(region.code) + " " + std::string(region.name));
            }
        }
        return entries;
    }();
    return kEntries;
}

std::string_view countryOfRegion(std::string_view code) {
    const auto* region = std::find_if(kRegionTable.begin(), kRegionTable.end(),
                                      [code](const Region& r) { return r.code == code; });
    return region != kRegionTable.end() ? region->country : std::string_view();
}

std::string_view countryName(std::string_view mainPrefix) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kNames = {{
        {"OH", "Finland"}, {"LA", "Norway"},  {"ES", "Estonia"}, {"SM", "Sweden"},
        {"LY", "Lithuania"}, {"OZ", "Denmark"}, {"TF", "Iceland"}, {"YL", "Latvia"},
    }};
    for (const auto& [prefix, name] : kNames) {
        if (prefix == mainPrefix) {
            return name;
        }
    }
    // A prefix without a name stands for itself, as "OH0" does; that view lasts only as long as
    // the caller's text.
    return mainPrefix;
}

}  // namespace kobalog
