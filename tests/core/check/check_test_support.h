#pragma once

#include <array>
#include <set>
#include <vector>

#include "check/log_check.h"
#include "sheet/log_sheet.h"

// Sheets written row by row and the findings of a row, for the tests of the log check.
namespace kobalog {

using CheckRow = std::array<const char*, kColumnCount>;

inline LogSheet sheetOf(const std::vector<CheckRow>& rows) {
    LogSheet sheet;
    sheet.setRowCount(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = 1; column < kColumnCount; ++column) {
            sheet.setCell(column, static_cast<int>(row),
                          rows[row][static_cast<std::size_t>(column)]);
        }
    }
    return sheet;
}

// A row's findings as a list that tests can compare and print.
inline std::vector<Finding> findingListOf(const LogCheck& check, int row) {
    const auto findings = check.findingsOf(row);
    return {findings.begin(), findings.end()};
}

inline std::multiset<Problem> problemsOf(const LogCheck& check, int row) {
    std::multiset<Problem> problems;
    for (const Finding& finding : check.findingsOf(row)) {
        problems.insert(finding.problem);
    }
    return problems;
}

}  // namespace kobalog
