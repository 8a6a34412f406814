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

// Reads a file whole and splits it into lines.
// Throws Error("Cannot open file <path>") when it cannot be read.
std::vector<std::string> readTextFile(const std::string& path);

// Writes the lines, each followed by CR LF, to the file. The bytes go to a temporary file in the
// same folder that replaces the target only when complete, so the target keeps its old content on
// any failure. Throws Error("Cannot create file <path>") or Error("Stream write error").
void writeTextFile(const std::string& path, const std::vector<std::string>& lines);

// Test seam: makes every following write fail after this many bytes, as a full disk does.
// Nothing turns it off again.
void setWriteFailureAfterBytes(std::optional<std::size_t> bytes);

}  // namespace kobalog
