#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class Interaction;
class LogSheetModel;
class LogSheetView;
class StationEditor;
class QWidget;

// The "Import ADIF..." command: reads a logbook's ADIF file off the event loop, asks which
// contest and day when the file holds several, and puts those QSOs on the log sheet as one step
// that undo takes back, with the contest, mode and date they were made in.
class AdifImport {
    Q_DECLARE_TR_FUNCTIONS(AdifImport)

public:
    // What the window does around the import.
    struct Hooks {
        // Keeps the sheet about to be replaced in the history; false: the sheet must stay.
        std::function<bool()> keepSheet;
    };

    // The import sets the contest, the mode, the date and an empty callsign or operators field
    // of `station` besides the sheet.
    AdifImport(QWidget& window, Interaction& interaction, LogSheetModel& model, LogSheetView& view,
               StationEditor& station, Hooks hooks);

    // Asks for the file and imports it. Throws kobalog::Error, changing nothing, when the file
    // cannot be read or is no ADIF file.
    void run();

private:
    QWidget& window_;
    Interaction& interaction_;
    LogSheetModel& model_;
    LogSheetView& view_;
    StationEditor& station_;
    Hooks hooks_;
    QString lastFile_;
};
