#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/adif_messages.h"
#include "formats/cabrillo.h"
#include "sheet/log_sheet.h"

// The log as an ADIF file (ADI form) for the operator's general logbook: one record per QSO of
// the Cabrillo log.
namespace kobalog {

// The ADIF fields the export writes and the import reads (ADIF 3.1.4 names; APP_N1MM_EXCHANGE1 is
// N1MM Logger+'s own). The import also reads SUBMODE, the N1MM exchange, STATE, MY_STATE and
// COMMENT.
enum class AdifField : std::uint8_t {
    Call,
    QsoDate,
    TimeOn,
    Freq,
    Band,
    Mode,
    Submode,
    RstSent,
    RstRcvd,
    Stx,
    Srx,
    StxString,
    SrxString,
    StationCallsign,
    Operator,
    ContestId,
    N1mmExchange1,
    State,
    MyState,
    Comment,
};
inline constexpr std::size_t kAdifFieldCount = 20;
inline constexpr std::array<std::string_view, kAdifFieldCount> kAdifFieldNames = {
    "CALL",
    "QSO_DATE",
    "TIME_ON",
    "FREQ",
    "BAND",
    "MODE",
    "SUBMODE",
    "RST_SENT",
    "RST_RCVD",
    "STX",
    "SRX",
    "STX_STRING",
    "SRX_STRING",
    "STATION_CALLSIGN",
    "OPERATOR",
    "CONTEST_ID",
    "APP_N1MM_EXCHANGE1",
    "STATE",
    "MY_STATE",
    "COMMENT",
};
constexpr std::string_view adifName(AdifField field) {
    return kAdifFieldNames[static_cast<std::size_t>(field)];
}

// Why a field with a text was left out of a record.
enum class LeftOutReason {
    kNotAscii,  // ADI holds printable ASCII only
    kInvalid,   // not a value of the field's type (a date, a time, a frequency, a mode)
};

// The name a whole QSO left out of the file is listed under, in place of a field name.
inline constexpr std::string_view kWholeQso = "QSO";

// A field of one QSO that the file does not hold although the log has a text for it, or a whole
// QSO (kWholeQso) that it does not hold.
struct LeftOutField {
    int row;            // log sheet row, counted from 0
    std::string field;  // ADIF field name, or kWholeQso
    LeftOutReason reason;
    friend bool operator==(const LeftOutField&, const LeftOutField&) = default;
};

// The ADI text as lines, and what it could not hold.
struct AdifLog {
    std::vector<std::string> lines;
    int recordCount = 0;
    std::vector<LeftOutField> leftOut;
};

// Renders the log as ADI: a header (ADIF_VER, PROGRAMID, PROGRAMVERSION, CREATED_TIMESTAMP in
// UTC) and one record per complete row, in row order, dated as the Cabrillo log dates it. Every
// value is trimmed; a field whose text is not printable ASCII, or not of its type, is left out and
// listed, and a QSO whose callsign is not printable ASCII is left out whole and listed.
AdifLog buildAdifLog(const StationSetup& station, const LogSheet& sheet,
                     std::chrono::system_clock::time_point created,
                     std::string_view programVersion);

// Returns FREQ for a frequency cell in kHz ("3512", "3512.5" or "3512,5"): megahertz with a '.'
// and at least the three kHz digits ("3.512", "3.5125"), or "" when the cell is not a frequency.
std::string frequencyInMegahertz(std::string_view kilohertz);

// Returns the ADIF band of a frequency in kHz ("80m", "40m", ...), or "" outside the bands.
std::string bandOfFrequency(std::string_view kilohertz);

// Returns the lines that tell the operator what the file lacks, one per field and reason:
// "CALL (not ASCII): rows #3 OH1AA 0702, #7 OH2BB 0710" or "QSO (callsign not ASCII): row #4
// OH2\xC4Z 0705" with each row named as rowName names it on `sheet`, "every QSO" when all records
// lack it, and at most `rowsShown` rows named before "and N more".
std::vector<std::string> leftOutSummary(const LogSheet& sheet,
                                        const std::vector<LeftOutField>& leftOut, int recordCount,
                                        std::size_t rowsShown = 8);
// The same lines as messages for the window's language.
std::vector<AdifLine> leftOutSummaryTexts(const LogSheet& sheet,
                                          const std::vector<LeftOutField>& leftOut, int recordCount,
                                          std::size_t rowsShown = 8);

// Returns the file name the export proposes: the default log name with ".adi" in place of a final
// ".log", and '-' in place of any path separator (a callsign such as "OH2ABC/P").
std::string adifFileName(std::string_view defaultLogName);

}  // namespace kobalog
