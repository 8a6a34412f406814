#include "check/log_check.h"

#include <algorithm>
#include <array>

#include "check/call_evidence.h"
#include "contest/contest_rules.h"
#include "fielddata/earlier_logs.h"

#include "check/log_check_index.h"
#include "check/log_check_rules.h"
#include "text/text.h"

namespace kobalog {

namespace {

int& counterOf(Severity severity, int& errors, int& warnings, int& hints) {
    return severity == Severity::Error ? errors : severity == Severity::Warning ? warnings : hints;
}

// A row as Enter opens it: the carried frequency, or nothing, and no other cell typed.
bool isOpenedRow(const LogSheet& sheet, int row) {
    const LogSheet::Row& cells = sheet.rowCells(row);
    for (int column = kColTime; column < kColumnCount; ++column) {
        if (!isBlank(cells[static_cast<std::size_t>(column)])) {
            return false;
        }
    }
    return true;
}

}  // namespace

struct LogCheck::State {
    CheckIndex index;
    CellRules rules;
    std::shared_ptr<const CallEvidence> evidence;
    std::string sheetKey;  // the log on the sheet, never evidence for itself
    // Whether the evidence has earlier logs besides the sheet's own: asked once, not per row.
    bool evidenceApplies = false;

    void weighEvidence() {
        evidenceApplies = evidence != nullptr && evidence->history != nullptr &&
                          evidence->history->hasLogsBesides(sheetKey);
    }
};

LogCheck::LogCheck() : state_(std::make_unique<State>()) {}
LogCheck::~LogCheck() = default;
LogCheck::LogCheck(LogCheck&&) noexcept = default;
LogCheck& LogCheck::operator=(LogCheck&&) noexcept = default;

void LogCheck::storeFindings(int row, std::span<const Finding> findings) {
    for (const Finding& finding : findings_.of(row)) {
        counterOf(finding.severity(), errors_, warnings_, hints_) -= 1;
    }
    for (const Finding& finding : findings) {
        counterOf(finding.severity(), errors_, warnings_, hints_) += 1;
    }
    findings_.replace(row, findings);
    state_->index.findingRows.set(row, !findings.empty());
}

void LogCheck::checkAll(const LogSheet& sheet, CheckContext context) {
    context_ = std::move(context);
    const int rows = sheet.rowCount();
    state_->rules = CellRules(context_);
    state_->sheetKey = sheetLogKey(context_);
    state_->weighEvidence();
    const ContestRules& contest = state_->rules.contest();
    state_->index.reset(rows,
                        contest.dupeRule == DupeRule::OncePerPeriod ? contest.periodMinutes : 0,
                        !contest.rulesKnown);
    findings_.reset(rows);
    errors_ = 0;
    warnings_ = 0;
    hints_ = 0;
    // One pass: a row's findings depend only on the rows before it, itself and the first QSO.
    FirstQso first{-1, -1};
    std::vector<int> ignored;
    std::vector<Finding> scratch;
    // Rows are read this far ahead of their turn (see PreparedRow).
    constexpr int kReadAhead = 8;
    std::array<PreparedRow, kReadAhead> ahead;
    for (int row = 0; row < std::min(rows, kReadAhead); ++row) {
        state_->index.prepare(sheet.rowCells(row), ahead[static_cast<std::size_t>(row)]);
    }
    for (int row = 0; row < rows; ++row) {
        PreparedRow& prepared = ahead[static_cast<std::size_t>(row % kReadAhead)];
        ignored.clear();
        state_->index.place(row, prepared, ignored);
        if (row + kReadAhead < rows) {
            state_->index.prepare(sheet.rowCells(row + kReadAhead), prepared);
        }
        // The rows of a long log are seldom still in the cache when it is checked; a row may
        // straddle two cache lines.
        if (row + 4 * kReadAhead < rows) {
            const LogSheet::Row& later = sheet.rowCells(row + 4 * kReadAhead);
            __builtin_prefetch(&later);
            __builtin_prefetch(reinterpret_cast<const char*>(&later) + sizeof later - 1);
        }
        if (first.row < 0) {
            first = firstQso();
        }
        scratch.clear();
        collect(sheet, row, first, scratch);
        if (!scratch.empty()) {
            storeFindings(row, scratch);
        }
    }
}

std::vector<int> LogCheck::rowsChanged(const LogSheet& sheet, int first, int last) {
    std::vector<int> touched;
    const FirstQso firstBefore = firstQso();
    const int rows = sheet.rowCount();
    const int tracked = findings_.rowCount();
    if (rows < tracked) {
        for (int row = rows; row < tracked; ++row) {
            state_->index.remove(row, touched);
            storeFindings(row, {});
        }
        findings_.resize(rows);
        state_->index.resize(rows);
    } else if (rows > tracked) {
        findings_.resize(rows);
        state_->index.resize(rows);
        first = std::min(first, tracked);
        last = std::max(last, rows - 1);
    }
    first = std::max(first, 0);
    last = std::min(last, rows - 1);
    for (int row = first; row <= last; ++row) {
        state_->index.update(sheet, row, touched);
    }
    touchRowsAfterContest(firstBefore, touched);
    // The QSO after a changed row compares its time and serial with it.
    for (int row = first; row <= last; ++row) {
        if (const int next = state_->index.qsoRows.next(row); next >= 0) {
            touched.push_back(next);
        }
    }
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());

