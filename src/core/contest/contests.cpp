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

const std::array<const char*, kCategoryCount> kCategories = {
    "SINGLE-OP HIGH", "SINGLE-OP LOW", "SINGLE-OP QRP", "SINGLE-OP NOVICE-TECH", "MULTI-OP HIGH",
};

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
    return text == modeText(Mode::Cw) ? Mode::Cw : Mode::Phone;
}

std::string defaultReportForMode(Mode mode) {
    return mode == Mode::Phone ? "59" : "599";
}

std::string portableFileName(std::string_view text) {
    constexpr std::string_view kUnfitForFileNames = "/\\:*?\"<>|";
    std::string name(text);
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 32 ||
            kUnfitForFileNames.find(c) != std::string_view::npos) {
            c = '-';
        }
    }
    return name;
}

std::string defaultLogName(std::string_view callsign, Mode mode) {
    return portableFileName(callsign) + (mode == Mode::Cw ? "_CW.log" : "_SSB.log");
}

std::string regionCode(std::string_view regionText) {
    return charRange(regionText, 1, 2);
}

std::optional<int> findContest(std::string_view contestText) {
    const std::string wanted = trim(contestText);
    for (int i = 0; i < kContestCount; ++i) {
        if (trim(kContests[static_cast<std::size_t>(i)].name) == wanted) {
            return i;
        }
    }
    return std::nullopt;
}

std::string categoryOperator(std::string_view category) {
    return trim(charRange(category, 1, 9));
}

std::string categoryPower(std::string_view category) {
    return trim(charRange(category, 10, 15));
}

std::optional<int> categoryFromTags(std::string_view operatorValue, std::string_view powerValue) {
    constexpr int kMultiOpHigh = 4;
    if (operatorValue.find("SINGLE-OP") == std::string_view::npos) {
        return kMultiOpHigh;
    }
    // The single-operator entries come first, in the order of their power values.
    constexpr std::array<std::string_view, 4> kSingleOpPowers = {"HIGH", "LOW", "QRP",
                                                                 "NOVICE-TECH"};
    for (int i = 0; i < static_cast<int>(kSingleOpPowers.size()); ++i) {
        if (powerValue == kSingleOpPowers[static_cast<std::size_t>(i)]) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> findRegion(std::string_view code) {
    const auto codes = regionCodesIn(kFinnishList);
    const auto found = std::find(codes.begin(), codes.end(), code);
    if (found == codes.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - codes.begin());
}

}  // namespace kobalog
