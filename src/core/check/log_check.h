#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_context.h"
#include "check/findings.h"
#include "check/row_findings.h"
#include "sheet/log_sheet.h"

// A check of the log sheet as a contest robot would read the log: it only reads the sheet and
// never changes a cell, the file or the score. A change re-checks only the rows it can affect.
namespace kobalog {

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

    // Returns the finding's sentence: its message and the texts that fill it in, or nothing when
    // the evidence it came from is gone.
    FindingText describeFinding(const Finding& finding, const LogSheet& sheet) const;
    // The same in English (code page 1252), such as "Dupe: OH1AA already worked on 80 m (#12 OH1AA
    // 0702)".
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
