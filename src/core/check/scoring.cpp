#include "check/scoring.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "check/findings.h"
#include "check/log_check_index.h"
#include "check/log_check_rules.h"
#include "fielddata/country_file.h"
#include "formats/cabrillo.h"
#include "sheet/row_name.h"
#include "text/clock.h"
#include "text/text.h"

namespace kobalog {

namespace {

// What the score reads from a row, read a few rows ahead of its turn.
struct ScoredRow {
    bool isQso = false;
    bool kHzRead = false;
    std::int32_t kHz = 0;
    int minutes = -1;
    std::string_view call;  // trimmed, as typed
    std::string key;        // band, call in capitals, then the period where the contest has them
    std::size_t hash = 0;
};

std::int32_t asInt32(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

// The widths of the QSO, multiplier and point columns: the report's own, widened where a number
// needs more, so that a long log's columns still line up.
struct ColumnWidths {
    int qsos = 4;
    int multipliers = 5;
    int points = 5;
};

int printedWidth(std::uint32_t value) {
    return static_cast<int>(std::to_string(asInt32(value)).size());
}

std::string bandLine(const char* label, std::uint32_t qsos, std::uint32_t multipliers,
                     std::uint32_t points, const ColumnWidths& widths) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s  %*d  %*d  %*d", label, widths.qsos, asInt32(qsos),
                  widths.multipliers, asInt32(multipliers), widths.points, asInt32(points));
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
    const auto date = tryParseDate(trimmedView(context.station.date));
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

// Hours as the report says them: "2", or "1.5" for a length of 90 minutes.
std::string durationHours(int minutes) {
    std::string text = std::to_string(minutes / 60);
    if (minutes % 60 != 0) {
        text += '.' + std::to_string(minutes % 60 * 10 / 60);
    }
    return text;
}

}  // namespace

void buildMultTable(MultTable& table, std::string_view contestText) {
    auto append = [&](RegionLists list) {
        for (std::string_view code : regionCodesIn(list)) {
            table.codes[static_cast<std::size_t>(table.count++)] = code;
        }
    };
    table.count = 0;
    if (isNrauContest(contestText)) {
        append(kNrauList);
        append(kNrauLaterList);
        table.pointsPerQso = kNrauPointsPerQso;
    } else {
        append(kFinnishList);
        table.pointsPerQso = kFinnishPointsPerQso;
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
    const ContestRules& contest = context.station.rules();
    ScoreReport report;
    report.rules = rulesOf(contest, context);
    const ScoreRules& rules = report.rules;
    const std::string ownRegionCode = context.station.ownRegion();
    const std::string_view ownRegion = std::string_view(ownRegionCode).substr(0, 2);
    const bool ownRegionCounts = contest.ownRegion == OwnRegion::Counts;
    if (!ownRegionCounts) {
        report.ownRegion = ownRegion;
    }
    const int periodMinutes =
        contest.dupeRule == DupeRule::OncePerPeriod ? contest.periodMinutes : 0;
    const bool segmentsApply = !contest.segments.empty();
    // Known rules without cited hours keep the contest's length from the first QSO.
    const bool hoursFromFirst = !rules.window && contest.rulesKnown;

    // The check's open-addressing groups, each row's slot fetched a few rows ahead as the check
    // does: a hash map's nodes made a long log's score miss the cache several times a QSO.
    DupeGroups dupes;
    dupes.reset(sheet.rowCount());
    std::vector<int> touched;
    auto markMultiplier = [&](std::string_view received, WorkedMarks& worked) {
        for (int i = 0; i < entries; ++i) {
            if (sameText(table.codes[static_cast<std::size_t>(i)], received)) {
                std::string& mark = worked[static_cast<std::size_t>(i)];
                if (!sameText(mark, received)) {  // most QSOs repeat a mark already set
                    mark.assign(received);
                }
                return;
            }
        }
    };
    auto prepare = [&](int row, ScoredRow& read) {
        const LogSheet::Row& cells = sheet.rowCells(row);
        read.isQso = isQsoRow(cells);
        if (!read.isQso) {
            return;
        }
        read.kHzRead = tryParseInteger(cells[kColFrequency], read.kHz);
        read.minutes = minutesOfDayOrMinusOne(cells[kColTime]);
        read.call = trimmedView(cells[kColWorkedCall]);
        read.hash =
            writeDupeKey(read.key, bandOf(read.kHz), read.call, read.minutes, periodMinutes).whole;
        dupes.prefetch(read.hash);
    };
    constexpr int kReadAhead = 8;
    std::array<ScoredRow, kReadAhead> ahead;
    const int rows = sheet.rowCount();
    for (int row = 0; row < std::min(rows, kReadAhead); ++row) {
        prepare(row, ahead[static_cast<std::size_t>(row)]);
    }
    int firstQso = -1;
    int firstMinutes = -1;
    for (int row = 0; row < rows; ++row) {
        // The rows of a long log are seldom still in the cache; a row may straddle two lines.
        if (row + 4 * kReadAhead < rows) {
            const LogSheet::Row& later = sheet.rowCells(row + 4 * kReadAhead);
            __builtin_prefetch(&later);
            __builtin_prefetch(reinterpret_cast<const char*>(&later) + sizeof later - 1);
        }
        ScoredRow& read = ahead[static_cast<std::size_t>(row % kReadAhead)];
        if (!read.isQso) {
            if (row + kReadAhead < rows) {
                prepare(row + kReadAhead, read);
            }
            continue;
        }
        if (!read.kHzRead) {
            readInteger(sheet.cell(kColFrequency, row));  // throws its error, at this row's turn
        }
        const std::int32_t kHz = read.kHz;
        const int minutes = read.minutes;
        const std::string_view call = read.call;
        const std::string_view capitals = std::string_view(read.key).substr(1, call.size());
        const bool on40 = countsOn40Meters(kHz);
        BandScore& band = on40 ? report.band40 : report.band80;
        ++band.qsos;
        if (firstQso < 0) {
            firstQso = row;
            firstMinutes = minutes;
        }
        // A QSO that scores nothing by its own fault is no first QSO of a dupe: the organisers'
        // robot gives a later valid QSO with that station its points.
        std::optional<ZeroPointReason> reason;
        int relatedRow = -1;
        // An empty time is left to the contest's hours; text where the time belongs is damage
        // (a field missing before it in the file), and such a QSO cannot be claimed.
        if (minutes < 0 && !isBlank(sheet.cell(kColTime, row))) {
            reason = ZeroPointReason::TimeNotHhmm;
        }
        if (!reason && contest.nrauCountriesOnly && context.countries) {
            const Country* country = context.countries->countryOf(capitals).country;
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
            dupes.place(row, read.key, read.hash, touched);
            touched.clear();
            if (const int first = dupes.firstOf(row); first != row) {
                reason = ZeroPointReason::Dupe;
                relatedRow = first;
            }
        }
        if (reason) {
            report.zeroPoint.push_back(
                {row, std::string(call), std::string(trimmedView(sheet.cell(kColFrequency, row))),
                 std::string(trimmedView(sheet.cell(kColTime, row))), *reason, relatedRow});
        } else {
            band.points += static_cast<std::uint32_t>(table.pointsPerQso);
            markMultiplier(trimmedView(sheet.cell(kColRcvdRegion, row)).substr(0, 2),
                           on40 ? worked40 : worked80);
        }
        if (row + kReadAhead < rows) {
            prepare(row + kReadAhead, read);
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

FindingText zeroPointLine(const ZeroPointQso& qso, const ScoreRules& rules) {
    using M = FindingMessage;
    std::vector<std::string> arguments{rowNumber(qso.row), qso.call, qso.frequency, qso.time};
    switch (qso.reason) {
        case ZeroPointReason::Dupe:
            arguments.push_back(rowNumber(qso.relatedRow));
            return {rules.dupeRule == DupeRule::OncePerPeriod ? M::ScoreZeroDupeInPeriod
                                                              : M::ScoreZeroDupeOnBand,
                    std::move(arguments)};
        case ZeroPointReason::OutsideNrau:
            return {M::ScoreZeroOutsideNrau, std::move(arguments)};
        case ZeroPointReason::OutsideSegments:
            arguments.push_back(rules.segments);
            return {M::ScoreZeroOutsideSegments, std::move(arguments)};
        case ZeroPointReason::OutsideHours:
            arguments.push_back(rules.windowText);
            return {M::ScoreZeroOutsideHours, std::move(arguments)};
        case ZeroPointReason::AfterContest:
            arguments.push_back(rowNumber(qso.relatedRow));
            arguments.push_back(durationHours(rules.durationMinutes));
            return {M::ScoreZeroAfterContest, std::move(arguments)};
        case ZeroPointReason::TimeNotHhmm:
            return {M::ScoreZeroTimeNotHhmm, std::move(arguments)};
    }
    return {};
}

FindingText rulesLine(const ScoreRules& rules) {
    using M = FindingMessage;
    const std::string year = std::to_string(rules.year);
    const std::string hours = durationHours(rules.durationMinutes);
    if (rules.name == nullptr) {
        const std::string like(rules.assumedLike);
        const std::string period = std::to_string(rules.periodMinutes);
        if (rules.window) {
            return {M::ScoreRulesNotFoundWithHours, {like, period, rules.windowText, year}};
        }
        return {M::ScoreRulesNotFound, {like, period}};
    }
    const std::string name(rules.name);
    if (rules.window) {
        return {M::ScoreRulesWithHours, {name, year, rules.windowText}};
    }
    if (rules.hoursFromFirstQso) {
        return rules.year > 0 ? FindingText{M::ScoreRulesNoHoursForYear, {name, year, hours}}
                              : FindingText{M::ScoreRulesNoDate, {name, hours}};
    }
    return {M::ScoreRulesOfYear, {name, year}};
}

std::vector<FindingText> scoreExplanation(const ScoreReport& report) {
    using M = FindingMessage;
    std::vector<FindingText> lines;
    const bool on40 = report.band40.ownRegionWorked;
    const bool on80 = report.band80.ownRegionWorked;
    if (on40 || on80) {
        lines.push_back({on40 && on80 ? M::ScoreOwnRegionBoth
                         : on40       ? M::ScoreOwnRegion40
                                      : M::ScoreOwnRegion80,
                         {report.ownRegion}});
    }
    for (const ZeroPointQso& qso : report.zeroPoint) {
        lines.push_back(zeroPointLine(qso, report.rules));
    }
    lines.push_back(rulesLine(report.rules));
    if (report.rules.countriesUnchecked) {
        lines.push_back({M::ScoreCountriesNotChecked});
    }
    return lines;
}

std::vector<std::string> scoreDescribedLines(const ScoreReport& report) {
    const BandScore& band40 = report.band40;
    const BandScore& band80 = report.band80;
    const std::uint32_t qsos = band40.qsos + band80.qsos;
    const std::uint32_t multipliers = band40.multipliers + band80.multipliers;
    const std::uint32_t points = band40.points + band80.points;
    ColumnWidths widths;
    widths.qsos = std::max({widths.qsos, printedWidth(band40.qsos), printedWidth(band80.qsos),
                            printedWidth(qsos)});
    widths.multipliers =
        std::max({widths.multipliers, printedWidth(band40.multipliers),
                  printedWidth(band80.multipliers), printedWidth(multipliers)});
    widths.points = std::max({widths.points, printedWidth(band40.points),
                              printedWidth(band80.points), printedWidth(points)});
    const auto title = [](std::string text, int width) {
        text.resize(static_cast<std::size_t>(std::max(width, static_cast<int>(text.size()))), ' ');
        return text;
    };
    const auto rule = [](int width) { return std::string(static_cast<std::size_t>(width), '='); };
    return {
        "Band  " + title("QSO", widths.qsos) + "  " + title("Mults", widths.multipliers) +
            "  Points",
        "====  " + rule(widths.qsos) + "  " + rule(widths.multipliers) + "  " +
            rule(widths.points + 1),
        bandLine(" 40m", band40.qsos, band40.multipliers, band40.points, widths),
        bandLine(" 80m", band80.qsos, band80.multipliers, band80.points, widths),
        bandLine(" All", qsos, multipliers, points, widths),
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
}

std::vector<std::string> scoreReportLines(const ScoreReport& report) {
    std::vector<std::string> lines = scoreDescribedLines(report);
    for (const FindingText& line : scoreExplanation(report)) {
        lines.push_back(englishText(line));
    }
    return lines;
}

ScoreReport scoreContestLog(const LogSheet& sheet, const CheckContext& context, MultTable& table,
                            WorkedMarks& worked40, WorkedMarks& worked80) {
    buildMultTable(table, context.station.contest);
    return scoreLog(sheet, context, table, worked40, worked80);
}

}  // namespace kobalog
