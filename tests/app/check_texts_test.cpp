/*
 * Ties the window's texts to the core's message catalogues. One test checks that an id can serve
 * as an index into its catalogue; the others render errors and findings without a translation and
 * compare them with written-out strings, findings also with the core's own English.
 */
#include <gtest/gtest.h>

#include "formats/adif_messages.h"
#include "texts/CheckTexts.h"
#include "texts/Cp1252.h"
#include "texts/ErrorTexts.h"

namespace {

using kobalog::FindingMessage;

// The window translates a message by its id, reading the core's template at that index.
TEST(CheckTextsTest, CoreCataloguesAreInTheOrderOfTheirIds) {
    const auto inOrder = [](auto catalogue) {
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            // One entry out of place would give a wrong text for its id, so the first mismatch
            // decides.
            if (static_cast<std::size_t>(catalogue[i].id) != i) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(inOrder(kobalog::messageCatalogue()));
    EXPECT_TRUE(inOrder(kobalog::errorCatalogue()));
    EXPECT_TRUE(inOrder(kobalog::adifCatalogue()));
}

// Untranslated, an error reads as the core tells it, with the box's full stop.
TEST(CheckTextsTest, ErrorsReadAsTheCoreTellsThemInEnglish) {
    using kobalog::Error;
    using kobalog::ErrorMessage;
    // The path keeps its %1 and is read as UTF-8, so C3 A4 becomes one letter; a text that already
    // ends in a full stop gets no second one.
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
    // The call OH%2AA must not take in the band: a second pass over the filled text would give
    // OH80AA.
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
        // An empty finding is compared with the literal only.
        if (!test.text.empty()) {
            EXPECT_EQ(CheckTexts::text(test.text), cp1252::toQt(kobalog::englishText(test.text)));
        }
    }
}

}  // namespace
