// Every sentence of the check and of the score report, rendered in each language with sample
// arguments: none of the English pieces the core builds (countries, lists, the report's words)
// may stand inside a translated sentence.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <functional>

#include "check/finding_arguments.h"
#include "formats/adif_messages.h"
#include "texts/AdifTexts.h"
#include "texts/CheckTexts.h"
#include "texts/ScoreTexts.h"
#include "texts/Translations.h"

namespace {

using kobalog::ArgumentKind;
using kobalog::FindingMessage;

// The English the core hands the window, as whole words.
// ("Finland" is Swedish, Norwegian and Danish too.)
const QStringList kEnglishPieces = {"and",     "rules", "Germany", "Sweden",
                                    "England", "All",   "Mults",   "Points"};

QStringList englishPiecesIn(const QString& text) {
    QStringList found;
    for (const QString& piece : kEnglishPieces) {
        if (text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(piece)))) {
            found << piece;
        }
    }
    return found;
}

// Each sentence with every country sample, so that a name with and without an ISO code shows.
std::vector<kobalog::FindingText> sampleSentences() {
    const std::vector<std::string> countries = {"Germany", "Finland", "Sweden", "England"};
    std::vector<kobalog::FindingText> sentences;
    for (const kobalog::MessageTemplate& entry : kobalog::messageCatalogue()) {
        const FindingMessage message = entry.id;
        const QString source =
            QString::fromUtf8(entry.english.data(), qsizetype(entry.english.size()));
        for (const std::string& country : countries) {
            kobalog::FindingText text{message, {}};
            for (std::size_t i = 0; source.contains(QStringLiteral("%%1").arg(i + 1)); ++i) {
                switch (kobalog::argumentKind(message, i)) {
                    case ArgumentKind::List:
                        text.arguments.push_back("3510-3560, 3600-3620 and 7010-7060 kHz");
                        break;
                    case ArgumentKind::Country:
                        text.arguments.push_back(country);
                        break;
                    case ArgumentKind::Text:
                        text.arguments.push_back("12");
                        break;
                }
            }
            sentences.push_back(text);
        }
    }
    return sentences;
}

kobalog::ScoreReport sampleReport() {
    kobalog::ScoreReport report;
    report.band40 = {12, 3, 24, {"HA", "KE"}, false};
    report.band80 = {100, 15, 200, {"PP"}, true};
    report.total = 4032;
    return report;
}

class TranslatedSentencesTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_EQ(Translations::install(*QCoreApplication::instance(), QStringList{GetParam()}),
                  QString::fromLatin1(GetParam()));
    }
    void TearDown() override { Translations::uninstall(*QCoreApplication::instance()); }
};

TEST_P(TranslatedSentencesTest, HoldNoEnglishPiece) {
    for (const kobalog::FindingText& sentence : sampleSentences()) {
        const QString text = CheckTexts::text(sentence);
        EXPECT_EQ(englishPiecesIn(text).join(u' ').toStdString(), "") << text.toStdString();
    }
    for (const QString& line : ScoreTexts::report(sampleReport())) {
        EXPECT_EQ(englishPiecesIn(line).join(u' ').toStdString(), "") << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslatedSentencesTest,
                         testing::Values("fi", "sv", "nb", "da", "et", "lv", "lt"),
                         [](const auto& param) { return std::string(param.param); });

// What the pieces become: the language's "and", a country's own name, a prefix for an entity
// that is no ISO country; English keeps the core's words.
TEST(TranslatedSentences, ListsAndCountriesInTheLanguage) {
    const struct {
        const char* language;
        kobalog::FindingText text;
        const char* expected;
    } cases[] = {
        {"fi",
         {FindingMessage::CallOutsideNrau, {"DL1ABC", "Germany"}},
         "DL1ABC on maassa Saksa: NRAU-maiden ulkopuoliset QSO:t tuottavat 0 pistettä"},
        {"sv",
         {FindingMessage::RegionOfOtherCountry, {"UU", "Finland", "G4ABC", "England"}},
         "Området UU är en kod för Finland, men G4ABC finns i (G)"},
        {"lt",
         {FindingMessage::FrequencyOutsideCwSegments, {"3600", "3510-3560 and 7010-7060 kHz"}},
         "Dažnis 3600 kHz yra už varžybų CW segmentų 3510-3560 ir 7010-7060 kHz ribų: QSO taškų "
         "neduoda"},
        {"",
         {FindingMessage::RegionOfOtherCountry, {"UU", "Finland", "SM5AAA", "Sweden"}},
         "Region UU is a code of Finland, but SM5AAA is in Sweden"},
    };
    for (const auto& test : cases) {
        Translations::install(*QCoreApplication::instance(),
                              QStringList{*test.language != '\0' ? test.language : "en"});
        EXPECT_EQ(CheckTexts::text(test.text).toStdString(), test.expected);
        Translations::uninstall(*QCoreApplication::instance());
    }
}

// A text that tells a count takes the form its language gives that count: English too, and
// Lithuanian's third form for 10 to 20; a count that is no whole number keeps how it is written.
TEST(TranslatedSentences, CountsInTheFormOfTheirNumber) {
    const kobalog::AdifText taken{
        kobalog::AdifMessage::QsosOfRecords, {"1"}, {{kobalog::AdifMessage::OfRecords, {"1"}}}};
    const kobalog::FindingText oneHour{FindingMessage::TimeAfterContestHours,
                                       {"1730", "1600", "2", "1"}};
    const kobalog::FindingText fraction{FindingMessage::ScoreRulesNoDate, {"Kalakukko", "1.5"}};
    const struct {
        const char* language;
        std::function<QString()> text;
        const char* expected;
    } cases[] = {
        {"en", [&] { return CheckTexts::counts(1, 2, 1); }, "1 error, 2 warnings, 1 hint"},
        {"en", [&] { return AdifTexts::text(taken); },
         "1 QSO of 1 record came onto the log sheet."},
        {"en", [&] { return CheckTexts::text(oneHour); },
         "Time 1730 is more than 1 hour after the first QSO at 1600 (2): outside the contest's 1 "
         "hour, the QSO scores nothing"},
        {"en", [&] { return CheckTexts::text(fraction); },
         "Rules: Kalakukko; no contest date: 1.5 hours from the first QSO"},
        {"en",
         [] { return QCoreApplication::translate("TForm1", "Opened %1: %n QSOs", nullptr, 1); },
         "Opened %1: 1 QSO"},
        {"fi", [&] { return CheckTexts::counts(1, 2, 0); }, "1 virhe, 2 varoitusta"},
        {"fi", [&] { return AdifTexts::text(taken); }, "1 QSO 1 tietueesta tuli lokilehdelle."},
        {"lt", [&] { return CheckTexts::counts(1, 2, 12); }, "1 klaida, 2 įspėjimai, 12 patarimų"},
        {"sv", [&] { return CheckTexts::counts(1, 2, 0); }, "1 fel, 2 varningar"},
    };
    for (const auto& test : cases) {
        Translations::install(*QCoreApplication::instance(), QStringList{test.language});
        EXPECT_EQ(test.text().toStdString(), test.expected) << test.language;
        Translations::uninstall(*QCoreApplication::instance());
    }
}

}  // namespace
