#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class Interaction;
class LogSheetModel;
class LogSheetView;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QWidget;

// The "Import ADIF..." command: reads a logbook's ADIF file off the event loop, asks which
// contest and day when the file holds several, and puts those QSOs on the log sheet as one step
// that undo takes back, with the contest, mode and date they were made in.
class AdifImport {
    Q_DECLARE_TR_FUNCTIONS(AdifImport)

public:
    // The controls the import sets besides the sheet.
    struct Controls {
        QComboBox* contest;
        QLabel* mode;
        QLineEdit* defaultReport;
        QLineEdit* callsign;
        QLineEdit* operators;
        QDateEdit* datePicker;
    };
    // What the window does around the import.
    struct Hooks {
        // Keeps the sheet about to be replaced in the history; false: the sheet must stay.
        std::function<bool()> keepSheet;
        // Shows the contest date text.
        std::function<void(const QString&)> setContestDate;
        // After the contest, mode or callsign changed: the log name and the multiplier table.
        std::function<void()> contestChanged;
    };

    AdifImport(QWidget& window, Interaction& interaction, LogSheetModel& model, LogSheetView& view,
               Controls controls, Hooks hooks);

    // Asks for the file and imports it. Throws kobalog::Error, changing nothing, when the file
    // cannot be read or is no ADIF file.
    void run();

private:
    QWidget& window_;
    Interaction& interaction_;
    LogSheetModel& model_;
    LogSheetView& view_;
    Controls controls_;
    Hooks hooks_;
    QString lastFile_;
};
