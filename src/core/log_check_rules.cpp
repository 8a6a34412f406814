/*
 * Checks single rows of a contest log and turns what it finds into severities, cell columns and
 * message texts. A CellRules object is built once from the check context and holds the mode, the
 * own region and the multiplier list. The caller parses each row with readRowFacts and passes
 * those facts, with the facts of the QSO before, to collect, which appends findings. A finding
 * holds just a row, a problem kind and a related row, so describe reads the cells again from the
 * sheet to word its message. severityOf and columnOf work from the problem kind alone.
 */
#include "log_check_rules.h"

#include <algorithm>

#include "clock.h"
#include "contests.h"
#include "scoring.h"
#include "text.h"

namespace kobalog {

namespace {

// Capitals only, so text must be turned to capitals before it gets here, as looksLikeCallsign
// does; region codes are compared as typed, and a lower-case one fails.
bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// A serial of at most nine digits as a number; longer ones are numbers too long to follow.
std::optional<int> serialNumber(std::string_view text) {
    text = trimmedView(text);
    // Nine digits give at most 999999999, which fits a 32-bit int, so the loop below cannot
    // overflow. A longer serial yields no value and is left out of the sequence check.
    if (!isAllDigits(text) || text.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// CW: readability 1-5, strength and tone 1-9; phone: readability and strength.
bool isReport(std::string_view text, bool phone) {
    text = trimmedView(text);
    // The length test also guards the indexing below: text[0] is read only once the text is known
    // to hold two or three digits.
    if (text.size() != (phone ? 2U : 3U) || !isAllDigits(text)) {
        return false;
    }
    // The first digit is limited to 1-5 and a zero is refused in the others: "599" and "59" pass
    // in their modes, while "699" and "590" fail for CW.
    return text[0] >= '1' && text[0] <= '5' && text.substr(1).find('0') == std::string_view::npos;
}

// Matches the capitals "NRAU" anywhere in the contest name, so a longer name containing them gets
// the segment check too.
bool isNrau(std::string_view contest) {
    return contest.find("NRAU") != std::string_view::npos;
}

// A frequency range in kHz with both ends included: 3560 is inside 3510-3560, 3561 is not.
struct Segment {
    int low;
    int high;
};

// The 80 m and 40 m bands as the program counts them.
constexpr std::array<Segment, 2> kBands = {{{3500, 4000}, {7000, 7300}}};

// NRAU-Baltic segments, from the contest rules at
// http://www.nrau.net/nrau-baltic-contest/rules.html
// ("CW: 3510-3560 and 7010-7040 KHz; SSB: 3600-3650, 3700-3775 and 7050-7200 KHz"); a QSO
// outside them gives zero points.
constexpr std::array<Segment, 2> kNrauCwSegments = {{{3510, 3560}, {7010, 7040}}};
constexpr std::array<Segment, 3> kNrauPhoneSegments = {{{3600, 3650}, {3700, 3775}, {7050, 7200}}};

// Templated on the array size because the CW list has two segments and the phone list three.
template <std::size_t N>
bool within(const std::array<Segment, N>& segments, int kHz) {
    return std::any_of(segments.begin(), segments.end(),
                       [kHz](const Segment& s) { return kHz >= s.low && kHz <= s.high; });
}

// Builds the list from the same arrays the check uses, so the message cannot drift from the rule.
// The phone segments read "3600-3650, 3700-3775 and 7050-7200 kHz".
template <std::size_t N>
std::string segmentList(const std::array<Segment, N>& segments) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            text += i + 1 == N ? " and " : ", ";
        }
        text += std::to_string(segments[i].low) + "-" + std::to_string(segments[i].high);
    }
    return text + " kHz";
}

bool withinSegments(bool phone, int kHz) {
    return phone ? within(kNrauPhoneSegments, kHz) : within(kNrauCwSegments, kHz);
}

// A callsign's base: a prefix of one to three characters with a letter, the district digits,
// then one to five letters ("OH2ABC", "9A1AA", "3DA0RU", "OH100SRAL").
bool isBaseCall(std::string_view call) {
    // The call is split from the right, because a prefix may itself hold digits. For "9A1AA" the
    // letters "AA" come off first, then the digit "1", which leaves "9A" as the prefix; a scan
    // from the left would stop at the 9.
    std::size_t suffix = call.size();
    while (suffix > 0 && isLetter(call[suffix - 1])) {
        --suffix;
    }
    const std::size_t suffixLength = call.size() - suffix;
    if (suffixLength < 1 || suffixLength > 5) {
        return false;
    }
    std::size_t digits = suffix;
    while (digits > 0 && isDigit(call[digits - 1])) {
        --digits;
    }
    const std::size_t digitCount = suffix - digits;
    // At this point `digits` is the index where the district digits start, which is also the
    // prefix length. "OH100SRAL" gives a prefix length of 2 and three digits; "599A" leaves no
    // prefix and fails.
    if (digitCount < 1 || digitCount > 4 || digits < 1 || digits > 3) {
        return false;
    }
    const std::string_view prefix = call.substr(0, digits);
    return std::all_of(prefix.begin(), prefix.end(),
                       [](char c) { return isLetter(c) || isDigit(c); }) &&
           std::any_of(prefix.begin(), prefix.end(), isLetter);
}

// A part before or after the slash: a country prefix such as "OH0" or "EA8", or a portable mark
// such as "P", "M", "MM", "QRP" or a district digit.
bool isCallPart(std::string_view part) {
    // The empty test turns down a stray slash: "OH2ABC/" splits into "OH2ABC" and an empty part.
    return !part.empty() && part.size() <= 5 &&
           std::all_of(part.begin(), part.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

std::string quoted(std::string_view text) {
    return std::string("'").append(trimmedView(text)).append("'");
}

std::string rowText(int row) {
    return "(row " + std::to_string(row) + ")";
}

}  // namespace

// Returns '4' for 40 m and '8' for whatever countsOn40Meters turns down, so a frequency outside
// both bands still gets a band letter.
char bandOf(int kHz) {
    return countsOn40Meters(kHz) ? '4' : '8';
}

// An unusable time or serial becomes -1, which no valid value can equal, so collect tests for >= 0
// before comparing. The frequency stays optional.
RowFacts readRowFacts(const LogSheet::Row& cells) {
    return {minutesOfDay(cells[kColTime]).value_or(-1),
            serialNumber(cells[kColSentSerial]).value_or(-1), parseInteger(cells[kColFrequency])};
}

// Both cells are needed: collect reports a row with just one of them as an error, and a row with
// neither is no QSO at all.
bool isQsoRow(const LogSheet::Row& cells) {
    return !isBlank(cells[kColFrequency]) && !isBlank(cells[kColWorkedCall]);
}

bool looksLikeCallsign(std::string_view call) {
    call = trimmedView(call);
    // The capitals go into a fixed local buffer, and the parts below are views into it, so none of
    // them may outlive this call. The size test must come before the transform, which would
    // otherwise write past the end.
    std::array<char, 24> buffer{};  // longer texts are no callsigns
    if (call.size() > buffer.size()) {
        return false;
    }
    std::transform(call.begin(), call.end(), buffer.begin(), toCapital);
    const std::string_view capitals(buffer.data(), call.size());
    std::array<std::string_view, 3> parts{};
    std::size_t count = 0;
    std::string_view rest = capitals;
    while (true) {
        // Reached with all three parts filled and text still left after a slash, so a call with
        // three slashes is refused.
        if (count == parts.size()) {
            return false;
        }
        const std::size_t slash = rest.find('/');
        // When there is no slash, `slash` is npos and substr takes all the rest, so the last part
        // is stored before the loop ends.
        parts[count++] = rest.substr(0, slash);
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    std::size_t base = 0;
    // The base call is the first part, or the second when a country prefix stands before it.
    // "OH2ABC/P" has base 0; in "OH0/OH2ABC/P" the part "OH0" ends in no letters, so base becomes
    // 1 and only "P" is left to check.
    if (!isBaseCall(parts[0])) {
        if (count < 2 || !isBaseCall(parts[1]) || !isCallPart(parts[0])) {
            return false;
        }
        base = 1;
    }
    for (std::size_t i = base + 1; i < count; ++i) {
        if (!isCallPart(parts[i])) {
            return false;
        }
    }
    return true;
}

// Kinds not listed fall to Error, so a new Problem that should weigh less must be added here.
Severity severityOf(Problem problem) {
    switch (problem) {
        case Problem::DataWithoutQso:
        case Problem::FrequencyOutsideSegments:
        case Problem::TimeBeforePrevious:
        case Problem::CallShape:
        case Problem::SentReportNotOfMode:
        case Problem::RcvdReportNotOfMode:
        case Problem::SentSerialOutOfSequence:
        case Problem::SentRegionNotOwn:
        case Problem::RcvdRegionChanged:
            return Severity::Warning;
        case Problem::CallNearEarlierCall:
            return Severity::Hint;
        default:
            return Severity::Error;
    }
}

std::string_view severityName(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return "Error";
        case Severity::Warning:
            return "Warning";
        case Severity::Hint:
            break;
    }
    return "Hint";
}

// Strict comparison: two equal severities give false both ways, which also makes it usable as a
// sort order with the worst first.
bool isWorse(Severity a, Severity b) {
    const auto weight = [](Severity s) {
        return s == Severity::Error ? 2 : s == Severity::Warning ? 1 : 0;
    };
    return weight(a) > weight(b);
}

std::string findingCountsText(int errors, int warnings, int hints) {
    if (errors == 0 && warnings == 0 && hints == 0) {
        return "Log clean";
    }
    std::string text = std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") +
                       std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
    // Errors and warnings are both given even at zero, hints only when there are some: counts 0, 1
    // and 2 give "0 errors, 1 warning, 2 hints".
    if (hints > 0) {
        text += ", " + std::to_string(hints) + (hints == 1 ? " hint" : " hints");
    }
    return text;
}

// Gives the cell a finding belongs to. A row problem is tied to the cell that matters most: a dupe
// to the callsign, and data without a QSO to the empty frequency. A kind not listed lands on the
// frequency column.
int columnOf(Problem problem) {
    switch (problem) {
        case Problem::CallWithoutFrequency:
        case Problem::DataWithoutQso:
        case Problem::FrequencyNotNumber:
        case Problem::FrequencyOutsideBands:
        case Problem::FrequencyOutsideSegments:
            return kColFrequency;
        case Problem::TimeNotHhmm:
        case Problem::TimeBeforePrevious:
            return kColTime;
        case Problem::SentReportNotOfMode:
            return kColSentReport;
        case Problem::SentSerialMissing:
        case Problem::SentSerialNotNumber:
        case Problem::SentSerialOutOfSequence:
            return kColSentSerial;
        case Problem::SentRegionMissing:
        case Problem::SentRegionNotOwn:
            return kColSentRegion;
        case Problem::Dupe:
        case Problem::FrequencyWithoutCall:
        case Problem::CallShape:
        case Problem::CallNearEarlierCall:
            return kColWorkedCall;
        case Problem::RcvdReportNotOfMode:
            return kColRcvdReport;
        case Problem::RcvdSerialMissing:
        case Problem::RcvdSerialNotNumber:
            return kColRcvdSerial;
        case Problem::RcvdRegionMissing:
        case Problem::RcvdRegionNotInList:
        case Problem::RcvdRegionChanged:
            return kColRcvdRegion;
    }
    return kColFrequency;
}

CellRules::CellRules(const CheckContext& context)
    : ownRegion_(context.ownRegion),
      phone_(context.mode != kModeCw),
      nrauSegments_(isNrau(context.contest)) {
    MultTable table;
    buildMultTable(table, context.contest);
    for (int i = 0; i < table.count; ++i) {
        // value() throws std::bad_optional_access if the contest's table holds a code that is not
        // two capitals, so such a table stops the construction instead of losing a multiplier
        // unnoticed.
        multiplierCodes_[codeSlot(table.codes[static_cast<std::size_t>(i)]).value()] = true;
    }
}

std::optional<std::size_t> CellRules::codeSlot(std::string_view code) {
    if (code.size() != 2 || !isLetter(code[0]) || !isLetter(code[1])) {
        return std::nullopt;
    }
    // Maps two capitals to 0-675, so a lookup needs no search: "AA" is 0, "PP" is 15 * 26 + 15 =
    // 405 and "ZZ" is 675.
    return static_cast<std::size_t>((code[0] - 'A') * 26 + (code[1] - 'A'));
}

bool CellRules::isMultiplier(std::string_view code) const {
    const auto slot = codeSlot(code);
    return slot && multiplierCodes_[*slot];
}

// Appends the findings of one row to `out`, which is not cleared. `own` must be read from the same
// `cells`; `before` holds the facts of the QSO before, at row `previous`, or is null when there is
// none; `firstOfGroup` is the first row of the dupe group, negative for none. RcvdRegionChanged
// and CallNearEarlierCall are not raised here.
void CellRules::collect(const LogSheet::Row& cells, int row, const RowFacts& own,
                        const RowFacts* before, int previous, int firstOfGroup,
                        std::vector<Finding>& out) const {
    auto add = [&](Problem problem, int relatedRow = -1) {
        out.push_back({row, problem, relatedRow});
    };
    auto cell = [&](int column) -> std::string_view {
        return cells[static_cast<std::size_t>(column)];
    };

    const bool noFrequency = isBlank(cell(kColFrequency));
    const bool noCall = isBlank(cell(kColWorkedCall));
    if (noFrequency && noCall) {
        // Starts after the frequency and skips the callsign, both known to be blank. One filled
        // cell is enough, so the row gets a single finding however many cells hold text.
        for (int column = kColTime; column < kColumnCount; ++column) {
            if (column != kColWorkedCall && !isBlank(cell(column))) {
                add(Problem::DataWithoutQso);
                break;
            }
        }
        return;
    }
    if (noFrequency) {
        add(Problem::CallWithoutFrequency);
        return;
    }
    // The chain gives at most one frequency finding, the most basic first. On CW in an NRAU
    // contest 3400 is reported as outside the bands only, and 3580 as outside the segments.
    if (const auto kHz = own.kHz; !kHz) {
        add(Problem::FrequencyNotNumber);
    } else if (!within(kBands, *kHz)) {
        add(Problem::FrequencyOutsideBands);
    } else if (nrauSegments_ && !withinSegments(phone_, *kHz)) {
        add(Problem::FrequencyOutsideSegments);
    }
    // Comes after the frequency checks, so a row without a callsign can still be told that its
    // frequency is bad; the checks of the exchange are then skipped.
    if (noCall) {
        add(Problem::FrequencyWithoutCall);
        return;
    }

    if (own.minutes < 0) {
        // The order is compared only when both times could be read. Equal times pass, and so does
        // an earlier one that crossesMidnight accepts as the start of a new day.
        add(Problem::TimeNotHhmm);
    } else if (before != nullptr && before->minutes >= 0 && own.minutes < before->minutes &&
               !crossesMidnight(before->minutes, own.minutes)) {
        add(Problem::TimeBeforePrevious, previous);
    }

    const bool phone = phone_;
    if (!isReport(cell(kColSentReport), phone)) {
        add(Problem::SentReportNotOfMode);
    }

    const std::string_view sentSerial = trimmedView(cell(kColSentSerial));
    if (sentSerial.empty()) {
        add(Problem::SentSerialMissing);
    } else if (!isAllDigits(sentSerial)) {
        // An all-digit serial too long for serialNumber has own.serial -1 and gets no finding from
        // this chain.
        add(Problem::SentSerialNotNumber);
    } else if (own.serial >= 0) {
        // The first QSO must carry serial 1, and its finding keeps relatedRow at -1, by which
        // describe picks the wording. Later ones must be one above the QSO before: after 14, 15
        // passes and 16 is marked. An unreadable serial before gives nothing to compare with.
        if (before == nullptr) {
            if (own.serial != 1) {
                add(Problem::SentSerialOutOfSequence);
            }
        } else if (before->serial >= 0 && own.serial != before->serial + 1) {
            add(Problem::SentSerialOutOfSequence, previous);
        }
    }

    const std::string_view sentRegion = trimmedView(cell(kColSentRegion));
    const std::string_view ownRegion = trimmedView(ownRegion_);
    if (sentRegion.empty()) {
        // An own region left empty turns this comparison off; otherwise the match is exact,
        // capitals included.
        add(Problem::SentRegionMissing);
    } else if (!ownRegion.empty() && sentRegion != ownRegion) {
        add(Problem::SentRegionNotOwn);
    }

    if (!looksLikeCallsign(cell(kColWorkedCall))) {
        add(Problem::CallShape);
    }
    // The first row of a group is not itself a dupe. With rows 4 and 9 in one group, row 9 gets
    // the finding pointing at row 4, and row 4 gets none.
    if (firstOfGroup >= 0 && firstOfGroup != row) {
        add(Problem::Dupe, firstOfGroup);
    }

    if (!isReport(cell(kColRcvdReport), phone)) {
        add(Problem::RcvdReportNotOfMode);
    }
    const std::string_view rcvdSerial = trimmedView(cell(kColRcvdSerial));
    if (rcvdSerial.empty()) {
        // Only the digits are checked, with no limit on length, since received numbers follow the
        // other station's count and are not compared with a neighbour.
        add(Problem::RcvdSerialMissing);
    } else if (!isAllDigits(rcvdSerial)) {
        add(Problem::RcvdSerialNotNumber);
    }
    const std::string_view rcvdRegion = trimmedView(cell(kColRcvdRegion));
    if (rcvdRegion.empty()) {
        add(Problem::RcvdRegionMissing);
    } else if (!isMultiplier(rcvdRegion)) {
        add(Problem::RcvdRegionNotInList);
    }
}

// Words a finding from the sheet as it is now, so it must be called with the rows still as they
// were when the finding was collected; after an edit the text would quote the new values.
std::string CellRules::describe(const Finding& finding, const LogSheet& sheet) const {
    const int row = finding.row;
    auto value = [&](int column) { return std::string(trimmedView(sheet.cell(column, row))); };
    // Reads the row the finding points at, so it is for findings with a relatedRow of 0 or more;
    // the serial case tests this first.
    auto related = [&](int column) {
        return std::string(trimmedView(sheet.cell(column, finding.relatedRow)));
    };
    const bool phone = phone_;
    const std::string reportForm = phone ? "a phone report has two digits such as 59"
                                         : "a CW report has three digits such as 599";
    auto report = [&](const char* side, int column) {
        if (value(column).empty()) {
            return std::string("No ") + side + " report: " + reportForm;
        }
        // One side becomes a string_view so that the characters are compared; two plain char
        // pointers would compare addresses.
        return std::string(side == std::string_view("sent") ? "Sent" : "Received") + " report " +
               quoted(value(column)) + " is not a " + (phone ? "phone" : "CW") +
               " report: " + reportForm;
    };

    switch (finding.problem) {
        case Problem::Dupe: {
            // collect goes on after a frequency that is no number, so such a row can also be a
            // dupe; 0 then stands in for the band lookup.
            const auto kHz = parseInteger(sheet.cell(kColFrequency, row)).value_or(0);
            return "Dupe: " + toCapitals(value(kColWorkedCall)) + " already worked on " +
                   (bandOf(kHz) == '4' ? "40" : "80") + " m " + rowText(finding.relatedRow);
        }
        case Problem::FrequencyWithoutCall:
            return "No callsign: this row is neither written to the log file nor counted in the "
                   "score";
        case Problem::CallWithoutFrequency:
            return "No frequency: this QSO is not written to the log file";
        case Problem::DataWithoutQso:
            return "Not written to the log file: the row has neither a frequency nor a callsign";
        case Problem::FrequencyNotNumber:
            return "Frequency " + quoted(sheet.cell(kColFrequency, row)) +
                   " is not a whole number of kHz such as 3525: the score cannot be computed";
        case Problem::FrequencyOutsideBands:
            return "Frequency " + value(kColFrequency) +
                   " kHz is outside the 80 m (3500-4000 kHz) and 40 m (7000-7300 kHz) bands";
        case Problem::FrequencyOutsideSegments:
            return "Frequency " + value(kColFrequency) + " kHz is outside the contest's " +
                   (phone ? "SSB segments " + segmentList(kNrauPhoneSegments)
                          : "CW segments " + segmentList(kNrauCwSegments)) +
                   ": the QSO scores no points";
        case Problem::TimeNotHhmm:
            return "Time " + quoted(value(kColTime)) + " is not a UTC time HHMM from 0000 to 2359";
        case Problem::TimeBeforePrevious:
            return "Time " + value(kColTime) + " is earlier than " + related(kColTime) +
                   " of the QSO before " + rowText(finding.relatedRow);
        case Problem::CallShape:
            return "Callsign " + quoted(value(kColWorkedCall)) +
                   " does not look like a callsign such as OH2ABC or OH2ABC/P";
        case Problem::SentReportNotOfMode:
            return report("sent", kColSentReport);
        case Problem::RcvdReportNotOfMode:
            return report("received", kColRcvdReport);
        case Problem::SentSerialMissing:
            return "No sent serial number";
        case Problem::SentSerialNotNumber:
            return "Sent serial " + quoted(value(kColSentSerial)) + " is not a number";
        case Problem::SentSerialOutOfSequence:
            if (finding.relatedRow < 0) {
                return "Sent serial " + value(kColSentSerial) +
                       " on the first QSO: serial numbers start at 001";
            }
            // The expected number is worked out from the related row: with 14 there, it is 15. The
            // sum is made in 64 bits.
            return "Sent serial " + value(kColSentSerial) + " does not follow " +
                   related(kColSentSerial) + " of the QSO before " + rowText(finding.relatedRow) +
                   ": expected " +
                   serialText(serialNumber(related(kColSentSerial)).value_or(0) + std::int64_t{1});
        case Problem::SentRegionMissing:
            return "No sent region code";
        case Problem::SentRegionNotOwn:
            return "Sent region " + value(kColSentRegion) + " differs from your own region " +
                   std::string(trimmedView(ownRegion_));
        case Problem::RcvdSerialMissing:
            return "No received serial number";
        case Problem::RcvdSerialNotNumber:
            return "Received serial " + quoted(value(kColRcvdSerial)) + " is not a number";
        case Problem::RcvdRegionMissing:
            return "No received region code";
        case Problem::RcvdRegionNotInList:
            return "Region " + quoted(value(kColRcvdRegion)) +
                   " is not in this contest's multiplier list: it scores no multiplier";
        case Problem::RcvdRegionChanged:
        case Problem::CallNearEarlierCall:
            break;  // told by the call evidence, which the log check holds
    }
    // An empty text tells the caller that this class has no wording for the finding.
    return {};
}

}  // namespace kobalog
