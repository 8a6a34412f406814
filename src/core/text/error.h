#pragma once

#include <stdexcept>
#include <string>

namespace kobalog {

// How the bytes of an error message are to be read: the program's own texts are code page 1252,
// file names come from the file system and are the local 8-bit (UTF-8) form.
enum class MessageEncoding { Cp1252, Utf8 };

// The one exception the program throws on purpose. It carries the exact text the operator sees.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, MessageEncoding encoding = MessageEncoding::Cp1252)
        : std::runtime_error(message), encoding_(encoding) {}
    MessageEncoding encoding() const { return encoding_; }

private:
    MessageEncoding encoding_;
};

// Returns the message as the error box shows it: a "." is appended when the last character sorts
// after "." in byte order (a letter, a digit, a colon); an empty message stays empty.
std::string withFullStop(const std::string& message);

}  // namespace kobalog
