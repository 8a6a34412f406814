#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    std::string_view
        prefix;  // part of the call: the prefix no country has, such as "0H" of "0H2ABC"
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
    // Keys (prefixes or calls) to country numbers: open addressing over a flat array, the keys'
    // bytes kept in one string. A look-up of every prefix of a call hashes the call once.
    class KeyTable {
    public:
        // Adds the key unless it is there; the first country to name a key keeps it.
        void add(std::string_view key, std::uint64_t hash, int country);
        // The country of the key, or -1.
        int find(std::string_view key, std::uint64_t hash) const;

    private:
        struct Slot {
            std::uint64_t hash = 0;
            std::uint32_t offset = 0;
            std::uint16_t length = 0;
            std::int16_t country = -1;
        };
        void grow();
        static std::size_t filterBit(std::uint64_t hash) { return (hash >> 40) & 0x3FFFF; }
        std::vector<Slot> slots_ = std::vector<Slot>(1024);
        // A bit per hash value's top bits: most keys that are not in the table stop here,
        // without a look into the larger slots.
        std::vector<std::uint64_t> filter_ = std::vector<std::uint64_t>(4096);
        std::size_t used_ = 0;
        std::string bytes_;
    };

    const Country* longestPrefix(std::string_view text) const;

    std::vector<Country> countries_;
    KeyTable prefixes_;
    KeyTable exactCalls_;
    std::uint32_t prefixLengths_ = 0;  // bit n set when some prefix has n characters
    // The length of the longest prefix that begins with each pair of characters (letters,
    // digits, '/'), so that most calls are looked up at two or three lengths only.
    std::vector<std::uint8_t> longestByStart_ = std::vector<std::uint8_t>(kStarts * kStarts);
    static constexpr std::size_t kStarts = 38;
    static std::size_t startIndex(char c);
    static std::size_t startOf(std::string_view text);
};

}  // namespace kobalog
