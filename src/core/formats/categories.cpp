/*
 * Splits a category text into the operator, power and overlay values of a Cabrillo header, and
 * finds the category again from those values. Novice-tech has no power value of its own: it is
 * written as power "LOW" with an overlay.
 */
#include "formats/categories.h"

#include "text/text.h"

namespace kobalog {

// categoryFromTags returns indexes into this list, so its order must match the numbers there.
const std::array<const char*, kCategoryCount> kCategories = {
    "SINGLE-OP HIGH", "SINGLE-OP LOW", "SINGLE-OP QRP", "SINGLE-OP NOVICE-TECH", "MULTI-OP HIGH",
};

std::string categoryOperator(std::string_view category) {
    return trim(charRange(category, 1, 9));
}

std::string categoryPower(std::string_view category) {
    return trim(charRange(category, 10, 15));
}

namespace {

constexpr std::string_view kNoviceTech = "NOVICE-TECH";

}  // namespace

std::string cabrilloPower(std::string_view category) {
    const std::string power = categoryPower(category);
    return power == kNoviceTech ? "LOW" : power;
}

std::string cabrilloOverlay(std::string_view category) {
    return categoryPower(category) == kNoviceTech ? std::string(kNoviceTech) : std::string();
}

// An operator value without "SINGLE-OP", even an empty one, gives 4; a single operator with an
// unknown power gives no category.
std::optional<int> categoryFromTags(std::string_view operatorValue, std::string_view powerValue,
                                    std::string_view overlayValue) {
    constexpr int kMultiOpHigh = 4;
    if (operatorValue.find("SINGLE-OP") == std::string_view::npos) {
        return kMultiOpHigh;
    }
    // The single-operator entries come first, in the order of their power values.
    constexpr std::array<std::string_view, 4> kSingleOpPowers = {"HIGH", "LOW", "QRP", kNoviceTech};
    // Checked before the power, whose "LOW" would otherwise give 1.
    if (overlayValue == kNoviceTech) {
        return 3;
    }
    for (int i = 0; i < static_cast<int>(kSingleOpPowers.size()); ++i) {
        if (powerValue == kSingleOpPowers[static_cast<std::size_t>(i)]) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace kobalog
