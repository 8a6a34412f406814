#include "crosscheck/crosscheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <map>
#include <sstream>

#include "core_test_support.h"
#include "crosscheck/crosscheck_reports.h"
#include "fielddata/country_file.h"
#include "generated_contest.h"

namespace kobalog {
namespace {

// The countries of the NRAU contest, as cty.dat has them.
std::shared_ptr<const CountryFile> nrauCountries() {
    static const auto countries = std::make_shared<const CountryFile>(CountryFile::parse(
        "Finland: 15: 18: EU: 61.38: -24.82: -2.0: OH:\n    OF,OG,OH,OI;\n"
        "Sweden: 14: 18: EU: 58.90: -15.33: -1.0: SM:\n    SA,SB,SM,7S,8S;\n"
        "Norway: 14: 18: EU: 61.00: -9.00: -1.0: LA:\n    LA,LB;\n"
        "Denmark: 14: 18: EU: 56.00: -10.00: -1.0: OZ:\n    OU,OZ,5P,5Q;\n"
        "Estonia: 15: 29: EU: 59.00: -25.00: -2.0: ES:\n    ES;\n"
        "Latvia: 15: 29: EU: 57.00: -25.00: -2.0: YL:\n    YL;\n"
        "Lithuania: 15: 29: EU: 55.45: -23.63: -2.0: LY:\n    LY;\n"
        "Iceland: 40: 17: EU: 64.80: 18.73: 0.0: TF:\n    TF;\n"
        "Fed. Rep. of Germany: 14: 28: EU: 51.00: -10.00: -1.0: DL:\n    DA,DL;\n"));
    return countries;
}

// A log of the NRAU-Baltic CW contest of 2022, its QSO lines given as
// "kHz hhmm call rcvdReport rcvdSerial rcvdRegion", sent 599 with serials from 1.
std::string nrauLog(const std::string& call, const std::string& region,
                    const std::vector<std::string>& qsos) {
    std::string text = "START-OF-LOG: 3.0\nCONTEST: NRAU-BALTIC-CW\nCALLSIGN: " + call +
                       "\nCATEGORY-OPERATOR: SINGLE-OP\nCATEGORY-POWER: LOW\n";
    int serial = 0;
    for (const std::string& qso : qsos) {
        std::istringstream fields(qso);
        std::string kHz, time, worked, report, number, rcvdRegion;
        fields >> kHz >> time >> worked >> report >> number >> rcvdRegion;
        char sent[16];
        std::snprintf(sent, sizeof sent, "%03d", ++serial);
        text += "QSO: " + kHz + " CW 2022-01-09 " + time + " " + call + " 599 " + sent + " " +
                region + " " + worked + " " + report + " " + number + " " + rcvdRegion + "\n";
    }
    return text + "END-OF-LOG:\n";
}

ReceivedLogs receivedOf(const std::vector<std::string>& texts) {
    ReceivedLogs received;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ReceivedLog log;
        std::string reason;
        const std::string name = "log" + std::to_string(i) + ".txt";
        if (readReceivedLog(name, std::vector<char>(texts[i].begin(), texts[i].end()), log,
                            reason)) {
            received.logs.push_back(std::move(log));
        } else {
            received.unread.push_back({name, reason});
        }
    }
    return received;
}

int entrantOf(const CrossCheckResult& result, const std::string& call) {
    for (std::size_t i = 0; i < result.entrants.size(); ++i) {
        if (result.received.logs[static_cast<std::size_t>(result.entrants[i].log)].callsign ==
            call) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const char* outcomeName(QsoOutcome outcome) {
    switch (outcome) {
        case QsoOutcome::Confirmed: return "Confirmed";
        case QsoOutcome::WrongExchange: return "WrongExchange";
        case QsoOutcome::IncompleteExchange: return "IncompleteExchange";
        case QsoOutcome::NotInLog: return "NotInLog";
        case QsoOutcome::CallCopiedWrong: return "CallCopiedWrong";
        case QsoOutcome::BustedCall: return "BustedCall";
        case QsoOutcome::TimeOff: return "TimeOff";
        case QsoOutcome::NoLogCounted: return "NoLogCounted";
        case QsoOutcome::NoLogNotCounted: return "NoLogNotCounted";
        case QsoOutcome::NoLogWrongRegion: return "NoLogWrongRegion";
        case QsoOutcome::ZeroByRules: return "ZeroByRules";
        case QsoOutcome::FrequencyNotNumber: return "FrequencyNotNumber";
    }
    return "?";
}

struct MatchCase {
    const char* name;
    std::vector<std::string> logs;
    const char* entrant;
    std::size_t qso;  // the entrant's QSO in log order
    QsoOutcome outcome;
    std::int32_t points;
    const char* otherCall = "";  // the busted call's right call, or the call the other logged
    int countedWithoutLog = 10;
};

TEST(CrossCheckTest, MatchesEachQsoWithTheOtherLog) {
    const std::vector<MatchCase> cases = {
        {"confirmed",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BB 599 001 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::Confirmed, 2},
        {"not in the other's log",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BB 599 001 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0910 LA1CC 599 001 OS"})},
         "OH1AA", 0, QsoOutcome::NotInLog, 0},
        {"busted call: mine",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BC 599 001 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::BustedCall, 0, "SM5BB"},
        {"busted call: theirs",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BC 599 001 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"})},
         "SM5BB", 0, QsoOutcome::CallCopiedWrong, 0, "SM5BC"},
        {"busted call to a station that sent a log",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BC 599 001 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"}),
          nrauLog("SM5BC", "VL", {"3530 0930 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::BustedCall, 0, "SM5BB"},
        {"exchange copied wrong: mine",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BB 599 011 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::WrongExchange, 1},
        {"exchange copied wrong: theirs",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BB 599 011 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"})},
         "SM5BB", 0, QsoOutcome::Confirmed, 2},
        {"serial with zeros in front",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BB 599 1 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::Confirmed, 2},
        {"received region missing",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BB 599 001"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::IncompleteExchange, 0},
        {"times five minutes apart",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BB 599 001 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0910 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::Confirmed, 2},
        {"times six minutes apart",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BB 599 001 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0911 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::TimeOff, 0},
        {"their second QSO within the tolerance",
         {nrauLog("OH1AA", "UU", {"3515 0935 SM5BB 599 002 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU", "3516 0934 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::Confirmed, 2},
        {"dupe on a band",
         {nrauLog("OH1AA", "UU", {"3515 0905 SM5BB 599 001 SO", "3515 0930 SM5BB 599 001 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"})},
         "OH1AA", 1, QsoOutcome::ZeroByRules, 0},
        {"other band is no match",
         {nrauLog("OH1AA", "UU", {"7015 0905 SM5BB 599 001 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::NotInLog, 0},
        {"outside the segments",
         {nrauLog("OH1AA", "UU", {"3600 0905 SM5BB 599 001 SO"}),
          nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::ZeroByRules, 0},
        {"station without log, worked often enough",
         {nrauLog("OH1AA", "UU", {"3515 0905 LA9ZZ 599 001 OS"})},
         "OH1AA", 0, QsoOutcome::NoLogCounted, 1, "", 1},
        {"station without log, worked too seldom",
         {nrauLog("OH1AA", "UU", {"3515 0905 LA9ZZ 599 001 OS"})},
         "OH1AA", 0, QsoOutcome::NoLogNotCounted, 0},
        {"station without log, region of another country",
         {nrauLog("OH1AA", "UU", {"3515 0905 LA9ZZ 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::NoLogWrongRegion, 0, "", 1},
        {"a QSO with oneself",
         {nrauLog("OH1AA", "UU", {"3515 0905 OH1AA 599 001 UU"})},
         "OH1AA", 0, QsoOutcome::NotInLog, 0},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        CrossCheckOptions options;
        options.countries = nrauCountries();
        options.countedWithoutLog = c.countedWithoutLog;
        const CrossCheckResult result = crossCheck(receivedOf(c.logs), options);
        const int entrant = entrantOf(result, c.entrant);
        ASSERT_GE(entrant, 0);
        const auto& qsos = result.entrants[static_cast<std::size_t>(entrant)].qsos;
        ASSERT_LT(c.qso, qsos.size());
        const CheckedQso& qso = qsos[c.qso];
        EXPECT_STREQ(outcomeName(qso.outcome), outcomeName(c.outcome));
        EXPECT_EQ(qso.points, c.points);
        EXPECT_EQ(qso.otherCall, c.otherCall);
        EXPECT_FALSE(outcomeText(result, entrant, qso).empty());
    }
}

TEST(CrossCheckTest, ChecksTheScoreAsTheClaimedScoreCountsIt) {
    // Two confirmed QSOs on 80 m with two regions, one copied wrong on 40 m (its region too).
    const CrossCheckResult result = crossCheck(
        receivedOf({nrauLog("OH1AA", "UU",
                            {"3515 0905 SM5BB 599 001 SO", "3520 0910 LA1CC 599 001 OS",
                             "7015 0920 SM5BB 599 002 VL"}),
                    nrauLog("SM5BB", "SO",
                            {"3516 0905 OH1AA 599 001 UU", "7016 0920 OH1AA 599 003 UU"}),
                    nrauLog("LA1CC", "OS", {"3520 0910 OH1AA 599 002 UU"})}),
        CrossCheckOptions{{}, {}, 5, 10, nrauCountries()});
    const EntrantResult& oh1aa = result.entrants[static_cast<std::size_t>(entrantOf(result, "OH1AA"))];
    EXPECT_EQ(oh1aa.claimed.points(), 6u);
    EXPECT_EQ(oh1aa.claimed.mults(), 3u);
    EXPECT_EQ(oh1aa.claimed.score, 18);
    EXPECT_EQ(oh1aa.checked.points80, 4u);
    EXPECT_EQ(oh1aa.checked.points40, 1u);
    EXPECT_EQ(oh1aa.checked.mults80, 2u);
    EXPECT_EQ(oh1aa.checked.mults40, 0u);  // the region was copied wrong: no multiplier
    EXPECT_EQ(oh1aa.checked.score, 10);
    EXPECT_EQ(oh1aa.wrongExchange, 1u);
}

// Every QSO of a few hundred logs comes out as its planted mistake says.
TEST(CrossCheckTest, FindsEveryPlantedMistakeOfAGeneratedContest) {
    const contest::GeneratedContest generated = contest::generateContest({});
    std::vector<std::string> texts;
    for (const auto& log : generated.logs) {
        texts.push_back(log.text);
    }
    CrossCheckOptions options;
    options.countries = nrauCountries();
    const CrossCheckResult result = crossCheck(receivedOf(texts), options);
    ASSERT_EQ(result.entrants.size(), generated.logs.size());
    std::map<QsoOutcome, int> seen;
    for (const auto& log : generated.logs) {
        const int entrant = entrantOf(result, log.callsign);
        ASSERT_GE(entrant, 0) << log.callsign;
        const auto& qsos = result.entrants[static_cast<std::size_t>(entrant)].qsos;
        ASSERT_EQ(qsos.size(), log.expected.size()) << log.callsign;
        for (std::size_t q = 0; q < qsos.size(); ++q) {
            const auto& expected = log.expected[q];
            SCOPED_TRACE(log.callsign + " QSO " + std::to_string(q + 1));
            EXPECT_STREQ(outcomeName(qsos[q].outcome), outcomeName(expected.outcome));
            if (expected.outcome == QsoOutcome::WrongExchange) {
                EXPECT_EQ(qsos[q].wrongFields, expected.wrongFields);
            }
            if (expected.outcome == QsoOutcome::BustedCall) {
                EXPECT_EQ(qsos[q].otherCall, expected.rightCall);
            }
            ++seen[expected.outcome];
        }
    }
    // The contest plants every kind of mistake.
    for (QsoOutcome kind : {QsoOutcome::Confirmed, QsoOutcome::WrongExchange, QsoOutcome::NotInLog,
                            QsoOutcome::CallCopiedWrong, QsoOutcome::BustedCall,
                            QsoOutcome::TimeOff, QsoOutcome::NoLogCounted,
                            QsoOutcome::NoLogNotCounted, QsoOutcome::NoLogWrongRegion,
                            QsoOutcome::ZeroByRules}) {
        EXPECT_GT(seen[kind], 0) << outcomeName(kind);
    }
}

// The organisers' robot's final scores of the same logs (see tests/data/crosscheck/README.md).
TEST(CrossCheckTest, AgreesWithTheOrganisersRobot) {
    const contest::GeneratedContest generated = contest::generateContest({});
    std::vector<std::string> texts;
    for (const auto& log : generated.logs) {
        texts.push_back(log.text);
    }
    CrossCheckOptions options;
    options.countries = nrauCountries();
    const CrossCheckResult result = crossCheck(receivedOf(texts), options);
    std::map<std::string, std::int64_t> checked;
    for (std::size_t i = 0; i < result.entrants.size(); ++i) {
        checked[result.received.logs[i].callsign] = result.entrants[i].checked.score;
    }
    std::ifstream robot(std::string(KOBALOG_TEST_DATA_DIR) + "/crosscheck/nrau_robot_scores.csv");
    std::string line;
    std::getline(robot, line);
    ASSERT_EQ(line.substr(0, 10), "MODE,CALL,");
    int compared = 0;
    while (std::getline(robot, line)) {
        // MODE,CALL,QSO_COUNT_80m,QSO_COUNT_40m,POINT_80m,POINT_40m,MULT_80m,MULT_40m,SCORE,...
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, ',');) {
            fields.push_back(field);
        }
        ASSERT_GE(fields.size(), 9u) << line;
        EXPECT_EQ(checked[fields[1]], std::stoll(fields[8])) << fields[1];
        ++compared;
    }
    EXPECT_EQ(compared, static_cast<int>(generated.logs.size()));
}

class CrossCheckFolderTest : public TempFolderTest {
protected:
    void putLog(const std::string& name, const std::string& text) { put(path(name), text); }
};

TEST_F(CrossCheckFolderTest, ListsWhatItCannotCheckAndLetsTheLaterLogHold) {
    putLog("OH1AA.log", nrauLog("OH1AA", "UU", {"3515 0905 SM5BB 599 001 SO"}));
    putLog("SM5BB-first.log", nrauLog("SM5BB", "SO", {"3516 0930 LA1CC 599 001 OS"}));
    putLog("SM5BB-second.log", nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"}));
    // The first file is made the older one, whatever order the files were written in.
    std::filesystem::last_write_time(filePath(path("SM5BB-first.log")),
                                     std::filesystem::last_write_time(filePath(path("SM5BB-second.log"))) -
                                         std::chrono::hours(1));
    putLog("picture.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11));
    putLog("empty.log", "");
    putLog("no-qso.log", "START-OF-LOG: 3.0\nCALLSIGN: LA1CC\nEND-OF-LOG:\n");
    putLog("huge-line.log", "START-OF-LOG: 3.0\nQSO: " + std::string(1 << 20, '7') + "\n");
    putLog("bad-frequency.log",
        "START-OF-LOG: 3.0\nCALLSIGN: ES1DD\nQSO: 35x5 CW 2022-01-09 0905 ES1DD 599 001 HM "
        "OH1AA 599 001 UU\nQSO: \x01\x02\xFF\nEND-OF-LOG:\n");
    std::filesystem::create_directory(filePath(path("subfolder")));
    const auto before = std::filesystem::last_write_time(folder_);

    const CrossCheckResult result = crossCheckFolder(pathText(folder_), {});
    std::map<std::string, std::string> unread;
    for (const UnreadLog& u : result.received.unread) {
        unread[u.fileName] = u.reason;
    }
    EXPECT_EQ(unread["SM5BB-first.log"], "another log of SM5BB CW, SM5BB-second.log, is later and holds");
    EXPECT_EQ(unread["picture.jpg"], "not a Cabrillo log (no START-OF-LOG: or QSO: line)");
    EXPECT_EQ(unread["empty.log"], "not a Cabrillo log (no START-OF-LOG: or QSO: line)");
    EXPECT_EQ(unread["no-qso.log"], "no QSO");
    EXPECT_TRUE(unread.count("huge-line.log"));
    EXPECT_EQ(unread.size(), 5u);
    const int oh1aa = entrantOf(result, "OH1AA");
    ASSERT_GE(oh1aa, 0);
    EXPECT_EQ(result.entrants[static_cast<std::size_t>(oh1aa)].qsos[0].outcome,
              QsoOutcome::Confirmed);
    const int es1dd = entrantOf(result, "ES1DD");
    ASSERT_GE(es1dd, 0);
    EXPECT_EQ(result.entrants[static_cast<std::size_t>(es1dd)].qsos[0].outcome,
              QsoOutcome::FrequencyNotNumber);
    // The folder is only read.
    EXPECT_EQ(std::filesystem::last_write_time(folder_), before);
    // Every report reads, the lost QSO's line in it.
    const auto report = entrantReport(result, es1dd);
    EXPECT_NE(std::find(report.begin(), report.end(),
                        "QSO: 35x5 CW 2022-01-09 0905 ES1DD 599 001 HM OH1AA 599 001 UU"),
              report.end());
}

TEST_F(CrossCheckFolderTest, WritesReportsAndResultsPerCategory) {
    putLog("OH1AA.log", nrauLog("OH1AA", "UU", {"3515 0905 SM5BB 599 002 SO"}));
    putLog("SM5BB.log", nrauLog("SM5BB", "SO", {"3516 0905 OH1AA 599 001 UU"}));
    const CrossCheckResult result = crossCheckFolder(pathText(folder_), {});
    const std::string out = path("out");
    std::filesystem::create_directory(filePath(out));
    writeCrossCheckFiles(result, out);
    const std::string csv = contents(out + "/results_CW_SINGLE-OP_LOW.csv");
    EXPECT_EQ(csv.substr(0, csv.find(',', csv.find(',') + 1)), "RANK,CALL");
    // Sorted by checked score: SM5BB's QSO is confirmed, OH1AA copied the number wrong.
    EXPECT_LT(csv.find("\n1,SM5BB,"), csv.find("\n2,OH1AA,"));
    EXPECT_NE(contents(out + "/results_CW_SINGLE-OP_LOW.html").find("<td>SM5BB</td>"),
              std::string::npos);
    const std::string report = contents(out + "/reports/OH1AA_CW.txt");
    EXPECT_NE(report.find("1 point: received exchange copied wrong: number 002, sent 001"),
              std::string::npos);
    EXPECT_NE(report.find("SM5BB's log: QSO: 3516 CW 2022-01-09 0905 SM5BB 599 001 SO OH1AA"),
              std::string::npos);
    EXPECT_NE(contents(out + "/summary.txt").find("Confirmed: 1 (50.0 %)"), std::string::npos);
}

TEST(CrossCheckTest, EditDistanceStopsAtItsLimit) {
    EXPECT_EQ(editDistanceUpTo("OH1AA", "OH1AA", 2), 0);
    EXPECT_EQ(editDistanceUpTo("OH1AA", "OH1AB", 2), 1);
    EXPECT_EQ(editDistanceUpTo("OH1AA", "OH1A", 2), 1);
    EXPECT_EQ(editDistanceUpTo("OH1AA", "0H1AB", 2), 2);
    EXPECT_EQ(editDistanceUpTo("OH1AA", "SM5BB", 2), 3);
    EXPECT_EQ(editDistanceUpTo("OH1AA", std::string(200, 'A'), 2), 3);
}

}  // namespace
}  // namespace kobalog
