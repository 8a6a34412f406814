#include "check/row_findings.h"

#include <algorithm>
#include <limits>

#include "check/findings.h"

namespace kobalog {

RowFindings::RowFindings() = default;
RowFindings::~RowFindings() = default;
RowFindings::RowFindings(RowFindings&&) noexcept = default;
RowFindings& RowFindings::operator=(RowFindings&&) noexcept = default;

void RowFindings::reset(int rows) {
    places_.assign(static_cast<std::size_t>(std::max(rows, 0)), {});
    pool_.clear();
    unused_ = 0;
}

void RowFindings::resize(int rows) {
    const auto size = static_cast<std::size_t>(std::max(rows, 0));
    for (std::size_t row = size; row < places_.size(); ++row) {
        unused_ += places_[row].room;
    }
    places_.resize(size);
    compactIfMostlyUnused();
}

std::span<const Finding> RowFindings::of(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= places_.size()) {
        return {};
    }
    const Place& place = places_[static_cast<std::size_t>(row)];
    return std::span<const Finding>(pool_).subspan(place.offset, place.count);
}

void RowFindings::replace(int row, std::span<const Finding> findings) {
    Place& place = places_.at(static_cast<std::size_t>(row));
    // A row has a finding per rule at most; more than fits a count is no check of ours.
    const std::size_t count =
        std::min<std::size_t>(findings.size(), std::numeric_limits<std::uint16_t>::max());
    if (count > place.room) {
        unused_ += place.room;
        place.offset = static_cast<std::uint32_t>(pool_.size());
        place.room = static_cast<std::uint16_t>(count);
        pool_.resize(pool_.size() + count);
    }
    std::copy_n(findings.begin(), count, pool_.begin() + place.offset);
    place.count = static_cast<std::uint16_t>(count);
    compactIfMostlyUnused();
}

void RowFindings::compactIfMostlyUnused() {
    constexpr std::size_t kSmallestCompaction = 4096;
    if (unused_ < kSmallestCompaction || unused_ * 2 < pool_.size()) {
        return;
    }
    std::vector<Finding> packed;
    packed.reserve(pool_.size() - unused_);
    for (Place& place : places_) {
        const auto from = pool_.begin() + place.offset;
        place.offset = static_cast<std::uint32_t>(packed.size());
        packed.insert(packed.end(), from, from + place.count);
        place.room = place.count;
    }
    pool_ = std::move(packed);
    unused_ = 0;
}

}  // namespace kobalog
