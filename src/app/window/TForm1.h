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

#include "files/SaveFolder.h"
#include "check/scoring.h"
#include "formats/cabrillo.h"
#include "sheet/entry_rules.h"
#include "sheet/log_sheet.h"
#include "text/clock.h"
#include "text/error.h"
#include "text/text_file.h"
#include "ui_TForm1.h"

class AccessibleLabel;
class Announcer;
class BackupNotice;
class EarlierLogsLoader;
class ReplacedLogKeeper;
class AdifExport;
class AdifImport;
class Autosave;
class Interaction;
class LinesModel;
class LogCheckPanel;
class CountryFileLoader;
class LogCheckUpdater;
class LogSheetModel;
class SheetEditor;
class StationEditor;
class TForm2;
class TypedRowsKeeper;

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
    const std::string& utcTimeText() const { return UtcTimeText; }
    const kobalog::MultTable& multTable() const { return MultTable; }
    const kobalog::WorkedMarks& worked40() const { return Worked40; }
    const kobalog::WorkedMarks& worked80() const { return Worked80; }
    int tagCursor() const { return TagCursor; }

    kobalog::LogSheet& sheet() { return sheet_; }
    // The station setup as the station page holds it now.
    const kobalog::StationSetup& stationSetup() const;
    StationEditor& stationEditor() { return *stationEditor_; }
    // The Cabrillo text the "Cabrillo log" page shows and "Save As..." writes.
    const kobalog::TextLines& cabrilloText() const { return cabrilloText_; }
    LogSheetModel& sheetModel() { return *sheetModel_; }
    LinesModel& cabrilloLines() { return *cabrilloLines_; }
    TForm2& aboutWindow() { return *Form2; }
    LogCheckUpdater& logChecker() { return *logChecker_; }
    CountryFileLoader& countryFiles() { return *countryFiles_; }
    LogCheckPanel& logCheckPanel() { return *logCheckPanel_; }
    EarlierLogsLoader& earlierLogCalls() { return *earlierLogCalls_; }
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
    void BuildCabrilloLog();
    void SaveCabrilloFile(const QString& fileName);
    void LoadLog(const QString& fileName);
    // Reads a file for LoadLog; refuses, changing nothing, a file that is no Cabrillo log.
    kobalog::TextLines readLogFile(const QString& fileName) const;
    // A parsed log whose contest date the date picker can show.
    struct LoadableLog {
        kobalog::ParsedLog log;
    };
    // Parses the lines; throws, changing nothing but the tag cursor, when they cannot be loaded.
    LoadableLog readLoadableLog(const kobalog::TextLines& lines);
    // The steps of LoadLog after the file is read and found loadable.
    void applyLog(kobalog::TextLines lines, LoadableLog loadable);
    void BuildMultTable();
    void ComputeScore();
    void AddLoggedQso(const std::string& call, const std::string& number,
                      const std::string& region);
    // One tick of the one-second timer.
    void Timer1Timer();

    // Runs a handler body; an error it raises is shown in the error box and the program goes on.
    template <typename Body>
    bool guard(Body&& body);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormCloseQuery(bool& canClose);
    void restoreTypedRows();
    void PageControl1Change(int index);
    void Exit1Click();
    void About1Click();
    void mnNewClick();
    void Open1Click();
    void OpenPrevious1Click();
    void Save1Click();
    void Label13Click();
    void CBLogonClick();
    void SG1KeyDown(int& key);
    void SG1KeyPress(QChar& character);
    bool CallEditKeyPress(QKeyEvent* event);
    bool MsgEditKeyPress(QKeyEvent* event);
    static bool isLoggingWindowUndoKey(const QKeyEvent* event);
    bool DateEditsKeyPress(QObject* edit, QKeyEvent* event);

    void showError(const kobalog::Error& error);
    void setupControls();
    void connectHandlers();
    void wireLogCheck();
    void wireKeyboardAccess();
    void focusSheetAfterNewLog();
    kobalog::EntrySettings entrySettings() const;
    void showCabrilloText(kobalog::TextLines text);
    // What the log check and the score read besides the sheet.
    kobalog::CheckContext checkContext() const;
    void showCursor(const kobalog::Cursor& cursor);
    void showClockTimeUnlessTyped();
    void showBandOfLastQso();
    std::vector<std::string> renderedLog() const;
    bool keepSheetAsReplacedLog();
    void loadAfterKeepingTheSheet(const QString& fileName);
    std::chrono::system_clock::time_point now() const;

    Interaction& interaction_;
    kobalog::TimeSource timeSource_;
    kobalog::TextFileWriter fileWriter_;
    kobalog::LogSheet sheet_;
    kobalog::TextLines cabrilloText_;
    StationEditor* stationEditor_ = nullptr;
    LogSheetModel* sheetModel_ = nullptr;
    SheetEditor* sheetEditor_ = nullptr;
    TypedRowsKeeper* typedRows_ = nullptr;
    LinesModel* cabrilloLines_ = nullptr;
    LogCheckUpdater* logChecker_ = nullptr;
    CountryFileLoader* countryFiles_ = nullptr;
    LogCheckPanel* logCheckPanel_ = nullptr;
    EarlierLogsLoader* earlierLogCalls_ = nullptr;
    std::array<AccessibleLabel*, 4> statusPanels_{};
    BackupNotice* backupNotice_ = nullptr;
    Announcer* announcer_ = nullptr;
    Autosave* autosave_ = nullptr;
    std::unique_ptr<ReplacedLogKeeper> history_;
    QTimer* Timer1 = nullptr;
    TForm2* Form2 = nullptr;
    QString lastOpenedFile_;
    SaveFolder saveFolder_;
    std::unique_ptr<AdifExport> adifExport_;
    std::unique_ptr<AdifImport> adifImport_;

    // Run-wide values.
    std::string UtcTimeText;
    kobalog::MultTable MultTable;
    kobalog::WorkedMarks Worked40;
    kobalog::WorkedMarks Worked80;
    int TagCursor = 0;
};

template <typename Body>
bool TForm1::guard(Body&& body) {
    try {
        body();
        return true;
    } catch (const kobalog::Error& error) {
        showError(error);
    } catch (const std::exception& error) {
        showError(kobalog::Error(error.what(), kobalog::MessageEncoding::Utf8));
    }
    return false;
}
