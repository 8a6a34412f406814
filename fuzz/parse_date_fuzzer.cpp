// Reads any text as the contest date of a loaded log.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "text/clock.h"
#include "text/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const kobalog::Date date = kobalog::parseDate(text);
        // Only a real calendar date in exactly the written form is accepted.
        const std::chrono::year_month_day calendarDate{
            std::chrono::year{date.year}, std::chrono::month{static_cast<unsigned>(date.month)},
            std::chrono::day{static_cast<unsigned>(date.day)}};
        FUZZ_CHECK(date.year >= 1 && date.year <= 9999);
        FUZZ_CHECK(calendarDate.ok());
        FUZZ_CHECK(kobalog::dateText(date) == text);
    } catch (const kobalog::Error& error) {
        FUZZ_CHECK(std::string_view(error.what()) ==
                   kobalog::fuzz::upToNul("'" + std::string(text) + "' is not a valid date"));
    }
    return 0;
}
