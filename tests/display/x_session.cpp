/*
 * Starts a virtual X server and other programs as child processes, and drives their windows with
 * plain Xlib requests. The VirtualDisplay constructor launches the server through ChildProcess,
 * learns the display number over a pipe and opens the connection that the window methods share. A
 * caller takes a Window from waitForWindow and passes it to the other methods. Those that send
 * input only flush their requests, so the caller follows the program's reaction with isViewable or
 * waitForExit.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace display {

namespace {

constexpr auto kPollInterval = 20ms;

// Reads errno, so it must be called before another library call can overwrite the failed call's
// value.
std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

// The window's title as a window manager reads it: the UTF-8 _NET_WM_NAME, else WM_NAME.
std::string windowTitle(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length counts 32-bit units, so up to 1024 * 4 = 4096 bytes are read. A window without
    // the property leaves data null and goes on to WM_NAME.
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8String, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

// Searches depth first below parent, which is not tested itself; each child is checked before its
// own subtree. A hidden window with the right title is passed over, but its children are still
// searched.
std::optional<Window> findWindow(Display* display, Window parent, const std::string& title) {
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count)) {
        return std::nullopt;
    }
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (windowTitle(display, children[i]) == title &&
            XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable) {
            found = children[i];
        } else {
            found = findWindow(display, children[i], title);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// A window that vanished between two requests is no error for us: report it as absent.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

// Number of zero bits below the mask's lowest set bit: 0xFF00 gives 8. An empty mask gives 0;
// without the test for it the loop would never end.
int shiftOf(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

}  // namespace

TempFolder::TempFolder(const std::string& prefix) {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw failure("mkdtemp");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::filesystem::path& workingFolder,
                           const std::vector<std::string>& environment, int inheritedFd) {
    std::vector<char*> arguments;
    for (const std::string& argument : argv) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    // Noted before the fork because the death signal covers only a parent that dies after prctl.
    // If it died earlier, getppid gives another process and the child ends itself.
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0) {
        throw failure("fork");
    }
    // Only the child goes on from here. Its failures reach the caller as exit codes: 126 before
    // execvp, 127 when execvp fails.
    if (pid_ > 0) {
        return;
    }
    // The child goes with the test, even when the test itself is killed.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
        ::_exit(126);
    }
    // Close-on-exec is cleared in the child alone, so this descriptor survives execvp while the
    // parent's own copy is unchanged.
    if (inheritedFd >= 0) {
        ::fcntl(inheritedFd, F_SETFD, 0);
    }
    if (::chdir(workingFolder.c_str()) != 0) {
        ::_exit(126);
    }
    for (const std::string& setting : environment) {
        const std::size_t equals = setting.find('=');
        const std::string name = setting.substr(0, equals);
        // The first '=' splits the setting, so a value may hold more of them. "DISPLAY=:5" has it
        // at index 7 and sets ":5"; in "DISPLAY=" 7 + 1 is the whole length, and the variable is
        // removed.
        if (equals + 1 == setting.size()) {
            ::unsetenv(name.c_str());
        } else {
            ::setenv(name.c_str(), setting.c_str() + equals + 1, 1);
        }
    }
    ::execvp(arguments[0], arguments.data());
    ::_exit(127);
}

ChildProcess::~ChildProcess() {
    terminate();
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // A successful waitpid reaps the child and cannot be repeated, so the status is kept for later
    // calls. It is the raw wait status: exit code 3 arrives as 768 and needs WEXITSTATUS. Even a
    // zero timeout checks once.
    while (!status_) {
        int status = 0;
        const pid_t result = ::waitpid(pid_, &status, WNOHANG);
        if (result == pid_) {
            status_ = status;
        } else if (result < 0 && errno != EINTR) {
            throw failure("waitpid");
        } else if (std::chrono::steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(kPollInterval);
        }
    }
    return status_;
}

void ChildProcess::terminate() {
    // Once the child is reaped, the system may give its number to another process, so no signal
    // may be sent after status_ is set.
    if (pid_ <= 0 || status_) {
        return;
    }
    ::kill(pid_, SIGTERM);
    if (!waitForExit(5s)) {
        ::kill(pid_, SIGKILL);
        waitForExit(5s);
    }
}

VirtualDisplay::VirtualDisplay(const std::string& serverProgram, const std::string& screenSize) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        throw failure("pipe");
    }
    // With -displayfd the server takes the first free display number and writes it when ready.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{serverProgram, "-displayfd", std::to_string(ready[1]), "-screen",
                                 "0", screenSize, "-nolisten", "tcp", "-noreset"},
        std::filesystem::current_path(), std::vector<std::string>{}, ready[1]);
    ::close(ready[1]);
    // The parent's write end has to be closed before this loop: only then does a server that ends
    // without writing make read return 0, instead of leaving it waiting forever. "5" and a newline
    // give the name ":5".
    std::string number;
    char c = 0;
    ssize_t count = 0;
    while ((count = ::read(ready[0], &c, 1)) == 1 && c != '\n') {
        number += c;
    }
    ::close(ready[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + number;
    connection_ = XOpenDisplay(name_.c_str());
    if (connection_ == nullptr) {
        throw std::runtime_error("cannot connect to Xvfb on " + name_);
    }
    // The handler holds for the whole process. Xlib's default one ends the program on an error
    // such as BadWindow; with this one a failed query returns zero or null.
    XSetErrorHandler(ignoreXErrors);
}

VirtualDisplay::~VirtualDisplay() {
    // Closed before the members are destroyed and server_ ends the server, so that Xlib never
    // closes a connection whose server has gone.
    if (connection_ != nullptr) {
        XCloseDisplay(connection_);
    }
}

std::vector<std::string> VirtualDisplay::programEnvironment(
    const std::filesystem::path& runtimeFolder) const {
    return {"DISPLAY=" + name_, "QT_QPA_PLATFORM=xcb",
            "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent",
            "XDG_RUNTIME_DIR=" + runtimeFolder.string()};
}

std::optional<Window> VirtualDisplay::waitForWindow(const std::string& title,
                                                    std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (auto window = findWindow(connection_, DefaultRootWindow(connection_), title)) {
            return window;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool VirtualDisplay::isViewable(Window window) const {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(connection_, window, &attributes) &&
           attributes.map_state == IsViewable;
}

void VirtualDisplay::requestClose(Window window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window. Whether it
    // then closes is that program's choice.
    XSendEvent(connection_, window, False, NoEventMask, &event);
    XFlush(connection_);
}

void VirtualDisplay::focus(Window window) const {
    XRaiseWindow(connection_, window);
    // X refuses the focus to a window that is not viewable, and ignoreXErrors hides that, so the
    // window must be showing by now.
    XSetInputFocus(connection_, window, RevertToPointerRoot, CurrentTime);
    XFlush(connection_);
}

void VirtualDisplay::sendKey(Window window, unsigned long keysym, unsigned int modifiers,
                             bool press) const {
    XEvent event{};
    event.xkey.display = connection_;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(connection_);
    event.xkey.subwindow = None;
    event.xkey.time = CurrentTime;
    event.xkey.x = event.xkey.y = event.xkey.x_root = event.xkey.y_root = 1;
    event.xkey.state = modifiers;
    // The event carries a keycode, which the receiver turns back into a symbol using state. A
    // capital letter therefore needs ShiftMask in modifiers; its keysym alone does not bring it.
    event.xkey.keycode = XKeysymToKeycode(connection_, keysym);
    event.xkey.same_screen = True;
    event.type = press ? KeyPress : KeyRelease;
    XSendEvent(connection_, window, True, press ? KeyPressMask : KeyReleaseMask, &event);
    XFlush(connection_);
}

void VirtualDisplay::pressKey(Window window, unsigned long keysym, unsigned int modifiers) const {
    sendKey(window, keysym, modifiers, true);
    sendKey(window, keysym, modifiers, false);
}

void VirtualDisplay::click(Window window, int x, int y) const {
    XEvent event{};
    event.xbutton.display = connection_;
    event.xbutton.window = window;
    event.xbutton.root = DefaultRootWindow(connection_);
    event.xbutton.subwindow = None;
    event.xbutton.time = CurrentTime;
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.button = Button1;
    event.xbutton.same_screen = True;
    event.type = ButtonPress;
    XSendEvent(connection_, window, True, ButtonPressMask, &event);
    event.type = ButtonRelease;
    // state tells the buttons as they were just before the event: none for the press, button 1 for
    // the release.
    event.xbutton.state = Button1Mask;
    XSendEvent(connection_, window, True, ButtonReleaseMask, &event);
    XFlush(connection_);
}

std::vector<std::uint32_t> VirtualDisplay::capture(Window window, int& width, int& height) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(connection_, window, &attributes)) {
        throw std::runtime_error("the window is gone");
    }
    width = attributes.width;
    height = attributes.height;
    // The server refuses to read a window that is hidden or reaches beyond the screen; the result
    // is then null, with width and height already set.
    XImage* image = XGetImage(connection_, window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("cannot read the window's pixels");
    }
    const int redShift = shiftOf(image->red_mask);
    const int greenShift = shiftOf(image->green_mask);
    const int blueShift = shiftOf(image->blue_mask);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const auto channel = [&](unsigned long mask, int shift) {
                return static_cast<std::uint32_t>((pixel & mask) >> shift) & 0xFF;
            };
            // The masks come from the image, so the server's channel order does not matter. With a
            // red mask of 0xFF0000, the pixel 0x336699 gives 0x33 after a shift of 16. Point (x,
            // y) ends at index y * width + x.
            pixels.push_back(channel(image->red_mask, redShift) << 16 |
                             channel(image->green_mask, greenShift) << 8 |
                             channel(image->blue_mask, blueShift));
        }
    }
    XDestroyImage(image);
    return pixels;
}

}  // namespace display
