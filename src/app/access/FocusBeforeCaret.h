#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;

// Has a screen reader hear that a text field took the focus before it hears where the field's
// caret and selection are. Qt tells it the other way round: the field sets its caret as it takes
// the focus, Orca follows the caret there without a word and passes over the focus told after,
// so Tab to the exchange or the time said nothing. The field now gets its focus a moment later,
// once the focus has been told; a key or a click on it before then gives it the focus first.
class FocusBeforeCaret : public QObject {
    Q_OBJECT
public:
    // Watches every text field of the program for as long as `parent` lives.
    explicit FocusBeforeCaret(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveHeldFocus();

    QPointer<QLineEdit> held_;
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
    bool giving_ = false;
};
