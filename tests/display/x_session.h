#pragma once

// Runs the real program on a virtual X server (Xvfb) and plays the window manager's part towards
// it: finds its window by title, asks it to close, types keys into it and reads its pixels.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace display {

using namespace std::chrono_literals;

// A folder made for the run and removed with all its content afterwards.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix);
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A child process; it is ended (SIGTERM, then SIGKILL) if still running when this object goes.
class ChildProcess {
public:
    // Starts `argv[0]` in `workingFolder` with the current environment plus `environment`
    // ("NAME=value"; "NAME=" alone removes the variable).
    ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& workingFolder,
                 const std::vector<std::string>& environment, int inheritedFd = -1);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    // The wait status once the process has ended within `timeout`, or nothing.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    void terminate();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Xvfb on the first free display number, with an open connection to it.
class VirtualDisplay {
public:
    // Starts the server program (the Xvfb binary) with a screen of this size and depth.
    VirtualDisplay(const std::string& serverProgram, const std::string& screenSize);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // ":N", for the DISPLAY variable of the programs shown on it.
    const std::string& name() const { return name_; }
    Display* connection() const { return connection_; }
    // Settings for a program shown here: this display, the X platform plugin, no session bus
    // (Qt's lookup of one leaks under AddressSanitizer) and a runtime folder of its own (0700).
    std::vector<std::string> programEnvironment(const std::filesystem::path& runtimeFolder) const;

    // The first viewable top-level window with this title, waited for up to `timeout`.
    std::optional<Window> waitForWindow(const std::string& title,
                                        std::chrono::milliseconds timeout) const;
    // Whether the window still exists and is shown.
    bool isViewable(Window window) const;
    // Sends the WM_DELETE_WINDOW request a window manager sends when the close button is clicked.
    void requestClose(Window window) const;
    // Gives the window the keyboard focus, as a window manager does when it is clicked.
    void focus(Window window) const;
    // Presses and releases a key (an X keysym) with modifier masks (ControlMask, ShiftMask).
    void pressKey(Window window, unsigned long keysym, unsigned int modifiers) const;
    // One half of a key stroke: pressed or released.
    void sendKey(Window window, unsigned long keysym, unsigned int modifiers, bool press) const;
    // Clicks the left mouse button at a point of the window.
    void click(Window window, int x, int y) const;
    // The window's pixels as 0xRRGGBB, row after row.
    std::vector<std::uint32_t> capture(Window window, int& width, int& height) const;

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
    Display* connection_ = nullptr;
};

}  // namespace display
