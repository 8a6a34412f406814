#include <gtest/gtest.h>

#include "texts/CheckTexts.h"
#include "texts/Cp1252.h"
#include "texts/ErrorTexts.h"

namespace {

using kobalog::FindingMessage;

// Translators see the app's table; the core tells the English. The two must be one catalogue.
TEST(CheckTextsTest, TableHoldsExactlyTheCoreTemplates) {
    const auto catalogue = kobalog::messageCatalogue();
    const auto sources = CheckTexts::sources();
    ASSERT_EQ(sources.size(), catalogue.size());
    for (const kobalog::MessageTemplate& entry : catalogue) {
        EXPECT_EQ(std::string_view(sources[static_cast<std::size_t>(entry.id)]), entry.english);
    }
}

TEST(CheckTextsTest, ErrorTableHoldsExactlyTheCoreTemplates) {
    const auto catalogue = kobalog::errorCatalogue();
    const auto sources = ErrorTexts::sources();
    ASSERT_EQ(sources.size(), catalogue.size());
    for (const kobalog::ErrorTemplate& entry : catalogue) {
        EXPECT_EQ(std::string_view(sources[static_cast<std::size_t>(entry.id)]), entry.english);
    }
}

// Untranslated, an error reads as the core tells it, with the box's full stop.
TEST(CheckTextsTest, ErrorsReadAsTheCoreTellsThemInEnglish) {
    using kobalog::Error;
    using kobalog::ErrorMessage;
    const struct {
        Error error;
        const char* expected;
    } cases[] = {
        {Error(ErrorMessage::CannotOpenFile, {"/tmp/\xC3\xA4%1.log"},
               kobalog::MessageEncoding::Utf8),
         "Cannot open file /tmp/\u00E4%1.log."},
        {Error(ErrorMessage::NotAnInteger, {"3.5"}), "'3.5' is not a valid integer value."},
        {Error("done."), "done."},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ErrorTexts::text(test.error).toStdString(), test.expected);
    }
}

TEST(CheckTextsTest, FillsTheArgumentsInOnePassAsTheCoreDoes) {
    const struct {
        kobalog::FindingText text;
        const char* expected;
    } cases[] = {
        {{FindingMessage::Dupe, {"OH%2AA", "80", "row 12"}},
         "Dupe: OH%2AA already worked on 80 m (row 12)"},
        {{FindingMessage::TimeNotHhmm, {"25\xB0"}},  // code page 1252 into Unicode
         "Time '25\u00B0' is not a UTC time HHMM from 0000 to 2359"},
        {{FindingMessage::Nothing}, ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(CheckTexts::text(test.text).toStdString(), test.expected);
        if (!test.text.empty()) {
            EXPECT_EQ(CheckTexts::text(test.text), cp1252::toQt(kobalog::englishText(test.text)));
        }
    }
}

}  // namespace
