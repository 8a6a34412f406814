#include "files/LogFiles.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "access/Announcer.h"
#include "contest/contests.h"
#include "contest/regions.h"
#include "files/ReplacedLogKeeper.h"
#include "files/TypedRowsKeeper.h"
#include "formats/categories.h"
#include "formats/file_names.h"
#include "formats/typed_rows.h"
#include "grid/LinesModel.h"
#include "grid/LogSheetModel.h"
#include "grid/LogSheetView.h"
#include "platform/LocalPath.h"
#include "sheet/row_name.h"
#include "station/StationEditor.h"
#include "text/error.h"
#include "text/text.h"
#include "texts/Cp1252.h"
#include "widgets/Interaction.h"

const QString LogFiles::kBackupName = QStringLiteral("Bak.log");

LogFiles::LogFiles(QWidget& window, Interaction& interaction, StationEditor& station,
                   LogSheetModel& model, LogSheetView& view, Announcer& announcer,
                   const kobalog::TextFileWriter& fileWriter, kobalog::TimeSource now)
    : QObject(&window),
      window_(window),
      interaction_(interaction),
      station_(station),
      model_(model),
      view_(view),
      announcer_(announcer),
      fileWriter_(fileWriter),
      now_(std::move(now)),
      cabrilloLines_(new LinesModel(cabrilloText_, this)),
      replacedLogs_(std::make_unique<ReplacedLogKeeper>(interaction, &window, fileWriter)),
      typedRows_(new TypedRowsKeeper(model, fileWriter, this)) {
    showCabrilloText(kobalog::TextLines(std::vector<std::string>{std::string()}));
}

LogFiles::~LogFiles() = default;

kobalog::Cursor LogFiles::currentCell() const {
    const QModelIndex current = view_.currentIndex();
    return current.isValid() ? kobalog::Cursor{current.column(), current.row()} : kobalog::Cursor{};
}

// ---------------------------------------------------------------------------------------------
// The Cabrillo text

void LogFiles::buildCabrilloLog() {
    kobalog::BuiltLog built = kobalog::buildCabrilloLog(station_.value(), model_.edits().sheet());
    showCabrilloText(kobalog::TextLines(built.lines));
}

void LogFiles::showCabrilloText(kobalog::TextLines text) {
    cabrilloLines_->beginReplace();
    cabrilloText_ = std::move(text);
    cabrilloLines_->endReplace();
}

void LogFiles::saveCabrilloFile(const QString& fileName) {
    fileWriter_.write(localPath(fileName), cabrilloText_);
}

std::vector<std::string> LogFiles::renderedLog() const {
    return kobalog::buildCabrilloLog(station_.value(), model_.edits().sheet()).lines;
}

// ---------------------------------------------------------------------------------------------
// The commands

std::string LogFiles::defaultLogName() const {
    return kobalog::defaultLogName(station_.value().callsign, station_.value().logMode());
}

bool LogFiles::keepSheetAsReplacedLog() {
    return replacedLogs_->keepBeforeReplacing(
        model_.edits().sheet(), cp1252::toQt(station_.value().callsign), now_(),
        [this] { return kobalog::withTypedRows(renderedLog(), model_.edits().sheet()); });
}

void LogFiles::newLog() {
    if (!keepSheetAsReplacedLog()) {
        return;
    }
    view_.closeOpenCell();
    const kobalog::SheetChange change = model_.edits().newLog(currentCell());
    emit sheetFileChanged({});
    view_.setCurrentIndex(model_.index(change.cursor->row, change.cursor->column));
    emit sheetReplaced();
}

void LogFiles::open() {
    const QString fileName = interaction_.chooseFileToOpen(&window_, lastOpenedFile_);
    if (fileName.isEmpty()) {
        return;
    }
    lastOpenedFile_ = fileName;
    loadAfterKeepingTheSheet(fileName);
}

void LogFiles::openPrevious() {
    const QString fileName = replacedLogs_->choosePreviousLog();
    if (!fileName.isEmpty()) {
        loadAfterKeepingTheSheet(fileName);
    }
}

void LogFiles::loadAfterKeepingTheSheet(const QString& fileName) {
    // Read and checked first: a file that cannot be opened, is no log or has a damaged date
    // replaces nothing and keeps nothing.
    kobalog::TextLines lines = readLogFile(fileName);
    kobalog::ParsedLog log = readLoadableLog(lines, fileName);
    if (keepSheetAsReplacedLog()) {
        emit sheetFileChanged(fileName);
        applyLog(std::move(lines), std::move(log));
    }
}

void LogFiles::saveAs() {
    // A name that cannot be written asks again, so the log is not left unsaved by one wrong folder.
    for (;;) {
        const QString fileName = interaction_.chooseFileToSave(
            &window_, saveFolder_.proposedPath(cp1252::toQt(defaultLogName())));
        if (fileName.isEmpty()) {
            return;
        }
        if (showingErrors(interaction_, &window_, [&] { saveAsFile(fileName); })) {
            return;
        }
    }
}

