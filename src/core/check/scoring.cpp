#include "check/scoring.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "check/log_check_rules.h"
#include "fielddata/country_file.h"
#include "formats/cabrillo.h"
#include "text/clock.h"
#include "text/text.h"

namespace kobalog {

const std::array<const char*, 18> kFinnishCodes = {
    "AL", "KE", "LA", "PP", "EK", "KL", "PH", "PS", "EP",
    "KP", "PM", "ES", "KT", "PK", "UU", "KU", "PO", "VA",
};

const std::array<const char*, 134> kNrauCodes = {
    "HM", "JR", "PU", "TL", "HR", "LN", "RP", "VC", "IV", "LV",  //
    "SR", "VO", "JG", "PL", "TA", "VP", "AA", "JA", "OP", "SV",  //
    "AK", "MR", "OS", "TE", "BU", "NO", "RL", "TR", "FI", "NT",  //
    "SF", "VF", "HE", "OF", "ST", "VG", "HO", "AT", "KN", "SI",  //
    "UT", "KD", "MM", "SU", "VU", "KI", "PA", "TG", "VV", "KM",  //
    "PN", "TI", "AL", "KE", "LA", "PP", "EK", "KL", "PH", "PS",  //
    "EP", "KP", "PM", "ES", "KT", "PK", "UU", "KU", "PO", "VA",  //
    "AH", "FY", "RI", "SS", "BH", "GR", "RK", "VI", "FA", "KH",  //
    "RO", "VJ", "FB", "NJ", "SJ", "VS", "BL", "JO", "OR", "VB",  //
    "DA", "KA", "SE", "VD", "GA", "KR", "SL", "VL", "GO", "NB",  //
    "SO", "VM", "HA", "OG", "UP", "NV", "JL", "IS", "AI", "GU",  //
    "LU", "SD", "AU", "JE", "MD", "TS", "BA", "JP", "OE", "TU",  //
    "BV", "KG", "PR", "VE", "CE", "KV", "RE", "VK", "DG", "LI",  //
    "RR", "VR", "DO", "LM",
};

// The region codes that the NRAU-Baltic organisers accept and the 134 codes lack: AG, IN and MO,
// the Norwegian counties Agder, Innlandet and More og Romsdal since the 2020 reform, and BO,
// Bjornoya (the 2022 cross-checking robot and the rules' list since 2024); SA, Satakunta of
// Finland (merged into "PM" in the region list); VN of Sweden, the code of the rules' own example
// "59(9) 001 VN"; XX, Troms ("XX-Troms" in the rules since 2024, github.com/ly1bwb/nrau-baltic).
const std::array<const char*, 7> kLaterNrauCodes = {"AG", "BO", "IN", "MO", "SA", "VN", "XX"};

namespace {

std::int32_t asInt32(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

std::string bandLine(const char* label, std::uint32_t qsos, std::uint32_t multipliers,
                     std::uint32_t points) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s  %4d  %5d  %5d", label, asInt32(qsos),
                  asInt32(multipliers), asInt32(points));
    return buffer;
}

// Equality of two short texts, compared here: a library call per table entry and QSO made the
// score of a long log several times slower.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

int usedEntries(const MultTable& table) {
    return std::clamp<int>(table.count, 0, kMultCapacity);
}

// Fills a band's multipliers and listed codes from its marks; the own region, where it does not
// count, is listed apart.
void countMarks(const WorkedMarks& worked, int entries, std::string_view ownRegion,
                BandScore& band) {
    for (int i = 0; i < entries; ++i) {
        const std::string& mark = worked[static_cast<std::size_t>(i)];
        if (mark.empty()) {
            continue;
        }
        if (!ownRegion.empty() && mark == ownRegion) {
            band.ownRegionWorked = true;
            continue;
        }
        ++band.multipliers;
        band.marks.push_back(mark);
    }
}

std::string markLine(const BandScore& band) {
    std::string line;
    for (const std::string& mark : band.marks) {
        line += mark;
        line += ' ';
    }
    return line;
}

ScoreRules rulesOf(const ContestRules& contest, const CheckContext& context) {
    ScoreRules rules;
    rules.name = contest.rulesName;
    rules.year = contest.rulesYear;
    rules.dupeRule = contest.dupeRule;
    rules.periodMinutes = contest.periodMinutes;
    rules.durationMinutes = contest.durationMinutes;
    if (!contest.segments.empty()) {
        rules.segments = segmentText(contest);
    }
    if (!contest.rulesKnown) {
        rules.assumedLike = contestsWithKnownRules(contest.family);
    }
    const auto date = tryParseDate(trimmedView(context.date));
    if (date) {
        rules.window = windowOfYear(contest, date->year);
    }
    if (rules.window) {
        rules.year = date->year;
        rules.windowText = windowText(contest, *rules.window);
    } else if (contest.rulesKnown && !contest.windows.empty()) {
        rules.hoursFromFirstQso = true;
        rules.year = date ? date->year : 0;
    }
    rules.countriesUnchecked = contest.nrauCountriesOnly && !context.countries;
    return rules;
}

// Replaces %1, %2, ... in a sentence with its values.
std::string filled(std::string_view sentence, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        if (sentence[i] == '%' && i + 1 < sentence.size() && sentence[i + 1] >= '1' &&
            sentence[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(sentence[i + 1] - '1');
            if (index < values.size()) {
                text += *(values.begin() + index);
            }
            ++i;
            continue;
        }
        text += sentence[i];
    }
    return text;
}

std::string durationHours(int minutes) {
    return minutes % 60 == 0 ? std::to_string(minutes / 60) : std::to_string(minutes) + "/60";
}

}  // namespace

