#pragma once

#include <string>
#include <string_view>

#include "contest/contests.h"

namespace kobalog {

// Returns the text with every character a file name on Linux or Windows cannot hold (the control
// characters below code 32 and / \ : * ? " < > |) replaced by "-". Only ASCII characters change,
// so the text may be code page 1252 or UTF-8.
std::string portableFileName(std::string_view text);

// Returns the file name "Save As..." proposes: the callsign as it stands, made portable, then
// "_CW.log" or "_SSB.log".
std::string defaultLogName(std::string_view callsign, Mode mode);

}  // namespace kobalog
