#include "sheet/sheet_block.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "text/error.h"
#include "text/text.h"

namespace kobalog {

namespace {

constexpr std::uint32_t kInvalid = 0xFFFFFFFF;

// Reads one character of UTF-8 from the front of `text` and drops it from there; kInvalid for
// a byte that starts no valid character (that byte alone is dropped).
std::uint32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    std::uint32_t code = lead;
    std::uint32_t lowest = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07U;
        lowest = 0x10000;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0FU;
        lowest = 0x800;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1FU;
        lowest = 0x80;
    } else if (lead >= 0x80) {
        text.remove_prefix(1);
        return kInvalid;
    }
    if (text.size() < length) {
        text.remove_prefix(1);
        return kInvalid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80) {
            text.remove_prefix(1);
            return kInvalid;
        }
        code = (code << 6U) | (next & 0x3FU);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        text.remove_prefix(1);
        return kInvalid;
    }
    text.remove_prefix(length);
    return code;
}

// The code page 1252 code of a character as the operator could type it, or nothing: control
// characters, the five codes the code page leaves unassigned among them, cannot be typed.
std::optional<char> typedCode(std::uint32_t character) {
    if (character == kInvalid) {
        return std::nullopt;
    }
    const int code = cp1252OfUnicode(character);
    const bool control = code < 0x20 || code == 0x7F ||
                         (code >= 0x80 && unicodeOfCp1252(static_cast<unsigned char>(code)) < 0xA0);
    if (control) {
        return std::nullopt;
    }
    return static_cast<char>(code);
}

void appendUtf8(std::string& out, char byte) {
    const char16_t unicode = unicodeOfCp1252(static_cast<unsigned char>(byte));
    if (unicode < 0x80) {
        out.push_back(static_cast<char>(unicode));
    } else if (unicode < 0x800) {
        out.push_back(static_cast<char>(0xC0U | (unicode >> 6U)));
        out.push_back(static_cast<char>(0x80U | (unicode & 0x3FU)));
    } else {
        out.push_back(static_cast<char>(0xE0U | (unicode >> 12U)));
        out.push_back(static_cast<char>(0x80U | ((unicode >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (unicode & 0x3FU)));
    }
}

// Returns the text of a cell as typing would have left it, at most kMaxPastedCellLength long.
std::string typedCell(std::string_view utf8) {
    std::string cell;
    while (!utf8.empty() && cell.size() < kMaxPastedCellLength) {
        if (const auto code = typedCode(takeCodePoint(utf8))) {
            cell.push_back(toCapital(*code));
        }
    }
    return cell;
}

// Where the first cell of a line ends: at the next tab, or for a quoted cell at the first tab
// after its closing quote, so that a tab a spreadsheet quoted stays inside its cell.
std::size_t cellEnd(std::string_view line) {
    if (line.starts_with('"')) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (line[i] != '"') {
                continue;
            }
            if (i + 1 < line.size() && line[i + 1] == '"') {
                ++i;  // a doubled quote inside the cell
                continue;
            }
            return line.find('\t', i + 1);
        }
    }
    return line.find('\t');
}

// A spreadsheet writes a cell holding quotes or tabs between quotes, quotes doubled.
std::string_view unquoted(std::string_view field, std::string& scratch) {
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') {
        return field;
    }
    scratch.clear();
    const std::string_view inner = field.substr(1, field.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        scratch.push_back(inner[i]);
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') {
            ++i;
        }
    }
    return scratch;
}

// Takes the next line off the front of `text`, without its line end.
std::string_view takeLine(std::string_view& text) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
        text = {};
    } else {
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return line;
}

constexpr std::size_t kMaxBlockWidth = kColumnCount - 1;

}  // namespace

