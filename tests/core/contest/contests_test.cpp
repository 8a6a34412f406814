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

TEST(ContestSetup, DefaultReportFollowsTheMode) {
    EXPECT_EQ(defaultReportForMode(Mode::Phone), "59");
    EXPECT_EQ(defaultReportForMode(Mode::Cw), "599");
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

TEST(ContestSetup, FindsNoRegionByAnotherText) {
    // Each code of the region list is found: see regions_test.cpp.
    EXPECT_EQ(findRegion("SA"), std::nullopt);
    EXPECT_EQ(findRegion("pp"), std::nullopt);
    EXPECT_EQ(findRegion("P"), std::nullopt);
    EXPECT_EQ(findRegion(""), std::nullopt);
}

}  // namespace
}  // namespace kobalog
