#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobalog {

// A line of a file that could not be read: it holds a NUL byte, which no log line can carry.
struct UnreadableLine {
    std::size_t number;  // the line's number in the file, from 1
    std::size_t column;  // where its first NUL byte is, from 1
    friend bool operator==(const UnreadableLine&, const UnreadableLine&) = default;
};

// A text's bytes, held in one block, and its lines as views into that block. The lines are split
// by the line-end rules: a line ends at CR, LF or CR LF; a last line without a line end is a line;
// a final line end adds no empty line. A UTF-8 byte-order mark before the first line is skipped.
// A line holding a NUL byte is left out of the lines and listed as unreadable; the lines after it
// are read as any other.
class TextLines {
public:
    TextLines() = default;
    // Splits the bytes, taking them over.
    explicit TextLines(std::vector<char> bytes);
    // The lines as they are, laid back to back in one block.
    explicit TextLines(const std::vector<std::string>& lines);
    // Moving keeps the block where it is, so the views stay valid.
    TextLines(TextLines&&) noexcept = default;
    TextLines& operator=(TextLines&&) noexcept = default;
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    std::span<const std::string_view> lines() const { return lines_; }
    std::size_t size() const { return lines_.size(); }
    std::string_view operator[](std::size_t index) const { return lines_[index]; }
    const std::vector<UnreadableLine>& unreadable() const { return unreadable_; }
    // The number, from 1, that line `index` has in the file: the lines left out still count.
    std::size_t fileLineNumber(std::size_t index) const;
    // The lines as strings of their own.
    std::vector<std::string> copies() const;
    // The lines joined, each followed by CR LF.
    std::string joined() const;

private:
    friend TextLines fromUtf8IfUtf8(TextLines text);
    std::vector<char> bytes_;
    std::vector<std::string_view> lines_;
    std::vector<UnreadableLine> unreadable_;
};

// Splits bytes into lines as TextLines does, each line a string of its own.
std::vector<std::string> splitLines(std::string_view bytes);

// Returns the lines joined, each followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// Reads a file whole, its bytes as they are.
// Throws Error("Cannot open file <path>") when it cannot be read.
std::string readFileBytes(const std::string& path);
// Reads at most the first `count` bytes of a file. As every read here, it lets others write,
// rename or remove the file meanwhile (on Windows too). Throws as readFileBytes.
std::string readFileStart(const std::string& path, std::size_t count);

// Reads a file whole, its bytes once, and splits it into lines.
// Throws Error("Cannot open file <path>") when it cannot be read.
TextLines readTextLines(const std::string& path);
// As readTextLines, each line a string of its own.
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
    // content on any failure. Throws Error("Cannot create file <path>"), Error("Stream write
    // error"), or on a full disk Error("The disk is full: <path> was not written", with ", and the
    // file as it was before is intact" when there was one).
    void write(const std::string& path, const std::vector<std::string>& lines) const;
    void write(const std::string& path, const TextLines& text) const;

    // Makes every following write fail after this many bytes; nothing for a disk with room.
    void setFailureAfterBytes(std::optional<std::size_t> bytes) { failureAfterBytes_ = bytes; }

private:
    void writeBytes(const std::string& path, std::string_view bytes) const;
    std::optional<std::size_t> failureAfterBytes_;
};

// Writes the lines as TextFileWriter::write does, to a disk with room.
void writeTextFile(const std::string& path, const std::vector<std::string>& lines);

// Returns the lines in code page 1252 when they are UTF-8 text with characters beyond ASCII that
// code page 1252 can all hold, as logs of newer programs are; otherwise the lines unchanged. A
// byte-order mark at the start of a line is dropped with the decoding.
std::vector<std::string> fromUtf8IfUtf8(std::vector<std::string> lines);
// The same for a text in one block; a decoded text gets a block of its own.
TextLines fromUtf8IfUtf8(TextLines text);

}  // namespace kobalog
