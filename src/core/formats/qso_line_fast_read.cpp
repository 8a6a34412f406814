#include "formats/qso_line_fast_read.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/text.h"

namespace kobalog {

namespace {

// Where each field's blank stands when no field overflows, and where the last field ends.
constexpr std::array<std::size_t, kQsoFields.size() + 1> kFieldStarts = [] {
    std::array<std::size_t, kQsoFields.size() + 1> starts{};
    for (std::size_t i = 0; i < kQsoFields.size(); ++i) {
        starts[i + 1] = starts[i] + 1 + kQsoFields[i].width;
    }
    return starts;
}();

// A value of up to kMaxSize characters, the length of the program's own QSO lines with room for
// blanks after them, with one bit for each of its places that is set for a blank (a place past
// the end counts as one). With these, a field is found with a few operations on words instead of
// loops over characters.
class ShortValue {
public:
    static constexpr std::size_t kMaxSize = 96;
    static constexpr std::size_t kPlaceCount = 128;
    static_assert(kMaxSize < kPlaceCount && kPlaceCount == 128);
    using Places = std::array<std::uint64_t, kPlaceCount / 64>;

    // `value` holds at most kMaxSize characters and lasts as long as this.
    explicit ShortValue(std::string_view value) : value_(value) {
        const std::size_t size = value.size();
        blanks_[0] = size >= 64 ? 0 : ~std::uint64_t{0} << size;
        blanks_[1] = size <= 64 ? ~std::uint64_t{0} : ~std::uint64_t{0} << (size - 64);
#if defined(__SSE2__)
        // Sixteen places at a time, read straight from the value: a byte is a blank when it is
        // its minimum with ' '.
        const __m128i blank = _mm_set1_epi8(' ');
        auto blankBitsAt = [&](std::size_t offset) {
            const __m128i bytes =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(value.data() + offset));
            return std::uint64_t{static_cast<std::uint16_t>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(bytes, blank), bytes)))};
        };
        // Spelled out block by block, so that the two words stay in registers.
        static_assert(kMaxSize <= 96);
        const std::size_t wholeBlocks = size / 16;
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        low |= wholeBlocks > 0 ? blankBitsAt(0) : 0;
        low |= wholeBlocks > 1 ? blankBitsAt(16) << 16 : 0;
        low |= wholeBlocks > 2 ? blankBitsAt(32) << 32 : 0;
        low |= wholeBlocks > 3 ? blankBitsAt(48) << 48 : 0;
        high |= wholeBlocks > 4 ? blankBitsAt(64) : 0;
        high |= wholeBlocks > 5 ? blankBitsAt(80) << 16 : 0;
        const std::size_t rest = size % 16;
        if (rest != 0 && size >= 16) {
            // The last sixteen characters end with the rest; no byte past the value is read.
            const std::uint64_t restBits = (blankBitsAt(size - 16) >> (16 - rest))
                                           << (16 * (wholeBlocks % 4));
            (wholeBlocks < 4 ? low : high) |= restBits;
        } else if (rest != 0) {
            addBlankBits(value);
        }
        blanks_[0] |= low;
        blanks_[1] |= high;
#else
        addBlankBits(value);
#endif
    }

    const Places& blanks() const {
        return blanks_;
    }

    // Returns true when every place of the set is a blank.
    bool allBlank(const Places& places) const {
        bool blank = true;
        for (std::size_t word = 0; word < blanks_.size(); ++word) {
            blank &= (blanks_[word] & places[word]) == places[word];
        }
        return blank;
    }

    // The blank bits of places kFirst up to kFirst + kCount, the first one lowest.
    template <std::size_t kFirst, std::size_t kCount>
    std::uint64_t blankBits() const {
        static_assert(kFirst + kCount <= kPlaceCount && kCount < 64);
        constexpr std::size_t kWord = kFirst / 64;
        constexpr std::size_t kShift = kFirst % 64;
        std::uint64_t word = blanks_[kWord] >> kShift;
        if constexpr (kShift + kCount > 64) {  // the places run on into the next word
            word |= blanks_[kWord + 1] << (64 - kShift);
        }
        return word & ((std::uint64_t{1} << kCount) - 1);
    }

    // The text at `place`; an empty text may be placed past the value's end.
    std::string_view text(FieldPlace place) const {
        return fieldText(value_, place);
    }

    // Copies the text at `place`, which lies in a field of kWidth characters, to `to`, which has
    // room for 8 bytes past it (16 for a field wider than 8): with one load of a fixed size where
    // the value goes on far enough.
    template <std::size_t kWidth>
    void copyText(FieldPlace place, char* to) const {
        static_assert(kWidth <= 16);
        constexpr std::size_t kLoad = kWidth <= 8 ? 8 : 16;
        if (place.first + kLoad <= value_.size()) {
            std::memcpy(to, value_.data() + place.first, kLoad);
        } else {
            const std::string_view text = this->text(place);
            copyShortText(to, text.data(), text.size());
        }
    }

