/*
 * Puts the operator's modal questions and messages on screen with Qt's dialogs and returns plain
 * values, where an empty text or no value stands for a cancelled dialog. The log dialogs and the
 * ADIF export share one helper, which differs by accept mode and file kind; the ADIF import builds
 * its own dialog because it takes several extensions and an existing file. The calls block in a
 * nested event loop until the operator answers, so timers go on firing behind an open dialog.
 */
#include "widgets/Interaction.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include "texts/ErrorTexts.h"
#include "text/error.h"

namespace {

// What tells the file dialogs apart: the log dialogs list only "*.log" files and give a name
// typed without extension ".log"; the ADIF dialog does the same with "adi". A save dialog asks
// before it replaces a file: every log of one call and mode proposes the same name.
struct FileKind {
    QString suffix;
};
const FileKind kLogFile{QStringLiteral("log")};
const FileKind kAdifFile{QStringLiteral("adi")};

QString runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                      const QString& fileName, const FileKind& kind = kLogFile,
                      const QString& folder = {}) {
    // A proposed file with its folder opens the dialog there, not where the last dialog was.
    const QFileInfo proposed(fileName);
    // A given folder wins. Without one, "/logs/a.log" opens the dialog in /logs, while a bare
    // "a.log" leaves the folder empty and the choice to Qt.
    QFileDialog dialog(
        parent, title,
        folder.isEmpty() && proposed.isAbsolute() ? proposed.absolutePath() : folder);
    dialog.setAcceptMode(mode);
    // A save needs a name that does not exist yet. The open dialogs run through here as well, so
    // their callers must be ready for a file that is missing.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("*.") + kind.suffix);
    dialog.setDefaultSuffix(kind.suffix);
    if (!fileName.isEmpty()) {
        dialog.selectFile(fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void DialogInteraction::showError(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, kProgramTitle, message, QMessageBox::Ok, parent);
    box.exec();
}

// No is the only refusing button, so Escape or closing the box also counts as No; only a chosen
// Yes returns true.
bool DialogInteraction::askYesNo(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, kProgramTitle, question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString DialogInteraction::chooseFileToOpen(QWidget* parent, const QString& initialFile) {
    return runFileDialog(parent, QFileDialog::AcceptOpen, QString(), initialFile);
}

// The empty file name proposes nothing, which leaves the folder alone to decide where the dialog
// opens.
QString DialogInteraction::chooseFileToOpenIn(QWidget* parent, const QString& folder) {
    return runFileDialog(parent, QFileDialog::AcceptOpen, QString(), QString(), kLogFile, folder);
}

QString DialogInteraction::chooseFileToSave(QWidget* parent, const QString& proposedName) {
    return runFileDialog(parent, QFileDialog::AcceptSave, tr("Save Cabrillo Log"), proposedName);
}

// Shared by showingErrors and Application::notify, so a core error reads the same wherever it is
// caught.
QString errorMessage(const kobalog::Error& error) {
    return ErrorTexts::text(error);
}

QString DialogInteraction::chooseAdifFile(QWidget* parent, const QString& proposedFile) {
    return runFileDialog(parent, QFileDialog::AcceptSave, tr("Export ADIF"), proposedFile,
                         kAdifFile);
}

QString DialogInteraction::chooseAdifFileToOpen(QWidget* parent, const QString& initialFile) {
    const QFileInfo initial(initialFile);
    QFileDialog dialog(parent, tr("Import ADIF"),
                       initial.isAbsolute() ? initial.absolutePath() : QString());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Logbooks name the same ADI form ".adi" or ".adif".
    dialog.setNameFilters(
        {QStringLiteral("ADIF (*.adi *.adif *.ADI *.ADIF)"), tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<int> DialogInteraction::chooseItem(QWidget* parent, const QString& question,
                                                 const QStringList& items) {
    bool accepted = false;
    const QString chosen =
        QInputDialog::getItem(parent, kProgramTitle, question, items, 0, false, &accepted);
    if (!accepted) {
        return std::nullopt;
    }
    // The dialog returns the text and not its position, so the items must differ: of {"A", "B",
    // "A"} the third would come back as 0.
    return static_cast<int>(items.indexOf(chosen));
}

void DialogInteraction::showInformation(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Information, kProgramTitle, message, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> DialogInteraction::askText(QWidget* parent, const QString& prompt,
                                                  const QString& initial) {
    bool accepted = false;
    QString text =
        QInputDialog::getText(parent, kProgramTitle, prompt, QLineEdit::Normal, initial, &accepted);
    // The flag tells a cancelled dialog from an empty line confirmed with OK, which is returned as
    // an empty text.
    if (!accepted) {
        return std::nullopt;
    }
    return text;
}
