// Reads any text as the value of a QSO line, and writes random cells as a QSO line to read back.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/cabrillo.h"
#include "fuzz_support.h"
#include "sheet/log_sheet.h"
#include "text/text.h"

namespace {

using kobalog::isBlank;
using kobalog::kColFrequency;
using kobalog::kColNumber;
using kobalog::kColumnCount;
using kobalog::QsoFields;
using kobalog::readQsoFields;
using kobalog::trim;

bool isTrimmed(const std::string& text) {
    return trim(text) == text;
}

bool hasBlank(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void checkTrimmed(const QsoFields& fields) {
    FUZZ_CHECK(fields.cells[kColNumber].empty());
    for (const std::string& cell : fields.cells) {
        FUZZ_CHECK(isTrimmed(cell));
    }
    FUZZ_CHECK(isTrimmed(fields.mode));
    FUZZ_CHECK(isTrimmed(fields.date));
}

void checkReadsAnyValue(std::string_view value) {
    const std::optional<QsoFields> fields = readQsoFields(value);
    FUZZ_CHECK(fields.has_value() == !isBlank(value));
    if (fields) {
        checkTrimmed(*fields);
    }
}

// The input, cut at line feeds, as the nine cells of a row and then mode, date and own callsign.
struct WrittenRow {
    std::array<std::string, kColumnCount> cells;
    kobalog::StationSetup context;
};

WrittenRow rowOfParts(std::string_view input) {
    std::array<std::string, kColumnCount + 2> parts;
    for (std::string& part : parts) {
        const std::size_t end = input.find('\n');
        part = std::string(input.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        input.remove_prefix(end + 1);
    }
    WrittenRow row;
    for (int column = kColFrequency; column < kColumnCount; ++column) {
        row.cells[static_cast<std::size_t>(column)] = parts[static_cast<std::size_t>(column - 1)];
    }
    row.context.mode = parts[kColumnCount - 1];
    row.context.date = parts[kColumnCount];
    row.context.callsign = parts[kColumnCount + 1];
    return row;
}

void checkReadsBack(std::string_view line, const WrittenRow& row) {
    const std::optional<QsoFields> fields = readQsoFields(line.substr(4));
    FUZZ_CHECK(fields.has_value());
    for (int column = kColFrequency; column < kColumnCount; ++column) {
        const auto index = static_cast<std::size_t>(column);
        FUZZ_CHECK(fields->cells[index] == row.cells[index]);
    }
    FUZZ_CHECK(fields->mode == row.context.mode);
    FUZZ_CHECK(fields->date == row.context.date);
}

// Every line the program writes from cells without blanks reads back exactly those cells, empty
// and overflowing ones included. (Blanks around a cell are written too and shift the fields after
// it, so a cell like "0702 " is only read back where the field-by-field reading recovers it.)
void checkWrittenLineReadsBack(std::string_view input) {
    const WrittenRow row = rowOfParts(input);
    kobalog::LogSheet sheet;
    for (int column = kColFrequency; column < kColumnCount; ++column) {
        sheet.setCell(column, 0, row.cells[static_cast<std::size_t>(column)]);
    }
    const std::string line = kobalog::qsoLine(row.context, sheet, 0);
    FUZZ_CHECK(line.starts_with("QSO: "));
    checkReadsAnyValue(std::string_view(line).substr(4));

    bool readsBack = !hasBlank(row.context.mode) && !hasBlank(row.context.date) &&
                     !hasBlank(row.context.callsign);
    for (const std::string& cell : row.cells) {
        readsBack = readsBack && !hasBlank(cell);
    }
    if (!readsBack || isBlank(std::string_view(line).substr(4))) {
        return;
    }
    checkReadsBack(line, row);
    // An editor that strips the blanks at the end of lines changes nothing.
    checkReadsBack(std::string_view(line).substr(0, line.find_last_not_of(' ') + 1), row);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkReadsAnyValue(input);
    checkWrittenLineReadsBack(input);
    return 0;
}
