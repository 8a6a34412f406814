#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contest/contests.h"
#include "contest/station_setup.h"
#include "sheet/log_sheet.h"
#include "text/clock.h"

namespace kobalog {

// Width, in characters, at which the soapbox memo wraps its lines.
inline constexpr std::size_t kSoapboxWrapColumn = 36;

// Returns the lines of the soapbox memo as the memo shows them: each paragraph word-wrapped at
// `wrapColumn` characters; a word longer than a line stays whole on a line of its own. An empty
// text is one empty line.
std::vector<std::string> soapboxLines(std::string_view memoText,
                                      std::size_t wrapColumn = kSoapboxWrapColumn);

// Returns the sixteen header lines of the log in their order, and for "SINGLE-OP NOVICE-TECH"
// its CATEGORY-OVERLAY line after CATEGORY-POWER.
std::vector<std::string> cabrilloHeader(const StationSetup& station);

// Returns the QSO line of a row: fixed-width fields, a longer text written whole; the mode, the
// date and the own callsign come from the station setup.
std::string qsoLine(const StationSetup& station, const LogSheet& sheet, int row);

// Dates the QSO lines in log order: each takes the contest date, one day later for every time a
// QSO's time has stepped back past midnight from the QSO before (from 23xx to 00xx), so a log
// that runs past 00:00 UTC dates its last QSOs right. A contest date that is no yyyy-MM-dd date
// is taken as it stands for every QSO.
class QsoDating {
public:
    explicit QsoDating(std::string_view contestDate);
    // Returns the date text of the next QSO, whose time cell is `timeCell`. The view lasts until
    // the next call.
    std::string_view next(std::string_view timeCell);

private:
    std::string contestDate_;
    std::optional<Date> date_;
    int previousMinutes_ = -1;
    int daysLater_ = 0;
    std::string laterDate_;
};

// The rendered log: its lines and the rows that became QSO lines, in order.
struct BuiltLog {
    std::vector<std::string> lines;
    std::vector<int> qsoRows;
};

// Renders the whole log: header, one QSO line per complete row, "END-OF-LOG:". The QSO lines are
// dated by QsoDating from the setup's date.
BuiltLog buildCabrilloLog(const StationSetup& station, const LogSheet& sheet);

// Returns the value of a line that carries the tag at its start (after leading blanks): the text
// after the tag, trimmed. Returns nothing when the line does not carry the tag.
std::optional<std::string> tagValue(std::string_view line, std::string_view tag);

// Returns the value of the first line that carries the tag, or the empty text. `tagCursor` becomes
// the index after the line found, or lines.size() when none was found.
std::string findTag(std::span<const std::string_view> lines, std::string_view tag, int& tagCursor);

// As findTag, starting at line `tagCursor`.
std::string findNextTag(std::span<const std::string_view> lines, std::string_view tag,
                        int& tagCursor);

// Returns the blank-separated fields of a text, in order.
std::vector<std::string_view> splitTokens(std::string_view text);

// The fields of one QSO line, as read back.
struct QsoFields {
    std::array<std::string, kColumnCount> cells;  // columns 1 to 9; column 0 unused
    std::string mode;
    std::string date;
};

// Reads the fields of a QSO line's value: the text right after "QSO:", untrimmed, so that the
// blank in front of the frequency field counts. A line in the program's own fixed layout reads
// back exactly the cells it was written from, trimmed; a line of another program is read field by
// field. Returns nothing for a value of blanks only.
std::optional<QsoFields> readQsoFields(std::string_view value);

// A QSO line whose time field holds something that is no HHMM time, as when a field before it is
// missing: its QSO is kept as read, for the operator to mend, and scores nothing.
struct DamagedQsoLine {
    int line = 0;  // index among the lines
    int qso = 0;   // index among ParsedLog::qsos
    std::string time;
    friend bool operator==(const DamagedQsoLine&, const DamagedQsoLine&) = default;
};

// A whole log file read into plain values, in the order the window applies them.
struct ParsedLog {
    std::string contest;              // value of "CONTEST:"
    std::optional<int> contestEntry;  // the contest list entry it names, if any
    std::optional<Mode> mode;         // mode the load sets, if any
    std::string callsign;
    std::string operators;
    std::optional<int> category;  // category list entry to select, if any
    std::string name;
    std::array<std::string, 3> address;
    std::string email;
    std::array<std::string, 4> soapbox;
    bool hasQso = false;              // at least one QSO line with a value
    std::string date;                 // date text of the first QSO line
    int firstQsoLine = -1;            // index of the first QSO line among the lines
    std::string sentRegion;           // sent region code of the first QSO line
    std::vector<LogSheet::Row> qsos;  // columns 1 to 9 of every QSO
    std::vector<DamagedQsoLine> damaged;
};

// Returns true when the lines may be a Cabrillo log: one of them carries "START-OF-LOG:" or
// "QSO:" at its start (after leading blanks). A text note, a picture or an ADIF file carries
// neither, and its load would only empty the window.
bool isCabrilloLog(std::span<const std::string_view> lines);

// Parses the lines of a log file, views into its bytes.
ParsedLog parseCabrilloLog(std::span<const std::string_view> lines);

// The same for lines held as strings of their own, as tests and the earlier logs have them.
bool isCabrilloLog(const std::vector<std::string>& lines);
ParsedLog parseCabrilloLog(const std::vector<std::string>& lines);

}  // namespace kobalog
