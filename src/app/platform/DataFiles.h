#pragma once

#include <QString>

// Where a field data file of contest loggers (cty.dat, MASTER.SCP) is looked for. On Debian it
// is the hamradio-files package's folder; Windows has none, so there it is kobalog.exe's own
// folder, then the user's data folder (%APPDATA%\Kobalog). Returns the first place that holds
// the file, or the first place of all when none does.
QString fieldDataFile(const QString& name);
