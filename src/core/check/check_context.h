#pragma once

#include <memory>
#include <tuple>

#include "contest/station_setup.h"

// What the log check reads besides the sheet.
namespace kobalog {

class CountryFile;

// Of the station setup the check reads the mode, the contest (its rules and multiplier list), the
// own region, and the callsign and date, which with the contest tell the log on the sheet from
// the earlier logs.
struct CheckContext {
    StationSetup station;
    // The country file; without it the check leaves out what needs a call's country.
    std::shared_ptr<const CountryFile> countries = nullptr;
    // Equal when all the check reads is: a changed name or soapbox checks nothing again.
    friend bool operator==(const CheckContext& a, const CheckContext& b) {
        const auto read = [](const CheckContext& c) {
            return std::tie(c.station.mode, c.station.contest, c.station.regionText,
                            c.station.callsign, c.station.date, c.countries);
        };
        return read(a) == read(b);
    }
};

}  // namespace kobalog
