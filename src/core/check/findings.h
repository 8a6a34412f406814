#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/error.h"

// What the log check can find and every sentence it tells it in: each problem once, with its
// severity, its column and its messages, and each message once, with its English template. The
// score report's sentences beyond its described lines are kept here too: one catalogue.
namespace kobalog {

// Mildest first: the order is the weight.
enum class Severity : std::uint8_t {
    Hint,     // worth a second look
    Warning,  // probably a typo
    Error,    // the organiser will reject or zero this QSO
};

// Returns true when `a` weighs more than `b`: an error more than a warning, a warning more
// than a hint.
constexpr bool isWorse(Severity a, Severity b) {
    return a > b;
}

// What a finding is about; each kind belongs to one column and has one severity.
enum class Problem : std::uint8_t {
    Dupe,                      // same call on the same band as an earlier QSO the rule forbids
    FrequencyWithoutCall,      // neither written to the log file nor counted in the score
    CallWithoutFrequency,      // not written to the log file
    DataWithoutQso,            // neither frequency nor callsign, yet other cells hold text
    FrequencyNotNumber,        // the score cannot read it
    FrequencyOutsideBands,     // outside 80 m and 40 m
    FrequencyOutsideSegments,  // outside the contest's published segments
    TimeNotHhmm,
    TimeBeforePrevious,
    CallShape,
    SentReportNotOfMode,
    RcvdReportNotOfMode,
    SentSerialMissing,
    SentSerialNotNumber,
    SentSerialOutOfSequence,
    SentRegionMissing,
    SentRegionNotOwn,
    RcvdSerialMissing,
    RcvdSerialNotNumber,
    RcvdRegionMissing,
    RcvdRegionNotInList,
    // The contest's own rules: who may be worked, when, and how often.
    RepeatInOtherPeriod,   // a repeat only a stricter rule than the one assumed forbids
    TimeAfterContest,      // more than the contest's duration after the first QSO
    CallOfNoCountry,       // no country of the country file has the call's prefix
    CallOutsideNrau,       // NRAU-Baltic scores only QSOs with the NRAU countries
    RegionOfOtherCountry,  // an NRAU code of another country than the call's
    RcvdRegionChanged,     // not the region this call sent in the earlier logs
    CallNearEarlierCall,   // unknown, and one edit away from a call of the earlier logs
    TimeOutsideHours,      // outside the contest's hours cited for the log's year
    DateNotContestDay,     // the log's date is not the contest's day of its year (first QSO)
};
inline constexpr std::size_t kProblemCount =
    static_cast<std::size_t>(Problem::DateNotContestDay) + 1;

// Every sentence the check shows, one id each; a problem told in several ways has one id per
// way. The templates (see messageCatalogue) number their arguments %1, %2, ... as Qt does.
enum class FindingMessage : std::uint8_t {
    Dupe,
    DupeInThisPeriod,
    DupeInThisPart,
    RepeatInOtherPeriod,
    FrequencyWithoutCall,
    CallWithoutFrequency,
    DataWithoutQso,
    FrequencyNotNumber,
    FrequencyOutsideBands,
    FrequencyOutsideCwSegments,
    FrequencyOutsideSsbSegments,
    TimeNotHhmm,
    TimeNotHhmmScoresNothing,
    TimeBeforePrevious,
    TimeAfterContestHours,
    TimeAfterContestMinutes,
    TimeAfterContestIfItLastsHours,
    TimeAfterContestIfItLastsMinutes,
    TimeAfterContestByRulesHours,
    TimeAfterContestByRulesMinutes,
    CallShape,
    NoSentCwReport,
    NoSentPhoneReport,
    SentReportNotCw,
    SentReportNotPhone,
    NoRcvdCwReport,
    NoRcvdPhoneReport,
    RcvdReportNotCw,
    RcvdReportNotPhone,
    SentSerialMissing,
    SentSerialNotNumber,
    SentSerialNotFirst,
    SentSerialOutOfSequence,
    SentRegionMissing,
    SentRegionNotOwn,
    RcvdSerialMissing,
    RcvdSerialNotNumber,
    RcvdRegionMissing,
    RcvdRegionNotInList,
    CallOfNoCountry,
    CallOfNoCountryZeroForO,
    CallOutsideNrau,
    RegionOfOtherCountry,
    RcvdRegionChanged,
    CallNearOneCall,
    CallNearTwoCalls,
    CallNearThreeCalls,
    TimeOutsideHours,
    DateNotContestDay,
    // The severities as the list and the tooltips name them.
    SeverityError,
    SeverityWarning,
    SeverityHint,
    // The status bar's count of findings.
    LogClean,
    CountErrors,  // a part of the count, such as "2 errors", joined with ", "
    CountWarnings,
    CountHints,
    // The score report's lines after its fifteen described ones.
    ScoreOwnRegion40,
    ScoreOwnRegion80,
    ScoreOwnRegionBoth,
    ScoreZeroDupeInPeriod,
    ScoreZeroDupeOnBand,
    ScoreZeroOutsideNrau,
    ScoreZeroOutsideSegments,
    ScoreZeroOutsideHours,
    ScoreZeroAfterContest,
    ScoreZeroTimeNotHhmm,
    ScoreRulesWithHours,
    ScoreRulesNoHoursForYear,
    ScoreRulesNoDate,
    ScoreRulesOfYear,
    ScoreRulesNotFound,
    ScoreRulesNotFoundWithHours,
    ScoreCountriesNotChecked,
    // Nothing to tell: a finding whose evidence is gone. No sentence, not in the catalogue.
    Nothing,
};

struct MessageTemplate {
    FindingMessage id;
    std::string_view english;  // code page 1252, with %1, %2, ... for the arguments
    // A text that tells a count has %n where english and englishOne (its words for 1) show it;
    // the count is the argument at countAt.
    std::string_view englishOne{};
    std::size_t countAt = kNotCounted;
    static constexpr std::size_t kNotCounted = static_cast<std::size_t>(-1);
    bool counted() const { return countAt != kNotCounted; }
};

// Every message with its English template, in the order of the ids, Nothing left out.
std::span<const MessageTemplate> messageCatalogue();
std::string_view englishTemplate(FindingMessage id);

// A sentence to show: its message and the texts (code page 1252) that fill its placeholders.
struct FindingText {
    FindingMessage message = FindingMessage::Nothing;
    std::vector<std::string> arguments{};

    bool empty() const { return message == FindingMessage::Nothing; }
    friend bool operator==(const FindingText&, const FindingText&) = default;
};

// The text in English, as the check has always shown it.
std::string englishText(const FindingText& text);

// The problem's row of the catalogue.
Severity severityOf(Problem problem);
int columnOf(Problem problem);
// The messages a finding of the problem can be told in.
std::span<const FindingMessage> messagesOf(Problem problem);

FindingMessage severityMessage(Severity severity);
// The count of a log's findings as the status bar shows it: "Log clean", or such as
// "1 error, 2 warnings"; hints, when there are any, are counted apart: "0 errors, 0 warnings,
// 1 hint". The parts of the count, which the text joins with ", ".
std::vector<FindingText> findingCounts(int errors, int warnings, int hints = 0);

// One problem of one row. `relatedRow` is the earlier row a dupe, time or serial finding
// refers to (for a QSO after the contest's hours, the first QSO), or -1.
struct Finding {
    int row = 0;
    Problem problem = Problem::Dupe;
    int relatedRow = -1;

    int column() const { return columnOf(problem); }
    Severity severity() const { return severityOf(problem); }
    friend bool operator==(const Finding&, const Finding&) = default;
};

}  // namespace kobalog
