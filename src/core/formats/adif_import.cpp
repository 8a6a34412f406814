#include "formats/adif_import.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "contest/contest_rules.h"
#include "contest/contests.h"
#include "formats/adif.h"
#include "text/error.h"
#include "text/text.h"

// The ADI form follows the ADIF 3.1.4 standard document (https://adif.org.uk/314/ADIF_314.htm,
// "ADI File Format"): an optional header of free text ending in <EOH>, present when the file does
// not begin with '<'; data specifiers <NAME:LENGTH> or <NAME:LENGTH:TYPE>, names in any case,
// LENGTH the value's bytes; every record ended by <EOR>; anything else between specifiers
// ignored.
//
// Where the exchange comes from, in the order it is looked for:
//
// | Cell            | Field               | Who writes it, and the source                         |
// |-----------------|---------------------|-------------------------------------------------------|
// | sent serial     | STX, STX_STRING     | ADIF 3.1.4 (STX: Integer; STX_STRING: "contest QSO    |
// |                 |                     | transmitted information"); not1mm writes the sent     |
// |                 |                     | number alone in STX_STRING (not1mm/lib/               |
// |                 |                     | plugin_common.py, gen_adif, commit 95b49e3); Kobalog  |
// |                 |                     | writes "001 VN".                                      |
// | received serial | SRX, SRX_STRING     | the same: not1mm writes the received number alone in  |
// |                 |                     | SRX_STRING.                                           |
// | sent region     | STX_STRING, MY_STATE| Kobalog's "001 VN"; MY_STATE is ADIF's own            |
// |                 |                     | subdivision field.                                    |
// | received region | SRX_STRING,         | Kobalog's "001 VN"; APP_N1MM_EXCHANGE1 is N1MM        |
// |                 | APP_N1MM_EXCHANGE1, | Logger+'s first exchange field, which not1mm's ADIF   |
// |                 | STATE               | import reads back into its Exchange1 (same file,      |
// |                 |                     | import of N1MM logs); STATE is ADIF's primary         |
// |                 |                     | subdivision, which TR4W's import takes as the QTH     |
// |                 |                     | exchange (n4af/TR4W pull request 521, ParseADIFRecord)|
// | contest         | CONTEST_ID          | ADIF's Contest_ID enumeration: NRAU-BALTIC-CW and     |
// |                 |                     | NRAU-BALTIC-SSB; N1MM Logger+'s contest names NRAU-CW |
// |                 |                     | and NRAU-SSB (its contest table as not1mm copies it,  |
// |                 |                     | not1mm/data/contests.sql); the Finnish contests by    |
// |                 |                     | the text Kobalog's export writes.                     |
// | both serials    | COMMENT             | Fast Log Entry (DF3CB) has no exchange fields: its    |
// |                 |                     | operators type "001, 005" (sent, received) as the     |
// |                 |                     | comment; read only in that form, and only when no     |
// |                 |                     | field above holds the received exchange.              |
namespace kobalog {

namespace {

// Field names and markers are ASCII.
char asciiCapital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiCapital(x) == asciiCapital(y);
           });
}

std::optional<std::size_t> fieldOfName(std::string_view name) {
    for (std::size_t i = 0; i < kAdifFieldCount; ++i) {
        if (sameIgnoringCase(name, kAdifFieldNames[i])) {
            return i;
        }
    }
    return std::nullopt;
}

// A data specifier <NAME:LENGTH> or <NAME:LENGTH:TYPE>, or a marker <NAME> such as <EOR>.
struct Tag {
    std::string_view name;
    std::optional<std::size_t> length;
    std::size_t end = 0;  // the index after '>'
};

// Longer names are no ADIF field; the limit keeps a stray '<' from scanning far.
constexpr std::size_t kLongestName = 64;
// A length above this is past the end of any file the program reads.
constexpr std::size_t kLengthCap = std::size_t{1} << 40;

