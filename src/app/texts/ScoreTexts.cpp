#include "texts/ScoreTexts.h"

#include <string_view>

#include "texts/Cp1252.h"

namespace {

constexpr std::string_view kSumLabel = " All";
constexpr std::string_view kTotal = "Total: ";

}  // namespace

QStringList ScoreTexts::report(const std::vector<std::string>& lines) {
    // A line that is one of the report's words, or starts with a row's label, gets the words of
    // the language; any other line (numbers, marks) is shown as the core built it.
    const std::pair<std::string_view, QString> wholeLines[] = {
        {"Band  QSO   Mults  Points",
         tr("Band  QSO   Mults  Points",
            "the column titles: each starts where the English one does (characters 1, 7, 13, 20)")},
        {"Mults 40m:", tr("Mults 40m:")},
        {"Mults 80m:", tr("Mults 80m:")},
    };
    const QString sumLabel =
        tr(" All", "the label of the sum row: four characters").leftJustified(4, u' ', true);
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) {
        QString text = cp1252::toQt(line);
        for (const auto& [english, translated] : wholeLines) {
            if (line == english) {
                text = translated;
            }
        }
        const std::string_view view(line);
        if (view.starts_with(kSumLabel) && view.size() > 4 && view[4] == ' ') {
            text = sumLabel + text.mid(4);
        } else if (view.starts_with(kTotal)) {
            text = tr("Total: %1").arg(cp1252::toQt(view.substr(kTotal.size())));
        }
        shown << text;
    }
    return shown;
}
