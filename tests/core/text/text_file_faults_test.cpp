// Saving a log while things go wrong: the disk refuses bytes part way, or the process is killed
// outright. Either way the file holds a whole log, the old one or the new one, never a mix.

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core_test_support.h"
#include "formats/replaced_logs.h"
#include "text/error.h"
#include "text/text_file.h"

namespace kobalog {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A log of `count` QSO lines; `call` tells two logs apart in every line.
Lines generatedLog(int count, const std::string& call) {
    Lines lines = {"START-OF-LOG: 3.0", "CONTEST: KALAKUKKOKILPAILU CW", "CALLSIGN: OH7KBL"};
    lines.reserve(static_cast<std::size_t>(count) + 4);
    char line[128];
    for (int i = 0; i < count; ++i) {
        std::snprintf(
            line, sizeof line,
            "QSO:  %4d CW 2017-11-05 %02d%02d OH7KBL       599 %5d   PS %-12s 599 %5d   UU",
            3500 + i % 60, i / 60 % 24, i % 60, i % 100000, call.c_str(), i % 1000);
        lines.emplace_back(line);
    }
    lines.emplace_back("END-OF-LOG:");
    return lines;
}

using TextFileFaults = TempFolderTest;

TEST_F(TextFileFaults, WriteRefusedAtAnyByteLeavesTheTargetAsItWas) {
    const Lines newLog = generatedLog(20000, "OH2NEW");
    const std::string newBytes = joinLines(newLog);
    const std::string oldBytes = joinLines(generatedLog(15000, "OH2OLD"));
    const std::size_t size = newBytes.size();
    // The first byte, a page boundary, the middle, between the CR and the LF of the last line
    // end, and the very last byte.
    const std::size_t cuts[] = {0, 1, 4095, 4096, size / 2, size - 1 - 1, size - 1};
    for (bool targetExists : {true, false}) {
        for (std::size_t cut : cuts) {
            SCOPED_TRACE((targetExists ? "over an old log, cut after " : "new file, cut after ") +
                         std::to_string(cut));
            fs::remove(filePath(path("Bak.log")));
            if (targetExists) {
                put(path("Bak.log"), oldBytes);
            }
            const Lines entriesBefore = folderEntries();
            try {
                TextFileWriter(cut).write(path("Bak.log"), newLog);
                ADD_FAILURE() << "the save succeeded";
            } catch (const Error& error) {
                // A writer's limit is a full disk, and the message says so.
                EXPECT_EQ(std::string(error.what()),
                          "The disk is full: " + path("Bak.log") + " was not written" +
                              (targetExists ? ", and the file as it was before is intact" : ""));
                EXPECT_EQ(error.encoding(), MessageEncoding::Utf8);
            }
            EXPECT_EQ(folderEntries(), entriesBefore);
            if (targetExists) {
                EXPECT_TRUE(contents(path("Bak.log")) == oldBytes) << "the old log was changed";
            }
        }
    }
    // A disk that takes exactly the whole text is no failure.
    TextFileWriter(size).write(path("Bak.log"), newLog);
    EXPECT_TRUE(contents(path("Bak.log")) == newBytes);
}

// The history writes through the same writer, and removes old entries only once the new one is
// safely in place: a full history that cannot take a new log keeps every log it had.
TEST_F(TextFileFaults, HistoryWriteRefusedKeepsEveryEntry) {
    const std::string history = path("Kobalog history");
    const auto start = std::chrono::sys_days{std::chrono::year{2017} / 9 / 17};
    EXPECT_TRUE(errorMessageOf([&] {
                    keepReplacedLog(history, start, "OH7KBL", {"QSO"}, TextFileWriter(0));
                }).starts_with("The disk is full: "));
    EXPECT_FALSE(fs::exists(filePath(history))) << "the failed first entry left an empty folder";

    for (int i = 0; i < kReplacedLogLimit; ++i) {
        keepReplacedLog(history, start + std::chrono::minutes(i), "OH7KBL", generatedLog(3, "OLD"));
    }
    const Lines newLog = generatedLog(2000, "OH2NEW");
    const std::size_t size = joinLines(newLog).size();
    const auto entriesBefore = listReplacedLogs(history);
    ASSERT_EQ(entriesBefore.size(), std::size_t{kReplacedLogLimit});
    for (std::size_t cut : {std::size_t{0}, size / 2, size - 1}) {
        SCOPED_TRACE("cut after " + std::to_string(cut));
        EXPECT_TRUE(errorMessageOf([&] {
                        keepReplacedLog(history, start + std::chrono::hours{1}, "OH7KBL", newLog,
                                        TextFileWriter(cut));
                    }).starts_with("The disk is full: "));
        EXPECT_EQ(std::distance(fs::directory_iterator(filePath(history)), fs::directory_iterator()),
                  kReplacedLogLimit)
            << "a temporary file was left or an entry removed";
        EXPECT_EQ(listReplacedLogs(history), entriesBefore);
    }
    const std::string kept =
        keepReplacedLog(history, start + std::chrono::hours{1}, "OH7KBL", newLog);
    EXPECT_TRUE(contents(kept) == joinLines(newLog));
    EXPECT_EQ(listReplacedLogs(history).front(), entriesBefore[1]);
}

#ifdef _WIN32
// The child is this test program again, running SavingChildProcess.SavesTheLogItIsGiven alone: a
// process of its own that the test can end as abruptly as a crash or a power cut would.
constexpr const char* kChildTarget = "KOBALOG_SAVING_CHILD_TARGET";
constexpr const char* kChildLines = "KOBALOG_SAVING_CHILD_LINES";
constexpr const char* kChildStarted = "KOBALOG_SAVING_CHILD_STARTED";
constexpr int kChildQsos = 100000;

TEST(SavingChildProcess, SavesTheLogItIsGiven) {
    const char* target = std::getenv(kChildTarget);
    if (target == nullptr) {
        GTEST_SKIP() << "the child of the kill test, run by it alone";
    }
    HANDLE started = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, std::getenv(kChildStarted));
    const Lines lines = generatedLog(std::atoi(std::getenv(kChildLines)), "OH2NEW");
    ::SetEvent(started);
    writeTextFile(target, lines);
}