std::optional<Tag> readTag(std::string_view bytes, std::size_t at) {
    std::size_t pos = at + 1;
    const std::size_t nameStart = pos;
    while (pos < bytes.size() && bytes[pos] != ':' && bytes[pos] != '>') {
        const char c = bytes[pos];
        if (c == '<' || c == ',' || c == '{' || c == '}' || static_cast<unsigned char>(c) <= ' ' ||
            pos - nameStart >= kLongestName) {
            return std::nullopt;
        }
        ++pos;
    }
    if (pos == bytes.size() || pos == nameStart) {
        return std::nullopt;
    }
    Tag tag;
    tag.name = bytes.substr(nameStart, pos - nameStart);
    if (bytes[pos] == '>') {
        tag.end = pos + 1;
        return tag;
    }
    ++pos;
    const std::size_t digitsStart = pos;
    std::size_t length = 0;
    while (pos < bytes.size() && isDigit(bytes[pos])) {
        length = std::min(length * 10 + static_cast<std::size_t>(bytes[pos] - '0'), kLengthCap);
        ++pos;
    }
    if (pos == digitsStart) {
        return std::nullopt;
    }
    if (pos < bytes.size() && bytes[pos] == ':') {
        while (pos < bytes.size() && bytes[pos] != '>' && bytes[pos] != '<') {
            ++pos;
        }
    }
    if (pos >= bytes.size() || bytes[pos] != '>') {
        return std::nullopt;
    }
    tag.length = length;
    tag.end = pos + 1;
    return tag;
}

using FieldValues = std::array<std::string_view, kAdifFieldCount>;

std::optional<Date> adifDate(std::string_view text) {
    if (text.size() != 8 || !isAllDigits(text)) {
        return std::nullopt;
    }
    auto number = [&](std::size_t at, std::size_t count) {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const Date date{number(0, 4), number(4, 2), number(6, 2)};
    const std::chrono::year_month_day day{std::chrono::year{date.year},
                                          std::chrono::month{static_cast<unsigned>(date.month)},
                                          std::chrono::day{static_cast<unsigned>(date.day)}};
    if (!day.ok() || date.year < 1930) {
        return std::nullopt;
    }
    return date;
}

// Seconds of the day of TIME_ON (HHMM or HHMMSS).
std::optional<int> adifSeconds(std::string_view text) {
    if ((text.size() != 4 && text.size() != 6) || !isAllDigits(text)) {
        return std::nullopt;
    }
    auto pair = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const int seconds = text.size() == 6 ? pair(4) : 0;
    if (pair(0) > 23 || pair(2) > 59 || seconds > 59) {
        return std::nullopt;
    }
    return pair(0) * 3600 + pair(2) * 60 + seconds;
}

std::optional<Mode> modeOf(std::string_view mode, std::string_view submode) {
    const std::string m = toCapitals(mode);
    const std::string s = toCapitals(submode);
    if (m == "CW") {
        return Mode::Cw;
    }
    const bool sideband = s == "USB" || s == "LSB";
    if (m == "SSB" || m == "USB" || m == "LSB" || m == "PH" || m == "PHONE" ||
        (m.empty() && sideband)) {
        return Mode::Phone;
    }
    return std::nullopt;
}

bool withinContestBands(std::string_view kilohertz) {
    const std::string_view whole = kilohertz.substr(0, kilohertz.find('.'));
    if (whole.empty() || whole.size() > 9) {
        return false;
    }
    std::int64_t khz = 0;
    for (char c : whole) {
        khz = khz * 10 + (c - '0');
    }
    return withinBands(khz);
}

void addProblem(AdifRecords& out, AdifText text, bool leftOut = true) {
    out.problems.push_back(englishText(text));
    out.problemTexts.push_back(std::move(text));
    out.problemLeftOut.push_back(leftOut);
}

// Calls `take` with each word of `text`, the runs between blanks.
template <typename Take>
void forEachWord(std::string_view text, Take take) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isBlankChar(text[pos])) {
            ++pos;
        }
        std::size_t end = pos;
        while (end < text.size() && !isBlankChar(text[end])) {
            ++end;
        }
        if (end > pos) {
            take(text.substr(pos, end - pos));
        }
        pos = end;
    }
}

