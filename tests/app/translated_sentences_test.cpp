// Every sentence of the check and of the score report, rendered in each language with sample
// arguments: none of the English pieces the core builds (countries, lists, the report's words)
// may stand inside a translated sentence.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include "check/finding_arguments.h"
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

}  // namespace
