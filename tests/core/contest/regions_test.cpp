#include "contest/regions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "contest/contest_rules.h"
#include "contest/contests.h"

namespace kobalog {
namespace {

TEST(Regions, TheRegionListShowsEachFinnishCodeWithItsName) {
    const auto entries = regionListEntries();
    const auto codes = regionCodesIn(kFinnishList);
    ASSERT_EQ(entries.size(), 18u);
    ASSERT_EQ(codes.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i]);
        // The own region code is read back from the entry as its first two characters.
        EXPECT_EQ(regionCode(entries[i]), codes[i]);
        EXPECT_EQ(entries[i][2], ' ');
        EXPECT_EQ(findRegion(codes[i]), static_cast<int>(i));
        EXPECT_EQ(countryOfRegion(codes[i]), "OH");
    }
    // Names in code page 1252, one byte for the a with diaeresis; Satakunta shown under PM.
    EXPECT_EQ(entries[*findRegion("PH")], "PH P\xE4ij\xE4t-H\xE4me");
    EXPECT_EQ(entries[*findRegion("PM")], "PM Pirkanmaa SA Satakunta");
    EXPECT_EQ(findRegion("SA"), std::nullopt);
    EXPECT_EQ(countryOfRegion("SA"), "OH");
}

TEST(Regions, TheNrauListTakesTheFinnishCodesAndThenTheLaterOnes) {
    const auto nrau = regionCodesIn(kNrauList);
    const auto later = regionCodesIn(kNrauLaterList);
    EXPECT_EQ(nrau.size(), 134u);
    EXPECT_EQ(regionCountIn(kNrauList), nrau.size());
    const std::set<std::string_view> nrauCodes(nrau.begin(), nrau.end());
    for (std::string_view code : regionCodesIn(kFinnishList)) {
        EXPECT_TRUE(nrauCodes.contains(code)) << code;
    }
    for (std::string_view code : later) {
        EXPECT_FALSE(nrauCodes.contains(code)) << code;
    }
    EXPECT_EQ(regionCodesIn(kNrauList | kNrauLaterList).size(), nrau.size() + later.size());
}

TEST(Regions, EachCitedCountryIsAnNrauCountryWithAName) {
    int cited = 0;
    for (const Region& region : kRegionTable) {
        if (region.country.empty()) {
            continue;
        }
        ++cited;
        SCOPED_TRACE(std::string(region.code));
        EXPECT_TRUE(isNrauCountry(region.country));
        EXPECT_NE(countryName(region.country), region.country);
        EXPECT_EQ(countryOfRegion(region.code), region.country);
    }
    // Every code's country is cited: Finland, Norway, Estonia, Lithuania, Denmark, Sweden,
    // Iceland and Latvia.
    EXPECT_EQ(cited, static_cast<int>(kRegionTable.size()));
    EXPECT_EQ(countryName("OH"), "Finland");
    EXPECT_EQ(countryName("OZ"), "Denmark");
    EXPECT_EQ(countryName("DL"), "DL");
    EXPECT_EQ(countryOfRegion("XY"), "");
}

}  // namespace
}  // namespace kobalog
