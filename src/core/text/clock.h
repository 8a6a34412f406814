#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobalog {

// A calendar date.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

// A time of day.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Returns the UTC time of day of an instant.
TimeOfDay utcTimeOfDay(std::chrono::system_clock::time_point instant);

// Returns the UTC calendar date of an instant.
Date utcDate(std::chrono::system_clock::time_point instant);

// Returns the status-bar clock text, "HH:MM:SS" on a 24-hour clock.
std::string clockText(const TimeOfDay& time);

// Returns the four digits HHMM of a time, the form of the log sheet's time column.
std::string hhmmText(const TimeOfDay& time);

// Returns the contest date text "yyyy-MM-dd".
std::string dateText(const Date& date);

// Reads a "yyyy-MM-dd" text into a valid calendar date. Throws Error("'<text>' is not a valid
// date") for anything else, the empty text included.
Date parseDate(std::string_view text);

// Returns the date `count` days after `date`.
Date addDays(const Date& date, int count);

// Returns the minutes since midnight of a time cell holding HHMM (blanks around it allowed) from
// 0000 to 2359, or nothing.
std::optional<int> minutesOfDay(std::string_view text);
// The same as a plain number, -1 for no time, for loops over every row: GCC hands an
// optional<int> back through memory, and reading it there waits on every store before it.
int minutesOfDayOrMinusOne(std::string_view text);

// Returns true when a QSO at `minutes` follows one at `minutesBefore` across midnight: from the
// last hour of a day into the first hour of the next. A contest runs on; it never goes back.
inline bool crossesMidnight(int minutesBefore, int minutes) {
    return minutesBefore >= 23 * 60 && minutes < 60;
}

// Where the window takes the current instant from; tests put a fixed one in.
using TimeSource = std::function<std::chrono::system_clock::time_point()>;

}  // namespace kobalog
