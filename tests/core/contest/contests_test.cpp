#include "contest/contests.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kobalog {
namespace {

TEST(ContestList, HoldsTheElevenContestsWithTheirModes) {
    const ContestEntry expected[kContestCount] = {
        {"CCF-JOULU-SPRINT CW", "CW"},
        {"CCF-JOULU-SPRINT SSB", "PH"},
        {"KUUTOSTEN-KUUDENNEN-P\xC4IV\xC4N-CUP CW", "CW"},
        {"VIITOSTEN-SYYSOTTELU-CW", "CW"},
        {"VIITOSTEN-SYYSOTTELU-SSB", "PH"},
        {"KESAKISA 24.7.2016-SSB", "PH"},
        {"SAINION-MUISTOKILPAILU ", "CW"},
        {"KALAKUKKOKILPAILU CW", "CW"},
        {"KALAKUKKOKILPAILU SSB", "PH"},
        {"NRAU CW", "CW"},
        {"NRAU SSB ", "PH"},
    };
    for (int i = 0; i < kContestCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::string(kContests[i].name), expected[i].name);
        EXPECT_EQ(std::string(kContests[i].mode), expected[i].mode);
    }
    // The A with diaeresis is one byte of code 196, twice.
    const std::string kuutosten = kContests[2].name;
    EXPECT_EQ(kuutosten.size(), 33u);
    EXPECT_EQ(static_cast<unsigned char>(kuutosten[21]), 0xC4);
    EXPECT_EQ(static_cast<unsigned char>(kuutosten[24]), 0xC4);
}

TEST(CategoryList, HoldsTheFiveCategoriesInOrder) {
    const std::string expected[kCategoryCount] = {
        "SINGLE-OP HIGH",        "SINGLE-OP LOW", "SINGLE-OP QRP",
        "SINGLE-OP NOVICE-TECH", "MULTI-OP HIGH",
    };
    for (int i = 0; i < kCategoryCount; ++i) {
        EXPECT_EQ(kCategories[i], expected[i]);
    }
}

TEST(ContestSetup, DefaultReportFollowsTheMode) {
    EXPECT_EQ(defaultReportForMode("PH"), "59");
    EXPECT_EQ(defaultReportForMode("CW"), "599");
    EXPECT_EQ(defaultReportForMode("ph"), "599");
    EXPECT_EQ(defaultReportForMode(""), "599");
}

TEST(ContestSetup, DefaultLogNameIsThePortableCallsignAndTheMode) {
    struct Case {
        std::string callsign;
        std::string mode;
        std::string expected;
    };
    const Case cases[] = {
        {"N0CALL", "CW", "N0CALL_CW.log"},
        {"N0CALL", "PH", "N0CALL_SSB.log"},
        {"OH2XYZ/P", "CW", "OH2XYZ-P_CW.log"},
        {"OH2XYZ/P", "PH", "OH2XYZ-P_SSB.log"},
        {"SM/OH2XYZ/M", "CW", "SM-OH2XYZ-M_CW.log"},
        // Nothing a file name on Linux or Windows cannot hold, control characters included.
        {"A\\B:C*D?E\"F<G>H|I", "CW", "A-B-C-D-E-F-G-H-I_CW.log"},
        {"OH\x01\t\x1F"
         "2",
         "CW", "OH---2_CW.log"},
        // Every other character stays: blanks, dots, dashes, code page 1252 letters, DEL.
        {"..", "CW", ".._CW.log"},
        {"OH-2.X Y\xC4\x7F", "CW", "OH-2.X Y\xC4\x7F_CW.log"},
        {"", "CW", "_CW.log"},
        {"", "PH", "_SSB.log"},
        {" n0call ", "cw", " n0call _SSB.log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callsign + " " + c.mode);
        EXPECT_EQ(defaultLogName(c.callsign, c.mode), c.expected);
    }
}

TEST(ContestSetup, RegionCodeIsTheFirstTwoCharacters) {
    EXPECT_EQ(regionCode("PM Pirkanmaa SA Satakunta"), "PM");
    EXPECT_EQ(regionCode("pp"), "pp");
    EXPECT_EQ(regionCode("P"), "P");
    EXPECT_EQ(regionCode(""), "");
}

TEST(ContestSetup, FindsAContestByItsTrimmedText) {
    EXPECT_EQ(findContest("VIITOSTEN-SYYSOTTELU-CW"), 3);
    EXPECT_EQ(findContest("NRAU SSB"), 10);
    EXPECT_EQ(findContest("  NRAU CW "), 9);
    EXPECT_EQ(findContest("nrau cw"), std::nullopt);
    EXPECT_EQ(findContest("NRAU"), std::nullopt);
    EXPECT_EQ(findContest(""), std::nullopt);
}

TEST(CategorySplit, GivesTheOperatorAndPowerValues) {
    struct Case {
        std::string category;
        std::string operatorValue;
        std::string powerValue;
    };
    const Case cases[] = {
        {"SINGLE-OP HIGH", "SINGLE-OP", "HIGH"},
        {"SINGLE-OP LOW", "SINGLE-OP", "LOW"},
        {"SINGLE-OP QRP", "SINGLE-OP", "QRP"},
        {"SINGLE-OP NOVICE-TECH", "SINGLE-OP", "NOVICE-TECH"},
        {"MULTI-OP HIGH", "MULTI-OP", "HIGH"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(categoryOperator(c.category), c.operatorValue);
        EXPECT_EQ(categoryPower(c.category), c.powerValue);
    }
}

TEST(CategorySplit, ALoadedLogSelectsTheCategoryFromItsTags) {
    struct Case {
        std::string operatorValue;
        std::string powerValue;
        std::optional<int> category;
        std::string overlayValue = {};
    };
    const Case cases[] = {
        {"SINGLE-OP", "HIGH", 0},
        {"SINGLE-OP", "LOW", 1},
        {"SINGLE-OP", "QRP", 2},
        {"SINGLE-OP", "NOVICE-TECH", 3},
        {"SINGLE-OP", "LOW", 3, "NOVICE-TECH"},
        {"SINGLE-OP", "QRP", 3, "NOVICE-TECH"},
        {"SINGLE-OP", "LOW", 1, "ROOKIE"},
        {"MULTI-OP", "LOW", 4, "NOVICE-TECH"},
        {"SINGLE-OP-ASSISTED", "LOW", 1},
        {"SINGLE-OP", "", std::nullopt},
        {"SINGLE-OP", "low", std::nullopt},
        {"SINGLE-OP", "HIGH ", std::nullopt},
        {"MULTI-OP", "HIGH", 4},
        {"MULTI-OP", "LOW", 4},
        {"single-op", "LOW", 4},
        {"", "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operatorValue + " / " + c.powerValue);
        EXPECT_EQ(categoryFromTags(c.operatorValue, c.powerValue, c.overlayValue), c.category);
    }
}

TEST(ContestSetup, FindsTheFirstRegionByItsCode) {
    EXPECT_EQ(findRegion("AL"), 0);
    EXPECT_EQ(findRegion("PM"), 10);
    EXPECT_EQ(findRegion("VA"), 17);
    EXPECT_EQ(findRegion("SA"), std::nullopt);
    EXPECT_EQ(findRegion("pp"), std::nullopt);
    EXPECT_EQ(findRegion("P"), std::nullopt);
    EXPECT_EQ(findRegion(""), std::nullopt);
}

}  // namespace
}  // namespace kobalog
