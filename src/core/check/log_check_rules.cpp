/*
 * Judges the cells of one log row against the contest's rules and puts the results into words.
 * `readRowFacts` first turns time, serial and frequency into numbers; `collect` then takes those
 * facts, the cells and what is known of neighbouring rows, and appends findings that hold only a
 * row, a problem and perhaps a related row. `describe` later turns a finding into a message with
 * arguments, reading the sheet again, so the text shows the cells as they are at that moment. The
 * constructor settles once what holds for the whole log, such as the contest's hours and the list
 * of region codes.
 */
#include "check/log_check_rules.h"

#include <algorithm>

#include "check/scoring.h"
#include "contest/contests.h"
#include "contest/regions.h"
#include "sheet/row_name.h"
#include "text/clock.h"
#include "text/text.h"

namespace kobalog {

namespace {

// Capitals only: callers change small letters beforehand where those should pass, and `codeSlot`
// relies on the range for its index.
bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// A serial of at most nine digits as a number, -1 for none or a longer one, too long to follow
// (a plain number: see minutesOfDayOrMinusOne).
int serialNumberOrMinusOne(std::string_view text) {
    text = trimmedView(text);
    // Nine digits are the most that always fit a 32-bit int: 999999999 does, and so does the next
    // serial after it, which `collect` computes.
    if (!isAllDigits(text) || text.size() > 9) {
        return -1;
    }
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// CW: readability 1-5, strength and tone 1-9; phone: readability and strength.
bool isReport(std::string_view text, bool phone) {
    // "599" passes for CW and "59" for phone; "699" fails on its first digit and "509" on the
    // zero. The length is tested first, so `text[0]` exists when it is read.
    text = trimmedView(text);
    if (text.size() != (phone ? 2U : 3U) || !isAllDigits(text)) {
        return false;
    }
    return text[0] >= '1' && text[0] <= '5' && text.substr(1).find('0') == std::string_view::npos;
}

// A callsign's base: a prefix of one to three characters with a letter, the district digits,
// then one to five letters ("OH2ABC", "9A1AA", "3DA0RU", "OH100SRAL").
bool isBaseCall(std::string_view call) {
    // Read from the end, because a prefix may hold digits of its own: "9A1AA" gives the suffix
    // "AA", then the digit "1", and leaves "9A" as the prefix. Read from the front, the 9 would
    // look like the district.
    std::size_t suffix = call.size();
    while (suffix > 0 && isLetter(call[suffix - 1])) {
        --suffix;
    }
    const std::size_t suffixLength = call.size() - suffix;
    // A text that ends in a digit, such as "OH2", has no suffix and stops here; as the first part
    // of "OH2/..." it can still pass as a country prefix.
    if (suffixLength < 1 || suffixLength > 5) {
        return false;
    }
    std::size_t digits = suffix;
    while (digits > 0 && isDigit(call[digits - 1])) {
        --digits;
    }
    const std::size_t digitCount = suffix - digits;
    if (digitCount < 1 || digitCount > 4 || digits < 1 || digits > 3) {
        return false;
    }
    const std::string_view prefix = call.substr(0, digits);
    // The loops above looked only at the end of the text, so a hyphen or a small letter in the
    // prefix is caught here.
    return std::all_of(prefix.begin(), prefix.end(),
                       [](char c) { return isLetter(c) || isDigit(c); }) &&
           std::any_of(prefix.begin(), prefix.end(), isLetter);
}

// A part before or after the slash: a country prefix such as "OH0" or "EA8", or a portable mark
// such as "P", "M", "MM", "QRP" or a district digit.
bool isCallPart(std::string_view part) {
    // The test for an empty part refuses a slash at either end, as in "OH2ABC/", and two slashes
    // in a row.
    return !part.empty() && part.size() <= 5 &&
           std::all_of(part.begin(), part.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

std::string rangeText(const KhzRange& range) {
    return std::to_string(range.low) + "-" + std::to_string(range.high);
}

// The country file's name of a country as people say it.
std::string_view spokenName(std::string_view name) {
    constexpr std::string_view kFederalRepublic = "Fed. Rep. of ";
    if (name.starts_with(kFederalRepublic)) {
        name.remove_prefix(kFederalRepublic.size());
    }
    return name;
}

// True when the text is its own capitals: ASCII without small letters, as calls are mostly
// typed. Reading such a cell in place spares a copy that wide reads would wait on just after.
bool isAsciiWithoutSmallLetters(std::string_view text) {
    // The cast is needed because `char` may be signed, and a byte of 0x80 or above would then
    // compare as negative.
    return std::none_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
    });
}

// The call of a QSO as the country file is searched: trimmed, in capitals.
std::string callForCountry(std::string_view cell) {
    return toCapitals(trimmedView(cell));
}

// The same in a buffer of the caller's, for the look-up of every row; a text longer than any
// callsign gives nothing.
std::optional<std::string_view> callForCountry(std::string_view cell,
                                               std::array<char, 32>& buffer) {
    // The result points either into the cell or into `buffer`, so both must outlive it; a cell
    // already in capitals leaves the buffer unwritten.
    cell = trimmedView(cell);
    if (cell.size() > buffer.size()) {
        return std::nullopt;
    }
    if (isAsciiWithoutSmallLetters(cell)) {
        return cell;
    }
    // A text of a callsign's shape holds ASCII letters, digits and slashes only.
    std::transform(cell.begin(), cell.end(), buffer.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return std::string_view(buffer.data(), cell.size());
}

}  // namespace

// There is no third answer: a frequency outside both bands gets '8' unless `countsOn40Meters`
// takes it. The character is also the first byte of the dupe key, so changing it changes the
// grouping.
char bandOf(int kHz) {
    return countsOn40Meters(kHz) ? '4' : '8';
}

void readRowFacts(const LogSheet::Row& cells, RowFacts& facts) {
    facts.minutes = minutesOfDayOrMinusOne(cells[kColTime]);
    facts.serial = serialNumberOrMinusOne(cells[kColSentSerial]);
    if (std::int32_t kHz = 0; tryParseInteger(cells[kColFrequency], kHz)) {
        facts.kHz = kHz;
    } else {
        // The caller may reuse `facts` for row after row, so an unreadable frequency has to clear
        // the value left by the row before.
        facts.kHz.reset();
    }
}

// Splits the text at its slashes into at most three parts and looks for the base call in the first
// or second one. "OH2ABC/P" has it in front; in "EA8/OH2ABC/P" the first part has no suffix
// letters, so the second is the base and both others need only pass `isCallPart`.
bool looksLikeCallsign(std::string_view call) {
    call = trimmedView(call);
    std::array<char, 24> buffer{};  // longer texts are no callsigns
    if (call.size() > buffer.size()) {
        return false;
    }
    std::string_view capitals = call;
    if (!isAsciiWithoutSmallLetters(call)) {
        std::transform(call.begin(), call.end(), buffer.begin(), toCapital);
        capitals = std::string_view(buffer.data(), call.size());
    }
    std::array<std::string_view, 3> parts{};
    std::size_t count = 0;
    std::string_view rest = capitals;
    while (true) {
        // Tested before a part is stored, so a fourth part ends the check instead of being written
        // past the array.
        if (count == parts.size()) {
            return false;
        }
        const std::size_t slash = rest.find('/');
        // Without a further slash the position is `npos`, and `substr` then takes all that is left
        // as the last part.
        parts[count++] = rest.substr(0, slash);
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    std::size_t base = 0;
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

// `collect` and `describe` use `contest_` without a null check, so it has to point at some rules
// even when no log is given.
CellRules::CellRules() : contest_(&contestRules("", Mode::Phone)) {}

CellRules::CellRules(const CheckContext& context)
    : ownRegion_(context.station.ownRegion()),
      phone_(context.station.logMode() == Mode::Phone),
      contest_(&context.station.rules()),
      countries_(context.countries),
      date_(context.station.date) {
    // Only a date that can be read gives the contest's hours and day. Otherwise `collect` falls
    // back on the contest's duration, counted from the first QSO.
    if (const auto date = tryParseDate(trimmedView(context.station.date))) {
        year_ = date->year;
        window_ = windowOfYear(*contest_, date->year);
        contestDay_ = contestDayOfYear(*contest_, date->year);
    }
    MultTable table;
    buildMultTable(table, context.station.contest);
    for (int i = 0; i < table.count; ++i) {
        // `value()` throws for a code that is not two capital letters, so a bad entry in the table
        // shows at once instead of going missing.
        multiplierCodes_[codeSlot(table.codes[static_cast<std::size_t>(i)]).value()] = true;
    }
}

// Numbers the pairs from "AA" as 0 through "AB" as 1 to "ZZ" as 25 * 26 + 25 = 675, so
// `multiplierCodes_` needs 676 places. Small letters give no slot, which makes a region typed as
// "ab" unknown.
std::optional<std::size_t> CellRules::codeSlot(std::string_view code) {
    if (code.size() != 2 || !isLetter(code[0]) || !isLetter(code[1])) {
        return std::nullopt;
    }
    return static_cast<std::size_t>((code[0] - 'A') * 26 + (code[1] - 'A'));
}

bool CellRules::isMultiplier(std::string_view code) const {
    const auto slot = codeSlot(code);
    return slot && multiplierCodes_[*slot];
}

bool CellRules::isAfterContest(int minutes, int firstMinutes) const {
    // The namespace is spelled out because this member hides the free function of the same name.
    // The duration counts only where the contest's hours are not known.
    return !window_ && kobalog::isAfterContest(*contest_, minutes, firstMinutes);
}

// First settles what kind of row it is and returns early where the other checks would only repeat
// that something is missing; then goes through the cells, with at most one finding from each chain
// of conditions. `own` must have been read from the same `cells`. Findings are appended, so `out`
// keeps what it held.
void CellRules::collect(const LogSheet::Row& cells, int row, const RowFacts& own,
                        const RowNeighbours& neighbours, std::vector<Finding>& out) const {
    const RowFacts* before = neighbours.before;
    const int previous = neighbours.previous;
    auto add = [&](Problem problem, int relatedRow = -1) {
        out.push_back({row, problem, relatedRow});
    };
    auto cell = [&](int column) -> std::string_view {
        return cells[static_cast<std::size_t>(column)];
    };

    const bool noFrequency = isBlank(cell(kColFrequency));
    const bool noCall = isBlank(cell(kColWorkedCall));
    if (noFrequency && noCall) {
        // One filled cell is enough, and the loop stops there so that the row gets a single
        // finding. A row with nothing in these cells gets none.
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
    // From the widest test to the narrowest, so that a frequency is reported for the first one it
    // fails and not for the others as well.
    if (const auto kHz = own.kHz; !kHz) {
        add(Problem::FrequencyNotNumber);
    } else if (!withinBands(*kHz)) {
        add(Problem::FrequencyOutsideBands);
    } else if (!withinSegments(*contest_, *kHz)) {
        add(Problem::FrequencyOutsideSegments);
    }
    // Comes after the frequency checks, so a row without a call can have a finding about its
    // frequency as well as this one.
    if (noCall) {
        add(Problem::FrequencyWithoutCall);
        return;
    }

    if (own.minutes < 0) {
        // The same minute as the previous QSO is fine, and a smaller one is too where
        // `crossesMidnight` accepts the step. An unreadable time in the previous QSO leaves
        // nothing to compare with.
        add(Problem::TimeNotHhmm);
    } else if (before != nullptr && before->minutes >= 0 && own.minutes < before->minutes &&
               !crossesMidnight(before->minutes, own.minutes)) {
        add(Problem::TimeBeforePrevious, previous);
    }
    // Either the contest's hours or its duration is used, not both. With the duration, the first
    // QSO is the starting point and so is not tested against itself.
    if (window_) {
        if (own.minutes >= 0 && !withinWindow(*contest_, *window_, own.minutes)) {
            add(Problem::TimeOutsideHours);
        }
    } else if (neighbours.firstQso != row &&
               isAfterContest(own.minutes, neighbours.firstQsoMinutes)) {
        add(Problem::TimeAfterContest, neighbours.firstQso);
    }
    // Asked only on the row of the first QSO, so that a wrong date is reported once and not on
    // every row.
    if (neighbours.firstQso == row && !contestDay_.empty() && contestDay_ != trimmedView(date_)) {
        add(Problem::DateNotContestDay);
    }

    const bool phone = phone_;
    if (!isReport(cell(kColSentReport), phone)) {
        add(Problem::SentReportNotOfMode);
    }

    const std::string_view sentSerial = trimmedView(cell(kColSentSerial));
    if (sentSerial.empty()) {
        add(Problem::SentSerialMissing);
    } else if (!isAllDigits(sentSerial)) {
        // The first QSO must have serial 1, and after 17 comes 18. A serial of digits too long to
        // be read has -1 in `own.serial` and is not compared, nor is one that follows an
        // unreadable serial. The finding for a first QSO keeps -1 as its related row, which
        // `describe` uses to choose the message.
        add(Problem::SentSerialNotNumber);
    } else if (own.serial >= 0) {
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
        // Without a region of the station's own only a missing one can be reported. The comparison
        // is exact, so small letters count as a difference.
        add(Problem::SentRegionMissing);
    } else if (!ownRegion.empty() && sentRegion != ownRegion) {
        add(Problem::SentRegionNotOwn);
    }

    const bool callShaped = looksLikeCallsign(cell(kColWorkedCall));
    if (!callShaped) {
        add(Problem::CallShape);
    }
    const int firstOfGroup = neighbours.firstOfGroup;
    // The first QSO of a group points at itself and gets no finding; with rows 4, 9 and 12 in one
    // group, both 9 and 12 refer to row 4. A dupe in its own period is not reported as a repeat
    // from another period too.
    if (firstOfGroup >= 0 && firstOfGroup != row) {
        add(Problem::Dupe, firstOfGroup);
    } else if (neighbours.firstOfRepeats >= 0 && neighbours.firstOfRepeats != row) {
        add(Problem::RepeatInOtherPeriod, neighbours.firstOfRepeats);
    }
    // The country of the call, where the country file is at hand.
    const Country* country = nullptr;
    std::array<char, 32> callBuffer;  // NOLINT: filled before it is read
    // A text that is not shaped like a call is not looked up, so it gets one finding instead of
    // two. `country` then stays null, which also skips the comparison of region and country
    // further down.
    const auto call =
        callShaped && countries_ ? callForCountry(cell(kColWorkedCall), callBuffer) : std::nullopt;
    if (call) {
        country = countries_->countryOf(*call).country;
        if (country == nullptr) {
            add(Problem::CallOfNoCountry);
        } else if (contest_->nrauCountriesOnly && !isNrauCountry(country->mainPrefix)) {
            add(Problem::CallOutsideNrau);
        }
    }

    if (!isReport(cell(kColRcvdReport), phone)) {
        add(Problem::RcvdReportNotOfMode);
    }
    const std::string_view rcvdSerial = trimmedView(cell(kColRcvdSerial));
    if (rcvdSerial.empty()) {
        add(Problem::RcvdSerialMissing);
    } else if (!isAllDigits(rcvdSerial)) {
        add(Problem::RcvdSerialNotNumber);
    }
    const std::string_view rcvdRegion = trimmedView(cell(kColRcvdRegion));
    if (rcvdRegion.empty()) {
        add(Problem::RcvdRegionMissing);
    } else if (!isMultiplier(rcvdRegion)) {
        // Needs the country found above and is asked only for a code in the list. Where either
        // side has no known country, nothing is reported.
        add(Problem::RcvdRegionNotInList);
    } else if (country != nullptr && contest_->family == ContestFamily::Nrau) {
        const std::string_view codeCountry = countryOfRegion(rcvdRegion);
        const std::string_view callCountry = nrauCountryOf(country->mainPrefix);
        if (!codeCountry.empty() && !callCountry.empty() && codeCountry != callCountry) {
            add(Problem::RegionOfOtherCountry);
        }
    }
}

// Works from the finding's row numbers, so it must be given the sheet they belong to, with the
// rows still in the same places. `related` may be used only for problems that have a related row.
FindingText CellRules::describe(const Finding& finding, const LogSheet& sheet) const {
    using M = FindingMessage;
    const int row = finding.row;
    auto value = [&](int column) { return std::string(trimmedView(sheet.cell(column, row))); };
    auto related = [&](int column) {
        return std::string(trimmedView(sheet.cell(column, finding.relatedRow)));
    };
    // Another row, named as the operator finds it on the sheet at this moment.
    const std::string relatedRow = rowName(sheet, finding.relatedRow);
    const bool phone = phone_;
    // An empty report and a wrong one share a single problem in `collect`; they are told apart
    // here, and only the wrong one is quoted.
    auto report = [&](int column, M noneCw, M noneCwPhone, M notCw, M notPhone) -> FindingText {
        if (value(column).empty()) {
            return {phone ? noneCwPhone : noneCw};
        }
        return {phone ? notPhone : notCw, {value(column)}};
    };

    switch (finding.problem) {
        case Problem::Dupe:
        case Problem::RepeatInOtherPeriod: {
            // `CheckIndex` groups only rows with a readable frequency; the 0 lets the text still
            // be built when the cell no longer holds one.
            const auto kHz = parseInteger(sheet.cell(kColFrequency, row)).value_or(0);
            const std::string call = toCapitals(value(kColWorkedCall));
            const std::string band = bandOf(kHz) == '4' ? "40" : "80";
            if (finding.problem == Problem::RepeatInOtherPeriod) {
                return {M::RepeatInOtherPeriod,
                        {call, band, relatedRow, std::to_string(contest_->periodMinutes),
                         std::string(contestsWithKnownRules(contest_->family))}};
            }
            const M dupe = contest_->dupeRule == DupeRule::OncePerPeriod ? M::DupeInThisPeriod
                           : contest_->dupeRule == DupeRule::OncePerPart ? M::DupeInThisPart
                                                                         : M::Dupe;
            return {dupe, {call, band, relatedRow}};
        }
        case Problem::TimeAfterContest: {
            const int minutes = contest_->durationMinutes;
            // A duration of 120 minutes is given as 2 hours, while 90 stays 90 minutes. `unit`
            // picks from the pairs of messages below, so each must list hours first.
            const bool inHours = minutes % 60 == 0;
            const int count = inHours ? minutes / 60 : minutes;
            const std::size_t unit = inHours ? 0 : 1;
            constexpr M kKnown[] = {M::TimeAfterContestHours, M::TimeAfterContestMinutes};
            constexpr M kAssumed[] = {M::TimeAfterContestIfItLastsHours,
                                      M::TimeAfterContestIfItLastsMinutes};
            std::vector<std::string> arguments{value(kColTime), related(kColTime), relatedRow,
                                               std::to_string(count)};
            // Three degrees of certainty: rules that are known, a duration with a rule to cite,
            // and one assumed from contests of the same family. The last two add their source
            // after the four shared arguments.
            if (contest_->rulesKnown) {
                return {kKnown[unit], std::move(arguments)};
            }
            // The rule that gives the duration is named: the contest's own where found.
            if (contest_->durationRules != nullptr) {
                constexpr M kCited[] = {M::TimeAfterContestByRulesHours,
                                        M::TimeAfterContestByRulesMinutes};
                arguments.emplace_back(contest_->durationRules);
                arguments.push_back(std::to_string(contest_->durationRulesYear));
                return {kCited[unit], std::move(arguments)};
            }
            arguments.emplace_back(contestsWithKnownRules(contest_->family));
            return {kAssumed[unit], std::move(arguments)};
        }
        case Problem::TimeOutsideHours:
            return {M::TimeOutsideHours,
                    {value(kColTime), windowText(*contest_, window_.value_or(ClockWindow{})),
                     std::to_string(year_)}};
        case Problem::DateNotContestDay:
            return {M::DateNotContestDay, {std::string(trimmedView(date_)), contestDay_}};
        case Problem::CallOfNoCountry: {
            const std::string call = callForCountry(value(kColWorkedCall));
            const std::string prefix(countries_ ? countries_->countryOf(call).prefix
                                                : std::string_view());
            // The digit zero typed for the letter O, as in "0H2ABC".
            std::string withLetterO = call;
            // Only zeros within the prefix are changed; those after it stay. An empty prefix is
            // found at position 0 and changes nothing, so the call stays equal to itself and no
            // hint is given.
            if (const std::size_t at = call.find(prefix); at != std::string::npos) {
                std::replace(withLetterO.begin() + static_cast<std::ptrdiff_t>(at),
                             withLetterO.begin() + static_cast<std::ptrdiff_t>(at + prefix.size()),
                             '0', 'O');
            }
            // The hint is given only if the changed call does lead to a country; otherwise it
            // would swap one unknown call for another.
            const bool zeroForO = countries_ && withLetterO != call &&
                                  countries_->countryOf(withLetterO).country != nullptr;
            return {zeroForO ? M::CallOfNoCountryZeroForO : M::CallOfNoCountry, {call, prefix}};
        }
        case Problem::CallOutsideNrau:
        case Problem::RegionOfOtherCountry: {
            const std::string call = callForCountry(value(kColWorkedCall));
            const Country* country = countries_ ? countries_->countryOf(call).country : nullptr;
            // The look-up is made anew, so it can find no country if the call has been edited
            // since; the question mark then fills the place.
            std::string callCountry(country ? spokenName(country->name) : "?");
            if (finding.problem == Problem::CallOutsideNrau) {
                return {M::CallOutsideNrau, {call, std::move(callCountry)}};
            }
            const std::string code = value(kColRcvdRegion);
            return {M::RegionOfOtherCountry,
                    {code, std::string(countryName(countryOfRegion(code))), call,
                     std::move(callCountry)}};
        }
        case Problem::FrequencyWithoutCall:
            return {M::FrequencyWithoutCall};
        case Problem::CallWithoutFrequency:
            return {M::CallWithoutFrequency};
        case Problem::DataWithoutQso:
            return {M::DataWithoutQso};
        case Problem::FrequencyNotNumber:
            return {M::FrequencyNotNumber, {value(kColFrequency)}};
        case Problem::FrequencyOutsideBands:
            return {M::FrequencyOutsideBands,
                    {value(kColFrequency), rangeText(kBand80), rangeText(kBand40)}};
        case Problem::FrequencyOutsideSegments:
            return {phone ? M::FrequencyOutsideSsbSegments : M::FrequencyOutsideCwSegments,
                    {value(kColFrequency), segmentText(*contest_)}};
        case Problem::TimeNotHhmm: {
            // An empty time is a row still being typed; a time cell that holds something else is
            // a damaged QSO, and the score gives it nothing.
            std::string time = value(kColTime);
            // The items of a braced list are evaluated from left to right, so `empty()` is read
            // before the text is moved away.
            return {time.empty() ? M::TimeNotHhmm : M::TimeNotHhmmScoresNothing, {std::move(time)}};
        }
        case Problem::TimeBeforePrevious:
            return {M::TimeBeforePrevious, {value(kColTime), related(kColTime), relatedRow}};
        case Problem::CallShape:
            return {M::CallShape, {value(kColWorkedCall)}};
        case Problem::SentReportNotOfMode:
            return report(kColSentReport, M::NoSentCwReport, M::NoSentPhoneReport,
                          M::SentReportNotCw, M::SentReportNotPhone);
        case Problem::RcvdReportNotOfMode:
            return report(kColRcvdReport, M::NoRcvdCwReport, M::NoRcvdPhoneReport,
                          M::RcvdReportNotCw, M::RcvdReportNotPhone);
        case Problem::SentSerialMissing:
            return {M::SentSerialMissing};
        case Problem::SentSerialNotNumber:
            return {M::SentSerialNotNumber, {value(kColSentSerial)}};
        case Problem::SentSerialOutOfSequence:
            if (finding.relatedRow < 0) {
                return {M::SentSerialNotFirst, {value(kColSentSerial)}};
            }
            // The last argument is the serial expected here: after "017" it is 18. An unreadable
            // one counts as 0, which makes the expected serial 1, and the sum is made in 64 bits.
            return {M::SentSerialOutOfSequence,
                    {value(kColSentSerial), related(kColSentSerial), relatedRow,
                     serialText(std::max(serialNumberOrMinusOne(related(kColSentSerial)), 0) +
                                std::int64_t{1})}};
        case Problem::SentRegionMissing:
            return {M::SentRegionMissing};
        case Problem::SentRegionNotOwn:
            return {M::SentRegionNotOwn,
                    {value(kColSentRegion), std::string(trimmedView(ownRegion_))}};
        case Problem::RcvdSerialMissing:
            return {M::RcvdSerialMissing};
        case Problem::RcvdSerialNotNumber:
            return {M::RcvdSerialNotNumber, {value(kColRcvdSerial)}};
        case Problem::RcvdRegionMissing:
            return {M::RcvdRegionMissing};
        case Problem::RcvdRegionNotInList:
            return {M::RcvdRegionNotInList, {value(kColRcvdRegion)}};
        case Problem::RcvdRegionChanged:
        case Problem::CallNearEarlierCall:
            break;  // told by the call evidence, which the log check holds
    }
    // The switch has no default, so a compiler can warn when a new problem is left without a text;
    // the two cases above end here with an empty one.
    return {};
}

}  // namespace kobalog
