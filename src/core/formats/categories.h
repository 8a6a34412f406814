#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobalog {

inline constexpr int kCategoryCount = 5;

// The category list in its order.
extern const std::array<const char*, kCategoryCount> kCategories;

// Returns the CATEGORY-OPERATOR value of a category text: characters 1 to 9, trimmed.
std::string categoryOperator(std::string_view category);
// Returns the CATEGORY-POWER value of a category text: characters 10 to 24, trimmed.
std::string categoryPower(std::string_view category);

// The Cabrillo 3.0 values a category writes. Cabrillo 3.0 (WWROF, wwrof.org/cabrillo) allows
// CATEGORY-POWER HIGH, LOW and QRP only, and names NOVICE-TECH as a CATEGORY-OVERLAY; the
// NRAU-Baltic robot's parser stops on any other power. So "SINGLE-OP NOVICE-TECH" writes power
// LOW with that overlay; the other categories have no overlay.
std::string cabrilloPower(std::string_view category);
std::string cabrilloOverlay(std::string_view category);

// Returns the category position a loaded log selects from its CATEGORY-OPERATOR,
// CATEGORY-POWER and CATEGORY-OVERLAY values, or nothing when the selection stays as it was.
// A single operator's NOVICE-TECH overlay, or the older power value NOVICE-TECH, selects
// "SINGLE-OP NOVICE-TECH".
std::optional<int> categoryFromTags(std::string_view operatorValue, std::string_view powerValue,
                                    std::string_view overlayValue = {});

}  // namespace kobalog