unsigned long processId() {
    return ::GetCurrentProcessId();
}

class SavingChild {
public:
    SavingChild(const std::string& target, const Lines& lines) {
        static int count = 0;
        const std::string event = "Local\\kobalog-saving-child-" +
                                  std::to_string(::GetCurrentProcessId()) + "-" +
                                  std::to_string(++count);
        HANDLE started = ::CreateEventA(nullptr, TRUE, FALSE, event.c_str());
        if (lines.size() != kChildQsos + 4 || started == nullptr) {
            throw std::runtime_error("the child writes generatedLog(kChildQsos, \"OH2NEW\")");
        }
        ::SetEnvironmentVariableA(kChildTarget, target.c_str());
        ::SetEnvironmentVariableA(kChildLines, std::to_string(kChildQsos).c_str());
        ::SetEnvironmentVariableA(kChildStarted, event.c_str());
        wchar_t program[MAX_PATH];
        ::GetModuleFileNameW(nullptr, program, MAX_PATH);
        std::wstring commandLine = L"\"" + std::wstring(program) +
                                   L"\" --gtest_filter=SavingChildProcess.SavesTheLogItIsGiven";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        const bool made = ::CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE,
                                           CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                                           &process_) != 0;
        ::SetEnvironmentVariableA(kChildTarget, nullptr);
        if (!made) {
            ::CloseHandle(started);
            throw std::runtime_error("the child did not start");
        }
        const HANDLE either[] = {started, process_.hProcess};
        const DWORD woken = ::WaitForMultipleObjects(2, either, FALSE, 60000);
        ::CloseHandle(started);
        if (woken != WAIT_OBJECT_0) {
            throw std::runtime_error("the child did not begin its save");
        }
        started_ = std::chrono::steady_clock::now();
    }
    SavingChild(const SavingChild&) = delete;
    SavingChild& operator=(const SavingChild&) = delete;
    ~SavingChild() {
        ::CloseHandle(process_.hThread);
        ::CloseHandle(process_.hProcess);
    }

    unsigned long pid() const { return process_.dwProcessId; }
    std::chrono::steady_clock::time_point started() const { return started_; }

    void kill() { ::TerminateProcess(process_.hProcess, 9); }

    // True when the child ended by itself, its save done.
    bool wait() {
        ::WaitForSingleObject(process_.hProcess, INFINITE);
        DWORD code = 1;
        ::GetExitCodeProcess(process_.hProcess, &code);
        return code == 0;
    }

private:
    PROCESS_INFORMATION process_{};
    std::chrono::steady_clock::time_point started_;
};
#else
unsigned long processId() {
    return static_cast<unsigned long>(::getpid());
}

