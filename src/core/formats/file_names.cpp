#include "formats/file_names.h"

namespace kobalog {

std::string portableFileName(std::string_view text) {
    constexpr std::string_view kUnfitForFileNames = "/\\:*?\"<>|";
    std::string name(text);
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 32 ||
            kUnfitForFileNames.find(c) != std::string_view::npos) {
            c = '-';
        }
    }
    return name;
}

std::string defaultLogName(std::string_view callsign, Mode mode) {
    return portableFileName(callsign) + (mode == Mode::Cw ? "_CW.log" : "_SSB.log");
}

}  // namespace kobalog
