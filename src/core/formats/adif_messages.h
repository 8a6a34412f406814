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
    QsoOfOneRecord,   // 1 QSO of 1 record
    QsosOfOneRecord,  // 0 QSOs of 1 record
    QsoOfRecords,     // 1 QSO of N records
    QsosOfRecords,    // N QSOs of N records
    LeftOutRecordNoCall,
    LeftOutRecordsNoCall,
    LeftOutRecordOtherContest,
    LeftOutRecordsOtherContest,
    LeftOutRecordOtherBand,
    LeftOutRecordsOtherBand,
    LeftOutRecordOtherMode,
    LeftOutRecordsOtherMode,
    LeftOutRecordOtherDay,
    LeftOutRecordsOtherDay,
    UnreadableHeading,
    MoreProblems,
    EmptiedHeading,
    RoundedInsideOne,
    RoundedInsideMany,
    NoExchangeOne,
    NoExchangeMany,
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
};

// Every message's English template, in the order of the ids.
std::span<const AdifTemplate> adifCatalogue();

// A sentence: its message and the texts (CP1252, as the log holds them) for %1, %2, ...
struct AdifText {
    AdifMessage message = AdifMessage::Count;
    std::vector<std::string> arguments;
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
