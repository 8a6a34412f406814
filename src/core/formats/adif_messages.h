#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The sentences the ADIF import and export tell the operator, as message ids and the texts that
// fill their %1, %2, ...: the window words them in its language, englishText in English.
namespace kobalog {

enum class AdifMessage : std::uint8_t {
    // The import's summary.
    QsosOfRecords,  // "5 QSOs of 7 records came ...": the records' count is an inner text
    OfRecords,      // "7 records", as QsosOfRecords tells them
    LeftOutNoCall,
    LeftOutOtherContest,
    LeftOutOtherBand,
    LeftOutOtherMode,
    LeftOutOtherDay,
    UnreadableHeading,
    MoreProblems,
    EmptiedHeading,
    RoundedInside,
    NoExchange,
    // A record the import could not read.
    RecordNoField,
    RecordNotDate,
    RecordNotTime,
    RecordNotNumber,
    RecordNotFrequency,
    RecordNoFrequency,
    RecordLengthPastEnd,
    RecordNoEnd,
    // The export's list of what the file lacks: a heading, then a line that holds it.
    FieldNotAscii,
    QsoCallNotAscii,
    MoreThanOneOperator,
    OutsideBands,
    NotValidValue,
    EveryQso,
    OneRow,
    Rows,
    RowsAndMore,
    Count,
};
inline constexpr std::size_t kAdifMessageCount = static_cast<std::size_t>(AdifMessage::Count);

struct AdifTemplate {
    AdifMessage id;
    std::string_view english;
    // A text that tells a count has %n where english and englishOne (its words for 1) show it;
    // the count is the argument at countAt (counted after the inner texts).
    std::string_view englishOne{};
    std::size_t countAt = kNotCounted;
    static constexpr std::size_t kNotCounted = static_cast<std::size_t>(-1);
    bool counted() const { return countAt != kNotCounted; }
};

// Every message's English template, in the order of the ids.
std::span<const AdifTemplate> adifCatalogue();

// A sentence: its message and the texts (CP1252, as the log holds them) for %1, %2, ...; the
// inner sentences, worded in the same language, come first.
struct AdifText {
    AdifMessage message = AdifMessage::Count;
    std::vector<std::string> arguments;
    std::vector<AdifText> inner{};
    friend bool operator==(const AdifText&, const AdifText&) = default;
};

std::string englishText(const AdifText& text);

// A line of the export's list: the heading (the field and why) fills the line's %1.
struct AdifLine {
    AdifText heading;
    AdifText line;
};

std::string englishText(const AdifLine& line);

}  // namespace kobalog
