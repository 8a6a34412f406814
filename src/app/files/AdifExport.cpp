/*
 * Carries out one ADIF export from the file dialog to the closing message. The sheet and station
 * pass through buildAdifLog, whose lines go to the file writer and whose list of left-out items
 * decides whether a message follows. Cancelling the dialog ends it before anything is built or
 * written.
 */
#include "files/AdifExport.h"

#include <QStringList>
#include <utility>

#include "texts/AdifTexts.h"
#include "texts/Cp1252.h"
#include "widgets/Interaction.h"
#include "platform/LocalPath.h"
#include "files/SaveFolder.h"
#include "formats/adif.h"
#include "text/text_file.h"

#ifndef KOBALOG_VERSION
#error "KOBALOG_VERSION must name the program's version"
#endif

AdifExport::AdifExport(QWidget& window, Interaction& interaction, const SaveFolder& saveFolder,
                       kobalog::TimeSource timeSource, const kobalog::TextFileWriter& fileWriter)
    : window_(window),
      interaction_(interaction),
      saveFolder_(saveFolder),
      timeSource_(std::move(timeSource)),
      fileWriter_(fileWriter) {}

QString AdifExport::proposedFile(const std::string& defaultLogName) const {
    return saveFolder_.proposedPath(cp1252::toQt(kobalog::adifFileName(defaultLogName)));
}

QString AdifExport::run(const Log& log) {
    const QString fileName =
        interaction_.chooseAdifFile(&window_, proposedFile(log.defaultLogName));
    if (fileName.isEmpty()) {
        return {};
    }
    // An empty time source falls back to the system clock, since calling an empty std::function
    // throws.
    const auto now = timeSource_ ? timeSource_() : std::chrono::system_clock::now();
    const kobalog::AdifLog adif =
        kobalog::buildAdifLog(log.station, log.sheet, now, KOBALOG_VERSION);
    // A write that throws leaves run here, so neither the message nor the returned name can tell
    // of a file that was not written.
    fileWriter_.write(localPath(fileName), adif.lines);
    if (adif.leftOut.empty()) {
        return fileName;
    }
    QStringList lines{
        tr("The ADIF file was written without these QSOs and fields, which "
           "ADIF cannot hold as they stand:")};
    for (const kobalog::AdifLine& line :
         kobalog::leftOutSummaryTexts(log.sheet, adif.leftOut, adif.recordCount)) {
        lines << AdifTexts::text(line);
    }
    interaction_.showInformation(&window_, lines.join(QChar('\n')));
    return fileName;
}
