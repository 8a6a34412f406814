#include "text/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "core_test_support.h"
#include "text/error.h"

namespace kobalog {
namespace {

TEST(ReadInteger, AcceptsDecimalWithLeadingSpacesAndSign) {
    struct Case {
        std::string text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"0", 0},
        {"3550", 3550},
        {"  12", 12},
        {"007", 7},
        {"+7", 7},
        {"-15", -15},
        {"   -15", -15},
        {"00000000000000000042", 42},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(readInteger(c.text), c.value);
    }
}

TEST(ReadInteger, RefusesAnythingElseNamingTheText) {
    const std::string refused[] = {
        "",    " ",          "3.5",         "3550 ",       "12a",  "- 5", "-",     "+",
        "--5", "2147483648", "-2147483649", "99999999999", "0x10", "$10", "1 000", "\xBD",
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE("'" + text + "'");
        EXPECT_EQ(errorMessageOf([&] { readInteger(text); }),
                  "'" + text + "' is not a valid integer value");
    }
}

TEST(BlankAndTrim, TreatEveryCodeUpTo32AsBlank) {
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \t\r\n\x01 "));
    EXPECT_FALSE(isBlank("  a "));
    EXPECT_FALSE(isBlank("\xA0"));  // the no-break space has code 160

    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim(" \t\r\n"), "");
    EXPECT_EQ(trim("\t OH1AA \r\n"), "OH1AA");
    EXPECT_EQ(trim(" A  B "), "A  B");
    EXPECT_EQ(trim("\xA0x\xA0"), "\xA0x\xA0");
}

TEST(CharRange, GivesWhatThereIsFromAOneBasedPosition) {
    struct Case {
        std::string text;
        std::size_t first;
        std::size_t count;
        std::string expected;
    };
    const Case cases[] = {
        {"ABCDE", 1, 2, "AB"}, {"ABCDE", 4, 2, "DE"}, {"ABCDE", 4, 10, "DE"},
        {"ABCDE", 5, 1, "E"},  {"ABCDE", 6, 1, ""},   {"ABCDE", 100, 3, ""},
        {"ABCDE", 2, 0, ""},   {"", 1, 2, ""},        {"P", 1, 2, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " from " + std::to_string(c.first));
        EXPECT_EQ(charRange(c.text, c.first, c.count), c.expected);
    }
}

TEST(SerialText, HasAtLeastThreeDigitsAndIsNeverCut) {
    EXPECT_EQ(serialText(1), "001");
    EXPECT_EQ(serialText(42), "042");
    EXPECT_EQ(serialText(999), "999");
    EXPECT_EQ(serialText(1000), "1000");
    EXPECT_EQ(serialText(2147483648LL), "2147483648");
    EXPECT_EQ(serialText(0), "000");
    EXPECT_EQ(serialText(-4), "-004");
}

TEST(ThreeDigitForm, PadsTheTrimmedTextAndKeepsLongerTexts) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"7", "007"},   {"12", "012"}, {"123", "123"},    {"1234", "1234"},
        {" 9 ", "009"}, {"A", "00A"},  {"\t42\r", "042"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(threeDigitForm(c.text), c.expected);
    }
}

TEST(Capitals, TurnSmallLettersIntoCapitals) {
    struct Case {
        unsigned char small;
        unsigned char capital;
    };
    const Case letters[] = {
        {'a', 'A'},   {'m', 'M'}, {'z', 'Z'}, {0x9A, 0x8A},  // s caron
        {0x9C, 0x8C},                                        // oe
        {0x9E, 0x8E},                                        // z caron
        {0xFF, 0x9F},                                        // y diaeresis
        {0xE0, 0xC0},                                        // a grave
        {0xE4, 0xC4},                                        // a diaeresis
        {0xF6, 0xD6},                                        // o diaeresis
        {0xF8, 0xD8},  // o stroke, just past the division sign
        {0xFE, 0xDE},  // thorn
    };
    std::set<unsigned char> smallLetters;
    for (const Case& c : letters) {
        SCOPED_TRACE(static_cast<int>(c.small));
        EXPECT_EQ(static_cast<unsigned char>(toCapital(static_cast<char>(c.small))), c.capital);
        smallLetters.insert(c.small);
    }
    for (int code = 'a'; code <= 'z'; ++code) {
        smallLetters.insert(static_cast<unsigned char>(code));
    }
    for (int code = 0xE0; code <= 0xFE; ++code) {
        if (code != 0xF7) {
            smallLetters.insert(static_cast<unsigned char>(code));
        }
    }
    // Everything that is not a small letter passes unchanged: '{', '~', the euro sign, the
    // division sign, sharp s, micro sign, capitals, digits and control characters alike.
    for (int code = 0; code < 256; ++code) {
        if (smallLetters.count(static_cast<unsigned char>(code)) == 0) {
            SCOPED_TRACE(code);
            EXPECT_EQ(toCapital(static_cast<char>(code)), static_cast<char>(code));
        }
    }
}

