#include "contest/contest_rules.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "contest/contests.h"
#include "text/clock.h"

namespace kobalog {

namespace {

// NRAU-Baltic, rules at https://github.com/ly1bwb/nrau-baltic, pages/rules.md (2024-2025):
// "CW: 3510-3560 and 7010-7060 KHz", "SSB: 3600-3650, 3700-3775 and 7050-7100, 7130-7200 KHz",
// "No contest between 7100 and 7130 KHz", "QSO made outside of the limits will give zero
// points". The organisers' cross-checking robot of 2022 (check.py, LY2EN) checks the same
// segments and also accepts 3500 and 7000, a band given without its frequency.
constexpr std::array<KhzRange, 2> kNrauCwSegments = {{{3510, 3560}, {7010, 7060}}};
constexpr std::array<KhzRange, 4> kNrauPhoneSegments = {
    {{3600, 3650}, {3700, 3775}, {7050, 7100}, {7130, 7200}}};

// The same rules: "Sunday morning, each year, on the 2nd full weekend of January", "SSB:
// 0630-0830 UTC", "CW: 0900-1100 UTC", the hours of the 2022 robot (PH_CONTEST_START
// "2022-01-09 06:30:00", CW "09:00:00", each two hours, the end excluded) and of the rules as
// published for 2024 and 2025 (2023 lies between them with the same hours); from 2026 "SSB:
// 0600-0800 UTC", "CW: 0830-1030 UTC" (commit 47d50ca, 2025-12-19). No hours are cited before
// 2022 (the 2000 rules had 0530-0730 and 0800-1000), so earlier logs keep the two hours from
// their first QSO. "Each station can be contacted once per band, both on CW and SSB"; "Every
// correct two-way QSO with ES, JW, JX, LA, LY, OH, OH0, OJ0, OX, OY, OZ, SM, TF and YL gives 2
// points"; "Each worked Fylke / Lan / Province / Region per band, per mode gives one (1)
// multiplier", the own one included (the robot counts it).
constexpr int kNrauPartMinutes = 120;
constexpr std::array<ClockWindow, 2> kNrauCwWindows = {
    {{2022, 2025, 9 * 60}, {2026, 0, 8 * 60 + 30}}};
constexpr std::array<ClockWindow, 2> kNrauPhoneWindows = {
    {{2022, 2025, 6 * 60 + 30}, {2026, 0, 6 * 60}}};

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
            true,
            OwnRegion::Counts,
            phone ? std::span<const ClockWindow>(kNrauPhoneWindows)
                  : std::span<const ClockWindow>(kNrauCwWindows),
            "NRAU-Baltic (github.com/ly1bwb/nrau-baltic)",
            0,
            nullptr,
            0};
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
//
// Every Finnish contest counts each region once per band "förutom det egna landskapet" (but the
// own region): "Maximiantalet multiplikatorer är alltså 2 x 18", SRAL's Kesäkisa (Sommartävling)
// 2019 at https://www.sral.fi/2019/07/10/sommartavling-2019/, whose 18 codes are the region
// list's: Satakunta (SA, an NRAU-Baltic code) is no Finnish-contest region of its own there.
constexpr int kFinnishPeriodMinutes = 60;
constexpr int kFinnishMinutes = 120;

// A contest whose own rules give only its hours and duration, the rest of the family assumed.
struct CitedDuration {
    const char* rules = nullptr;
    int year = 0;
};

ContestRules finnish(std::optional<int> entry, const char* rulesName, int rulesYear,
                     int minutes = kFinnishMinutes, std::span<const ClockWindow> windows = {},
                     CitedDuration cited = {}) {
    return {ContestFamily::Finnish,
            entry,
            nullptr,
            {},
            minutes,
            kFinnishPeriodMinutes,
            DupeRule::OncePerPeriod,
            rulesName != nullptr,
            false,
            OwnRegion::DoesNotCount,
            windows,
            rulesName,
            rulesYear,
            cited.rules,
            cited.year};
}

// Kesäkisa 2019 (the page above): "SSB: Sö 4.8.2019, ... (0830–0929,59 UTC)", "CW: ...
// (0700–0759,59 UTC)": one hour per mode. Its rules say nothing of repeats, so the lenient
// period rule stays.
constexpr int kKesakisaMinutes = 60;
constexpr std::array<ClockWindow, 1> kKesakisaPhoneWindows = {{{2019, 2019, 8 * 60 + 30}}};

// The rules of the CCF Joulu-sprint, the Kuutosten kuudennen päivän cup and of today's Viitosten
// syysottelu were not found (the Viitoset rules of 2000 on the CCF list, 9 October 2000, have
// two 60-minute periods, "kerran kunkin jakson aikana kummallakin taajuusalueella", but 5
// points a QSO and prefix multipliers). They take the most lenient rule of the Finnish contests
// whose rules are known: two hours in 60-minute periods, once per band in each period, anyone
// may be worked; a repeat in another period is only a warning.
const std::array<ContestRules, kContestCount> kListRules = {
    finnish(0, nullptr, 0),  // CCF-JOULU-SPRINT CW
    finnish(1, nullptr, 0),  // CCF-JOULU-SPRINT SSB
    finnish(2, nullptr, 0),  // KUUTOSTEN-KUUDENNEN-PÄIVÄN-CUP CW
    finnish(3, nullptr, 0),  // VIITOSTEN-SYYSOTTELU-CW
    finnish(4, nullptr, 0),  // VIITOSTEN-SYYSOTTELU-SSB
    finnish(5, nullptr, 0, kKesakisaMinutes, kKesakisaPhoneWindows,
            {"Kesakisa (sral.fi)", 2019}),  // KESAKISA 24.7.2016-SSB
    finnish(6, "K.S. Sainio (sral.fi)", 2007),                  // SAINION-MUISTOKILPAILU
    finnish(7, "Kalakukko (oh7ab.fi)", 2009),                   // KALAKUKKOKILPAILU CW
    finnish(8, "Kalakukko (oh7ab.fi)", 2009),                   // KALAKUKKOKILPAILU SSB
    nrau(9, "NRAU-BALTIC-CW", false),                                 // NRAU CW
    nrau(10, "NRAU-BALTIC-SSB", true),                                // NRAU SSB
};

const ContestRules kTypedFinnish = finnish(std::nullopt, nullptr, 0);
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
    if (kHz == kBand80Default || kHz == kBand40Default) {
        return true;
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

std::optional<ClockWindow> windowOfYear(const ContestRules& rules, int year) {
    for (const ClockWindow& window : rules.windows) {
        if (year >= window.firstYear && (window.lastYear == 0 || year <= window.lastYear)) {
            return window;
        }
    }
    return std::nullopt;
}

bool withinWindow(const ContestRules& rules, const ClockWindow& window, int minutes) {
    return minutes >= window.startMinutes && minutes < window.startMinutes + rules.durationMinutes;
}

bool isAfterContest(const ContestRules& rules, int minutes, int firstMinutes) {
    constexpr int kDay = 24 * 60;
    if (minutes < 0 || firstMinutes < 0) {
        return false;
    }
    int after = minutes - firstMinutes;
    if (after < 0) {
        if (-after <= kDay / 2) {
            return false;  // just before the first: a time out of order, not after the contest
        }
        after += kDay;
    }
    return after > rules.durationMinutes;
}

std::string contestDayOfYear(const ContestRules& rules, int year) {
    // The day is cited with the hours: the rules and the robot from 2022 on.
    if (rules.family != ContestFamily::Nrau || !windowOfYear(rules, year)) {
        return {};
    }
    // The second full weekend: the second Saturday of January, when its Sunday is in January too.
    using namespace std::chrono;
    const auto weekday = static_cast<int>(
        std::chrono::weekday{sys_days{std::chrono::year{year} / January / 1}}.c_encoding());
    const int firstSaturday = 1 + (6 - weekday) % 7;  // c_encoding: 0 Sunday ... 6 Saturday
    return dateText(Date{year, 1, firstSaturday + 7 + 1});
}

std::string windowText(const ContestRules& rules, const ClockWindow& window) {
    auto hhmm = [](int minutes) {
        const int m = minutes % (24 * 60);
        return hhmmText(TimeOfDay{m / 60, m % 60, 0});
    };
    return hhmm(window.startMinutes) + "-" + hhmm(window.startMinutes + rules.durationMinutes) +
           " UTC";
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
