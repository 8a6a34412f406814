// Splits any bytes into lines as a file is read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "text_file.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kobalog::joinLines;
    using kobalog::splitLines;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = splitLines(bytes);

    // The lines hold exactly the text before the first NUL (after a byte-order mark), less the
    // line ends.
    std::string_view text = bytes;
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    text = text.substr(0, text.find('\0'));
    std::string withoutLineEnds;
    for (char c : text) {
        if (c != '\r' && c != '\n') {
            withoutLineEnds += c;
        }
    }
    std::string joined;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
        joined += line;
    }
    FUZZ_CHECK(joined == withoutLineEnds);
    FUZZ_CHECK(lines.size() <= text.size());

    // Written back, the lines split into the same lines, unless the first one itself starts
    // with a byte-order mark, which a second reading skips.
    if (lines.empty() || !lines.front().starts_with(kByteOrderMark)) {
        FUZZ_CHECK(splitLines(joinLines(lines)) == lines);
    }
    return 0;
}
