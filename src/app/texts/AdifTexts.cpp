#include "texts/AdifTexts.h"

#include <array>

#include "texts/CheckTexts.h"
#include "texts/Cp1252.h"

namespace {

// Each the core's English template (the catalogue test holds them equal), in the order of the ids.
constexpr std::array<const char*, kobalog::kAdifMessageCount> kSources = {
    // QsoOfOneRecord
    QT_TRANSLATE_NOOP("AdifTexts", "%1 QSO of %2 record came onto the log sheet."),
    // QsosOfOneRecord
    QT_TRANSLATE_NOOP("AdifTexts", "%1 QSOs of %2 record came onto the log sheet."),
    // QsoOfRecords
    QT_TRANSLATE_NOOP("AdifTexts", "%1 QSO of %2 records came onto the log sheet."),
    // QsosOfRecords
    QT_TRANSLATE_NOOP("AdifTexts", "%1 QSOs of %2 records came onto the log sheet."),
    // LeftOutRecordNoCall
    QT_TRANSLATE_NOOP("AdifTexts", "Left out: %1 record without CALL."),
    // LeftOutRecordsNoCall
    QT_TRANSLATE_NOOP("AdifTexts", "Left out: %1 records without CALL."),
    // LeftOutRecordOtherContest
    QT_TRANSLATE_NOOP("AdifTexts", "Left out: %1 record of another contest."),
    // LeftOutRecordsOtherContest
    QT_TRANSLATE_NOOP("AdifTexts", "Left out: %1 records of another contest."),
    // LeftOutRecordOtherBand
    QT_TRANSLATE_NOOP("AdifTexts", "Left out: %1 record on another band."),
    // LeftOutRecordsOtherBand
    QT_TRANSLATE_NOOP("AdifTexts", "Left out: %1 records on another band."),
    // LeftOutRecordOtherMode
    QT_TRANSLATE_NOOP("AdifTexts", "Left out: %1 record in another mode."),
    // LeftOutRecordsOtherMode
    QT_TRANSLATE_NOOP("AdifTexts", "Left out: %1 records in another mode."),
    // LeftOutRecordOtherDay
    QT_TRANSLATE_NOOP("AdifTexts", "Left out: %1 record of another day."),
    // LeftOutRecordsOtherDay
    QT_TRANSLATE_NOOP("AdifTexts", "Left out: %1 records of another day."),
    // UnreadableHeading
    QT_TRANSLATE_NOOP("AdifTexts", "Left out, as a value could not be read:"),
    // MoreProblems
    QT_TRANSLATE_NOOP("AdifTexts", "and %1 more."),
    // EmptiedHeading
    QT_TRANSLATE_NOOP("AdifTexts", "Taken with the cell left empty, as a value could not be read:"),
    // RoundedInsideOne
    QT_TRANSLATE_NOOP("AdifTexts",
                      "%1 frequency was rounded down to a whole kHz, as rounding up would cross "
                      "an edge of the contest's bands or segments."),
    // RoundedInsideMany
    QT_TRANSLATE_NOOP("AdifTexts",
                      "%1 frequencies were rounded down to a whole kHz, as rounding up would "
                      "cross an edge of the contest's bands or segments."),
    // NoExchangeOne
    QT_TRANSLATE_NOOP("AdifTexts",
                      "%1 QSO came without a received exchange: none in SRX, SRX_STRING, "
                      "APP_N1MM_EXCHANGE1, STATE or COMMENT."),
    // NoExchangeMany
    QT_TRANSLATE_NOOP("AdifTexts",
                      "%1 QSOs came without a received exchange: none in SRX, SRX_STRING, "
                      "APP_N1MM_EXCHANGE1, STATE or COMMENT."),
    // RecordNoField
    QT_TRANSLATE_NOOP("AdifTexts", "record %1 (%2): no %3"),
    // RecordNotDate
    QT_TRANSLATE_NOOP("AdifTexts", "record %1 (%2): %3 '%4' is not a date"),
    // RecordNotTime
    QT_TRANSLATE_NOOP("AdifTexts", "record %1 (%2): %3 '%4' is not a time"),
    // RecordNotNumber
    QT_TRANSLATE_NOOP("AdifTexts", "record %1 (%2): %3 '%4' is not a number"),
    // RecordNotFrequency
    QT_TRANSLATE_NOOP("AdifTexts", "record %1 (%2): %3 '%4' is not a frequency in MHz"),
    // RecordNoFrequency
    QT_TRANSLATE_NOOP("AdifTexts", "record %1 (%2): no FREQ or BAND"),
    // RecordLengthPastEnd
    QT_TRANSLATE_NOOP("AdifTexts", "record %1: the length of <%2> runs past the end of the file"),
    // RecordNoEnd
    QT_TRANSLATE_NOOP("AdifTexts", "record %1: no <EOR> before the end of the file"),
    // FieldNotAscii
    QT_TRANSLATE_NOOP("AdifTexts", "%1 (not ASCII)"),
    // QsoCallNotAscii
    QT_TRANSLATE_NOOP("AdifTexts", "%1 (callsign not ASCII)"),
    // MoreThanOneOperator
    QT_TRANSLATE_NOOP("AdifTexts", "%1 (more than one operator)"),
    // OutsideBands
    QT_TRANSLATE_NOOP("AdifTexts", "%1 (outside the amateur bands)"),
    // NotValidValue
    QT_TRANSLATE_NOOP("AdifTexts", "%1 (not a valid value)"),
    // EveryQso
    QT_TRANSLATE_NOOP("AdifTexts", "%1: every QSO"),
    // OneRow
    QT_TRANSLATE_NOOP("AdifTexts", "%1: row %2"),
    // Rows
    QT_TRANSLATE_NOOP("AdifTexts", "%1: rows %2"),
    // RowsAndMore
    QT_TRANSLATE_NOOP("AdifTexts", "%1: rows %2 and %3 more"),
};

}  // namespace

std::span<const char* const> AdifTexts::sources() {
    return kSources;
}

QString AdifTexts::text(const kobalog::AdifText& text) {
    if (text.message == kobalog::AdifMessage::Count) {
        return {};
    }
    QStringList arguments;
    for (const std::string& argument : text.arguments) {
        arguments << cp1252::toQt(argument);
    }
    return CheckTexts::filled(tr(kSources[static_cast<std::size_t>(text.message)]), arguments);
}

QString AdifTexts::text(const kobalog::AdifLine& line) {
    QStringList arguments{text(line.heading)};
    for (const std::string& argument : line.line.arguments) {
        arguments << cp1252::toQt(argument);
    }
    return CheckTexts::filled(tr(kSources[static_cast<std::size_t>(line.line.message)]), arguments);
}
