#include "contest/contest_rules.h"

#include <gtest/gtest.h>

#include "contest/contests.h"
#include "contest/regions.h"

namespace kobalog {
namespace {

TEST(ContestRules, KnowEveryEntryOfTheContestList) {
    for (int i = 0; i < kContestCount; ++i) {
        SCOPED_TRACE(i);
        const ContestEntry& entry = kContests[static_cast<std::size_t>(i)];
        const ContestRules& rules = contestRules(entry.name, entry.mode);
        EXPECT_EQ(rules.listEntry, i);
        const std::string_view name = entry.name;
        const bool nrau = name.starts_with("NRAU");
        EXPECT_EQ(rules.family, nrau ? ContestFamily::Nrau : ContestFamily::Finnish);
        EXPECT_EQ(rules.dupeRule, nrau ? DupeRule::OncePerPart : DupeRule::OncePerPeriod);
        EXPECT_EQ(rules.nrauCountriesOnly, nrau);
        EXPECT_EQ(rules.durationMinutes, 120);
        // Kalakukko, Sainio and NRAU-Baltic have rules on record; the others are assumed.
        EXPECT_EQ(rules.rulesKnown,
                  nrau || name.starts_with("KALAKUKKO") || name.starts_with("SAINION"));
    }
}

TEST(ContestRules, TakeATypedTextByItsFamily) {
    EXPECT_EQ(contestRules("MY NRAU TEST", Mode::Cw).family, ContestFamily::Nrau);
    EXPECT_EQ(contestRules("MY NRAU TEST", Mode::Cw).listEntry, std::nullopt);
    EXPECT_EQ(contestRules("nrau cw", Mode::Cw).family, ContestFamily::Finnish);
    EXPECT_FALSE(contestRules("", Mode::Phone).rulesKnown);
    // A typed NRAU contest takes the segments of the log's mode.
    EXPECT_EQ(segmentText(contestRules("MY NRAU TEST", Mode::Cw)), "3510-3560 and 7010-7040 kHz");
    EXPECT_EQ(segmentText(contestRules("MY NRAU TEST", Mode::Phone)),
              "3600-3650, 3700-3775 and 7050-7200 kHz");
    // A list entry is found by its trimmed text, as the loader finds it.
    EXPECT_EQ(contestRules("  NRAU SSB", Mode::Cw).listEntry, findContest("NRAU SSB "));
    EXPECT_EQ(contestRules("  NRAU SSB", Mode::Cw).family, ContestFamily::Nrau);
}

TEST(ContestRules, GiveTheSegmentsOfTheMode) {
    const ContestRules& cw = contestRules("NRAU CW", Mode::Cw);
    const ContestRules& ssb = contestRules("NRAU SSB ", Mode::Phone);
    EXPECT_EQ(segmentText(cw), "3510-3560 and 7010-7040 kHz");
    EXPECT_EQ(segmentText(ssb), "3600-3650, 3700-3775 and 7050-7200 kHz");
    EXPECT_TRUE(withinSegments(cw, 3560));
    EXPECT_FALSE(withinSegments(cw, 3561));
    EXPECT_TRUE(withinSegments(ssb, 3700));
    EXPECT_FALSE(withinSegments(ssb, 3690));
    // Finnish contests score the whole bands.
    const ContestRules& kalakukko = contestRules("KALAKUKKOKILPAILU CW", Mode::Cw);
    EXPECT_TRUE(withinSegments(kalakukko, 3999));
    EXPECT_FALSE(withinSegments(kalakukko, 7301));
}

TEST(ContestRules, KnowTheNrauCountriesAndWhatTheyCountFor) {
    for (const char* prefix :
         {"ES", "JW", "JX", "LA", "LY", "OH", "OH0", "OJ0", "OX", "OY", "OZ", "SM", "TF", "YL"}) {
        EXPECT_TRUE(isNrauCountry(prefix)) << prefix;
    }
    EXPECT_FALSE(isNrauCountry("DL"));
    EXPECT_FALSE(isNrauCountry("UA"));
    EXPECT_EQ(nrauCountryOf("JW"), "LA");
    EXPECT_EQ(nrauCountryOf("OJ0"), "OH");
    EXPECT_EQ(nrauCountryOf("OY"), "OZ");
    EXPECT_EQ(countryOfRegion("SA"), "OH");
    EXPECT_EQ(countryOfRegion("AG"), "LA");
    EXPECT_EQ(countryOfRegion("VN"), "SM");
    EXPECT_EQ(countryOfRegion("XY"), "");
}

}  // namespace
}  // namespace kobalog