    return recheck(sheet, touched);
}

std::vector<int> LogCheck::recheck(const LogSheet& sheet, const std::vector<int>& rows) {
    std::vector<int> changed;
    std::vector<Finding> scratch;
    const FirstQso firstNow = firstQso();
    for (int row : rows) {
        if (row < 0 || row >= findings_.rowCount()) {
            continue;
        }
        scratch.clear();
        collect(sheet, row, firstNow, scratch);
        if (!std::ranges::equal(scratch, findings_.of(row))) {
            storeFindings(row, scratch);
            changed.push_back(row);
        }
    }
    return changed;
}

std::span<const Finding> LogCheck::findingsOf(int row) const {
    return findings_.of(row);
}

std::vector<Finding> LogCheck::findingsAt(int row, int column) const {
    std::vector<Finding> result;
    for (const Finding& finding : findingsOf(row)) {
        if (finding.column() == column) {
            result.push_back(finding);
        }
    }
    return result;
}

std::optional<Severity> LogCheck::severityAt(int row, int column) const {
    std::optional<Severity> worst;
    for (const Finding& finding : findingsOf(row)) {
        if (finding.column() == column && (!worst || isWorse(finding.severity(), *worst))) {
            worst = finding.severity();
        }
    }
    return worst;
}

std::optional<Finding> LogCheck::nextFinding(int row, int column, bool backward) const {
    const auto& own = findingsOf(row);
    if (!backward) {
        for (const Finding& finding : own) {
            if (finding.column() > column) {
                return finding;
            }
        }
        int next = state_->index.findingRows.next(row);
        if (next < 0) {
            next = state_->index.findingRows.first();
        }
        if (next < 0) {
            return std::nullopt;
        }
        if (next == row) {
            return own.front();  // wrapped around to the cell's own row
        }
        return findingsOf(next).front();
    }
    for (auto it = own.rbegin(); it != own.rend(); ++it) {
        if (it->column() < column) {
            return *it;
        }
    }
    int previous = state_->index.findingRows.previous(row);
    if (previous < 0) {
        previous = state_->index.findingRows.last();
    }
    if (previous < 0) {
        return std::nullopt;
    }
    return findingsOf(previous).back();
}

std::vector<Finding> LogCheck::allFindings() const {
    std::vector<Finding> all;
    for (int row = state_->index.findingRows.first(); row >= 0;
         row = state_->index.findingRows.next(row)) {
        const auto& own = findingsOf(row);
        all.insert(all.end(), own.begin(), own.end());
    }
    return all;
}

