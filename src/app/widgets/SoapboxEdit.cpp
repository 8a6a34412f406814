/*
 * Keeps the memo's text within code page 1252 and its line breaks at the log's wrap column. Typed
 * keys and pasted or dropped text are checked on separate paths, both with the same test. Text set
 * by code through setPlainText passes neither check.
 */
#include "widgets/SoapboxEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

#include "texts/Cp1252.h"
#include "platform/FixedPitchFont.h"
#include "formats/cabrillo.h"

SoapboxEdit::SoapboxEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    // A fixed-pitch font and a width that holds every column, so the memo breaks its lines
    // exactly where the log's SOAPBOX lines break: at blanks, after the wrap column.
    setFont(fixedPitchFont(QFont(QStringLiteral("Courier New"), 8)));
    setLineWrapMode(QTextEdit::FixedColumnWidth);
    setLineWrapColumnOrWidth(static_cast<int>(kobalog::kSoapboxWrapColumn));
    setWordWrapMode(QTextOption::WordWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Measured with the font set above, so it must follow setFont; a later font change does not
    // renew this minimum.
    setMinimumWidth(minimumSizeHint().width());
}

QSize SoapboxEdit::minimumSizeHint() const {
    // One column more than the wrap column, each as wide as an "M".
    const int columns = static_cast<int>(kobalog::kSoapboxWrapColumn) + 1;
    const int textWidth = fontMetrics().horizontalAdvance(QString(columns, QChar('M')));
    const int width = textWidth + 2 * static_cast<int>(document()->documentMargin()) +
                      2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    return {width, QTextEdit::minimumSizeHint().height()};
}

void SoapboxEdit::keyPressEvent(QKeyEvent* event) {
    // Keys without text, such as the arrows, pass on. A refused key is accepted so that it does
    // not travel to the parent widget.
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
    // All or nothing: one character outside the code page refuses the whole text.
    if (canInsertFromMimeData(source)) {
        insertPlainText(source->text());
    }
}
