#include "fielddata/earlier_logs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core_test_support.h"
#include "formats/cabrillo.h"
#include "text/text_file.h"

namespace kobalog {
namespace {

namespace fs = std::filesystem;

using Worked = std::vector<std::pair<std::string, std::string>>;  // call, received region

// The lines of a log as the program writes it.
std::vector<std::string> logLines(const std::string& ownCall, const std::string& date,
                                  const Worked& worked) {
    const StationSetup station{
        .contest = "SAC-CW", .mode = "CW", .callsign = ownCall, .date = date};
    LogSheet sheet;
    sheet.setRowCount(static_cast<int>(worked.size()) + 1);
    for (int row = 0; row < static_cast<int>(worked.size()); ++row) {
        const auto& [call, region] = worked[static_cast<std::size_t>(row)];
        const char* cells[] = {"",   "3512",       "0700", "599", "001",
                               "PP", call.c_str(), "599",  "15",  region.c_str()};
        for (int column = 1; column < kColumnCount; ++column) {
            sheet.setCell(column, row, cells[column]);
        }
    }
    return buildCabrilloLog(station, sheet).lines;
}

class EarlierLogFoldersTest : public TempFolderTest {
protected:
    void writeLog(const std::string& name, const std::string& ownCall, const std::string& date,
                  const Worked& worked) {
        writeTextFile(path(name), logLines(ownCall, date, worked));
    }
    EarlierLogCalls scan(const std::vector<std::string>& excluded = {}) {
        return folders_.scan({pathText(folder_)}, excluded);
    }
    EarlierLogFolders folders_;
};

TEST_F(EarlierLogFoldersTest, IndexesEveryLogOfTheFolderAndSkipsOtherFiles) {
    writeLog("2015.log", "OH2XYZ", "2015-12-27", {{"OH1AA", "KE"}, {"OH2BH", "UM"}});
    writeLog("2016.txt", "OH2XYZ", "2016-12-26", {{"OH1AA", "KE"}, {"OH1AA", "KE"}});
    writeLog("this.log", "OH2XYZ", "2017-12-26", {{"OH1AA", "PP"}, {"OH9ZZ", "LA"}});
    put(path("notes.log"), "Worked OH7QQ on 80 m, region KE\r\n");
    put(path("2016.adi"), "<CALL:5>OH7QQ <STATE:2>KE <EOR>\r\n");
    put(path("empty.log"), "");
    fs::create_directory(folder_ / "sub.log");

    const EarlierLogCalls history = scan({path("this.log")});

    EXPECT_EQ(history.logCount(), 2);
    EXPECT_EQ(history.regionsSent("OH1AA", ""), (std::vector<RegionSent>{{"KE", 2, "2016-12-26"}}));
    EXPECT_EQ(history.regionsSent("OH2BH", ""), (std::vector<RegionSent>{{"UM", 1, "2015-12-27"}}));
    EXPECT_TRUE(history.knows("OH2BH", ""));
    EXPECT_FALSE(history.knows("OH9ZZ", "")) << "the excluded file is no evidence";
    EXPECT_FALSE(history.knows("OH7QQ", "")) << "files that are no Cabrillo log are skipped";
}

TEST_F(EarlierLogFoldersTest, LeavesOutTheLogOfAKeyAndCountsVersionsOfOneLogOnce) {
    writeLog("2016.log", "OH2XYZ", "2016-12-26", {{"OH1AA", "KE"}});
    writeLog("copy-of-2016.log", "OH2XYZ", "2016-12-26", {{"OH1AA", "KE"}});
    writeLog("2017.log", "OH2XYZ", "2017-12-26", {{"OH1AA", "PP"}, {"OH2BH", "UM"}});

    const EarlierLogCalls history = scan();
    const std::string thisYear = logKey("oh2xyz", "SAC-CW", "2017-12-26");

    EXPECT_EQ(history.logCount(), 2);
    EXPECT_EQ(history.regionsSent("OH1AA", thisYear),
              (std::vector<RegionSent>{{"KE", 1, "2016-12-26"}}));
    EXPECT_EQ(history.regionsSent("OH1AA", ""),
              (std::vector<RegionSent>{{"PP", 1, "2017-12-26"}, {"KE", 1, "2016-12-26"}}));
    EXPECT_FALSE(history.knows("OH2BH", thisYear));
    EXPECT_TRUE(history.callsOneEditAway("OH2BHH", thisYear).empty());
    EXPECT_EQ(history.callsOneEditAway("OH2BHH", ""), std::vector<std::string>{"OH2BH"});
}

TEST_F(EarlierLogFoldersTest, ReadsAgainOnlyTheFilesThatChanged) {
    writeLog("a.log", "OH2XYZ", "2015-12-27", {{"OH1AA", "KE"}});
    writeLog("b.log", "OH2XYZ", "2016-12-26", {{"OH2BH", "UM"}});
    scan();
    EXPECT_EQ(folders_.filesRead(), 2);

    writeLog("b.log", "OH2XYZ", "2016-12-26", {{"OH2BH", "UM"}, {"OH3CCC", "HA"}});
    fs::last_write_time(filePath(path("b.log")),
                        fs::last_write_time(filePath(path("b.log"))) + std::chrono::seconds(5));
    const EarlierLogCalls history = scan();
    EXPECT_EQ(folders_.filesRead(), 1);
    EXPECT_TRUE(history.knows("OH1AA", ""));
    EXPECT_TRUE(history.knows("OH3CCC", ""));

    EXPECT_FALSE(folders_.scanIfChanged({pathText(folder_)}, {})) << "nothing changed";
    fs::remove(filePath(path("a.log")));
    const auto afterRemoval = folders_.scanIfChanged({pathText(folder_)}, {});
    ASSERT_TRUE(afterRemoval);
    EXPECT_FALSE(afterRemoval->knows("OH1AA", ""));
    EXPECT_TRUE(folders_.scanIfChanged({pathText(folder_)}, {path("b.log")}))
        << "a file left out is a change";
}

TEST(EarlierLogCalls, AMissingFolderHasNoLogs) {
    EarlierLogFolders folders;
    EXPECT_EQ(folders.scan({"/nonexistent/kobalog"}, {}).logCount(), 0);
}

TEST(EarlierLogCalls, OneEditAwayIsOneChangeAdditionDropOrNeighbourSwap) {
    struct Case {
        const char* a;
        const char* b;
        bool near;
    };
    const Case cases[] = {
        {"OH2BH", "OH2BX", true},     // a letter changed
        {"OH2BH", "OH3BH", true},     // a digit changed
        {"OH2BH", "OH2BHH", true},    // a letter added at the end
        {"OH2BH", "OH22BH", true},    // a digit added inside
        {"OH2BH", "H2BH", true},      // the first letter dropped
        {"OH2BH", "OH2HB", true},     // the last two swapped
        {"OH2BH", "HO2BH", true},     // the first two swapped
        {"OH2BH", "OH2BH", false},    // the same call
        {"OH2BH", "OH2HX", false},    // two changes
        {"OH2BH", "OH2BHHH", false},  // two added
        {"OH2BH", "OHB2H", true},     // the middle two swapped
        {"OH2BH", "OHBH2", false},    // a digit moved by two
        {"OH2BH", "HOB2H", false},    // two swaps
        {"OH2BH", "", false},        {"OH1AA", "OH1AB", true},
        {"OH1AA", "OH1BB", false},   {"A", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isOneEditAway(c.a, c.b), c.near) << c.a << " / " << c.b;
        EXPECT_EQ(isOneEditAway(c.b, c.a), c.near) << c.b << " / " << c.a;
    }
}

TEST(EarlierLogCalls, ProposesOnlyHistoryCallsOneEditAwayMostLogsFirst) {
    std::vector<EarlierLog> logs;
    for (int year = 2010; year < 2014; ++year) {
        const std::string date = std::to_string(year) + "-12-26";
        EarlierLog log{logKey("OH2XYZ", "SAC-CW", date), date, {{"OH2BH", "UM"}}};
        if (year < 2012) {
            log.calls.push_back({"OH2BHA", "PP"});
            log.calls.push_back({"OH2BO", "UM"});
        }
        log.calls.push_back({"OH2BO", "UM"});
        logs.push_back(std::move(log));
    }
    logs.push_back({logKey("OH2XYZ", "SAC-CW", "2014-12-26"), "2014-12-26", {{"OH6AA", "KE"}}});
    const EarlierLogCalls history(std::move(logs));

    struct Case {
        const char* call;
        std::vector<std::string> proposed;
    };
    const Case cases[] = {
        {"OH2BHH", {"OH2BH", "OH2BHA"}},  // OH2BH in 4 logs before OH2BHA in 2
        {"OH2B", {"OH2BH", "OH2BO"}},     // both one letter longer, in 4 logs each
        {"OH2HB", {"OH2BH"}},             // neighbours swapped
        {"OH6AB", {"OH6AA"}},
        {"OH2BH", {"OH2BO", "OH2BHA"}},  // a known call has neighbours too; the check asks first
        {"OH7XX", {}},                   // nothing near
        {"OH6BB", {}},                   // two edits away
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(history.callsOneEditAway(c.call, ""), c.proposed) << c.call;
    }
    EXPECT_TRUE(history.calls().contains("OH6AA"));
    EXPECT_EQ(history.calls().callsContaining("2B", 10),
              (std::vector<std::string_view>{"OH2BH", "OH2BHA", "OH2BO"}));
}

}  // namespace
}  // namespace kobalog
