// Starts a program on a virtual X server, waits until Kobalog's main window shows, then asks it
// to close as a window manager does and waits for the program to end. Used by the package test
// to start the installed program.
//
// Usage: kobalog_window_check WORKING_FOLDER PROGRAM [NAME=VALUE...]
// The settings are added to the program's environment; the program is looked up in its PATH.

#include <sys/wait.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "x_session.h"

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WORKING_FOLDER PROGRAM [NAME=VALUE...]\n", argv[0]);
        return 2;
    }
    try {
        display::VirtualDisplay screen(KOBALOG_XVFB, "1024x768x24");
        display::TempFolder runtime("kobalog-runtime");
        std::vector<std::string> environment = screen.programEnvironment(runtime.path());
        environment.insert(environment.end(), argv + 3, argv + argc);
        display::ChildProcess program({argv[2]}, argv[1], environment);
        // Starting Qt under AddressSanitizer on a busy machine takes a while.
        const auto window = screen.waitForWindow("Kobalog  V" KOBALOG_VERSION " beta", 90s);
        if (!window) {
            std::fprintf(stderr, "no Kobalog window showed\n");
            return 1;
        }
        std::printf("the window showed\n");
        screen.requestClose(*window);
        const auto status = program.waitForExit(60s);
        if (!status) {
            std::fprintf(stderr, "the program did not end after the close request\n");
            return 1;
        }
        if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
            std::fprintf(stderr, "the program ended with status %d\n", *status);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