TextBlock readTextBlock(std::string_view utf8) {
    // Rows are counted first, so a clipboard too long to paste costs no more than a scan.
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\n' || (utf8[i] == '\r' && (i + 1 == utf8.size() || utf8[i + 1] != '\n'))) {
            ++lineEnds;
        }
    }
    const bool endsInLineEnd = !utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r');
    const std::size_t rowCount = utf8.empty() ? 0 : lineEnds + (endsInLineEnd ? 0 : 1);
    if (rowCount > kMaxPastedRows) {
        throw Error(ErrorMessage::ClipboardTooManyRows,
                    {std::to_string(rowCount), std::to_string(kMaxPastedRows)});
    }

    TextBlock block;
    block.rows.reserve(rowCount);
    std::string scratch;
    SheetRow::Texts texts{};
    std::array<std::string, kMaxBlockWidth> cells;
    while (!utf8.empty()) {
        std::string_view line = takeLine(utf8);
        std::size_t count = 0;
        while (count < cells.size()) {
            const std::size_t tab = cellEnd(line);
            cells[count] = typedCell(unquoted(line.substr(0, tab), scratch));
            texts[count] = cells[count];
            ++count;
            if (tab == std::string_view::npos) {
                break;
            }
            line.remove_prefix(tab + 1);
        }
        std::fill(texts.begin() + static_cast<std::ptrdiff_t>(count), texts.end(),
                  std::string_view());
        block.width = std::max(block.width, static_cast<int>(count));
        block.rows.emplace_back(texts);
    }
    return block;
}

std::string blockText(const LogSheet& sheet, const CellBlock& block) {
    const int firstColumn = std::max(block.firstColumn, 1);
    const int lastColumn = std::min(block.lastColumn, kColumnCount - 1);
    const int firstRow = std::max(block.firstRow, 0);
    const int lastRow = std::min(block.lastRow, sheet.rowCount() - 1);
    std::string text;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (column > firstColumn) {
                text.push_back('\t');
            }
            const std::string_view cell = sheet.cell(column, row);
            // A cell that starts with a quote is quoted, as spreadsheets do, so that it pastes
            // back as it was.
            const bool quoted = cell.starts_with('"');
            if (quoted) {
                text.push_back('"');
            }
            for (char c : cell) {
                // A cell read from a file may hold a tab or a line end; the block stays square.
                appendUtf8(text, c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
                if (quoted && c == '"') {
                    text.push_back('"');
                }
            }
            if (quoted) {
                text.push_back('"');
            }
        }
        text.push_back('\n');
    }
    return text;
}

std::string cellTextFromClipboard(std::string_view utf8) {
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r')) {
        utf8.remove_suffix(1);
    }
    std::string spaced(utf8);
    std::replace_if(
        spaced.begin(), spaced.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
        ' ');
    return typedCell(spaced);
}

std::optional<Cursor> findText(const LogSheet& sheet, std::string_view text, Cursor from,
                               bool backward) {
    const std::string wanted = toCapitals(trimmedView(text));
    if (wanted.empty()) {
        return std::nullopt;
    }
    const auto holds = [&wanted](std::string_view cell) {
        if (cell.size() < wanted.size()) {
            return false;
        }
        const auto same = [](char a, char b) { return toCapital(a) == b; };
        return std::search(cell.begin(), cell.end(), wanted.begin(), wanted.end(), same) !=
               cell.end();
    };
    const int columns = kColumnCount - 1;
    const long long cellCount = static_cast<long long>(sheet.rowCount()) * columns;
    const long long start =
        static_cast<long long>(std::clamp(from.row, 0, sheet.rowCount() - 1)) * columns +
        (std::clamp(from.column, 1, columns) - 1);
    for (long long step = 1; step <= cellCount; ++step) {
        const long long at =
            ((start + (backward ? -step : step)) % cellCount + cellCount) % cellCount;
        const Cursor cell{static_cast<int>(at % columns) + 1, static_cast<int>(at / columns)};
        if (holds(sheet.cell(cell.column, cell.row))) {
            return cell;
        }
    }
    return std::nullopt;
}

}  // namespace kobalog