void LogFiles::saveAsFile(const QString& fileName) {
    // The dialog asked before a file is replaced; the history keeps what it held all the same.
    if (QFileInfo(fileName).isFile() && !replacedLogs_->keepBeforeOverwriting(fileName, now_())) {
        return;
    }
    // The file gets the log as it is now, not as the "Cabrillo log" page last showed it.
    buildCabrilloLog();
    saveCabrilloFile(fileName);
    saveFolder_.rememberSavedFile(fileName);
    announcer_.announce(QCoreApplication::translate("TForm1", "Log saved to %1")
                            .arg(QDir::toNativeSeparators(fileName)));
    emit saved();
}

void LogFiles::load(const QString& fileName) {
    kobalog::TextLines lines = readLogFile(fileName);
    kobalog::ParsedLog log = readLoadableLog(lines, fileName);
    emit sheetFileChanged(fileName);
    applyLog(std::move(lines), std::move(log));
}

// ---------------------------------------------------------------------------------------------
// A log read

kobalog::TextLines LogFiles::readLogFile(const QString& fileName) const {
    kobalog::TextLines lines = kobalog::fromUtf8IfUtf8(kobalog::readTextLines(localPath(fileName)));
    if (!kobalog::isCabrilloLog(lines.lines())) {
        throw kobalog::Error(QCoreApplication::translate("TForm1", "'%1' is not a Cabrillo log")
                                 .arg(fileName)
                                 .toStdString(),
                             kobalog::MessageEncoding::Utf8);
    }
    return lines;
}

// Everything that can refuse a log is checked here, before the window changes: the window never
// holds the station data of one file and the QSOs of another.
kobalog::ParsedLog LogFiles::readLoadableLog(const kobalog::TextLines& lines,
                                             const QString& fileName) {
    kobalog::ParsedLog log = kobalog::parseCabrilloLog(lines.lines());
    if (!log.hasQso) {
        return log;
    }
    // Named by file and line, the operator can find the damage and mend it.
    const auto atFirstQso = [&](const QString& message) {
        return kobalog::Error(
            QCoreApplication::translate("TForm1", "%1, line %2: %3")
                .arg(QFileInfo(fileName).fileName())
                .arg(lines.fileLineNumber(static_cast<std::size_t>(log.firstQsoLine)))
                .arg(message)
                .toStdString(),
            kobalog::MessageEncoding::Utf8);
    };
    bool shown = false;
    try {
        shown = station_.canShowDate(kobalog::parseDate(log.date));
    } catch (const kobalog::Error& error) {
        throw atFirstQso(errorMessage(error));
    }
    if (!shown) {
        throw atFirstQso(
            QCoreApplication::translate("TForm1", "Failed to set calendar date or time") +
            QLatin1Char('.'));
    }
    return log;
}

// The QSO lines read with something else where the time belongs, each with the row its QSO
// was kept in: the score gives them nothing until they are mended.
QString LogFiles::damagedLinesMessage(const std::vector<kobalog::DamagedQsoLine>& damaged,
                                      const std::vector<std::size_t>& lineNumbers,
                                      const std::vector<int>& rows, bool first) const {
    // A file of another shape would list thousands; the first ones tell what happened.
    constexpr std::size_t kMostListed = 10;
    QString message;
    for (std::size_t i = 0; i < damaged.size() && i < kMostListed; ++i) {
        message += (first && i == 0 ? QString() : QStringLiteral("\n")) +
                   QCoreApplication::translate("TForm1",
                                               "Line %1 is damaged: '%2' stands where the time "
                                               "belongs. Its QSO with %3 was kept in row %4 and "
                                               "scores no points until the line is mended.")
                       .arg(lineNumbers[i])
                       .arg(cp1252::toQt(damaged[i].time),
                            cp1252::toQt(std::string(kobalog::trimmedView(
                                model_.sheet().cell(kobalog::kColWorkedCall, rows[i])))),
                            cp1252::toQt(kobalog::rowNumber(rows[i])));
    }
    if (damaged.size() > kMostListed) {
        message += QStringLiteral("\n") +
                   QCoreApplication::translate("TForm1",
                                               "Damaged lines kept as they are and not listed "
                                               "here: %1.")
                       .arg(damaged.size() - kMostListed);
    }
    return message;
}

