#include "generated_logs.h"

#include <malloc.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "check/scoring.h"
#include "contest/contests.h"
#include "contest/regions.h"
#include "formats/cabrillo.h"
#include "formats/categories.h"
#include "text/text.h"
#include "text/text_file.h"

namespace kobalog::bench {

namespace {

std::string hhmm(int minuteOfDay) {
    const int hours = minuteOfDay / 60 % 24;
    const int minutes = minuteOfDay % 60;
    std::string text(4, '0');
    text[0] = static_cast<char>('0' + hours / 10);
    text[1] = static_cast<char>('0' + hours % 10);
    text[2] = static_cast<char>('0' + minutes / 10);
    text[3] = static_cast<char>('0' + minutes % 10);
    return text;
}

// Callsigns such as "OH2ABC" and "OG7KX": a prefix, a district digit and two or three letters.
std::string workedCall(int index) {
    static constexpr std::array<const char*, 4> kPrefixes = {"OH", "OG", "OF", "OI"};
    std::string call = kPrefixes[static_cast<std::size_t>(index % 4)];
    call += static_cast<char>('0' + index / 4 % 10);
    int letters = index / 40;
    const int suffixLength = index % 3 == 0 ? 2 : 3;
    for (int i = 0; i < suffixLength; ++i) {
        call += static_cast<char>('A' + letters % 26);
        letters /= 26;
    }
    return call;
}

StationSetup generatedStation() {
    StationSetup station;
    station.contest = kContests[0].name;
    station.callsign = "OH6BENCH";
    station.category = kCategories[1];
    station.operators = "OH6BENCH";
    station.name = "Bench Mark";
    station.address = {"Testitie 1", "90100 Oulu", "Finland"};
    station.email = "bench@example.org";
    station.soapbox = "Generated log for measuring Kobalog.";
    return station;
}

}  // namespace

SheetRow generatedQso(int index) {
    SheetRow cells;
    const bool on40 = index % 3 == 2;
    cells[kColFrequency] = std::to_string(on40 ? 7000 + index % 40 : 3500 + index % 80);
    cells[kColTime] = hhmm(7 * 60 + index / 4);
    cells[kColSentReport] = "599";
    cells[kColSentSerial] = serialText(index + 1);
    cells[kColSentRegion] = "PP";
    cells[kColWorkedCall] = workedCall(index);
    cells[kColRcvdReport] = "599";
    cells[kColRcvdSerial] = serialText(index * 7 % 997 + 1);
    cells[kColRcvdRegion] = regionCodesIn(kFinnishList)[static_cast<std::size_t>(index * 5 % 18)];
    return cells;
}

SheetRow shownSheetRow(int row) {
    SheetRow cells = generatedQso(row);
    cells[kColNumber] = std::to_string(row + 1);
    return cells;
}

void writeGeneratedLog(const std::string& path, int qsoCount, int firstQso,
                       const std::string& date) {
    LogSheet sheet;
    sheet.setRowCount(qsoCount + 1);
    for (int row = 0; row < qsoCount; ++row) {
        SheetRow cells = generatedQso(firstQso + row);
        for (int column = kColFrequency; column < kColumnCount; ++column) {
            sheet.setCell(column, row, std::move(cells[static_cast<std::size_t>(column)]));
        }
    }
    StationSetup station = generatedStation();
    station.mode = std::string(modeText(kContests[0].mode));
    station.date = date;
    writeTextFile(path, buildCabrilloLog(station, sheet).lines);
}

ScratchFolder::ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kobalog-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a scratch folder under " + pattern);
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void keepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest value glibc accepts
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

std::string logFileName(int qsoCount) {
    return "generated-" + std::to_string(qsoCount) + ".log";
}

}  // namespace kobalog::bench
