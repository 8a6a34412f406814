// Reads any bytes as a MASTER.SCP file and looks its calls up, exactly and by fragment.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fielddata/known_calls.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kobalog::knownCallForm;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> calls = kobalog::readMasterScp(bytes);
    for (const std::string& call : calls) {
        FUZZ_CHECK(!call.empty() && call.size() <= kobalog::kMaxKnownCallLength);
        FUZZ_CHECK(knownCallForm(call) == call);
    }
    const kobalog::KnownCalls known(calls);
    FUZZ_CHECK(known.size() <= calls.size());
    for (std::size_t i = 1; i < known.size(); ++i) {
        FUZZ_CHECK(known.call(i - 1) < known.call(i));
    }
    for (const std::string& call : calls) {
        FUZZ_CHECK(known.contains(call));
        // Every piece of a call finds it among the calls that contain the piece.
        const std::string piece = call.substr(call.size() / 3, (call.size() + 1) / 2);
        const auto found = known.callsContaining(piece, known.size());
        FUZZ_CHECK(std::find(found.begin(), found.end(), call) != found.end());
        for (std::string_view other : found) {
            FUZZ_CHECK(other.find(piece) != std::string_view::npos);
        }
        FUZZ_CHECK(found.size() <= known.occurrences(piece).size());
    }
    // The bytes themselves as a typed fragment and as a call.
    const std::string typed(bytes.substr(0, 24));
    for (std::string_view other : known.callsContaining(typed, 8)) {
        FUZZ_CHECK(other.find(knownCallForm(typed)) != std::string_view::npos);
    }
    FUZZ_CHECK(!known.contains(typed) || knownCallForm(typed) == typed);
    return 0;
}
