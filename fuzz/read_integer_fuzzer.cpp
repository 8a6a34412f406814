// Reads any text as an integer cell, compared with a plain reading of the same rule.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "text/error.h"
#include "text/text.h"

namespace {

// Leading blanks, a sign, then decimal digits to the end, within 32 bits.
std::optional<std::int32_t> expectedValue(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) {
        return std::nullopt;
    }
    bool negative = false;
    if (text[pos] == '-' || text[pos] == '+') {
        negative = text[pos] == '-';
        ++pos;
    }
    std::string_view digits = text.substr(pos);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > 10) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (char c : digits) {
        magnitude = magnitude * 10 + (c - '0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = expectedValue(text);
    std::optional<std::int32_t> value;
    try {
        value = kobalog::readInteger(text);
    } catch (const kobalog::Error& error) {
        FUZZ_CHECK(
            std::string_view(error.what()) ==
            kobalog::fuzz::upToNul("'" + std::string(text) + "' is not a valid integer value"));
    }
    FUZZ_CHECK(value == expected);
    if (value) {
        // The serial written for a number reads back as that number.
        FUZZ_CHECK(kobalog::readInteger(kobalog::serialText(*value)) == *value);
    }
    return 0;
}
