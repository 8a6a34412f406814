#include "texts/CheckTexts.h"

#include <QRegularExpression>
#include <array>
#include <string>
#include <vector>

#include "check/finding_arguments.h"
#include "texts/CountryNames.h"
#include "texts/Cp1252.h"
#include "texts/Translations.h"

namespace {

constexpr std::size_t kMessageCount = static_cast<std::size_t>(kobalog::FindingMessage::Nothing);

// The check's sentences as translators see them, in the order of the message ids: each the core's
// English template (the catalogue test holds them equal), translated as a whole sentence.
constexpr std::array<const char*, kMessageCount> kSources = {
    // Dupe
    QT_TRANSLATE_NOOP("CheckTexts", "Dupe: %1 already worked on %2 m (%3)"),
    // DupeInThisPeriod
    QT_TRANSLATE_NOOP("CheckTexts", "Dupe: %1 already worked on %2 m in this period (%3)"),
    // DupeInThisPart
    QT_TRANSLATE_NOOP("CheckTexts", "Dupe: %1 already worked on %2 m in this part (%3)"),
    // RepeatInOtherPeriod
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "%1 already worked on %2 m in another period (%3): a new QSO if this "
        "contest has %4-minute periods, as %5 do; a dupe if it allows one QSO per band"),
    // FrequencyWithoutCall
    QT_TRANSLATE_NOOP("CheckTexts",
                      "No callsign: this row is neither written to the log file nor counted in the "
                      "score"),
    // CallWithoutFrequency
    QT_TRANSLATE_NOOP("CheckTexts", "No frequency: this QSO is not written to the log file"),
    // DataWithoutQso
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "Not written to the log file: the row has neither a frequency nor a callsign"),
    // FrequencyNotNumber
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "Frequency '%1' is not a whole number of kHz such as 3525: the score cannot be "
        "computed"),
    // FrequencyOutsideBands
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Frequency %1 kHz is outside the 80 m (%2 kHz) and 40 m (%3 kHz) bands"),
    // FrequencyOutsideCwSegments
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Frequency %1 kHz is outside the contest's CW segments %2: the QSO scores no "
                      "points"),
    // FrequencyOutsideSsbSegments
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "Frequency %1 kHz is outside the contest's SSB segments %2: the QSO scores no "
        "points"),
    // TimeNotHhmm
    QT_TRANSLATE_NOOP("CheckTexts", "Time '%1' is not a UTC time HHMM from 0000 to 2359"),
    // TimeBeforePrevious
    QT_TRANSLATE_NOOP("CheckTexts", "Time %1 is earlier than %2 of the QSO before (%3)"),
    // TimeAfterContestHour
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Time %1 is more than %4 hour after the first QSO at %2 (%3): outside the "
                      "contest's %4 hour, the QSO scores nothing"),
    // TimeAfterContestHours
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Time %1 is more than %4 hours after the first QSO at %2 (%3): outside the "
                      "contest's %4 hours, the QSO scores nothing"),
    // TimeAfterContestMinutes
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside "
                      "the contest's %4 minutes, the QSO scores nothing"),
    // TimeAfterContestIfItLastsHour
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Time %1 is more than %4 hour after the first QSO at %2 (%3): outside the "
                      "contest if it lasts %4 hour, as %5 do"),
    // TimeAfterContestIfItLastsHours
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Time %1 is more than %4 hours after the first QSO at %2 (%3): outside the "
                      "contest if it lasts %4 hours, as %5 do"),
    // TimeAfterContestIfItLastsMinutes
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Time %1 is more than %4 minutes after the first QSO at %2 (%3): outside "
                      "the contest if it lasts %4 minutes, as %5 do"),
    // CallShape
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Callsign '%1' does not look like a callsign such as OH2ABC or OH2ABC/P"),
    // NoSentCwReport
    QT_TRANSLATE_NOOP("CheckTexts", "No sent report: a CW report has three digits such as 599"),
    // NoSentPhoneReport
    QT_TRANSLATE_NOOP("CheckTexts", "No sent report: a phone report has two digits such as 59"),
    // SentReportNotCw
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "Sent report '%1' is not a CW report: a CW report has three digits such as 599"),
    // SentReportNotPhone
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "Sent report '%1' is not a phone report: a phone report has two digits such as "
        "59"),
    // NoRcvdCwReport
    QT_TRANSLATE_NOOP("CheckTexts", "No received report: a CW report has three digits such as 599"),
    // NoRcvdPhoneReport
    QT_TRANSLATE_NOOP("CheckTexts", "No received report: a phone report has two digits such as 59"),
    // RcvdReportNotCw
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "Received report '%1' is not a CW report: a CW report has three digits such as "
        "599"),
    // RcvdReportNotPhone
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "Received report '%1' is not a phone report: a phone report has two digits such "
        "as 59"),
    // SentSerialMissing
    QT_TRANSLATE_NOOP("CheckTexts", "No sent serial number"),
    // SentSerialNotNumber
    QT_TRANSLATE_NOOP("CheckTexts", "Sent serial '%1' is not a number"),
    // SentSerialNotFirst
    QT_TRANSLATE_NOOP("CheckTexts", "Sent serial %1 on the first QSO: serial numbers start at 001"),
    // SentSerialOutOfSequence
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Sent serial %1 does not follow %2 of the QSO before (%3): expected %4"),
    // SentRegionMissing
    QT_TRANSLATE_NOOP("CheckTexts", "No sent region code"),
    // SentRegionNotOwn
    QT_TRANSLATE_NOOP("CheckTexts", "Sent region %1 differs from your own region %2"),
    // RcvdSerialMissing
    QT_TRANSLATE_NOOP("CheckTexts", "No received serial number"),
    // RcvdSerialNotNumber
    QT_TRANSLATE_NOOP("CheckTexts", "Received serial '%1' is not a number"),
    // RcvdRegionMissing
    QT_TRANSLATE_NOOP("CheckTexts", "No received region code"),
    // RcvdRegionNotInList
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "Region '%1' is not in this contest's multiplier list: it scores no multiplier"),
    // CallOfNoCountry
    QT_TRANSLATE_NOOP("CheckTexts", "%1: no country has the prefix %2"),
    // CallOfNoCountryZeroForO
    QT_TRANSLATE_NOOP("CheckTexts", "%1: no country has the prefix %2 (a zero for the letter O?)"),
    // CallOutsideNrau
    QT_TRANSLATE_NOOP("CheckTexts", "%1 is in %2: QSOs outside the NRAU countries score 0"),
    // RegionOfOtherCountry
    QT_TRANSLATE_NOOP("CheckTexts", "Region %1 is a code of %2, but %3 is in %4"),
    // RcvdRegionChangedOneLog
    QT_TRANSLATE_NOOP("CheckTexts", "%1 sent %2 in %3 earlier log (last %4)"),
    // RcvdRegionChangedLogs
    QT_TRANSLATE_NOOP("CheckTexts", "%1 sent %2 in %3 earlier logs (last %4)"),
    // CallNearOneCall
    QT_TRANSLATE_NOOP("CheckTexts", "%1 is not in your earlier logs; did you mean %2?"),
    // CallNearTwoCalls
    QT_TRANSLATE_NOOP("CheckTexts", "%1 is not in your earlier logs; did you mean %2 or %3?"),
    // CallNearThreeCalls
    QT_TRANSLATE_NOOP("CheckTexts", "%1 is not in your earlier logs; did you mean %2, %3 or %4?"),
    // TimeOutsideHours
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Time %1 is outside the contest's hours %2 in %3: the QSO scores no points"),
    // DateNotContestDay
    QT_TRANSLATE_NOOP("CheckTexts", "The log's date %1 is not the contest's day: %2"),
    // SeverityError
    QT_TRANSLATE_NOOP("CheckTexts", "Error"),
    // SeverityWarning
    QT_TRANSLATE_NOOP("CheckTexts", "Warning"),
    // SeverityHint
    QT_TRANSLATE_NOOP("CheckTexts", "Hint"),
    // LogClean
    QT_TRANSLATE_NOOP("CheckTexts", "Log clean"),
    // CountsErrorWarning
    QT_TRANSLATE_NOOP("CheckTexts", "%1 error, %2 warning"),
    // CountsErrorWarnings
    QT_TRANSLATE_NOOP("CheckTexts", "%1 error, %2 warnings"),
    // CountsErrorsWarning
    QT_TRANSLATE_NOOP("CheckTexts", "%1 errors, %2 warning"),
    // CountsErrorsWarnings
    QT_TRANSLATE_NOOP("CheckTexts", "%1 errors, %2 warnings"),
    // CountsErrorWarningHint
    QT_TRANSLATE_NOOP("CheckTexts", "%1 error, %2 warning, %3 hint"),
    // CountsErrorWarningHints
    QT_TRANSLATE_NOOP("CheckTexts", "%1 error, %2 warning, %3 hints"),
    // CountsErrorWarningsHint
    QT_TRANSLATE_NOOP("CheckTexts", "%1 error, %2 warnings, %3 hint"),
    // CountsErrorWarningsHints
    QT_TRANSLATE_NOOP("CheckTexts", "%1 error, %2 warnings, %3 hints"),
    // CountsErrorsWarningHint
    QT_TRANSLATE_NOOP("CheckTexts", "%1 errors, %2 warning, %3 hint"),
    // CountsErrorsWarningHints
    QT_TRANSLATE_NOOP("CheckTexts", "%1 errors, %2 warning, %3 hints"),
    // CountsErrorsWarningsHint
    QT_TRANSLATE_NOOP("CheckTexts", "%1 errors, %2 warnings, %3 hint"),
    // CountsErrorsWarningsHints
    QT_TRANSLATE_NOOP("CheckTexts", "%1 errors, %2 warnings, %3 hints"),
    // ScoreOwnRegion40
    QT_TRANSLATE_NOOP("CheckTexts", "Own region %1 worked on 40m: it does not count"),
    // ScoreOwnRegion80
    QT_TRANSLATE_NOOP("CheckTexts", "Own region %1 worked on 80m: it does not count"),
    // ScoreOwnRegionBoth
    QT_TRANSLATE_NOOP("CheckTexts", "Own region %1 worked on 40m and 80m: it does not count"),
    // ScoreZeroDupeInPeriod
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Row %1, %2 %3 %4: 0 points, dupe in this period (first in row %5)"),
    // ScoreZeroDupeOnBand
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Row %1, %2 %3 %4: 0 points, dupe on this band (first in row %5)"),
    // ScoreZeroOutsideNrau
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Row %1, %2 %3 %4: 0 points, the station is outside the NRAU countries"),
    // ScoreZeroOutsideSegments
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Row %1, %2 %3 %4: 0 points, outside the contest's segments %5"),
    // ScoreZeroOutsideHours
    QT_TRANSLATE_NOOP("CheckTexts", "Row %1, %2 %3 %4: 0 points, outside the contest's hours %5"),
    // ScoreZeroAfterContest
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "Row %1, %2 %3 %4: 0 points, more than %6 hours after the first QSO (row %5)"),
    // ScoreRulesWithHours
    QT_TRANSLATE_NOOP("CheckTexts", "Rules: %1 of %2, hours %3"),
    // ScoreRulesNoHoursForYear
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Rules: %1; no hours cited for %2: %3 hours from the first QSO"),
    // ScoreRulesNoDate
    QT_TRANSLATE_NOOP("CheckTexts", "Rules: %1; no contest date: %2 hours from the first QSO"),
    // ScoreRulesOfYear
    QT_TRANSLATE_NOOP("CheckTexts", "Rules: %1 of %2"),
    // ScoreRulesNotFound
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Rules not found: scored as %1 are, once per band in each %2-minute period"),
    // ScoreRulesNotFoundWithHours
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "Rules not found: scored as %1 are, once per band in each %2-minute period, within the "
        "hours %3 of %4"),
    // ScoreCountriesNotChecked
    QT_TRANSLATE_NOOP(
        "CheckTexts",
        "Countries not checked: no country file, so no QSO lost its points for a station outside "
        "the NRAU countries"),
};

}  // namespace

