#include "fielddata/known_calls.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

#include "text/text.h"

namespace kobalog {

namespace {

// The order of the symbols as bytes compare: the line end, '/', digits, capitals.
int symbolCode(char c) {
    if (c == '\n') {
        return 0;
    }
    if (c == '/') {
        return 1;
    }
    if (c >= '0' && c <= '9') {
        return 2 + (c - '0');
    }
    if (c >= 'A' && c <= 'Z') {
        return 12 + (c - 'A');
    }
    return -1;
}

}  // namespace

std::string knownCallForm(std::string_view call) {
    const std::string_view trimmed = trimmedView(call);
    if (trimmed.size() > kMaxKnownCallLength) {
        return {};
    }
    std::string form;
    form.reserve(trimmed.size());
    for (char c : trimmed) {
        const char capital = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (symbolCode(capital) <= 0) {
            return {};
        }
        form += capital;
    }
    return form;
}

std::vector<std::string> readMasterScp(std::string_view bytes) {
    std::vector<std::string> calls;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (line.starts_with('#')) {
            continue;
        }
        if (std::string call = knownCallForm(line); !call.empty()) {
            calls.push_back(std::move(call));
        }
    }
    return calls;
}

KnownCalls::KnownCalls()
    : text_(kMaxKnownCallLength, '\n'), callStarts_{0}, bucketStarts_(kBuckets + 1, 0) {}

KnownCalls::KnownCalls(std::vector<std::string> calls) : KnownCalls() {
    for (std::string& call : calls) {
        call = knownCallForm(call);
    }
    std::erase_if(calls, [](const std::string& call) { return call.empty(); });
    std::sort(calls.begin(), calls.end());
    calls.erase(std::unique(calls.begin(), calls.end()), calls.end());

    std::size_t bytes = 0;
    for (const std::string& call : calls) {
        bytes += call.size() + 1;
    }
    text_.clear();
    text_.reserve(bytes + kMaxKnownCallLength);
    callStarts_.clear();
    callStarts_.reserve(calls.size() + 1);
    callOfByte_.reserve(bytes);
    for (const std::string& call : calls) {
        const auto index = static_cast<std::uint32_t>(callStarts_.size());
        callStarts_.push_back(static_cast<std::uint32_t>(text_.size()));
        text_ += call;
        text_ += '\n';
        callOfByte_.insert(callOfByte_.end(), call.size() + 1, index);
    }
    callStarts_.push_back(static_cast<std::uint32_t>(text_.size()));
    const auto calledBytes = static_cast<std::uint32_t>(text_.size());
    // Line ends after the last call, so that a look-up compares a whole fragment anywhere.
    text_.append(kMaxKnownCallLength, '\n');

    // Suffixes grouped by their first three symbols, then each group sorted: the groups are what
    // a look-up starts from.
    std::vector<std::uint32_t> counts(kBuckets, 0);
    for (std::uint32_t p = 0; p < calledBytes; ++p) {
        if (text_[p] != '\n') {
            ++counts[bucketOf(std::string_view(text_).substr(p, kBucketSymbols))];
        }
    }
    std::partial_sum(counts.begin(), counts.end(), bucketStarts_.begin() + 1);
    suffixes_.resize(bucketStarts_.back());
    std::vector<std::uint32_t> fill(bucketStarts_.begin(), bucketStarts_.end() - 1);
    for (std::uint32_t p = 0; p < calledBytes; ++p) {
        if (text_[p] != '\n') {
            suffixes_[fill[bucketOf(std::string_view(text_).substr(p, kBucketSymbols))]++] = p;
        }
    }
    for (std::size_t b = 0; b + 1 < bucketStarts_.size(); ++b) {
        std::sort(suffixes_.begin() + bucketStarts_[b], suffixes_.begin() + bucketStarts_[b + 1],
                  [this](std::uint32_t a, std::uint32_t c) { return suffix(a) < suffix(c); });
    }
}

std::string_view KnownCalls::call(std::size_t index) const {
    return std::string_view(text_).substr(callStarts_[index],
                                          callStarts_[index + 1] - callStarts_[index] - 1);
}

