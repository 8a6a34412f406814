#pragma once

#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

#include "sheet/log_sheet.h"
#include "text/text_file.h"

class LogSheetModel;

// Keeps the typed rows that are no QSO line, which Bak.log cannot hold, in the side file Bak.rows
// beside it: written shortly after every change of the sheet, so that a close, a crash or a kill
// loses none of them, and put back among the loaded QSOs at the next start.
class TypedRowsKeeper : public QObject {
    Q_OBJECT
public:
    TypedRowsKeeper(LogSheetModel& model, const kobalog::TextFileWriter& fileWriter,
                    QObject* parent);

    // Puts the kept rows back on the sheet, as the start does after loading Bak.log.
    void restore(kobalog::Cursor& cursor);
    // Writes the side file now when the sheet's typed rows changed since it was last written.
    // Throws the writer's errors.
    void writeNow();

private:
    LogSheetModel& model_;
    const kobalog::TextFileWriter& fileWriter_;
    QTimer pending_;
    std::vector<std::string> written_;
};
