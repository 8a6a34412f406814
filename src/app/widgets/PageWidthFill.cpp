#include "widgets/PageWidthFill.h"

#include <QEvent>
#include <algorithm>

PageWidthFill::PageWidthFill(QWidget* page, QWidget* filling, std::vector<QWidget*> rightOfIt)
    : QObject(page),
      page_(page),
      filling_(filling),
      designWindowWidth_(page->window()->width()),
      designFillingWidth_(filling->width()) {
    for (QWidget* widget : rightOfIt) {
        rightOfIt_.emplace_back(widget, widget->pos());
    }
    page_->installEventFilter(this);
}

bool PageWidthFill::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::Resize) {
        // The page grows with the window; what the window gains over its designed width is
        // handed on (the page's own first sizes come before the window is laid out).
        const int gained = std::max(page_->window()->width() - designWindowWidth_, 0);
        filling_->resize(designFillingWidth_ + gained, filling_->height());
        for (const auto& [widget, designed] : rightOfIt_) {
            widget->move(designed.x() + gained, designed.y());
        }
    }
    return QObject::eventFilter(watched, event);
}
