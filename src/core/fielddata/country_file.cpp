#include "fielddata/country_file.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "text/text.h"
#include "text/file_path.h"

namespace kobalog {

namespace {

constexpr std::size_t kHeaderFields = 8;
// Longer entries are no prefix or callsign; a damaged file must not fill the tables with them.
constexpr std::size_t kMaxEntryLength = 24;
// Longer prefixes are not kept apart in the length mask; no real prefix comes near.
constexpr std::size_t kMaxPrefixLength = 31;

constexpr std::uint64_t kHashBasis = 14695981039346656037ULL;
constexpr std::uint64_t kHashPrime = 1099511628211ULL;

// FNV-1a, so that the hashes of all prefixes of a text come in one pass.
std::uint64_t hashStep(std::uint64_t hash, char c) {
    return (hash ^ static_cast<unsigned char>(c)) * kHashPrime;
}

std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = kHashBasis;
    for (char c : text) {
        hash = hashStep(hash, c);
    }
    return hash;
}
// The real file has about 350; the tables number them in 16 bits.
constexpr std::size_t kMaxCountries = 30000;
// The real file is about 330 kB; anything far larger is not a country file.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

bool isBlankByte(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlankByte(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlankByte(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isCallCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || isDigit(c) || c == '/';
}

// An entry without its overrides of zone, position, continent and time: "OH(15)[18]" is "OH".
std::string_view withoutOverrides(std::string_view entry) {
    return entry.substr(0, entry.find_first_of("([<{~"));
}

// The country-file spelling of a main prefix for the NRAU question: "*JW/b" is "JW".
std::string plainMainPrefix(std::string_view prefix) {
    if (!prefix.empty() && prefix.front() == '*') {
        prefix.remove_prefix(1);
    }
    return std::string(prefix.substr(0, prefix.find('/')));
}

// Marks after a slash that say how a station works, not where.
bool isOperatingMark(std::string_view part) {
    constexpr std::array<std::string_view, 5> kMarks = {"MM", "AM", "QRP", "QRPP", "LH"};
    if (part.size() == 1) {
        return !isDigit(part[0]);
    }
    return std::find(kMarks.begin(), kMarks.end(), part) != kMarks.end();
}

// The prefix of a callsign: what comes before the call area digits that precede the final
// letters ("0H" of "0H2ABC", "3DA" of "3DA0RU"); the whole text when it has no such digits.
std::string_view callPrefix(std::string_view call) {
    std::size_t end = call.size();
    while (end > 0 && !isDigit(call[end - 1])) {
        --end;
    }
    if (end == call.size()) {
        return call;  // no letters after the digits: a prefix such as "OH0"
    }
    std::size_t start = end;
    while (start > 0 && isDigit(call[start - 1])) {
        --start;
    }
    return start == 0 ? call.substr(0, end) : call.substr(0, start);
}

}  // namespace

void CountryFile::KeyTable::add(std::string_view key, std::uint64_t hash, int country) {
    if (find(key, hash) >= 0) {
        return;
    }
    if ((used_ + 1) * 2 > slots_.size()) {
        grow();
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>(hash) & mask;
    while (slots_[slot].country >= 0) {
        slot = (slot + 1) & mask;
    }
    slots_[slot] = {hash, static_cast<std::uint32_t>(bytes_.size()),
                    static_cast<std::uint16_t>(key.size()), static_cast<std::int16_t>(country)};
    bytes_.append(key);
    ++used_;
    filter_[filterBit(hash) / 64] |= std::uint64_t{1} << (filterBit(hash) % 64);
}

int CountryFile::KeyTable::find(std::string_view key, std::uint64_t hash) const {
    if ((filter_[filterBit(hash) / 64] >> (filterBit(hash) % 64) & 1U) == 0) {
        return -1;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
        const Slot& entry = slots_[slot];
        if (entry.country < 0) {
            return -1;
        }
        if (entry.hash == hash && entry.length == key.size() &&
            std::string_view(bytes_).substr(entry.offset, entry.length) == key) {
            return entry.country;
        }
    }
}

void CountryFile::KeyTable::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& entry : old) {
        if (entry.country >= 0) {
            std::size_t slot = static_cast<std::size_t>(entry.hash) & mask;
            while (slots_[slot].country >= 0) {
                slot = (slot + 1) & mask;
            }
            slots_[slot] = entry;
        }
    }
}

CountryFile CountryFile::parse(std::string_view text) {
    CountryFile file;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        std::string_view record = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        std::array<std::string_view, kHeaderFields> header{};
        std::size_t fields = 0;
        while (fields < kHeaderFields) {
            const std::size_t colon = record.find(':');
            if (colon == std::string_view::npos) {
                break;
            }
            header[fields++] = trimmed(record.substr(0, colon));
            record.remove_prefix(colon + 1);
        }
        if (fields < kHeaderFields || header[0].empty() || header[7].empty() ||
            file.countries_.size() >= kMaxCountries) {
            continue;
        }
        const int index = static_cast<int>(file.countries_.size());
        file.countries_.push_back({std::string(header[0]), plainMainPrefix(header[7])});

        while (!record.empty()) {
            const std::size_t separator = record.find_first_of(", \t\r\n");
            std::string_view entry = record.substr(0, separator);
            record.remove_prefix(separator == std::string_view::npos ? record.size()
                                                                     : separator + 1);
            const bool exact = !entry.empty() && entry.front() == '=';
            if (exact) {
                entry.remove_prefix(1);
            }
            entry = withoutOverrides(entry);
            if (entry.empty() || entry.size() > kMaxEntryLength ||
                !std::all_of(entry.begin(), entry.end(), isCallCharacter)) {
                continue;
            }
            (exact ? file.exactCalls_ : file.prefixes_).add(entry, hashOf(entry), index);
            if (!exact) {
                file.prefixLengths_ |= std::uint32_t{1} << std::min(entry.size(), kMaxPrefixLength);
                std::uint8_t& longest = file.longestByStart_[startOf(entry)];
                longest = std::max(longest, static_cast<std::uint8_t>(entry.size()));
            }
        }
    }
    return file;
}

