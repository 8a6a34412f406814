#pragma once

#include <cstddef>
#include <cstdint>

#include "check/findings.h"

namespace kobalog {

// What an argument holds where each language words it its own way: a list joined as "A, B and C"
// (segments, contests), or a country by the country file's English name (countryCodeOf).
enum class ArgumentKind : std::uint8_t { Text, List, Country };
ArgumentKind argumentKind(FindingMessage message, std::size_t index);

}  // namespace kobalog
