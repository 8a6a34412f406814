#include "sheet/row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace kobalog {
namespace {

TEST(RowName, NamesARowByItsNumberCallAndTimeAsTheSheetShowsThem) {
    const struct {
        const char* number;
        const char* frequency;
        const char* time;
        const char* call;
        std::string name;
    } cases[] = {
        {"12", "3510", "0702", "OH1AA", "#12 OH1AA 0702"},
        {" 0 ", "3510", " 0702", "OH1AA ", "#0 OH1AA 0702"},  // as the "#" cell reads, trimmed
        {"", "3510", "0702", "OH1AA", "OH1AA 0702"},
        {"3", "", "", "OH1AA", "#3 OH1AA"},
        {"3", "3510", "", "", "#3 3510 kHz"},
        {"", "3510", " ", "", "3510 kHz"},
        {"4", "", "", "", "#4"},
        {"", "", "", "", "an empty row"},
    };
    for (const auto& c : cases) {
        LogSheet sheet;
        sheet.setRowCount(3);
        sheet.setCell(kColNumber, 2, c.number);
        sheet.setCell(kColFrequency, 2, c.frequency);
        sheet.setCell(kColTime, 2, c.time);
        sheet.setCell(kColWorkedCall, 2, c.call);
        EXPECT_EQ(rowName(sheet, 2), c.name);
    }
}

}  // namespace
}  // namespace kobalog
