#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "check/call_evidence.h"
#include "fielddata/earlier_logs.h"

// Reads the operator's earlier logs (beside Bak.log and in the history folder) and the known
// contest calls of MASTER.SCP off the event loop, so that the window takes keys at once. Files
// are read again only when they changed, each time the window is activated; nothing is written.
class EarlierLogsLoader : public QObject {
    Q_OBJECT
public:
    // MASTER.SCP where the system keeps field data files (fieldDataFile).
    static QString defaultMasterScpPath();

    // `masterScpPath` may name a missing file: the earlier logs then serve alone. `window`'s
    // activations start a new look at the folders.
    EarlierLogsLoader(QString masterScpPath, QWidget* window);
    ~EarlierLogsLoader() override;

    // The log on the sheet was read from this file (empty for none): it is no earlier log.
    void setSheetFile(const QString& path);

    // Looks at the folders again off the event loop; reads MASTER.SCP the first time only.
    void refresh();
    // Waits until every look asked for is done and its result taken over.
    void waitForScans();

    // The evidence as last read; empty parts until the first reading is done.
    std::shared_ptr<const kobalog::CallEvidence> evidence() const { return evidence_; }

    // The known and earlier calls the typed call starts or is one edit from, alphabetically, at
    // most `limit`.
    QStringList callsLike(const QString& typed, int limit) const;
    // The region the call sent in its latest earlier log other than `sheetKey`'s, or empty.
    QString lastRegionOf(const QString& call, const std::string& sheetKey) const;

signals:
    // The evidence changed: the log check and the partial lists read it anew.
    void evidenceChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Scan {
        std::shared_ptr<kobalog::EarlierLogFolders> folders;
        std::shared_ptr<const kobalog::EarlierLogCalls> history;  // null when nothing changed
        std::shared_ptr<const kobalog::KnownCalls> masterScp;
    };
    void startScan();
    void takeScan();

    QString masterScpPath_;
    QString sheetFile_;
    std::shared_ptr<kobalog::EarlierLogFolders> folders_ = std::make_shared<kobalog::EarlierLogFolders>();
    bool masterScpAsked_ = false;
    bool scanPending_ = false;
    QFutureWatcher<Scan> watcher_;
    std::shared_ptr<const kobalog::CallEvidence> evidence_ =
        std::make_shared<kobalog::CallEvidence>();
};
