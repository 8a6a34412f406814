#pragma once

#include <QString>

// The window's caption and the About window's line: the name and the project's one version.
QString programCaption();
