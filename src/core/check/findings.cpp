#include "check/findings.h"

#include <array>
#include <initializer_list>

#include "check/finding_arguments.h"
#include "sheet/log_sheet.h"
#include "text/translatable.h"

namespace kobalog {

namespace {

using M = FindingMessage;

struct ProblemRow {
    Problem problem;
    Severity severity;
    int column;
    std::array<FindingMessage, 9> messages{};
    std::size_t messageCount = 0;

    constexpr ProblemRow(Problem p, Severity s, int c, std::initializer_list<FindingMessage> told)
        : problem(p), severity(s), column(c), messageCount(told.size()) {
        std::size_t i = 0;
        for (FindingMessage message : told) {
            messages[i++] = message;
        }
    }
};

constexpr Severity kError = Severity::Error;
constexpr Severity kWarning = Severity::Warning;
constexpr Severity kHint = Severity::Hint;

// Every problem, in the order of the enum: how bad it is, where it is shown, how it is told.
constexpr std::array<ProblemRow, kProblemCount> kProblems{{
    {Problem::Dupe, kError, kColWorkedCall, {M::Dupe, M::DupeInThisPeriod, M::DupeInThisPart}},
    {Problem::FrequencyWithoutCall, kError, kColWorkedCall, {M::FrequencyWithoutCall}},
    {Problem::CallWithoutFrequency, kError, kColFrequency, {M::CallWithoutFrequency}},
    {Problem::DataWithoutQso, kWarning, kColFrequency, {M::DataWithoutQso}},
    {Problem::FrequencyNotNumber, kError, kColFrequency, {M::FrequencyNotNumber}},
    {Problem::FrequencyOutsideBands, kError, kColFrequency, {M::FrequencyOutsideBands}},
    {Problem::FrequencyOutsideSegments,
     kWarning,
     kColFrequency,
     {M::FrequencyOutsideCwSegments, M::FrequencyOutsideSsbSegments}},
    {Problem::TimeNotHhmm, kError, kColTime, {M::TimeNotHhmm, M::TimeNotHhmmScoresNothing}},
    {Problem::TimeBeforePrevious, kWarning, kColTime, {M::TimeBeforePrevious}},
    {Problem::CallShape, kWarning, kColWorkedCall, {M::CallShape}},
    {Problem::SentReportNotOfMode,
     kWarning,
     kColSentReport,
     {M::NoSentCwReport, M::NoSentPhoneReport, M::SentReportNotCw, M::SentReportNotPhone}},
    {Problem::RcvdReportNotOfMode,
     kWarning,
     kColRcvdReport,
     {M::NoRcvdCwReport, M::NoRcvdPhoneReport, M::RcvdReportNotCw, M::RcvdReportNotPhone}},
    {Problem::SentSerialMissing, kError, kColSentSerial, {M::SentSerialMissing}},
    {Problem::SentSerialNotNumber, kError, kColSentSerial, {M::SentSerialNotNumber}},
    {Problem::SentSerialOutOfSequence,
     kWarning,
     kColSentSerial,
     {M::SentSerialNotFirst, M::SentSerialOutOfSequence}},
    {Problem::SentRegionMissing, kError, kColSentRegion, {M::SentRegionMissing}},
    {Problem::SentRegionNotOwn, kWarning, kColSentRegion, {M::SentRegionNotOwn}},
    {Problem::RcvdSerialMissing, kError, kColRcvdSerial, {M::RcvdSerialMissing}},
    {Problem::RcvdSerialNotNumber, kError, kColRcvdSerial, {M::RcvdSerialNotNumber}},
    {Problem::RcvdRegionMissing, kError, kColRcvdRegion, {M::RcvdRegionMissing}},
    {Problem::RcvdRegionNotInList, kError, kColRcvdRegion, {M::RcvdRegionNotInList}},
    {Problem::RepeatInOtherPeriod, kWarning, kColWorkedCall, {M::RepeatInOtherPeriod}},
    {Problem::TimeAfterContest,
     kWarning,
     kColTime,
     {M::TimeAfterContestHours, M::TimeAfterContestMinutes, M::TimeAfterContestIfItLastsHours,
      M::TimeAfterContestIfItLastsMinutes, M::TimeAfterContestByRulesHours,
      M::TimeAfterContestByRulesMinutes}},
    {Problem::CallOfNoCountry,
     kError,
     kColWorkedCall,
     {M::CallOfNoCountry, M::CallOfNoCountryZeroForO}},
    {Problem::CallOutsideNrau, kWarning, kColWorkedCall, {M::CallOutsideNrau}},
    {Problem::RegionOfOtherCountry, kWarning, kColRcvdRegion, {M::RegionOfOtherCountry}},
    {Problem::RcvdRegionChanged, kWarning, kColRcvdRegion, {M::RcvdRegionChanged}},
    {Problem::CallNearEarlierCall,
     kHint,
     kColWorkedCall,
     {M::CallNearOneCall, M::CallNearTwoCalls, M::CallNearThreeCalls}},
    {Problem::TimeOutsideHours, kWarning, kColTime, {M::TimeOutsideHours}},
    {Problem::DateNotContestDay, kWarning, kColTime, {M::DateNotContestDay}},
}};

// Every sentence, in the order of the ids.
constexpr std::array<MessageTemplate, static_cast<std::size_t>(M::Nothing)> kMessages{{
    {M::Dupe, KOBALOG_TRANSLATABLE("CheckTexts", "Dupe: %1 already worked on %2 m (%3)")},
    {M::DupeInThisPeriod,
     KOBALOG_TRANSLATABLE("CheckTexts", "Dupe: %1 already worked on %2 m in this period (%3)")},
    {M::DupeInThisPart,
     KOBALOG_TRANSLATABLE("CheckTexts", "Dupe: %1 already worked on %2 m in this part (%3)")},
    {M::RepeatInOtherPeriod,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "%1 already worked on %2 m in another period (%3): a new QSO if this contest has "
         "%4-minute periods, as %5 do; a dupe if it allows one QSO per band")},
    {M::FrequencyWithoutCall,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "No callsign: this row is neither written to the log file nor counted in the score")},
    {M::CallWithoutFrequency,
     KOBALOG_TRANSLATABLE("CheckTexts", "No frequency: this QSO is not written to the log file")},
    {M::DataWithoutQso,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Not written to the log file: the row has neither a frequency nor a callsign")},
    {M::FrequencyNotNumber,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Frequency '%1' is not a whole number of kHz such as 3525: the score cannot be computed")},
    {M::FrequencyOutsideBands,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "Frequency %1 kHz is outside the 80 m (%2 kHz) and 40 m (%3 kHz) bands")},
    {M::FrequencyOutsideCwSegments,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Frequency %1 kHz is outside the contest's CW segments %2: the QSO scores no points")},
    {M::FrequencyOutsideSsbSegments,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Frequency %1 kHz is outside the contest's SSB segments %2: the QSO scores no points")},
    {M::TimeNotHhmm,
     KOBALOG_TRANSLATABLE("CheckTexts", "Time '%1' is not a UTC time HHMM from 0000 to 2359")},
    {M::TimeNotHhmmScoresNothing,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Time '%1' is not a UTC time HHMM from 0000 to 2359: the QSO scores no points")},
    {M::TimeBeforePrevious,
     KOBALOG_TRANSLATABLE("CheckTexts", "Time %1 is earlier than %2 of the QSO before (%3)")},
    {M::TimeAfterContestHours,
     KOBALOG_TRANSLATABLE_COUNTED(
         "CheckTexts",
         "Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest's "
         "%n hours, the QSO scores nothing"),
     "Time %1 is more than %n hour after the first QSO at %2 (%3): outside the contest's "
     "%n hour, the QSO scores nothing",
     3},
    {M::TimeAfterContestMinutes,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the "
         "contest's %4 minutes, the QSO scores nothing")},
    {M::TimeAfterContestIfItLastsHours,
     KOBALOG_TRANSLATABLE_COUNTED(
         "CheckTexts",
         "Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest if "
         "it lasts %n hours, as %5 do"),
     "Time %1 is more than %n hour after the first QSO at %2 (%3): outside the contest if "
     "it lasts %n hour, as %5 do",
     3},
    {M::TimeAfterContestIfItLastsMinutes,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest "
         "if it lasts %4 minutes, as %5 do")},
    {M::TimeAfterContestByRulesHours,
     KOBALOG_TRANSLATABLE_COUNTED(
         "CheckTexts",
         "Time %1 is more than %n hours after the first QSO at %2 (%3): outside the contest's "
         "%n hours (rules: %5 of %6)"),
     "Time %1 is more than %n hour after the first QSO at %2 (%3): outside the contest's "
     "%n hour (rules: %5 of %6)",
     3},
    {M::TimeAfterContestByRulesMinutes,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside the contest's "
         "%4 minutes (rules: %5 of %6)")},
    {M::CallShape,
     KOBALOG_TRANSLATABLE(
         "CheckTexts", "Callsign '%1' does not look like a callsign such as OH2ABC or OH2ABC/P")},
    {M::NoSentCwReport,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "No sent report: a CW report has three digits such as 599")},
    {M::NoSentPhoneReport,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "No sent report: a phone report has two digits such as 59")},
    {M::SentReportNotCw,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Sent report '%1' is not a CW report: a CW report has three digits such as 599")},
    {M::SentReportNotPhone,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Sent report '%1' is not a phone report: a phone report has two digits such as 59")},
    {M::NoRcvdCwReport,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "No received report: a CW report has three digits such as 599")},
    {M::NoRcvdPhoneReport,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "No received report: a phone report has two digits such as 59")},
    {M::RcvdReportNotCw,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Received report '%1' is not a CW report: a CW report has three digits such as 599")},
    {M::RcvdReportNotPhone,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Received report '%1' is not a phone report: a phone report has two digits such as 59")},
    {M::SentSerialMissing, KOBALOG_TRANSLATABLE("CheckTexts", "No sent serial number")},
    {M::SentSerialNotNumber,
     KOBALOG_TRANSLATABLE("CheckTexts", "Sent serial '%1' is not a number")},
    {M::SentSerialNotFirst,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "Sent serial %1 on the first QSO: serial numbers start at 001")},
    {M::SentSerialOutOfSequence,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "Sent serial %1 does not follow %2 of the QSO before (%3): expected %4")},
    {M::SentRegionMissing, KOBALOG_TRANSLATABLE("CheckTexts", "No sent region code")},
    {M::SentRegionNotOwn,
     KOBALOG_TRANSLATABLE("CheckTexts", "Sent region %1 differs from your own region %2")},
    {M::RcvdSerialMissing, KOBALOG_TRANSLATABLE("CheckTexts", "No received serial number")},
    {M::RcvdSerialNotNumber,
     KOBALOG_TRANSLATABLE("CheckTexts", "Received serial '%1' is not a number")},
    {M::RcvdRegionMissing, KOBALOG_TRANSLATABLE("CheckTexts", "No received region code")},
    {M::RcvdRegionNotInList,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Region '%1' is not in this contest's multiplier list: it scores no multiplier")},
    {M::CallOfNoCountry, KOBALOG_TRANSLATABLE("CheckTexts", "%1: no country has the prefix %2")},
    {M::CallOfNoCountryZeroForO,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "%1: no country has the prefix %2 (a zero for the letter O?)")},
    {M::CallOutsideNrau,
     KOBALOG_TRANSLATABLE("CheckTexts", "%1 is in %2: QSOs outside the NRAU countries score 0")},
    {M::RegionOfOtherCountry,
     KOBALOG_TRANSLATABLE("CheckTexts", "Region %1 is a code of %2, but %3 is in %4")},
    {M::RcvdRegionChanged,
     KOBALOG_TRANSLATABLE_COUNTED("CheckTexts", "%1 sent %2 in %n earlier logs (last %4)"),
     "%1 sent %2 in %n earlier log (last %4)", 2},
    {M::CallNearOneCall,
     KOBALOG_TRANSLATABLE("CheckTexts", "%1 is not in your earlier logs; did you mean %2?")},
    {M::CallNearTwoCalls,
     KOBALOG_TRANSLATABLE("CheckTexts", "%1 is not in your earlier logs; did you mean %2 or %3?")},
    {M::CallNearThreeCalls,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "%1 is not in your earlier logs; did you mean %2, %3 or %4?")},
    {M::TimeOutsideHours,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Time %1 is outside the contest's hours %2 in %3: the QSO scores no points")},
    {M::DateNotContestDay,
     KOBALOG_TRANSLATABLE("CheckTexts", "The log's date %1 is not the contest's day: %2")},
    {M::SeverityError, KOBALOG_TRANSLATABLE("CheckTexts", "Error")},
    {M::SeverityWarning, KOBALOG_TRANSLATABLE("CheckTexts", "Warning")},
    {M::SeverityHint, KOBALOG_TRANSLATABLE("CheckTexts", "Hint")},
    {M::LogClean, KOBALOG_TRANSLATABLE("CheckTexts", "Log clean")},
    {M::CountErrors, KOBALOG_TRANSLATABLE_COUNTED("CheckTexts", "%n errors"), "%n error", 0},
    {M::CountWarnings, KOBALOG_TRANSLATABLE_COUNTED("CheckTexts", "%n warnings"), "%n warning", 0},
    {M::CountHints, KOBALOG_TRANSLATABLE_COUNTED("CheckTexts", "%n hints"), "%n hint", 0},
    {M::ScoreOwnRegion40,
     KOBALOG_TRANSLATABLE("CheckTexts", "Own region %1 worked on 40m: it does not count")},
    {M::ScoreOwnRegion80,
     KOBALOG_TRANSLATABLE("CheckTexts", "Own region %1 worked on 80m: it does not count")},
    {M::ScoreOwnRegionBoth,
     KOBALOG_TRANSLATABLE("CheckTexts", "Own region %1 worked on 40m and 80m: it does not count")},
    {M::ScoreZeroDupeInPeriod,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "Row %1, %2 %3 %4: 0 points, dupe in this period (first in row %5)")},
    {M::ScoreZeroDupeOnBand,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "Row %1, %2 %3 %4: 0 points, dupe on this band (first in row %5)")},
    {M::ScoreZeroOutsideNrau,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "Row %1, %2 %3 %4: 0 points, the station is outside the NRAU countries")},
    {M::ScoreZeroOutsideSegments,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "Row %1, %2 %3 %4: 0 points, outside the contest's segments %5")},
    {M::ScoreZeroOutsideHours,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "Row %1, %2 %3 %4: 0 points, outside the contest's hours %5")},
    {M::ScoreZeroAfterContest,
     KOBALOG_TRANSLATABLE_COUNTED(
         "CheckTexts",
         "Row %1, %2 %3 %4: 0 points, more than %n hours after the first QSO (row %5)"),
     "Row %1, %2 %3 %4: 0 points, more than %n hour after the first QSO (row %5)", 5},
    {M::ScoreZeroTimeNotHhmm,
     KOBALOG_TRANSLATABLE("CheckTexts",
                          "Row %1, %2 %3 %4: 0 points, the time is not a UTC time HHMM")},
    {M::ScoreRulesWithHours, KOBALOG_TRANSLATABLE("CheckTexts", "Rules: %1 of %2, hours %3")},
    {M::ScoreRulesNoHoursForYear,
     KOBALOG_TRANSLATABLE_COUNTED("CheckTexts",
                                  "Rules: %1; no hours cited for %2: %n hours from the first QSO"),
     "Rules: %1; no hours cited for %2: %n hour from the first QSO", 2},
    {M::ScoreRulesNoDate,
     KOBALOG_TRANSLATABLE_COUNTED("CheckTexts",
                                  "Rules: %1; no contest date: %n hours from the first QSO"),
     "Rules: %1; no contest date: %n hour from the first QSO", 1},
    {M::ScoreRulesOfYear, KOBALOG_TRANSLATABLE("CheckTexts", "Rules: %1 of %2")},
    {M::ScoreRulesNotFound,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Rules not found: scored as %1 are, once per band in each %2-minute period")},
    {M::ScoreRulesNotFoundWithHours,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Rules not found: scored as %1 are, once per band in each %2-minute period, within the "
         "hours %3 of %4")},
    {M::ScoreCountriesNotChecked,
     KOBALOG_TRANSLATABLE(
         "CheckTexts",
         "Countries not checked: no country file, so no QSO lost its points for a station outside "
         "the NRAU countries")},
}};

