#include "sheet/sheet_row.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace kobalog {

SheetRow::SheetRow(const Texts& texts) : ends_{}, onHeap_(false) {
    std::size_t end = 0;
    for (std::size_t column = 0; column < texts.size(); ++column) {
        const std::size_t size = texts[column].size();
        if (size > kInlineSize - end) {
            placeOnHeap(texts);
            return;
        }
        copyShortText(bytes_.data() + end, texts[column].data(), size);
        end += size;
        ends_[column] = static_cast<std::uint8_t>(end);
    }
}

void SheetRow::placeOnHeap(const Texts& texts) {
    // The texts may be cells of this row: they are copied before their room is overwritten.
    auto cells = std::make_unique<HeapCells>();
    for (std::size_t column = 0; column < texts.size(); ++column) {
        (*cells)[column] = std::string(texts[column]);
    }
    holdOnHeap(std::move(cells));
}

SheetRow::SheetRow(const SheetRow& other) : ends_(other.ends_), onHeap_(false) {
    if (other.onHeap_) {
        holdOnHeap(std::make_unique<HeapCells>(*other.heapCells()));
    } else {
        // As bytes, since those past the last cell may be unset.
        std::memcpy(bytes_.data(), other.bytes_.data(), bytes_.size());
    }
}

SheetRow::SheetRow(SheetRow&& other) noexcept : ends_(other.ends_), onHeap_(other.onHeap_) {
    std::memcpy(bytes_.data(), other.bytes_.data(), bytes_.size());
    other.ends_ = {};
    other.onHeap_ = false;
}

SheetRow& SheetRow::operator=(const SheetRow& other) {
    if (this != &other) {
        SheetRow copy(other);
        *this = std::move(copy);
    }
    return *this;
}

SheetRow& SheetRow::operator=(SheetRow&& other) noexcept {
    if (this != &other) {
        release();
        std::memcpy(bytes_.data(), other.bytes_.data(), bytes_.size());
        ends_ = other.ends_;
        onHeap_ = other.onHeap_;
        other.ends_ = {};
        other.onHeap_ = false;
    }
    return *this;
}

SheetRow::~SheetRow() {
    release();
}

void SheetRow::release() noexcept {
    if (onHeap_) {
        delete heapCells();
        onHeap_ = false;
        ends_ = {};
    }
}

// The address of the heap cells is kept as bytes (std::bit_cast checks that the sizes agree).
using AddressBytes = std::array<char, sizeof(void*)>;

SheetRow::HeapCells* SheetRow::heapCells() const noexcept {
    AddressBytes raw;
    std::copy_n(bytes_.begin(), raw.size(), raw.begin());
    return std::bit_cast<HeapCells*>(raw);
}

void SheetRow::holdOnHeap(std::unique_ptr<HeapCells> cells) noexcept {
    const auto raw = std::bit_cast<AddressBytes>(cells.release());
    std::copy(raw.begin(), raw.end(), bytes_.begin());
    onHeap_ = true;
}

void SheetRow::set(std::size_t column, std::string_view text) {
    if (!onHeap_) {
        const std::size_t begin = column == 0 ? 0 : ends_[column - 1];
        const std::size_t end = ends_[column];
        const std::size_t total = ends_.back();
        if (total - (end - begin) + text.size() <= kInlineSize) {
            // The text may be a cell of this row, which the move below shifts: copy it first.
            std::array<char, kInlineSize> copy;
            if (!text.empty()) {
                std::memcpy(copy.data(), text.data(), text.size());
            }
            std::memmove(bytes_.data() + begin + text.size(), bytes_.data() + end, total - end);
            if (!text.empty()) {
                std::memcpy(bytes_.data() + begin, copy.data(), text.size());
            }
            for (std::size_t later = column; later < ends_.size(); ++later) {
                ends_[later] =
                    static_cast<std::uint8_t>(ends_[later] - (end - begin) + text.size());
            }
            return;
        }
        // The address of the heap cells takes the place of the text, which may be a cell here.
        std::string copy(text);
        placeOnHeap(texts());
        (*heapCells())[column] = std::move(copy);
        return;
    }
    (*heapCells())[column].assign(text.data(), text.size());
}

bool operator==(const SheetRow& a, const SheetRow& b) noexcept {
    for (std::size_t column = 0; column < kColumnCount; ++column) {
        if (a[column] != b[column]) {
            return false;
        }
    }
    return true;
}

}  // namespace kobalog
