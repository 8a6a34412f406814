#include "text/text.h"

#include <algorithm>
#include <array>
#include <limits>

#include "text/error.h"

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

bool tryParseInteger(std::string_view text, std::int32_t& result) {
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
        return false;
    }
    // Accumulate as a negative number so that the lowest 32-bit value is reachable.
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 - (c - '0');
        if (value < kLowest) {
            return false;
        }
    }
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
    }
    result = static_cast<std::int32_t>(value);
    return true;
}

std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::int32_t value = 0;
    return tryParseInteger(text, value) ? std::optional<std::int32_t>(value) : std::nullopt;
}

std::int32_t readInteger(std::string_view text) {
    if (const auto value = parseInteger(text)) {
        return *value;
    }
    throw Error(ErrorMessage::NotAnInteger, {std::string(text)});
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

namespace {

// Codes 0x80 to 0x9F; every other code is the Unicode character of the same number.
constexpr std::array<char16_t, 32> kCp1252HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char16_t unicodeOfCp1252(unsigned char code) {
    return code >= 0x80 && code < 0xA0 ? kCp1252HighControls[code - 0x80U] : char16_t{code};
}

int cp1252OfUnicode(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<int>(character);
    }
    for (std::size_t i = 0; i < kCp1252HighControls.size(); ++i) {
        if (kCp1252HighControls[i] == character) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

}  // namespace kobalog
