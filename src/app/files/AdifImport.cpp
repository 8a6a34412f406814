/*
 * Turns a logbook file into rows of the log sheet in two phases. The first reads the file on a
 * second thread, narrows its QSOs by contest and then by day, and can stop at several points with
 * sheet and station untouched. The second begins once keepSheet agrees: it shows the new station
 * data, then writes the rows as one edit that carries both the old and the new station. One
 * progress window serves the reading and, for large logs, the writing.
 */
#include "files/AdifImport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStringList>
#include <QThread>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "contest/contests.h"
#include "formats/adif_import.h"
#include "formats/log_load.h"
#include "grid/LogSheetModel.h"
#include "grid/LogSheetView.h"
#include "platform/LocalPath.h"
#include "station/StationEditor.h"
#include "text/clock.h"
#include "text/error.h"
#include "text/text.h"
#include "text/text_file.h"
#include "texts/AdifTexts.h"
#include "texts/Cp1252.h"
#include "widgets/Interaction.h"

namespace {

// The progress window shows only when the reading takes longer than this.
constexpr int kProgressAfterMs = 400;
// From this many QSOs, putting them on the sheet takes long enough to be shown as work.
constexpr std::size_t kQsosShownAtWork = 20000;

// Reads and converts the file on a thread of its own while the window goes on painting.
kobalog::AdifRecords readOffTheEventLoop(const QString& fileName) {
    // The thread's function and this one share both results. The reader alone touches them until
    // wait() returns, so they need no lock.
    auto records = std::make_shared<kobalog::AdifRecords>();
    auto failure = std::make_shared<std::exception_ptr>();
    QThread* reader = QThread::create([records, failure, path = localPath(fileName),
                                       name = QFileInfo(fileName).fileName().toStdString()] {
        // An exception that escaped the thread's function would end the program, so it is kept
        // here and thrown again by the caller's thread.
        try {
            *records = kobalog::readAdifRecords(kobalog::readFileBytes(path), name);
        } catch (...) {
            *failure = std::current_exception();
        }
    });
    QEventLoop loop;
    // The loop lives in this thread and the signal comes from the reader, so quit is queued: a
    // file read before exec() starts still ends the loop.
    QObject::connect(reader, &QThread::finished, &loop, &QEventLoop::quit);
    reader->start();
    loop.exec();
    // The finished signal comes shortly before the thread has really ended, and a QThread must not
    // be deleted while it runs.
    reader->wait();
    delete reader;
    // Rethrown only after the thread object is deleted, so a failed read does not leak it.
    if (*failure) {
        std::rethrow_exception(*failure);
    }
    return std::move(*records);
}

QString countText(int count) {
    return AdifImport::tr("%n QSOs", nullptr, count);
}

}  // namespace

AdifImport::AdifImport(QWidget& window, Interaction& interaction, LogSheetModel& model,
                       LogSheetView& view, StationEditor& station, Hooks hooks)
    : window_(window),
      interaction_(interaction),
      model_(model),
      view_(view),
      station_(station),
      hooks_(std::move(hooks)) {}

