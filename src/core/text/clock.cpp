#include "text/clock.h"

#include "text/error.h"
#include "text/text.h"

namespace kobalog {

namespace {

// Returns the number with at least `width` digits, zeros in front.
std::string zeroPadded(int number, std::size_t width) {
    std::string digits = std::to_string(number);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads `count` decimal digits from `first` on, or -1 when one of them is not a digit.
int readDigits(std::string_view text, std::size_t first, std::size_t count) {
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

TimeOfDay utcTimeOfDay(std::chrono::system_clock::time_point instant) {
    using namespace std::chrono;
    const auto sinceMidnight = floor<seconds>(instant) - floor<days>(instant);
    const auto total = static_cast<int>(sinceMidnight.count());
    return TimeOfDay{total / 3600, total / 60 % 60, total % 60};
}

Date utcDate(std::chrono::system_clock::time_point instant) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(instant)};
    return Date{static_cast<int>(date.year()),
                static_cast<int>(static_cast<unsigned>(date.month())),
                static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::string clockText(const TimeOfDay& time) {
    return zeroPadded(time.hour, 2) + ':' + zeroPadded(time.minute, 2) + ':' +
           zeroPadded(time.second, 2);
}

std::string hhmmText(const TimeOfDay& time) {
    return zeroPadded(time.hour, 2) + zeroPadded(time.minute, 2);
}

std::string dateText(const Date& date) {
    return zeroPadded(date.year, 4) + '-' + zeroPadded(date.month, 2) + '-' +
           zeroPadded(date.day, 2);
}

std::optional<Date> tryParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const Date date{readDigits(text, 0, 4), readDigits(text, 5, 2), readDigits(text, 8, 2)};
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > daysInMonth(date.year, date.month)) {
        return std::nullopt;
    }
    return date;
}

Date parseDate(std::string_view text) {
    if (const auto date = tryParseDate(text)) {
        return *date;
    }
    throw Error(ErrorMessage::NotADate, {std::string(text)});
}

Date addDays(const Date& date, int count) {
    using namespace std::chrono;
    const year_month_day later(sys_days(year{date.year} / month{static_cast<unsigned>(date.month)} /
                                        day{static_cast<unsigned>(date.day)}) +
                               days{count});
    return {static_cast<int>(later.year()), static_cast<int>(static_cast<unsigned>(later.month())),
            static_cast<int>(static_cast<unsigned>(later.day()))};
}

int minutesOfDayOrMinusOne(std::string_view text) {
    text = trimmedView(text);
    if (text.size() != 4) {
        return -1;
    }
    const int hours = readDigits(text, 0, 2);
    const int minutes = readDigits(text, 2, 2);
    if (hours < 0 || minutes < 0 || hours > 23 || minutes > 59) {
        return -1;
    }
    return hours * 60 + minutes;
}

std::optional<int> minutesOfDay(std::string_view text) {
    const int minutes = minutesOfDayOrMinusOne(text);
    return minutes >= 0 ? std::optional<int>(minutes) : std::nullopt;
}

}  // namespace kobalog