std::optional<CountryFile> CountryFile::read(const std::string& path) {
    std::ifstream in(filePath(path), std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::size_t>(size) > kMaxFileBytes) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) {
        return std::nullopt;
    }
    CountryFile file = parse(bytes);
    if (file.countries_.empty()) {
        return std::nullopt;
    }
    return file;
}

std::size_t CountryFile::startIndex(char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<std::size_t>(c - 'A');
    }
    if (isDigit(c)) {
        return 26 + static_cast<std::size_t>(c - '0');
    }
    return kStarts - 2;  // '/'; the last index is for a text of one character
}

std::size_t CountryFile::startOf(std::string_view text) {
    const std::size_t second = text.size() > 1 ? startIndex(text[1]) : kStarts - 1;
    return startIndex(text[0]) * kStarts + second;
}

const Country* CountryFile::longestPrefix(std::string_view text) const {
    if (text.empty()) {
        return nullptr;
    }
    // One-character prefixes ("K", "F") are kept under their own start as well as under none.
    const std::size_t longest = std::max<std::size_t>(longestByStart_[startOf(text)],
                                                      longestByStart_[startOf(text.substr(0, 1))]);
    text = text.substr(0, std::min<std::size_t>(longest, kMaxEntryLength));
    std::array<std::uint64_t, kMaxEntryLength + 1> hashes;  // NOLINT: filled before it is read
    hashes[0] = kHashBasis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        hashes[i + 1] = hashStep(hashes[i], text[i]);
    }
    for (std::size_t length = text.size(); length > 0; --length) {
        if ((prefixLengths_ >> std::min(length, kMaxPrefixLength) & 1U) == 0) {
            continue;
        }
        const int country = prefixes_.find(text.substr(0, length), hashes[length]);
        if (country >= 0) {
            return &countries_[static_cast<std::size_t>(country)];
        }
    }
    return nullptr;
}

CallCountry CountryFile::countryOf(std::string_view call) const {
    if (const int exact = exactCalls_.find(call, hashOf(call)); exact >= 0) {
        return {&countries_[static_cast<std::size_t>(exact)], call};
    }
    if (call.find('/') == std::string_view::npos) {  // most calls
        const Country* country = longestPrefix(call);
        return {country, country != nullptr ? std::string_view() : callPrefix(call)};
    }
    std::array<std::string_view, 2> places{};  // the parts that may say where
    std::size_t placeCount = 0;
    std::optional<char> areaDigit;
    std::string_view rest = call;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.size() == 1 && isDigit(part[0]) && placeCount > 0) {
            areaDigit = part[0];
        } else if (!part.empty() && !(placeCount > 0 && isOperatingMark(part)) &&
                   placeCount < places.size()) {
            places[placeCount++] = part;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    if (placeCount == 0) {
        return {nullptr, call};
    }
    if (placeCount == 2) {
        // "OH0/DL1ABC", "DL1ABC/OH": the shorter part is the prefix of the place worked from.
        const std::string_view prefix = places[1].size() < places[0].size() ? places[1] : places[0];
        return {longestPrefix(prefix), prefix};
    }
    const std::string_view base = places[0];
    const std::string_view prefix = callPrefix(base);
    if (areaDigit && prefix.size() < kMaxEntryLength) {
        std::array<char, kMaxEntryLength> moved{};
        std::copy(prefix.begin(), prefix.end(), moved.begin());
        moved[prefix.size()] = *areaDigit;
        if (const Country* country =
                longestPrefix(std::string_view(moved.data(), prefix.size() + 1))) {
            return {country, prefix};
        }
    }
    return {longestPrefix(base), prefix};
}

}  // namespace kobalog
