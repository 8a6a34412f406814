#include "formats/cabrillo.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <utility>

#include "contest/contests.h"
#include "formats/cabrillo_tags.h"
#include "formats/categories.h"
#include "formats/qso_line_fast_read.h"
#include "formats/qso_line_layout.h"
#include "text/clock.h"
#include "text/error.h"
#include "text/text.h"

// The Cabrillo reader: tag search, QSO fields and the parse of a whole log.
namespace kobalog {

namespace {

// Returns the text after the tag when the line starts with it after leading blanks.
std::optional<std::string_view> textAfterTag(std::string_view line, std::string_view tag) {
    std::size_t start = 0;
    while (start < line.size() && isBlankChar(line[start])) {
        ++start;
    }
    line.remove_prefix(start);
    if (!line.starts_with(tag)) {
        return std::nullopt;
    }
    return line.substr(tag.size());
}

// Where the text of a line starts: the place of its first character that is not a blank, or its
// size.
std::size_t textStart(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && isBlankChar(line[start])) {
        ++start;
    }
    return start;
}

// Returns the value of a QSO line that holds one: the text after "QSO:", not blanks only. `start`
// is the line's textStart. Runs on every line of a log, so the tag is compared as one four-byte
// word.
std::optional<std::string_view> qsoValue(std::string_view line, std::size_t start) {
    static_assert(kQsoTag.size() == 4);
    if (line.size() - start < kQsoTag.size() ||
        std::memcmp(line.data() + start, kQsoTag.data(), kQsoTag.size()) != 0) {
        return std::nullopt;
    }
    const std::string_view value = line.substr(start + kQsoTag.size());
    if (std::all_of(value.begin(), value.end(), isBlankChar)) {
        return std::nullopt;
    }
    return value;
}

// Reads one field of the program's own layout, which begins at `pos` with its blank, and moves
// `pos` past it. Returns false when the field is not where and how the program writes it.
// Made for each field apart, so that its width and alignment are constants.
template <QsoField kField>
bool readOwnField(std::string_view value, std::size_t& pos, FieldPlace& place) {
    const std::size_t size = value.size();
    if (pos < size && !isBlankChar(value[pos])) {
        return false;
    }
    const std::size_t start = std::min(pos + 1, size);
    const std::size_t fieldEnd = pos + 1 + kField.width;
    const bool fieldComplete = fieldEnd <= size;
    std::size_t end = std::min(fieldEnd, size);
    // The text without its blanks, found in one pass from each side.
    std::size_t first = start;
    while (first < end && isBlankChar(value[first])) {
        ++first;
    }
    std::size_t last = end;
    while (last > first && isBlankChar(value[last - 1])) {
        --last;
    }
    // A text longer than its field fills it and runs on up to the next blank (a full field
    // followed by a blank, the usual case, has nothing to run on into).
    if (fieldComplete && first == start && last == end && end < size && !isBlankChar(value[end]) &&
        std::none_of(value.begin() + static_cast<std::ptrdiff_t>(first),
                     value.begin() + static_cast<std::ptrdiff_t>(last), isBlankChar)) {
        while (end < size && !isBlankChar(value[end])) {
            ++end;
        }
        last = end;
    }
    if (first < last) {
        const bool aligned = kField.leftAligned ? first == start : fieldComplete && last == end;
        if (!aligned) {
            return false;
        }
    }
    place = {first, last - first};
    pos = std::max(end, fieldEnd);
    return true;
}

// Reads the value as the program writes it: each field at its place, moved right by whatever the
// fields before it overflowed. Returns false when the value does not have that shape.
bool readShiftedLayout(std::string_view value, QsoFieldPlaces& places) {
    // Blanks at the end of the line may have been stripped by an editor; missing places count as
    // blanks.
    std::size_t pos = 0;
    auto readFields = [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        return (readOwnField<kQsoFields[kIndex]>(value, pos, places[kIndex]) && ...);
    };
    return readFields(std::make_index_sequence<kQsoFields.size()>{}) &&
           (pos >= value.size() || isBlank(value.substr(pos)));
}

constexpr std::size_t kModeField = fieldIndex(FieldSource::kMode);
constexpr std::size_t kDateField = fieldIndex(FieldSource::kDate);

// The cells of a QSO read in the program's own layout: `textOfField` gives the text of the field
// with the index it is called with (as a std::integral_constant).
template <typename TextOfField>
struct OwnLayoutCells {
    TextOfField textOfField;

