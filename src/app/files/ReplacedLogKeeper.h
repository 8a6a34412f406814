#pragma once

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "sheet/log_sheet.h"
#include "text/text_file.h"

class Interaction;
class QWidget;

// Keeps every log the window gives up in the history folder beside the backup, and opens the
// open dialog there to get one back.
class ReplacedLogKeeper {
    Q_DECLARE_TR_FUNCTIONS(ReplacedLogKeeper)

public:
    ReplacedLogKeeper(Interaction& interaction, QWidget* window,
                  const kobalog::TextFileWriter& fileWriter);

    // Before the sheet is replaced: keeps its log, rendered by `cabrilloText`, in the history when
    // the sheet is worth keeping. When that fails the operator is asked whether to go on without
    // it; returns false when the answer is no and the sheet must stay as it is.
    bool keepBeforeReplacing(const kobalog::LogSheet& sheet, const QString& callsign,
                             std::chrono::system_clock::time_point now,
                             const std::function<std::vector<std::string>()>& cabrilloText);

    // Keeps a file the window could not load, such as a damaged Bak.log at start, in the history
    // as it is, before the next close writes over it. Throws the reader's and writer's errors.
    void keepUnloadedFile(const QString& fileName, std::chrono::system_clock::time_point now);

    // Before "Save As..." writes over an existing file: keeps the file in the history. When that
    // fails the operator is asked whether to replace it all the same; returns false for no.
    bool keepBeforeOverwriting(const QString& fileName, std::chrono::system_clock::time_point now);

    // Shows the open dialog in the history folder; returns the chosen file or an empty text.
    QString choosePreviousLog();

    // The history folder as it is now, beside Bak.log in the working folder.
    static QString folder();

private:
    Interaction& interaction_;
    QWidget* window_;
    const kobalog::TextFileWriter& fileWriter_;
};
