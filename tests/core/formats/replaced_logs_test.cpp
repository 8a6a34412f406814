/*
 * Checks the history that keeps logs about to be replaced: which sheets deserve an entry, how
 * entry names are built and recognised, and which files go once the limit is reached. A name
 * starts with its time, so plain string order is age order, and the listing and the choice of the
 * oldest build on that. The folder tests write through keepReplacedLog and read the result back
 * through listReplacedLogs and the file contents. Times are passed in, which makes each expected
 * name exact.
 */
#include "formats/replaced_logs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "text/text_file.h"

namespace kobalog {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Builds a UTC time point. sys_days counts whole days, so at(2017, 9, 17, 7h + 2min + 5s) is
// 07:02:05 on that date, and no local time zone enters.
std::chrono::system_clock::time_point at(int year, unsigned month, unsigned day,
                                         std::chrono::seconds timeOfDay) {
    return std::chrono::sys_days{std::chrono::year{year} / month / day} + timeOfDay;
}

TEST(ReplacedLogs, SheetIsWorthKeepingWithAnyTypedCellOnAShownRow) {
    struct Case {
        const char* name;
        int column;
        int row;
        std::string text;
        bool worthKeeping;
    };
    const Case cases[] = {
        {"a frequency", kColFrequency, 2, "3512", true},
        {"a worked callsign", kColWorkedCall, 0, "OH2ABC", true},
        {"a frequency of blanks and tabs", kColFrequency, 0, " \t ", false},
        {"a row number only", kColNumber, 0, "1", false},
        {"a time only, a typed row the close keeps", kColTime, 1, "0702", true},
        {"a received region only", kColRcvdRegion, 1, "PP", true},
        {"a callsign below the row count", kColWorkedCall, 3, "OH2ABC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogSheet sheet;
        // Rows 0 to 2 are shown, so the case that types into row 3 puts its callsign just below
        // them, where it must not count.
        sheet.setRowCount(3);
        sheet.setCell(c.column, c.row, c.text);
        EXPECT_EQ(isWorthKeeping(sheet), c.worthKeeping);
    }
    EXPECT_FALSE(isWorthKeeping(LogSheet()));
}

// The number has at least two digits, and an empty callsign drops its underscore as well. The 999
// ms of the second case are cut off, not rounded up, so the name still says 070205.
TEST(ReplacedLogs, EntryNamesCarryTimeNumberAndPortableCallsignAndSortByTime) {
    EXPECT_EQ(replacedLogEntryName(at(2017, 9, 17, 7h + 2min + 5s), 1, "OH2XYZ/P"),
              "2017-09-17_070205_01_OH2XYZ-P.log");
    EXPECT_EQ(replacedLogEntryName(at(2017, 9, 17, 7h + 2min + 5s) + 999ms, 12, ""),
              "2017-09-17_070205_12.log");

    // Each later than the one before: seconds, numbers of one second, midnight, a new year.
    const std::string names[] = {
        replacedLogEntryName(at(2017, 9, 17, 7h), 1, "ZZ9ZZ"),
        replacedLogEntryName(at(2017, 9, 17, 7h), 2, "AA1AA"),
        replacedLogEntryName(at(2017, 9, 17, 7h), 10, ""),
        replacedLogEntryName(at(2017, 9, 17, 7h + 1s), 1, "AA1AA"),
        replacedLogEntryName(at(2017, 9, 17, 23h + 59min + 59s), 1, "OH2XYZ"),
        replacedLogEntryName(at(2017, 9, 18, 0s), 1, "OH2XYZ"),
        replacedLogEntryName(at(2018, 1, 1, 0s), 1, "OH2XYZ"),
    };
    for (std::size_t i = 1; i < std::size(names); ++i) {
        // Compares as plain strings: 02 comes before 10 only because the number is padded, and the
        // callsign stands last so that ZZ9ZZ with 01 still precedes AA1AA with 02.
        EXPECT_LT(names[i - 1], names[i]);
        EXPECT_TRUE(isReplacedLogEntryName(names[i]));
    }
}

// The number takes two digits or more and the callsign may be absent, but date and time need their
// full widths and the extension must be .log.
TEST(ReplacedLogs, OnlyNamesOfTheHistoryFormAreEntries) {
    const std::pair<const char*, bool> cases[] = {
        {"2017-09-17_070205_01_OH2XYZ-P.log", true},
        {"2017-09-17_070205_01.log", true},
        {"2017-09-17_070205_123_OH2XYZ.log", true},
        {"2017-09-17_070205_1_OH2XYZ.log", false},
        {"2017-09-17_070205_01_OH2XYZ.txt", false},
        {"2017-09-17_0702_01_OH2XYZ.log", false},
        {"2017-9-17_070205_01_OH2XYZ.log", false},
        {"OH2XYZ_CW.log", false},
        {"Bak.log", false},
        {".kobalog-12-0.tmp", false},
        {"", false},
    };
    for (const auto& [name, isEntry] : cases) {
        EXPECT_EQ(isReplacedLogEntryName(name), isEntry) << name;
    }
}

// The list comes in oldest first and the surplus is taken from its front: four entries with a
// limit of 2 give a and b. A limit at or above the size gives nothing, and 0 gives the whole list.
TEST(ReplacedLogs, LimitRemovesTheOldestFirst) {
    const std::vector<std::string> entries = {"a", "b", "c", "d"};
    EXPECT_EQ(entriesBeyondLimit(entries, 2), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(entriesBeyondLimit(entries, 4).empty());
    EXPECT_TRUE(entriesBeyondLimit(entries, 50).empty());
    EXPECT_EQ(entriesBeyondLimit(entries, 0), entries);
}

using ReplacedLogsFolder = TempFolderTest;

TEST_F(ReplacedLogsFolder, KeepsEachLogUnderANewNameAndOnlyTheNewestFifty) {
    const std::string history = path("Kobalog history");
    EXPECT_TRUE(listReplacedLogs(history).empty());  // not there yet
    const auto first = at(2017, 9, 17, 7h + 2min + 5s);

    // Two in one second get names of their own, in the order they were written.
    const std::string a = keepReplacedLog(history, first, "OH2XYZ/P", {"START-OF-LOG: 3.0", "A"});
    // 500 ms later is still the same second, so the number has to rise to 02 or the first log
    // would be overwritten.
    const std::string b = keepReplacedLog(history, first + 500ms, "OH2XYZ/P", {"B"});
    EXPECT_EQ(a, history + "/2017-09-17_070205_01_OH2XYZ-P.log");
    EXPECT_EQ(b, history + "/2017-09-17_070205_02_OH2XYZ-P.log");
    EXPECT_EQ(contents(a), "START-OF-LOG: 3.0\r\nA\r\n");
    EXPECT_EQ(contents(b), "B\r\n");

    // Files of the operator's own in the folder are no entries and are never removed.
    put(history + "/my notes.log", "mine");
    // This folder has the name of an entry and an early date, so it would sort first and be
    // removed if names alone decided.
    fs::create_directory(filePath(history + "/2016-01-01_000000_01_folder.log"));

    // Starts at 2 because a and b are already there: with a limit of 50 the loop adds 48 logs,
    // each a minute apart.
    for (int i = 2; i < kReplacedLogLimit; ++i) {
        keepReplacedLog(history, first + std::chrono::minutes(i), "OH2XYZ", {std::to_string(i)});
    }
    std::vector<std::string> entries = listReplacedLogs(history);
    ASSERT_EQ(entries.size(), std::size_t{kReplacedLogLimit});
    EXPECT_EQ(entries.front(), "2017-09-17_070205_01_OH2XYZ-P.log");

    // The 51st removes the oldest, then the next oldest.
    keepReplacedLog(history, first + 1h, "OH2XYZ", {"51"});
    entries = listReplacedLogs(history);
    ASSERT_EQ(entries.size(), std::size_t{kReplacedLogLimit});
    EXPECT_EQ(entries.front(), "2017-09-17_070205_02_OH2XYZ-P.log");
    EXPECT_EQ(entries.back(), "2017-09-17_080205_01_OH2XYZ.log");
    keepReplacedLog(history, first + 2h, "OH2XYZ", {"52"});
    EXPECT_FALSE(fs::exists(filePath(b)));
    EXPECT_EQ(contents(history + "/my notes.log"), "mine");
    EXPECT_TRUE(fs::is_directory(filePath(history + "/2016-01-01_000000_01_folder.log")));

    // A clock set back gives a name that sorts first; that entry stays all the same.
    const std::string early = keepReplacedLog(history, first - 24h, "OH2XYZ", {"early"});
    // The name dated a day earlier sorts before all other entries, so removal by name order alone
    // would delete the log just written. An older log has to make room instead.
    EXPECT_EQ(contents(early), "early\r\n");
    entries = listReplacedLogs(history);
    EXPECT_EQ(entries.size(), std::size_t{kReplacedLogLimit});
    EXPECT_EQ(history + "/" + entries.front(), early);
}

TEST_F(ReplacedLogsFolder, FolderThatCannotBeMadeFailsWithTheWritersMessage) {
    put(path("Kobalog history"), "a file where the folder should be");
    // A plain file occupies the folder's name. The message names the log that could not be
    // written, not the folder.
    const std::string message = errorMessageOf(
        [&] { keepReplacedLog(path("Kobalog history"), at(2017, 9, 17, 0s), "OH2XYZ", {"QSO"}); });
    EXPECT_EQ(message,
              "Cannot create file " + path("Kobalog history") + "/2017-09-17_000000_01_OH2XYZ.log");
}

}  // namespace
}  // namespace kobalog