    SheetRow::Texts texts() const {
        auto cells = [&]<int... kColumn>(std::integer_sequence<int, kColumn...>) {
            return SheetRow::Texts{cell<kColumn>()...};
        };
        return cells(std::make_integer_sequence<int, kColumnCount>{});
    }

    template <int kColumn>
    std::string_view cell() const {
        constexpr std::size_t kIndex = fieldIndex(FieldSource::kColumn, kColumn);
        if constexpr (kIndex == kQsoFields.size()) {
            return {};
        } else {
            return textOfField(std::integral_constant<std::size_t, kIndex>{});
        }
    }
};

template <typename TextOfField>
OwnLayoutCells(TextOfField) -> OwnLayoutCells<TextOfField>;

// The cells of a value read field by field.
auto shiftedCells(std::string_view value, const QsoFieldPlaces& places) {
    return OwnLayoutCells{[value, &places](auto index) { return fieldText(value, places[index]); }};
}


// How much a token looks like a callsign: 2 with a letter and a digit (every real callsign),
// 1 with a letter only, 0 without a letter (reports and serial numbers).
int callsignLikeness(std::string_view token) {
    const bool hasDigit = std::any_of(token.begin(), token.end(), isDigit);
    const bool hasLetter = std::any_of(token.begin(), token.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    return hasLetter ? (hasDigit ? 2 : 1) : 0;
}

// Returns the position of the worked callsign among the tokens after the own callsign: the token
// most like a callsign, and of those the nearest to the middle, since both exchanges usually have
// the same number of tokens.
std::size_t workedCallIndex(std::span<const std::string_view> tokens) {
    const std::size_t lastIndex = tokens.size() - 1;
    std::size_t best = 0;
    int bestLikeness = -1;
    std::size_t bestDistance = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const int likeness = callsignLikeness(tokens[i]);
        // Twice the distance from the middle, so that it stays a whole number.
        const std::size_t distance = 2 * i > lastIndex ? 2 * i - lastIndex : lastIndex - 2 * i;
        if (likeness > bestLikeness || (likeness == bestLikeness && distance < bestDistance)) {
            best = i;
            bestLikeness = likeness;
            bestDistance = distance;
        }
    }
    return best;
}

// Puts one side's report and exchange into the report, number and region columns.
void storeExchange(QsoFields& fields, std::span<const std::string_view> tokens, int reportColumn,
                   int serialColumn, int regionColumn) {
    auto put = [&](int column, std::string_view text) {
        fields.cells[static_cast<std::size_t>(column)] = std::string(text);
    };
    auto putExchange = [&](std::string_view token) {
        put(isAllDigits(token) ? serialColumn : regionColumn, token);
    };
    switch (tokens.size()) {
        case 0:
            return;
        case 1:
            putExchange(tokens[0]);
            return;
        case 2:
            put(reportColumn, tokens[0]);
            putExchange(tokens[1]);
            return;
        default: {
            put(reportColumn, tokens[0]);
            put(serialColumn, tokens[1]);
            std::string region(tokens[2]);
            for (std::size_t i = 3; i < tokens.size(); ++i) {
                region += ' ';
                region += tokens[i];
            }
            put(regionColumn, region);
            return;
        }
    }
}

// Reads a QSO line of another program: fields separated by blanks, in Cabrillo's order.
QsoFields readTokens(std::string_view value) {
    std::vector<std::string_view> tokens = splitTokens(value);
    QsoFields fields;
    auto token = [&](std::size_t index) {
        return index < tokens.size() ? std::string(tokens[index]) : std::string();
    };
    fields.cells[kColFrequency] = token(0);
    fields.mode = token(1);
    fields.date = token(2);
    fields.cells[kColTime] = token(3);
    // Token 4 is the own callsign.
    constexpr std::size_t kExchangeStart = 5;
    if (tokens.size() <= kExchangeStart) {
        return fields;
    }
    std::span<const std::string_view> rest(tokens.data() + kExchangeStart,
                                           tokens.size() - kExchangeStart);
    // A trailing transmitter number ("0" or "1") makes the two exchanges uneven.
    if (rest.size() % 2 == 0 && rest.back().size() == 1 && isDigit(rest.back()[0])) {
        rest = rest.first(rest.size() - 1);
    }
    const std::size_t callIndex = workedCallIndex(rest);
    fields.cells[kColWorkedCall] = std::string(rest[callIndex]);
    storeExchange(fields, rest.first(callIndex), kColSentReport, kColSentSerial, kColSentRegion);
    storeExchange(fields, rest.subspan(callIndex + 1), kColRcvdReport, kColRcvdSerial,
                  kColRcvdRegion);
    return fields;
}

// The mode and date fields of a QSO line, wanted of the first QSO of a log only.
struct ModeAndDate {
    std::string mode;
    std::string date;
};

// Reads the QSO of a value that is not blanks only and appends its cells to the list; fills in
// `modeAndDate` when it is given. A line in the program's own layout is read by its places,
// any other one token by token.
void appendQso(std::vector<LogSheet::Row>& qsos, std::string_view value, ModeAndDate* modeAndDate) {
    auto readModeAndDate = [&](const QsoFieldPlaces& places) {
        if (modeAndDate) {
            *modeAndDate = {std::string(fieldText(value, places[kModeField])),
                            std::string(fieldText(value, places[kDateField]))};
        }
    };
    const LayoutRead read = readPlacedQso(value, qsos);
    if (read == LayoutRead::kRead) {
        if (modeAndDate) {
            readModeAndDate(placedQsoFields(value));
        }
        return;
    }
    if (read == LayoutRead::kUndecided) {
        QsoFieldPlaces places;
        if (readShiftedLayout(value, places)) {
            qsos.emplace_back(shiftedCells(value, places).texts());
            readModeAndDate(places);
            return;
        }
    }
    QsoFields fields = readTokens(value);
    SheetRow::Texts texts;
    std::copy(fields.cells.begin(), fields.cells.end(), texts.begin());
    qsos.emplace_back(texts);
    if (modeAndDate) {
        *modeAndDate = {std::move(fields.mode), std::move(fields.date)};
    }
}

// A line carries one tag at most, so each line is matched against the tags until one fits.
static_assert([] {
    for (const HeaderTag& a : kHeaderTags) {
        for (const HeaderTag& b : kHeaderTags) {
            if (&a != &b && b.tag.starts_with(a.tag)) {
                return false;
            }
        }
    }
    return true;
}());

// The characters a header tag starts with, so that other lines (QSO lines above all) are passed
// over at their first character.
constexpr std::array<bool, 256> kHeaderTagStarts = [] {
    std::array<bool, 256> starts{};
    for (const HeaderTag& header : kHeaderTags) {
        starts[static_cast<unsigned char>(header.tag[0])] = true;
    }
    return starts;
}();

using HeaderValues = std::array<std::array<std::string, kMostHeaderLines>, kHeaderTags.size()>;

// Gathers, for each header tag, the values of its first lines, as many as count, in their order;
// a missing line's value stays the empty text. Fed every line in turn, it finds what searching
// each tag from the first line on would find, in the same pass over the log as its QSO lines.
class HeaderReader {
public:
    // Reads a line whose text starts at `start` (its textStart).
    void read(std::string_view line, std::size_t start) {
        if (start == line.size() || !kHeaderTagStarts[static_cast<unsigned char>(line[start])]) {
            return;
        }
        const std::string_view text = line.substr(start);
        for (std::size_t field = 0; field < kHeaderTags.size(); ++field) {
            const HeaderTag& header = kHeaderTags[field];
            if (found_[field] < header.lineCount && text.starts_with(header.tag)) {
                values[field][found_[field]++] = trim(text.substr(header.tag.size()));
                return;
            }
        }
    }

