#pragma once

// Helpers shared by the fuzz targets: a reader that turns the fuzzer's bytes into values, and a
// check that stops the run on a broken invariant in every build (NDEBUG does not turn it off).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/error.h"

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace kobalog::fuzz {

// Hands out the fuzzer's bytes front to back; once they run out every value reads as zero, so
// a short input still describes a whole case.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return bytes_.empty(); }

    std::uint8_t byte() {
        if (bytes_.empty()) {
            return 0;
        }
        const auto value = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return value;
    }

    bool flag() { return (byte() & 1) != 0; }

    // A value from low to high, both included (the range must hold at most 256 values).
    int intInRange(int low, int high) { return low + byte() % (high - low + 1); }

    // Up to maxLength bytes, the length taken from the input first.
    std::string text(std::size_t maxLength) {
        const std::size_t length = byte() % (maxLength + 1);
        const std::string_view taken = bytes_.substr(0, length);
        bytes_.remove_prefix(taken.size());
        return std::string(taken);
    }

private:
    std::string_view bytes_;
};

// Stops the run unless the error is the one readInteger throws for a text it cannot read:
// "'<text>' is not a valid integer value". A NUL inside the text ends what() early, so then only
// the opening quote can be seen.
inline void expectIntegerError(const Error& error) {
    constexpr std::string_view kSuffix = "' is not a valid integer value";
    const std::string_view message = error.what();
    const bool cutAtNul = message.find(kSuffix) == std::string_view::npos;
    if (!message.starts_with('\'') || !(message.ends_with(kSuffix) || cutAtNul)) {
        std::fprintf(stderr, "unexpected error: %s\n", error.what());
        std::abort();
    }
}

// The text a C string of the bytes shows: up to the first NUL.
inline std::string_view upToNul(const std::string& text) {
    return std::string_view(text.c_str());
}

}  // namespace kobalog::fuzz
