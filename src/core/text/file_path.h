#pragma once

#include <filesystem>
#include <string>

namespace kobalog {

// A path as the core's file calls take it (UTF-8 on Windows, the file system's own bytes
// elsewhere) as the standard library's path, and back: names with any letters survive both ways.
// Made in text_file.cpp, beside the file calls that take the same paths.
std::filesystem::path filePath(const std::string& path);
std::string pathText(const std::filesystem::path& path);

}  // namespace kobalog