    HeaderValues values;

private:
    std::array<std::size_t, kHeaderTags.size()> found_{};
};

}  // namespace

std::vector<std::string_view> splitTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isBlankChar(text[pos])) {
            ++pos;
        }
        const std::size_t start = pos;
        while (pos < text.size() && !isBlankChar(text[pos])) {
            ++pos;
        }
        if (pos > start) {
            tokens.push_back(text.substr(start, pos - start));
        }
    }
    return tokens;
}

std::optional<std::string> tagValue(std::string_view line, std::string_view tag) {
    std::optional<std::string_view> text = textAfterTag(line, tag);
    if (!text) {
        return std::nullopt;
    }
    return trim(*text);
}

std::string findTag(std::span<const std::string_view> lines, std::string_view tag, int& tagCursor) {
    tagCursor = 0;
    return findNextTag(lines, tag, tagCursor);
}

std::string findNextTag(std::span<const std::string_view> lines, std::string_view tag,
                        int& tagCursor) {
    const auto lineCount = static_cast<int>(lines.size());
    for (int index = std::max(tagCursor, 0); index < lineCount; ++index) {
        if (std::optional<std::string> value =
                tagValue(lines[static_cast<std::size_t>(index)], tag)) {
            tagCursor = index + 1;
            return *value;
        }
    }
    // Left at the end, so that asking for a further line of the tag finds none.
    tagCursor = lineCount;
    return {};
}

