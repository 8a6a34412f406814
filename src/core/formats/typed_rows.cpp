#include "formats/typed_rows.h"

#include <algorithm>
#include <charconv>

#include "formats/cabrillo_tags.h"
#include "text/text.h"

namespace kobalog {

namespace {

constexpr std::string_view kFirstLine = "KOBALOG-TYPED-ROWS: 1";
constexpr char kHex[] = "0123456789ABCDEF";

// Cells go one line each row, tab-separated: the backslash and every control character are
// written as \xHH, so a pasted tab or line end stays inside its cell.
void appendEscaped(std::string& line, std::string_view cell) {
    for (const char c : cell) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || c == '\\') {
            line += "\\x";
            line += kHex[byte >> 4];
            line += kHex[byte & 0xF];
        } else {
            line += c;
        }
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool unescape(std::string_view text, std::string& cell) {
    cell.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            cell += text[i];
            continue;
        }
        if (i + 3 >= text.size()) {
            return false;
        }
        const int high = hexValue(text[i + 2]);
        const int low = hexValue(text[i + 3]);
        if (text[i + 1] != 'x' || high < 0 || low < 0) {
            return false;
        }
        cell += static_cast<char>(high << 4 | low);
        i += 3;
    }
    return true;
}

bool holdsTypedText(const LogSheet::Row& cells) {
    for (int column = kColFrequency; column < kColumnCount; ++column) {
        if (!isBlank(cells[static_cast<std::size_t>(column)])) {
            return true;
        }
    }
    return false;
}

// Reads one row line of the side file; a line that cannot be read, or a row that is a QSO, adds
// nothing.
void appendKeptRow(std::vector<KeptRow>& rows, std::string_view line) {
    KeptRow kept;
    const auto [end, error] =
        std::from_chars(line.data(), line.data() + line.size(), kept.qsoRowsBefore);
    if (error != std::errc() || kept.qsoRowsBefore < 0) {
        return;
    }
    std::string_view rest = line.substr(static_cast<std::size_t>(end - line.data()));
    std::string cell;
    for (int column = kColFrequency; column < kColumnCount; ++column) {
        if (rest.empty() || rest.front() != '\t') {
            return;
        }
        rest.remove_prefix(1);
        const std::size_t tab = std::min(rest.find('\t'), rest.size());
        if (!unescape(rest.substr(0, tab), cell)) {
            return;
        }
        kept.cells.set(static_cast<std::size_t>(column), cell);
        rest.remove_prefix(tab);
    }
    // A row that is a QSO belongs to the log's QSO lines; put back, it would be there twice.
    if (rest.empty() && holdsTypedText(kept.cells) && !isQsoRow(kept.cells)) {
        rows.push_back(std::move(kept));
    }
}

void sortByPlace(std::vector<KeptRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const KeptRow& a, const KeptRow& b) {
        return a.qsoRowsBefore < b.qsoRowsBefore;
    });
}

}  // namespace

std::vector<std::string> typedRowLines(const LogSheet& sheet) {
    std::vector<std::string> lines;
    int qsoRows = 0;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        const LogSheet::Row& cells = sheet.rowCells(row);
        if (isQsoRow(cells)) {
            ++qsoRows;
            continue;
        }
        if (!holdsTypedText(cells)) {
            continue;
        }
        if (lines.empty()) {
            lines.emplace_back(kFirstLine);
        }
        std::string line = std::to_string(qsoRows);
        for (int column = kColFrequency; column < kColumnCount; ++column) {
            line += '\t';
            appendEscaped(line, cells[static_cast<std::size_t>(column)]);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<KeptRow> readTypedRows(const std::vector<std::string>& lines) {
    std::vector<KeptRow> rows;
    if (lines.empty() || trimmedView(lines.front()) != kFirstLine) {
        return rows;
    }
    for (std::size_t index = 1; index < lines.size(); ++index) {
        appendKeptRow(rows, lines[index]);
    }
    sortByPlace(rows);
    return rows;
}

std::vector<std::string> withTypedRows(std::vector<std::string> log, const LogSheet& sheet) {
    std::vector<std::string> rows = typedRowLines(sheet);
    if (rows.empty()) {
        return log;
    }
    std::size_t end = log.size();
    for (std::size_t index = log.size(); index-- > 0;) {
        if (trimmedView(log[index]).starts_with(kEndOfLogTag)) {
            end = index;
            break;
        }
    }
    std::vector<std::string> tagged;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        tagged.push_back(std::string(kTypedRowTag) + ' ' + rows[index]);
    }
    log.insert(log.begin() + static_cast<std::ptrdiff_t>(end), tagged.begin(), tagged.end());
    return log;
}

std::vector<KeptRow> readTypedRowsOfLog(std::span<const std::string_view> lines) {
    std::vector<KeptRow> rows;
    for (const std::string_view line : lines) {
        if (line.starts_with(kTypedRowTag) && line.size() > kTypedRowTag.size() &&
            line[kTypedRowTag.size()] == ' ') {
            appendKeptRow(rows, line.substr(kTypedRowTag.size() + 1));
        }
    }
    sortByPlace(rows);
    return rows;
}

void restoreTypedRows(LogSheet& sheet, Cursor& cursor, const std::vector<KeptRow>& kept,
                      std::span<int> followed) {
    if (kept.empty()) {
        return;
    }
    const int count = sheet.rowCount();
    const int stored = std::max(count, sheet.storedRowCount());
    // Where each number of QSO rows above ends: the row after the n-th QSO row.
    std::vector<int> afterQso = {0};
    for (int row = 0; row < count; ++row) {
        if (isQsoRow(sheet, row)) {
            afterQso.push_back(row + 1);
        }
    }
    const auto placeOf = [&](const KeptRow& row) {
        const auto n = std::min(static_cast<std::size_t>(row.qsoRowsBefore), afterQso.size() - 1);
        return afterQso[n];
    };
    for (int& row : followed) {
        row += static_cast<int>(std::count_if(kept.begin(), kept.end(), [&](const KeptRow& put) {
            return placeOf(put) <= row;
        }));
    }
    std::vector<LogSheet::Row> rows;
    rows.reserve(static_cast<std::size_t>(stored) + kept.size());
    std::size_t next = 0;
    for (int row = 0; row <= stored; ++row) {
        while (next < kept.size() && placeOf(kept[next]) == row) {
            rows.push_back(kept[next++].cells);
        }
        if (row < stored) {
            rows.push_back(sheet.rowCells(row));
        }
    }
    sheet.replaceStoredRows(std::move(rows));
    setRowCount(sheet, cursor, count + static_cast<int>(kept.size()));
}

}  // namespace kobalog
