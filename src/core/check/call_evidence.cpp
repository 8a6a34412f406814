#include "check/call_evidence.h"

#include "text/text.h"

namespace kobalog {

namespace {

// How many calls a hint proposes at most.
constexpr std::size_t kMostProposed = 3;

// The region the call sent in its latest earlier log, when it differs from the received one.
std::optional<RegionSent> changedRegion(const LogSheet::Row& cells, const EarlierLogCalls& history,
                                        std::string_view call, std::string_view sheetKey) {
    const std::string received = toCapitals(trimmedView(cells[kColRcvdRegion]));
    if (received.empty()) {
        return std::nullopt;
    }
    std::vector<RegionSent> sent = history.regionsSent(call, sheetKey);
    if (sent.empty() || sent.front().region == received) {
        return std::nullopt;
    }
    return std::move(sent.front());
}

std::vector<std::string> proposedCalls(const CallEvidence& evidence, std::string_view call,
                                       std::string_view sheetKey) {
    if (!evidence.history || call.empty() || evidence.history->knows(call, sheetKey)) {
        return {};
    }
    std::vector<std::string> near = evidence.history->callsOneEditAway(call, sheetKey);
    // Asked last: most calls are near nothing, and the list is the dearer look-up.
    if (near.empty() || (evidence.masterScp && evidence.masterScp->contains(call))) {
        return {};
    }
    near.resize(std::min(near.size(), kMostProposed));
    return near;
}

}  // namespace

std::string sheetLogKey(const CheckContext& context) {
    return logKey(context.station.callsign, context.station.contest, context.station.date);
}

bool isEvidenceProblem(Problem problem) {
    return problem == Problem::RcvdRegionChanged || problem == Problem::CallNearEarlierCall;
}

void collectEvidenceFindings(const LogSheet::Row& cells, int row, const CallEvidence& evidence,
                             std::string_view sheetKey, std::vector<Finding>& out) {
    // Without earlier logs (the sheet's own aside) there is nothing to compare with; asked
    // before the call's form is built, which costs a string on every row.
    if (!evidence.history || !evidence.history->hasLogsBesides(sheetKey)) {
        return;
    }
    const std::string call = knownCallForm(cells[kColWorkedCall]);
    if (call.empty()) {
        return;
    }
    if (!proposedCalls(evidence, call, sheetKey).empty()) {
        out.push_back({row, Problem::CallNearEarlierCall, -1});
    }
    if (changedRegion(cells, *evidence.history, call, sheetKey)) {
        out.push_back({row, Problem::RcvdRegionChanged, -1});
    }
}

FindingText describeEvidenceFinding(const Finding& finding, const LogSheet& sheet,
                                    const CallEvidence& evidence, std::string_view sheetKey) {
    const LogSheet::Row& cells = sheet.rowCells(finding.row);
    std::string call = knownCallForm(cells[kColWorkedCall]);
    if (finding.problem == Problem::CallNearEarlierCall) {
        std::vector<std::string> near = proposedCalls(evidence, call, sheetKey);
        if (!near.empty()) {
            constexpr FindingMessage kByCount[] = {FindingMessage::CallNearOneCall,
                                                   FindingMessage::CallNearTwoCalls,
                                                   FindingMessage::CallNearThreeCalls};
            static_assert(std::size(kByCount) == kMostProposed);
            const FindingMessage message = kByCount[near.size() - 1];
            near.insert(near.begin(), std::move(call));
            return {message, std::move(near)};
        }
    } else if (evidence.history) {
        if (auto sent = changedRegion(cells, *evidence.history, call, sheetKey)) {
            return {FindingMessage::RcvdRegionChanged,
                    {std::move(call), std::move(sent->region), std::to_string(sent->logs),
                     std::move(sent->lastDate)}};
        }
    }
    return {};
}

}  // namespace kobalog
