#pragma once

#include <QLabel>

// A label a screen reader reads as what it is and what it shows now: its accessible name stays
// fixed ("UTC time"), its accessible description follows every text it is given ("14:05:09").
class AccessibleLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Shows the text and makes it the accessible description, telling a screen reader so.
    void setText(const QString& text);
};
