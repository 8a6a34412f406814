#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "crosscheck/crosscheck.h"

class Interaction;
class QLabel;
class QTableWidget;

namespace kobalog {
class CountryFile;
}

// The results of a cross-check: the summary, the table of every entrant by checked score, and an
// entrant's report (Enter, a double click or "Report"); "Save results..." writes the files of
// kobalog-crosscheck --out into another folder. The reports and files are in English, for the
// organisers and the entrants.
class CrossCheckResults : public QDialog {
    Q_OBJECT

public:
    CrossCheckResults(QWidget* parent, Interaction& interaction, QString folder,
                      kobalog::CrossCheckResult result);

    // Shows the report of the entrant on the table's row.
    void showReport(int row);
    // Asks for a folder and writes the results there.
    void saveResults();
    // Writes the results into the folder, never the folder of the received logs.
    void saveResultsIn(const QString& target);

private:
    Interaction& interaction_;
    QString folder_;
    kobalog::CrossCheckResult result_;
    std::vector<int> entrantOfRow_;
    QTableWidget* table_;
};

// Asks for a folder in a dialog titled `title`, starting at `initial`; empty when cancelled.
QString chooseFolder(QWidget* parent, const QString& title, const QString& initial);

// "Cross-check logs...": asks for the folder of a contest's received logs, cross-checks them off
// the event loop behind a progress bar, and shows the results. A child of the window.
class CrossCheckCommand : public QObject {
    Q_OBJECT

public:
    using Countries = std::function<std::shared_ptr<const kobalog::CountryFile>()>;
    CrossCheckCommand(QWidget& window, Interaction& interaction, Countries countries);

    void run();

private:
    QWidget& window_;
    Interaction& interaction_;
    Countries countries_;
    QString lastFolder_;
    QPointer<CrossCheckResults> results_;
};
