#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kobalog {

// How the bytes of an error message are to be read: the program's own texts are code page 1252,
// file names come from the file system and are the local 8-bit (UTF-8) form.
enum class MessageEncoding { Cp1252, Utf8 };

// Every message the core's errors tell, one id each, with an English template (see
// errorCatalogue) whose %1, %2, ... the arguments fill: the window shows it in its language.
enum class ErrorMessage : std::uint8_t {
    NotAnInteger,
    NotADate,
    GridIndexOutOfRange,
    CannotOpenFile,
    CannotCreateFile,
    StreamWriteError,
    ClipboardTooManyRows,
    DiskFull,
    DiskFullFileKept,
    // A text given whole, with no template: shown as it is.
    Text,
};

struct ErrorTemplate {
    ErrorMessage id;
    std::string_view english;
};

// Every message with its English template, in the order of the ids, Text left out.
std::span<const ErrorTemplate> errorCatalogue();

// Fills %1 ... %9 of the template with the arguments in one pass, so that an argument holding
// "%1" (a cell may) stays as it is. A translation must do the same.
std::string fillTemplate(std::string_view pattern, std::span<const std::string> arguments);

// The English words of a text that tells a count: `one` when the count is 1, else `many`, with
// %n replaced by the count, which is the argument at countAt (it fills %n, not a %1 ... %9).
std::string fillCounted(std::string_view many, std::string_view one, std::size_t countAt,
                        std::span<const std::string> arguments);

// The one exception the program throws on purpose. It carries the exact text the operator sees
// in English, and the message and arguments it was made of.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, MessageEncoding encoding = MessageEncoding::Cp1252)
        : std::runtime_error(message), encoding_(encoding) {}
    Error(ErrorMessage message, std::vector<std::string> arguments,
          MessageEncoding encoding = MessageEncoding::Cp1252);

    MessageEncoding encoding() const { return encoding_; }
    ErrorMessage message() const { return message_; }
    // The texts that fill the message's template, in the message's encoding.
    const std::vector<std::string>& arguments() const { return arguments_; }

private:
    MessageEncoding encoding_;
    ErrorMessage message_ = ErrorMessage::Text;
    std::vector<std::string> arguments_;
};

// Returns the message as the error box shows it: a "." is appended when the last character sorts
// after "." in byte order (a letter, a digit, a colon); an empty message stays empty.
std::string withFullStop(const std::string& message);

}  // namespace kobalog
