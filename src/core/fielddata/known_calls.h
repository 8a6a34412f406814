#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Known contest calls: the super-check-partial list (MASTER.SCP) and any other list of calls,
// held so that both "is this call known" and "which calls contain these letters" cost a binary
// search, whatever the size of the list.
namespace kobalog {

// The longest call a list keeps; longer lines are no calls.
inline constexpr std::size_t kMaxKnownCallLength = 16;

// Returns the calls of a MASTER.SCP file: one call a line, lines starting with '#' are comments.
// Blanks around a call are dropped and letters become capitals; a line holding anything but
// letters, digits and '/' or longer than kMaxKnownCallLength is skipped.
std::vector<std::string> readMasterScp(std::string_view bytes);

// Returns the call in the form the lists hold: trimmed and in capitals, or the empty text when
// it holds a character no call has.
std::string knownCallForm(std::string_view call);

class KnownCalls {
public:
    KnownCalls();
    // Takes any calls; each is put in knownCallForm, and empty and repeated ones are dropped.
    explicit KnownCalls(std::vector<std::string> calls);

    std::size_t size() const { return callStarts_.size() - 1; }
    std::string_view call(std::size_t index) const;

    // Returns true when the list holds the call (in knownCallForm).
    bool contains(std::string_view call) const;

    // The places where a fragment occurs in the list's calls: a range of the sorted suffixes.
    struct Matches {
        std::uint32_t first = 0;
        std::uint32_t last = 0;  // one past the last
        std::size_t size() const { return last - first; }
        bool empty() const { return first == last; }
    };
    // Returns where the fragment (in knownCallForm) occurs. An empty fragment occurs nowhere.
    Matches occurrences(std::string_view fragment) const;

    // Returns the calls containing the fragment, in alphabetical order, at most `limit` of them.
    std::vector<std::string_view> callsContaining(std::string_view fragment,
                                                  std::size_t limit) const;

    // Returns the calls the typed call may be the start of or one edit from (one letter put in,
    // left out or changed), in alphabetical order, at most `limit` of them: what a call being
    // typed may turn out to be, not every call that contains its letters.
    std::vector<std::string_view> callsLike(std::string_view typed, std::size_t limit) const;

private:
    static constexpr std::size_t kSymbols = 38;  // the end of a call, A-Z, 0-9 and '/'
    static constexpr std::size_t kBucketSymbols = 3;
    static constexpr std::size_t kBuckets = kSymbols * kSymbols * kSymbols;
    std::string_view suffix(std::uint32_t position) const;
    std::size_t bucketOf(std::string_view text) const;

    std::string text_;                       // the calls in order, each followed by '\n'
    std::vector<std::uint32_t> callStarts_;  // where each call starts, and the end
    std::vector<std::uint32_t> callOfByte_;  // the call each byte of text_ belongs to
    std::vector<std::uint32_t> suffixes_;    // every position of text_ but the line ends, sorted
    std::vector<std::uint32_t>
        bucketStarts_;  // where each first-two-symbols group of suffixes starts
};

}  // namespace kobalog
