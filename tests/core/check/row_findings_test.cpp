#include "check/row_findings.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "check/log_check.h"

namespace kobalog {
namespace {

// Rows rewritten at random with more, fewer or no findings, the row count dropping and growing:
// every row must read back what was last stored, and the pool must not keep growing with the
// space the rows left behind.
TEST(RowFindings, EveryRowReadsBackWhatWasLastStoredThroughCompactions) {
    constexpr int kRows = 3000;
    std::mt19937 random(7);
    RowFindings store;
    store.reset(kRows);
    std::vector<std::vector<Finding>> expected(kRows);
    std::size_t mostUnused = 0;
    for (int step = 0; step < 60000; ++step) {
        if (step % 10000 == 9999) {
            const int rows = static_cast<int>(random() % kRows) + 1;
            store.resize(rows);
            expected.resize(static_cast<std::size_t>(rows));
            store.resize(kRows);
            expected.resize(kRows);
        }
        const int row = static_cast<int>(random() % kRows);
        std::vector<Finding> findings(random() % 6);
        for (Finding& finding : findings) {
            finding = {row, Problem::CallShape, static_cast<int>(random() % 100)};
        }
        store.replace(row, findings);
        expected[static_cast<std::size_t>(row)] = findings;
        mostUnused = std::max(mostUnused, store.unusedEntries());
    }
    for (int row = 0; row < kRows; ++row) {
        const auto stored = store.of(row);
        ASSERT_EQ(std::vector<Finding>(stored.begin(), stored.end()),
                  expected[static_cast<std::size_t>(row)])
            << "row " << row;
    }
    EXPECT_TRUE(store.of(-1).empty());
    EXPECT_TRUE(store.of(kRows).empty());
    EXPECT_GE(mostUnused, 4096U);  // compactions happened
    // and the space left behind never outgrew the room that all rows can hold at once
    EXPECT_LE(mostUnused, std::size_t{kRows} * 5);
}

}  // namespace
}  // namespace kobalog
