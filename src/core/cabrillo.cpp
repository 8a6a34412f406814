#include "cabrillo.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include "contests.h"
#include "text.h"

namespace kobalog {

namespace {

constexpr std::string_view kQsoTag = "QSO:";

bool isBlankChar(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// What a field of the QSO line holds: a log sheet column, or one of the values from outside it.
enum class FieldSource { kColumn, kMode, kDate, kOwnCall };

struct QsoField {
    std::size_t width;
    bool leftAligned;
    FieldSource source;
    int column;  // the log sheet column when source is kColumn
};

// The fields of the program's QSO line in their order, each written after one blank.
constexpr std::array<QsoField, 12> kQsoFields = {{
    {5, false, FieldSource::kColumn, kColFrequency},
    {2, false, FieldSource::kMode, 0},
    {10, false, FieldSource::kDate, 0},
    {4, false, FieldSource::kColumn, kColTime},
    {12, true, FieldSource::kOwnCall, 0},
    {3, false, FieldSource::kColumn, kColSentReport},
    {5, false, FieldSource::kColumn, kColSentSerial},
    {4, false, FieldSource::kColumn, kColSentRegion},
    {12, true, FieldSource::kColumn, kColWorkedCall},
    {3, false, FieldSource::kColumn, kColRcvdReport},
    {5, false, FieldSource::kColumn, kColRcvdSerial},
    {4, false, FieldSource::kColumn, kColRcvdRegion},
}};

// Appends the text padded with blanks to the field width; a longer text is appended whole.
void appendField(std::string& line, std::string_view text, const QsoField& field) {
    const std::size_t padding = text.size() < field.width ? field.width - text.size() : 0;
    if (!field.leftAligned) {
        line.append(padding, ' ');
    }
    line.append(text);
    if (field.leftAligned) {
        line.append(padding, ' ');
    }
}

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

// Where the fields read from a QSO line go. A whole log is read straight into its QSO list, so
// that a long log is not copied field by field on the way.
struct QsoFieldTargets {
    std::array<std::string, kColumnCount>& cells;
    std::string* mode;  // null when the mode is not wanted
    std::string* date;  // null when the date is not wanted
};

template <QsoField kField>
void storeField(const QsoFieldTargets& targets, std::string_view text) {
    switch (kField.source) {
        case FieldSource::kColumn: {
            // Cleared and appended: cheaper than assign() for the short texts of a QSO line.
            std::string& cell = targets.cells[static_cast<std::size_t>(kField.column)];
            cell.clear();
            cell.append(text);
            break;
        }
        case FieldSource::kMode:
            if (targets.mode) {
                targets.mode->assign(text);
            }
            break;
        case FieldSource::kDate:
            if (targets.date) {
                targets.date->assign(text);
            }
            break;
        case FieldSource::kOwnCall:
            break;  // the station callsign comes from the station data, never from QSO lines
    }
}

// Reads one field of the program's own layout, which begins at `pos` with its blank, and moves
// `pos` past it. Returns false when the field is not where and how the program writes it.
// Made for each field apart, so that its width and alignment are constants.
template <QsoField kField>
bool readOwnField(std::string_view value, std::size_t& pos, const QsoFieldTargets& targets) {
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
    storeField<kField>(targets, std::string_view(value.data() + first, last - first));
    pos = std::max(end, fieldEnd);
    return true;
}

// Reads the value as the program writes it: each field at its place, moved right by whatever the
// fields before it overflowed. Returns false when the value does not have that shape; the targets
// may then hold some fields already.
bool readOwnLayout(std::string_view value, const QsoFieldTargets& targets) {
    // Blanks at the end of the line may have been stripped by an editor; missing places count as
    // blanks.
    std::size_t pos = 0;
    auto readFields = [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        return (readOwnField<kQsoFields[kIndex]>(value, pos, targets) && ...);
    };
    return readFields(std::make_index_sequence<kQsoFields.size()>{}) &&
           (pos >= value.size() || isBlank(value.substr(pos)));
}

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

}  // namespace

std::vector<std::string> soapboxLines(std::string_view memoText, std::size_t wrapColumn) {
    const std::size_t width = std::max<std::size_t>(wrapColumn, 1);
    std::vector<std::string> lines;
    std::size_t paragraphStart = 0;
    for (;;) {
        std::size_t paragraphEnd = memoText.find('\n', paragraphStart);
        const bool last = paragraphEnd == std::string_view::npos;
        if (last) {
            paragraphEnd = memoText.size();
        }
        std::string_view rest = memoText.substr(paragraphStart, paragraphEnd - paragraphStart);
        bool wrapped = false;
        while (rest.size() > width) {
            wrapped = true;
            // Break at the last blank that leaves a word on the line; a word longer than the
            // line stays whole on a line of its own, as the memo shows it.
            std::size_t firstWord = 0;
            while (firstWord < rest.size() && isBlankChar(rest[firstWord])) {
                ++firstWord;
            }
            std::size_t lineEnd = width;
            while (lineEnd > firstWord && !isBlankChar(rest[lineEnd])) {
                --lineEnd;
            }
            if (lineEnd <= firstWord) {
                lineEnd = firstWord;
                while (lineEnd < rest.size() && !isBlankChar(rest[lineEnd])) {
                    ++lineEnd;
                }
            }
            std::size_t nextStart = lineEnd;
            // The blanks at a break vanish, as in a memo that wraps words.
            while (lineEnd > 0 && isBlankChar(rest[lineEnd - 1])) {
                --lineEnd;
            }
            while (nextStart < rest.size() && isBlankChar(rest[nextStart])) {
                ++nextStart;
            }
            lines.emplace_back(rest.substr(0, lineEnd));
            rest.remove_prefix(nextStart);
        }
        if (!rest.empty() || !wrapped) {
            lines.emplace_back(rest);
        }
        if (last) {
            break;
        }
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

std::vector<std::string> cabrilloHeader(const StationData& station) {
    const std::vector<std::string> soapbox = soapboxLines(station.soapbox);
    auto soapboxLine = [&](std::size_t index) {
        return "SOAPBOX: " + (index < soapbox.size() ? soapbox[index] : std::string());
    };
    return {
        "START-OF-LOG: 3.0",
        "CONTEST: " + station.contest,
        "CALLSIGN: " + station.callsign,
        "CATEGORY-OPERATOR: " + categoryOperator(station.category),
        "CATEGORY-POWER: " + categoryPower(station.category),
        "OPERATORS:" + station.operators,
        "NAME: " + station.name,
        "ADDRESS: " + station.address[0],
        "ADDRESS: " + station.address[1],
        "ADDRESS: " + station.address[2],
        "CREATED-BY: Kobalog V0.01",
        "EMAIL: " + station.email,
        soapboxLine(0),
        soapboxLine(1),
        soapboxLine(2),
        soapboxLine(3),
    };
}

bool isCompleteRow(const LogSheet& sheet, int row) {
    return !isBlank(sheet.cell(kColFrequency, row)) && !isBlank(sheet.cell(kColWorkedCall, row));
}

std::string qsoLine(const QsoLineContext& context, const LogSheet& sheet, int row) {
    std::string line(kQsoTag);
    line.reserve(96);
    for (const QsoField& field : kQsoFields) {
        line += ' ';
        switch (field.source) {
            case FieldSource::kColumn:
                appendField(line, sheet.cell(field.column, row), field);
                break;
            case FieldSource::kMode:
                appendField(line, context.mode, field);
                break;
            case FieldSource::kDate:
                appendField(line, context.date, field);
                break;
            case FieldSource::kOwnCall:
                appendField(line, context.ownCall, field);
                break;
        }
    }
    return line;
}

BuiltLog buildCabrilloLog(const StationData& station, const QsoLineContext& context,
                          const LogSheet& sheet) {
    BuiltLog log;
    log.lines = cabrilloHeader(station);
    for (int row = 0; row < sheet.rowCount(); ++row) {
        if (isCompleteRow(sheet, row)) {
            log.lines.push_back(qsoLine(context, sheet, row));
            log.qsoRows.push_back(row);
        }
    }
    log.lines.emplace_back("END-OF-LOG:");
    return log;
}

std::optional<std::string> tagValue(std::string_view line, std::string_view tag) {
    std::optional<std::string_view> text = textAfterTag(line, tag);
    if (!text) {
        return std::nullopt;
    }
    return trim(*text);
}

std::string findTag(const std::vector<std::string>& lines, std::string_view tag, int& tagCursor) {
    tagCursor = 0;
    return findNextTag(lines, tag, tagCursor);
}

std::string findNextTag(const std::vector<std::string>& lines, std::string_view tag,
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
    QsoFields fields;
    if (readOwnLayout(value, {fields.cells, &fields.mode, &fields.date})) {
        return fields;
    }
    return readTokens(value);
}

ParsedLog parseCabrilloLog(const std::vector<std::string>& lines, int& tagCursor) {
    ParsedLog log;
    log.contest = findTag(lines, "CONTEST:", tagCursor);
    log.contestEntry = findContest(log.contest);
    log.callsign = findTag(lines, "CALLSIGN:", tagCursor);
    log.operators = findTag(lines, "OPERATORS:", tagCursor);
    const std::string categoryOperatorValue = findTag(lines, "CATEGORY-OPERATOR:", tagCursor);
    const std::string categoryPowerValue = findTag(lines, "CATEGORY-POWER:", tagCursor);
    log.category = categoryFromTags(categoryOperatorValue, categoryPowerValue);
    log.name = findTag(lines, "NAME:", tagCursor);
    log.address[0] = findTag(lines, "ADDRESS:", tagCursor);
    log.address[1] = findNextTag(lines, "ADDRESS:", tagCursor);
    log.address[2] = findNextTag(lines, "ADDRESS:", tagCursor);
    log.email = findTag(lines, "EMAIL:", tagCursor);
    log.soapbox[0] = findTag(lines, "SOAPBOX:", tagCursor);
    for (std::size_t i = 1; i < log.soapbox.size(); ++i) {
        log.soapbox[i] = findNextTag(lines, "SOAPBOX:", tagCursor);
    }

    // An empty QSO line holds no QSO; the lines after it still count.
    auto qsoValue = [](const std::string& line) -> std::optional<std::string_view> {
        std::optional<std::string_view> value = textAfterTag(line, kQsoTag);
        if (!value || isBlank(*value)) {
            return std::nullopt;
        }
        return value;
    };
    // Counted first, so that the list is allocated once and its QSOs are never moved.
    log.qsos.reserve(static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& line) { return qsoValue(line).has_value(); })));
    std::optional<std::string> firstQsoMode;
    std::string mode;
    std::string date;
    for (const std::string& line : lines) {
        const std::optional<std::string_view> value = qsoValue(line);
        if (!value) {
            continue;
        }
        std::array<std::string, kColumnCount>& cells = log.qsos.emplace_back();
        // Only the first QSO's mode and date count.
        const bool firstQso = !log.hasQso;
        if (!readOwnLayout(*value,
                           {cells, firstQso ? &mode : nullptr, firstQso ? &date : nullptr})) {
            QsoFields fields = readTokens(*value);
            for (int column = kColFrequency; column < kColumnCount; ++column) {
                const auto index = static_cast<std::size_t>(column);
                cells[index] = std::move(fields.cells[index]);
            }
            mode = std::move(fields.mode);
            date = std::move(fields.date);
        }
        if (!log.hasQso) {
            log.hasQso = true;
            log.date = date;
            log.sentRegion = cells[kColSentRegion];
            firstQsoMode = mode;
        }
    }
    // The search for the next QSO line ends past the last line.
    tagCursor = static_cast<int>(lines.size());

    if (log.contestEntry) {
        log.mode = kContests[static_cast<std::size_t>(*log.contestEntry)].mode;
    } else if (firstQsoMode && (*firstQsoMode == kModeCw || *firstQsoMode == kModePhone)) {
        log.mode = *firstQsoMode;
    }
    return log;
}

}  // namespace kobalog
