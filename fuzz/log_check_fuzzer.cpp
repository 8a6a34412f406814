// Checks a random log sheet, then changes it cell by cell, re-checking only what each change can
// affect; after every step the findings must be those of a check of the whole sheet, and every
// finding must have its text and lead on to the next.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "check/log_check.h"
#include "fielddata/country_file.h"
#include "fuzz_support.h"
#include "sheet/log_sheet.h"

namespace {

using kobalog::CheckContext;
using kobalog::kColumnCount;
using kobalog::LogCheck;
using kobalog::LogSheet;
using kobalog::fuzz::FuzzInput;

constexpr int kMaxRows = 48;
constexpr std::size_t kMaxTextLength = 12;

// Texts the check treats specially, so that short inputs reach them.
constexpr std::array<std::string_view, 32> kCellWords = {
    "",     " ",    "3525", "3580",   "7020",   "7301",    "3.5",  "14025",
    "0630", "0629", "2400", "599",    "59",     "001",     "002",  "O02",
    "PP",   "UU",   "XY",   "OH1AA",  "oh1aa",  "OH1AA/P", "OHAB", "-3500",
    "0731", "0901", "2330", "0H2ABC", "DL1ABC", "VN",      "AG",   "OH0/DL1ABC"};

// A small country file: the check must work with it, without it, and with a damaged one.
const auto kCountries = std::make_shared<const kobalog::CountryFile>(kobalog::CountryFile::parse(
    "Finland: 15: 18: EU: 61.38: -24.82: -2.0: OH:\n OF,OG,OH,OI,OJ;\n"
    "Aland Islands: 15: 18: EU: 60.13: -20.37: -2.0: OH0:\n OH0,=OG2K/0;\n"
    "Sweden: 14: 18: EU: 58.90: -15.33: -1.0: SM:\n SA,SM;\n"
    "Fed. Rep. of Germany: 14: 28: EU: 51.00: -10.00: -1.0: DL:\n DA,DL(14)[28];\n"));

std::string cellText(FuzzInput& input) {
    const std::uint8_t choice = input.byte();
    if (choice < 200) {
        return std::string(kCellWords[choice % kCellWords.size()]);
    }
    return input.text(kMaxTextLength);
}

CheckContext contextOf(FuzzInput& input) {
    constexpr std::array<std::string_view, 6> kContests = {"NRAU CW",
                                                           "NRAU SSB ",
                                                           "CCF-JOULU-SPRINT CW",
                                                           "",
                                                           "KALAKUKKOKILPAILU CW",
                                                           "SAINION-MUISTOKILPAILU "};
    CheckContext context;
    context.mode = input.flag() ? kobalog::Mode::Cw : kobalog::Mode::Phone;
    context.contest = input.flag() ? input.text(kMaxTextLength)
                                   : std::string(kContests[input.byte() % kContests.size()]);
    context.ownRegion = input.flag() ? "PP" : input.text(2);
    const std::uint8_t countries = input.byte() % 3;
    if (countries == 1) {
        context.countries = kCountries;
    } else if (countries == 2) {
        context.countries = std::make_shared<const kobalog::CountryFile>(
            kobalog::CountryFile::parse(input.text(64)));
    }
    return context;
}

void expectSameAsWholeCheck(const LogCheck& incremental, const LogSheet& sheet) {
    LogCheck whole;
    whole.checkAll(sheet, incremental.context());
    for (int row = 0; row < sheet.rowCount(); ++row) {
        FUZZ_CHECK(std::ranges::equal(incremental.findingsOf(row), whole.findingsOf(row)));
        for (const auto& finding : incremental.findingsOf(row)) {
            FUZZ_CHECK(finding.row == row);
            FUZZ_CHECK(!incremental.describe(finding, sheet).empty());
            const auto next = incremental.nextFinding(row, finding.column(), false);
            FUZZ_CHECK(next && next->row >= 0 && next->row < sheet.rowCount());
        }
    }
    FUZZ_CHECK(incremental.errorCount() == whole.errorCount());
    FUZZ_CHECK(incremental.warningCount() == whole.warningCount());
    FUZZ_CHECK(static_cast<std::size_t>(incremental.errorCount() + incremental.warningCount()) ==
               incremental.allFindings().size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    LogSheet sheet;
    sheet.setRowCount(input.intInRange(1, kMaxRows));
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (int column = 1; column < kColumnCount && input.flag(); ++column) {
            sheet.setCell(column, row, cellText(input));
        }
    }
    LogCheck check;
    check.checkAll(sheet, contextOf(input));
    expectSameAsWholeCheck(check, sheet);

    while (!input.empty()) {
        const int row = input.intInRange(0, kMaxRows - 1);
        if (input.byte() % 16 == 0) {
            sheet.setRowCount(row + 1);
            check.rowsChanged(sheet, row, row);
        } else {
            if (row >= sheet.rowCount()) {
                sheet.setRowCount(row + 1);
            }
            sheet.setCell(input.intInRange(1, kColumnCount - 1), row, cellText(input));
            check.rowsChanged(sheet, row, row);
        }
        expectSameAsWholeCheck(check, sheet);
    }
    return 0;
}
