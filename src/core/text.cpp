#include "text.h"

#include <algorithm>
#include <limits>

#include "error.h"

namespace kobalog {

bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isBlankChar);
}

std::string trim(std::string_view text) {
    return std::string(trimmedView(text));
}

std::string_view trimmedView(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlankChar(text[first])) {
        ++first;
    }
    while (last > first && isBlankChar(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

bool isAllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

std::string charRange(std::string_view text, std::size_t first, std::size_t count) {
    if (first == 0) {
        first = 1;
    }
    if (first > text.size()) {
        return {};
    }
    return std::string(text.substr(first - 1, count));
}

std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == text.size()) {
        return std::nullopt;
    }
    // Accumulate as a negative number so that the lowest 32-bit value is reachable.
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 - (c - '0');
        if (value < kLowest) {
            return std::nullopt;
        }
    }
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t readInteger(std::string_view text) {
    if (const auto value = parseInteger(text)) {
        return *value;
    }
    // Appended rather than added: GCC 12 at -O3 warns falsely about "'" + std::string.
    throw Error(std::string("'").append(text).append("' is not a valid integer value"));
}

std::string serialText(std::int64_t number) {
    // The zeros go between a minus sign and the digits, so -4 reads "-004", not "0-4".
    const std::string sign = number < 0 ? "-" : "";
    std::string digits = std::to_string(number);
    digits.erase(0, sign.size());
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    return sign + digits;
}

std::string threeDigitForm(std::string_view text) {
    std::string s = trim(text);
    if (s.size() < 3) {
        s.insert(0, 3 - s.size(), '0');
    }
    return s;
}

char toCapital(char c) {
    auto code = static_cast<unsigned char>(c);
    if (code >= 'a' && code <= 'z') {
        return static_cast<char>(code - 32);
    }
    switch (code) {
        case 0x9A:  // s caron
        case 0x9C:  // oe
        case 0x9E:  // z caron
            return static_cast<char>(code - 0x10);
        case 0xFF:  // y diaeresis
            return static_cast<char>(0x9F);
        case 0xF7:  // division sign, no letter
            return c;
        default:
            break;
    }
    if (code >= 0xE0 && code <= 0xFE) {
        return static_cast<char>(code - 32);
    }
    return c;
}

std::string toCapitals(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), toCapital);
    return result;
}

}  // namespace kobalog
