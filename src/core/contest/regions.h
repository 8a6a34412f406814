#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Every region code the program knows, once: its name, its country and the lists it is in.
// The region list of the station setup, the Finnish contests' multiplier list, the NRAU-Baltic
// list and the countries of the codes are all read from this one table.
namespace kobalog {

// The lists a code is in, as bits.
using RegionLists = std::uint8_t;
// The Finnish contests' multiplier list, which is also the region list of the station setup.
inline constexpr RegionLists kFinnishList = 1;
// The 134 codes of the NRAU-Baltic rules' list.
inline constexpr RegionLists kNrauList = 2;
// Codes the NRAU-Baltic organisers accept beyond those 134; the NRAU list takes them last.
inline constexpr RegionLists kNrauLaterList = 4;

struct Region {
    std::string_view code;
    std::string_view name;     // as the region list shows it (code page 1252); empty off it
    std::string_view country;  // its country's main prefix ("OH", "LA", ...), empty when uncited
    RegionLists lists;
};

// In the order of the NRAU-Baltic list, then the later codes; the Finnish codes stand in it in
// the order of the region list. A new code goes where its lists want it.
//
// The countries are those that are certain. Finland: the 18 codes of the region list, and SA
// (Satakunta), which the NRAU-Baltic cross-checking robot of 2022 accepts; the region list merges
// it into "PM". Norway: the 19 counties (fylker) of the NRAU code list with JA (Jan Mayen) and SV
// (Svalbard); AG, IN and MO, which the 2022 robot accepts for the counties since the 2020 reform
// (Agder, Innlandet, Møre og Romsdal); BO, Bjørnøya (Svalbard, so Norway's: "BO-Björnöya" in the
// rules' list) and XX, Troms ("XX-Troms", the rules since 2024 at github.com/ly1bwb/nrau-baltic,
// pages/rules.md). Estonia: its 15 counties and Tallinn.
// Sweden: VN, the code of the rules' own example "59(9) 001 VN". Lithuania, Denmark, Sweden,
// Iceland and Latvia: the rules' list gives their codes country by country, in this order, and
// the organisers' robot of 2022 (counties.json of github.com/kareiva/nrau-baltic-xcheck) names
// the same codes for each (it leaves out Denmark's older AH FY RI SS RK VI FB and Sweden's NV,
// which the list holds among that country's codes).
// "\xE4" is the small a with diaeresis of code page 1252; no hex digit follows it.
inline constexpr auto kRegionTable = std::to_array<Region>({
    {"HM", "", "ES", kNrauList},
    {"JR", "", "ES", kNrauList},
    {"PU", "", "ES", kNrauList},
    {"TL", "", "ES", kNrauList},
    {"HR", "", "ES", kNrauList},
    {"LN", "", "ES", kNrauList},
    {"RP", "", "ES", kNrauList},
    {"VC", "", "ES", kNrauList},
    {"IV", "", "ES", kNrauList},
    {"LV", "", "ES", kNrauList},
    {"SR", "", "ES", kNrauList},
    {"VO", "", "ES", kNrauList},
    {"JG", "", "ES", kNrauList},
    {"PL", "", "ES", kNrauList},
    {"TA", "", "ES", kNrauList},
    {"VP", "", "ES", kNrauList},
    {"AA", "", "LA", kNrauList},
    {"JA", "", "LA", kNrauList},
    {"OP", "", "LA", kNrauList},
    {"SV", "", "LA", kNrauList},
    {"AK", "", "LA", kNrauList},
    {"MR", "", "LA", kNrauList},
    {"OS", "", "LA", kNrauList},
    {"TE", "", "LA", kNrauList},
    {"BU", "", "LA", kNrauList},
    {"NO", "", "LA", kNrauList},
    {"RL", "", "LA", kNrauList},
    {"TR", "", "LA", kNrauList},
    {"FI", "", "LA", kNrauList},
    {"NT", "", "LA", kNrauList},
    {"SF", "", "LA", kNrauList},
    {"VF", "", "LA", kNrauList},
    {"HE", "", "LA", kNrauList},
    {"OF", "", "LA", kNrauList},
    {"ST", "", "LA", kNrauList},
    {"VG", "", "LA", kNrauList},
    {"HO", "", "LA", kNrauList},
    {"AT", "", "LY", kNrauList},
    {"KN", "", "LY", kNrauList},
    {"SI", "", "LY", kNrauList},
    {"UT", "", "LY", kNrauList},
    {"KD", "", "LY", kNrauList},
    {"MM", "", "LY", kNrauList},
    {"SU", "", "LY", kNrauList},
    {"VU", "", "LY", kNrauList},
    {"KI", "", "LY", kNrauList},
    {"PA", "", "LY", kNrauList},
    {"TG", "", "LY", kNrauList},
    {"VV", "", "LY", kNrauList},
    {"KM", "", "LY", kNrauList},
    {"PN", "", "LY", kNrauList},
    {"TI", "", "LY", kNrauList},
    {"AL", "Ahvenanmaa", "OH", kFinnishList | kNrauList},
    {"KE", "Keski-Suomi", "OH", kFinnishList | kNrauList},
    {"LA", "Lappi", "OH", kFinnishList | kNrauList},
    {"PP", "Pohjois-Pohjanmaa", "OH", kFinnishList | kNrauList},
    {"EK", "Etel\xE4-Karjala", "OH", kFinnishList | kNrauList},
    {"KL", "Kymenlaakso", "OH", kFinnishList | kNrauList},
    {"PH", "P\xE4ij\xE4t-H\xE4me", "OH", kFinnishList | kNrauList},
    {"PS", "Pohjois-Savo", "OH", kFinnishList | kNrauList},
    {"EP", "Etel\xE4-Pohjanmaa", "OH", kFinnishList | kNrauList},
    {"KP", "Keski-Pohjanmaa", "OH", kFinnishList | kNrauList},
    {"PM", "Pirkanmaa SA Satakunta", "OH", kFinnishList | kNrauList},
    {"ES", "Etel\xE4-Savo", "OH", kFinnishList | kNrauList},
    {"KT", "Kanta-H\xE4me", "OH", kFinnishList | kNrauList},
    {"PK", "Pohjois-Karjala", "OH", kFinnishList | kNrauList},
    {"UU", "Uusimaa", "OH", kFinnishList | kNrauList},
    {"KU", "Kainuu", "OH", kFinnishList | kNrauList},
    {"PO", "Pohjanmaa", "OH", kFinnishList | kNrauList},
    {"VA", "Varsinais-Suomi", "OH", kFinnishList | kNrauList},
    {"AH", "", "OZ", kNrauList},
    {"FY", "", "OZ", kNrauList},
    {"RI", "", "OZ", kNrauList},
    {"SS", "", "OZ", kNrauList},
    {"BH", "", "OZ", kNrauList},
    {"GR", "", "OZ", kNrauList},
    {"RK", "", "OZ", kNrauList},
    {"VI", "", "OZ", kNrauList},
    {"FA", "", "OZ", kNrauList},
    {"KH", "", "OZ", kNrauList},
    {"RO", "", "OZ", kNrauList},
    {"VJ", "", "OZ", kNrauList},
    {"FB", "", "OZ", kNrauList},
    {"NJ", "", "OZ", kNrauList},
    {"SJ", "", "OZ", kNrauList},
    {"VS", "", "OZ", kNrauList},
    {"BL", "", "SM", kNrauList},
    {"JO", "", "SM", kNrauList},
    {"OR", "", "SM", kNrauList},
    {"VB", "", "SM", kNrauList},
    {"DA", "", "SM", kNrauList},
    {"KA", "", "SM", kNrauList},
    {"SE", "", "SM", kNrauList},
    {"VD", "", "SM", kNrauList},
    {"GA", "", "SM", kNrauList},
    {"KR", "", "SM", kNrauList},
    {"SL", "", "SM", kNrauList},
    {"VL", "", "SM", kNrauList},
    {"GO", "", "SM", kNrauList},
    {"NB", "", "SM", kNrauList},
    {"SO", "", "SM", kNrauList},
    {"VM", "", "SM", kNrauList},
    {"HA", "", "SM", kNrauList},
    {"OG", "", "SM", kNrauList},
    {"UP", "", "SM", kNrauList},
    {"NV", "", "SM", kNrauList},
    {"JL", "", "SM", kNrauList},
    {"IS", "", "TF", kNrauList},
    {"AI", "", "YL", kNrauList},
    {"GU", "", "YL", kNrauList},
    {"LU", "", "YL", kNrauList},
    {"SD", "", "YL", kNrauList},
    {"AU", "", "YL", kNrauList},
    {"JE", "", "YL", kNrauList},
    {"MD", "", "YL", kNrauList},
    {"TS", "", "YL", kNrauList},
    {"BA", "", "YL", kNrauList},
    {"JP", "", "YL", kNrauList},
    {"OE", "", "YL", kNrauList},
    {"TU", "", "YL", kNrauList},
    {"BV", "", "YL", kNrauList},
    {"KG", "", "YL", kNrauList},
    {"PR", "", "YL", kNrauList},
    {"VE", "", "YL", kNrauList},
    {"CE", "", "YL", kNrauList},
    {"KV", "", "YL", kNrauList},
    {"RE", "", "YL", kNrauList},
    {"VK", "", "YL", kNrauList},
    {"DG", "", "YL", kNrauList},
    {"LI", "", "YL", kNrauList},
    {"RR", "", "YL", kNrauList},
    {"VR", "", "YL", kNrauList},
    {"DO", "", "YL", kNrauList},
    {"LM", "", "YL", kNrauList},
    {"AG", "", "LA", kNrauLaterList},
    {"BO", "", "LA", kNrauLaterList},
    {"IN", "", "LA", kNrauLaterList},
    {"MO", "", "LA", kNrauLaterList},
    {"SA", "Satakunta", "OH", kNrauLaterList},
    {"VN", "", "SM", kNrauLaterList},
    {"XX", "", "LA", kNrauLaterList},
});

// How many codes of the table are in the list.
constexpr std::size_t regionCountIn(RegionLists list) {
    std::size_t count = 0;
    for (const Region& region : kRegionTable) {
        count += (region.lists & list) != 0 ? 1 : 0;
    }
    return count;
}

// The codes of a list (or of several: a code in any of them), in table order.
std::span<const std::string_view> regionCodesIn(RegionLists list);

// The region list of the station setup in its order: each entry the code, a blank and the name,
// such as "AL Ahvenanmaa".
std::span<const std::string> regionListEntries();

// The main prefix of the country of a region code ("OH", "LA", "ES", "SM"), or an empty view
// when the code's country is not cited.
std::string_view countryOfRegion(std::string_view code);

// The name of a country of the table's, by its main prefix, as people say it: "Finland" for
// "OH"; the prefix itself for a country without a name here.
std::string_view countryName(std::string_view mainPrefix);

}  // namespace kobalog
