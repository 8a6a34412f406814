#include "text/text_file.h"

#include "core_test_support.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "text/error.h"

namespace kobalog {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using namespace std::string_literals;

const std::string kBom = "\xEF\xBB\xBF";

struct SplitCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

struct DecodeCase {
    const char* name;
    Lines lines;
    Lines decoded;
};

// A loaded file is read as UTF-8 only when every line is UTF-8 that code page 1252 can hold.
TEST(TextFileFromUtf8IfUtf8, DecodesOnlyWholeUtf8TextTheCodePageHolds) {
    const DecodeCase cases[] = {
        {"ASCII stays", {"NAME: Jarvinen", ""}, {"NAME: Jarvinen", ""}},
        {"no lines", {}, {}},
        {"two-byte letters", {"NAME: J\xC3\xA4rvinen", "X"}, {"NAME: J\xE4rvinen", "X"}},
        {"three-byte euro, quotes and trade mark",
         {"\xE2\x82\xAC \xE2\x80\x9C"
          "A\xE2\x80\x9D \xE2\x84\xA2"},
         {"\x80 \x93"
          "A\x94 \x99"}},
        {"the code page's unassigned codes pass as their controls",
         {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
         {"\x81\x8D\x8F\x90\x9D"}},
        {"byte-order mark at a line start dropped", {kBom + "A\xC3\xA4"}, {"A\xE4"}},
        {"byte-order mark inside a line is no code page character",
         {"A" + kBom + "\xC3\xA4"},
         {"A" + kBom + "\xC3\xA4"}},
        {"code page bytes stay", {"J\xE4rvinen"}, {"J\xE4rvinen"}},
        {"one line of code page bytes keeps them all",
         {"J\xC3\xA4rvinen", "Kr\xFCger"},
         {"J\xC3\xA4rvinen", "Kr\xFCger"}},
        {"a character the code page lacks keeps them all",
         {"\xC3\xA4", "\xE4\xB8\xAD"},
         {"\xC3\xA4", "\xE4\xB8\xAD"}},
        {"C1 control U+0080 is not the euro", {"\xC2\x80"}, {"\xC2\x80"}},
        {"four-byte character", {"\xF0\x9F\x98\x80"}, {"\xF0\x9F\x98\x80"}},
        {"overlong form", {"\xC1\xA4", "\xE0\x83\xA4"}, {"\xC1\xA4", "\xE0\x83\xA4"}},
        {"surrogate", {"\xED\xA0\x80"}, {"\xED\xA0\x80"}},
        {"cut sequence at the line end", {"A\xC3"}, {"A\xC3"}},
        {"lone continuation byte", {"\xA4"}, {"\xA4"}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromUtf8IfUtf8(c.lines), c.decoded);
    }
}

TEST(TextFileSplitLines, FollowsTheLineEndRules) {
    const SplitCase cases[] = {
        {"no bytes", "", {}},
        {"CR LF", "START\r\nEND\r\n", {"START", "END"}},
        {"LF only", "START\nEND\n", {"START", "END"}},
        {"CR only", "START\rEND\r", {"START", "END"}},
        {"CR CR LF gives an empty line", "A\r\r\nB\r\r\n", {"A", "", "B", ""}},
        {"LF CR is two line ends", "A\n\rB", {"A", "", "B"}},
        {"last line without a line end", "A\r\nB", {"A", "B"}},
        {"one line end only", "\r\n", {""}},
        {"empty lines kept", "\n\nA\n", {"", "", "A"}},
        {"byte-order mark skipped", kBom + "START-OF-LOG: 3.0\r\n", {"START-OF-LOG: 3.0"}},
        {"byte-order mark only at the start", "A\n" + kBom + "B", {"A", kBom + "B"}},
        {"part of a byte-order mark kept", kBom.substr(0, 2) + "A", {kBom.substr(0, 2) + "A"}},
        {"tabs and 8-bit bytes kept",
         "\tNAME: Meik\xE4l\xE4inen \r\n",
         {"\tNAME: Meik\xE4l\xE4inen "}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitLines(c.bytes), c.lines);
    }
}

// A NUL byte spoils only its own line: the line is left out and listed, the others are read.
TEST(TextFileTextLines, LeavesOutAndListsOnlyTheLinesWithANul) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
        std::vector<UnreadableLine> unreadable;
        std::vector<std::size_t> numbers;  // of the lines read, in the file
    };
    const Case cases[] = {
        {"no NUL", "A\r\nB\r\n", {"A", "B"}, {}, {1, 2}},
        {"no bytes at all", "", {}, {}, {}},
        {"a byte-order mark alone", kBom, {}, {}, {}},
        {"NUL inside a header line",
         "START\r\nCALL\0SIGN: X\r\nQSO: 1\r\n"s,
         {"START", "QSO: 1"},
         {{2, 5}},
         {1, 3}},
        {"NUL at a line start", "AB\r\n\0CD\r\nEF"s, {"AB", "EF"}, {{2, 1}}, {1, 3}},
        {"NUL first, byte-order mark before it", kBom + "\0AB\nC"s, {"C"}, {{1, 1}}, {2}},
        {"several lines, numbers counted over every line end",
         "\0\r\rA\nB\0\0\n"s,
         {"", "A"},
         {{1, 1}, {4, 2}},
         {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextLines text(std::vector<char>(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(text.copies(), c.lines);
        EXPECT_EQ(text.unreadable(), c.unreadable);
        EXPECT_EQ(splitLines(c.bytes), c.lines);
        // Each line read keeps its number in the file, for messages that name it.
        std::vector<std::size_t> numbers;
        for (std::size_t i = 0; i < text.size(); ++i) {
            numbers.push_back(text.fileLineNumber(i));
        }
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST(TextFileTextLines, KeepsItsViewsWhenMovedAndDecoded) {
    // Short texts, which a std::string would keep inside itself and move.
    TextLines text(std::vector<char>{'A', '\n', 'B'});
    TextLines moved = std::move(text);
    EXPECT_EQ(moved.copies(), (Lines{"A", "B"}));

    const std::string utf8 = "NAME: J\xC3\xA4rvinen\n\0\nQSO: x\n"s;
    TextLines decoded = fromUtf8IfUtf8(TextLines(std::vector<char>(utf8.begin(), utf8.end())));
    EXPECT_EQ(decoded.copies(), (Lines{"NAME: J\xE4rvinen", "QSO: x"}));
    EXPECT_EQ(decoded.unreadable(), (std::vector<UnreadableLine>{{2, 1}}));

    const TextLines built(Lines{"START-OF-LOG: 3.0", "", "END-OF-LOG:"});
    EXPECT_EQ(built.joined(), "START-OF-LOG: 3.0\r\n\r\nEND-OF-LOG:\r\n");
}

TEST(TextFileJoinLines, EndsEveryLineWithCrLf) {
    EXPECT_EQ(joinLines({}), "");
    EXPECT_EQ(joinLines({""}), "\r\n");
    EXPECT_EQ(joinLines({"START-OF-LOG: 3.0", "", "END-OF-LOG:"}),
              "START-OF-LOG: 3.0\r\n\r\nEND-OF-LOG:\r\n");
    const Lines lines = {"CALLSIGN: OH8XYZ", "  ", "SOAPBOX: \xE4"};
    EXPECT_EQ(splitLines(joinLines(lines)), lines);
}

class TextFileOnDisk : public TempFolderTest {
protected:
    template <typename Action>
    static void expectError(Action action, const std::string& message, MessageEncoding encoding) {
        try {
            action();
            ADD_FAILURE() << "no error, expected " << message;
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), message);
            EXPECT_EQ(error.encoding(), encoding);
        }
    }
};

TEST_F(TextFileOnDisk, ReadsTheLinesOfAFile) {
    put(path("a.log"), "START-OF-LOG: 3.0\r\nCALLSIGN: OH8XYZ\nEND-OF-LOG:");
    EXPECT_EQ(readTextFile(path("a.log")),
              (Lines{"START-OF-LOG: 3.0", "CALLSIGN: OH8XYZ", "END-OF-LOG:"}));
    put(path("empty.log"), "");
    EXPECT_EQ(readTextFile(path("empty.log")), Lines{});
}

TEST_F(TextFileOnDisk, ReadsTheStartOfAFile) {
    put(path("a.log"), "START-OF-LOG: 3.0\r\n");
    EXPECT_EQ(readFileStart(path("a.log"), 0), "");
    EXPECT_EQ(readFileStart(path("a.log"), 5), "START");
    EXPECT_EQ(readFileStart(path("a.log"), 100), "START-OF-LOG: 3.0\r\n");
    expectError([&] { readFileStart(path("missing.log"), 5); },
                "Cannot open file " + path("missing.log"), MessageEncoding::Utf8);
}

TEST_F(TextFileOnDisk, ReadingAMissingFileOrAFolderFails) {
    expectError([&] { readTextFile(path("missing.log")); },
                "Cannot open file " + path("missing.log"), MessageEncoding::Utf8);
    fs::create_directory(filePath(path("Bak.log")));
    expectError([&] { readTextFile(path("Bak.log")); }, "Cannot open file " + path("Bak.log"),
                MessageEncoding::Utf8);
    // The name is reported exactly as it was passed.
    expectError([&] { readTextFile("no such folder/x.log"); },
                "Cannot open file no such folder/x.log", MessageEncoding::Utf8);
}

TEST_F(TextFileOnDisk, WritesLinesWithCrLfAndReplacesTheOldFile) {
    writeTextFile(path("new.log"), {});
    EXPECT_EQ(contents(path("new.log")), "");
    writeTextFile(path("new.log"), {""});
    EXPECT_EQ(contents(path("new.log")), "\r\n");

    put(path("old.log"), "a much longer old content that must vanish entirely\r\n");
#ifndef _WIN32
    ::chmod(path("old.log").c_str(), 0640);
#endif
    writeTextFile(path("old.log"), {"START-OF-LOG: 3.0", "NAME: \xE4"});
    EXPECT_EQ(contents(path("old.log")), "START-OF-LOG: 3.0\r\nNAME: \xE4\r\n");
#ifndef _WIN32
    // Windows files have no mode: a new file takes its folder's permissions there.
    struct stat status {};
    ASSERT_EQ(::stat(path("old.log").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
#endif
    EXPECT_EQ(folderEntries(), (Lines{"new.log", "old.log"}));
}

TEST_F(TextFileOnDisk, WritesThroughASymbolicLink) {
#ifdef _WIN32
    GTEST_SKIP() << "making a symbolic link on Windows takes administrator rights";
#endif
    put(path("real.log"), "old\r\n");
    fs::create_symlink(path("real.log"), path("link.log"));
    writeTextFile(path("link.log"), {"new"});
    EXPECT_TRUE(fs::is_symlink(path("link.log")));
    EXPECT_EQ(contents(path("real.log")), "new\r\n");
}

TEST_F(TextFileOnDisk, CannotCreateFileLeavesTheTargetAlone) {
    const std::string missingFolder = path("missing/x.log");
    expectError([&] { writeTextFile(missingFolder, {"A"}); }, "Cannot create file " + missingFolder,
                MessageEncoding::Utf8);

    fs::create_directory(filePath(path("folder.log")));
    expectError([&] { writeTextFile(path("folder.log"), {"A"}); },
                "Cannot create file " + path("folder.log"), MessageEncoding::Utf8);
    EXPECT_TRUE(fs::is_directory(filePath(path("folder.log"))));
    EXPECT_EQ(folderEntries(), Lines{"folder.log"});
}

TEST_F(TextFileOnDisk, CannotCreateFileOverAReadOnlyFile) {
    put(path("ro.log"), "kept\r\n");
    // On Windows this sets the file's read-only attribute, which binds every user.
    fs::permissions(filePath(path("ro.log")),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#ifndef _WIN32
    if (std::ofstream(filePath(path("ro.log")), std::ios::app).is_open()) {
        GTEST_SKIP() << "this user may write read-only files";
    }
#endif
    expectError([&] { writeTextFile(path("ro.log"), {"A"}); },
                "Cannot create file " + path("ro.log"), MessageEncoding::Utf8);
    EXPECT_EQ(contents(path("ro.log")), "kept\r\n");
    EXPECT_EQ(folderEntries(), Lines{"ro.log"});
}

TEST_F(TextFileOnDisk, CannotCreateFileInAWriteProtectedFolder) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows protects folders by access lists alone, which Wine does not keep";
#else
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    put(path("Bak.log"), "kept\r\n");
    ::chmod(folder_.c_str(), 0555);
    expectError([&] { writeTextFile(path("Bak.log"), {"A"}); },
                "Cannot create file " + path("Bak.log"), MessageEncoding::Utf8);
    ::chmod(folder_.c_str(), 0755);
    EXPECT_EQ(contents(path("Bak.log")), "kept\r\n");
    EXPECT_EQ(folderEntries(), Lines{"Bak.log"});
#endif
}

TEST_F(TextFileOnDisk, FullDiskIsSaidAndKeepsTheOldFile) {
    put(path("Bak.log"), "old content\r\n");
    for (std::size_t cut : {0u, 5u}) {
        SCOPED_TRACE(cut);
        expectError(
            [&] {
                TextFileWriter(cut).write(path("Bak.log"), {"START-OF-LOG: 3.0", "END-OF-LOG:"});
            },
            "The disk is full: " + path("Bak.log") +
                " was not written, and the file as it was before is intact",
            MessageEncoding::Utf8);
        EXPECT_EQ(contents(path("Bak.log")), "old content\r\n");
        EXPECT_EQ(folderEntries(), Lines{"Bak.log"});
    }
    // A text that fits below the limit is written in full.
    TextFileWriter(100).write(path("Bak.log"), {"short"});
    EXPECT_EQ(contents(path("Bak.log")), "short\r\n");
}

}  // namespace
}  // namespace kobalog
