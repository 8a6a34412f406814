#pragma once

#include <QWidget>

#include "ui_TForm2.h"

// The About window: created hidden, shown without blocking, hidden again when closed (by OK,
// Esc or Enter too).
class TForm2 : public QWidget, public Ui::TForm2 {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

protected:
    // Each time it shows, the focus is on OK, so Enter and Space close it.
    void showEvent(QShowEvent* event) override;
};
