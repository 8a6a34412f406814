#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/contest_rules.h"
#include "contest/contests.h"
#include "formats/adif_messages.h"
#include "sheet/log_sheet.h"
#include "text/clock.h"

// An ADIF file (ADI form) of a logbook or contest logger read into the QSOs of one contest: the
// mirror image of the export in adif.h, reading the same field table.
namespace kobalog {

// Why a record of the file did not come onto the sheet.
enum class LeftOutBy : std::uint8_t {
    NoCall,
    OtherContest,
    OtherBand,
    OtherMode,
    OtherDay,
};
inline constexpr std::size_t kLeftOutByCount = 5;

// The contest a record names in CONTEST_ID.
inline constexpr int kNoContestId = -1;     // none given
inline constexpr int kUnknownContest = -2;  // a contest that is not on the contest list

// One record, converted: the cells it fills and what the choice of QSOs looks at.
struct AdifQso {
    int record = 0;  // its place in the file, counted from 1
    SheetRow cells;  // columns 1 to 9
    bool hasCall = false;
    bool onContestBands = false;  // 80 m or 40 m
    std::optional<Mode> mode;     // none: a mode other than CW and SSB
    int contest = kNoContestId;   // a contest list entry, or kNoContestId / kUnknownContest
    Date date;
    bool dated = true;  // its own date was read; else it has the date of a QSO near it
    int seconds = 0;    // time of day
    std::string stationCall;
    std::string operatorCall;
};

// The records of an ADI file, with what could not be read of them. A record whose frequency,
// time, sent or received number cannot be read is taken with that cell empty, for the check to
// mark; one whose date cannot be read takes the date of the record before it (of the first dated
// record when none before has one), as the sheet holds one date for the log.
struct AdifRecords {
    std::vector<AdifQso> qsos;
    std::vector<std::string> problems;   // "record 12 (OH2ABC): TIME_ON '2561' is not a time"
    std::vector<AdifText> problemTexts;  // the same, as messages for the window's language
    std::vector<bool> problemLeftOut;    // per problem: its record was left out
    int recordCount = 0;
};

// Reads an ADI file: a header or none, tags in any case and order, lengths in bytes, any line
// ends; fields the sheet has no place for are skipped. Throws Error("'<fileName>' is not an ADIF
// file") when the bytes hold no record (<EOR>) and no header of fields ending in <EOH>. A length
// that runs past the end of the file ends the read there and is listed.
AdifRecords readAdifRecords(std::string_view bytes, std::string_view fileName);

// Returns the contest list entry of a CONTEST_ID, kNoContestId for an empty one and
// kUnknownContest for any other contest.
int contestOfId(std::string_view contestId);

// Returns "3512" or "3512.5" for FREQ "3.512" or "3.5125" (MHz), or nothing when it is no number.
std::optional<std::string> kilohertzOfMegahertz(std::string_view megahertz);

// A frequency in whole kHz, as the Cabrillo QSO line holds it.
struct WholeKilohertz {
    std::string kHz;
    bool roundedDown = false;  // rounding up would have crossed an edge
};
// Returns the kHz text of kilohertzOfMegahertz ("7109.5") in whole kHz: the nearest, half up,
// unless rounding up would move it into or out of the contest's segments or bands; then the kHz
// it lies in, so that a QSO scores as the frequency it was made on.
WholeKilohertz wholeKilohertz(std::string_view kHz, const ContestRules& rules);

// The serial and region an exchange text such as "001 VN", "599 001 VN", "001" or "VN" carries.
struct ExchangeParts {
    std::string serial;
    std::string region;
};
ExchangeParts exchangeParts(std::string_view exchange);

// Which QSOs to take: those of one contest list entry (or, without one, those that name no
// contest, on the bands of the contests in the mode), and of one day when `day` is set. A record
// that names a contest other than the one taken is always left out.
struct QsoChoice {
    std::optional<int> contest;
    Mode mode = Mode::Cw;  // the contest's, or the window's without a contest
    std::optional<Date> day;
    // Without a contest entry: the window's contest, whose segments the frequencies keep to.
    std::string windowContest;
    // The sent region of a QSO that has a sent number and no region: the station's own.
    std::string ownRegion;
};

// A contest list entry or a day the operator may pick, with its QSOs.
struct ContestCount {
    int contest;
    int qsos;
};
struct DayCount {
    Date day;
    int qsos;
};

// The contest list entries named by the records that carry a call, in list order, each with the
// QSOs an import of it takes (of every day).
std::vector<ContestCount> contestsOf(const AdifRecords& records);
// The days of the QSOs the choice takes when its day is left open, in date order.
std::vector<DayCount> daysOf(const AdifRecords& records, const QsoChoice& choice);

// The QSOs taken, in time order, and what was left out.
struct ImportedLog {
    std::vector<SheetRow> rows;
    std::string date;  // the contest date: the first QSO's day, yyyy-MM-dd
    std::string stationCall;
    std::string operatorCall;
    std::array<int, kLeftOutByCount> leftOut{};
    int roundedDown = 0;  // frequencies kept below an edge (wholeKilohertz)
    int withoutExchange = 0;  // QSOs with neither a received number nor a received region
};
ImportedLog takeQsos(AdifRecords& records, const QsoChoice& choice);

// Returns the lines that tell the operator what the import did: the QSOs taken, then one line
// per reason records were left out ("12 records of another band").
std::vector<std::string> importSummary(const ImportedLog& log, const AdifRecords& records);
// The same lines as messages for the window's language.
std::vector<AdifText> importSummaryTexts(const ImportedLog& log, const AdifRecords& records);

}  // namespace kobalog
