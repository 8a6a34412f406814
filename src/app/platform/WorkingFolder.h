#pragma once

#include <QString>

// The folder Kobalog works in (Bak.log, the replaced-log history, the proposed file names) when
// it was started in `current`: that folder, as on Linux, unless it is the folder of an installed
// copy, which holds the program and is no place for the user's logs; then `documents`\Kobalog.
// A portable copy works where it was unpacked.
QString workingFolderFor(const QString& current, const QString& programFolder, bool installedCopy,
                         const QString& documents);

// Moves into the working folder Windows' ways ask for, creating Documents\Kobalog when it is
// chosen; on Linux the menu entry's command has already done so. An installed copy has its
// uninstaller beside it.
void enterWorkingFolder();

// The uninstaller's name beside an installed kobalog.exe.
inline constexpr const char* kUninstallerName = "Uninstall Kobalog.exe";
