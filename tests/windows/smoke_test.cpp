// The Windows build against the Debian build on one virtual X server: each program is started in
// a folder whose name has a space and an Ä, with the sample log as its Bak.log, saves the log as
// Cabrillo and exports it as ADIF through its own file dialogs, and is closed. Both folders must
// then hold the same files with the same bytes, but for the ADIF's time of creation.
//
// Usage: kobalog_windows_smoke LINUX_PROGRAM WINDOWS_PROGRAM SAMPLE_LOG
// The Windows program runs under `wine` with the windows platform plugin, in the Wine prefix the
// environment names.

#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "x_session.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Files folderFiles(const fs::path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = contents(entry.path());
        }
    }
    return files;
}

// Waits until the folder holds a file with this extension.
bool waitForFile(const fs::path& folder, const std::string& extension, const std::string& except,
                 std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == extension && entry.path().filename() != except) {
                return true;
            }
        }
        std::this_thread::sleep_for(200ms);
    }
    return false;
}

const std::string kTitle = "Kobalog  V" KOBALOG_VERSION " beta";

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A key with Ctrl or Alt. Wine keeps its own state of the modifier keys and reads no event's
// state, so they are pressed and released as keys of their own around the key.
void pressChord(const display::VirtualDisplay& screen, Window window, unsigned long keysym,
                unsigned long modifierKey, unsigned int modifierMask) {
    screen.sendKey(window, modifierKey, 0, true);
    screen.pressKey(window, keysym, modifierMask);
    screen.sendKey(window, modifierKey, modifierMask, false);
}

// Accepts the file the dialog of this title proposes.
void acceptDialog(const display::VirtualDisplay& screen, const std::string& title) {
    const auto dialog = screen.waitForWindow(title, 60s);
    if (!dialog) {
        throw Failure("no dialog \"" + title + "\" showed");
    }
    // The dialog takes keys once it has laid out its fields.
    std::this_thread::sleep_for(2s);
    screen.focus(*dialog);
    screen.pressKey(*dialog, XK_Return, 0);
    // Until the dialog has gone, its owner is disabled, and Wine drops a close request to a
    // disabled window as Windows does: the next step waits for it.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (screen.isViewable(*dialog)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            throw Failure("the dialog \"" + title + "\" did not close");
        }
        std::this_thread::sleep_for(200ms);
    }
}

// Runs one program through the whole round; returns the seconds until its window showed.
double runProgram(const display::VirtualDisplay& screen, const char* name,
                  const std::vector<std::string>& argv,
                  const std::vector<std::string>& environment, const fs::path& folder,
                  const std::string& title) {
    const auto start = std::chrono::steady_clock::now();
    display::ChildProcess program(argv, folder, environment);
    const auto window = screen.waitForWindow(title, 180s);
    if (!window) {
        throw Failure("no window \"" + title + "\" showed");
    }
    const double started = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Told at once, so that the start time shows even when a later step fails.
    std::printf("%s build: window after %.1f s\n", name, started);
    std::fflush(stdout);
    std::this_thread::sleep_for(2s);

    screen.focus(*window);
    pressChord(screen, *window, XK_s, XK_Control_L, ControlMask);
    acceptDialog(screen, "Save Cabrillo Log");
    if (!waitForFile(folder, ".log", "Bak.log", 60s)) {
        throw Failure("no Cabrillo file was saved");
    }

    // File, then Export ADIF..., the sixth entry.
    std::this_thread::sleep_for(1s);
    screen.focus(*window);
    pressChord(screen, *window, XK_f, XK_Alt_L, Mod1Mask);
    std::this_thread::sleep_for(1s);
    for (int i = 0; i < 5; ++i) {
        screen.pressKey(*window, XK_Down, 0);
    }
    screen.pressKey(*window, XK_Return, 0);
    acceptDialog(screen, "Export ADIF");
    if (!waitForFile(folder, ".adi", "", 60s)) {
        throw Failure("no ADIF file was exported");
    }
    // The sample has QSOs that ADIF cannot hold as they stand; a box names them.
    acceptDialog(screen, "Kobalog");

    screen.requestClose(*window);
    if (!program.waitForExit(60s)) {
        throw Failure("the program did not end after the close request");
    }
    return started;
}

// The ADIF header's time of creation differs between two runs.
std::string withoutCreationTime(const std::string& bytes) {
    static const std::regex stamp("<CREATED_TIMESTAMP:15>[0-9]{8} [0-9]{6}");
    return std::regex_replace(bytes, stamp, "<CREATED_TIMESTAMP:15>");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LINUX_PROGRAM WINDOWS_PROGRAM SAMPLE_LOG\n", argv[0]);
        return 2;
    }
    try {
        display::VirtualDisplay screen(KOBALOG_XVFB, "1024x768x24");
        display::TempFolder root("kobalog-smoke");
        display::TempFolder runtime("kobalog-runtime");
        const std::vector<std::string> base = screen.programEnvironment(runtime.path());
        std::vector<std::string> windows = base;
        // Wine hands a Windows program no QT_ variable, but a WINEQT_ one without its WINE.
        windows.push_back("WINEQT_QPA_PLATFORM=windows");

        struct Run {
            const char* name;
            std::vector<std::string> argv;
            std::vector<std::string> environment;
            fs::path folder;
            double started = 0;
        };
        Run runs[] = {{"Debian", {argv[1]}, base, root.path() / "M\xC3\xA4kel\xC3\xA4 logs" / "Debian"},
                      {"Windows", {"wine", argv[2]}, windows,
                       root.path() / "M\xC3\xA4kel\xC3\xA4 logs" / "Windows"}};
        for (Run& run : runs) {
            fs::create_directories(run.folder);
            fs::copy_file(argv[3], run.folder / "Bak.log");
            run.started = runProgram(screen, run.name, run.argv, run.environment, run.folder, kTitle);
        }

        Files debian = folderFiles(runs[0].folder);
        Files windowsFiles = folderFiles(runs[1].folder);
        int status = 0;
        for (auto& [name, bytes] : debian) {
            const auto other = windowsFiles.find(name);
            if (other == windowsFiles.end()) {
                std::fprintf(stderr, "the Windows build wrote no %s\n", name.c_str());
                status = 1;
            } else if (withoutCreationTime(other->second) != withoutCreationTime(bytes)) {
                std::fprintf(stderr, "%s differs between the builds\n", name.c_str());
                status = 1;
            } else {
                std::printf("%s: the same %zu bytes\n", name.c_str(), bytes.size());
            }
        }
        for (const auto& [name, bytes] : windowsFiles) {
            if (!debian.contains(name)) {
                std::fprintf(stderr, "only the Windows build wrote %s\n", name.c_str());
                status = 1;
            }
        }
        return status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
