/*
 * Keeps the contest list and turns log texts into modes, region codes and list positions. A
 * position from findContest also indexes kListRules in contest_rules.cpp, so both arrays must keep
 * one order. Without a match, contestRules falls back on the text's family.
 */
#include "contest/contests.h"

#include <algorithm>

#include "contest/regions.h"
#include "text/text.h"

namespace kobalog {

const std::array<ContestEntry, kContestCount> kContests = {{
    {"CCF-JOULU-SPRINT CW", Mode::Cw},
    {"CCF-JOULU-SPRINT SSB", Mode::Phone},
    {"KUUTOSTEN-KUUDENNEN-P\xC4IV\xC4N-CUP CW", Mode::Cw},
    {"VIITOSTEN-SYYSOTTELU-CW", Mode::Cw},
    {"VIITOSTEN-SYYSOTTELU-SSB", Mode::Phone},
    {"KESAKISA 24.7.2016-SSB", Mode::Phone},
    {"SAINION-MUISTOKILPAILU ", Mode::Cw},
    {"KALAKUKKOKILPAILU CW", Mode::Cw},
    {"KALAKUKKOKILPAILU SSB", Mode::Phone},
    {"NRAU CW", Mode::Cw},
    {"NRAU SSB ", Mode::Phone},
}};

std::string_view modeText(Mode mode) {
    return mode == Mode::Cw ? "CW" : "PH";
}

std::optional<Mode> parseMode(std::string_view text) {
    text = trimmedView(text);
    for (Mode mode : {Mode::Cw, Mode::Phone}) {
        if (text == modeText(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

Mode modeFromText(std::string_view text) {
    // Not trimmed, unlike parseMode: "CW " with a blank gives Phone.
    return text == modeText(Mode::Cw) ? Mode::Cw : Mode::Phone;
}

std::string defaultReportForMode(Mode mode) {
    return mode == Mode::Phone ? "59" : "599";
}

std::string regionCode(std::string_view regionText) {
    return charRange(regionText, 1, 2);
}

std::optional<int> findContest(std::string_view contestText) {
    const std::string wanted = trim(contestText);
    for (int i = 0; i < kContestCount; ++i) {
        // Two names end with a blank, so both sides are trimmed: "NRAU SSB" finds entry 10.
        if (trim(kContests[static_cast<std::size_t>(i)].name) == wanted) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> findRegion(std::string_view code) {
    // The same list and order as regionListEntries, so the position fits there too.
    const auto codes = regionCodesIn(kFinnishList);
    const auto found = std::find(codes.begin(), codes.end(), code);
    if (found == codes.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - codes.begin());
}

}  // namespace kobalog
