#include "sheet/row_name.h"

#include "text/text.h"

namespace kobalog {

std::string rowNameOrNothing(const LogSheet& sheet, int row) {
    std::string name;
    const auto add = [&name](std::string_view part) {
        if (!part.empty()) {
            name.append(name.empty() ? "" : " ").append(part);
        }
    };
    if (const std::string_view number = trimmedView(sheet.cell(kColNumber, row)); !number.empty()) {
        add(std::string("#").append(number));
    }
    const std::string_view call = trimmedView(sheet.cell(kColWorkedCall, row));
    const std::string_view time = trimmedView(sheet.cell(kColTime, row));
    add(call);
    add(time);
    if (call.empty() && time.empty()) {
        if (const std::string_view kHz = trimmedView(sheet.cell(kColFrequency, row));
            !kHz.empty()) {
            add(std::string(kHz).append(" kHz"));
        }
    }
    return name;
}

std::string rowName(const LogSheet& sheet, int row) {
    std::string name = rowNameOrNothing(sheet, row);
    return name.empty() ? "an empty row" : name;
}

}  // namespace kobalog
