// Cross-checks any bytes as the logs of a contest: the bytes split at each "\f" into up to eight
// received logs, each read as a file of the folder is, all cross-checked together, and every
// report, results table and summary written out. No QSO may be counted twice or lost.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "crosscheck/crosscheck.h"
#include "crosscheck/crosscheck_reports.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kobalog::ReceivedLogs received;
    std::size_t start = 0;
    for (int file = 0; file < 8 && start <= bytes.size(); ++file) {
        std::size_t end = bytes.find('\f', start);
        if (end == std::string_view::npos || file == 7) {
            end = bytes.size();
        }
        const std::string_view text = bytes.substr(start, end - start);
        kobalog::ReceivedLog log;
        std::string reason;
        const std::string name = "log" + std::to_string(file);
        if (kobalog::readReceivedLog(name, std::vector<char>(text.begin(), text.end()), log,
                                     reason)) {
            FUZZ_CHECK(!log.callsign.empty());
            received.logs.push_back(std::move(log));
        } else {
            FUZZ_CHECK(!reason.empty());
        }
        start = end + 1;
    }
    std::uint64_t lines = 0;
    for (const kobalog::ReceivedLog& log : received.logs) {
        lines += log.qsos.size() + log.qsosLeftOut.size();
    }
    kobalog::CrossCheckOptions options;
    options.countedWithoutLog = 1;
    const kobalog::CrossCheckResult result = kobalog::crossCheck(std::move(received), options);
    FUZZ_CHECK(result.qsos == lines);
    std::uint64_t confirmed = 0;
    for (int i = 0; i < static_cast<int>(result.entrants.size()); ++i) {
        const auto& entrant = result.entrants[static_cast<std::size_t>(i)];
        FUZZ_CHECK(entrant.checked.points() <= entrant.claimed.points());
        confirmed += entrant.confirmed;
        FUZZ_CHECK(!kobalog::entrantReport(result, i).empty());
    }
    FUZZ_CHECK(confirmed == result.confirmed);
    FUZZ_CHECK(kobalog::resultsCsv(result).size() == result.entrants.size() + 1);
    for (const std::string& category : kobalog::resultsCategories(result)) {
        FUZZ_CHECK(!kobalog::resultsHtml(result, category).empty());
    }
    FUZZ_CHECK(!kobalog::contestSummary(result).empty());
    return 0;
}