void buildMultTable(MultTable& table, std::string_view contestText) {
    auto write = [&](const auto& codes, std::int32_t points) {
        table.count = static_cast<std::int32_t>(codes.size());
        std::copy(codes.begin(), codes.end(), table.codes.begin());
        table.pointsPerQso = points;
    };
    if (isNrauContest(contestText)) {
        write(kNrauCodes, kNrauPointsPerQso);
        std::copy(kLaterNrauCodes.begin(), kLaterNrauCodes.end(),
                  table.codes.begin() + kNrauCodes.size());
        table.count += static_cast<std::int32_t>(kLaterNrauCodes.size());
    } else {
        write(kFinnishCodes, kFinnishPointsPerQso);
    }
}

ScoreReport scoreLog(const LogSheet& sheet, const CheckContext& context, const MultTable& table,
                     WorkedMarks& worked40, WorkedMarks& worked80) {
    const int entries = usedEntries(table);
    // One entry past the list is emptied as well; the capacity leaves room for it.
    const int marksToEmpty = std::min(entries + 1, kMultCapacity);
    for (int i = 0; i < marksToEmpty; ++i) {
        worked40[static_cast<std::size_t>(i)].clear();
        worked80[static_cast<std::size_t>(i)].clear();
    }
    const ContestRules& contest = contestRules(context.contest, context.mode);
    ScoreReport report;
    report.rules = rulesOf(contest, context);
    const ScoreRules& rules = report.rules;
    const std::string_view ownRegion = std::string_view(context.ownRegion).substr(0, 2);
    const bool ownRegionCounts = contest.ownRegion == OwnRegion::Counts;
    if (!ownRegionCounts) {
        report.ownRegion = ownRegion;
    }
    const int periodMinutes =
        contest.dupeRule == DupeRule::OncePerPeriod ? contest.periodMinutes : 0;
    const bool segmentsApply = !contest.segments.empty();
    // Known rules without cited hours keep the contest's length from the first QSO.
    const bool hoursFromFirst = !rules.window && contest.rulesKnown;

    std::unordered_map<std::string, int> firstOfKey;
    firstOfKey.reserve(static_cast<std::size_t>(sheet.rowCount()));
    std::string key;
    int firstQso = -1;
    int firstMinutes = -1;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        if (!isQsoRow(sheet, row)) {
            continue;
        }
        const std::int32_t kHz = readInteger(sheet.cell(kColFrequency, row));
        const bool on40 = countsOn40Meters(kHz);
        BandScore& band = on40 ? report.band40 : report.band80;
        ++band.qsos;

        const std::string_view call = trimmedView(sheet.cell(kColWorkedCall, row));
        const int minutes = minutesOfDayOrMinusOne(sheet.cell(kColTime, row));
        if (firstQso < 0) {
            firstQso = row;
            firstMinutes = minutes;
        }
        // A QSO that scores nothing by its own fault is no first QSO of a dupe: the organisers'
        // robot gives a later valid QSO with that station its points.
        std::optional<ZeroPointReason> reason;
        int relatedRow = -1;
        if (contest.nrauCountriesOnly && context.countries) {
            const Country* country = context.countries->countryOf(toCapitals(call)).country;
            if (country != nullptr && !isNrauCountry(country->mainPrefix)) {
                reason = ZeroPointReason::OutsideNrau;
            }
        }
        if (!reason && segmentsApply && !withinSegments(contest, kHz)) {
            reason = ZeroPointReason::OutsideSegments;
        }
        if (!reason && rules.window && !withinWindow(contest, *rules.window, minutes)) {
            reason = ZeroPointReason::OutsideHours;
        }
        if (!reason && hoursFromFirst && isAfterContest(contest, minutes, firstMinutes)) {
            reason = ZeroPointReason::AfterContest;
            relatedRow = firstQso;
        }
        if (!reason) {
            key.assign(1, bandOf(kHz));
            key += toCapitals(call);
            if (periodMinutes > 0) {
                key += periodMark(minutes, periodMinutes);
            }
            if (const auto [first, isFirst] = firstOfKey.try_emplace(key, row); !isFirst) {
                reason = ZeroPointReason::Dupe;
                relatedRow = first->second;
            }
        }
        if (reason) {
            report.zeroPoint.push_back(
                {row, std::string(call), std::string(trimmedView(sheet.cell(kColFrequency, row))),
                 std::string(trimmedView(sheet.cell(kColTime, row))), *reason, relatedRow});
            continue;
        }
        band.points += static_cast<std::uint32_t>(table.pointsPerQso);

        const std::string_view received = trimmedView(sheet.cell(kColRcvdRegion, row)).substr(0, 2);
        for (int i = 0; i < entries; ++i) {
            if (sameText(table.codes[static_cast<std::size_t>(i)], received)) {
                std::string& mark = (on40 ? worked40 : worked80)[static_cast<std::size_t>(i)];
                if (!sameText(mark, received)) {  // most QSOs repeat a mark already set
                    mark.assign(received);
                }
                break;
            }
        }
    }
    const std::string_view notCounted = ownRegionCounts ? std::string_view() : ownRegion;
    countMarks(worked40, entries, notCounted, report.band40);
    countMarks(worked80, entries, notCounted, report.band80);
    const std::uint32_t allPoints = report.band40.points + report.band80.points;
    const std::uint32_t allMultipliers = report.band40.multipliers + report.band80.multipliers;
    report.total = asInt32(allPoints * allMultipliers);
    return report;
}

