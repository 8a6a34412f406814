#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

#include "text/error.h"

class QWidget;

// Every modal exchange with the operator goes through here, so tests can answer it.
class Interaction {
public:
    virtual ~Interaction() = default;

    // Shows an error in the modal error box (stop icon, OK, the program's title).
    virtual void showError(QWidget* parent, const QString& message) = 0;

    // Asks a yes/no question; No is the default answer. Returns true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& question) = 0;

    // Shows the open dialog; returns the chosen file or an empty text when cancelled.
    virtual QString chooseFileToOpen(QWidget* parent, const QString& initialFile) = 0;

    // Shows the open dialog in the given folder; returns the chosen file or an empty text.
    virtual QString chooseFileToOpenIn(QWidget* parent, const QString& folder) = 0;

    // Shows the save dialog with its proposed name; returns the chosen file or an empty text.
    virtual QString chooseFileToSave(QWidget* parent, const QString& proposedName) = 0;

    // Shows the save dialog of the ADIF export (*.adi) with its proposed file; returns the chosen
    // file or an empty text.
    virtual QString chooseAdifFile(QWidget* parent, const QString& proposedFile) = 0;

    // Shows the open dialog of the ADIF import (*.adi, *.adif); returns the chosen file or an
    // empty text.
    virtual QString chooseAdifFileToOpen(QWidget* parent, const QString& initialFile) = 0;

    // Asks the operator to pick one of `items`; returns its position, or nothing when cancelled.
    virtual std::optional<int> chooseItem(QWidget* parent, const QString& question,
                                          const QStringList& items) = 0;

    // Shows a message that needs no answer (information icon, OK).
    virtual void showInformation(QWidget* parent, const QString& message) = 0;

    // Asks for a line of text with the given prompt, `initial` filled in; returns the text, or
    // nothing when cancelled.
    virtual std::optional<QString> askText(QWidget* parent, const QString& prompt,
                                           const QString& initial) = 0;
};

// The real dialogs and message boxes.
class DialogInteraction : public Interaction {
    Q_DECLARE_TR_FUNCTIONS(DialogInteraction)

public:
    void showError(QWidget* parent, const QString& message) override;
    bool askYesNo(QWidget* parent, const QString& question) override;
    QString chooseFileToOpen(QWidget* parent, const QString& initialFile) override;
    QString chooseFileToOpenIn(QWidget* parent, const QString& folder) override;
    QString chooseFileToSave(QWidget* parent, const QString& proposedName) override;
    QString chooseAdifFile(QWidget* parent, const QString& proposedFile) override;
    QString chooseAdifFileToOpen(QWidget* parent, const QString& initialFile) override;
    std::optional<int> chooseItem(QWidget* parent, const QString& question,
                                  const QStringList& items) override;
    void showInformation(QWidget* parent, const QString& message) override;
    std::optional<QString> askText(QWidget* parent, const QString& prompt,
                                   const QString& initial) override;
};

// The title of every message box.
inline const QString kProgramTitle = QStringLiteral("Kobalog");

// Returns an error's message as the error box shows it, with its full stop.
QString errorMessage(const kobalog::Error& error);

// Runs a handler's body; an error it raises is shown in the error box over `window` and the
// program goes on. Returns whether the body ran to its end.
template <typename Body>
bool showingErrors(Interaction& interaction, QWidget* window, Body&& body) {
    try {
        body();
        return true;
    } catch (const kobalog::Error& error) {
        interaction.showError(window, errorMessage(error));
    } catch (const std::exception& error) {
        interaction.showError(
            window, errorMessage(kobalog::Error(error.what(), kobalog::MessageEncoding::Utf8)));
    }
    return false;
}
