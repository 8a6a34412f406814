#pragma once

#include <optional>
#include <string_view>

// The countries of the country file by their ISO 3166 codes, so that a window can name them in
// its own language instead of the file's English.
namespace kobalog {

struct CountryCode {
    std::string_view name;        // as a finding names it: the country file's "Finland", "Germany"
    std::string_view iso3166;     // "FI", "DE"; empty for an entity that is no ISO country
    std::string_view mainPrefix;  // "OH", "DL": what names an entity without an ISO code
};

// The row of a country file entity by the name a finding gives it; nothing for a name the
// table does not hold (an entity newer than the table).
std::optional<CountryCode> countryCodeOf(std::string_view name);

}  // namespace kobalog
