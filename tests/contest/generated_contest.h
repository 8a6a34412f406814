#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "crosscheck/crosscheck.h"

// A contest of NRAU-Baltic CW logs made up for the cross-check's tests and benchmark: stations of
// the NRAU countries working each other on 80 m and 40 m on 2022-01-09 between 0900 and 1100 UTC,
// with copying mistakes planted and what each logged QSO must come out as. The same plan and
// seed give the same bytes on every machine.
namespace kobalog::contest {

struct ContestPlan {
    int logsSent = 300;          // stations that send a log
    int stationsWithoutLog = 40;  // stations worked that send none
    int qsosPerLog = 60;          // about this many QSOs in each log
    int mistakePercent = 12;      // QSOs between two logs that get a planted mistake
    std::uint64_t seed = 2022;
};

// What a logged QSO must come out as, in the order of the log's QSO lines.
struct ExpectedQso {
    explicit ExpectedQso(QsoOutcome what, std::uint8_t wrong = 0, std::string right = {})
        : outcome(what), wrongFields(wrong), rightCall(std::move(right)) {}
    QsoOutcome outcome;
    std::uint8_t wrongFields;  // for WrongExchange
    std::string rightCall;     // for BustedCall: the station really worked
};

struct GeneratedLog {
    std::string callsign;
    std::string fileName;
    std::string text;  // the whole Cabrillo file, CR LF line ends
    std::vector<ExpectedQso> expected;
};

struct GeneratedContest {
    std::vector<GeneratedLog> logs;
    std::uint64_t qsoLines = 0;
};

GeneratedContest generateContest(const ContestPlan& plan);

// Writes each log into the folder under its file name.
void writeContest(const GeneratedContest& contest, const std::string& folder);

}  // namespace kobalog::contest
