#include "AccessibleLabel.h"

void AccessibleLabel::setText(const QString& text) {
    QLabel::setText(text);
    // Announces the change (a DescriptionChanged event) only when the text differs.
    setAccessibleDescription(text);
}
