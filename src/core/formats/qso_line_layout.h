#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "sheet/log_sheet.h"

// The fields of the program's own QSO line: what each holds, its width and its alignment. Both
// the writer and the two readers of that layout work from this one table.
namespace kobalog {

// What a field of the QSO line holds: a log sheet column, or one of the values from outside it.
enum class FieldSource { kColumn, kMode, kDate, kOwnCall };

struct QsoField {
    std::size_t width;
    bool leftAligned;
    FieldSource source;
    int column;  // the log sheet column when source is kColumn
};

// The fields of the program's QSO line in their order, each written after one blank.
inline constexpr std::array<QsoField, 12> kQsoFields = {{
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

// Where the text of a field lies in a QSO line's value, its blanks left out.
struct FieldPlace {
    std::size_t first = 0;
    std::size_t size = 0;
};

// The text at `place` in the value; an empty text may be placed past the value's end.
inline std::string_view fieldText(std::string_view value, const FieldPlace& place) {
    return value.substr(std::min(place.first, value.size()), place.size);
}

using QsoFieldPlaces = std::array<FieldPlace, kQsoFields.size()>;

// The place among the fields of the one that fills a log sheet column, or of the one that holds
// a value from outside it; the number of fields when there is none.
constexpr std::size_t fieldIndex(FieldSource source, int column = 0) {
    return static_cast<std::size_t>(std::find_if(kQsoFields.begin(), kQsoFields.end(),
                                                 [&](const QsoField& field) {
                                                     return field.source == source &&
                                                            (source != FieldSource::kColumn ||
                                                             field.column == column);
                                                 }) -
                                    kQsoFields.begin());
}

}  // namespace kobalog
