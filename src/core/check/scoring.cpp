#include "check/scoring.h"

#include <algorithm>
#include <cstdio>

#include "formats/cabrillo.h"
#include "text/text.h"

namespace kobalog {

namespace {

// Per-band tallies; sums wrap around as 32-bit numbers do instead of overflowing.
struct BandTally {
    std::uint32_t qsos = 0;
    std::uint32_t points = 0;
    std::uint32_t multipliers = 0;
};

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

std::uint32_t countMultipliers(const WorkedMarks& worked, int entries, std::string_view ownRegion) {
    std::uint32_t count = 0;
    for (int i = 0; i < entries; ++i) {
        const std::string& mark = worked[static_cast<std::size_t>(i)];
        if (!mark.empty() && mark != ownRegion) {
            ++count;
        }
    }
    return count;
}

std::string markLine(const WorkedMarks& worked, int entries) {
    std::string line;
    for (int i = 0; i < entries; ++i) {
        const std::string& mark = worked[static_cast<std::size_t>(i)];
        if (!mark.empty()) {
            line += mark;
            line += ' ';
        }
    }
    return line;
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

std::vector<std::string> computeScore(const LogSheet& sheet, std::string_view ownRegionText,
                                      const MultTable& table, WorkedMarks& worked40,
                                      WorkedMarks& worked80) {
    const int entries = usedEntries(table);
    // One entry past the list is emptied as well; the capacity leaves room for it.
    const int marksToEmpty = std::min(entries + 1, kMultCapacity);
    for (int i = 0; i < marksToEmpty; ++i) {
        worked40[static_cast<std::size_t>(i)].clear();
        worked80[static_cast<std::size_t>(i)].clear();
    }
    const std::string_view ownRegion = ownRegionText.substr(0, 2);

    BandTally band40;
    BandTally band80;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        if (!isQsoRow(sheet, row)) {
            continue;
        }
        const bool on40 = countsOn40Meters(readInteger(sheet.cell(kColFrequency, row)));
        BandTally& band = on40 ? band40 : band80;
        ++band.qsos;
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
    band40.multipliers = countMultipliers(worked40, entries, ownRegion);
    band80.multipliers = countMultipliers(worked80, entries, ownRegion);

    const std::uint32_t allQsos = band40.qsos + band80.qsos;
    const std::uint32_t allMultipliers = band40.multipliers + band80.multipliers;
    const std::uint32_t allPoints = band40.points + band80.points;
    const std::uint32_t total = allPoints * allMultipliers;

    return {
        "Band  QSO   Mults  Points",
        "====  ====  =====  ======",
        bandLine(" 40m", band40.qsos, band40.multipliers, band40.points),
        bandLine(" 80m", band80.qsos, band80.multipliers, band80.points),
        bandLine(" All", allQsos, allMultipliers, allPoints),
        "",
        "Total: " + std::to_string(asInt32(total)),
        "",
        "",
        "Mults 40m:",
        markLine(worked40, entries),
        "",
        "Mults 80m:",
        markLine(worked80, entries),
        "",
    };
}

std::vector<std::string> computeContestScore(const LogSheet& sheet, std::string_view contestText,
                                             std::string_view ownRegionText, MultTable& table,
                                             WorkedMarks& worked40, WorkedMarks& worked80) {
    buildMultTable(table, contestText);
    return computeScore(sheet, ownRegionText, table, worked40, worked80);
}

}  // namespace kobalog
