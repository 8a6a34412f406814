#pragma once

#include <QString>
#include <QValidator>
#include <string>
#include <string_view>

// The one place where text crosses between Qt and the core's code page 1252 bytes.
namespace cp1252 {

// Returns the Qt text of code page 1252 bytes.
QString toQt(std::string_view bytes);

// Returns the code page 1252 bytes of a Qt text; call only on texts isRepresentable accepts.
std::string fromQt(const QString& text);

// Returns the code page 1252 code of a character, or -1 when code page 1252 cannot hold it.
int codeOf(QChar c);

// Returns true when every character of the text has a code page 1252 code.
bool isRepresentable(const QString& text);

// Returns the character of a code page 1252 code.
QChar charOf(unsigned char code);

}  // namespace cp1252

// Refuses input that code page 1252 cannot hold and, for the capitals-only fields, turns letters
// into capitals as they are entered.
class Cp1252Validator : public QValidator {
    Q_OBJECT
public:
    explicit Cp1252Validator(bool capitals, QObject* parent = nullptr)
        : QValidator(parent), capitals_(capitals) {}
    State validate(QString& input, int& pos) const override;

private:
    // Shows below the field which characters a paste lost.
    void tellLeftOut(const QString& leftOut) const;

    bool capitals_;
};
