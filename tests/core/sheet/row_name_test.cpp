#include "sheet/row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace kobalog {
namespace {

TEST(RowName, NamesARowByItsPlaceOnTheSheetWithItsCallAndTime) {
    const struct {
        const char* frequency;
        const char* time;
        const char* call;
        std::string name;
    } cases[] = {
        {"3510", "0702", "OH1AA", "#3 OH1AA 0702"},
        {"3510", " 0702", "OH1AA ", "#3 OH1AA 0702"},
        {"", "", "OH1AA", "#3 OH1AA"},
        {"3510", "", "", "#3 3510 kHz"},
        {"3510", " ", "", "#3 3510 kHz"},
        {"", "", "", "#3"},
    };
    for (const auto& c : cases) {
        LogSheet sheet;
        sheet.setRowCount(3);
        sheet.setCell(kColNumber, 2, "17");  // a stray text in the "#" cell names nothing
        sheet.setCell(kColFrequency, 2, c.frequency);
        sheet.setCell(kColTime, 2, c.time);
        sheet.setCell(kColWorkedCall, 2, c.call);
        EXPECT_EQ(rowName(sheet, 2), c.name);
    }
}

}  // namespace
}  // namespace kobalog
