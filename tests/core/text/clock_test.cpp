#include "text/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "core_test_support.h"

namespace kobalog {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

TEST(Clock, TakesTheUtcTimeOfDayOfAnInstant) {
    struct Case {
        system_clock::time_point instant;
        std::string clock;
        std::string hhmm;
        std::string date;
    };
    const Case cases[] = {
        {sys_days{2017y / 9 / 17} + 12h + 4min + 5s, "12:04:05", "1204", "2017-09-17"},
        {sys_days{2017y / 9 / 17} + 23h + 59min + 59s + 999ms, "23:59:59", "2359", "2017-09-17"},
        {sys_days{2017y / 9 / 18}, "00:00:00", "0000", "2017-09-18"},
        {sys_days{1969y / 12 / 31} + 9h + 30min, "09:30:00", "0930", "1969-12-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        const TimeOfDay time = utcTimeOfDay(c.instant);
        EXPECT_EQ(clockText(time), c.clock);
        EXPECT_EQ(hhmmText(time), c.hhmm);
        EXPECT_EQ(dateText(utcDate(c.instant)), c.date);
    }
}

TEST(Clock, WritesDatesAsYearMonthDay) {
    EXPECT_EQ(dateText({2017, 9, 17}), "2017-09-17");
    EXPECT_EQ(dateText({2016, 12, 1}), "2016-12-01");
    EXPECT_EQ(dateText({1, 1, 1}), "0001-01-01");
}

TEST(Clock, ReadsOnlyRealDatesInYearMonthDayForm) {
    struct Case {
        std::string text;
        std::optional<Date> date;
    };
    const Case cases[] = {
        {"2017-09-17", Date{2017, 9, 17}},  {"2016-02-29", Date{2016, 2, 29}},
        {"2000-02-29", Date{2000, 2, 29}},  {"0001-01-01", Date{1, 1, 1}},
        {"9999-12-31", Date{9999, 12, 31}}, {"2017-02-29", std::nullopt},
        {"1900-02-29", std::nullopt},       {"2017-04-31", std::nullopt},
        {"2017-13-01", std::nullopt},       {"2017-00-10", std::nullopt},
        {"2017-09-00", std::nullopt},       {"0000-01-01", std::nullopt},
        {"2017-9-17", std::nullopt},        {"", std::nullopt},
        {" 2017-09-17", std::nullopt},      {"2017-09-17 ", std::nullopt},
        {"2017/09/17", std::nullopt},       {"17-09-2017", std::nullopt},
        {"+017-09-17", std::nullopt},       {"2017-0a-17", std::nullopt},
        {"2017-09-1\xBD", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        if (c.date) {
            EXPECT_EQ(parseDate(c.text), *c.date);
            EXPECT_EQ(dateText(parseDate(c.text)), c.text);
        } else {
            EXPECT_EQ(errorMessageOf([&] { parseDate(c.text); }),
                      "'" + c.text + "' is not a valid date");
        }
    }
}

}  // namespace
}  // namespace kobalog
