#include "grid/LoggingWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "access/Announcer.h"
#include "grid/LogSheetModel.h"
#include "grid/LogSheetView.h"
#include "grid/SheetEditor.h"
#include "grid/TypedKey.h"
#include "text/error.h"
#include "text/text.h"
#include "texts/Cp1252.h"
#include "widgets/ClickableLabel.h"
#include "widgets/Interaction.h"

namespace {

std::string bytes(const QString& text) {
    return cp1252::fromQt(text);
}
QString qt(std::string_view text) {
    return cp1252::toQt(text);
}

// Ctrl+Z undoes typing in the field; Alt+Backspace takes back the last change of the log, such
// as the QSO just logged, without leaving the logging window.
bool isUndoKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Backspace && event->modifiers() == Qt::AltModifier;
}

}  // namespace

LoggingWindow::LoggingWindow(Widgets widgets, LogSheetModel& model, LogSheetView& view,
                             SheetEditor& editor, Announcer& announcer, Interaction& interaction,
                             kobalog::TimeSource now, Settings settings, QWidget* window)
    : QObject(window),
      widgets_(widgets),
      model_(model),
      view_(view),
      editor_(editor),
      announcer_(announcer),
      interaction_(interaction),
      now_(std::move(now)),
      settings_(std::move(settings)),
      window_(window),
      problem_(new QLabel(widgets_.box)) {
    // Beside the time field, where the eye is while typing: no box to close between QSOs.
    problem_->setObjectName(QStringLiteral("LoggingProblem"));
    problem_->setGeometry(46, 72, 101, 28);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("QLabel { color: #8b0000; }"));
    problem_->hide();
    for (QLineEdit* edit : {widgets_.call, widgets_.exchange}) {
        edit->setValidator(new Cp1252Validator(true, edit));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, &LoggingWindow::clearProblem);
    }
    widgets_.time->setValidator(new Cp1252Validator(false, widgets_.time));
    connect(widgets_.shown, &QCheckBox::toggled, widgets_.box, &QWidget::setVisible);
    // The menu's check mark is the clock's one state; the label shows it, however it changed.
    connect(widgets_.timeMode, &ClickableLabel::clicked, widgets_.realtime, &QAction::toggle);
    connect(widgets_.realtime, &QAction::toggled, this, &LoggingWindow::showTimeMode);
    widgets_.timeMode->setCheckable(true);
    showTimeMode(widgets_.realtime->isChecked());
}

void LoggingWindow::showTimeMode(bool realTime) {
    widgets_.timeMode->setText(realTime ? QCoreApplication::translate("TForm1", "Real Time")
                                        : QCoreApplication::translate("TForm1", "Manual Time"));
    widgets_.timeMode->setChecked(realTime);
}

bool LoggingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) {
        return false;  // moves the focus on: no typed character for the key rules
    }
    bool swallow = false;
    showingErrors(interaction_, window_, [&] {
        if (isUndoKey(keyEvent)) {
            editor_.undo();
            swallow = true;
        } else if (watched == widgets_.call) {
            swallow = callKey(keyEvent);
        } else {
            swallow = exchangeKey(keyEvent);
        }
    });
    return swallow;
}

bool LoggingWindow::callKey(QKeyEvent* event) {
    const int code = kobalog::typedCode(typedKeyOf(*event));
    if (code >= 0 && code < 256 &&
        kobalog::callKeyMovesToExchange(static_cast<unsigned char>(code))) {
        widgets_.exchange->setFocus();
    }
    return false;
}

