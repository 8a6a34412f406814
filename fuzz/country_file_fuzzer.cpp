// Reads any bytes as a country file, then looks up calls of every form in it: the reader must
// skip what it cannot read, and a look-up must answer with a country of the file or none.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fielddata/country_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kobalog::CountryFile file = kobalog::CountryFile::parse(bytes);
    constexpr std::array<std::string_view, 10> kCalls = {
        "OH2ABC", "0H2ABC", "OH0/DL1ABC", "DL1ABC/OH", "SM5AAA/P", "OH2ABC/0", "/", "//5", "", "A"};
    for (std::string_view call : kCalls) {
        const kobalog::CallCountry found = file.countryOf(call);
        FUZZ_CHECK(found.country == nullptr || !found.country->name.empty());
        FUZZ_CHECK(found.prefix.size() <= call.size() + 1);
    }
    // The input's own words are calls as well.
    std::string_view rest = bytes.substr(0, 256);
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of(",; \n");
        const kobalog::CallCountry found = file.countryOf(rest.substr(0, end));
        FUZZ_CHECK(found.country == nullptr || !found.country->name.empty());
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return 0;
}
