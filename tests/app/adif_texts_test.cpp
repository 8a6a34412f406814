/*
 * Holds the window's ADIF texts to the core's English ones, converted from code page 1252, and to
 * written-out strings, so that a slip shared by both sides shows too.
 */
#include <gtest/gtest.h>

#include "texts/AdifTexts.h"
#include "texts/Cp1252.h"

namespace {

using kobalog::AdifMessage;

// Untranslated, the window reads as the core tells it in English, a heading inside its line.
TEST(AdifTextsTest, ReadsAsTheCoreTellsItInEnglish) {
    // The last argument looks like a placeholder itself and must come out as '%1'; filling the
    // template argument by argument could turn it into 12.
    const kobalog::AdifText problem{AdifMessage::RecordNotTime,
                                    {"12", "OH2\xC4Z", "TIME_ON", "%1"}};
    EXPECT_EQ(AdifTexts::text(problem), cp1252::toQt(kobalog::englishText(problem)));
    EXPECT_EQ(AdifTexts::text(problem),
              QString::fromUtf8("record 12 (OH2\u00C4Z): TIME_ON '%1' is not a time"));

    const kobalog::AdifLine line{{AdifMessage::FieldNotAscii, {"NAME"}},
                                 {AdifMessage::RowsAndMore, {"#3 OH1AA 0702, #7 OH2BB 0710", "2"}}};
    EXPECT_EQ(AdifTexts::text(line), cp1252::toQt(kobalog::englishText(line)));
    EXPECT_EQ(AdifTexts::text(line),
              QStringLiteral("NAME (not ASCII): rows #3 OH1AA 0702, #7 OH2BB 0710 and 2 more"));
}

}  // namespace