void AdifImport::run() {
    const QString fileName = interaction_.chooseAdifFileToOpen(&window_, lastFile_);
    if (fileName.isEmpty()) {
        return;
    }
    // Remembered before the reading, so the next dialog gets this file even when the import fails
    // or is given up.
    lastFile_ = fileName;
    // The modal progress window keeps the operator's keys off the sheet until the QSOs are on it.
    QProgressDialog progress(tr("Reading %1...").arg(QFileInfo(fileName).fileName()), QString(), 0,
                             0, &window_);
    progress.setWindowTitle(kProgramTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    kobalog::AdifRecords records = readOffTheEventLoop(fileName);
    progress.reset();  // hidden, and kept from showing over the questions that follow

    // Taken after the reading, because the event loop ran meanwhile. It only guides the choice of
    // QSOs; the station is read afresh before it is changed.
    const kobalog::StationSetup before = station_.value();
    kobalog::QsoChoice choice;
    choice.windowContest = before.contest;
    choice.ownRegion = before.ownRegion();
    kobalog::Mode mode = before.logMode();
    const std::vector<kobalog::ContestCount> contests = kobalog::contestsOf(records);
    // No contest in the file leaves choice.contest unset and the window's mode in force; a single
    // one is taken without asking.
    if (!contests.empty()) {
        std::size_t picked = 0;
        if (contests.size() > 1) {
            QStringList items;
            for (const kobalog::ContestCount& contest : contests) {
                items << QStringLiteral("%1 (%2)").arg(
                    cp1252::toQt(kobalog::trim(
                        kobalog::kContests[static_cast<std::size_t>(contest.contest)].name)),
                    countText(contest.qsos));
            }
            const std::optional<int> answer =
                interaction_.chooseItem(&window_,
                                        tr("The file holds QSOs of several contests. "
                                           "Which contest do you want to import?"),
                                        items);
            // The items stand in the order of `contests`, so the answer is also its index. With
            // two contests 0 and 1 pass, while no answer, -1 or 2 ends the import.
            if (!answer || *answer < 0 || *answer >= items.size()) {
                return;
            }
            picked = static_cast<std::size_t>(*answer);
        }
        choice.contest = contests[picked].contest;
        mode = kobalog::kContests[static_cast<std::size_t>(*choice.contest)].mode;
    }
    choice.mode = mode;

    // The days are counted with contest and mode already in the choice, so this must follow the
    // contest question. With one day or none, choice.day stays unset.
    const std::vector<kobalog::DayCount> days = kobalog::daysOf(records, choice);
    if (days.size() > 1) {
        QStringList items;
        for (const kobalog::DayCount& day : days) {
            items << QStringLiteral("%1 (%2)").arg(cp1252::toQt(kobalog::dateText(day.day)),
                                                   countText(day.qsos));
        }
        const std::optional<int> answer = interaction_.chooseItem(
            &window_, tr("The file holds QSOs of several days. Which day do you want to import?"),
            items);
        if (!answer || *answer < 0 || *answer >= items.size()) {
            return;
        }
        choice.day = days[static_cast<std::size_t>(*answer)].day;
    }

    kobalog::ImportedLog log = kobalog::takeQsos(records, choice);
    QStringList summary;
    for (const kobalog::AdifText& line : kobalog::importSummaryTexts(log, records)) {
        summary << AdifTexts::text(line);
    }
    // Nothing to take: the sheet stays as it is, and the operator learns why.
    if (log.rows.empty()) {
        interaction_.showInformation(&window_, summary.join(QChar('\n')));
        return;
    }
    // A file without a date that can be read keeps the log's date.
    if (!log.date.empty() && !station_.canShowDate(kobalog::parseDate(log.date))) {
        // Thrown ahead of keepSheet, so a date the station editor cannot show changes neither
        // station nor sheet. toStdString gives UTF-8, hence the encoding named with it.
        throw kobalog::Error(tr("Failed to set calendar date or time").toStdString(),
                             kobalog::MessageEncoding::Utf8);
    }
    // The last point at which the import can be declined; the steps below change the station and
    // the sheet without asking again.
    if (!hooks_.keepSheet()) {
        return;
    }

    // `shown` stays as it is for the undo step, while its copy `station` takes the file's values.
    const kobalog::StationSetup shown = station_.value();
    kobalog::StationSetup station = shown;
    if (choice.contest) {
        const kobalog::ContestEntry& entry =
            kobalog::kContests[static_cast<std::size_t>(*choice.contest)];
        station.contest = entry.name;
        station.setModeWithReport(entry.mode);
    }
    // What the operator typed stays; the file only fills what is empty.
    if (kobalog::isBlank(station.callsign)) {
        station.callsign = log.stationCall;
    }
    if (kobalog::isBlank(station.operators)) {
        station.operators = log.operatorCall;
    }
    if (!log.date.empty()) {
        station.date = log.date;
    }
    station_.show(station);

    // 19999 rows go on the sheet without the window, 20000 bring it back. The events are processed
    // once so that it is painted before the writing holds up the event loop, and user input is
    // left out so that no key reaches the sheet in between.
    if (log.rows.size() >= kQsosShownAtWork) {
        progress.show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The open cell is closed before the cursor is read and the rows are replaced.
    view_.closeOpenCell();
    const QModelIndex current = view_.currentIndex();
    // Cursor takes the column first: row 5, column 2 becomes {2, 5}. An invalid index would give
    // -1 for both, so the default cursor stands in.
    kobalog::Cursor cursor =
        current.isValid() ? kobalog::Cursor{current.column(), current.row()} : kobalog::Cursor{};
    // One step with the station data, so that undo takes the file's date and contest back too.
    model_.edits().apply(
        cursor,
        [&](kobalog::LogSheet& sheet, kobalog::Cursor& at) {
            kobalog::writeQsos(sheet, at, log.rows);
        },
        kobalog::StationSwap{shown, station});
    progress.hide();
    interaction_.showInformation(&window_, summary.join(QChar('\n')));
}
