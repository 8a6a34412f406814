#pragma once

#include <QObject>
#include <QPoint>
#include <QWidget>
#include <utility>
#include <vector>

// On a page laid out by hand, one widget takes the width the window gains over the size it was
// designed for, and the widgets right of it keep their distance to the page's right edge: the
// log sheet of a maximised window shows wide, with its band buttons and logging window beside it.
class PageWidthFill : public QObject {
    Q_OBJECT
public:
    PageWidthFill(QWidget* page, QWidget* filling, std::vector<QWidget*> rightOfIt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* page_;
    QWidget* filling_;
    std::vector<std::pair<QWidget*, QPoint>> rightOfIt_;  // each with its place as designed
    int designWindowWidth_;
    int designFillingWidth_;
};
