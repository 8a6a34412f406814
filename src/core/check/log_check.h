#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/row_findings.h"
#include "sheet/log_sheet.h"

// A check of the log sheet as a contest robot would read the log: it only reads the sheet and
// never changes a cell, the file or the score. A change re-checks only the rows it can affect.
namespace kobalog {

enum class Severity : std::uint8_t {
    Warning,  // probably a typo
    Error,    // the organiser will reject or zero this QSO
    Hint,     // worth a second look; the mildest
};

// What a finding is about; each kind belongs to one column and has one severity.
enum class Problem : std::uint8_t {
    Dupe,                      // same call on the same band as an earlier QSO the rule forbids
    FrequencyWithoutCall,      // neither written to the log file nor counted in the score
    CallWithoutFrequency,      // not written to the log file
    DataWithoutQso,            // neither frequency nor callsign, yet other cells hold text
    FrequencyNotNumber,        // the score cannot read it
    FrequencyOutsideBands,     // outside 80 m and 40 m
    FrequencyOutsideSegments,  // outside the contest's published segments
    TimeNotHhmm,
    TimeBeforePrevious,
    CallShape,
    SentReportNotOfMode,
    RcvdReportNotOfMode,
    SentSerialMissing,
    SentSerialNotNumber,
    SentSerialOutOfSequence,
    SentRegionMissing,
    SentRegionNotOwn,
    RcvdSerialMissing,
    RcvdSerialNotNumber,
    RcvdRegionMissing,
    RcvdRegionNotInList,
    // The contest's own rules: who may be worked, when, and how often.
    RepeatInOtherPeriod,   // a repeat only a stricter rule than the one assumed forbids
    TimeAfterContest,      // more than the contest's duration after the first QSO
    TimeOutsideHours,      // outside the contest's hours cited for the log's year
    DateNotContestDay,     // the log's date is not the contest's day of its year (first QSO)
    CallOfNoCountry,       // no country of the country file has the call's prefix
    CallOutsideNrau,       // NRAU-Baltic scores only QSOs with the NRAU countries
    RegionOfOtherCountry,  // an NRAU code of another country than the call's
    RcvdRegionChanged,     // not the region this call sent in the earlier logs
    CallNearEarlierCall,   // unknown, and one edit away from a call of the earlier logs
};

Severity severityOf(Problem problem);
// "Error", "Warning" or "Hint": the word a finding's severity is shown with.
std::string_view severityName(Severity severity);
// Returns true when `a` weighs more than `b`: an error more than a warning, a warning more
// than a hint.
bool isWorse(Severity a, Severity b);
// The count of a log's findings as the status bar shows it: "Log clean", or such as
// "1 error, 2 warnings"; hints, when there are any, are counted apart: "0 errors, 0 warnings,
// 1 hint".
std::string findingCountsText(int errors, int warnings, int hints = 0);
// Returns the log sheet column a problem is shown in.
int columnOf(Problem problem);

// One problem of one row. `relatedRow` is the earlier row a dupe, time or serial finding
// refers to (for a QSO after the contest's hours, the first QSO), or -1.
struct Finding {
    int row = 0;
    Problem problem = Problem::Dupe;
    int relatedRow = -1;

    int column() const { return columnOf(problem); }
    Severity severity() const { return severityOf(problem); }
    friend bool operator==(const Finding&, const Finding&) = default;
};

class CountryFile;

// What the check reads besides the sheet.
struct CheckContext {
    std::string mode;       // the log's mode, "CW" or "PH"
    std::string contest;    // the contest text: picks the contest's rules and multiplier list
    std::string ownRegion;  // the own region code
    // The country file; without it the check leaves out what needs a call's country.
    std::shared_ptr<const CountryFile> countries = nullptr;
    std::string ownCall{};  // the station callsign and the contest date: with the contest,
    std::string date{};     // they tell the log on the sheet from the earlier logs
    friend bool operator==(const CheckContext&, const CheckContext&) = default;
};

// Returns true when the text has the shape of an amateur callsign: a prefix with a digit, a
// suffix of letters, and optional portable parts such as "/P", "/QRP" or "OH0/" before it.
bool looksLikeCallsign(std::string_view call);

struct CallEvidence;

// The findings of a whole log sheet, kept up to date row by row.
class LogCheck {
public:
    LogCheck();
    ~LogCheck();
    LogCheck(const LogCheck&) = delete;
    LogCheck& operator=(const LogCheck&) = delete;
    LogCheck(LogCheck&&) noexcept;
    LogCheck& operator=(LogCheck&&) noexcept;

    const CheckContext& context() const { return context_; }

    // Checks the calls against known calls and earlier logs too (or no longer, with nullptr),
    // from the next checkAll on. Returns false when no finding can change with it: neither the
    // evidence before nor this one holds an earlier log besides the sheet's own.
    bool setCallEvidence(std::shared_ptr<const CallEvidence> evidence);

    // Checks every row of the sheet anew with the given context.
    void checkAll(const LogSheet& sheet, CheckContext context);

    // Re-checks after the cells of rows first..last (or the row count) changed. Touches only
    // those rows, the next QSO after each and the rows of the same call on the same band.
    // Returns the rows whose findings changed, in ascending order.
    std::vector<int> rowsChanged(const LogSheet& sheet, int first, int last);

    // Holds back every finding of the row the operator is typing: the row Enter has just opened
    // (nothing in it but, maybe, the carried frequency), until the cursor leaves it or the log is
    // saved, when the window releases it with -1. A half-typed row is not yet an error. A row
    // that holds more is an earlier QSO and is never held back. Returns the rows whose findings
    // changed, in ascending order.
    std::vector<int> holdBackRowBeingTyped(const LogSheet& sheet, int row);
    // The row whose findings are held back, or -1.
    int rowBeingTyped() const { return rowBeingTyped_; }

    // The findings of a row, in column order; empty for a clean row.
    std::span<const Finding> findingsOf(int row) const;
    // The findings of one cell.
    std::vector<Finding> findingsAt(int row, int column) const;
    // The worst severity of a cell's findings, or nothing for a clean cell.
    std::optional<Severity> severityAt(int row, int column) const;

    int errorCount() const { return errors_; }
    int warningCount() const { return warnings_; }
    int hintCount() const { return hints_; }

    // The first finding after (row, column) in reading order, wrapping around the end; with
    // `backward`, the last one before it. Nothing when the sheet is clean.
    std::optional<Finding> nextFinding(int row, int column, bool backward) const;

    // Every finding in reading order.
    std::vector<Finding> allFindings() const;

    // Returns the finding's text in plain words (code page 1252), such as
    // "Dupe: OH1AA already worked on 80 m (row 12)".
    std::string describe(const Finding& finding, const LogSheet& sheet) const;

private:
    struct State;
    struct FirstQso {
        int row;
        int minutes;
    };
    void storeFindings(int row, std::span<const Finding> findings);
    // Collects the findings of the rows, given in ascending order, anew; returns those whose
    // findings changed.
    std::vector<int> recheck(const LogSheet& sheet, const std::vector<int>& rows);
    FirstQso firstQso() const;
    void touchRowsAfterContest(FirstQso before, std::vector<int>& touched) const;
    void collect(const LogSheet& sheet, int row, FirstQso first, std::vector<Finding>& out) const;

    CheckContext context_;
    RowFindings findings_;
    int errors_ = 0;
    int warnings_ = 0;
    int hints_ = 0;
    int rowBeingTyped_ = -1;
    std::unique_ptr<State> state_;  // the rows' index and the cell rules of the context
};

}  // namespace kobalog