std::string zeroPointLine(const ZeroPointQso& qso, const ScoreRules& rules) {
    const std::string row = std::to_string(qso.row);
    const std::string related = std::to_string(qso.relatedRow);
    std::string_view sentence;
    switch (qso.reason) {
        case ZeroPointReason::Dupe:
            sentence = rules.dupeRule == DupeRule::OncePerPeriod
                           ? "Row %1, %2 %3 %4: 0 points, dupe in this period (first in row %5)"
                           : "Row %1, %2 %3 %4: 0 points, dupe on this band (first in row %5)";
            break;
        case ZeroPointReason::OutsideNrau:
            sentence = "Row %1, %2 %3 %4: 0 points, the station is outside the NRAU countries";
            break;
        case ZeroPointReason::OutsideSegments:
            sentence = "Row %1, %2 %3 %4: 0 points, outside the contest's segments %6";
            break;
        case ZeroPointReason::OutsideHours:
            sentence = "Row %1, %2 %3 %4: 0 points, outside the contest's hours %7";
            break;
        case ZeroPointReason::AfterContest:
            sentence =
                "Row %1, %2 %3 %4: 0 points, more than %8 hours after the first QSO "
                "(row %5)";
            break;
    }
    return filled(sentence, {row, qso.call, qso.frequency, qso.time, related, rules.segments,
                             rules.windowText, durationHours(rules.durationMinutes)});
}

