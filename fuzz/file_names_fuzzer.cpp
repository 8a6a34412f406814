// Reads any text as the callsign that names a proposed log and a history entry, and any text as a
// name found in the history folder.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "contest/contests.h"
#include "formats/file_names.h"
#include "formats/replaced_logs.h"
#include "fuzz_support.h"

namespace {

// A character a file name on Linux or Windows cannot hold.
bool unfitForFileNames(char c) {
    return static_cast<unsigned char>(c) < 32 ||
           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kobalog::fuzz::FuzzInput input(data, size);
    // Any second from 1970 to about 2106, and a number of the entries of one second.
    std::uint32_t seconds = 0;
    for (int i = 0; i < 4; ++i) {
        seconds = seconds << 8 | input.byte();
    }
    const int number = input.intInRange(1, 99);
    const std::string callsign = input.text(64);

    const std::string portable = kobalog::portableFileName(callsign);
    FUZZ_CHECK(portable.size() == callsign.size());
    for (std::size_t i = 0; i < portable.size(); ++i) {
        FUZZ_CHECK(!unfitForFileNames(portable[i]));
        FUZZ_CHECK(portable[i] == callsign[i] || portable[i] == '-');
    }
    FUZZ_CHECK(kobalog::defaultLogName(callsign, kobalog::Mode::Cw) == portable + "_CW.log");

    const std::chrono::system_clock::time_point instant{std::chrono::seconds{seconds}};
    const std::string entry = kobalog::replacedLogEntryName(instant, number, callsign);
    FUZZ_CHECK(kobalog::isReplacedLogEntryName(entry));
    for (char c : entry) {
        FUZZ_CHECK(!unfitForFileNames(c));
    }
    // A later second sorts after, whatever the callsigns.
    FUZZ_CHECK(entry < kobalog::replacedLogEntryName(instant + std::chrono::seconds{1}, 1, ""));

    // Whatever name a folder holds is read without harm.
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    (void)kobalog::isReplacedLogEntryName(whole);
    return 0;
}
