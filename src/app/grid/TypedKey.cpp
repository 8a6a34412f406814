#include "grid/TypedKey.h"

#include <QKeyEvent>

kobalog::TypedKey typedKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    kobalog::TypedKey typed;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        typed.letterKey = key - Qt::Key_A;
    }
    typed.control = event.modifiers().testFlag(Qt::ControlModifier);
    typed.backspace = key == Qt::Key_Backspace;
    typed.enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const QString text = event.text();
    typed.firstCharacter = text.isEmpty() ? char16_t{} : text.front().unicode();
    return typed;
}