private:
    // Sets the bits of the blanks among the first places, one character at a time.
    void addBlankBits(std::string_view chars) {
        for (std::size_t index = 0; index < chars.size(); ++index) {
            blanks_[index / 64] |= std::uint64_t{isBlankChar(chars[index])} << (index % 64);
        }
    }

    std::string_view value_;
    Places blanks_;
};

static_assert(kFieldStarts.back() <= ShortValue::kMaxSize);

// The places that are blanks when no field overflows: the one in front of each field, and every
// one after the last field.
constexpr ShortValue::Places kBlankPlaces = [] {
    ShortValue::Places places{};
    for (std::size_t place = 0; place < ShortValue::kPlaceCount; ++place) {
        if (place >= kFieldStarts.back() ||
            std::find(kFieldStarts.begin(), kFieldStarts.end(), place) != kFieldStarts.end()) {
            places[place / 64] |= std::uint64_t{1} << (place % 64);
        }
    }
    return places;
}();

// For the check of the right-aligned fields: the places of each such field but its last, and
// its last place.
struct RightAlignedPlaces {
    ShortValue::Places inner{};
    ShortValue::Places last{};
};

constexpr RightAlignedPlaces kRightAligned = [] {
    RightAlignedPlaces places;
    for (std::size_t i = 0; i < kQsoFields.size(); ++i) {
        if (kQsoFields[i].leftAligned) {
            continue;
        }
        const std::size_t start = kFieldStarts[i] + 1;
        const std::size_t last = start + kQsoFields[i].width - 1;
        for (std::size_t place = start; place < last; ++place) {
            places.inner[place / 64] |= std::uint64_t{1} << (place % 64);
        }
        places.last[last / 64] |= std::uint64_t{1} << (last % 64);
    }
    return places;
}();

// The filled (not blank) places of field kIndex of a value whose fields all stand at their
// places, the field's first place lowest.
template <std::size_t kIndex>
std::uint64_t filledPlaces(const ShortValue& value) {
    constexpr std::size_t kWidth = kQsoFields[kIndex].width;
    return ~value.blankBits<kFieldStarts[kIndex] + 1, kWidth>() &
           ((std::uint64_t{1} << kWidth) - 1);
}

// Where the text of field kIndex lies in a value whose fields all stand at their places and are
// aligned.
template <std::size_t kIndex>
FieldPlace placedField(const ShortValue& value) {
    constexpr QsoField kField = kQsoFields[kIndex];
    constexpr std::size_t kStart = kFieldStarts[kIndex] + 1;
    const std::uint64_t filled = filledPlaces<kIndex>(value);
    if constexpr (kField.leftAligned) {
        return {kStart, static_cast<std::size_t>(std::bit_width(filled))};
    } else {
        // An empty field's text starts at its end, which may lie past the value's end.
        const auto first =
            static_cast<std::size_t>(std::countr_zero(filled | (std::uint64_t{1} << kField.width)));
        return {kStart + first, kField.width - first};
    }
}

// Returns true when the text of every right-aligned field of a value whose fields all stand at
// their places is empty or fills the field to its end. Adding a field's inner places to those
// of them that are filled carries into its last place exactly when one is filled, and no further,
// so one addition checks all fields.
bool rightAlignedFieldsAligned(const ShortValue& value) {
    const ShortValue::Places& blanks = value.blanks();
    const ShortValue::Places& inner = kRightAligned.inner;
    static_assert(std::tuple_size_v<ShortValue::Places> == 2);
    const std::uint64_t low = (~blanks[0] & inner[0]) + inner[0];
    const std::uint64_t carry = low < inner[0] ? 1 : 0;
    const std::uint64_t high = (~blanks[1] & inner[1]) + inner[1] + carry;
    return ((low & blanks[0] & kRightAligned.last[0]) |
            (high & blanks[1] & kRightAligned.last[1])) == 0;
}

