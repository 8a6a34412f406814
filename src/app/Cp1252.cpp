#include "Cp1252.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>

#include "text.h"

namespace cp1252 {

namespace {

// Both directions built once from Qt's own converter.
struct Tables {
    std::array<QChar, 256> toUnicode{};
    QHash<char16_t, unsigned char> fromUnicode;

    Tables() {
        QStringDecoder decoder("windows-1252");
        for (int code = 0; code < 256; ++code) {
            const char byte = static_cast<char>(code);
            const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
            const QChar c = decoded.isEmpty() ? QChar(code) : decoded.front();
            toUnicode[static_cast<std::size_t>(code)] = c;
            fromUnicode.insert(c.unicode(), static_cast<unsigned char>(code));
        }
    }
};

const Tables& tables() {
    static const Tables instance;
    return instance;
}

}  // namespace

QString toQt(std::string_view bytes) {
    const auto& table = tables().toUnicode;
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
    const auto& map = tables().fromUnicode;
    auto it = map.constFind(c.unicode());
    return it == map.constEnd() ? -1 : it.value();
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
    return tables().toUnicode[code];
}

std::vector<std::string> fromUtf8IfUtf8(std::vector<std::string> lines) {
    const auto isAscii = [](const std::string& line) {
        // All bytes OR-ed first, a loop the compiler runs many bytes at a time.
        unsigned char bits = 0;
        for (char c : line) {
            bits |= static_cast<unsigned char>(c);
        }
        return bits < 0x80;
    };
    if (std::all_of(lines.begin(), lines.end(), isAscii)) {
        return lines;
    }
    std::vector<QString> decoded;
    decoded.reserve(lines.size());
    for (const std::string& line : lines) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(QByteArrayView(line.data(), qsizetype(line.size())));
        if (utf8.hasError() || !isRepresentable(text)) {
            return lines;  // code page 1252 bytes, as the program writes them
        }
        decoded.push_back(std::move(text));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = fromQt(decoded[i]);
    }
    return lines;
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