// The lines left out for a NUL byte, in the program's language.
QString LogFiles::unreadableLinesMessage(const std::vector<kobalog::UnreadableLine>& lines) {
    // A file of binary data would list thousands; the first ones tell what happened.
    constexpr std::size_t kMostListed = 10;
    QStringList message;
    for (std::size_t i = 0; i < lines.size() && i < kMostListed; ++i) {
        message << QCoreApplication::translate("TForm1",
                                               "Line %1 could not be read and was left out: it "
                                               "holds a NUL byte at character %2.")
                       .arg(lines[i].number)
                       .arg(lines[i].column);
    }
    if (lines.size() > kMostListed) {
        message << tr("%n more lines could not be read and were left out.", nullptr,
                      static_cast<int>(lines.size() - kMostListed));
    }
    return message.join(QLatin1Char('\n'));
}

void LogFiles::applyLog(kobalog::TextLines lines, kobalog::ParsedLog log) {
    // Rows a replaced log kept beside its QSO lines come back with it.
    const std::vector<kobalog::KeptRow> typedRows = kobalog::readTypedRowsOfLog(lines.lines());
    QString found = unreadableLinesMessage(lines.unreadable());
    std::vector<std::size_t> damagedLines;
    std::vector<int> damagedRows;
    for (const kobalog::DamagedQsoLine& damaged : log.damaged) {
        damagedLines.push_back(lines.fileLineNumber(static_cast<std::size_t>(damaged.line)));
        damagedRows.push_back(damaged.qso);  // each QSO goes on its own row
    }
    showCabrilloText(std::move(lines));
    // Said once the load is over: the lines it left out or found damaged are part of what the
    // operator must know of this file.
    struct SayFound {
        LogFiles& files;
        const QString& message;
        ~SayFound() {
            if (!message.isEmpty()) {
                files.interaction_.showInformation(&files.window_, message);
            }
        }
    } sayFound{*this, found};

    kobalog::StationSetup station = station_.value();
    station.contest = log.contestEntry
                          ? kobalog::kContests[static_cast<std::size_t>(*log.contestEntry)].name
                          : log.contest;
    if (log.mode) {
        station.setModeWithReport(*log.mode);
    }
    station.callsign = log.callsign;
    station.operators = log.operators;
    if (log.category) {
        station.category = kobalog::kCategories[static_cast<std::size_t>(*log.category)];
    }
    station.name = log.name;
    station.address = log.address;
    station.email = log.email;
    station.soapbox = log.soapbox[0];
    for (std::size_t i = 1; i < log.soapbox.size(); ++i) {
        station.soapbox += '\n' + log.soapbox[i];
    }
    std::optional<QString> sentRegion;
    if (log.hasQso) {
        station.date = log.date;
        sentRegion = cp1252::toQt(log.sentRegion);
        if (const auto region = kobalog::findRegion(log.sentRegion)) {
            station.regionText = kobalog::regionListEntries()[static_cast<std::size_t>(*region)];
        }
    }
    station_.show(station);

    view_.closeOpenCell();
    const kobalog::SheetChange change = model_.edits().loadQsos(currentCell(), std::move(log.qsos));
    kobalog::Cursor cursor = *change.cursor;
    if (!typedRows.empty()) {
        model_.completeLoad(cursor, [&](kobalog::LogSheet& sheet, kobalog::Cursor& at) {
            kobalog::restoreTypedRows(sheet, at, typedRows, damagedRows);
        });
    }
    found += damagedLinesMessage(log.damaged, damagedLines, damagedRows, found.isEmpty());
    view_.setCurrentIndex(model_.index(cursor.row, cursor.column));
    emit sheetReplaced();
    emit logLoaded(sentRegion);
}

// ---------------------------------------------------------------------------------------------
// Start and close

void LogFiles::startFromBackup(std::chrono::system_clock::time_point instant) {
    if (QFileInfo(kBackupName).isFile() &&
        !showingErrors(interaction_, &window_, [&] { load(kBackupName); })) {
        // The window starts empty; the next close must not take the only copy of that log.
        showingErrors(interaction_, &window_,
                      [&] { replacedLogs_->keepUnloadedFile(kBackupName, instant); });
    }
    showingErrors(interaction_, &window_, [&] { restoreTypedRows(); });
}

// The typed rows Bak.log could not hold come back where they were among its QSOs.
void LogFiles::restoreTypedRows() {
    kobalog::Cursor cursor = currentCell();
    typedRows_->restore(cursor);
    view_.setCurrentIndex(model_.index(cursor.row, cursor.column));
}

bool LogFiles::backUpBeforeClose() {
    view_.closeOpenCell();
    try {
        buildCabrilloLog();
        saveCabrilloFile(kBackupName);
        typedRows_->writeNow();
        return true;
    } catch (const kobalog::Error& error) {
        // One question that says why: without it a folder we cannot write to would keep the
        // program open forever.
        return interaction_.askYesNo(
            &window_, QCoreApplication::translate("TForm1",
                                                  "The backup could not be written: %1 "
                                                  "Close Kobalog without a backup?")
                          .arg(errorMessage(error)));
    }
}
