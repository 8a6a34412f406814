// kobalog-crosscheck: cross-checks a folder of received Cabrillo logs of one contest for its
// organisers. The logs are only read; the results go to standard output or to another folder.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crosscheck/crosscheck.h"
#include "crosscheck/crosscheck_reports.h"
#include "fielddata/country_file.h"
#include "text/error.h"
#include "text/text.h"

namespace {

// Goes to standard output for --help and to standard error after a usage error. The defaults 5 and
// 10 are plain text here, so keep them in step with those of CrossCheckOptions.
constexpr std::string_view kUsage =
    "Usage: kobalog-crosscheck [OPTION]... FOLDER\n"
    "Cross-checks every Cabrillo log in FOLDER, a contest's received logs.\n"
    "\n"
    "  --csv               print the results table as CSV (one entrant a line)\n"
    "  --report CALL       print the report of the entrant CALL\n"
    "  --out DIR           write the summary, the results per category (CSV and HTML)\n"
    "                      and every entrant's report into DIR (not FOLDER)\n"
    "  --contest NAME      the contest of every log, as CONTEST: names it\n"
    "  --year YEAR         the year of every log's contest hours\n"
    "  --tolerance MIN     how many minutes the two logs of a QSO may differ (5)\n"
    "  --counted N         QSOs that count a station without log (10)\n"
    "  --cty FILE          the country file (/usr/share/hamradio-files/cty.dat)\n"
    "  --no-cty            check no countries\n"
    "  --help              show this help\n"
    "Without --csv, --report or --out the summary and the results table are printed.\n";

// This file may be missing: the run then goes on without countries, unlike with a file named by
// --cty.
constexpr const char* kDefaultCountryFile = "/usr/share/hamradio-files/cty.dat";

// Text that is no integer and a negative number both give nullopt, so the caller has one message
// for both; 0 is accepted.
std::optional<int> number(std::string_view text) {
    const auto value = kobalog::parseInteger(text);
    if (!value || *value < 0) {
        return std::nullopt;
    }
    return *value;
}

void printLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::cout << line << '\n';
    }
}

// Exit status 2 tells a wrong command line from a run that failed, which returns 1.
int usageError(const std::string& message) {
    std::cerr << "kobalog-crosscheck: " << message << "\n" << kUsage;
    return 2;
}

// Compares the folders themselves rather than their spelling, so "logs", "./logs" and a link to it
// are the same. When a folder does not exist the error code is set and the result is false, so an
// output folder still to be created passes.
bool sameFolder(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kobalog;
    // The views point into argv, which lives as long as main, so no argument is copied here.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    CrossCheckOptions options;
    bool csv = false;
    std::string report, out, folder;
    std::string countryFile = kDefaultCountryFile;
    bool countriesWanted = true;
    bool countryFileNamed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes the next argument and moves the loop's own index past it, so the value is not read
        // as an option or as the folder. It is taken whatever it looks like: "--out --csv" names a
        // folder "--csv". Call it once per option.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                return std::nullopt;
            }
            return std::string(args[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--csv") {
            csv = true;
        } else if (arg == "--no-cty") {
            countriesWanted = false;
        } else if (arg == "--report" || arg == "--out" || arg == "--contest" || arg == "--year" ||
                   arg == "--tolerance" || arg == "--counted" || arg == "--cty") {
            const auto text = value();
            if (!text) {
                return usageError(std::string(arg) + " wants a value");
            }
            if (arg == "--report") {
                // The call is compared for equality with the logs' callsigns below, so "oh2abc" is
                // looked up as "OH2ABC".
                report = toCapitals(*text);
            } else if (arg == "--out") {
                out = *text;
            } else if (arg == "--contest") {
                options.contest = *text;
            } else if (arg == "--cty") {
                countryFile = *text;
                // Once a file is named, failing to read it ends the run instead of leaving the
                // countries unchecked.
                countryFileNamed = true;
            } else {
                const auto n = number(*text);
                if (!n) {
                    return usageError(std::string(arg) + " wants a number, not " + *text);
                }
                if (arg == "--year") {
                    options.year = *n;
                } else if (arg == "--tolerance") {
                    options.toleranceMinutes = *n;
                } else {
                    // Reached by --counted as the last of the options with a number. A new one has
                    // to be added to the outer condition and tested before this branch.
                    options.countedWithoutLog = *n;
                }
            }
        } else if (arg.starts_with("-") && arg.size() > 1) {
            // A lone "-" does not come here; it is taken as the folder's name.
            return usageError("unknown option " + std::string(arg));
        } else if (folder.empty()) {
            folder = std::string(arg);
        } else {
            return usageError("one FOLDER only");
        }
    }
    if (folder.empty()) {
        return usageError("no FOLDER given");
    }
    // Checked before anything is read or written, so a refused run leaves both folders untouched.
    if (!out.empty() && sameFolder(out, folder)) {
        return usageError("--out must not be the folder of the received logs, which is only read");
    }
    if (countriesWanted) {
        if (auto countries = CountryFile::read(countryFile)) {
            options.countries = std::make_shared<const CountryFile>(std::move(*countries));
        } else if (countryFileNamed) {
            std::cerr << "kobalog-crosscheck: cannot read the country file " << countryFile
                      << "\n";
            return 1;
        }
    }
    try {
        const CrossCheckResult result = crossCheckFolder(folder, options);
        if (!out.empty()) {
            std::error_code error;
            // The overload with an error code is used because a file system exception would not be
            // caught as an Error below.
            std::filesystem::create_directories(out, error);
            writeCrossCheckFiles(result, out);
        }
        // --out, --csv and --report can be combined in one run; their results come in this order.
        if (csv) {
            printLines(resultsCsv(result));
        }
        if (!report.empty()) {
            bool found = false;
            // Two indexes are in play: entrantReport takes the position among the entrants, while
            // the callsign is found through the entrant's own index into the received logs. The
            // loop does not stop at a match, so several entrants with the same call each get their
            // report printed.
            for (int i = 0; i < static_cast<int>(result.entrants.size()); ++i) {
                const ReceivedLog& log =
                    result.received.logs[static_cast<std::size_t>(result.entrants[i].log)];
                if (log.callsign == report) {
                    printLines(entrantReport(result, i));
                    std::cout << '\n';
                    found = true;
                }
            }
            if (!found) {
                // The files of --out and the table of --csv are already written when this error is
                // told.
                std::cerr << "kobalog-crosscheck: no log of " << report << " in " << folder << "\n";
                return 1;
            }
        }
        if (!csv && report.empty() && out.empty()) {
            printLines(contestSummary(result));
            std::cout << '\n';
            printLines(resultsCsv(result));
        }
        // Unread logs are named on standard error, so a CSV table sent to a file stays free of
        // them. They do not change the exit status.
        for (const UnreadLog& unread : result.received.unread) {
            std::cerr << "kobalog-crosscheck: " << unread.fileName << ": " << unread.reason << "\n";
        }
    } catch (const Error& e) {
        std::cerr << "kobalog-crosscheck: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
