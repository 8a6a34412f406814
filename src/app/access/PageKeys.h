#pragma once

#include <QObject>

class QTabWidget;
class QWidget;

// Ctrl+Tab and Ctrl+PageDown bring the next page to the front, Ctrl+Shift+Tab and Ctrl+PageUp
// the previous one, from anywhere in the window, the log sheet and its open cell included; the
// keyboard focus goes along into the page, where it last was there.
class PageKeys : public QObject {
    Q_OBJECT
public:
    PageKeys(QTabWidget* pages, QWidget* window);

    // Brings the page `step` pages on (wrapping round) to the front, with the focus in it.
    void turn(int step);
    // Puts the focus into the page in front: where it last was there, or on its first control.
    void focusIntoPage();

private:
    QTabWidget* pages_;
};

// The control in `area` that should take the focus when the operator comes to it by keys:
// the one that last had the focus there, else the first one the Tab key reaches.
QWidget* focusTargetIn(QWidget* area);
