#include "contest/contest_rules.h"

#include <gtest/gtest.h>

#include <string>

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
        // The Kesäkisa of 2019 lasted one hour per mode.
        EXPECT_EQ(rules.durationMinutes, i == 5 ? 60 : 120);
        // NRAU-Baltic counts the own region, the Finnish contests never do.
        EXPECT_EQ(rules.ownRegion, nrau ? OwnRegion::Counts : OwnRegion::DoesNotCount);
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
    EXPECT_EQ(segmentText(contestRules("MY NRAU TEST", Mode::Cw)), "3510-3560 and 7010-7060 kHz");
    EXPECT_EQ(segmentText(contestRules("MY NRAU TEST", Mode::Phone)),
              "3600-3650, 3700-3775, 7050-7100 and 7130-7200 kHz");
    // A list entry is found by its trimmed text, as the loader finds it.
    EXPECT_EQ(contestRules("  NRAU SSB", Mode::Cw).listEntry, findContest("NRAU SSB "));
    EXPECT_EQ(contestRules("  NRAU SSB", Mode::Cw).family, ContestFamily::Nrau);
}

TEST(ContestRules, GiveTheSegmentsOfTheMode) {
    const ContestRules& cw = contestRules("NRAU CW", Mode::Cw);
    const ContestRules& ssb = contestRules("NRAU SSB ", Mode::Phone);
    const ContestRules& kalakukko = contestRules("KALAKUKKOKILPAILU CW", Mode::Cw);
    EXPECT_EQ(segmentText(cw), "3510-3560 and 7010-7060 kHz");
    EXPECT_EQ(segmentText(ssb), "3600-3650, 3700-3775, 7050-7100 and 7130-7200 kHz");
    struct Case {
        const ContestRules& rules;
        int kHz;
        bool within;
    };
    const Case cases[] = {
        {cw, 3510, true},         {cw, 3560, true},   {cw, 3561, false},
        {cw, 7050, true},         {cw, 7060, true},   {cw, 7061, false},
        {cw, 3500, true},         {cw, 7000, true},  // a band given alone, as Enter writes it
        {cw, 3505, false},        {ssb, 3700, true},  {ssb, 3690, false},
        {ssb, 7100, true},        {ssb, 7101, false}, {ssb, 7115, false},
        {ssb, 7130, true},        {ssb, 7200, true},  {ssb, 3500, true},
        {kalakukko, 3999, true},  // Finnish contests score the whole bands
        {kalakukko, 7301, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withinSegments(c.rules, c.kHz), c.within) << segmentText(c.rules) << " " << c.kHz;
    }
}

// The hours of a contest by the log's year, and its day where the rules cite one.
TEST(ContestRules, GiveTheHoursAndTheDayOfTheYear) {
    struct Case {
        const char* contest;
        Mode mode;
        int year;
        const char* hours;  // nullptr: none cited for that year
        const char* day;    // "": none cited
    };
    const Case cases[] = {
        {"NRAU CW", Mode::Cw, 2021, nullptr, ""},
        {"NRAU CW", Mode::Cw, 2022, "0900-1100 UTC", "2022-01-09"},
        {"NRAU SSB ", Mode::Phone, 2022, "0630-0830 UTC", "2022-01-09"},
        {"NRAU CW", Mode::Cw, 2025, "0900-1100 UTC", "2025-01-12"},
        {"NRAU CW", Mode::Cw, 2026, "0830-1030 UTC", "2026-01-11"},
        {"NRAU SSB ", Mode::Phone, 2030, "0600-0800 UTC", "2030-01-13"},
        {"KESAKISA 24.7.2016-SSB", Mode::Phone, 2019, "0830-0930 UTC", ""},
        {"KESAKISA 24.7.2016-SSB", Mode::Phone, 2016, nullptr, ""},
        {"KALAKUKKOKILPAILU CW", Mode::Cw, 2022, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.contest) + " " + std::to_string(c.year));
        const ContestRules& rules = contestRules(c.contest, c.mode);
        const auto window = windowOfYear(rules, c.year);
        ASSERT_EQ(window.has_value(), c.hours != nullptr);
        if (window) {
            EXPECT_EQ(windowText(rules, *window), c.hours);
        }
        EXPECT_EQ(contestDayOfYear(rules, c.year), c.day);
    }
    // The window's end is excluded; a first QSO's length runs on past midnight.
    const ContestRules& cw = contestRules("NRAU CW", Mode::Cw);
    const ClockWindow hours = *windowOfYear(cw, 2022);
    EXPECT_TRUE(withinWindow(cw, hours, 9 * 60));
    EXPECT_TRUE(withinWindow(cw, hours, 10 * 60 + 59));
    EXPECT_FALSE(withinWindow(cw, hours, 11 * 60));
    EXPECT_FALSE(withinWindow(cw, hours, -1));
    EXPECT_FALSE(isAfterContest(cw, 2 * 60, 0));
    EXPECT_TRUE(isAfterContest(cw, 2 * 60 + 1, 0));
    EXPECT_TRUE(isAfterContest(cw, 60, 22 * 60));       // 0100 after 2200: three hours later
    EXPECT_FALSE(isAfterContest(cw, 9 * 60, 10 * 60));  // just before the first: no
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
    EXPECT_EQ(countryOfRegion("XX"), "LA");  // Troms
    EXPECT_EQ(countryOfRegion("BO"), "LA");  // Bjørnøya
    EXPECT_EQ(countryOfRegion("AG"), "LA");
    EXPECT_EQ(countryOfRegion("VN"), "SM");
    EXPECT_EQ(countryOfRegion("XY"), "");
}

}  // namespace
}  // namespace kobalog
