#include "texts/ErrorTexts.h"

#include <array>

#include "texts/CheckTexts.h"
#include "texts/Cp1252.h"

namespace {

constexpr std::size_t kMessageCount = static_cast<std::size_t>(kobalog::ErrorMessage::Text);

// Each the core's English template (the catalogue test holds them equal), in the order of the ids.
constexpr std::array<const char*, kMessageCount> kSources = {
    QT_TRANSLATE_NOOP("ErrorTexts", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("ErrorTexts", "'%1' is not a valid date"),
    QT_TRANSLATE_NOOP("ErrorTexts", "Grid index out of range"),
    QT_TRANSLATE_NOOP("ErrorTexts", "Cannot open file %1"),
    QT_TRANSLATE_NOOP("ErrorTexts", "Cannot create file %1"),
    QT_TRANSLATE_NOOP("ErrorTexts", "Stream write error"),
    QT_TRANSLATE_NOOP("ErrorTexts",
                      "The clipboard holds %1 rows; at most %2 can be pasted at once"),
};

QString decoded(const std::string& bytes, kobalog::MessageEncoding encoding) {
    return encoding == kobalog::MessageEncoding::Utf8
               ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
               : cp1252::toQt(bytes);
}

}  // namespace

std::span<const char* const> ErrorTexts::sources() {
    return kSources;
}

QString ErrorTexts::text(const kobalog::Error& error) {
    QString text;
    if (error.message() == kobalog::ErrorMessage::Text) {
        text = decoded(error.what(), error.encoding());
    } else {
        QStringList arguments;
        for (const std::string& argument : error.arguments()) {
            arguments << decoded(argument, error.encoding());
        }
        text =
            CheckTexts::filled(tr(kSources[static_cast<std::size_t>(error.message())]), arguments);
    }
    // The English rule: a full stop after a last character that sorts after ".".
    if (!text.isEmpty() && text.back() > u'.') {
        text += u'.';
    }
    return text;
}
