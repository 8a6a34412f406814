#include "formats/adif_messages.h"

#include <array>

#include "text/error.h"
#include "text/translatable.h"

namespace kobalog {

namespace {

using M = AdifMessage;

constexpr std::array<AdifTemplate, kAdifMessageCount> kCatalogue = {{
    {M::QsoOfOneRecord,
     KOBALOG_TRANSLATABLE("AdifTexts", "%1 QSO of %2 record came onto the log sheet.")},
    {M::QsosOfOneRecord,
     KOBALOG_TRANSLATABLE("AdifTexts", "%1 QSOs of %2 record came onto the log sheet.")},
    {M::QsoOfRecords,
     KOBALOG_TRANSLATABLE("AdifTexts", "%1 QSO of %2 records came onto the log sheet.")},
    {M::QsosOfRecords,
     KOBALOG_TRANSLATABLE("AdifTexts", "%1 QSOs of %2 records came onto the log sheet.")},
    {M::LeftOutRecordNoCall,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out: %1 record without CALL.")},
    {M::LeftOutRecordsNoCall,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out: %1 records without CALL.")},
    {M::LeftOutRecordOtherContest,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out: %1 record of another contest.")},
    {M::LeftOutRecordsOtherContest,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out: %1 records of another contest.")},
    {M::LeftOutRecordOtherBand,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out: %1 record on another band.")},
    {M::LeftOutRecordsOtherBand,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out: %1 records on another band.")},
    {M::LeftOutRecordOtherMode,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out: %1 record in another mode.")},
    {M::LeftOutRecordsOtherMode,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out: %1 records in another mode.")},
    {M::LeftOutRecordOtherDay,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out: %1 record of another day.")},
    {M::LeftOutRecordsOtherDay,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out: %1 records of another day.")},
    {M::UnreadableHeading,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out, as a value could not be read:")},
    {M::MoreProblems, KOBALOG_TRANSLATABLE("AdifTexts", "and %1 more.")},
    {M::EmptiedHeading,
     KOBALOG_TRANSLATABLE("AdifTexts",
                          "Taken with the cell left empty, as a value could not be read:")},
    {M::RoundedInsideOne,
     KOBALOG_TRANSLATABLE(
         "AdifTexts",
         "%1 frequency was rounded down to a whole kHz, as rounding up would cross an edge of the "
         "contest's bands or segments.")},
    {M::RoundedInsideMany, KOBALOG_TRANSLATABLE("AdifTexts",
                                                "%1 frequencies were rounded down to a whole kHz, "
                                                "as rounding up would cross an edge of the "
                                                "contest's bands or segments.")},
    {M::NoExchangeOne,
     KOBALOG_TRANSLATABLE(
         "AdifTexts",
         "%1 QSO came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, "
         "STATE or COMMENT.")},
    {M::NoExchangeMany,
     KOBALOG_TRANSLATABLE(
         "AdifTexts",
         "%1 QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, "
         "STATE or COMMENT.")},
    {M::RecordNoField, KOBALOG_TRANSLATABLE("AdifTexts", "record %1 (%2): no %3")},
    {M::RecordNotDate, KOBALOG_TRANSLATABLE("AdifTexts", "record %1 (%2): %3 '%4' is not a date")},
    {M::RecordNotTime, KOBALOG_TRANSLATABLE("AdifTexts", "record %1 (%2): %3 '%4' is not a time")},
    {M::RecordNotNumber,
     KOBALOG_TRANSLATABLE("AdifTexts", "record %1 (%2): %3 '%4' is not a number")},
    {M::RecordNotFrequency,
     KOBALOG_TRANSLATABLE("AdifTexts", "record %1 (%2): %3 '%4' is not a frequency in MHz")},
    {M::RecordNoFrequency, KOBALOG_TRANSLATABLE("AdifTexts", "record %1 (%2): no FREQ or BAND")},
    {M::RecordLengthPastEnd,
     KOBALOG_TRANSLATABLE("AdifTexts",
                          "record %1: the length of <%2> runs past the end of the file")},
    {M::RecordNoEnd,
     KOBALOG_TRANSLATABLE("AdifTexts", "record %1: no <EOR> before the end of the file")},
    {M::FieldNotAscii, KOBALOG_TRANSLATABLE("AdifTexts", "%1 (not ASCII)")},
    {M::QsoCallNotAscii, KOBALOG_TRANSLATABLE("AdifTexts", "%1 (callsign not ASCII)")},
    {M::MoreThanOneOperator, KOBALOG_TRANSLATABLE("AdifTexts", "%1 (more than one operator)")},
    {M::OutsideBands, KOBALOG_TRANSLATABLE("AdifTexts", "%1 (outside the amateur bands)")},
    {M::NotValidValue, KOBALOG_TRANSLATABLE("AdifTexts", "%1 (not a valid value)")},
    {M::EveryQso, KOBALOG_TRANSLATABLE("AdifTexts", "%1: every QSO")},
    {M::OneRow, KOBALOG_TRANSLATABLE("AdifTexts", "%1: row %2")},
    {M::Rows, KOBALOG_TRANSLATABLE("AdifTexts", "%1: rows %2")},
    {M::RowsAndMore, KOBALOG_TRANSLATABLE("AdifTexts", "%1: rows %2 and %3 more")},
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
