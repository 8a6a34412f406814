#pragma once

#include <QApplication>
#include <functional>

// The application object. Handlers guard themselves; this is the last line that keeps any
// exception that slips through from crossing the event loop.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Where an escaped error's message goes; by default a plain error box.
    static void setErrorSink(std::function<void(const QString&)> sink);
};
