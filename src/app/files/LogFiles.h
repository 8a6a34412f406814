#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/SaveFolder.h"
#include "formats/cabrillo.h"
#include "text/clock.h"
#include "text/text_file.h"

class Announcer;
class Interaction;
class LinesModel;
class LogSheetModel;
class LogSheetView;
class ReplacedLogKeeper;
class StationEditor;
class TypedRowsKeeper;
class QWidget;

// The log's files: "New", "Open...", "Open Previous Log..." and "Save As...", the backup Bak.log
// read at the start and written at the close, and the Cabrillo text that the "Cabrillo log"
// page shows and the files get (the last build, or the last file read).
class LogFiles : public QObject {
    Q_OBJECT
public:
    // The lines a load left out for a NUL byte, one sentence each in the program's language,
    // at most ten and then how many more.
    static QString unreadableLinesMessage(const std::vector<kobalog::UnreadableLine>& lines);

    // The backup in the working folder, read at the start and written at the close.
    static const QString kBackupName;

    LogFiles(QWidget& window, Interaction& interaction, StationEditor& station,
             LogSheetModel& model, LogSheetView& view, Announcer& announcer,
             const kobalog::TextFileWriter& fileWriter, kobalog::TimeSource now);
    ~LogFiles() override;

    const kobalog::TextLines& cabrilloText() const { return cabrilloText_; }
    LinesModel& cabrilloLines() { return *cabrilloLines_; }
    const SaveFolder& saveFolder() const { return saveFolder_; }
    // The file name "Save As..." proposes for the station setup as it stands now.
    std::string defaultLogName() const;

    // Builds the log into the Cabrillo text and numbers the rows that became QSO lines.
    void buildCabrilloLog();
    // Writes the Cabrillo text to the file. Throws the writer's errors.
    void saveCabrilloFile(const QString& fileName);
    // The log rendered apart from the Cabrillo text and the row numbers, which stay as they are.
    std::vector<std::string> renderedLog() const;

    void newLog();
    void open();
    void openPrevious();
    void saveAs();
    // Loads the file; throws, changing nothing, when it cannot be read or is no loadable log.
    void load(const QString& fileName);
    // Keeps the sheet about to be replaced in the history; false: the sheet must stay.
    bool keepSheetAsReplacedLog();

    // The start: Bak.log loaded (or kept in the history when it cannot be), then the typed rows
    // it could not hold put back.
    void startFromBackup(std::chrono::system_clock::time_point instant);
    // The close: Bak.log and the typed rows written. When that fails the operator is asked;
    // returns false when the window must stay open.
    bool backUpBeforeClose();

signals:
    // The sheet is about to hold the log of `fileName`; empty for "New".
    void sheetFileChanged(const QString& fileName);
    // A log was loaded (its QSOs on the sheet and its station data on the page); the sent region
    // of its first QSO when it has one.
    void logLoaded(const std::optional<QString>& sentRegion);
    // Another log (loaded or new) is on the sheet, its cursor set.
    void sheetReplaced();
    // "Save As..." wrote the log.
    void saved();

private:
    // A parsed log whose contest date the date picker can show.
    kobalog::ParsedLog readLoadableLog(const kobalog::TextLines& lines, const QString& fileName);
    kobalog::TextLines readLogFile(const QString& fileName) const;
    void applyLog(kobalog::TextLines lines, kobalog::ParsedLog log);
    QString damagedLinesMessage(const std::vector<kobalog::DamagedQsoLine>& damaged,
                                const std::vector<std::size_t>& lineNumbers,
                                const std::vector<int>& rows, bool first) const;
    void loadAfterKeepingTheSheet(const QString& fileName);
    // Keeps the file being replaced in the history, then writes the log to it. Throws the
    // writer's errors.
    void saveAsFile(const QString& fileName);
    void restoreTypedRows();
    void showCabrilloText(kobalog::TextLines text);
    kobalog::Cursor currentCell() const;

    QWidget& window_;
    Interaction& interaction_;
    StationEditor& station_;
    LogSheetModel& model_;
    LogSheetView& view_;
    Announcer& announcer_;
    const kobalog::TextFileWriter& fileWriter_;
    kobalog::TimeSource now_;
    kobalog::TextLines cabrilloText_;
    LinesModel* cabrilloLines_;
    std::unique_ptr<ReplacedLogKeeper> replacedLogs_;
    TypedRowsKeeper* typedRows_;
    SaveFolder saveFolder_;
    QString lastOpenedFile_;
};