// The exchange of one part of a comment, when the part is nothing but an exchange: numbers and
// at most one region code ("005", "005 UU", "599 005UU"). Free text gives nothing.
std::optional<ExchangeParts> commentExchange(std::string_view part) {
    int letterTokens = 0;
    bool number = false;
    bool exchange = true;
    forEachWord(part, [&](std::string_view token) {
        std::size_t digits = 0;
        while (digits < token.size() && isDigit(token[digits])) {
            ++digits;
        }
        const std::string_view letters = token.substr(digits);
        const bool lettersOnly = std::all_of(letters.begin(), letters.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
        exchange = exchange && lettersOnly && letters.size() <= 2;
        number = number || digits > 0;
        letterTokens += letters.empty() ? 0 : 1;
    });
    if (!exchange || !number || letterTokens > 1) {
        return std::nullopt;
    }
    return exchangeParts(part);
}

// Converts the values of one record. A frequency, time or number that cannot be read leaves its
// cell empty; a date that cannot be read is the date before. Each is listed, and the record is
// taken: nothing of the file is lost for one field.
class RecordReader {
public:
    RecordReader(const FieldValues& values, int record, int secondsBefore,
                 std::optional<Date> dateBefore, AdifRecords& out)
        : values_(values),
          record_(record),
          secondsBefore_(secondsBefore),
          secondsTaken_(secondsBefore),
          dateBefore_(dateBefore),
          out_(out) {}

    // Returns the time of day and the date the record took, for the record after it.
    int secondsTaken() const { return secondsTaken_; }
    std::optional<Date> dateTaken() const { return dateTaken_; }

    void read() {
        AdifQso qso;
        qso.record = record_;
        call_ = toCapitals(value(AdifField::Call));
        qso.hasCall = !call_.empty();
        if (!qso.hasCall) {
            out_.qsos.push_back(std::move(qso));
            return;
        }
        const std::optional<Date> date = adifDate(value(AdifField::QsoDate));
        const std::optional<int> seconds = adifSeconds(value(AdifField::TimeOn));
        std::string_view stx = value(AdifField::Stx);
        std::string_view srx = value(AdifField::Srx);
        const bool dated = check(date.has_value(), AdifField::QsoDate, AdifMessage::RecordNotDate);
        const std::optional<std::string> frequency = frequencyCell();
        // Without its date or time the QSO keeps its place in the file's order.
        const bool timeRead =
            check(seconds.has_value(), AdifField::TimeOn, AdifMessage::RecordNotTime);
        if (!check(stx.empty() || isAllDigits(stx), AdifField::Stx, AdifMessage::RecordNotNumber)) {
            stx = {};
        }
        if (!check(srx.empty() || isAllDigits(srx), AdifField::Srx, AdifMessage::RecordNotNumber)) {
            srx = {};
        }
        for (AdifText& text : problems_) {
            addProblem(out_, std::move(text), false);
        }
        qso.dated = dated;
        qso.date = dated ? *date : dateBefore_.value_or(Date{});  // none: dated after the read
        dateTaken_ = dated || dateBefore_ ? std::optional<Date>(qso.date) : std::nullopt;
        qso.seconds = timeRead ? *seconds : secondsBefore_;
        secondsTaken_ = qso.seconds;
        // A QSO whose band cannot be told is taken with the others, its frequency for the
        // operator to fill in.
        qso.onContestBands = frequency ? withinContestBands(*frequency) : true;
        qso.mode = modeOf(value(AdifField::Mode), value(AdifField::Submode));
        qso.contest = contestOfId(value(AdifField::ContestId));
        qso.stationCall = toCapitals(value(AdifField::StationCallsign));
        qso.operatorCall = toCapitals(value(AdifField::Operator));

        ExchangeParts sent = exchangeParts(value(AdifField::StxString));
        ExchangeParts received = exchangeParts(value(AdifField::SrxString));
        std::string receivedRegion = received.region;
        if (receivedRegion.empty()) {
            receivedRegion = exchangeParts(value(AdifField::N1mmExchange1)).region;
        }
        if (receivedRegion.empty()) {
            receivedRegion = toCapitals(value(AdifField::State));
        }
        if (srx.empty() && received.serial.empty() && receivedRegion.empty()) {
            readComment(sent, received, receivedRegion);
        }
        SheetRow& cells = qso.cells;
        cells.set(kColFrequency, frequency.value_or(std::string()));
        cells.set(kColTime, timeRead ? value(AdifField::TimeOn).substr(0, 4) : std::string_view());
        cells.set(kColSentReport, value(AdifField::RstSent));
        cells.set(kColSentSerial, serial(stx, sent.serial));
        cells.set(kColSentRegion,
                  sent.region.empty() ? toCapitals(value(AdifField::MyState)) : sent.region);
        cells.set(kColWorkedCall, call_);
        cells.set(kColRcvdReport, value(AdifField::RstRcvd));
        cells.set(kColRcvdSerial, serial(srx, received.serial));
        cells.set(kColRcvdRegion, receivedRegion);
        out_.qsos.push_back(std::move(qso));
    }

private:
    // "001, 005": the sent and the received exchange, as Fast Log Entry's operators write them.
    void readComment(ExchangeParts& sent, ExchangeParts& received, std::string& receivedRegion) {
        const std::string_view comment = value(AdifField::Comment);
        const std::size_t comma = comment.find(',');
        if (comma == std::string_view::npos ||
            comment.find(',', comma + 1) != std::string_view::npos) {
            return;
        }
        const std::optional<ExchangeParts> first = commentExchange(comment.substr(0, comma));
        const std::optional<ExchangeParts> second = commentExchange(comment.substr(comma + 1));
        if (!first || !second) {
            return;
        }
        if (sent.serial.empty() && sent.region.empty()) {
            sent = *first;
        }
        received = *second;
        receivedRegion = received.region;
    }

    std::string_view value(AdifField field) const {
        return trimmedView(values_[static_cast<std::size_t>(field)]);
    }

    // The serial as Enter pads it, from the number field or else from the exchange text.
    static std::string serial(std::string_view number, std::string_view fromExchange) {
        const std::string_view digits = number.empty() ? fromExchange : number;
        return digits.empty() ? std::string() : threeDigitForm(digits);
    }

    std::optional<std::string> frequencyCell() {
        const std::string_view freq = value(AdifField::Freq);
        if (!freq.empty()) {
            std::optional<std::string> khz = kilohertzOfMegahertz(freq);
            check(khz.has_value(), AdifField::Freq, AdifMessage::RecordNotFrequency);
            return khz;
        }
        const std::string_view band = value(AdifField::Band);
        if (sameIgnoringCase(band, "80m")) {
            return std::to_string(kBand80Default);
        }
        if (sameIgnoringCase(band, "40m")) {
            return std::to_string(kBand40Default);
        }
        if (band.empty()) {
            problem(AdifMessage::RecordNoFrequency, {});
            return std::nullopt;
        }
        return std::string();  // another band
    }

    bool check(bool readable, AdifField field, AdifMessage what) {
        if (!readable) {
            const std::string_view text = value(field);
            if (text.empty()) {
                problem(AdifMessage::RecordNoField, {std::string(adifName(field))});
            } else {
                constexpr std::size_t kShown = 24;
                problem(what,
                        {std::string(adifName(field)), std::string(text.substr(0, kShown)) +
                                                           (text.size() > kShown ? "..." : "")});
            }
        }
        return readable;
    }

    void problem(AdifMessage message, std::vector<std::string> details) {
        AdifText text{message, {std::to_string(record_), call_}};
        text.arguments.insert(text.arguments.end(), details.begin(), details.end());
        problems_.push_back(std::move(text));
    }

    const FieldValues& values_;
    int record_;
    int secondsBefore_;
    int secondsTaken_;
    std::optional<Date> dateBefore_;
    std::optional<Date> dateTaken_;
    AdifRecords& out_;
    std::string call_;
    std::vector<AdifText> problems_;  // told once it is known whether the record is taken
};

std::int64_t instantOf(const AdifQso& qso) {
    const std::chrono::sys_days day{std::chrono::year{qso.date.year} /
                                    static_cast<int>(qso.date.month) /
                                    static_cast<int>(qso.date.day)};
    return std::int64_t{day.time_since_epoch().count()} * 86400 + qso.seconds;
}

// Why a record is not of the choice, its day apart.
std::optional<LeftOutBy> leftOutBy(const AdifQso& qso, const QsoChoice& choice) {
    if (!qso.hasCall) {
        return LeftOutBy::NoCall;
    }
    // A record of a contest off the list is another contest whatever else the file holds.
    if (qso.contest == kUnknownContest || (choice.contest && qso.contest != *choice.contest)) {
        return LeftOutBy::OtherContest;
    }
    if (!qso.onContestBands) {
        return LeftOutBy::OtherBand;
    }
    if (qso.mode != choice.mode) {
        return LeftOutBy::OtherMode;
    }
    return std::nullopt;
}

// The QSOs of the choice, whatever their day, in time order; the others counted by reason.
std::vector<const AdifQso*> candidates(const AdifRecords& records, const QsoChoice& choice,
                                       std::array<int, kLeftOutByCount>& leftOut) {
    std::vector<std::pair<std::int64_t, const AdifQso*>> timed;
    for (const AdifQso& qso : records.qsos) {
        if (const std::optional<LeftOutBy> reason = leftOutBy(qso, choice)) {
            ++leftOut[static_cast<std::size_t>(*reason)];
        } else {
            timed.emplace_back(instantOf(qso), &qso);
        }
    }
    std::stable_sort(timed.begin(), timed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const AdifQso*> taken;
    taken.reserve(timed.size());
    for (const auto& [instant, qso] : timed) {
        taken.push_back(qso);
    }
    return taken;
}

// A day of the log: the QSOs from its first one to 24 hours later, so that a contest that runs
// past midnight stays whole.
struct Session {
    std::size_t first;
    std::size_t end;
};

std::vector<Session> sessionsOf(const std::vector<const AdifQso*>& qsos) {
    constexpr std::int64_t kDaySeconds = 86400;
    std::vector<Session> sessions;
    std::int64_t start = 0;
    for (std::size_t i = 0; i < qsos.size(); ++i) {
        const std::int64_t instant = instantOf(*qsos[i]);
        if (sessions.empty() || instant >= start + kDaySeconds) {
            sessions.push_back({i, i});
            start = instant;
        }
        sessions.back().end = i + 1;
    }
    return sessions;
}

}  // namespace

AdifRecords readAdifRecords(std::string_view bytes, std::string_view fileName) {
    AdifRecords out;
    FieldValues values{};
    bool anyValue = false;
    int seconds = 0;  // the time of the record before
    std::optional<Date> date;  // and its date
    bool header = false;
    bool anySpecifier = false;
    std::size_t pos = 0;
    while ((pos = bytes.find('<', pos)) != std::string_view::npos) {
        const std::optional<Tag> tag = readTag(bytes, pos);
        if (!tag) {
            ++pos;
            continue;
        }
        pos = tag->end;
        if (!tag->length) {
            if (sameIgnoringCase(tag->name, "EOR")) {
                RecordReader reader(values, ++out.recordCount, seconds, date, out);
                reader.read();
                seconds = reader.secondsTaken();
                date = reader.dateTaken();
            } else if (sameIgnoringCase(tag->name, "EOH")) {
                header = true;  // the fields before it were the header's
            } else {
                continue;
            }
            values = {};
            anyValue = false;
            continue;
        }
        if (*tag->length > bytes.size() - pos) {
            addProblem(
                out, {AdifMessage::RecordLengthPastEnd,
                      {std::to_string(out.recordCount + 1), std::string(tag->name.substr(0, 24))}});
            anyValue = false;
            break;
        }
        anySpecifier = true;
        if (const std::optional<std::size_t> field = fieldOfName(tag->name)) {
            values[*field] = bytes.substr(pos, *tag->length);
        }
        anyValue = true;
        pos += *tag->length;
    }
    // Without a record, only a header of ADIF fields (an empty log's export) is an ADIF file; a
    // text that merely mentions <EOH> is not.
    if (out.recordCount == 0 && !(header && anySpecifier)) {
        throw Error("'" + std::string(fileName) + "' is not an ADIF file", MessageEncoding::Utf8);
    }
    if (anyValue && !trimmedView(values[static_cast<std::size_t>(AdifField::Call)]).empty()) {
        addProblem(out, {AdifMessage::RecordNoEnd, {std::to_string(out.recordCount + 1)}});
    }
    // The records before the first dated one take its date.
    const auto firstDated = std::find_if(out.qsos.begin(), out.qsos.end(),
                                         [](const AdifQso& qso) { return qso.hasCall && qso.dated; });
    if (firstDated != out.qsos.end()) {
        for (auto qso = out.qsos.begin(); qso != firstDated; ++qso) {
            qso->date = firstDated->date;
        }
    }
    return out;
}

int contestOfId(std::string_view contestId) {
    std::string id = toCapitals(trimmedView(contestId));
    if (id.empty()) {
        return kNoContestId;
    }
    if (id == "NRAU-CW") {
        id = "NRAU-BALTIC-CW";
    } else if (id == "NRAU-SSB") {
        id = "NRAU-BALTIC-SSB";
    }
    // The IDs the export writes for the contest list, in capitals.
    static const std::array<std::string, kContestCount> kIds = [] {
        std::array<std::string, kContestCount> ids;
        for (std::size_t entry = 0; entry < ids.size(); ++entry) {
            const ContestEntry& contest = kContests[entry];
            const char* adifId = contestRules(contest.name, contest.mode).adifContestId;
            ids[entry] = adifId != nullptr ? adifId : toCapitals(trim(contest.name));
        }
        return ids;
    }();
    const auto found = std::find(kIds.begin(), kIds.end(), id);
    return found == kIds.end() ? kUnknownContest : static_cast<int>(found - kIds.begin());
}

std::optional<std::string> kilohertzOfMegahertz(std::string_view megahertz) {
    const std::string_view text = trimmedView(megahertz);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || !std::all_of(whole.begin(), whole.end(), isDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), isDigit)) {
        return std::nullopt;
    }
    // The point moves three places to the right.
    std::string khz(whole);
    khz += fraction.substr(0, 3);
    khz.append(3 - std::min<std::size_t>(fraction.size(), 3), '0');
    std::string rest(fraction.size() > 3 ? fraction.substr(3) : std::string_view());
    khz.erase(0, std::min(khz.find_first_not_of('0'), khz.size() - 1));
    rest.erase(rest.find_last_not_of('0') + 1);
    return rest.empty() ? khz : khz + '.' + rest;
}

