#include "contest/contests.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kobalog {
namespace {

TEST(ContestList, EachContestIsFoundByItsNameAndSetsTheModeOfItsName) {
    ASSERT_EQ(kContests.size(), 11u);
    for (std::size_t i = 0; i < kContests.size(); ++i) {
        const std::string name = kContests[i].name;
        SCOPED_TRACE(name);
        // The loader and the typed contest text find an entry by its trimmed name.
        EXPECT_EQ(findContest(name), static_cast<int>(i));
        EXPECT_EQ(findContest(" " + name + " "), static_cast<int>(i));
        // An SSB contest logs phone; every other one of the list is CW (Sainio names no mode).
        const Mode mode = name.find("SSB") != std::string::npos ? Mode::Phone : Mode::Cw;
        EXPECT_EQ(kContests[i].mode, mode);
        EXPECT_EQ(defaultReportForMode(kContests[i].mode), mode == Mode::Phone ? "59" : "599");
        EXPECT_EQ(defaultLogName("N0CALL", kContests[i].mode),
                  mode == Mode::Phone ? "N0CALL_SSB.log" : "N0CALL_CW.log");
    }
    // Names in code page 1252: the A with diaeresis is one byte of code 196, twice.
    const std::string kuutosten =
        kContests[*findContest("KUUTOSTEN-KUUDENNEN-P\xC4IV\xC4N-CUP CW")].name;
    EXPECT_EQ(kuutosten.size(), 33u);
    // Two names end with a blank that belongs to them, as the log file writes them.
    EXPECT_EQ(std::string(kContests[*findContest("NRAU SSB")].name), "NRAU SSB ");
    EXPECT_EQ(std::string(kContests[*findContest("SAINION-MUISTOKILPAILU")].name),
              "SAINION-MUISTOKILPAILU ");
}

TEST(ContestList, ModeTextsAreTheTwoOfTheLogFile) {
    EXPECT_EQ(modeText(Mode::Cw), "CW");
    EXPECT_EQ(modeText(Mode::Phone), "PH");
    EXPECT_EQ(parseMode(" PH "), Mode::Phone);
    EXPECT_EQ(parseMode("CW"), Mode::Cw);
    EXPECT_EQ(parseMode("cw"), std::nullopt);
    EXPECT_EQ(parseMode("RY"), std::nullopt);
    EXPECT_EQ(modeFromText("CW"), Mode::Cw);
    EXPECT_EQ(modeFromText("PH"), Mode::Phone);
}

TEST(CategoryList, EachCategorySplitsIntoTagsThatSelectItAgain) {
    ASSERT_EQ(kCategories.size(), 5u);
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        SCOPED_TRACE(kCategories[i]);
        const std::string operatorValue = categoryOperator(kCategories[i]);
        const std::string powerValue = categoryPower(kCategories[i]);
        EXPECT_FALSE(operatorValue.empty());
        EXPECT_FALSE(powerValue.empty());
        EXPECT_EQ(operatorValue + " " + powerValue, kCategories[i]);
        EXPECT_EQ(categoryFromTags(operatorValue, powerValue), static_cast<int>(i));
    }
    EXPECT_EQ(categoryOperator(""), "");
    EXPECT_EQ(categoryPower(""), "");
}

TEST(ContestSetup, DefaultReportFollowsTheMode) {
    EXPECT_EQ(defaultReportForMode(Mode::Phone), "59");
    EXPECT_EQ(defaultReportForMode(Mode::Cw), "599");
}

TEST(ContestSetup, DefaultLogNameIsThePortableCallsignAndTheMode) {
    struct Case {
        std::string callsign;
        Mode mode;
        std::string expected;
    };
    const Case cases[] = {
        {"N0CALL", Mode::Cw, "N0CALL_CW.log"},
        {"N0CALL", Mode::Phone, "N0CALL_SSB.log"},
        {"OH2XYZ/P", Mode::Cw, "OH2XYZ-P_CW.log"},
        {"OH2XYZ/P", Mode::Phone, "OH2XYZ-P_SSB.log"},
        {"SM/OH2XYZ/M", Mode::Cw, "SM-OH2XYZ-M_CW.log"},
        // Nothing a file name on Linux or Windows cannot hold, control characters included.
        {"A\\B:C*D?E\"F<G>H|I", Mode::Cw, "A-B-C-D-E-F-G-H-I_CW.log"},
        {"OH\x01\t\x1F"
         "2",
         Mode::Cw, "OH---2_CW.log"},
        // Every other character stays: blanks, dots, dashes, code page 1252 letters, DEL.
        {"..", Mode::Cw, ".._CW.log"},
        {"OH-2.X Y\xC4\x7F", Mode::Cw, "OH-2.X Y\xC4\x7F_CW.log"},
        {"", Mode::Cw, "_CW.log"},
        {"", Mode::Phone, "_SSB.log"},
        {" n0call ", Mode::Phone, " n0call _SSB.log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callsign + " " + std::string(modeText(c.mode)));
        EXPECT_EQ(defaultLogName(c.callsign, c.mode), c.expected);
    }
}

TEST(ContestSetup, RegionCodeIsTheFirstTwoCharacters) {
    EXPECT_EQ(regionCode("PM Pirkanmaa SA Satakunta"), "PM");
    EXPECT_EQ(regionCode("pp"), "pp");
    EXPECT_EQ(regionCode("P"), "P");
    EXPECT_EQ(regionCode(""), "");
}

TEST(ContestSetup, FindsNoContestByAnotherText) {
    EXPECT_EQ(findContest("nrau cw"), std::nullopt);
    EXPECT_EQ(findContest("NRAU"), std::nullopt);
    EXPECT_EQ(findContest(""), std::nullopt);
}

TEST(CategorySplit, ALoadedLogSelectsTheCategoryFromItsTags) {
    struct Case {
        std::string operatorValue;
        std::string powerValue;
        const char* category;  // nullptr: the selection stays
    };
    const Case cases[] = {
        {"SINGLE-OP-ASSISTED", "LOW", "SINGLE-OP LOW"},
        {"SINGLE-OP", "", nullptr},
        {"SINGLE-OP", "low", nullptr},
        {"SINGLE-OP", "HIGH ", nullptr},
        // Anything but a single operator is the one multi-operator entry.
        {"MULTI-OP", "LOW", "MULTI-OP HIGH"},
        {"single-op", "LOW", "MULTI-OP HIGH"},
        {"", "", "MULTI-OP HIGH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operatorValue + " / " + c.powerValue);
        const auto category = categoryFromTags(c.operatorValue, c.powerValue);
        if (c.category == nullptr) {
            EXPECT_EQ(category, std::nullopt);
        } else {
            ASSERT_TRUE(category.has_value());
            EXPECT_EQ(kCategories[static_cast<std::size_t>(*category)], std::string(c.category));
        }
    }
}

TEST(ContestSetup, FindsNoRegionByAnotherText) {
    // Each code of the region list is found: see regions_test.cpp.
    EXPECT_EQ(findRegion("SA"), std::nullopt);
    EXPECT_EQ(findRegion("pp"), std::nullopt);
    EXPECT_EQ(findRegion("P"), std::nullopt);
    EXPECT_EQ(findRegion(""), std::nullopt);
}

}  // namespace
}  // namespace kobalog