// Reads a value whose fields all stand at their places, the common case, by its blank bits.
// Undecided when a field may have overflowed (the blank in front of some field is missing) or
// the value goes on after the last field.
LayoutRead readPlacedLayout(const ShortValue& value) {
    if (!value.allBlank(kBlankPlaces)) {
        return LayoutRead::kUndecided;
    }
    // With every blank in its place, reading field by field would find the same texts.
    // A left-aligned text starts at its field's first place.
    auto leftAlignedFieldsAligned = [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        auto aligned = [](std::uint64_t filled) { return filled == 0 || (filled & 1) != 0; };
        return ((!kQsoFields[kIndex].leftAligned || aligned(filledPlaces<kIndex>(value))) && ...);
    };
    const bool aligned = rightAlignedFieldsAligned(value) &&
                         leftAlignedFieldsAligned(std::make_index_sequence<kQsoFields.size()>{});
    return aligned ? LayoutRead::kRead : LayoutRead::kNotOwnLayout;
}

QsoFieldPlaces placedFields(const ShortValue& value) {
    auto places = [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        return QsoFieldPlaces{placedField<kIndex>(value)...};
    };
    return places(std::make_index_sequence<kQsoFields.size()>{});
}

// The log sheet columns' fields fit in place in a row, however full they are.
static_assert([] {
    std::size_t width = 0;
    for (const QsoField& field : kQsoFields) {
        width += field.source == FieldSource::kColumn ? field.width : 0;
    }
    return width <= SheetRow::kInlineSize;
}());

// The furthest byte a row's cells are written to: each text is copied with a load of a fixed
// size (see copyText), which may run past the text.
constexpr std::size_t furthestCellWrite() {
    std::size_t end = 0;
    std::size_t furthest = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        const std::size_t index = fieldIndex(FieldSource::kColumn, column);
        if (index < kQsoFields.size()) {
            furthest = std::max(furthest, end + (kQsoFields[index].width <= 8 ? 8 : 16));
            end += kQsoFields[index].width;
        }
    }
    return furthest;
}
static_assert(furthestCellWrite() <= SheetRow::kInlineSize);

// Puts the text of column kColumn of a value whose fields all stand at their places after the
// cells written so far.
template <int kColumn>
void placeCell(const ShortValue& value, char* bytes, SheetRow::Ends& ends, std::size_t& end) {
    constexpr std::size_t kIndex = fieldIndex(FieldSource::kColumn, kColumn);
    if constexpr (kIndex < kQsoFields.size()) {
        const FieldPlace place = placedField<kIndex>(value);
        value.copyText<kQsoFields[kIndex].width>(place, bytes + end);
        end += place.size;
    }
    ends[kColumn] = static_cast<std::uint8_t>(end);
}

// Writes the cells of a value whose fields all stand at their places into a row of empty cells,
// the common case, without a list of texts.
void placeCells(const ShortValue& value, SheetRow& row) {
    row.fillInPlace([&](char* bytes) {
        SheetRow::Ends ends;
        std::size_t end = 0;
        [&]<int... kColumn>(std::integer_sequence<int, kColumn...>) {
            (placeCell<kColumn>(value, bytes, ends, end), ...);
        }
        (std::make_integer_sequence<int, kColumnCount>{});
        return ends;
    });
}

}  // namespace

LayoutRead readPlacedQso(std::string_view value, std::vector<LogSheet::Row>& qsos) {
    if (value.size() > ShortValue::kMaxSize) {
        return LayoutRead::kUndecided;
    }
    const ShortValue shortValue(value);
    const LayoutRead read = readPlacedLayout(shortValue);
    if (read == LayoutRead::kRead) {
        placeCells(shortValue, qsos.emplace_back());
    }
    return read;
}

QsoFieldPlaces placedQsoFields(std::string_view value) {
    return placedFields(ShortValue(value));
}

}  // namespace kobalog
