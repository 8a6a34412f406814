/*
 * Catches exceptions that escape an event handler, turns them into a message and lets the event
 * loop go on. The message goes to the sink when one is set, else to a plain error box.
 */
#include "window/Application.h"

#include <QMessageBox>
#include <exception>

#include "widgets/Interaction.h"

namespace {

std::function<void(const QString&)>& errorSink() {
    static std::function<void(const QString&)> sink;
    return sink;
}

void reportEscaped(const QString& message) {
    if (errorSink()) {
        errorSink()(message);
    } else {
        QMessageBox::critical(nullptr, kProgramTitle, message);
    }
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kobalog"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const kobalog::Error& e) {
        // The core's own errors are shown translated, in the encoding they were written in.
        reportEscaped(errorMessage(e));
    } catch (const std::exception& e) {
        reportEscaped(QString::fromUtf8(e.what()));
    } catch (...) {
        reportEscaped(tr("Unknown error"));
    }
    // After an exception the event is reported as not handled.
    return false;
}

// An empty function brings the plain error box back, as TForm1 does when it is destroyed.
void Application::setErrorSink(std::function<void(const QString&)> sink) {
    errorSink() = std::move(sink);
}
