#include "fielddata/country_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kobalog {
namespace {

const std::string kFixture = std::string(KOBALOG_TEST_DATA_DIR) + "/cty_small.dat";

const CountryFile& fixture() {
    static const CountryFile file = *CountryFile::read(kFixture);
    return file;
}

struct CallCase {
    const char* call;
    const char* country;  // "" for none
    const char* prefix;
};

class CountryOfCall : public ::testing::TestWithParam<CallCase> {};

TEST_P(CountryOfCall, FollowsTheRulesOfContestLoggers) {
    const CallCase& c = GetParam();
    const CallCountry found = fixture().countryOf(c.call);
    EXPECT_EQ(found.country ? found.country->name : std::string(), c.country);
    if (found.country == nullptr) {
        EXPECT_EQ(found.prefix, c.prefix);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CountryOfCall,
    ::testing::Values(
        CallCase{"OH2ABC", "Finland", "OH"}, CallCase{"OH0X", "Aland Islands", "OH"},
        CallCase{"OJ0B", "Market Reef", "OJ"}, CallCase{"DL1ABC", "Fed. Rep. of Germany", "DL"},
        CallCase{"SM5AAA/P", "Sweden", "SM"}, CallCase{"OH0/DL1ABC", "Aland Islands", "OH0"},
        CallCase{"DL1ABC/OH", "Finland", "OH"}, CallCase{"OH2ABC/0", "Aland Islands", "OH"},
        CallCase{"W1AW/4", "United States", "W"}, CallCase{"LA1ABC/MM", "Norway", "LA"},
        CallCase{"OH100SRAL", "Finland", "OH"}, CallCase{"0H2ABC", "", "0H"},
        CallCase{"QQ/OH2ABC", "", "QQ"}, CallCase{"OG2K/0", "Aland Islands", "OG2K/0"},
        CallCase{"JW0BEA", "Bear Island", "JW0BEA"}, CallCase{"JW5X", "Svalbard", "JW"}));

TEST(CountryFile, KeepsTheMainPrefixWithoutTheMarksOfWaeEntries) {
    const CallCountry bear = fixture().countryOf("JW1I");
    ASSERT_NE(bear.country, nullptr);
    EXPECT_EQ(bear.country->mainPrefix, "JW");
    EXPECT_EQ(fixture().countryCount(), 10u);
}

TEST(CountryFile, SkipsDamagedRecordsAndReadsTheRest) {
    using namespace std::string_view_literals;
    const CountryFile file = CountryFile::parse(
        "no header here;\n"
        "Finland: 15: 18: EU: 61.38: -24.82: -2.0: OH:\n OH,OG,=OH2\xFF\x01,"
        "OH2ABCDEFGHIJKLMNOPQRSTUVWXYZ;\n"
        "Half: 1: 2:\n\x00;"
        "Sweden: 14: 18: EU: 58.90: -15.33: -1.0: SM:\n SM,SA"sv);  // no final ";"
    EXPECT_EQ(file.countryCount(), 2u);
    ASSERT_NE(file.countryOf("OG1A").country, nullptr);
    EXPECT_EQ(file.countryOf("SA0A").country->name, "Sweden");
    EXPECT_EQ(file.countryOf("DL1A").country, nullptr);
    EXPECT_EQ(CountryFile::parse("").countryCount(), 0u);
    EXPECT_EQ(CountryFile::parse(";;;:::::::::;").countryCount(), 0u);
}

TEST(CountryFile, IsNothingWhenTheFileIsMissing) {
    EXPECT_FALSE(CountryFile::read(std::string(KOBALOG_TEST_DATA_DIR) + "/no-such-cty.dat"));
}

}  // namespace
}  // namespace kobalog