std::string_view KnownCalls::suffix(std::uint32_t position) const {
    const std::uint32_t end = callStarts_[callOfByte_[position] + 1] - 1;
    return std::string_view(text_).substr(position, end - position);
}

std::size_t KnownCalls::bucketOf(std::string_view text) const {
    // Symbols after the end of the call count as the end.
    std::size_t bucket = 0;
    bool ended = false;
    for (std::size_t i = 0; i < kBucketSymbols; ++i) {
        ended = ended || i >= text.size() || text[i] == '\n';
        bucket = bucket * kSymbols + (ended ? 0 : static_cast<std::size_t>(symbolCode(text[i])));
    }
    return bucket;
}

bool KnownCalls::contains(std::string_view call) const {
    std::size_t low = 0;
    std::size_t high = size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (this->call(middle) < call) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low < size() && this->call(low) == call;
}

KnownCalls::Matches KnownCalls::occurrences(std::string_view fragment) const {
    if (fragment.empty() || fragment.size() > kMaxKnownCallLength) {
        return {};
    }
    for (char c : fragment) {
        if (symbolCode(c) <= 0) {
            return {};
        }
    }
    const std::size_t bucket = bucketOf(fragment);
    if (fragment.size() < kBucketSymbols) {
        // The buckets of all the symbols that may follow are neighbours.
        std::size_t width = 1;
        for (std::size_t i = fragment.size(); i < kBucketSymbols; ++i) {
            width *= kSymbols;
        }
        return {bucketStarts_[bucket], bucketStarts_[bucket + width]};
    }
    const auto begin = suffixes_.begin() + bucketStarts_[bucket];
    const auto end = suffixes_.begin() + bucketStarts_[bucket + 1];
    if (fragment.size() == kBucketSymbols) {
        return {bucketStarts_[bucket], bucketStarts_[bucket + 1]};
    }
    // A suffix's bytes go on past its call with a line end, which sorts before every symbol, so
    // comparing the fragment's length of bytes orders it as the suffix itself.
    const char* text = text_.data();
    const std::size_t length = fragment.size();
    const auto low = std::partition_point(begin, end, [&](std::uint32_t p) {
        return std::memcmp(text + p, fragment.data(), length) < 0;
    });
    const auto high = std::partition_point(low, end, [&](std::uint32_t p) {
        return std::memcmp(text + p, fragment.data(), length) == 0;
    });
    return {static_cast<std::uint32_t>(low - suffixes_.begin()),
            static_cast<std::uint32_t>(high - suffixes_.begin())};
}

std::vector<std::string_view> KnownCalls::callsContaining(std::string_view fragment,
                                                          std::size_t limit) const {
    const Matches matches = occurrences(knownCallForm(fragment));
    std::vector<std::uint32_t> indexes;
    indexes.reserve(matches.size());
    for (std::uint32_t i = matches.first; i < matches.last; ++i) {
        indexes.push_back(callOfByte_[suffixes_[i]]);
    }
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    indexes.resize(std::min(indexes.size(), limit));
    std::vector<std::string_view> found;
    found.reserve(indexes.size());
    for (std::uint32_t index : indexes) {
        found.push_back(call(index));
    }
    return found;
}

namespace {

// True when `a` becomes `b` by one letter put in, left out or changed.
bool oneEditApart(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) {
        std::swap(a, b);
    }
    if (b.size() - a.size() > 1) {
        return false;
    }
    std::size_t start = 0;
    while (start < a.size() && a[start] == b[start]) {
        ++start;
    }
    if (a.size() == b.size()) {
        return start < a.size() && a.substr(start + 1) == b.substr(start + 1);
    }
    return a.substr(start) == b.substr(start + 1);
}

}  // namespace

std::vector<std::string_view> KnownCalls::callsLike(std::string_view typed,
                                                    std::size_t limit) const {
    const std::string form = knownCallForm(typed);
    std::vector<std::string_view> found;
    if (form.empty()) {
        return found;
    }
    // The list is in alphabetical order: one pass keeps it so.
    for (std::size_t i = 0; i < size() && found.size() < limit; ++i) {
        const std::string_view known = call(i);
        if (known.starts_with(form) || oneEditApart(known, form)) {
            found.push_back(known);
        }
    }
    return found;
}

}  // namespace kobalog
