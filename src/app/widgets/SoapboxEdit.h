#pragma once

#include <QTextEdit>

// The soapbox memo: plain text that wraps at a fixed column, so the lines written to the log are
// the lines the operator sees; refuses what code page 1252 cannot hold.
class SoapboxEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit SoapboxEdit(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
