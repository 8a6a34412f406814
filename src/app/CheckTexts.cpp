#include "CheckTexts.h"

namespace {

// A count and its word in the form the number takes. English's forms are written here, so that
// English needs no catalogue: an untranslated text still carries its "(s)".
QString counted(const QString& translated, int count, const char* one, const char* many) {
    if (!translated.endsWith(QStringLiteral("(s)"))) {
        return translated;
    }
    return QString::number(count) + u' ' + QString::fromLatin1(count == 1 ? one : many);
}

}  // namespace

QString CheckTexts::severity(kobalog::Severity severity) {
    switch (severity) {
        case kobalog::Severity::Error:
            return tr("Error");
        case kobalog::Severity::Warning:
            return tr("Warning");
        case kobalog::Severity::Hint:
            break;
    }
    return tr("Hint");
}

QString CheckTexts::counts(int errors, int warnings, int hints) {
    if (errors == 0 && warnings == 0 && hints == 0) {
        return tr("Log clean");
    }
    // Each count a text of its own: languages differ in how a number chooses the word's form.
    const QString errorText =
        counted(tr("%n error(s)", nullptr, errors), errors, "error", "errors");
    const QString warningText =
        counted(tr("%n warning(s)", nullptr, warnings), warnings, "warning", "warnings");
    if (hints == 0) {
        return tr("%1, %2", "errors, warnings").arg(errorText, warningText);
    }
    return tr("%1, %2, %3", "errors, warnings, hints")
        .arg(errorText, warningText,
             counted(tr("%n hint(s)", nullptr, hints), hints, "hint", "hints"));
}
