/*
 * Copies a log into the history folder just before something else takes its place, with the text
 * either rendered from the sheet or read from a file on disk. The two checks that run ahead of a
 * replacement turn a failed copy into a yes/no question and return the answer, so their caller
 * must stop on false. The copy of an unloaded file lets its errors out instead.
 */
#include "files/ReplacedLogKeeper.h"

#include <QDir>
#include <QFileInfo>

#include "widgets/Interaction.h"
#include "platform/LocalPath.h"
#include "formats/replaced_logs.h"
#include "text/error.h"
#include "text/text_file.h"

ReplacedLogKeeper::ReplacedLogKeeper(Interaction& interaction, QWidget* window,
                             const kobalog::TextFileWriter& fileWriter)
    : interaction_(interaction), window_(window), fileWriter_(fileWriter) {}

QString ReplacedLogKeeper::folder() {
    // Resolved against the working folder at each call, so the result follows a change of that
    // folder. The size goes along with data() so that nothing relies on a terminating null.
    return QDir::current().absoluteFilePath(QString::fromLatin1(
        kobalog::kHistoryFolder.data(), qsizetype(kobalog::kHistoryFolder.size())));
}

bool ReplacedLogKeeper::keepBeforeReplacing(
    const kobalog::LogSheet& sheet, const QString& callsign,
    std::chrono::system_clock::time_point now,
    const std::function<std::vector<std::string>()>& cabrilloText) {
    // Returning before cabrilloText is called means that nothing is rendered or written for such a
    // sheet.
    if (!kobalog::isWorthKeeping(sheet)) {
        return true;
    }
    // The rendering runs inside the try too, so a kobalog::Error from the callback ends in the
    // same question as a failed write.
    try {
        // Relative, like Bak.log: the message then names the file as the operator knows it.
        kobalog::keepReplacedLog(std::string(kobalog::kHistoryFolder), now, localPath(callsign),
                               cabrilloText(), fileWriter_);
        return true;
    } catch (const kobalog::Error& error) {
        return interaction_.askYesNo(window_,
                                     tr("The log on the sheet could not be kept in the history: %1 "
                                        "Go on without keeping it?")
                                         .arg(errorMessage(error)));
    }
}

void ReplacedLogKeeper::keepUnloadedFile(const QString& fileName,
                                     std::chrono::system_clock::time_point now) {
    // The text is passed on unparsed, so a file that is no valid log can still be kept.
    kobalog::keepReplacedLog(std::string(kobalog::kHistoryFolder), now, {},
                           kobalog::readTextFile(localPath(fileName)), fileWriter_);
}

bool ReplacedLogKeeper::keepBeforeOverwriting(const QString& fileName,
                                              std::chrono::system_clock::time_point now) {
    // Reading the old file can fail as well as writing the copy, and both lead to the question.
    // Only the last suffix is dropped from the name: field.day.log is kept under field.day.
    try {
        // Named after the file it held, which the operator will look for.
        kobalog::keepReplacedLog(std::string(kobalog::kHistoryFolder), now,
                                 localPath(QFileInfo(fileName).completeBaseName()),
                                 kobalog::readTextFile(localPath(fileName)), fileWriter_);
        return true;
    } catch (const kobalog::Error& error) {
        return interaction_.askYesNo(window_, tr("The file %1 could not be kept in the history: %2 "
                                                 "Replace it all the same?")
                                                  .arg(QDir::toNativeSeparators(fileName),
                                                       errorMessage(error)));
    }
}

QString ReplacedLogKeeper::choosePreviousLog() {
    const QString history = folder();
    // Before the first log is kept there is no history folder yet: the working folder instead.
    return interaction_.chooseFileToOpenIn(window_,
                                           QDir(history).exists() ? history : QDir::currentPath());
}
