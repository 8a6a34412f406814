/*
 * Converts text one character to one byte in both directions, with the core's code page functions
 * behind it. The byte-to-character side is copied into an array on first use; the other side asks
 * the core for each character. The validator builds on these functions to rewrite a field's input
 * in place instead of rejecting it.
 */
#include "texts/Cp1252.h"

#include <QCoreApplication>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <array>

#include "text/text.h"

namespace cp1252 {

namespace {

// The Qt characters of the codes, looked up once per character of every text shown.
const std::array<QChar, 256>& qtCharacters() {
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> characters{};
        for (std::size_t code = 0; code < characters.size(); ++code) {
            characters[code] = QChar(kobalog::unicodeOfCp1252(static_cast<unsigned char>(code)));
        }
        return characters;
    }();
    return table;
}

}  // namespace

QString toQt(std::string_view bytes) {
    const auto& table = qtCharacters();
    // The loop must write exactly one character per byte, since the string starts with undefined
    // contents.
    QString result(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (char byte : bytes) {
        *out++ = table[static_cast<unsigned char>(byte)];
    }
    return result;
}

std::string fromQt(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const int code = codeOf(c);
        // A character without a code becomes '?', so the result has as many bytes as the text has
        // QChars.
        result.push_back(static_cast<char>(code < 0 ? '?' : code));
    }
    return result;
}

int codeOf(QChar c) {
    return kobalog::cp1252OfUnicode(c.unicode());
}

bool isRepresentable(const QString& text) {
    for (QChar c : text) {
        if (codeOf(c) < 0) {
            return false;
        }
    }
    return true;
}

QChar charOf(unsigned char code) {
    return qtCharacters()[code];
}

}  // namespace cp1252

QValidator::State Cp1252Validator::validate(QString& input, int& pos) const {
    if (!cp1252::isRepresentable(input)) {
        // A paste keeps everything the log file can hold; the rest is left out, and said so.
        QString kept;
        QString leftOut;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (cp1252::codeOf(input[i]) >= 0) {
                kept += input[i];
            } else {
                leftOut += input[i];
                pos -= i < pos ? 1 : 0;
            }
        }
        input = kept;
        pos = std::clamp(pos, 0, static_cast<int>(input.size()));
        tellLeftOut(leftOut);
    }
    // Capitals are made from bytes, so this must come after the removal above: fromQt() would turn
    // a character without a code into '?'.
    if (capitals_) {
        input = cp1252::toQt(kobalog::toCapitals(cp1252::fromQt(input)));
    }
    // The input has already been rewritten, so there is no other state to report.
    return Acceptable;
}

void Cp1252Validator::tellLeftOut(const QString& leftOut) const {
    // The tip needs a widget to stand under: without one as the validator's parent, no tip is
    // shown. The field is also the timer's context, so the tip is dropped if the field is
    // destroyed first.
    auto* field = qobject_cast<QWidget*>(parent());
    if (field == nullptr) {
        return;
    }
    // After the edit has taken the text; a tip takes no key from the field.
    QTimer::singleShot(0, field, [field, leftOut] {
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())),
                           QCoreApplication::translate(
                               "Cp1252Validator", "Left out, as the log file cannot hold them: %1")
                               .arg(leftOut),
                           field);
    });
}
