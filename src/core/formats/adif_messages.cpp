#include "formats/adif_messages.h"

#include <array>

#include "text/error.h"

namespace kobalog {

namespace {

using M = AdifMessage;

constexpr std::array<AdifTemplate, kAdifMessageCount> kCatalogue = {{
    {M::QsoOfOneRecord, "%1 QSO of %2 record came onto the log sheet."},
    {M::QsosOfOneRecord, "%1 QSOs of %2 record came onto the log sheet."},
    {M::QsoOfRecords, "%1 QSO of %2 records came onto the log sheet."},
    {M::QsosOfRecords, "%1 QSOs of %2 records came onto the log sheet."},
    {M::LeftOutRecordNoCall, "Left out: %1 record without CALL."},
    {M::LeftOutRecordsNoCall, "Left out: %1 records without CALL."},
    {M::LeftOutRecordOtherContest, "Left out: %1 record of another contest."},
    {M::LeftOutRecordsOtherContest, "Left out: %1 records of another contest."},
    {M::LeftOutRecordOtherBand, "Left out: %1 record on another band."},
    {M::LeftOutRecordsOtherBand, "Left out: %1 records on another band."},
    {M::LeftOutRecordOtherMode, "Left out: %1 record in another mode."},
    {M::LeftOutRecordsOtherMode, "Left out: %1 records in another mode."},
    {M::LeftOutRecordOtherDay, "Left out: %1 record of another day."},
    {M::LeftOutRecordsOtherDay, "Left out: %1 records of another day."},
    {M::UnreadableHeading, "Left out, as a value could not be read:"},
    {M::MoreProblems, "and %1 more."},
    {M::EmptiedHeading, "Taken with the cell left empty, as a value could not be read:"},
    {M::RoundedInsideOne,
     "%1 frequency was rounded down to a whole kHz, as rounding up would cross an edge of the "
     "contest's bands or segments."},
    {M::RoundedInsideMany,
     "%1 frequencies were rounded down to a whole kHz, as rounding up would cross an edge of the "
     "contest's bands or segments."},
    {M::NoExchangeOne,
     "%1 QSO came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, "
     "STATE or COMMENT."},
    {M::NoExchangeMany,
     "%1 QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, "
     "STATE or COMMENT."},
    {M::RecordNoField, "record %1 (%2): no %3"},
    {M::RecordNotDate, "record %1 (%2): %3 '%4' is not a date"},
    {M::RecordNotTime, "record %1 (%2): %3 '%4' is not a time"},
    {M::RecordNotNumber, "record %1 (%2): %3 '%4' is not a number"},
    {M::RecordNotFrequency, "record %1 (%2): %3 '%4' is not a frequency in MHz"},
    {M::RecordNoFrequency, "record %1 (%2): no FREQ or BAND"},
    {M::RecordLengthPastEnd, "record %1: the length of <%2> runs past the end of the file"},
    {M::RecordNoEnd, "record %1: no <EOR> before the end of the file"},
    {M::FieldNotAscii, "%1 (not ASCII)"},
    {M::QsoCallNotAscii, "%1 (callsign not ASCII)"},
    {M::MoreThanOneOperator, "%1 (more than one operator)"},
    {M::OutsideBands, "%1 (outside the amateur bands)"},
    {M::NotValidValue, "%1 (not a valid value)"},
    {M::EveryQso, "%1: every QSO"},
    {M::OneRow, "%1: row %2"},
    {M::Rows, "%1: rows %2"},
    {M::RowsAndMore, "%1: rows %2 and %3 more"},
}};

}  // namespace

std::span<const AdifTemplate> adifCatalogue() {
    return kCatalogue;
}

std::string englishText(const AdifText& text) {
    if (text.message == AdifMessage::Count) {
        return {};
    }
    return fillTemplate(kCatalogue[static_cast<std::size_t>(text.message)].english, text.arguments);
}

std::string englishText(const AdifLine& line) {
    AdifText filled = line.line;
    filled.arguments.insert(filled.arguments.begin(), englishText(line.heading));
    return englishText(filled);
}

}  // namespace kobalog
