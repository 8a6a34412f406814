#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobalog {

// Splits file bytes into lines: a line ends at CR, LF or CR LF; a last line without a line end is a
// line; a final line end adds no empty line; a NUL byte ends the text. A UTF-8 byte-order mark
// before the first line is skipped.
std::vector<std::string> splitLines(std::string_view bytes);

// Returns the lines joined, each followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// Reads a file whole, its bytes as they are.
// Throws Error("Cannot open file <path>") when it cannot be read.
std::string readFileBytes(const std::string& path);

// Reads a file whole and splits it into lines.
// Throws Error("Cannot open file <path>") when it cannot be read.
std::vector<std::string> readTextFile(const std::string& path);

// Writes text files. A writer given a byte limit fails every write after that many bytes, as a
// full disk does: tests hand such a writer to whatever writes files.
class TextFileWriter {
public:
    TextFileWriter() = default;
    explicit TextFileWriter(std::optional<std::size_t> failureAfterBytes)
        : failureAfterBytes_(failureAfterBytes) {}

    // Writes the lines, each followed by CR LF, to the file. The bytes go to a temporary file in
    // the same folder that replaces the target only when complete, so the target keeps its old
    // content on any failure. Throws Error("Cannot create file <path>") or
    // Error("Stream write error").
    void write(const std::string& path, const std::vector<std::string>& lines) const;

    // Makes every following write fail after this many bytes; nothing for a disk with room.
    void setFailureAfterBytes(std::optional<std::size_t> bytes) { failureAfterBytes_ = bytes; }

private:
    std::optional<std::size_t> failureAfterBytes_;
};

// Writes the lines as TextFileWriter::write does, to a disk with room.
void writeTextFile(const std::string& path, const std::vector<std::string>& lines);

// Returns the lines in code page 1252 when they are UTF-8 text with characters beyond ASCII that
// code page 1252 can all hold, as logs of newer programs are; otherwise the lines unchanged. A
// byte-order mark at the start of a line is dropped with the decoding.
std::vector<std::string> fromUtf8IfUtf8(std::vector<std::string> lines);

}  // namespace kobalog