std::optional<QsoFields> readQsoFields(std::string_view value) {
    if (isBlank(value)) {
        return std::nullopt;
    }
    std::vector<LogSheet::Row> qsos;
    ModeAndDate modeAndDate;
    appendQso(qsos, value, &modeAndDate);
    QsoFields fields{{}, std::move(modeAndDate.mode), std::move(modeAndDate.date)};
    for (std::size_t column = 0; column < fields.cells.size(); ++column) {
        fields.cells[column] = std::string(qsos.front()[column]);
    }
    return fields;
}

bool isCabrilloLog(std::span<const std::string_view> lines) {
    return std::any_of(lines.begin(), lines.end(), [](std::string_view line) {
        return textAfterTag(line, kStartOfLogTag) || textAfterTag(line, kQsoTag);
    });
}

ParsedLog parseCabrilloLog(std::span<const std::string_view> lines) {
    ParsedLog log;
    HeaderReader header;
    // An empty QSO line holds no QSO; the lines after it still count. Room for a QSO on every
    // line, so that the list is allocated once and its QSOs are never moved (counting the QSO
    // lines first would read every line twice).
    log.qsos.reserve(lines.size());
    std::optional<std::string> firstQsoMode;
    int index = -1;
    for (const std::string_view line : lines) {
        ++index;
        const std::size_t start = textStart(line);
        const std::optional<std::string_view> value = qsoValue(line, start);
        if (!value) {
            header.read(line, start);
            continue;
        }
        if (log.hasQso) {
            appendQso(log.qsos, *value, nullptr);
        } else {
            // Only the first QSO's mode, date and sent region count.
            ModeAndDate modeAndDate;
            appendQso(log.qsos, *value, &modeAndDate);
            log.hasQso = true;
            log.firstQsoLine = index;
            log.date = std::move(modeAndDate.date);
            log.sentRegion = std::string(log.qsos.back()[kColSentRegion]);
            firstQsoMode = std::move(modeAndDate.mode);
        }
        const std::string_view time = log.qsos.back()[kColTime];
        if (!time.empty() && minutesOfDayOrMinusOne(time) < 0) {
            log.damaged.push_back(
                {index, static_cast<int>(log.qsos.size()) - 1, std::string(time)});
        }
    }
    // A file that is mostly other lines does not keep room for them.
    if (log.qsos.size() < log.qsos.capacity() / 2) {
        log.qsos.shrink_to_fit();
    }

    auto take = [&](HeaderField field, std::size_t line = 0) {
        return std::move(header.values[field][line]);
    };
    log.contest = take(kContestTag);
    log.contestEntry = findContest(log.contest);
    log.callsign = take(kCallsignTag);
    log.operators = take(kOperatorsTag);
    log.category = categoryFromTags(header.values[kCategoryOperatorTag][0],
                                    header.values[kCategoryPowerTag][0],
                                    header.values[kCategoryOverlayTag][0]);
    log.name = take(kNameTag);
    for (std::size_t i = 0; i < log.address.size(); ++i) {
        log.address[i] = take(kAddressTag, i);
    }
    log.email = take(kEmailTag);
    for (std::size_t i = 0; i < log.soapbox.size(); ++i) {
        log.soapbox[i] = take(kSoapboxTag, i);
    }

    if (log.contestEntry) {
        log.mode = kContests[static_cast<std::size_t>(*log.contestEntry)].mode;
    } else if (firstQsoMode) {
        log.mode = parseMode(*firstQsoMode);
    }
    return log;
}

bool isCabrilloLog(const std::vector<std::string>& lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return isCabrilloLog(views);
}

ParsedLog parseCabrilloLog(const std::vector<std::string>& lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return parseCabrilloLog(views);
}

}  // namespace kobalog
