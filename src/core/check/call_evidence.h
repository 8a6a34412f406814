#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_context.h"
#include "check/findings.h"
#include "fielddata/earlier_logs.h"
#include "fielddata/known_calls.h"
#include "sheet/log_sheet.h"

// What the known calls and the operator's earlier logs tell about a row: a region this call has
// not sent before, and a call that may be a known one copied wrong.
namespace kobalog {

// The data the findings read; either part may be missing.
struct CallEvidence {
    std::shared_ptr<const EarlierLogCalls> history;
    std::shared_ptr<const KnownCalls> masterScp;
};

// The key of the log on the sheet, which is never evidence for itself.
std::string sheetLogKey(const CheckContext& context);

// Appends the findings of one row: RcvdRegionChanged when the received region differs from the
// one the call sent in its latest earlier log, CallNearEarlierCall when the call is neither in
// MASTER.SCP nor in the history and a call of the history is one edit away.
void collectEvidenceFindings(const LogSheet::Row& cells, int row, const CallEvidence& evidence,
                             std::string_view sheetKey, std::vector<Finding>& out);

// Returns the sentence of such a finding, such as "OH1AA sent KE in 3 earlier logs (last
// 2016-12-26)", or nothing when the evidence no longer shows it.
FindingText describeEvidenceFinding(const Finding& finding, const LogSheet& sheet,
                                    const CallEvidence& evidence, std::string_view sheetKey);

// Returns true for the problems the evidence finds.
bool isEvidenceProblem(Problem problem);

}  // namespace kobalog
