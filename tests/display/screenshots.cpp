// Takes a picture of each page of the real program's window on a virtual X server, with a sample
// log loaded as the backup it reads at start, one of the open "File" menu and one of the log
// check's list of findings.
//
// Usage: kobalog_screenshots SAMPLE_LOG OUTPUT_FOLDER

#include <X11/keysym.h>

#include <QImage>
#include <array>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "x_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The grid on "Log input" takes Ctrl+Tab for itself, so the walk starts on "Data input" (a click on
// the first tab, which always begins at the left edge) and goes backwards with Ctrl+Shift+Tab.
constexpr int kFirstTabX = 12;
constexpr int kTabRowY = 30;
// The "File" title of the menu bar, at the window's top left corner.
constexpr int kFileMenuX = 18;
constexpr int kFileMenuY = 10;
constexpr const char* kFileMenuFile = "screenshot-file-menu.png";
constexpr const char* kLogCheckFile = "screenshot-log-check.png";
constexpr std::array<const char*, 4> kPageFiles = {
    "screenshot-data-input.png",
    "screenshot-score.png",
    "screenshot-cabrillo-log.png",
    "screenshot-log-input.png",
};

// The window once two pictures in a row agree, so that a page is not caught half painted.
QImage settledPicture(const display::VirtualDisplay& screen, Window window) {
    std::vector<std::uint32_t> previous;
    int width = 0;
    int height = 0;
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::this_thread::sleep_for(150ms);
        std::vector<std::uint32_t> pixels = screen.capture(window, width, height);
        if (pixels == previous) {
            break;
        }
        previous = std::move(pixels);
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = 0xFF000000u | previous[static_cast<std::size_t>(y * width + x)];
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SAMPLE_LOG OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path sample = fs::absolute(argv[1]);
    const fs::path output = fs::absolute(argv[2]);
    try {
        display::VirtualDisplay screen(KOBALOG_XVFB, "1024x768x24");
        display::TempFolder work("kobalog-screenshots");
        display::TempFolder runtime("kobalog-runtime");
        fs::copy_file(sample, work.path() / "Bak.log");
        display::ChildProcess program({KOBALOG_PROGRAM}, work.path(),
                                      screen.programEnvironment(runtime.path()));
        const auto window = screen.waitForWindow("Kobalog  V0.75 beta", 60s);
        if (!window) {
            std::fprintf(stderr, "the window did not show\n");
            return 1;
        }
        screen.focus(*window);
        QImage before = settledPicture(screen, *window);
        for (std::size_t i = 0; i < kPageFiles.size(); ++i) {
            if (i == 0) {
                screen.click(*window, kFirstTabX, kTabRowY);
            } else {
                screen.pressKey(*window, XK_Tab, ControlMask | ShiftMask);
            }
            const QImage picture = settledPicture(screen, *window);
            if (picture == before) {
                std::fprintf(stderr, "the page did not change for %s\n", kPageFiles[i]);
                return 1;
            }
            const fs::path file = output / kPageFiles[i];
            if (!picture.save(QString::fromStdString(file.string()))) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                return 1;
            }
            std::printf("%s\n", file.c_str());
            before = picture;
        }
        // The open menu is a window of its own over the main window: the picture is the screen's,
        // cut to the main window's place.
        screen.click(*window, kFileMenuX, kFileMenuY);
        int left = 0;
        int top = 0;
        Window child = 0;
        XTranslateCoordinates(screen.connection(), *window, DefaultRootWindow(screen.connection()),
                              0, 0, &left, &top, &child);
        const QImage menu = settledPicture(screen, DefaultRootWindow(screen.connection()))
                                .copy(left, top, before.width(), before.height());
        const fs::path menuFile = output / kFileMenuFile;
        if (menu == before || !menu.save(QString::fromStdString(menuFile.string()))) {
            std::fprintf(stderr, "no picture of the open menu in %s\n", menuFile.c_str());
            return 1;
        }
        std::printf("%s\n", menuFile.c_str());
        screen.pressKey(*window, XK_Escape, 0);
        // The log check's list of findings below the log sheet, which the walk ended on.
        screen.pressKey(*window, XK_F7, 0);
        const QImage check = settledPicture(screen, *window);
        const fs::path checkFile = output / kLogCheckFile;
        if (check == before || !check.save(QString::fromStdString(checkFile.string()))) {
            std::fprintf(stderr, "no picture of the log check in %s\n", checkFile.c_str());
            return 1;
        }
        std::printf("%s\n", checkFile.c_str());
        screen.requestClose(*window);
        if (!program.waitForExit(30s)) {
            std::fprintf(stderr, "the program did not end after the close request\n");
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