WholeKilohertz wholeKilohertz(std::string_view kHz, const ContestRules& rules) {
    const std::size_t point = kHz.find('.');
    const std::string_view whole = kHz.substr(0, point);
    if (point == std::string_view::npos || whole.empty() || whole.size() > 9 ||
        !isAllDigits(whole)) {
        return {std::string(whole), false};
    }
    const std::string_view fraction = kHz.substr(point + 1);
    std::int64_t below = 0;
    for (char c : whole) {
        below = below * 10 + (c - '0');
    }
    if (fraction.empty() || fraction[0] < '5') {
        return {std::to_string(below), false};
    }
    // Which side of every edge a kHz lies on; rounding up must not change it.
    const auto sides = [&rules](std::int64_t k) {
        return std::make_pair(withinBands(k), withinSegments(rules, k));
    };
    if (sides(below + 1) != sides(below)) {
        return {std::to_string(below), true};
    }
    return {std::to_string(below + 1), false};
}

ExchangeParts exchangeParts(std::string_view exchange) {
    ExchangeParts parts;
    forEachWord(exchange, [&parts](std::string_view token) {
        // "001VN" written without its blank is a number and a region too.
        std::size_t digits = 0;
        while (digits < token.size() && isDigit(token[digits])) {
            ++digits;
        }
        const std::string_view letters = token.substr(digits);
        const bool allLetters =
            !letters.empty() && std::all_of(letters.begin(), letters.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            });
        if (digits > 0 && (letters.empty() || allLetters)) {
            parts.serial = std::string(token.substr(0, digits));
        }
        if (allLetters) {
            parts.region = toCapitals(letters);
        }
    });
    return parts;
}

