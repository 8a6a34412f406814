/*
 * Builds a sentence from a message id in three steps: the arguments are gathered into one list,
 * the id picks the template, and CheckTexts::filled puts the list into its placeholders. A message
 * nested in another goes through the same steps first and enters the outer list as finished text.
 */
#include "texts/AdifTexts.h"

#include "texts/CheckTexts.h"
#include "texts/Cp1252.h"
#include "texts/Translations.h"

namespace {

// The core's English template of the message, marked for lupdate where it stands; translated
// by this class's context.
QString source(kobalog::AdifMessage message) {
    return QCoreApplication::translate(
        "AdifTexts", kobalog::adifCatalogue()[static_cast<std::size_t>(message)].english.data());
}

}  // namespace

QString AdifTexts::text(const kobalog::AdifText& text) {
    if (text.message == kobalog::AdifMessage::Count) {
        return {};
    }
    QStringList arguments;
    // Inner sentences come first: with one inner message and two arguments, %1 is the inner
    // sentence, %2 and %3 the arguments. countAt is an index into this joined list.
    for (const kobalog::AdifText& inner : text.inner) {
        arguments << AdifTexts::text(inner);
    }
    for (const std::string& argument : text.arguments) {
        arguments << cp1252::toQt(argument);
    }
    const kobalog::AdifTemplate& entry =
        kobalog::adifCatalogue()[static_cast<std::size_t>(text.message)];
    if (entry.counted() && entry.countAt < static_cast<std::size_t>(arguments.size())) {
        return CheckTexts::filled(
            Translations::counted("AdifTexts", entry.english.data(),
                                  arguments[static_cast<qsizetype>(entry.countAt)]),
            arguments);
    }
    return CheckTexts::filled(source(text.message), arguments);
}

QString AdifTexts::text(const kobalog::AdifLine& line) {
    // The heading takes %1 even when its text is empty, so the line's own arguments start at %2.
    QStringList arguments{text(line.heading)};
    for (const std::string& argument : line.line.arguments) {
        arguments << cp1252::toQt(argument);
    }
    return CheckTexts::filled(source(line.line.message), arguments);
}
