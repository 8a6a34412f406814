#include "texts/ErrorTexts.h"

#include "texts/CheckTexts.h"
#include "texts/Cp1252.h"

namespace {

QString decoded(const std::string& bytes, kobalog::MessageEncoding encoding) {
    return encoding == kobalog::MessageEncoding::Utf8
               ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
               : cp1252::toQt(bytes);
}

// The core's English template of the message, marked for lupdate where it stands; translated
// by this class's context.
QString source(kobalog::ErrorMessage message) {
    return QCoreApplication::translate(
        "ErrorTexts", kobalog::errorCatalogue()[static_cast<std::size_t>(message)].english.data());
}

}  // namespace

QString ErrorTexts::text(const kobalog::Error& error) {
    QString text;
    if (error.message() == kobalog::ErrorMessage::Text) {
        text = decoded(error.what(), error.encoding());
    } else {
        QStringList arguments;
        for (const std::string& argument : error.arguments()) {
            arguments << decoded(argument, error.encoding());
        }
        text = CheckTexts::filled(source(error.message()), arguments);
    }
    // The English rule: a full stop after a last character that sorts after ".".
    if (!text.isEmpty() && text.back() > u'.') {
        text += u'.';
    }
    return text;
}
