#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The program's text is 8-bit code page 1252, held in std::string one byte per character.
namespace kobalog {

// Returns true for a blank: a character of code 32 and below.
inline bool isBlankChar(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// Returns true when the text is empty or holds only characters of code 32 and below.
bool isBlank(std::string_view text);

// Returns the text without the characters of code 32 and below at both ends.
std::string trim(std::string_view text);
// As trim, as a view of the same characters.
std::string_view trimmedView(std::string_view text);

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns true when the text is not empty and holds only the digits 0 to 9.
bool isAllDigits(std::string_view text);

// Returns `count` characters from the 1-based position `first`: empty when it starts past the
// end, what there is when it runs past the end.
std::string charRange(std::string_view text, std::size_t first, std::size_t count);

// Reads a cell as a 32-bit integer by the rule of readInteger; nothing where that would throw.
std::optional<std::int32_t> parseInteger(std::string_view text);
// The same with the number in `value`, for loops over every row (see minutesOfDayOrMinusOne);
// false where parseInteger gives nothing.
bool tryParseInteger(std::string_view text, std::int32_t& value);

// Reads a cell as a 32-bit integer: leading blanks and a sign, then decimal digits to the end.
// Throws Error("'<text>' is not a valid integer value") for anything else or a value out of range.
std::int32_t readInteger(std::string_view text);

// Returns the number written with at least three digits, zeros in front ("007", "042", "1000").
std::string serialText(std::int64_t number);

// Returns the trimmed text padded with zeros in front to three characters; longer texts stay
// whole ("7" -> "007", "1234" -> "1234", "A" -> "00A").
std::string threeDigitForm(std::string_view text);

// Returns the capital of a code page 1252 letter (a-z, the accented small letters, s/z caron,
// oe, y diaeresis); every other character comes back unchanged.
char toCapital(char c);

// Returns the text with toCapital applied to every character.
std::string toCapitals(std::string_view text);

// Returns the Unicode character of a code page 1252 code; the five codes the code page leaves
// unassigned stand for the control characters of the same number.
char16_t unicodeOfCp1252(unsigned char code);

// Returns the code page 1252 code of a Unicode character, or -1 when the code page cannot hold it.
int cp1252OfUnicode(char32_t character);

}  // namespace kobalog