std::vector<int> LogCheck::holdBackRowBeingTyped(const LogSheet& sheet, int row) {
    const int released = rowBeingTyped_;
    rowBeingTyped_ = row >= 0 && row < sheet.rowCount() && isOpenedRow(sheet, row) ? row : -1;
    std::vector<int> rows{std::min(released, rowBeingTyped_)};
    if (released != rowBeingTyped_) {
        rows.push_back(std::max(released, rowBeingTyped_));
    }
    return recheck(sheet, rows);
}

LogCheck::FirstQso LogCheck::firstQso() const {
    const int row = state_->index.qsoRows.first();
    return {row, row >= 0 ? state_->index.factsOf(row).minutes : -1};
}

// The contest's hours follow the first QSO: when it changes, so may the finding of every QSO
// after the hours. Only rows whose finding comes or goes are touched; the walk compares minutes.
void LogCheck::touchRowsAfterContest(FirstQso before, std::vector<int>& touched) const {
    const FirstQso now = firstQso();
    if (now.row == before.row && now.minutes == before.minutes) {
        return;
    }
    const CheckIndex& index = state_->index;
    const CellRules& rules = state_->rules;
    for (int row = index.qsoRows.first(); row >= 0; row = index.qsoRows.next(row)) {
        const int minutes = index.factsOf(row).minutes;
        if (rules.isAfterContest(minutes, before.minutes) ||
            rules.isAfterContest(minutes, now.minutes)) {
            touched.push_back(row);
        }
    }
}

void LogCheck::collect(const LogSheet& sheet, int row, FirstQso first,
                       std::vector<Finding>& out) const {
    if (row == rowBeingTyped_) {
        return;
    }
    const CheckIndex& index = state_->index;
    RowNeighbours neighbours;
    neighbours.previous = index.qsoRows.previous(row);
    neighbours.before = neighbours.previous >= 0 ? &index.factsOf(neighbours.previous) : nullptr;
    neighbours.firstOfGroup = index.firstOfGroup(row);
    neighbours.firstOfRepeats = index.firstOfRepeats(row);
    neighbours.firstQso = first.row;
    neighbours.firstQsoMinutes = first.minutes;
    state_->rules.collect(sheet.rowCells(row), row, index.factsOf(row), neighbours, out);
    if (state_->evidenceApplies) {
        const std::size_t ruleFindings = out.size();
        collectEvidenceFindings(sheet.rowCells(row), row, *state_->evidence, state_->sheetKey, out);
        // Each evidence finding goes after the rule findings of its column and those before.
        for (std::size_t i = ruleFindings; i < out.size(); ++i) {
            std::rotate(
                std::upper_bound(
                    out.begin(), out.begin() + static_cast<std::ptrdiff_t>(i), out[i],
                    [](const Finding& a, const Finding& b) { return a.column() < b.column(); }),
                out.begin() + static_cast<std::ptrdiff_t>(i),
                out.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
}

bool LogCheck::setCallEvidence(std::shared_ptr<const CallEvidence> evidence) {
    const bool appliedBefore = state_->evidenceApplies;
    state_->evidence = std::move(evidence);
    state_->weighEvidence();
    return appliedBefore || state_->evidenceApplies;
}

FindingText LogCheck::describeFinding(const Finding& finding, const LogSheet& sheet) const {
    if (isEvidenceProblem(finding.problem)) {
        return state_->evidence
                   ? describeEvidenceFinding(finding, sheet, *state_->evidence, state_->sheetKey)
                   : FindingText{};
    }
    return state_->rules.describe(finding, sheet);
}

std::string LogCheck::describe(const Finding& finding, const LogSheet& sheet) const {
    return englishText(describeFinding(finding, sheet));
}

}  // namespace kobalog