std::string rulesLine(const ScoreRules& rules) {
    const std::string year = std::to_string(rules.year);
    const std::string period = std::to_string(rules.periodMinutes);
    const std::string hours = durationHours(rules.durationMinutes);
    std::string_view sentence;
    if (rules.name == nullptr) {
        sentence = rules.window ? "Rules not found: scored as %3 are, once per band in each "
                                  "%4-minute period, within the hours %5 of %2"
                                : "Rules not found: scored as %3 are, once per band in each "
                                  "%4-minute period";
    } else if (rules.window) {
        sentence = "Rules: %1 of %2, hours %5";
    } else if (rules.hoursFromFirstQso) {
        sentence = rules.year > 0 ? "Rules: %1; no hours cited for %2: %6 hours from the first QSO"
                                  : "Rules: %1; no contest date: %6 hours from the first QSO";
    } else {
        sentence = "Rules: %1 of %2";
    }
    return filled(sentence, {rules.name != nullptr ? rules.name : "", year, rules.assumedLike,
                             period, rules.windowText, hours});
}

std::vector<std::string> scoreReportLines(const ScoreReport& report) {
    const BandScore& band40 = report.band40;
    const BandScore& band80 = report.band80;
    std::vector<std::string> lines = {
        "Band  QSO   Mults  Points",
        "====  ====  =====  ======",
        bandLine(" 40m", band40.qsos, band40.multipliers, band40.points),
        bandLine(" 80m", band80.qsos, band80.multipliers, band80.points),
        bandLine(" All", band40.qsos + band80.qsos, band40.multipliers + band80.multipliers,
                 band40.points + band80.points),
        "",
        "Total: " + std::to_string(report.total),
        "",
        "",
        "Mults 40m:",
        markLine(band40),
        "",
        "Mults 80m:",
        markLine(band80),
        "",
    };
    if (band40.ownRegionWorked || band80.ownRegionWorked) {
        const char* sentence = band40.ownRegionWorked && band80.ownRegionWorked
                                   ? "Own region %1 worked on 40m and 80m: it does not count"
                               : band40.ownRegionWorked
                                   ? "Own region %1 worked on 40m: it does not count"
                                   : "Own region %1 worked on 80m: it does not count";
        lines.push_back(filled(sentence, {report.ownRegion}));
    }
    for (const ZeroPointQso& qso : report.zeroPoint) {
        lines.push_back(zeroPointLine(qso, report.rules));
    }
    lines.push_back(rulesLine(report.rules));
    if (report.rules.countriesUnchecked) {
        lines.emplace_back(
            "Countries not checked: no country file, so no QSO lost its points "
            "for a station outside the NRAU countries");
    }
    return lines;
}

std::vector<std::string> computeScore(const LogSheet& sheet, const CheckContext& context,
                                      const MultTable& table, WorkedMarks& worked40,
                                      WorkedMarks& worked80) {
    return scoreReportLines(scoreLog(sheet, context, table, worked40, worked80));
}

std::vector<std::string> computeContestScore(const LogSheet& sheet, const CheckContext& context,
                                             MultTable& table, WorkedMarks& worked40,
                                             WorkedMarks& worked80) {
    buildMultTable(table, context.contest);
    return computeScore(sheet, context, table, worked40, worked80);
}

}  // namespace kobalog
