#pragma once

#include <QWidget>

#include "ui_TForm2.h"

// The About window: created hidden, shown without blocking, hidden again when closed.
class TForm2 : public QWidget, public Ui::TForm2 {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};