std::vector<ContestCount> contestsOf(const AdifRecords& records) {
    std::array<int, kContestCount> counts{};
    for (const AdifQso& qso : records.qsos) {
        if (qso.contest < 0) {
            continue;
        }
        QsoChoice choice;
        choice.contest = qso.contest;
        choice.mode = kContests[static_cast<std::size_t>(qso.contest)].mode;
        if (!leftOutBy(qso, choice)) {
            ++counts[static_cast<std::size_t>(qso.contest)];
        }
    }
    std::vector<ContestCount> contests;
    for (int entry = 0; entry < kContestCount; ++entry) {
        if (counts[static_cast<std::size_t>(entry)] > 0) {
            contests.push_back({entry, counts[static_cast<std::size_t>(entry)]});
        }
    }
    return contests;
}

std::vector<DayCount> daysOf(const AdifRecords& records, const QsoChoice& choice) {
    std::array<int, kLeftOutByCount> leftOut{};
    const std::vector<const AdifQso*> qsos = candidates(records, choice, leftOut);
    std::vector<DayCount> days;
    for (const Session& session : sessionsOf(qsos)) {
        days.push_back({qsos[session.first]->date, static_cast<int>(session.end - session.first)});
    }
    return days;
}

ImportedLog takeQsos(AdifRecords& records, const QsoChoice& choice) {
    ImportedLog log;
    std::vector<const AdifQso*> taken = candidates(records, choice, log.leftOut);
    if (choice.day) {
        const std::vector<Session> sessions = sessionsOf(taken);
        const auto chosen = std::find_if(sessions.begin(), sessions.end(), [&](const Session& s) {
            return taken[s.first]->date == *choice.day;
        });
        const std::size_t first = chosen == sessions.end() ? taken.size() : chosen->first;
        const std::size_t end = chosen == sessions.end() ? taken.size() : chosen->end;
        log.leftOut[static_cast<std::size_t>(LeftOutBy::OtherDay)] +=
            static_cast<int>(taken.size() - (end - first));
        taken = std::vector<const AdifQso*>(taken.begin() + static_cast<std::ptrdiff_t>(first),
                                            taken.begin() + static_cast<std::ptrdiff_t>(end));
    }
    const ContestRules& rules =
        choice.contest
            ? contestRules(kContests[static_cast<std::size_t>(*choice.contest)].name, choice.mode)
            : contestRules(choice.windowContest, choice.mode);
    log.rows.reserve(taken.size());
    for (const AdifQso* qso : taken) {
        if (log.stationCall.empty()) {
            log.stationCall = qso->stationCall;
        }
        if (log.operatorCall.empty()) {
            log.operatorCall = qso->operatorCall;
        }
        // Taken over, not copied: the records are spent once their QSOs are on the sheet.
        SheetRow& cells = log.rows.emplace_back(
            std::move(records.qsos[static_cast<std::size_t>(qso - records.qsos.data())].cells));
        WholeKilohertz kHz = wholeKilohertz(cells[kColFrequency], rules);
        log.roundedDown += kHz.roundedDown ? 1 : 0;
        cells.set(kColFrequency, kHz.kHz);
        if (isBlank(cells[kColSentRegion]) && !isBlank(cells[kColSentSerial])) {
            cells.set(kColSentRegion, choice.ownRegion);
        }
        if (isBlank(cells[kColRcvdSerial]) && isBlank(cells[kColRcvdRegion])) {
            ++log.withoutExchange;
        }
    }
    // A file without a date that can be read leaves the log's date as it is.
    const auto dated = std::find_if(taken.begin(), taken.end(),
                                    [](const AdifQso* qso) { return qso->dated; });
    if (dated != taken.end()) {
        log.date = dateText((*dated)->date);
    }
    return log;
}

