#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kobalog {

struct Finding;

// The findings of every row in one pool, each row's back to back. Checking a whole log then
// allocates nothing per row: with a warning on most rows of a long log, a list of its own per
// row cost a heap block each.
class RowFindings {
public:
    RowFindings();
    ~RowFindings();
    RowFindings(RowFindings&&) noexcept;
    RowFindings& operator=(RowFindings&&) noexcept;

    // Every row clean, with room for `rows` of them.
    void reset(int rows);
    // Drops the rows at and beyond `rows`, or adds clean ones.
    void resize(int rows);
    int rowCount() const { return static_cast<int>(places_.size()); }

    std::span<const Finding> of(int row) const;
    void replace(int row, std::span<const Finding> findings);

    // Pool entries that no row refers to; kept for the tests of the compaction.
    std::size_t unusedEntries() const { return unused_; }

private:
    // A row's findings: `count` of them from `offset`, in room for `room`.
    struct Place {
        std::uint32_t offset = 0;
        std::uint16_t count = 0;
        std::uint16_t room = 0;
    };
    // Copies the rows' findings into a pool without gaps, once gaps make up most of it.
    void compactIfMostlyUnused();

    std::vector<Place> places_;
    std::vector<Finding> pool_;
    std::size_t unused_ = 0;
};

}  // namespace kobalog