std::span<const char* const> CheckTexts::sources() {
    return kSources;
}

QString CheckTexts::filled(const QString& pattern, const QStringList& arguments) {
    QString text;
    text.reserve(pattern.size() + 16 * arguments.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
            pattern[i + 1] <= u'9') {
            const qsizetype argument = pattern[i + 1].unicode() - u'1';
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

QString CheckTexts::text(const kobalog::FindingText& text) {
    if (text.empty()) {
        return {};
    }
    QStringList arguments;
    for (std::size_t i = 0; i < text.arguments.size(); ++i) {
        QString argument = cp1252::toQt(text.arguments[i]);
        switch (kobalog::argumentKind(text.message, i)) {
            case kobalog::ArgumentKind::List: {
                // The core joins as "A, B and C"; the items are numbers and contest names.
                static const QRegularExpression separator(QStringLiteral(", | and "));
                QStringList items = argument.split(separator);
                const QString last = items.takeLast();
                if (!items.isEmpty()) {
                    argument = items.join(QStringLiteral(", ")) + u' ' +
                               tr("and", "joins the last two of a list: 3510-3560 and 7010-7060 kHz") +
                               u' ' + last;
                }
                break;
            }
            case kobalog::ArgumentKind::Country:
                argument = CountryNames::name(argument, Translations::language());
                break;
            case kobalog::ArgumentKind::Text:
                break;
        }
        arguments << argument;
    }
    return filled(tr(kSources[static_cast<std::size_t>(text.message)]), arguments);
}

QString CheckTexts::severity(kobalog::Severity severity) {
    return text({kobalog::severityMessage(severity)});
}

QString CheckTexts::counts(int errors, int warnings, int hints) {
    return text(kobalog::findingCounts(errors, warnings, hints));
}
