/*
 * Runs the Cabrillo parser over a directory of sample logs and compares the results with a table
 * of expected values. One test checks the header fields, the QSO count and the first QSO, then
 * makes sure that no log in the directory is absent from the table. The other copies the parsed
 * QSOs into a sheet, builds a log from it and parses that again, expecting equal QSOs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "formats/cabrillo.h"
#include "text/text_file.h"

namespace kobalog {
namespace {

namespace fs = std::filesystem;

// KOBALOG_TEST_DATA_DIR has to be defined as a string when this is compiled, because it
// initializes the path directly.
const fs::path kCorpus = fs::path(KOBALOG_TEST_DATA_DIR) / "corpus";

struct CorpusLog {
    const char* file;
    const char* contest;
    const char* callsign;
    std::size_t qsoCount;
    // Frequency, time and worked callsign of the first QSO.
    const char* frequency;
    const char* time;
    const char* workedCall;
    // nullopt means the parser must report no mode, as for thxo_LAQP.log; it is an expected
    // result, not a skipped check.
    std::optional<Mode> mode;
};

const CorpusLog kCorpusLogs[] = {
    {"alechussey_afs_phone.log", "RSGB-AFS-SSB", "G9HOG", 7, "3612", "1721", "G3SQX", Mode::Phone},
    {"alechussey_cqww.log", "CQ-WW-SSB", "AA1ZZZ", 5, "3799", "0711", "K9QZO", Mode::Phone},
    {"alechussey_rdxc.log", "RDXC", "K1ABC", 7, "21010", "1200", "RL3A", Mode::Cw},
    {"ftl_cqww.v2.log", "CQ-WW-SSB", "AA1ZZZ", 5, "3799", "0711", "K9QZO", Mode::Phone},
    {"ftl_rdxc.v3.log", "RDXC", "RO4M", 3, "14045", "1202", "PA0ADT", Mode::Cw},
    {"jasonhancock_allfields.log", "someContest", "AG6K", 4, "3799", "0711", "K9QZO", Mode::Phone},
    {"jasonhancock_k1ir.log", "CQ-WW-CW", "K1IR", 75, "7030", "2121", "SQ9E", Mode::Cw},
    {"relrod_valid_log.log", "NEQP", "W8UPD", 3, "14325", "0102", "KG4SGP", Mode::Phone},
    {"thxo_CQWPX.log", "CQ-WPX-CW", "AA1ZZZ", 2, "7005", "0002", "S50A", Mode::Cw},
    {"thxo_CQWPX_bad_style.log", "CQ-WPX-CW", "AA1ZZZ", 2, "7005", "0002", "S50A", Mode::Cw},
    {"thxo_GB0WR.log", "IARU-HF", "GB0WR", 4, "21031", "1215", "RC2O", Mode::Cw},
    {"thxo_I44Z.log", "IARU-HF", "I44Z", 6, "14031", "1200", "W9ZR", Mode::Cw},
    {"thxo_LAQP.log", "LA-QSO-PARTY", "KX5XXX", 1, "14000", "1400", "KX0XXX", std::nullopt},
    {"thxo_YARC.log", "YARC-QSO-PARTY", "W200YARC", 68, "14200", "1420", "K4NYX", Mode::Phone},
    {"thxo_iaru_xqso.log", "IARU-HF", "DJ3EI", 1, "21000", "1354", "EI0HQ", Mode::Cw},
};

TEST(Corpus, EveryLogOfOtherProgramsLoads) {
    std::set<std::string> listed;
    for (const CorpusLog& expected : kCorpusLogs) {
        // Recorded before any assertion, so the directory scan below can tell which files have a
        // row.
        listed.insert(expected.file);
        SCOPED_TRACE(expected.file);
        const ParsedLog log =
            parseCabrilloLog(readTextFile((kCorpus / expected.file).string()));
        EXPECT_EQ(log.contest, expected.contest);
        EXPECT_EQ(log.callsign, expected.callsign);
        EXPECT_EQ(log.mode, expected.mode);
        // Has to be an ASSERT: the next lines read qsos[0], which would be out of bounds for an
        // empty list. A wrong count therefore ends the whole test, including the directory scan.
        ASSERT_EQ(log.qsos.size(), expected.qsoCount);
        EXPECT_EQ(log.qsos[0][kColFrequency], expected.frequency);
        EXPECT_EQ(log.qsos[0][kColTime], expected.time);
        EXPECT_EQ(log.qsos[0][kColWorkedCall], expected.workedCall);
        // Every QSO lands on its row with frequency, time and worked callsign in their columns.
        for (const auto& qso : log.qsos) {
            EXPECT_FALSE(qso[kColFrequency].empty());
            EXPECT_EQ(qso[kColTime].size(), 4u) << qso[kColTime];
            EXPECT_FALSE(qso[kColWorkedCall].empty());
        }
    }
    // A file added to the corpus must be added to the table too.
    for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) {
        // Files with another extension may lie beside the logs without needing a row. The match is
        // case-sensitive.
        if (entry.path().extension() == ".log") {
            EXPECT_TRUE(listed.contains(entry.path().filename().string())) << entry.path();
        }
    }
}

// The text built from the sheet goes straight back to the parser, so no file is written. All
// checks are EXPECTs, so one failing log does not hide the others.
TEST(Corpus, LoadedQsosComeBackAfterTheNextSave) {
    for (const CorpusLog& expected : kCorpusLogs) {
        SCOPED_TRACE(expected.file);
        const ParsedLog loaded =
            parseCabrilloLog(readTextFile((kCorpus / expected.file).string()));
        LogSheet sheet;
        // One row more than there are QSOs, for example 76 for 75. The empty last row must not
        // come back as a QSO, or the comparison below fails.
        sheet.setRowCount(static_cast<int>(loaded.qsos.size()) + 1);
        for (std::size_t row = 0; row < loaded.qsos.size(); ++row) {
            for (int column = kColFrequency; column < kColumnCount; ++column) {
                sheet.setCell(column, static_cast<int>(row),
                              loaded.qsos[row][static_cast<std::size_t>(column)]);
            }
        }
        // A log without a mode is built as Cw. The reloaded mode is not compared, so this
        // substitute cannot cause a mismatch by itself.
        const StationSetup station{.contest = loaded.contest,
                                   .mode = std::string(modeText(loaded.mode.value_or(Mode::Cw))),
                                   .callsign = loaded.callsign,
                                   .date = loaded.date};
        const BuiltLog built = buildCabrilloLog(station, sheet);
        const ParsedLog reloaded = parseCabrilloLog(built.lines);
        EXPECT_EQ(reloaded.qsos, loaded.qsos);
        EXPECT_EQ(reloaded.date, loaded.date);
        // sentRegion is not set in the station above, so it has to be recovered from what the
        // built lines contain.
        EXPECT_EQ(reloaded.sentRegion, loaded.sentRegion);
    }
}

}  // namespace
}  // namespace kobalog
