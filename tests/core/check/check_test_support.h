#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

// "Error", "Warning" or "Hint", as the window words a finding's severity in English.
inline std::string severityName(Severity severity) {
    return englishText(FindingText{severityMessage(severity)});
}

// The count of findings in English, its parts joined as the status bar joins them.
inline std::string findingCountsText(int errors, int warnings, int hints = 0) {
    std::string text;
    for (const FindingText& part : findingCounts(errors, warnings, hints)) {
        text += (text.empty() ? "" : ", ") + englishText(part);
    }
    return text;
}

// The highest placeholder of a template: 2 for "%1 ... %2".
inline std::size_t placeholdersOf(std::string_view pattern) {
    std::size_t highest = 0;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            highest = std::max(highest, static_cast<std::size_t>(pattern[i + 1] - '0'));
        }
    }
    return highest;
}

// A finding is told in one of its problem's messages, every placeholder filled.
inline void expectToldByItsProblem(const LogCheck& check, const Finding& finding,
                                   const LogSheet& sheet) {
    const FindingText text = check.describeFinding(finding, sheet);
    const auto told = messagesOf(finding.problem);
    EXPECT_NE(std::find(told.begin(), told.end(), text.message), told.end())
        << "problem " << static_cast<int>(finding.problem) << " told as message "
        << static_cast<int>(text.message);
    // A count fills %n, so it may be the last argument without a %-number of its own.
    const MessageTemplate& entry = messageCatalogue()[static_cast<std::size_t>(text.message)];
    EXPECT_EQ(text.arguments.size(),
              std::max(placeholdersOf(entry.english), entry.counted() ? entry.countAt + 1 : 0))
        << entry.english;
}
}  // namespace kobalog
