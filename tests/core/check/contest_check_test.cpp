// The log check by each contest's own rules: dupes by band, period and part, the contest's hours,
// and who may be worked by the country of the call.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "check/log_check.h"
#include "check_test_support.h"
#include "fielddata/country_file.h"

namespace kobalog {
namespace {

using P = Problem;
using Row = CheckRow;

// The country file is read at the first call and then shared by the contexts made here, so the
// tests do not parse it again.
std::shared_ptr<const CountryFile> fixtureCountries() {
    static const auto file = std::make_shared<const CountryFile>(
        *CountryFile::read(std::string(KOBALOG_TEST_DATA_DIR) + "/cty_small.dat"));
    return file;
}

// No date is set, so the hours run from the first QSO unless a test adds a date. The own region PP
// matches the sent region that qso() writes; another one would add a finding to the rows.
CheckContext contextOf(const char* contest, Mode mode = Mode::Cw) {
    return {{.contest = contest, .mode = std::string(modeText(mode)), .regionText = "PP"},
            fixtureCountries()};
}

// Builds a row that should give no finding of its own in a CW log. A second row needs the next
// serial from the caller, or a sequence finding joins the expected ones, and the region has to
// suit the country of the call.
Row qso(const char* kHz, const char* time, const char* call, const char* serial = "001",
        const char* region = "UU") {
    return Row{"", kHz, time, "599", serial, "PP", call, "599", "005", region};
}

// A second QSO with OH1AA after one at 0700 on 3520 kHz.
struct Repeat {
    const char* name;
    // Not used when otherPart is set: that row takes a phone frequency instead.
    const char* kHz;
    const char* time;
    bool otherPart;  // in the log of the contest's other mode
};
// With the first QSO at 0700, a repeat at 0750 falls in the same 60-minute period and one at 0805
// in the next. 3520 and 3525 kHz are both on 80 m, so only the period differs between these two.
constexpr Repeat kSameBandSamePeriod{"same band, same period", "3525", "0750", false};
constexpr Repeat kSameBandNextPeriod{"same band, next period", "3525", "0805", false};
constexpr Repeat kOtherBand{"other band", "7020", "0710", false};
constexpr Repeat kOtherPart{"other part", "3525", "0710", true};

struct RepeatCase {
    const char* contest;
    // The name under which the repeat is checked when it belongs to the other part; the other
    // repeats ignore it.
    const char* otherPartContest;
    Repeat repeat;
    std::multiset<Problem> expected;  // on the repeat's row
};

class RepeatFindings : public ::testing::TestWithParam<RepeatCase> {};

// For most repeats both QSOs stand on one sheet, and the finding belongs to the later row while
// the first stays without one. A repeat in the other part is checked alone, because each part has
// its own log.
TEST_P(RepeatFindings, FollowTheContestsDupeRule) {
    const RepeatCase& c = GetParam();
    SCOPED_TRACE(std::string(c.contest) + ": " + c.repeat.name);
    const Row first = qso("3520", "0700", "OH1AA");
    const Row again = qso(c.repeat.kHz, c.repeat.time, "OH1AA", "002");
    LogCheck check;
    if (c.repeat.otherPart) {
        const Row alone =
            Row{"", "3700", c.repeat.time, "59", "001", "PP", "OH1AA", "59", "005", "UU"};
        // The row has 3700 kHz and two-digit reports, since a CW frequency or 599 would give
        // findings that have nothing to do with dupes.
        check.checkAll(sheetOf({alone}), contextOf(c.otherPartContest, Mode::Phone));
        EXPECT_EQ(problemsOf(check, 0), c.expected);
        return;
    }
    check.checkAll(sheetOf({first, again}), contextOf(c.contest));
    EXPECT_TRUE(check.findingsOf(0).empty());
    EXPECT_EQ(problemsOf(check, 1), c.expected);
}

// An empty set means that the repeat counts as a new QSO. The same repeat at 0805 shows the three
// rules apart: nothing for Kalakukko, a warning for CCF-JOULU-SPRINT and a dupe for NRAU-Baltic.
INSTANTIATE_TEST_SUITE_P(
    ContestCheck, RepeatFindings,
    ::testing::Values(
        // Kalakukko: once per band in each 60-minute period.
        RepeatCase{"KALAKUKKOKILPAILU CW", "KALAKUKKOKILPAILU SSB", kSameBandSamePeriod, {P::Dupe}},
        RepeatCase{"KALAKUKKOKILPAILU CW", "KALAKUKKOKILPAILU SSB", kSameBandNextPeriod, {}},
        RepeatCase{"KALAKUKKOKILPAILU CW", "KALAKUKKOKILPAILU SSB", kOtherBand, {}},
        RepeatCase{"KALAKUKKOKILPAILU CW", "KALAKUKKOKILPAILU SSB", kOtherPart, {}},
        // Sainio: the same.
        RepeatCase{
            "SAINION-MUISTOKILPAILU ", "SAINION-MUISTOKILPAILU ", kSameBandSamePeriod, {P::Dupe}},
        RepeatCase{"SAINION-MUISTOKILPAILU ", "SAINION-MUISTOKILPAILU ", kSameBandNextPeriod, {}},
        // Rules not found: the Finnish contests' most lenient rule, a stricter one only warns.
        RepeatCase{"CCF-JOULU-SPRINT CW", "CCF-JOULU-SPRINT SSB", kSameBandSamePeriod, {P::Dupe}},
        RepeatCase{"CCF-JOULU-SPRINT CW",
                   "CCF-JOULU-SPRINT SSB",
                   kSameBandNextPeriod,
                   {P::RepeatInOtherPeriod}},
        RepeatCase{"CCF-JOULU-SPRINT CW", "CCF-JOULU-SPRINT SSB", kOtherBand, {}},
        RepeatCase{"VIITOSTEN-SYYSOTTELU-CW", "VIITOSTEN-SYYSOTTELU-SSB", kOtherPart, {}},
        RepeatCase{
            "A CONTEST TYPED BY HAND", "ANOTHER", kSameBandNextPeriod, {P::RepeatInOtherPeriod}},
        // NRAU-Baltic: once per band in each part, the CW and SSB parts separate contests.
        RepeatCase{"NRAU CW", "NRAU SSB ", kSameBandSamePeriod, {P::Dupe}},
        RepeatCase{"NRAU CW", "NRAU SSB ", kSameBandNextPeriod, {P::Dupe}},
        RepeatCase{"NRAU CW", "NRAU SSB ", kOtherBand, {}},
        RepeatCase{"NRAU CW", "NRAU SSB ", kOtherPart, {}}));

// The texts name the rule, and the row of the QSO repeated.
TEST(ContestCheck, DupeTextsNameTheRule) {
    // Twelve empty rows put the first QSO at index 12, which the texts show as #13: rows are
    // counted from 0 in the code and from 1 in the texts.
    std::vector<Row> rows(12, Row{"", "", "", "", "", "", "", "", "", ""});
    rows.push_back(qso("3520", "0700", "OH1AA"));         // row 12
    rows.push_back(qso("3530", "0730", "oh1aa", "002"));  // row 13: same period
    rows.push_back(qso("3540", "0810", "OH1AA", "003"));  // row 14: next period
    const LogSheet sheet = sheetOf(rows);

    LogCheck kalakukko;
    kalakukko.checkAll(sheet, contextOf("KALAKUKKOKILPAILU CW"));
    // The call typed as oh1aa on row 13 matches OH1AA and is written in capitals in the text.
    ASSERT_EQ(problemsOf(kalakukko, 13), std::multiset<Problem>{P::Dupe});
    EXPECT_EQ(kalakukko.describe(kalakukko.findingsOf(13)[0], sheet),
              "Dupe: OH1AA already worked on 80 m in this period (#13 OH1AA 0700)");
    // 0810 lies in the next period, so neither 0700 nor 0730 stands against it.
    EXPECT_TRUE(kalakukko.findingsOf(14).empty());

    LogCheck joulu;
    joulu.checkAll(sheet, contextOf("CCF-JOULU-SPRINT CW"));
    // Two earlier QSOs match row 14, yet it gets one finding, and that one names the first of
    // them, #13, not the nearer #14.
    ASSERT_EQ(problemsOf(joulu, 14), std::multiset<Problem>{P::RepeatInOtherPeriod});
    EXPECT_EQ(joulu.findingsOf(14)[0].severity(), Severity::Warning);
    EXPECT_EQ(
        joulu.describe(joulu.findingsOf(14)[0], sheet),
        "OH1AA already worked on 80 m in another period (#13 OH1AA 0700): a new QSO if this contest "
        "has 60-minute periods, as Kalakukko and Sainio do; a dupe if it allows one QSO per "
        "band");

    LogCheck nrau;
    nrau.checkAll(sheet, contextOf("NRAU CW"));
    EXPECT_EQ(nrau.describe(nrau.findingsOf(14)[0], sheet),
              "Dupe: OH1AA already worked on 80 m in this part (#13 OH1AA 0700)");
}

// The limit itself is still inside: 0900 is 120 minutes after 0700 and passes, 0901 is 121 minutes
// after and is warned of. No date is given, so the first QSO is the start.
TEST(ContestCheck, QsosAfterTheContestsHoursAreWarned) {
    const std::vector<Row> rows = {qso("3520", "0700", "OH1AA"),
                                   qso("3525", "0900", "OH2BB", "002"),
                                   qso("3530", "0901", "OH3CC", "003")};
    const LogSheet sheet = sheetOf(rows);
    LogCheck nrau;
    nrau.checkAll(sheet, contextOf("NRAU CW"));
    EXPECT_TRUE(nrau.findingsOf(1).empty());  // exactly two hours after
    ASSERT_EQ(problemsOf(nrau, 2), std::multiset<Problem>{P::TimeAfterContest});
    const Finding late = nrau.findingsOf(2)[0];
    EXPECT_EQ(late.column(), kColTime);
    EXPECT_EQ(late.severity(), Severity::Warning);
    EXPECT_EQ(
        nrau.describe(late, sheet),
        "Time 0901 is more than 2 hours after the first QSO at 0700 (#1 OH1AA 0700): outside the "
        "contest's 2 hours, the QSO scores nothing");

    // The limit is the same two hours, but no rules are known for this contest, so the text puts
    // it as a condition.
    LogCheck joulu;
    joulu.checkAll(sheet, contextOf("CCF-JOULU-SPRINT CW"));
    EXPECT_EQ(
        joulu.describe(joulu.findingsOf(2)[0], sheet),
        "Time 0901 is more than 2 hours after the first QSO at 0700 (#1 OH1AA 0700): outside the "
        "contest if it lasts 2 hours, as Kalakukko and Sainio do");

    // Kesäkisa's own rules give its one hour, and the finding names them.
    LogCheck kesakisa;
    // The rows are CW rows under a contest named SSB, so other findings may stand beside the one
    // about the hours; the loop picks that one out by its problem.
    kesakisa.checkAll(sheet, contextOf("KESAKISA 24.7.2016-SSB"));
    std::vector<std::string> late1;
    for (const Finding& finding : kesakisa.findingsOf(1)) {
        if (finding.problem == P::TimeAfterContest) {
            late1.push_back(kesakisa.describe(finding, sheet));
        }
    }
    EXPECT_EQ(late1, std::vector<std::string>{
                         "Time 0900 is more than 1 hour after the first QSO at 0700 (#1 OH1AA "
                         "0700): outside the contest's 1 hour (rules: Kesakisa (sral.fi) of 2019)"});
}

// Times hold no day, so the count has to run on past midnight: from 2330, 0029 is 59 minutes later
// and 0131 is 121 minutes later, one too many.
TEST(ContestCheck, HoursFollowTheFirstQsoPastMidnightAndAfterEdits) {
    LogSheet sheet = sheetOf({qso("3520", "2330", "OH1AA"), qso("3525", "0029", "OH2BB", "002"),
                              qso("3530", "0131", "OH3CC", "003")});
    LogCheck check;
    check.checkAll(sheet, contextOf("NRAU CW"));
    EXPECT_TRUE(check.findingsOf(1).empty());
    EXPECT_EQ(problemsOf(check, 2), std::multiset<Problem>{P::TimeAfterContest});

    // The first QSO's time typed anew: the later rows follow it, as a whole check would.
    for (const char* time : {"2335", "0000", "2300", "", "2331"}) {
        // The new starts move row 2 in and out of the two hours: 0131 is 116 minutes after 2335,
        // 91 after 0000, 151 after 2300 and 120 after 2331. The empty text tries a first QSO
        // without a time.
        sheet.setCell(kColTime, 0, time);
        // Only row 0 is named as changed, yet the later rows have to be judged anew, since their
        // limit is measured from it.
        check.rowsChanged(sheet, 0, 0);
        LogCheck whole;
        // A fresh check with the same context is the measure: each row must hold the same findings
        // in the same order.
        whole.checkAll(sheet, check.context());
        for (int row = 0; row < sheet.rowCount(); ++row) {
            EXPECT_EQ(findingListOf(check, row), findingListOf(whole, row))
                << time << ", row " << row;
        }
    }
    EXPECT_TRUE(check.findingsOf(2).empty());  // 0131 is 2 hours after 2331
}

// With the log's date, the hours of that year replace the length from the first QSO, and a log
// dated on another day than the contest's gets one warning.
TEST(ContestCheck, HoursAndDayFollowTheLogsYear) {
    // The four times sit on both edges of 0900-1100. The start belongs to the hours and the end
    // does not: 0900 and 1059 pass, 0859 and 1100 fall outside.
    const LogSheet sheet =
        sheetOf({qso("3520", "0859", "OH1AA"), qso("3525", "0900", "OH2BB", "002"),
                 qso("3530", "1059", "OH3CC", "003"), qso("3535", "1100", "OH4DD", "004")});
    CheckContext context = contextOf("NRAU CW");
    context.station.date = "2022-01-09";
    LogCheck check;
    check.checkAll(sheet, context);
    EXPECT_EQ(problemsOf(check, 0), std::multiset<Problem>{P::TimeOutsideHours});
    EXPECT_TRUE(check.findingsOf(1).empty());
    EXPECT_TRUE(check.findingsOf(2).empty());
    // 1100 is also 121 minutes after the first QSO at 0859, but with the year's hours known that
    // length is not applied, so one finding stands here and not two.
    ASSERT_EQ(problemsOf(check, 3), std::multiset<Problem>{P::TimeOutsideHours});
    EXPECT_EQ(check.describe(check.findingsOf(3)[0], sheet),
              "Time 1100 is outside the contest's hours 0900-1100 UTC in 2022: the QSO scores no "
              "points");

    // The year still selects the hours when the day is wrong, so row 0 keeps its finding about the
    // hours and gets the one about the date as well.
    context.station.date = "2022-01-10";
    check.checkAll(sheet, context);
    EXPECT_EQ(problemsOf(check, 0),
              (std::multiset<Problem>{P::TimeOutsideHours, P::DateNotContestDay}));
    // The finding about the date has no cell of its own: it sits in the time column of the first
    // QSO, after the one about the hours.
    EXPECT_EQ(check.findingsAt(0, kColTime).back().severity(), Severity::Warning);
    EXPECT_EQ(check.describe(check.findingsAt(0, kColTime).back(), sheet),
              "The log's date 2022-01-10 is not the contest's day: 2022-01-09");
    // The date is wrong for the whole log but is told once, on row 0, and not repeated here.
    EXPECT_EQ(problemsOf(check, 3), std::multiset<Problem>{P::TimeOutsideHours});

    // No hours and no day are cited for Kalakukko: the first QSO's two hours hold.
    context.station.contest = "KALAKUKKOKILPAILU CW";
    // The date stays 2022-01-10 and gives no finding now. From 0859, row 2 at 1059 is 120 minutes
    // on and row 3 at 1100 is 121, so the last row alone is late.
    check.checkAll(sheet, context);
    EXPECT_TRUE(check.findingsOf(0).empty());
    EXPECT_EQ(problemsOf(check, 3), std::multiset<Problem>{P::TimeAfterContest});
}

// The check reads the same segments as the score.
TEST(ContestCheck, SegmentsAreTheScoresSegments) {
    LogCheck cw;
    cw.checkAll(sheetOf({qso("7050", "0700", "OH1AA"), qso("3500", "0701", "OH2BB", "002")}),
                contextOf("NRAU CW"));
    EXPECT_TRUE(cw.allFindings().empty());
    LogCheck ssb;
    ssb.checkAll(sheetOf({Row{"", "7115", "0700", "59", "001", "PP", "OH1AA", "59", "005", "UU"}}),
                 contextOf("NRAU SSB ", Mode::Phone));
    // 7115 kHz is on 40 m, so the band is accepted and the segment alone is at fault.
    EXPECT_EQ(problemsOf(ssb, 0), std::multiset<Problem>{P::FrequencyOutsideSegments});
}

// One QSO on an otherwise faultless row, so the expected set holds what the call and its region
// cause together.
struct CallCase {
    const char* call;
    const char* region;
    const char* contest;
    std::multiset<Problem> expected;
    // A nullptr leaves the wording unchecked and compares the problems alone.
    const char* text;  // of the first finding, or nullptr
};

class CallFindings : public ::testing::TestWithParam<CallCase> {};

TEST_P(CallFindings, FollowTheCountryOfTheCall) {
    const CallCase& c = GetParam();
    SCOPED_TRACE(std::string(c.call) + " in " + c.contest);
    const LogSheet sheet = sheetOf({qso("3525", "0700", c.call, "001", c.region)});
    LogCheck check;
    check.checkAll(sheet, contextOf(c.contest));
    EXPECT_EQ(problemsOf(check, 0), c.expected);
    if (c.text != nullptr) {
        // Stops the test here if there is no finding, because the next line reads the first one.
        ASSERT_FALSE(check.findingsOf(0).empty());
        EXPECT_EQ(check.describe(check.findingsOf(0)[0], sheet), c.text);
    }
}

// A country before or after the slash replaces that of the call: DL1ABC is outside the NRAU
// countries, while OH0/DL1ABC and DL1ABC/OH pass. The /P of SM5AAA/P names no country. 0H2 has no
// letters after its digit, so it gets the shape finding and no second one about its prefix.
INSTANTIATE_TEST_SUITE_P(
    ContestCheck, CallFindings,
    ::testing::Values(
        CallCase{"DL1ABC",
                 "UU",
                 "NRAU CW",
                 {P::CallOutsideNrau},
                 "DL1ABC is in Germany: QSOs outside the NRAU countries score 0"},
        CallCase{"0H2ABC",
                 "UU",
                 "NRAU CW",
                 {P::CallOfNoCountry},
                 "0H2ABC: no country has the prefix 0H (a zero for the letter O?)"},
        CallCase{"0H2ABC", "UU", "KALAKUKKOKILPAILU CW", {P::CallOfNoCountry}, nullptr},
        CallCase{
            "Q2ABC", "UU", "NRAU CW", {P::CallOfNoCountry}, "Q2ABC: no country has the prefix Q"},
        // Anyone may be worked in the Finnish club contests.
        CallCase{"DL1ABC", "UU", "KALAKUKKOKILPAILU CW", {}, nullptr},
        CallCase{"OH0/DL1ABC", "AL", "NRAU CW", {}, nullptr},
        CallCase{"DL1ABC/OH", "UU", "NRAU CW", {}, nullptr},
        CallCase{"SM5AAA/P", "VN", "NRAU CW", {}, nullptr},
        CallCase{"JW5X", "SV", "NRAU CW", {}, nullptr},
        CallCase{"LA1ABC", "AG", "NRAU CW", {}, nullptr},
        CallCase{"OH1AA", "SA", "NRAU CW", {}, nullptr},
        // A code valid for another NRAU country than the call's.
        CallCase{"OH1AA",
                 "VN",
                 "NRAU CW",
                 {P::RegionOfOtherCountry},
                 "Region VN is a code of Sweden, but OH1AA is in Finland"},
        CallCase{"SM5AAA", "AG", "NRAU CW", {P::RegionOfOtherCountry}, nullptr},
        // The country is not looked for in what has no callsign's shape.
        CallCase{"0H2", "UU", "NRAU CW", {P::CallShape}, nullptr}));

// With the country file both calls would get a finding, 0H2ABC for its prefix and DL1ABC for its
// country. Without it the check stays silent, as 0H2ABC still has a callsign's shape.
TEST(ContestCheck, WithoutACountryFileTheCountryIsNotAsked) {
    CheckContext context = contextOf("NRAU CW");
    context.countries = nullptr;
    LogCheck check;
    check.checkAll(sheetOf({qso("3525", "0700", "0H2ABC"), qso("3526", "0701", "DL1ABC", "002")}),
                   context);
    EXPECT_TRUE(check.allFindings().empty());
}

}  // namespace
}  // namespace kobalog
