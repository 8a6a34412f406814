#pragma once

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "check/scoring.h"
#include "formats/cabrillo.h"
#include "sheet/entry_rules.h"
#include "sheet/log_sheet.h"
#include "text/clock.h"
#include "text/error.h"
#include "text/text_file.h"
#include "ui_TForm1.h"
#include "widgets/Interaction.h"

class AccessibleLabel;
class Announcer;
class BackupNotice;
class EarlierLogsLoader;
class AdifExport;
class AdifImport;
class Autosave;
class Interaction;
class LinesModel;
class LogFiles;
class LoggingWindow;
class LogCheckPanel;
class CountryFileLoader;
class LogCheckUpdater;
class LogSheetModel;
class SheetEditor;
class StationEditor;
class TForm2;
class UtcClock;

// The main window. Its controls show the program's data: the station page is one editor that
// gives the station setup as one core value, and each handler hands that value and the sheet to
// the core rules and writes the results back.
class TForm1 : public QMainWindow, public Ui::TForm1 {
    Q_OBJECT
public:
    // `interaction` answers every modal dialog and message box; `timeSource` gives the current
    // instant (the system clock when empty).
    explicit TForm1(Interaction& interaction, kobalog::TimeSource timeSource = {},
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // Run-wide values.
    // The file name "Save As..." proposes for the station setup as it stands now.
    std::string defaultLogName() const;

    const kobalog::LogSheet& sheet() const { return sheet_; }
    // The station setup as the station page holds it now.
    const kobalog::StationSetup& stationSetup() const;
    StationEditor& stationEditor() { return *stationEditor_; }
    LogSheetModel& sheetModel() { return *sheetModel_; }
    // The log's files and the Cabrillo text the "Cabrillo log" page shows.
    LogFiles& logFiles() { return *logFiles_; }
    LoggingWindow& loggingWindow() { return *loggingWindow_; }
    UtcClock& clock() { return *clock_; }
    TForm2& aboutWindow() { return *Form2; }
    LogCheckUpdater& checkUpdater() { return *checkUpdater_; }
    CountryFileLoader& countryFiles() { return *countryFiles_; }
    LogCheckPanel& logCheckPanel() { return *logCheckPanel_; }
    EarlierLogsLoader& earlierLogs() { return *earlierLogs_; }
    AccessibleLabel* statusPanel(int index) const;
    BackupNotice& backupNotice() { return *backupNotice_; }
    Announcer& announcer() { return *announcer_; }
    // Every file the window writes goes through this writer; tests give it a full disk.
    kobalog::TextFileWriter& fileWriter() { return fileWriter_; }

    // The current cell of the log sheet.
    kobalog::Cursor currentCell() const;
    // Moves the current cell; throws Error("Grid index out of range") outside the grid.
    void setCurrentCell(int column, int row);

    // Operations the handlers call; public so that tests can call them as the window does.
    void ComputeScore();

    // Runs a handler body; an error it raises is shown in the error box and the program goes on.
    template <typename Body>
    bool guard(Body&& body) {
        return showingErrors(interaction_, this, std::forward<Body>(body));
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void PageControl1Change(int index);
    void Exit1Click();
    void About1Click();
    void SG1KeyDown(int& key);
    void SG1KeyPress(QChar& character);
    bool DateEditsKeyPress(QObject* edit, QKeyEvent* event);

    void setupControls();
    void connectHandlers();
    void wireLogCheck();
    void wireKeyboardAccess();
    void wireLogFiles();
    void wireLoggingWindow();
    void focusSheetAfterNewLog();
    void takeFocusBack(QWidget* target);
    void announceLogOnSheet();
    kobalog::EntrySettings entrySettings() const;
    // What the log check and the score read besides the sheet.
    kobalog::CheckContext checkContext() const;
    void showCursor(const kobalog::Cursor& cursor);
    void showBandOfLastQso();
    // With the "Score" page in front, every change of the log or the station data recomputes the
    // report shown, once per turn of the event loop.
    void followLogOnScorePage();

    Interaction& interaction_;
    kobalog::TimeSource timeSource_;
    kobalog::TextFileWriter fileWriter_;
    kobalog::LogSheet sheet_;
    StationEditor* stationEditor_ = nullptr;
    LogSheetModel* sheetModel_ = nullptr;
    SheetEditor* sheetEditor_ = nullptr;
    LogFiles* logFiles_ = nullptr;
    LoggingWindow* loggingWindow_ = nullptr;
    UtcClock* clock_ = nullptr;
    LogCheckUpdater* checkUpdater_ = nullptr;
    CountryFileLoader* countryFiles_ = nullptr;
    LogCheckPanel* logCheckPanel_ = nullptr;
    EarlierLogsLoader* earlierLogs_ = nullptr;
    std::array<AccessibleLabel*, 4> statusPanels_{};
    BackupNotice* backupNotice_ = nullptr;
    Announcer* announcer_ = nullptr;
    // The control the keyboard was on when the menu bar took it (Alt+F).
    QPointer<QWidget> focusBeforeMenuBar_;
    QMetaObject::Connection focusFollower_;
    Autosave* autosave_ = nullptr;
    TForm2* Form2 = nullptr;
    std::unique_ptr<AdifExport> adifExport_;
    std::unique_ptr<AdifImport> adifImport_;
    // The file whose log a command is putting on the sheet, empty for "New", until it is said.
    std::optional<QString> logOnSheet_;
    QTimer scoreRefresh_;
};
