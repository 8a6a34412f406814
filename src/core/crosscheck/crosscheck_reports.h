#pragma once

#include <string>
#include <vector>

#include "crosscheck/crosscheck.h"
#include "text/text_file.h"

// What the cross-check tells: a report for each entrant, the results per category as CSV and
// HTML, and a summary of the contest. English, for the organisers and the entrants.
namespace kobalog {

// The results group of an entrant: the mode and the category, such as "CW SINGLE-OP LOW".
std::string resultsCategory(const CrossCheckResult& result, int entrant);
// The groups of the results, in name order.
std::vector<std::string> resultsCategories(const CrossCheckResult& result);

// The entrants of a group (all when `category` is empty), by checked score, highest first, then
// by call.
std::vector<int> rankedEntrants(const CrossCheckResult& result, const std::string& category = {});

// The sentence that says what became of a QSO and what it scores.
std::string outcomeText(const CrossCheckResult& result, int entrant, const CheckedQso& qso);

// The entrant's report: claimed against checked, then every QSO that lost points, with the
// reason and the other log's line, then the calls found in no other log.
std::vector<std::string> entrantReport(const CrossCheckResult& result, int entrant);

// The results table as CSV lines: a header, then one entrant a line, by checked score.
std::vector<std::string> resultsCsv(const CrossCheckResult& result,
                                    const std::string& category = {});
// The results of a group as an HTML page.
std::vector<std::string> resultsHtml(const CrossCheckResult& result, const std::string& category);

// The contest's summary: logs received and checked, those not checked and why, QSOs and the
// share confirmed.
std::vector<std::string> contestSummary(const CrossCheckResult& result);

// The file name of an entrant's report: "OH1AA_CW.txt", the call made portable.
std::string entrantReportName(const CrossCheckResult& result, int entrant);

// Writes everything into `folder` (which must exist): summary.txt, results.csv, for each group
// results_<group>.csv and .html, and reports/<call>_<mode>.txt. Throws the writer's errors.
void writeCrossCheckFiles(const CrossCheckResult& result, const std::string& folder,
                          const TextFileWriter& writer = TextFileWriter());

}  // namespace kobalog
