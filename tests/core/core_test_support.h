#pragma once

#include <ostream>
#include <string>

#include "clock.h"
#include "error.h"
#include "log_sheet.h"

namespace kobalog {

// Lets failing expectations show a cursor as (column, row).
inline void PrintTo(const Cursor& cursor, std::ostream* out) {
    *out << "(column " << cursor.column << ", row " << cursor.row << ")";
}

inline void PrintTo(const Date& date, std::ostream* out) {
    *out << dateText(date);
}

// Runs `action` and returns the message of the Error it throws, or "" when it throws none.
template <typename Action>
std::string errorMessageOf(Action&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

}  // namespace kobalog
