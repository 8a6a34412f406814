#include "sheet/sheet_row.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>

#include "sheet/log_sheet.h"

namespace kobalog {
namespace {

using Model = std::array<std::string, kColumnCount>;

void expectRowHolds(const SheetRow& row, const Model& model) {
    for (std::size_t column = 0; column < model.size(); ++column) {
        EXPECT_EQ(row[column], model[column]) << "column " << column;
    }
}

SheetRow::Texts textsOf(const Model& model) {
    SheetRow::Texts texts;
    for (std::size_t column = 0; column < model.size(); ++column) {
        texts[column] = model[column];
    }
    return texts;
}

TEST(SheetRow, ReadsBackTheTextsItWasBuiltFromInPlaceAndOnTheHeap) {
    const Model qso = {"", "3525", "0700", "599", "001", "HE", "OH1AA", "599", "001", "HE"};
    expectRowHolds(SheetRow(textsOf(qso)), qso);
    expectRowHolds(SheetRow(), Model{});

    // Past the room in the row: a long pasted text, and many cells that together are too long.
    Model pasted = qso;
    pasted[kColWorkedCall] = std::string(200, 'X');
    expectRowHolds(SheetRow(textsOf(pasted)), pasted);
    Model full;
    full.fill(std::string(6, 'A'));
    expectRowHolds(SheetRow(textsOf(full)), full);
}

// A text may be a view of a cell of the row it is written into, also when the write is the one
// that moves the cells to the heap.
TEST(SheetRow, SetTakesAViewOfItsOwnCell) {
    const Model qso = {"", "3525", "0700", "599", "001", "HE", "OH1AA", "599", "001", "HE"};
    SheetRow row(textsOf(qso));
    Model model = qso;

    row.set(kColTime, row[kColWorkedCall]);
    model[kColTime] = model[kColWorkedCall];
    expectRowHolds(row, model);

    row.set(kColWorkedCall, row[kColWorkedCall].substr(2));
    model[kColWorkedCall] = model[kColWorkedCall].substr(2);
    expectRowHolds(row, model);

    const std::string longCall(40, 'Q');
    row.set(kColRcvdRegion, longCall);
    model[kColRcvdRegion] = longCall;
    row.set(kColSentRegion, row[kColRcvdRegion]);  // does not fit in place any more
    model[kColSentRegion] = model[kColRcvdRegion];
    expectRowHolds(row, model);
    row.set(kColFrequency, row[kColFrequency].substr(1));
    model[kColFrequency] = model[kColFrequency].substr(1);
    expectRowHolds(row, model);
}

// Random writes, copies and moves, checked against ten strings after every step.
TEST(SheetRow, BehavesAsTenStrings) {
    std::mt19937 random(20261215);
    std::array<SheetRow, 3> rows;
    std::array<Model, 3> models;
    auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    for (int step = 0; step < 20000; ++step) {
        const std::size_t target = pick(rows.size());
        const std::size_t source = pick(rows.size());
        const std::size_t column = pick(kColumnCount);
        const std::size_t otherColumn = pick(kColumnCount);
        switch (pick(6)) {
            case 0:
            case 1: {
                // Lengths around the room left in the row, seldom a long one.
                const std::size_t length = pick(10) == 0 ? pick(60) : pick(9);
                const std::string text(length, static_cast<char>('a' + pick(26)));
                rows[target].set(column, text);
                models[target][column] = text;
                break;
            }
            case 2: {
                const std::string_view cell = rows[source][otherColumn];
                const std::size_t first = cell.empty() ? 0 : pick(cell.size());
                const std::string expected = models[source][otherColumn].substr(first);
                rows[target].set(column, cell.substr(first));
                models[target][column] = expected;
                break;
            }
            case 3:
                rows[target] = rows[source];
                models[target] = models[source];
                break;
            case 4: {
                SheetRow moved(std::move(rows[source]));
                expectRowHolds(rows[source], Model{});
                rows[target] = std::move(moved);
                models[target] = std::exchange(models[source], Model{});
                break;
            }
            default:
                rows[target] = SheetRow(textsOf(models[source]));
                models[target] = models[source];
                break;
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            expectRowHolds(rows[i], models[i]);
            EXPECT_EQ(rows[i] == rows[target], models[i] == models[target]);
        }
        if (testing::Test::HasFailure()) {
            FAIL() << "at step " << step;
        }
    }
}

// Growing the sheet's store moves its rows; a text that is a view of a cell must survive that.
TEST(LogSheet, CopiesACellOfAnotherRowWhileTheStoreGrows) {
    LogSheet sheet;
    sheet.setCell(kColWorkedCall, 0, "OH2ABC");
    for (int row = 1; row < 200; ++row) {
        sheet.setCell(kColWorkedCall, row, sheet.cell(kColWorkedCall, row - 1));
    }
    EXPECT_EQ(sheet.cell(kColWorkedCall, 199), "OH2ABC");
}

}  // namespace
}  // namespace kobalog
