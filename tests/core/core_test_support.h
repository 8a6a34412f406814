#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "sheet/log_sheet.h"
#include "text/clock.h"
#include "text/error.h"
#include "text/file_path.h"
#include "text/text_file.h"

namespace kobalog {

// Lets failing expectations show a cursor as (column, row).
inline void PrintTo(const Cursor& cursor, std::ostream* out) {
    *out << "(column " << cursor.column << ", row " << cursor.row << ")";
}

inline void PrintTo(const Date& date, std::ostream* out) {
    *out << dateText(date);
}

// Runs `action` and returns the message of the Error it throws, or "" when it throws none.
template <typename Action>
std::string errorMessageOf(Action&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

// A test with a fresh folder of its own, removed afterwards. Its name has a space and an Ä, as
// C:\Users\Mäkelä\Documents has, so every file test also tries such a path.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
            const std::filesystem::path folder =
                std::filesystem::temp_directory_path() /
                filePath("kobalog test \xC3\x84-" + std::to_string(random()));
            if (std::filesystem::create_directory(folder)) {
                folder_ = folder;
            }
        }
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    // The path as the core's file calls take it.
    std::string path(const std::string& name) const { return pathText(folder_ / filePath(name)); }

    // Reads a file in one go: some logs here are megabytes.
    static std::string contents(const std::string& file) {
        std::ifstream in(filePath(file), std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }

    static void put(const std::string& file, const std::string& bytes) {
        std::ofstream(filePath(file), std::ios::binary | std::ios::trunc) << bytes;
    }

    // Names in the folder, so that a leftover temporary file shows.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(pathText(entry.path().filename()));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder_;
};

}  // namespace kobalog
