#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "x_session.h"

namespace display {
namespace {

namespace fs = std::filesystem;

const std::string kWindowTitle = "Kobalog  V0.75 beta";
// Starting Qt under AddressSanitizer on a busy machine takes a while.
constexpr auto kStartTimeout = 90s;
constexpr auto kCloseTimeout = 60s;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> crLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos;
         end = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, bytes.size()) << "text after the last line end";
    return lines;
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(RealDisplay, CloseRequestEndsTheProgramAndWritesTheBackup) {
    VirtualDisplay screen(KOBALOG_XVFB, "1024x768x24");
    TempFolder work("kobalog-display");
    TempFolder runtime("kobalog-runtime");
    ChildProcess program({KOBALOG_PROGRAM}, work.path(), screen.programEnvironment(runtime.path()));

    const auto window = screen.waitForWindow(kWindowTitle, kStartTimeout);
    ASSERT_TRUE(window) << "no window \"" << kWindowTitle << "\" on " << screen.name();
    // Nothing written before any close request; only the folder's lock, gone at the end.
    EXPECT_EQ(folderEntries(work.path()), std::vector<std::string>{"Kobalog.lock"});

    screen.requestClose(*window);
    const auto status = program.waitForExit(kCloseTimeout);
    ASSERT_TRUE(status) << "the program is still running after the close request";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_FALSE(screen.isViewable(*window));

    // The backup of an empty log: the sixteen header lines and the closing line, nothing more.
    EXPECT_EQ(folderEntries(work.path()), std::vector<std::string>{"Bak.log"});
    const std::vector<std::string> lines = crLfLines(contents(work.path() / "Bak.log"));
    const std::vector<std::string> tags = {
        "START-OF-LOG: 3.0", "CONTEST: ",  "CALLSIGN: ",   "CATEGORY-OPERATOR: ",
        "CATEGORY-POWER: ",  "OPERATORS:", "NAME: ",       "ADDRESS: ",
        "ADDRESS: ",         "ADDRESS: ",  "CREATED-BY: ", "EMAIL: ",
        "SOAPBOX: ",         "SOAPBOX: ",  "SOAPBOX: ",    "SOAPBOX: ",
    };
    ASSERT_EQ(lines.size(), tags.size() + 1);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        EXPECT_TRUE(lines[i].starts_with(tags[i])) << "line " << i + 1 << ": " << lines[i];
    }
    EXPECT_EQ(lines[1], "CONTEST: CCF-JOULU-SPRINT CW");
    EXPECT_EQ(lines.back(), "END-OF-LOG:");
}

}  // namespace
}  // namespace display
