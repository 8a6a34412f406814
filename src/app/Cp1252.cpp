#include "Cp1252.h"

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

QValidator::State Cp1252Validator::validate(QString& input, int& /*pos*/) const {
    if (!cp1252::isRepresentable(input)) {
        return Invalid;
    }
    if (capitals_) {
        input = cp1252::toQt(kobalog::toCapitals(cp1252::fromQt(input)));
    }
    return Acceptable;
}