TEST(Capitals, ApplyToEveryCharacterOfAText) {
    EXPECT_EQ(toCapitals("oh1aa/p {\xE4\xFF\xF7\x80}"), "OH1AA/P {\xC4\x9F\xF7\x80}");
    EXPECT_EQ(toCapitals(""), "");
}

TEST(ErrorMessage, GetsAFullStopOnlyAfterCharactersSortingAfterIt) {
    struct Case {
        std::string message;
        std::string shown;
    };
    const Case cases[] = {
        {"", ""},
        {"Stream write error", "Stream write error."},
        {"'3.5' is not a valid integer value", "'3.5' is not a valid integer value."},
        {"Cannot open file C:\\log\\", "Cannot open file C:\\log\\."},
        {"Cannot open file a:", "Cannot open file a:."},
        {"Cannot open file 7", "Cannot open file 7."},
        {"Cannot open file /", "Cannot open file /."},
        {"Cannot open file \xC4", "Cannot open file \xC4."},
        {"Already done.", "Already done."},
        {"quoted ''", "quoted ''"},
        {"dash -", "dash -"},
        {"comma ,", "comma ,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(withFullStop(c.message), c.shown);
    }
}

TEST(ErrorMessage, KeepsItsTextAndEncoding) {
    const Error cp1252("'\xC4' is not a valid date");
    EXPECT_STREQ(cp1252.what(), "'\xC4' is not a valid date");
    EXPECT_EQ(cp1252.encoding(), MessageEncoding::Cp1252);
    EXPECT_EQ(Error("Cannot open file \xC3\xA4", MessageEncoding::Utf8).encoding(),
              MessageEncoding::Utf8);
}

// Told by its message and arguments, an error reads in English as the template filled, and keeps
// both for the window to tell it in another language.
TEST(ErrorMessage, ToldByIdKeepsItsMessageAndArguments) {
    const Error told(kobalog::ErrorMessage::CannotOpenFile, {"a%1\xC3\xA4"}, MessageEncoding::Utf8);
    EXPECT_STREQ(told.what(), "Cannot open file a%1\xC3\xA4");
    EXPECT_EQ(told.message(), kobalog::ErrorMessage::CannotOpenFile);
    EXPECT_EQ(told.arguments(), std::vector<std::string>{"a%1\xC3\xA4"});
    EXPECT_EQ(Error("whole text").message(), kobalog::ErrorMessage::Text);
}

// The code page's table runs both ways for every code, and nothing else maps into it.
TEST(Text, Cp1252CodesAndUnicodeRoundTrip) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const char16_t character = unicodeOfCp1252(static_cast<unsigned char>(code));
        EXPECT_EQ(cp1252OfUnicode(character), code);
    }
    EXPECT_EQ(unicodeOfCp1252(0x80), u'\u20AC');
    EXPECT_EQ(unicodeOfCp1252(0xE4), u'\u00E4');
    EXPECT_EQ(unicodeOfCp1252(0x81), u'\u0081');
    EXPECT_EQ(cp1252OfUnicode(0x80), -1);
    EXPECT_EQ(cp1252OfUnicode(0x4E2D), -1);
    EXPECT_EQ(cp1252OfUnicode(0x1F600), -1);
}

}  // namespace
}  // namespace kobalog
