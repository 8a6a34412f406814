#include "Interaction.h"

#include <QFileDialog>
#include <QMessageBox>

#include "Cp1252.h"
#include "error.h"

namespace {

// Both dialogs list only "*.log" files and give a name typed without extension ".log".
QString runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                      const QString& fileName, const QString& folder = {}) {
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("*.log"));
    dialog.setDefaultSuffix(QStringLiteral("log"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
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

bool DialogInteraction::askYesNo(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, kProgramTitle, question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString DialogInteraction::chooseFileToOpen(QWidget* parent, const QString& initialFile) {
    return runFileDialog(parent, QFileDialog::AcceptOpen, QString(), initialFile);
}

QString DialogInteraction::chooseFileToOpenIn(QWidget* parent, const QString& folder) {
    return runFileDialog(parent, QFileDialog::AcceptOpen, QString(), QString(), folder);
}

QString DialogInteraction::chooseFileToSave(QWidget* parent, const QString& proposedName) {
    return runFileDialog(parent, QFileDialog::AcceptSave, QStringLiteral("Save Cabrillo Log"),
                         proposedName);
}

QString errorMessage(const kobalog::Error& error) {
    const std::string message = kobalog::withFullStop(error.what());
    return error.encoding() == kobalog::MessageEncoding::Utf8
               ? QString::fromUtf8(message.data(), qsizetype(message.size()))
               : cp1252::toQt(message);
}