// A child process that saves `lines` to `target`; the constructor returns once it has begun.
class SavingChild {
public:
    SavingChild(const std::string& target, const Lines& lines) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            throw std::runtime_error("pipe");
        }
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ < 0) {
            throw std::runtime_error("fork");
        }
        if (pid_ == 0) {
            ::close(pipeEnds[0]);
            const char go = 'g';
            if (::write(pipeEnds[1], &go, 1) != 1) {
                ::_exit(2);
            }
            try {
                writeTextFile(target, lines);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        char go = 0;
        const bool started = ::read(pipeEnds[0], &go, 1) == 1;
        ::close(pipeEnds[0]);
        if (!started) {
            throw std::runtime_error("the child did not start");
        }
        started_ = std::chrono::steady_clock::now();
    }

    unsigned long pid() const { return static_cast<unsigned long>(pid_); }
    std::chrono::steady_clock::time_point started() const { return started_; }

    void kill() { ::kill(pid_, SIGKILL); }

    // True when the child ended by itself, its save done.
    bool wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point started_;
};

#endif

TEST_F(TextFileFaults, SaveKilledAtAnyMomentLeavesTheWholeOldOrTheWholeNewLog) {
    const Lines newLog = generatedLog(100000, "OH2NEW");
    const std::string newBytes = joinLines(newLog);
    const std::string oldBytes = joinLines(generatedLog(20000, "OH2OLD"));
    const std::string target = path("Bak.log");

    // How long one save takes here, so that the kills spread over it.
    std::chrono::steady_clock::duration saveTime{};
    for (int run = 0; run < 2; ++run) {
        put(target, oldBytes);
        SavingChild child(target, newLog);
        ASSERT_TRUE(child.wait()) << "the save did not end well";
        saveTime = std::max(saveTime, std::chrono::steady_clock::now() - child.started());
        ASSERT_TRUE(contents(target) == newBytes);
    }

    // Most kills land during the save, a few about when it ends or after. The save over an old log
    // is the one that matters most; a save to a new file gets a few moments only.
    int oldSeen = 0;
    int newSeen = 0;
    int leftoversSeen = 0;
    for (bool targetExists : {true, false}) {
        const int momentsWithin = targetExists ? 28 : 4;
        const int momentsAfter = targetExists ? 4 : 1;
        for (int moment = 0; moment < momentsWithin + momentsAfter; ++moment) {
            const auto delay = saveTime * moment / momentsWithin;
            SCOPED_TRACE(
                (targetExists ? "over an old log" : "new file") + std::string(", kill after ") +
                std::to_string(std::chrono::duration<double, std::milli>(delay).count()) + " ms");
            fs::remove(filePath(target));
            if (targetExists) {
                put(target, oldBytes);
            }
            SavingChild child(target, newLog);
            std::this_thread::sleep_until(child.started() + delay);
            child.kill();
            child.wait();

            // The target is one whole log; anything else is a temporary file of the dead child.
            const std::regex leftover("\\.kobalog-" + std::to_string(child.pid()) +
                                      "-[0-9]+\\.tmp");
            for (const std::string& name : folderEntries()) {
                if (name == "Bak.log") {
                    continue;
                }
                EXPECT_TRUE(std::regex_match(name, leftover)) << "unexpected file " << name;
                ++leftoversSeen;
                fs::remove(filePath(path(name)));
            }
            if (!fs::exists(filePath(target))) {
                EXPECT_FALSE(targetExists) << "the old log vanished";
                ++oldSeen;
                continue;
            }
            const std::string bytes = contents(target);
            if (bytes == newBytes) {
                ++newSeen;
            } else if (targetExists && bytes == oldBytes) {
                ++oldSeen;
            } else {
                ADD_FAILURE() << "the log is neither the whole old nor the whole new one ("
                              << bytes.size() << " bytes)";
            }
        }
    }
    std::printf("save of %zu bytes: %.1f ms; after the kills %d old, %d new, %d temporary files\n",
                newBytes.size(), std::chrono::duration<double, std::milli>(saveTime).count(),
                oldSeen, newSeen, leftoversSeen);
    EXPECT_GT(oldSeen, 0) << "no kill landed during a save";

    // Temporary files left by a killed save stand in the way of no later save, even when they
    // bear this process's number (a number the system gave to a process before a restart).
    put(target, oldBytes);
    Lines leftovers;
    for (int n = 0; n < 50; ++n) {
        leftovers.push_back(".kobalog-" + std::to_string(processId()) + "-" + std::to_string(n) +
                            ".tmp");
        put(path(leftovers.back()), "left by a killed save " + std::to_string(n));
    }
    writeTextFile(target, newLog);
    EXPECT_TRUE(contents(target) == newBytes);
    for (int n = 0; n < 50; ++n) {
        EXPECT_EQ(contents(path(leftovers[static_cast<std::size_t>(n)])),
                  "left by a killed save " + std::to_string(n));
    }
}

}  // namespace
}  // namespace kobalog
