#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "formats/cabrillo.h"
#include "sheet/log_sheet.h"
#include "text/clock.h"
#include "text/text_file.h"

class Interaction;
class QWidget;
class SaveFolder;

// The "Export ADIF..." command: asks for a file name and writes the log's QSOs there as ADIF, for
// the operator's general logbook.
class AdifExport {
    Q_DECLARE_TR_FUNCTIONS(AdifExport)

public:
    // What the export reads from the window at the moment of the command.
    struct Log {
        const kobalog::StationSetup& station;
        const kobalog::LogSheet& sheet;
        std::string defaultLogName;
    };

    // The export proposes its file in `saveFolder` and writes it with `fileWriter`.
    AdifExport(QWidget& window, Interaction& interaction, const SaveFolder& saveFolder,
               kobalog::TimeSource timeSource, const kobalog::TextFileWriter& fileWriter);

    // Asks for the file and writes it. Throws kobalog::Error when it cannot be written; after a
    // write, tells the operator which QSOs lost which field. Returns the file written, or nothing
    // when the operator chose none.
    QString run(const Log& log);

    // The file the dialog proposes: the default log name with ".adi", in the folder of the last
    // save or else the working folder.
    QString proposedFile(const std::string& defaultLogName) const;

private:
    QWidget& window_;
    Interaction& interaction_;
    const SaveFolder& saveFolder_;
    kobalog::TimeSource timeSource_;
    const kobalog::TextFileWriter& fileWriter_;
};
