#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "contest/station_setup.h"
#include "sheet/log_sheet.h"

namespace kobalog {

enum class Band { M80, M40 };

// The entry settings, read from the controls at the moment of the key.
struct EntrySettings {
    bool autoUpdate = false;   // "AutoUpdate"
    bool fastLogging = false;  // "FastLogging"
    Band band = Band::M80;     // the band button that is down
    bool realtime = false;     // tick of "Realtime"
    std::string utcTimeText;   // current UTC time as HHMM, from the clock
    StationSetup station;      // the default report and the own region come from here
};

// Returns the band default frequency: "3500" on 80 m, "7000" on 40 m.
std::string bandDefaultFrequency(Band band);

// Returns the frequency a new row takes over from the previous row's text: on 80 m a value above
// 3800 gives "3500", on 40 m a value below 7000 gives "7000", otherwise the previous text
// unchanged. Throws the integer reading's error when the text is not a number.
std::string carryOverFrequency(Band band, std::string_view previousFrequency);

// Returns the serial after the previous row's serial text, with at least three digits.
// Throws the integer reading's error when the text is not a number.
std::string nextSerial(std::string_view previousSerial);

// Applies Enter at the cursor: fills cells and moves the cursor as the entry settings ask. Enter in
// the last column opens the next row and carries the frequency into it only when that row's
// frequency cell is blank, so a correction never moves the next QSO to another band. A serial or
// frequency above that is empty or no number numbers nothing: the cell stays as it is for the
// log check to mark, and Enter goes on, since no error box may stop the typing.
void applyEnter(LogSheet& sheet, Cursor& cursor, const EntrySettings& settings);

// The received exchange typed into the logging window, split by character class.
struct Exchange {
    std::string number;  // the digits 0-9 in the order typed
    std::string region;  // the capitals A-Z in the order typed
};

// Splits an exchange into its digits and capitals A-Z, ignoring every other character. Returns
// nothing unless there is at least one digit and there are exactly two letters.
std::optional<Exchange> splitExchange(std::string_view text);

// What keeps an exchange from being logged, for the logging window's short note.
enum class ExchangeFault { None, NoNumber, NoRegion, RegionNotTwoLetters };
ExchangeFault exchangeFault(std::string_view text);

// Returns what an exchange that splitExchange refuses lacks, as the logging window says it, or
// the empty text for a valid one.
std::string exchangeProblem(std::string_view text);

// Returns the band of the last QSO row whose frequency lies on 80 m or 40 m, or nothing: an
// opened log goes on on the band it was logged on.
std::optional<Band> bandOfLastQso(const LogSheet& sheet);

// Where the logging window puts a QSO.
struct LoggedQsoPlace {
    // The row the QSO fills.
    int row = 0;
    // The row holds a frequency and nothing else, as Enter opens the next row: the QSO fills it
    // and keeps that frequency.
    bool keepsFrequency = false;
    // The row holds other text without a frequency: it and the rows below move down one row
    // first, so that nothing of it is lost.
    bool movesRowsDown = false;
};

// Returns where a QSO from the logging window goes: the last row with a frequency when it holds
// the frequency and nothing else, else the row below the last row whose frequency cell is not
// empty (a frequency of blanks counts as filled), or 0 when no row has a frequency.
LoggedQsoPlace loggedQsoPlace(const LogSheet& sheet);

// Returns the row a QSO from the logging window fills: loggedQsoPlace(sheet).row.
int loggedQsoRow(const LogSheet& sheet);

// The texts of the logging window a logged QSO takes beside the entry settings.
struct LoggedQso {
    std::string call;
    std::string number;
    std::string region;
    std::string time;  // text of the logging window's time field, unchanged
};

// Writes a QSO from the logging window at loggedQsoPlace(sheet): all ten cells of its row (the
// frequency kept where the place says so), growing the row count when the row is new or rows
// move down. Its sent serial follows the serial of the last row above that has one (001 when
// none has); one that is no number leaves the serial empty. A frequency above that is no number
// gives the band default. The cursor does not move. Nothing is refused: the log check marks what
// is wrong. Returns the place written.
LoggedQsoPlace addLoggedQso(LogSheet& sheet, const LoggedQso& qso, const EntrySettings& settings);

// What a key typed into the logging window's exchange field does, judged on the texts before it.
struct ExchangeKeyOutcome {
    bool focusCallField = false;      // move the focus back to the callsign field
    std::optional<std::string> echo;  // text to show in status-bar panel 0
    // Split the exchange, log it if valid, then empty both fields and focus the callsign field;
    // when logging throws, both fields keep their text and the focus stays.
    bool submit = false;
};

// Judges a character typed into the exchange field. `character` is its code page 1252 code
// ('\r' for Enter); `exchangeText` and `callText` are the fields' texts before the key.
ExchangeKeyOutcome exchangeKey(unsigned char character, std::string_view exchangeText,
                               std::string_view callText);

// Returns true when a character typed into the callsign field passes the focus to the exchange
// field (Space or Enter).
bool callKeyMovesToExchange(unsigned char character);

// A key press as the edits' key rules read it.
struct TypedKey {
    int letterKey = -1;         // 0 to 25 for the keys A to Z, else -1
    bool control = false;       // Ctrl held
    bool backspace = false;     // the Backspace key
    bool enter = false;         // Return or Enter
    char16_t firstCharacter{};  // the first character the key types; 0 for none
};

// Returns the code page 1252 code of a typed key: Ctrl with a letter gives its control code, then
// Backspace 8 and Enter 13; a character the code page lacks gives its Unicode value, a key that
// types nothing -1.
int typedCode(const TypedKey& key);

// What a key typed into the default-report edit does.
struct ReportKeyOutcome {
    std::optional<int> shownCode;  // the code to show in status-bar panel 3
    bool swallow = false;          // the edit does not take the key
};

// Judges a key typed into the default-report edit holding `textLength` characters: every key with
// a character shows its code, and the edit takes Backspace and up to three digits only. `code` is
// typedCode's; the Delete key and keys without a character pass untouched.
ReportKeyOutcome reportKey(int code, bool deleteKey, std::size_t textLength);

// The hidden date edits, in their order.
enum class DateField { Year, Month, Day };

// What a key typed into a date edit does.
struct DateKeyOutcome {
    bool swallow = false;  // the edit does not take the key
    bool focusNextField =
        false;  // Enter moves on from the year to the month, from the month to the day
};

// Judges a key typed into a date edit holding `textLength` characters: it takes Backspace and
// digits up to four for the year and two for the month and day. `code` is typedCode's.
DateKeyOutcome dateKey(int code, DateField field, std::size_t textLength);

}  // namespace kobalog
