// Splits any bytes into lines as a file is read, and decodes them as loading a log does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "text/text.h"
#include "text/text_file.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The UTF-8 form of code page 1252 text.
std::string utf8Of(std::string_view text) {
    std::string utf8;
    for (char c : text) {
        const char16_t u = kobalog::unicodeOfCp1252(static_cast<unsigned char>(c));
        if (u < 0x80) {
            utf8 += static_cast<char>(u);
        } else if (u < 0x800) {
            utf8 += static_cast<char>(0xC0 | (u >> 6));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (u >> 12));
            utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return utf8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kobalog::joinLines;
    using kobalog::splitLines;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = splitLines(bytes);

    // Every line is read but those that hold a NUL, which are listed instead: with each NUL made
    // another byte, the same bytes split into exactly the lines read and the lines listed.
    std::string withoutNul(bytes);
    for (char& c : withoutNul) {
        c = c == '\0' ? 'x' : c;
    }
    const std::vector<std::string> every = splitLines(withoutNul);
    const kobalog::TextLines text(std::vector<char>(bytes.begin(), bytes.end()));
    FUZZ_CHECK(text.copies() == lines);
    FUZZ_CHECK(every.size() == lines.size() + text.unreadable().size());
    std::size_t read = 0;
    std::size_t listed = 0;
    for (std::size_t number = 1; number <= every.size(); ++number) {
        if (listed < text.unreadable().size() && text.unreadable()[listed].number == number) {
            const std::size_t column = text.unreadable()[listed].column;
            FUZZ_CHECK(column >= 1 && column <= every[number - 1].size());
            ++listed;
            continue;
        }
        FUZZ_CHECK(read < lines.size() && lines[read] == every[number - 1]);
        ++read;
    }
    FUZZ_CHECK(read == lines.size() && listed == text.unreadable().size());
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    }

    // Written back, the lines split into the same lines, unless the first one itself starts
    // with a byte-order mark, which a second reading skips.
    if (lines.empty() || !lines.front().starts_with(kByteOrderMark)) {
        FUZZ_CHECK(splitLines(joinLines(lines)) == lines);
    }

    // Once the text is decoded, each line written as UTF-8 again is the line read, less a
    // byte-order mark at its start.
    const std::vector<std::string> decoded = kobalog::fromUtf8IfUtf8(lines);
    FUZZ_CHECK(decoded.size() == lines.size());
    if (decoded != lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string_view line = lines[i];
            if (line.starts_with(kByteOrderMark)) {
                line.remove_prefix(kByteOrderMark.size());
            }
            FUZZ_CHECK(utf8Of(decoded[i]) == line);
        }
    }
    return 0;
}
