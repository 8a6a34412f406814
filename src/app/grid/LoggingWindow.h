#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "sheet/entry_rules.h"
#include "text/clock.h"

class Announcer;
class ClickableLabel;
class Interaction;
class LogSheetModel;
class LogSheetView;
class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;
class SheetEditor;

// The logging window beside the log sheet: a QSO typed as a call and an exchange and logged into
// the sheet's next row with the clock's time, or with the time typed when the clock is manual.
class LoggingWindow : public QObject {
    Q_OBJECT
public:
    // The form's widgets it owns.
    struct Widgets {
        QGroupBox* box;
        QCheckBox* shown;
        QLineEdit* call;
        QLineEdit* exchange;
        ClickableLabel* timeMode;
        QLineEdit* time;
        QAction* realtime;
    };
    // What Enter's rules read besides the sheet, taken at the moment a QSO is logged.
    using Settings = std::function<kobalog::EntrySettings()>;

    LoggingWindow(Widgets widgets, LogSheetModel& model, LogSheetView& view, SheetEditor& editor,
                  Announcer& announcer, Interaction& interaction, kobalog::TimeSource now,
                  Settings settings, QWidget* window);

    // Logs a QSO into the sheet's next row, as Enter in the exchange field does.
    void addLoggedQso(const std::string& call, const std::string& number,
                      const std::string& region);
    // Shows the clock's time, HHMM, in the time field.
    void showTime(const QString& hhmm);

signals:
    // The exchange being typed, as the status bar echoes it.
    void exchangeEchoed(const QString& exchange);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTimeMode(bool realTime);
    bool callKey(QKeyEvent* event);
    bool exchangeKey(QKeyEvent* event);
    void showClockTimeUnlessTyped();
    // Says in the window, and in the status bar for a screen reader, why Enter logged nothing;
    // `note` is the short form the window has room for, `sentence` the whole of it.
    void showProblem(const QString& note, const QString& sentence);
    void showExchangeProblem(const std::string& exchange);
    void clearProblem();

    Widgets widgets_;
    LogSheetModel& model_;
    LogSheetView& view_;
    SheetEditor& editor_;
    Announcer& announcer_;
    Interaction& interaction_;
    kobalog::TimeSource now_;
    Settings settings_;
    QWidget* window_;
    QLabel* problem_;
};
