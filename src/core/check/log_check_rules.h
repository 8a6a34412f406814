#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_context.h"
#include "check/findings.h"
#include "contest/contest_rules.h"
#include "fielddata/country_file.h"
#include "sheet/log_sheet.h"

// What each cell of a QSO row must hold, and the words a finding is told in. The rules read a
// row and the few facts of its neighbours that the index hands them; they keep no state.
namespace kobalog {

// The values of a row that later rows compare with, read once.
struct RowFacts {
    int minutes = -1;                 // the time as minutes of the day; -1 when it is no HHMM
    int serial = -1;                  // the sent serial; -1 when it is no number
    std::optional<std::int32_t> kHz;  // the frequency as the score reads it
};

// Fills in the facts of a row where they are kept: a RowFacts handed back by value is built
// and read back through memory, and that read waits on every store before it.
void readRowFacts(const LogSheet::Row& cells, RowFacts& facts);

// The band a frequency counts on in the score, as one character of a dupe key.
char bandOf(int kHz);

// What a row's findings depend on in other rows, as the index hands it over.
struct RowNeighbours {
    const RowFacts* before = nullptr;  // the previous QSO row's facts, nullptr for the first QSO
    int previous = -1;                 // that row
    int firstOfGroup = -1;             // the first QSO of the row's dupe group
    int firstOfRepeats = -1;           // the first QSO of its call and band in any period
    int firstQso = -1;                 // the log's first QSO, which the contest's hours follow
    int firstQsoMinutes = -1;
};

// Returns true when the text has the shape of an amateur callsign: a prefix with a digit, a
// suffix of letters, and optional portable parts such as "/P", "/QRP" or "OH0/" before it.
bool looksLikeCallsign(std::string_view call);

// What the rules take from the check's context, read once per whole check.
class CellRules {
public:
    CellRules();
    explicit CellRules(const CheckContext& context);

    bool phone() const { return phone_; }
    bool isMultiplier(std::string_view code) const;
    const ContestRules& contest() const { return *contest_; }

    // True when a QSO at `minutes` lies more than the contest's duration after a first QSO at
    // `firstMinutes` (a log may pass midnight).
    bool isAfterContest(int minutes, int firstMinutes) const;

    // The findings of one row, in column order, appended to `out`.
    void collect(const LogSheet::Row& cells, int row, const RowFacts& own,
                 const RowNeighbours& neighbours, std::vector<Finding>& out) const;

    // Returns the finding's sentence (arguments in code page 1252).
    FindingText describe(const Finding& finding, const LogSheet& sheet) const;

private:
    static std::optional<std::size_t> codeSlot(std::string_view code);

    std::string ownRegion_;
    bool phone_ = true;
    const ContestRules* contest_;
    std::shared_ptr<const CountryFile> countries_;
    std::array<bool, std::size_t{26} * 26> multiplierCodes_{};
};

}  // namespace kobalog
