/*
 * Builds a short label for a log row from its one-based number, callsign and time, with the
 * frequency standing in when both of those are empty after trimming.
 */
#include "sheet/row_name.h"

#include "text/text.h"

namespace kobalog {

std::string rowNumber(int row) {
    return std::to_string(row + 1);
}

std::string rowName(const LogSheet& sheet, int row) {
    std::string name = "#" + rowNumber(row);
    const auto add = [&name](std::string_view part) {
        if (!part.empty()) {
            name.append(" ").append(part);
        }
    };
    const std::string_view call = trimmedView(sheet.cell(kColWorkedCall, row));
    const std::string_view time = trimmedView(sheet.cell(kColTime, row));
    add(call);
    add(time);
    // Row 4 holding only 3500 becomes "#5 3500 kHz"; a row without any of the three is just "#5".
    if (call.empty() && time.empty()) {
        if (const std::string_view kHz = trimmedView(sheet.cell(kColFrequency, row));
            !kHz.empty()) {
            add(std::string(kHz).append(" kHz"));
        }
    }
    return name;
}

}  // namespace kobalog
