// Reads any bytes as an earlier log of the call history, indexes it and asks for every call it
// holds and for calls one edit from them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fielddata/earlier_logs.h"
#include "fielddata/known_calls.h"
#include "fuzz_support.h"
#include "text/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = kobalog::splitLines(bytes);
    const std::optional<kobalog::EarlierLog> log = kobalog::readEarlierLog(lines);
    if (size < 4096) {
        FUZZ_CHECK(kobalog::startsAsCabrilloLog(bytes) == log.has_value());
    }
    if (!log) {
        return 0;
    }
    // The same log twice counts once; another key counts apart.
    kobalog::EarlierLog other = *log;
    other.key += "x";
    const kobalog::EarlierLogCalls history({*log, *log, other});
    FUZZ_CHECK(history.logCount() == 2);
    for (const kobalog::WorkedCall& worked : log->calls) {
        FUZZ_CHECK(kobalog::knownCallForm(worked.call) == worked.call);
        FUZZ_CHECK(history.knows(worked.call, log->key));
        FUZZ_CHECK(history.calls().contains(worked.call));
        for (const kobalog::RegionSent& sent : history.regionsSent(worked.call, "")) {
            FUZZ_CHECK(sent.logs == 1 || sent.logs == 2);
            FUZZ_CHECK(!sent.region.empty());
        }
        const std::string typo = worked.call + "Q";
        for (const std::string& near : history.callsOneEditAway(typo, "")) {
            FUZZ_CHECK(kobalog::isOneEditAway(near, typo));
            FUZZ_CHECK(history.knows(near, ""));
        }
        FUZZ_CHECK(history.callsOneEditAway(typo, log->key).size() ==
                   history.callsOneEditAway(typo, other.key).size());
    }
    return 0;
}
