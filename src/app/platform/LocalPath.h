#pragma once

#include <QString>
#include <string>

// Returns the path the core's file calls take for a file name of Qt: the file system's own 8-bit
// form of it, UTF-8 on Windows.
std::string localPath(const QString& fileName);
