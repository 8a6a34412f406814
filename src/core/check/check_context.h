#pragma once

#include <memory>
#include <string>

#include "contest/contests.h"

// What the log check reads besides the sheet.
namespace kobalog {

class CountryFile;

struct CheckContext {
    Mode mode = Mode::Cw;
    std::string contest;    // the contest text: picks the contest's rules and multiplier list
    std::string ownRegion;  // the own region code
    // The country file; without it the check leaves out what needs a call's country.
    std::shared_ptr<const CountryFile> countries = nullptr;
    std::string ownCall{};  // the station callsign and the contest date: with the contest,
    std::string date{};     // they tell the log on the sheet from the earlier logs
    friend bool operator==(const CheckContext&, const CheckContext&) = default;
};

}  // namespace kobalog
