#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QWidget;

// F6 moves the keyboard focus to the next pane of the window and Shift+F6 to the previous one,
// as desktop programs do: the log sheet, the controls beside it, the logging window, the list
// of findings. Within a pane the focus goes where it last was.
class PaneNavigator : public QObject {
    Q_OBJECT
public:
    // `panes` lists the panes now on show, in order; it is asked at every key.
    PaneNavigator(QWidget* window, std::function<QList<QWidget*>()> panes);

    // Moves the focus `step` panes on, wrapping round.
    void move(int step);

private:
    std::function<QList<QWidget*>()> panes_;
};
