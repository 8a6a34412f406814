/*
 * Pins down how a callsign and a mode become the default name of a log file: each character a file
 * name cannot hold turns into one dash, the rest stays, and the mode adds _CW.log or _SSB.log.
 */
#include "formats/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace kobalog {
namespace {

TEST(FileNames, DefaultLogNameIsThePortableCallsignAndTheMode) {
    // Ties the suffix to the mode of each contest in the table, so a contest added to kContests is
    // covered without a new case here.
    for (const ContestEntry& contest : kContests) {
        SCOPED_TRACE(contest.name);
        EXPECT_EQ(defaultLogName("N0CALL", contest.mode),
                  contest.mode == Mode::Phone ? "N0CALL_SSB.log" : "N0CALL_CW.log");
    }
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
        // The callsign alone would not tell two cases apart, since several appear once per mode.
        SCOPED_TRACE(c.callsign + " " + std::string(modeText(c.mode)));
        EXPECT_EQ(defaultLogName(c.callsign, c.mode), c.expected);
    }
}

}  // namespace
}  // namespace kobalog
