/*
 * Gathers evidence on calls from earlier logs and a list of known calls in background scans, and
 * answers look-ups from what was last gathered. A window activation or a change of the sheet's
 * file asks for a scan; one asked for while another runs is remembered and started when the
 * running one's result is taken over. Results come back through the future watcher, so evidence_
 * is replaced only on the loader's thread, and whoever holds an older snapshot keeps it unchanged.
 */
#include "checking/EarlierLogsLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "platform/DataFiles.h"
#include "texts/Cp1252.h"
#include "files/ReplacedLogKeeper.h"
#include "platform/LocalPath.h"
#include "fielddata/known_calls.h"

namespace {

// MASTER.SCP is about a megabyte; a file many times that is no list of calls.
constexpr qint64 kLargestMasterScp = qint64{32} * 1024 * 1024;

std::shared_ptr<const kobalog::KnownCalls> readMasterScp(const QString& path) {
    QFile file(path);
    // A missing file has size 0 and fails at open, so it ends in nullptr just like one that is too
    // large.
    if (file.size() > kLargestMasterScp || !file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    return std::make_shared<kobalog::KnownCalls>(
        kobalog::readMasterScp(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

}  // namespace

QString EarlierLogsLoader::defaultMasterScpPath() {
    return fieldDataFile(QStringLiteral("MASTER.SCP"));
}

EarlierLogsLoader::EarlierLogsLoader(QString masterScpPath, QWidget* window)
    : QObject(window), masterScpPath_(std::move(masterScpPath)) {
    connect(&watcher_, &QFutureWatcher<Scan>::finished, this, &EarlierLogsLoader::takeScan);
    window->installEventFilter(this);
}

EarlierLogsLoader::~EarlierLogsLoader() {
    // No scan goes on reading files after the loader is gone.
    watcher_.waitForFinished();
}

void EarlierLogsLoader::setSheetFile(const QString& path) {
    // Made absolute now, so that a later change of the current folder does not alter which file is
    // meant.
    sheetFile_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    refresh();
}

bool EarlierLogsLoader::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        refresh();
    }
    return QObject::eventFilter(watched, event);
}

void EarlierLogsLoader::refresh() {
    if (watcher_.isRunning()) {
        scanPending_ = true;  // the running look may have missed the change
        return;
    }
    startScan();
}

void EarlierLogsLoader::startScan() {
    scanPending_ = false;
    const std::vector<std::string> folders = {localPath(QDir::currentPath()),
                                              localPath(ReplacedLogKeeper::folder())};
    std::vector<std::string> excluded = {
        localPath(QDir::current().absoluteFilePath(QStringLiteral("Bak.log")))};
    if (!sheetFile_.isEmpty()) {
        excluded.push_back(localPath(sheetFile_));
    }
    // The first scan gets the path and later ones an empty string, which skips the reading. The
    // flag is set before the outcome is known, so a file missing at the first scan is not looked
    // for again.
    const QString masterScpPath = masterScpAsked_ ? QString() : masterScpPath_;
    masterScpAsked_ = true;
    // The task works on copies of the paths and shares only the folders object, which it keeps
    // alive through its own pointer; it touches no member of the loader.
    watcher_.setFuture(
        QtConcurrent::run([folders = folders_, paths = folders, excluded, masterScpPath] {
            Scan scan{folders, nullptr, nullptr};
            if (auto history = folders->scanIfChanged(paths, excluded)) {
                scan.history = std::make_shared<const kobalog::EarlierLogCalls>(std::move(*history));
            }
            if (!masterScpPath.isEmpty()) {
                scan.masterScp = readMasterScp(masterScpPath);
            }
            return scan;
        }));
}

void EarlierLogsLoader::takeScan() {
    Scan scan = watcher_.result();
    if (scan.history || scan.masterScp) {
        // The copy keeps the old value of a part that the scan did not deliver.
        auto evidence = std::make_shared<kobalog::CallEvidence>(*evidence_);
        if (scan.history) {
            evidence->history = std::move(scan.history);
        }
        if (scan.masterScp) {
            evidence->masterScp = std::move(scan.masterScp);
        }
        evidence_ = std::move(evidence);
        emit evidenceChanged();
    }
    if (scanPending_) {
        startScan();
    }
}

void EarlierLogsLoader::waitForScans() {
    while (watcher_.isRunning() || scanPending_) {
        // Taking a result can start the pending scan, hence the loop.
        watcher_.waitForFinished();
        // The finished signal is queued; take the result here so that no look is lost.
        QCoreApplication::sendPostedEvents(&watcher_);
        QCoreApplication::sendPostedEvents(this);
        QCoreApplication::processEvents();
    }
}

QStringList EarlierLogsLoader::callsLike(const QString& typed, int limit) const {
    const std::string call = kobalog::knownCallForm(cp1252::fromQt(typed));
    std::vector<std::string_view> calls;
    const auto size = static_cast<std::size_t>(std::max(limit, 0));
    if (evidence_->masterScp) {
        calls = evidence_->masterScp->callsLike(call, size);
    }
    if (evidence_->history) {
        const auto earlier = evidence_->history->calls().callsLike(call, size);
        std::vector<std::string_view> merged;
        // The union needs both lists in order and drops duplicates. With a limit of 2, the lists
        // A, C and B, C merge to A, B, C, and the caller gets A, B.
        std::set_union(calls.begin(), calls.end(), earlier.begin(), earlier.end(),
                       std::back_inserter(merged));
        calls = std::move(merged);
    }
    QStringList list;
    for (std::size_t i = 0; i < std::min(calls.size(), size); ++i) {
        list << QString::fromLatin1(calls[i].data(), qsizetype(calls[i].size()));
    }
    return list;
}

QString EarlierLogsLoader::lastRegionOf(const QString& call, const std::string& sheetKey) const {
    if (!evidence_->history) {
        return {};
    }
    const auto sent =
        evidence_->history->regionsSent(kobalog::knownCallForm(cp1252::fromQt(call)), sheetKey);
    return sent.empty() ? QString() : cp1252::toQt(sent.front().region);
}
