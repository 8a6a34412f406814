/*
 * Fills in the About window's caption text, position and closing keys, and sets the focus at each
 * show.
 */
#include "window/TForm2.h"

#include <QKeySequence>
#include <QShortcut>

#include "window/Caption.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setupUi(this);
    StaticText2->setText(programCaption());
    move(352, 267);
    // Closed by keys as a dialog is: OK, Esc or Enter.
    connect(OkButton, &QPushButton::clicked, this, &QWidget::close);
    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut.
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                &QWidget::close);
    }
}

void TForm2::showEvent(QShowEvent* event) {
    OkButton->setFocus();
    QWidget::showEvent(event);
}
