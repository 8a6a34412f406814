#pragma once

#include <QObject>

class QWidget;

// Makes a control of parts (the contest date's year, month and day) one stop of Tab: Tab and
// Shift+Tab leave it at once, and the arrows move between its parts. Qt's date field takes
// three stops of Tab, which a screen reader user hears as three fields.
class OneTabStop : public QObject {
    Q_OBJECT
public:
    explicit OneTabStop(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
