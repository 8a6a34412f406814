#pragma once

// A small, strict reader of ADI files, used to check what the ADIF export writes: every byte is
// printable ASCII or a line end; every data specifier is <NAME:LENGTH> or <NAME:LENGTH:TYPE>
// followed by exactly LENGTH bytes; only blanks and line ends stand between specifiers; a header
// (text not beginning with '<') ends with <EOH>; every record ends with <EOR>, and a field occurs
// at most once in it.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobalog::adi {

struct Field {
    std::string name;  // in capitals
    std::string value;
};
using Fields = std::vector<Field>;

struct File {
    Fields header;
    std::vector<Fields> records;
};

// Returns the value of the named field, or nothing.
inline std::optional<std::string> valueOf(const Fields& fields, std::string_view name) {
    for (const Field& field : fields) {
        if (field.name == name) {
            return field.value;
        }
    }
    return std::nullopt;
}

class StrictReader {
public:
    explicit StrictReader(std::string_view text) : text_(text) {}

    // Reads the whole text; on a fault returns nothing and error() says what and where.
    std::optional<File> read() {
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const char c = text_[i];
            if (!((c >= ' ' && c <= '~') || c == '\r' || c == '\n')) {
                return fail("a byte outside printable ASCII", i);
            }
        }
        File file;
        if (!text_.empty() && text_.front() != '<') {
            pos_ = text_.find('<');
            if (pos_ == std::string_view::npos) {
                return fail("a header without <EOH>", text_.size());
            }
            if (!readFields(file.header, "EOH")) {
                return std::nullopt;
            }
        }
        for (;;) {
            skipBlanks();
            if (pos_ >= text_.size()) {
                return file;
            }
            Fields record;
            if (!readFields(record, "EOR")) {
                return std::nullopt;
            }
            file.records.push_back(std::move(record));
        }
    }

    const std::string& error() const { return error_; }

private:
    static std::string upper(std::string_view text) {
        std::string result(text);
        std::transform(result.begin(), result.end(), result.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return result;
    }

    void skipBlanks() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\r' || text_[pos_] == '\n')) {
            ++pos_;
        }
    }

    std::nullopt_t fail(const std::string& what, std::size_t at) {
        error_ = what + " at byte " + std::to_string(at);
        return std::nullopt;
    }

    // Reads specifiers up to the closing tag (EOH or EOR).
    bool readFields(Fields& fields, std::string_view closingTag) {
        for (;;) {
            skipBlanks();
            if (pos_ >= text_.size()) {
                fail("no <" + std::string(closingTag) + ">", pos_);
                return false;
            }
            if (text_[pos_] != '<') {
                fail("text between fields", pos_);
                return false;
            }
            const std::size_t close = text_.find('>', pos_);
            if (close == std::string_view::npos) {
                fail("an unclosed specifier", pos_);
                return false;
            }
            const std::string_view specifier = text_.substr(pos_ + 1, close - pos_ - 1);
            const std::size_t colon = specifier.find(':');
            if (colon == std::string_view::npos) {
                if (upper(specifier) != closingTag) {
                    fail("an unexpected tag <" + std::string(specifier) + ">", pos_);
                    return false;
                }
                pos_ = close + 1;
                return true;
            }
            const std::string name = upper(specifier.substr(0, colon));
            std::string_view rest = specifier.substr(colon + 1);
            const std::size_t typeColon = rest.find(':');
            const std::string_view length = rest.substr(0, typeColon);
            const bool nameValid =
                !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
                    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
                });
            const bool lengthValid = !length.empty() && length.size() < 9 &&
                                     std::all_of(length.begin(), length.end(),
                                                 [](char c) { return c >= '0' && c <= '9'; });
            if (!nameValid || !lengthValid ||
                (typeColon != std::string_view::npos && rest.size() != typeColon + 2)) {
                fail("a malformed specifier <" + std::string(specifier) + ">", pos_);
                return false;
            }
            const std::size_t size = std::stoul(std::string(length));
            if (close + 1 + size > text_.size()) {
                fail("data running past the end", pos_);
                return false;
            }
            for (const Field& field : fields) {
                if (field.name == name) {
                    fail("the field " + name + " twice", pos_);
                    return false;
                }
            }
            fields.push_back({name, std::string(text_.substr(close + 1, size))});
            pos_ = close + 1 + size;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace kobalog::adi
