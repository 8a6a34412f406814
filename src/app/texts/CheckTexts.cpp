/*
 * Renders the core's findings as sentences: text() decodes the arguments, rewords those whose kind
 * is a list or a country, then has filled() put them into the translated template. A template with
 * a count gets its wording from Translations::counted instead. severity() and counts() end in
 * text() as well, since the core gives their words as messages too.
 */
#include "texts/CheckTexts.h"

#include <QRegularExpression>
#include <string>
#include <vector>

#include "check/finding_arguments.h"
#include "texts/CountryNames.h"
#include "texts/Cp1252.h"
#include "texts/Translations.h"

namespace {

// The core's English template of the message, marked for lupdate where it stands; translated
// by this class's context.
QString source(kobalog::FindingMessage message) {
    return QCoreApplication::translate(
        "CheckTexts",
        kobalog::messageCatalogue()[static_cast<std::size_t>(message)].english.data());
}

}  // namespace

QString CheckTexts::filled(const QString& pattern, const QStringList& arguments) {
    QString text;
    text.reserve(pattern.size() + 16 * arguments.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // One digit is read after the percent sign, so %10 is the first argument followed by a 0.
        // A placeholder without an argument is copied as it stands: with two arguments, %3 stays
        // %3.
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
            pattern[i + 1] <= u'9') {
            const qsizetype argument = pattern[i + 1].unicode() - u'1';
            if (argument < arguments.size()) {
                text += arguments[argument];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

QString CheckTexts::text(const kobalog::FindingText& text) {
    if (text.empty()) {
        return {};
    }
    QStringList arguments;
    for (std::size_t i = 0; i < text.arguments.size(); ++i) {
        QString argument = cp1252::toQt(text.arguments[i]);
        switch (kobalog::argumentKind(text.message, i)) {
            case kobalog::ArgumentKind::List: {
                // The core joins as "A, B and C"; the items are numbers and contest names.
                static const QRegularExpression separator(QStringLiteral(", | and "));
                // "A, B and C" splits into A, B and C; C is taken off, and A and B are joined
                // again before the translated word and C. split() gives at least one item even for
                // an empty text, so takeLast() has something to take; a single item leaves the
                // argument unchanged.
                QStringList items = argument.split(separator);
                const QString last = items.takeLast();
                if (!items.isEmpty()) {
                    argument =
                        items.join(QStringLiteral(", ")) + u' ' +
                        tr("and", "joins the last two of a list: 3510-3560 and 7010-7060 kHz") +
                        u' ' + last;
                }
                break;
            }
            case kobalog::ArgumentKind::Country:
                argument = CountryNames::name(argument, Translations::language());
                break;
            case kobalog::ArgumentKind::Text:
                break;
        }
        arguments << argument;
    }
    const kobalog::MessageTemplate& entry =
        kobalog::messageCatalogue()[static_cast<std::size_t>(text.message)];
    // The count is passed on as the text already in the list; a countAt beyond the arguments falls
    // through to the plain template.
    if (entry.counted() && entry.countAt < static_cast<std::size_t>(arguments.size())) {
        return filled(Translations::counted("CheckTexts", entry.english.data(),
                                            arguments[static_cast<qsizetype>(entry.countAt)]),
                      arguments);
    }
    return filled(source(text.message), arguments);
}

QString CheckTexts::severity(kobalog::Severity severity) {
    return text({kobalog::severityMessage(severity)});
}

QString CheckTexts::counts(int errors, int warnings, int hints) {
    QStringList parts;
    for (const kobalog::FindingText& part : kobalog::findingCounts(errors, warnings, hints)) {
        parts << text(part);
    }
    return parts.join(QStringLiteral(", "));
}
