#include "access/AccessibleLabel.h"

void AccessibleLabel::setText(const QString& text) {
    QLabel::setText(text);
    // Qt tells a screen reader of every description it is given, changed or not; the clock panels
    // are given theirs every second.
    if (accessibleDescription() != text) {
        setAccessibleDescription(text);
    }
}