bool LoggingWindow::exchangeKey(QKeyEvent* event) {
    const int code = kobalog::typedCode(typedKeyOf(*event));
    if (code < 0) {
        return false;
    }
    const std::string exchange = bytes(widgets_.exchange->text());
    const std::string call = bytes(widgets_.call->text());
    const auto outcome =
        kobalog::exchangeKey(static_cast<unsigned char>(code > 255 ? 255 : code), exchange, call);
    if (outcome.focusCallField) {
        widgets_.call->setFocus();
    }
    if (outcome.echo) {
        emit exchangeEchoed(qt(*outcome.echo));
    }
    if (outcome.submit) {
        const auto split = kobalog::splitExchange(exchange);
        if (!split) {
            // Both fields keep their text, for the operator to mend the exchange.
            showExchangeProblem(exchange);
            return false;
        }
        addLoggedQso(call, split->number, split->region);
        clearProblem();
        widgets_.call->clear();
        widgets_.exchange->clear();
        widgets_.call->setFocus();
    } else if (code == '\r') {
        if (outcome.focusCallField) {
            showProblem(tr("Call missing"),
                        tr("No QSO logged: the callsign is missing. Type the call of the station "
                           "worked first."));
        } else {
            showExchangeProblem(exchange);
        }
    }
    return false;
}

void LoggingWindow::showExchangeProblem(const std::string& exchange) {
    QString note;
    switch (kobalog::exchangeFault(exchange)) {
        case kobalog::ExchangeFault::NoNumber:
            note = tr("Number missing");
            break;
        case kobalog::ExchangeFault::NoRegion:
            note = tr("Region missing");
            break;
        case kobalog::ExchangeFault::RegionNotTwoLetters:
        case kobalog::ExchangeFault::None:
            note = tr("Region not two letters");
            break;
    }
    showProblem(note, qt(kobalog::exchangeProblem(exchange)));
}

void LoggingWindow::showProblem(const QString& note, const QString& sentence) {
    problem_->setText(note);
    problem_->setToolTip(sentence);
    problem_->setAccessibleDescription(sentence);
    problem_->show();
    // Also takes the place of a stale "Known calls: ..." in the status bar.
    announcer_.announce(sentence);
}

void LoggingWindow::clearProblem() {
    problem_->hide();
    problem_->clear();
}

void LoggingWindow::addLoggedQso(const std::string& call, const std::string& number,
                                 const std::string& region) {
    showClockTimeUnlessTyped();
    const kobalog::LoggedQso qso{call, number, region, bytes(widgets_.time->text())};
    const kobalog::EntrySettings settings = settings_();
    const QModelIndex current = view_.currentIndex();
    kobalog::Cursor cursor =
        current.isValid() ? kobalog::Cursor{current.column(), current.row()} : kobalog::Cursor{};
    int row = 0;
    model_.edits().apply(cursor, [&](kobalog::LogSheet& sheet, kobalog::Cursor&) {
        row = kobalog::addLoggedQso(sheet, qso, settings).row;
    });
    // A QSO logged with a finding (a dupe, a region unknown) is said with it: the operator hears
    // nothing else of it.
    QStringList findings;
    for (int column = kobalog::kColFrequency; column < kobalog::kColumnCount; ++column) {
        const QString finding =
            model_.index(row, column).data(Qt::AccessibleDescriptionRole).toString();
        if (!finding.isEmpty() && !findings.contains(finding)) {
            findings << finding;
        }
    }
    announcer_.announce(Announcer::withFinding(
        Announcer::qsoLogged(row, qt(call),
                             qt(model_.edits().sheet().cell(kobalog::kColRcvdReport, row)),
                             qt(number), qt(region)),
        findings.join(QChar('\n'))));
}

// With "Manual Time" the time field keeps what the operator typed; an empty one (as at the
// start) takes the time as the clock shows it now rather than log a made-up 0000.
void LoggingWindow::showClockTimeUnlessTyped() {
    if (kobalog::isBlank(bytes(widgets_.time->text()))) {
        widgets_.time->setText(qt(kobalog::hhmmText(kobalog::utcTimeOfDay(now_()))));
    }
}

void LoggingWindow::showTime(const QString& hhmm) {
    widgets_.time->setText(hhmm);
}
