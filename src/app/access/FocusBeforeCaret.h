#pragma once

#include <QObject>

// Tells a screen reader that a text field has the focus before the field tells it where its
// caret and selection are. Qt does it the other way round: the field moves its caret as it takes
// the focus, Orca follows the caret to the field without a word and then takes the focus event
// for one it has already dealt with, so Tab into a field said nothing of it.
class FocusBeforeCaret : public QObject {
    Q_OBJECT
public:
    // Watches every text field of the program for as long as `parent` lives.
    explicit FocusBeforeCaret(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
