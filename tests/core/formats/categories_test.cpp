/*
 * Checks the fixed category list and the choice of an entry from a log's operator, power and
 * overlay values. The first test splits each entry into two tag values and feeds them back,
 * expecting the same index. The second runs a table of tag values through the same selection,
 * including values that must select nothing.
 */
#include "formats/categories.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kobalog {
namespace {

TEST(CategoryList, EachCategorySplitsIntoTagsThatSelectItAgain) {
    ASSERT_EQ(kCategories.size(), 5u);
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        SCOPED_TRACE(kCategories[i]);
        const std::string operatorValue = categoryOperator(kCategories[i]);
        const std::string powerValue = categoryPower(kCategories[i]);
        EXPECT_FALSE(operatorValue.empty());
        EXPECT_FALSE(powerValue.empty());
        // The two parts joined by one space must give back the entry, so "SINGLE-OP NOVICE-TECH"
        // splits into "SINGLE-OP" and "NOVICE-TECH", with no character lost.
        EXPECT_EQ(operatorValue + " " + powerValue, kCategories[i]);
        // Comparing indexes also rules out duplicate entries, since equal tags cannot yield two
        // different positions.
        EXPECT_EQ(categoryFromTags(operatorValue, powerValue), static_cast<int>(i));
    }
    EXPECT_EQ(categoryOperator(""), "");
    EXPECT_EQ(categoryPower(""), "");
}

TEST(CategorySplit, ALoadedLogSelectsTheCategoryFromItsTags) {
    struct Case {
        std::string operatorValue;
        std::string powerValue;
        // When it is set, it holds the text of the expected entry, so reordering kCategories does
        // not break the table.
        const char* category;  // nullptr: the selection stays
        std::string overlayValue = {};
    };
    // For a single operator the NOVICE-TECH overlay wins over the power, while ROOKIE changes
    // nothing. Power must match exactly: neither "low" nor "HIGH " with its trailing space selects
    // an entry.
    const Case cases[] = {
        {"SINGLE-OP-ASSISTED", "LOW", "SINGLE-OP LOW"},
        // NOVICE-TECH as Cabrillo 3.0's overlay, and as the power value older logs wrote.
        {"SINGLE-OP", "LOW", "SINGLE-OP NOVICE-TECH", "NOVICE-TECH"},
        {"SINGLE-OP", "QRP", "SINGLE-OP NOVICE-TECH", "NOVICE-TECH"},
        {"SINGLE-OP", "NOVICE-TECH", "SINGLE-OP NOVICE-TECH"},
        {"SINGLE-OP", "LOW", "SINGLE-OP LOW", "ROOKIE"},
        {"MULTI-OP", "LOW", "MULTI-OP HIGH", "NOVICE-TECH"},
        {"SINGLE-OP", "", nullptr},
        {"SINGLE-OP", "low", nullptr},
        {"SINGLE-OP", "HIGH ", nullptr},
        // Anything but a single operator is the one multi-operator entry.
        {"MULTI-OP", "LOW", "MULTI-OP HIGH"},
        {"single-op", "LOW", "MULTI-OP HIGH"},
        {"", "", "MULTI-OP HIGH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operatorValue + " / " + c.powerValue);
        const auto category = categoryFromTags(c.operatorValue, c.powerValue, c.overlayValue);
        if (c.category == nullptr) {
            EXPECT_EQ(category, std::nullopt);
        } else {
            // Stops the test before an empty optional is dereferenced below, so the remaining
            // cases do not run.
            ASSERT_TRUE(category.has_value());
            // Wrapping the expected name in std::string makes this a comparison of text, not of
            // pointers.
            EXPECT_EQ(kCategories[static_cast<std::size_t>(*category)], std::string(c.category));
        }
    }
}

}  // namespace
}  // namespace kobalog
