/*
 * Prepares the application, claims the working folder and opens the main window only if the claim
 * is taken, otherwise exiting with 0. The folder is entered before the lock is made, because the
 * lock is built on the current path.
 */
#include <QDir>
#include <QIcon>

#include "platform/WorkingFolder.h"
#include "window/Application.h"
#include "window/FolderLock.h"
#include "widgets/Interaction.h"
#include "window/TForm1.h"
#include "texts/Translations.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    Translations::install(app, QLocale::system());
    // Lets the desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kobalog.Kobalog"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.kobalog.Kobalog")));
    enterWorkingFolder();
    DialogInteraction interaction;
    // Held until the window has written Bak.log at its close.
    FolderLock folderLock(QDir::currentPath());
    switch (folderLock.claim()) {
        case FolderLock::Claim::Taken:
            break;
        case FolderLock::Claim::OtherRaised:
            return 0;
        case FolderLock::Claim::OtherSilent:
            interaction.showInformation(nullptr, FolderLock::alreadyRunsText(QDir::currentPath()));
            return 0;
    }
    TForm1 form1(interaction);
    // The lock is declared before the window and so outlives it; form1 as context ends the
    // connection with the window.
    QObject::connect(&folderLock, &FolderLock::raiseRequested, &form1, [&form1] {
        // Clears only the minimized bit, so a maximized window comes back maximized.
        form1.setWindowState(form1.windowState() & ~Qt::WindowMinimized);
        form1.show();
        form1.raise();
        form1.activateWindow();
    });
    form1.show();
    return app.exec();
}