constexpr bool inOrder() {
    for (std::size_t i = 0; i < kProblems.size(); ++i) {
        if (static_cast<std::size_t>(kProblems[i].problem) != i) {
            return false;
        }
    }
    for (std::size_t i = 0; i < kMessages.size(); ++i) {
        if (static_cast<std::size_t>(kMessages[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inOrder(), "a catalogue row out of the order of its enum");

const ProblemRow& rowOf(Problem problem) {
    return kProblems[static_cast<std::size_t>(problem)];
}

}  // namespace

std::span<const MessageTemplate> messageCatalogue() {
    return kMessages;
}

std::string_view englishTemplate(FindingMessage id) {
    const auto at = static_cast<std::size_t>(id);
    return at < kMessages.size() ? kMessages[at].english : std::string_view();
}

std::string englishText(const FindingText& text) {
    const auto at = static_cast<std::size_t>(text.message);
    if (at < kMessages.size() && kMessages[at].counted()) {
        return fillCounted(kMessages[at].english, kMessages[at].englishOne, kMessages[at].countAt,
                           text.arguments);
    }
    return fillTemplate(englishTemplate(text.message), text.arguments);
}

ArgumentKind argumentKind(FindingMessage message, std::size_t index) {
    struct Kind {
        FindingMessage message;
        std::size_t index;  // from 0 for %1
        ArgumentKind kind;
    };
    static constexpr Kind kKinds[] = {
        {M::RepeatInOtherPeriod, 4, ArgumentKind::List},
        {M::FrequencyOutsideCwSegments, 1, ArgumentKind::List},
        {M::FrequencyOutsideSsbSegments, 1, ArgumentKind::List},
        {M::TimeAfterContestIfItLastsHours, 4, ArgumentKind::List},
        {M::TimeAfterContestIfItLastsMinutes, 4, ArgumentKind::List},
        {M::ScoreZeroOutsideSegments, 4, ArgumentKind::List},
        {M::ScoreRulesNotFound, 0, ArgumentKind::List},
        {M::ScoreRulesNotFoundWithHours, 0, ArgumentKind::List},
        {M::CallOutsideNrau, 1, ArgumentKind::Country},
        {M::RegionOfOtherCountry, 1, ArgumentKind::Country},
        {M::RegionOfOtherCountry, 3, ArgumentKind::Country},
    };
    for (const Kind& kind : kKinds) {
        if (kind.message == message && kind.index == index) {
            return kind.kind;
        }
    }
    return ArgumentKind::Text;
}

Severity severityOf(Problem problem) {
    return rowOf(problem).severity;
}

int columnOf(Problem problem) {
    return rowOf(problem).column;
}

std::span<const FindingMessage> messagesOf(Problem problem) {
    const ProblemRow& row = rowOf(problem);
    return std::span<const FindingMessage>(row.messages).first(row.messageCount);
}

FindingMessage severityMessage(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return M::SeverityError;
        case Severity::Warning:
            return M::SeverityWarning;
        case Severity::Hint:
            break;
    }
    return M::SeverityHint;
}

std::vector<FindingText> findingCounts(int errors, int warnings, int hints) {
    if (errors == 0 && warnings == 0 && hints == 0) {
        return {{M::LogClean}};
    }
    std::vector<FindingText> parts{{M::CountErrors, {std::to_string(errors)}},
                                   {M::CountWarnings, {std::to_string(warnings)}}};
    if (hints > 0) {
        parts.push_back({M::CountHints, {std::to_string(hints)}});
    }
    return parts;
}

}  // namespace kobalog
