#include "contest/contest_rules.h"

#include <algorithm>
#include <array>

#include "contest/contests.h"

namespace kobalog {

namespace {

// NRAU-Baltic, rules at http://www.nrau.net/nrau-baltic-contest/rules.html (as read in 2022;
// the same text as the 2013 rules on forum.nrau.net): "CW: 3510-3560 and 7010-7040 KHz",
// "SSB: 3600-3650, 3700-3775 and 7050-7200 KHz"; "QSO made outside of the limits will give zero
// points".
constexpr std::array<KhzRange, 2> kNrauCwSegments = {{{3510, 3560}, {7010, 7040}}};
constexpr std::array<KhzRange, 3> kNrauPhoneSegments = {{{3600, 3650}, {3700, 3775}, {7050, 7200}}};

// The same page: "CW: Sunday 0630-0830 UTC, SSB: Sunday 0900-1100 UTC" (the hours moved between
// years: 0530-0730 and 0800-1000 in the 2000 rules, SSB first in others), so only the two hours
// of a part are certain. "Each station can be contacted once per band both on CW and SSB, i.e.
// two times in each part"; "Every correct two-way QSO with ES, JW, JX, LA, LY, OH, OH0, OJ0, OX,
// OY, OZ, SM, TF and YL gives 2 points."
constexpr int kNrauPartMinutes = 120;

ContestRules nrau(std::optional<int> entry, const char* adifId, bool phone) {
    return {ContestFamily::Nrau,
            entry,
            adifId,
            phone ? std::span<const KhzRange>(kNrauPhoneSegments)
                  : std::span<const KhzRange>(kNrauCwSegments),
            kNrauPartMinutes,
            0,
            DupeRule::OncePerPart,
            true,
            true};
}

// Kalakukko, rules of 2009 at https://oh7ab.fi/kilpailut/Kalakukko%202009/kalakukko2009_s.htm:
// SSB 07:00-08:59 and CW 10:00-11:59 UTC, "Jaksot ... 07:00-07:59 ja 08:00-08:59 UTC", "saman
// aseman saa työskennellä kerran kummankin jakson aikana kummallakin taajuusalueella, eli
// yhteensä neljä kertaa. Jakson pituus on 60 min." The 2000 rules (CCF list, 19 April 2000) have
// the same two periods "0700-0800 UTC ja 0800-0900 UTC". Their segments changed between the two
// years (CW 3510-3600 in 2000, 3510-3550 in 2009), so no segment is checked.
//
// K.S. Sainion muistokilpailu, rules of 2007 at http://www.sral.fi/kilpailut/saannot/sainio.html:
// SSB 0800-0959 and CW 1100-1259 UTC; "kaksi jaksoa. Jakson pituus on 60 min. Kukin jakso alkaa
// tasatunnista"; "Saman aseman saa työskennellä kerran kummankin tunnin jakson aikana molemmilla
// bandeilla eli yhteensä neljä kertaa." The 2003 rules (CCF list, 29 April 2003) say the same.
constexpr int kFinnishPeriodMinutes = 60;
constexpr int kFinnishMinutes = 120;

ContestRules finnish(std::optional<int> entry, bool rulesKnown) {
    return {
        ContestFamily::Finnish,  entry,      nullptr, {}, kFinnishMinutes, kFinnishPeriodMinutes,
        DupeRule::OncePerPeriod, rulesKnown, false};
}

// The rules of the CCF Joulu-sprint, the Kuutosten kuudennen päivän cup, the Viitosten
// syysottelu and the Kesäkisa were not found. They take the most lenient rule of the Finnish
// contests whose rules are known: two hours in 60-minute periods, once per band in each period,
// anyone may be worked; a repeat in another period is only a warning.
const std::array<ContestRules, kContestCount> kListRules = {
    finnish(0, false),                  // CCF-JOULU-SPRINT CW
    finnish(1, false),                  // CCF-JOULU-SPRINT SSB
    finnish(2, false),                  // KUUTOSTEN-KUUDENNEN-PÄIVÄN-CUP CW
    finnish(3, false),                  // VIITOSTEN-SYYSOTTELU-CW
    finnish(4, false),                  // VIITOSTEN-SYYSOTTELU-SSB
    finnish(5, false),                  // KESAKISA 24.7.2016-SSB
    finnish(6, true),                   // SAINION-MUISTOKILPAILU
    finnish(7, true),                   // KALAKUKKOKILPAILU CW
    finnish(8, true),                   // KALAKUKKOKILPAILU SSB
    nrau(9, "NRAU-BALTIC-CW", false),   // NRAU CW
    nrau(10, "NRAU-BALTIC-SSB", true),  // NRAU SSB
};

const ContestRules kTypedFinnish = finnish(std::nullopt, false);
const ContestRules kTypedNrauCw = nrau(std::nullopt, nullptr, false);
const ContestRules kTypedNrauPhone = nrau(std::nullopt, nullptr, true);

// NRAU-Baltic's countries, and the countries they count for ("JW/Svalbard and JX/Jan Mayen count
// for LA/Norway, OX/Greenland and OY/Faroe Islands count for OZ/Denmark and OH0/Aland Islands and
// OJ0/Market Reef for OH/Finland": the rules as posted on dxnews.com).
struct NrauCountry {
    std::string_view prefix;
    std::string_view countsFor;
};
constexpr std::array<NrauCountry, 14> kNrauCountries = {{
    {"ES", "ES"},
    {"JW", "LA"},
    {"JX", "LA"},
    {"LA", "LA"},
    {"LY", "LY"},
    {"OH", "OH"},
    {"OH0", "OH"},
    {"OJ0", "OH"},
    {"OX", "OZ"},
    {"OY", "OZ"},
    {"OZ", "OZ"},
    {"SM", "SM"},
    {"TF", "TF"},
    {"YL", "YL"},
}};

}  // namespace

bool isNrauContest(std::string_view contestText) {
    return contestText.find("NRAU") != std::string_view::npos;
}

const ContestRules& contestRules(std::string_view contestText, Mode mode) {
    if (const auto entry = findContest(contestText)) {
        return kListRules[static_cast<std::size_t>(*entry)];
    }
    if (isNrauContest(contestText)) {
        return mode == Mode::Cw ? kTypedNrauCw : kTypedNrauPhone;
    }
    return kTypedFinnish;
}

std::string_view contestsWithKnownRules(ContestFamily family) {
    return family == ContestFamily::Nrau ? "NRAU-Baltic" : "Kalakukko and Sainio";
}

bool withinSegments(const ContestRules& rules, std::int64_t kHz) {
    if (rules.segments.empty()) {
        return withinBands(kHz);
    }
    return std::any_of(rules.segments.begin(), rules.segments.end(),
                       [kHz](const KhzRange& s) { return kHz >= s.low && kHz <= s.high; });
}

std::string segmentText(const ContestRules& rules) {
    std::string text;
    const std::size_t count = rules.segments.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            text += i + 1 == count ? " and " : ", ";
        }
        text +=
            std::to_string(rules.segments[i].low) + "-" + std::to_string(rules.segments[i].high);
    }
    return text + " kHz";
}

std::string_view nrauCountryOf(std::string_view mainPrefix) {
    for (const NrauCountry& country : kNrauCountries) {
        if (country.prefix == mainPrefix) {
            return country.countsFor;
        }
    }
    return {};
}

bool isNrauCountry(std::string_view mainPrefix) {
    return !nrauCountryOf(mainPrefix).empty();
}

}  // namespace kobalog
