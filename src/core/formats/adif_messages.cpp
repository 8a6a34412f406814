/*
 * Holds the English wording of the ADIF messages and turns a message with its arguments into a
 * finished sentence. The table is constant and is reached in two ways: whole, as a span, or by
 * message id when a sentence is built. Building works from the inside out: nested sentences are
 * worded first, and their results become ordinary arguments of the sentence around them. A line
 * with a heading takes the same path, with the worded heading as its first argument.
 */
#include "formats/adif_messages.h"

#include <array>

#include "text/error.h"
#include "text/translatable.h"

namespace kobalog {

namespace {

using M = AdifMessage;

// Rows must stand in the order of the AdifMessage ids, since the lookup goes by position and
// doesn't compare the id field. A row too many does not compile, but a missing one does: the
// array's tail is then filled with empty templates. The last number of a counted row is the index
// of its count, from 0 and with inner sentences counted first. It is 1 for QsosOfRecords because
// the inner "7 records" takes index 0.
constexpr std::array<AdifTemplate, kAdifMessageCount> kCatalogue = {{
    {M::QsosOfRecords,
     KOBALOG_TRANSLATABLE_COUNTED("AdifTexts", "%n QSOs of %1 came onto the log sheet."),
     "%n QSO of %1 came onto the log sheet.", 1},
    {M::OfRecords, KOBALOG_TRANSLATABLE_COUNTED("AdifTexts", "%n records"), "%n record", 0},
    {M::LeftOutNoCall,
     KOBALOG_TRANSLATABLE_COUNTED("AdifTexts", "Left out: %n records without CALL."),
     "Left out: %n record without CALL.", 0},
    {M::LeftOutOtherContest,
     KOBALOG_TRANSLATABLE_COUNTED("AdifTexts", "Left out: %n records of another contest."),
     "Left out: %n record of another contest.", 0},
    {M::LeftOutOtherBand,
     KOBALOG_TRANSLATABLE_COUNTED("AdifTexts", "Left out: %n records on another band."),
     "Left out: %n record on another band.", 0},
    {M::LeftOutOtherMode,
     KOBALOG_TRANSLATABLE_COUNTED("AdifTexts", "Left out: %n records in another mode."),
     "Left out: %n record in another mode.", 0},
    {M::LeftOutOtherDay,
     KOBALOG_TRANSLATABLE_COUNTED("AdifTexts", "Left out: %n records of another day."),
     "Left out: %n record of another day.", 0},
    {M::UnreadableHeading,
     KOBALOG_TRANSLATABLE("AdifTexts", "Left out, as a value could not be read:")},
    {M::MoreProblems, KOBALOG_TRANSLATABLE("AdifTexts", "and %1 more.")},
    {M::EmptiedHeading,
     KOBALOG_TRANSLATABLE("AdifTexts",
                          "Taken with the cell left empty, as a value could not be read:")},
    {M::RoundedInside,
     KOBALOG_TRANSLATABLE_COUNTED("AdifTexts",
                                  "%n frequencies were rounded down to a whole kHz, as rounding "
                                  "up would cross an edge of the contest's bands or segments."),
     "%n frequency was rounded down to a whole kHz, as rounding up would cross an edge of the "
     "contest's bands or segments.",
     0},
    {M::NoExchange,
     KOBALOG_TRANSLATABLE_COUNTED(
         "AdifTexts",
         "%n QSOs came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, "
         "STATE or COMMENT."),
     "%n QSO came without a received exchange: none in SRX, SRX_STRING, APP_N1MM_EXCHANGE1, "
     "STATE or COMMENT.",
     0},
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

// The span views a constant of static storage, so it stays valid for the whole run.
std::span<const AdifTemplate> adifCatalogue() {
    return kCatalogue;
}

std::string englishText(const AdifText& text) {
    // Count is the default of an AdifText and would index one past the table's end, so an unset
    // message gives an empty text.
    if (text.message == AdifMessage::Count) {
        return {};
    }
    std::vector<std::string> arguments;
    for (const AdifText& inner : text.inner) {
        arguments.push_back(englishText(inner));
    }
    // Own arguments go after the inner sentences: inner "7 records" and argument "5" give {"7
    // records", "5"}, so %1 is "7 records" and the count is "5".
    arguments.insert(arguments.end(), text.arguments.begin(), text.arguments.end());
    const AdifTemplate& entry = kCatalogue[static_cast<std::size_t>(text.message)];
    if (entry.counted()) {
        return fillCounted(entry.english, entry.englishOne, entry.countAt, arguments);
    }
    return fillTemplate(entry.english, arguments);
}

std::string englishText(const AdifLine& line) {
    AdifText filled = line.line;
    // The heading goes in front and moves the line's own arguments up by one. Heading "NAME (not
    // ASCII)" and OneRow with "4" give "NAME (not ASCII): row 4". This holds only while the line
    // has no inner sentences, as those would take %1 first.
    filled.arguments.insert(filled.arguments.begin(), englishText(line.heading));
    return englishText(filled);
}

}  // namespace kobalog
