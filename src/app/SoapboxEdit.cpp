#include "SoapboxEdit.h"

#include <QKeyEvent>
#include <QMimeData>

#include "Cp1252.h"
#include "cabrillo.h"

SoapboxEdit::SoapboxEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::FixedColumnWidth);
    setLineWrapColumnOrWidth(static_cast<int>(kobalog::kSoapboxWrapColumn));
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
}

void SoapboxEdit::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty() && !cp1252::isRepresentable(event->text())) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

bool SoapboxEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() && cp1252::isRepresentable(source->text());
}

void SoapboxEdit::insertFromMimeData(const QMimeData* source) {
    if (canInsertFromMimeData(source)) {
        insertPlainText(source->text());
    }
}
