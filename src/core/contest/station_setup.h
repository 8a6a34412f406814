#pragma once

#include <array>
#include <string>

#include "contest/contest_rules.h"
#include "contest/contests.h"

namespace kobalog {

// The station setup as one value: the station data, the contest and its mode, the own region,
// the default report and the contest date (code page 1252). The window reads its controls into
// it in one place whenever one of them changes; the builder, the check, the score, the ADIF
// export and the Enter rules read it and nothing else.
struct StationSetup {
    std::string contest{};  // the contest text, untrimmed
    std::string mode{};     // "CW" or "PH"
    std::string callsign{};
    std::string category{};  // the selected category entry; empty when none is selected
    std::string operators{};
    std::string name{};
    std::array<std::string, 3> address{};
    std::string email{};
    std::string soapbox{};        // the memo's text, paragraphs separated by '\n'
    std::string regionText{};     // text of the region selector; its first two characters count
    std::string defaultReport{};  // text of the default-report edit, unchanged
    std::string date{};           // the contest date text, as every QSO line carries it

    // Sets the mode and the default report that goes with it, as choosing a contest does.
    void setModeWithReport(Mode chosen) {
        mode = std::string(modeText(chosen));
        defaultReport = defaultReportForMode(chosen);
    }
    // The mode the log is in, decided from its text: "CW" is CW, anything else phone.
    Mode logMode() const { return modeFromText(mode); }
    // The own region code: the first two characters of the region text.
    std::string ownRegion() const { return regionCode(regionText); }
    // The rules of the contest the setup names.
    const ContestRules& rules() const { return contestRules(contest, logMode()); }

    friend bool operator==(const StationSetup&, const StationSetup&) = default;
};

}  // namespace kobalog
