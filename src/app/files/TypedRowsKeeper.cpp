#include "files/TypedRowsKeeper.h"

#include <QFile>
#include <QFileInfo>

#include "formats/typed_rows.h"
#include "grid/LogSheetModel.h"
#include "platform/LocalPath.h"
#include "text/error.h"

namespace {

QString sideFile() {
    return QString::fromLatin1(kobalog::kTypedRowsFile.data(),
                               qsizetype(kobalog::kTypedRowsFile.size()));
}

// Short enough that a kill right after a row loses nothing; long enough that typing a row writes
// the file once, not at every key.
constexpr int kWriteDelayMs = 500;

}  // namespace

TypedRowsKeeper::TypedRowsKeeper(LogSheetModel& model, const kobalog::TextFileWriter& fileWriter,
                                 QObject* parent)
    : QObject(parent), model_(model), fileWriter_(fileWriter) {
    pending_.setSingleShot(true);
    pending_.setInterval(kWriteDelayMs);
    connect(&model_, &LogSheetModel::logChanged, &pending_, qOverload<>(&QTimer::start));
    connect(&pending_, &QTimer::timeout, this, [this] {
        try {
            writeNow();
        } catch (const kobalog::Error&) {
            // Tried again at the next change and at the close, which reports it.
        }
    });
}

void TypedRowsKeeper::restore(kobalog::Cursor& cursor) {
    if (!QFileInfo(sideFile()).isFile()) {
        return;
    }
    written_ = kobalog::readTextFile(localPath(sideFile()));
    const std::vector<kobalog::KeptRow> rows = kobalog::readTypedRows(written_);
    model_.completeLoad(cursor, [&](kobalog::LogSheet& sheet, kobalog::Cursor& at) {
        kobalog::restoreTypedRows(sheet, at, rows);
    });
}

void TypedRowsKeeper::writeNow() {
    pending_.stop();
    std::vector<std::string> lines = kobalog::typedRowLines(model_.sheet());
    if (lines == written_) {
        return;
    }
    if (lines.empty()) {
        QFile::remove(sideFile());
    } else {
        fileWriter_.write(localPath(sideFile()), lines);
    }
    written_ = std::move(lines);
}
