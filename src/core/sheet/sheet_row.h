#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace kobalog {

constexpr int kColumnCount = 10;

// The ten text cells of one row of the log sheet. A QSO row holds about 30 characters, so its
// cells are kept back to back inside the row itself, in one 64-byte block: a log of 100,000 QSOs
// then takes 6 MB instead of the 32 MB of ten std::string, and reading it allocates nothing per
// row. A row whose text grows past that room moves its cells into ten strings on the heap.
class SheetRow {
public:
    using Texts = std::array<std::string_view, kColumnCount>;

    SheetRow() noexcept : bytes_{}, ends_{}, onHeap_(false) {}
    // A row of the given cell texts.
    explicit SheetRow(const Texts& texts);

    static constexpr std::size_t kInlineSize = 53;
    using Ends = std::array<std::uint8_t, kColumnCount>;
    // Lays out the cells of a row of empty cells in place, as a parse reads them: `fill` writes
    // the texts back to back into the row's kInlineSize bytes and returns where each cell ends.
    // Written where they stay, the texts are never read back from a copy just stored, which
    // would wait until the processor had stored every byte of it.
    template <typename Fill>
    void fillInPlace(Fill&& fill) {
        ends_ = fill(bytes_.data());
    }
    SheetRow(const SheetRow& other);
    SheetRow(SheetRow&& other) noexcept;
    SheetRow& operator=(const SheetRow& other);
    SheetRow& operator=(SheetRow&& other) noexcept;
    ~SheetRow();

    // The text of a cell; `column` is below kColumnCount. The view lasts until the row changes.
    std::string_view operator[](std::size_t column) const noexcept {
        if (onHeap_) {
            return (*heapCells())[column];
        }
        const std::size_t begin = column == 0 ? 0 : ends_[column - 1];
        return {bytes_.data() + begin, ends_[column] - begin};
    }

    // The texts of all cells, in column order.
    Texts texts() const noexcept {
        Texts all;
        for (std::size_t column = 0; column < all.size(); ++column) {
            all[column] = (*this)[column];
        }
        return all;
    }

    // Sets the text of a cell; `text` may be a view of a cell of this row.
    void set(std::size_t column, std::string_view text);

    friend bool operator==(const SheetRow& a, const SheetRow& b) noexcept;

private:
    using HeapCells = std::array<std::string, kColumnCount>;

    HeapCells* heapCells() const noexcept;
    // Keeps the cells on the heap in place of what the row held, which must not be on the heap.
    void holdOnHeap(std::unique_ptr<HeapCells> cells) noexcept;
    // Puts the texts into strings on the heap, in place of what the row held.
    void placeOnHeap(const Texts& texts);
    void release() noexcept;

    // In place: the cell texts back to back, cell c ending at ends_[c]. On the heap: the address
    // of the HeapCells.
    // Only the bytes up to the end of the last cell are ever read; the rest may be left unset.
    std::array<char, kInlineSize> bytes_;
    std::array<std::uint8_t, kColumnCount> ends_;
    bool onHeap_;
};

static_assert(sizeof(SheetRow) == 64);

// Copies `size` bytes, from sizeof(Word) to twice that, as two words that may overlap.
template <typename Word>
void copyHeadAndTail(char* to, const char* from, std::size_t size) noexcept {
    Word head;
    Word tail;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + size - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(to + size - sizeof(Word), &tail, sizeof(Word));
}

// Copies `size` bytes with at most two loads and stores of a fixed size: for the short texts of
// cells, a call of memcpy with a size only known at run time costs more than the copy.
inline void copyShortText(char* to, const char* from, std::size_t size) noexcept {
    if (size > 16) {
        std::memcpy(to, from, size);
    } else if (size >= 8) {
        copyHeadAndTail<std::uint64_t>(to, from, size);
    } else if (size >= 4) {
        copyHeadAndTail<std::uint32_t>(to, from, size);
    } else if (size > 0) {
        const char first = from[0];
        const char middle = from[size / 2];
        const char last = from[size - 1];
        to[0] = first;
        to[size / 2] = middle;
        to[size - 1] = last;
    }
}

}  // namespace kobalog