std::vector<AdifText> importSummaryTexts(const ImportedLog& log, const AdifRecords& records) {
    using M = AdifMessage;
    std::vector<AdifText> lines;
    lines.push_back({M::QsosOfRecords,
                     {std::to_string(log.rows.size())},
                     {{M::OfRecords, {std::to_string(records.recordCount)}}}});
    // The message of each reason, in the order of LeftOutBy.
    constexpr std::array<M, kLeftOutByCount> kWhy = {M::LeftOutNoCall, M::LeftOutOtherContest,
                                                     M::LeftOutOtherBand, M::LeftOutOtherMode,
                                                     M::LeftOutOtherDay};
    for (std::size_t why = 0; why < kLeftOutByCount; ++why) {
        if (const int count = log.leftOut[why]; count > 0) {
            lines.push_back({kWhy[why], {std::to_string(count)}});
        }
    }
    if (log.roundedDown > 0) {
        lines.push_back({M::RoundedInside, {std::to_string(log.roundedDown)}});
    }
    if (log.withoutExchange > 0) {
        lines.push_back({M::NoExchange, {std::to_string(log.withoutExchange)}});
    }
    // The records left out, then those taken with an empty cell, each list kept short.
    for (const bool leftOut : {true, false}) {
        std::vector<const AdifText*> listed;
        for (std::size_t i = 0; i < records.problemTexts.size(); ++i) {
            const bool recordLeftOut =
                i >= records.problemLeftOut.size() || records.problemLeftOut[i];
            if (recordLeftOut == leftOut) {
                listed.push_back(&records.problemTexts[i]);
            }
        }
        if (listed.empty()) {
            continue;
        }
        lines.push_back({leftOut ? M::UnreadableHeading : M::EmptiedHeading, {}});
        constexpr std::size_t kShown = 20;
        const std::size_t shown = std::min(listed.size(), kShown);
        for (std::size_t i = 0; i < shown; ++i) {
            lines.push_back(*listed[i]);
        }
        if (listed.size() > shown) {
            lines.push_back({M::MoreProblems, {std::to_string(listed.size() - shown)}});
        }
    }
    return lines;
}

std::vector<std::string> importSummary(const ImportedLog& log, const AdifRecords& records) {
    std::vector<std::string> lines;
    for (const AdifText& text : importSummaryTexts(log, records)) {
        lines.push_back(englishText(text));
    }
    return lines;
}

}  // namespace kobalog
