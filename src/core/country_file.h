#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The country file of contest loggers (cty.dat in the CT9 format, as Debian's hamradio-files
// ships it): which country a callsign belongs to.
namespace kobalog {

struct Country {
    std::string name;        // "Finland"
    std::string mainPrefix;  // "OH"; a WAE-only entry without its "*" and "/x" ("JW" for "*JW/b")
};

// What the country look-up found: the country, or the prefix that no country has.
struct CallCountry {
    const Country* country = nullptr;
    std::string prefix;  // the prefix looked up, such as "0H" of "0H2ABC"
};

class CountryFile {
public:
    // Reads a country file's text. Records that do not read as one (a header of eight fields
    // ending in the main prefix, then prefixes and "=CALL" entries up to ";") are skipped.
    static CountryFile parse(std::string_view text);
    // Reads the file; nothing when it cannot be read or holds no country.
    static std::optional<CountryFile> read(const std::string& path);

    std::size_t countryCount() const { return countries_.size(); }

    // Returns the country of a callsign (capitals, no blanks) by the rules of contest loggers:
    // an exact "=CALL" entry first; else "OH0/DL1ABC" and "DL1ABC/OH" take the country of the
    // shorter part, a digit after the slash replaces the call area digit ("OH2ABC/0" is OH0),
    // and marks such as "/P", "/M", "/MM", "/QRP" are passed over; the longest prefix of the file
    // that begins the part decides.
    CallCountry countryOf(std::string_view call) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    using Index = std::unordered_map<std::string, int, TextHash, std::equal_to<>>;

    const Country* longestPrefix(std::string_view text) const;

    std::vector<Country> countries_;
    Index prefixes_;
    Index exactCalls_;
    std::size_t longestPrefixLength_ = 0;
};

}  // namespace kobalog
