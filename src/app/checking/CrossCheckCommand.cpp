/*
 * Cross-checks a folder of received contest logs and presents the outcome as a ranked table with
 * reports and saved files. The command hands the chosen folder to a worker thread and runs a local
 * event loop until that thread ends, so it gets a plain return value while the window keeps
 * painting. During the run the two threads share only atomics, for the counts and for cancelling.
 * The results dialog then owns the result, and the table, the reports and the saved files all draw
 * on that one copy.
 */
#include "checking/CrossCheckCommand.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <exception>
#include <optional>

#include "platform/FixedPitchFont.h"
#include "platform/LocalPath.h"
#include "texts/Cp1252.h"
#include "texts/ErrorTexts.h"
#include "widgets/Interaction.h"
#include "crosscheck/crosscheck_reports.h"
#include "text/error.h"

namespace {

// The item has no owner until the caller puts it into a table with setItem.
QTableWidgetItem* numberItem(qint64 value) {
    auto* item = new QTableWidgetItem(QString::number(value));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Reads and checks the folder on a thread of its own; the progress bar follows the files read
// and its Cancel stops the reading.
std::optional<kobalog::CrossCheckResult> checkOffTheEventLoop(
    QWidget& window, const QString& folder, const kobalog::CrossCheckOptions& options) {
    // The worker's lambda copies these pointers, so both threads reach the same objects. Result
    // and failure need no lock because they are read only after wait(); the counts and the cancel
    // flag are used by both threads during the run and must be atomic.
    auto result = std::make_shared<kobalog::CrossCheckResult>();
    auto failure = std::make_shared<std::exception_ptr>();
    auto done = std::make_shared<std::atomic<int>>(0);
    auto total = std::make_shared<std::atomic<int>>(0);
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    QThread* worker = QThread::create([=, path = localPath(folder)] {
        try {
            *result = kobalog::crossCheckFolder(path, options,
                                                [&](std::size_t read, std::size_t files) {
                                                    done->store(static_cast<int>(read));
                                                    total->store(static_cast<int>(files));
                                                    // The flag is looked at on each progress report, so
                                                    // a cancel takes hold at the next one.
                                                    return !cancelled->load();
                                                });
        } catch (...) {
            *failure = std::current_exception();
        }
    });
    QProgressDialog progress(&window);
    progress.setLabelText(CrossCheckCommand::tr("Cross-checking the logs of %1...")
                              .arg(QDir::toNativeSeparators(folder)));
    // An empty range shows a busy bar until the first report brings a total.
    progress.setRange(0, 0);
    progress.setWindowTitle(kProgramTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QTimer poll;
    // Polling on the window's thread keeps the worker away from the widgets. The maximum goes
    // first so that the new value falls inside the range.
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
        progress.setMaximum(total->load());
        progress.setValue(done->load());
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &progress,
                     [cancelled] { cancelled->store(true); });
    QEventLoop loop;
    // The signal comes from the worker thread and is queued for the loop, so a check that is over
    // before exec() starts still ends the loop.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    poll.start(50);
    worker->start();
    loop.exec();
    // The finished signal is emitted just before the thread has really ended, so wait() must come
    // before the delete.
    worker->wait();
    delete worker;
    // An exception must not leave the thread function, so it was kept there and is thrown again on
    // the caller's thread. This comes before the cancel test, so a failure is passed on even after
    // Cancel.
    if (*failure) {
        std::rethrow_exception(*failure);
    }
    // A cancel that comes after the last file was read still drops the result.
    if (cancelled->load()) {
        return std::nullopt;
    }
    return std::move(*result);
}

}  // namespace

CrossCheckResults::CrossCheckResults(QWidget* parent, Interaction& interaction, QString folder,
                                     kobalog::CrossCheckResult result)
    : QDialog(parent),
      interaction_(interaction),
      folder_(std::move(folder)),
      result_(std::move(result)),
      table_(new QTableWidget(this)) {
    setWindowTitle(CrossCheckCommand::tr("Cross-check of %1").arg(QDir::toNativeSeparators(folder_)));
    auto* layout = new QVBoxLayout(this);
    // Unread files count as received: 40 logs read and 2 unread give 42.
    const auto received = result_.received.logs.size() + result_.received.unread.size();
    // Without QSOs the share is 0 instead of a division by zero; 950 confirmed of 1000 give 95.0.
    const double share = result_.qsos == 0 ? 0.0
                                           : 100.0 * static_cast<double>(result_.confirmed) /
                                                 static_cast<double>(result_.qsos);
    auto* summary = new QLabel(
        CrossCheckCommand::tr("%1 files received, %2 logs checked, %3 QSOs, %4 % confirmed.")
            .arg(received)
            .arg(result_.entrants.size())
            .arg(result_.qsos)
            .arg(share, 0, 'f', 1),
        this);
    summary->setObjectName(QStringLiteral("crossCheckSummary"));
    layout->addWidget(summary);
    if (!result_.received.unread.empty()) {
        QStringList lines{CrossCheckCommand::tr("Not checked:")};
        for (const kobalog::UnreadLog& unread : result_.received.unread) {
            // The two-argument arg() fills both places in one pass, so a % and a digit in a file
            // name are not taken for a place to fill.
            lines << QStringLiteral("%1: %2").arg(QString::fromStdString(unread.fileName),
                                                  cp1252::toQt(unread.reason));
        }
        auto* notChecked = new QLabel(lines.join(QChar('\n')), this);
        notChecked->setObjectName(QStringLiteral("crossCheckNotChecked"));
        notChecked->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(notChecked);
    }

    const QStringList headers = {
        CrossCheckCommand::tr("Rank"),          CrossCheckCommand::tr("Call"),
        CrossCheckCommand::tr("Category"),      CrossCheckCommand::tr("Claimed score"),
        CrossCheckCommand::tr("Checked score"), CrossCheckCommand::tr("QSOs"),
        CrossCheckCommand::tr("NIL"),           CrossCheckCommand::tr("Busted"),
        CrossCheckCommand::tr("Wrong exchange")};
    table_->setObjectName(QStringLiteral("crossCheckTable"));
    table_->setColumnCount(static_cast<int>(headers.size()));
    table_->setHorizontalHeaderLabels(headers);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    // Row r shows entrant entrantOfRow_[r], whose log field in turn is an index into the received
    // logs. Sorting is not enabled on the table, so the mapping holds for as long as the dialog
    // lives.
    entrantOfRow_ = kobalog::rankedEntrants(result_);
    table_->setRowCount(static_cast<int>(entrantOfRow_.size()));
    for (int row = 0; row < static_cast<int>(entrantOfRow_.size()); ++row) {
        const int entrant = entrantOfRow_[static_cast<std::size_t>(row)];
        const auto& e = result_.entrants[static_cast<std::size_t>(entrant)];
        const auto& log = result_.received.logs[static_cast<std::size_t>(e.log)];
        table_->setItem(row, 0, numberItem(row + 1));
        table_->setItem(row, 1, new QTableWidgetItem(cp1252::toQt(log.callsign)));
        table_->setItem(row, 2,
                        new QTableWidgetItem(cp1252::toQt(kobalog::resultsCategory(result_, entrant))));
        table_->setItem(row, 3, numberItem(e.claimed.score));
        table_->setItem(row, 4, numberItem(e.checked.score));
        table_->setItem(row, 5, numberItem(e.checked.qsos()));
        table_->setItem(row, 6, numberItem(e.notInLog));
        table_->setItem(row, 7, numberItem(e.busted));
        table_->setItem(row, 8, numberItem(e.wrongExchange));
    }
    table_->resizeColumnsToContents();
    // A current row lets Report and Enter work at once. An empty table keeps currentRow() at -1,
    // which showReport ignores.
    if (table_->rowCount() > 0) {
        table_->setCurrentCell(0, 1);
    }
    connect(table_, &QTableWidget::cellActivated, this, [this](int row, int) { showReport(row); });
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* report = buttons->addButton(CrossCheckCommand::tr("&Report"),
                                             QDialogButtonBox::ActionRole);
    QPushButton* save = buttons->addButton(CrossCheckCommand::tr("&Save results..."),
                                           QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(report, &QPushButton::clicked, this, [this] { showReport(table_->currentRow()); });
    connect(save, &QPushButton::clicked, this, [this] { saveResults(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 520);
    table_->setFocus();
}

void CrossCheckResults::showReport(int row) {
    if (row < 0 || row >= static_cast<int>(entrantOfRow_.size())) {
        return;
    }
    const int entrant = entrantOfRow_[static_cast<std::size_t>(row)];
    QStringList lines;
    for (const std::string& line : kobalog::entrantReport(result_, entrant)) {
        lines << cp1252::toQt(line);
    }
    // Each report is a window of its own that does not block the results, so several can be open
    // side by side. As a child of this dialog it is closed and deleted with it.
    auto* dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("crossCheckReport"));
    dialog->setWindowTitle(table_->item(row, 1)->text());
    auto* layout = new QVBoxLayout(dialog);
    auto* text = new QPlainTextEdit(lines.join(QChar('\n')), dialog);
    text->setReadOnly(true);
    text->setFont(fixedPitchFont(text->font()));
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog->resize(820, 560);
    dialog->show();
    text->setFocus();
}

void CrossCheckResults::saveResults() {
    const QString target =
        chooseFolder(this, CrossCheckCommand::tr("Save the cross-check results in"), QString());
    if (!target.isEmpty()) {
        saveResultsIn(target);
    }
}

void CrossCheckResults::saveResultsIn(const QString& target) {
    // Canonical paths resolve links and dots, so the received folder is recognised under another
    // spelling too.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(folder_).canonicalFilePath()) {
        interaction_.showError(this, CrossCheckCommand::tr(
                                         "The results are not saved in the folder of the "
                                         "received logs, which is only read."));
        return;
    }
    try {
        kobalog::writeCrossCheckFiles(result_, localPath(target));
    } catch (const kobalog::Error& error) {
        interaction_.showError(this, ErrorTexts::text(error));
        return;
    }
    interaction_.showInformation(
        this, CrossCheckCommand::tr("The results and every entrant's report are in %1.")
                  .arg(QDir::toNativeSeparators(target)));
}

QString chooseFolder(QWidget* parent, const QString& title, const QString& initial) {
    return QFileDialog::getExistingDirectory(parent, title, initial);
}

CrossCheckCommand::CrossCheckCommand(QWidget& window, Interaction& interaction,
                                     Countries countries)
    : QObject(&window), window_(window), interaction_(interaction), countries_(std::move(countries)) {}

void CrossCheckCommand::run() {
    const QString folder =
        chooseFolder(&window_, tr("Choose the folder of the contest's received logs"), lastFolder_);
    if (folder.isEmpty()) {
        return;
    }
    // Kept before the check runs, so the next dialog starts in this folder even when the check is
    // cancelled or fails.
    lastFolder_ = folder;
    kobalog::CrossCheckOptions options;
    // The countries are asked for at each run and not once at construction; the function itself
    // may be empty.
    options.countries = countries_ ? countries_() : nullptr;
    std::optional<kobalog::CrossCheckResult> result = checkOffTheEventLoop(window_, folder, options);
    // A cancelled check leaves the results of an earlier run open, since they are deleted only
    // further down.
    if (!result) {
        return;
    }
    // The results of an earlier run give way to the new ones.
    delete results_;
    // results_ is a QPointer and turns null once a closed dialog has deleted itself, so the delete
    // above then does nothing.
    results_ = new CrossCheckResults(&window_, interaction_, folder, std::move(*result));
    results_->setAttribute(Qt::WA_DeleteOnClose);
    results_->show();
    results_->activateWindow();
}
