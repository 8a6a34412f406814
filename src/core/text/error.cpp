#include "text/error.h"

#include <array>
#include <utility>

#include "text/translatable.h"

namespace kobalog {

namespace {

using M = ErrorMessage;

constexpr std::array<ErrorTemplate, static_cast<std::size_t>(M::Text)> kMessages{{
    {M::NotAnInteger, KOBALOG_TRANSLATABLE("ErrorTexts", "'%1' is not a valid integer value")},
    {M::NotADate, KOBALOG_TRANSLATABLE("ErrorTexts", "'%1' is not a valid date")},
    {M::GridIndexOutOfRange, KOBALOG_TRANSLATABLE("ErrorTexts", "Grid index out of range")},
    {M::CannotOpenFile, KOBALOG_TRANSLATABLE("ErrorTexts", "Cannot open file %1")},
    {M::CannotCreateFile, KOBALOG_TRANSLATABLE("ErrorTexts", "Cannot create file %1")},
    {M::StreamWriteError, KOBALOG_TRANSLATABLE("ErrorTexts", "Stream write error")},
    {M::ClipboardTooManyRows,
     KOBALOG_TRANSLATABLE("ErrorTexts",
                          "The clipboard holds %1 rows; at most %2 can be pasted at once")},
    {M::DiskFull, KOBALOG_TRANSLATABLE("ErrorTexts", "The disk is full: %1 was not written")},
    {M::DiskFullFileKept,
     KOBALOG_TRANSLATABLE("ErrorTexts",
                          "The disk is full: %1 was not written, and the file as it "
                          "was before is intact")},
}};

constexpr bool inOrder() {
    for (std::size_t i = 0; i < kMessages.size(); ++i) {
        if (static_cast<std::size_t>(kMessages[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inOrder(), "an error message out of the order of its enum");

}  // namespace

std::span<const ErrorTemplate> errorCatalogue() {
    return kMessages;
}

std::string fillTemplate(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    text.reserve(pattern.size() + 16 * arguments.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto argument = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (argument < arguments.size()) {
                text += arguments[argument];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string fillCounted(std::string_view many, std::string_view one, std::size_t countAt,
                        std::span<const std::string> arguments) {
    const std::string count = countAt < arguments.size() ? arguments[countAt] : std::string();
    std::string pattern(count == "1" ? one : many);
    for (std::size_t at = pattern.find("%n"); at != std::string::npos;
         at = pattern.find("%n", at + count.size())) {
        pattern.replace(at, 2, count);
    }
    return fillTemplate(pattern, arguments);
}

Error::Error(ErrorMessage message, std::vector<std::string> arguments, MessageEncoding encoding)
    : std::runtime_error(
          fillTemplate(kMessages[static_cast<std::size_t>(message)].english, arguments)),
      encoding_(encoding),
      message_(message),
      arguments_(std::move(arguments)) {}

std::string withFullStop(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + '.';
    }
    return message;
}

}  // namespace kobalog
