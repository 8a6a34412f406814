/*
 * Builds a whole contest in memory from a plan and a seed, with the outcome each log line must
 * get. Stations come first, then events: the contacts as they took place, each with at most one
 * planted mistake. The events give the stations their serial numbers in time order, and only then
 * can lines be written, since a line quotes both stations' numbers. Lines about stations without a
 * log get their outcome last, once the calls in all logs are counted. All random choices come from
 * one generator, so the order of the draws is part of the result.
 */
#include "generated_contest.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <map>
#include <set>
#include <tuple>

namespace kobalog::contest {

namespace {

// splitmix64: the same numbers everywhere, unlike the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Each call moves the state on one step, so a draw added, dropped or moved in generateContest
    // changes what the later draws give, and with them the contest that a seed stands for.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. n must be above zero, as the remainder is taken by it.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

// The order of the rows in kCountries matters: RegionOfOtherCountry takes the first region of the
// next row, the last row going round to the first. No row's first code is found in the row before
// it, which keeps that region foreign.
struct CountryPlan {
    const char* prefix;
    std::vector<std::string> regions;
};

// The region codes that the NRAU list and the organisers' robot both give each country.
const std::array<CountryPlan, 8> kCountries = {{
    {"OH", {"KE", "LA", "PP", "EK", "KL", "PH", "PS", "EP", "KP", "PM", "ES", "KT", "PK", "UU",
            "KU", "PO", "VA"}},
    {"SM", {"BL", "DA", "GA", "GO", "HA", "JL", "JO", "KA", "KR", "NB", "OG", "OR", "SE", "SL",
            "SO", "UP", "VB", "VD", "VL", "VM"}},
    {"LA", {"OS", "RL", "TE", "TR", "NO", "FI", "HO", "VF"}},
    {"OZ", {"BH", "FA", "GR", "KH", "NJ", "RO", "SJ", "VJ", "VS"}},
    {"ES", {"HM", "JR", "PU", "TL", "HR", "LN", "RP", "VC", "IV", "LV", "SR", "VO", "JG", "PL",
            "TA", "VP"}},
    {"YL", {"AI", "GU", "LU", "SD", "AU", "JE", "MD", "TS", "BA", "JP", "OE", "TU", "BV", "KG",
            "PR", "VE", "CE", "KV", "RE", "VK", "DG", "LI", "RR", "VR", "DO", "LM"}},
    {"LY", {"AT", "KN", "SI", "UT", "KD", "MM", "SU", "VU", "KI", "PA", "TG", "VV", "KM", "PN",
            "TI"}},
    {"TF", {"IS"}},
}};

// Four letters of A to W, (a, b, a+b, a+2b) mod 23: any two suffixes differ in three places at
// least, so no two stations' calls are near each other. A busted call puts an X, Y or Z in one
// place and stays three edits from every other station.
std::string suffix(int index) {
    // Index 24 gives a = 1 and b = 1, so the letters are 1, 1, 2 and 3: BBCD. The pairs (a, b)
    // start again after 23 * 23 = 529 indices, so the distance between suffixes holds for up to
    // 529 stations.
    const int a = index % 23;
    const int b = (index / 23) % 23;
    const int letters[4] = {a, b, (a + b) % 23, (a + 2 * b) % 23};
    std::string text;
    for (int letter : letters) {
        text += static_cast<char>('A' + letter);
    }
    return text;
}

struct Station {
    std::string call;
    int country = 0;
    std::string region;
    bool sendsLog = false;
};

// The values are drawn by number: 1 to 9, NotLoggedByOther to AfterHours, are for contacts between
// two logs. A new mistake of that kind belongs before RegionOfOtherCountry, and the range of the
// draw must grow with it.
enum class Mistake {
    None,
    NotLoggedByOther,
    BustedCall,
    WrongSerial,
    WrongRegion,
    WrongReport,
    TimeOff,
    OutsideSegment,
    Dupe,
    AfterHours,
    RegionOfOtherCountry,  // a station without log given another country's region
};

// The contact as b has it. What a got wrong is kept beside it and goes into a's line only when
// that is written, so b's line can be made from the same event unspoilt.
struct Event {
    int a = 0, b = 0;
    int band = 0;  // 0: 80 m, 1: 40 m
    int minute = 0;
    int kHz = 0;
    Mistake mistake = Mistake::None;
    int shift = 0;      // TimeOff: a's time later by this; Dupe: the repeat this much later
    std::string busted;  // BustedCall: what a logged for b
    std::string region;  // WrongRegion, RegionOfOtherCountry: what a copied
};

// The call in worked is the one written in the line, so for a busted call it is the wrong one. The
// event number leads back to the planted mistake.
struct Line {
    int minute;
    int event;
    int repeat;  // 1 for a dupe's repeat
    std::string text;
    ExpectedQso expected;
    std::string worked;
    bool pendingWithoutLog = false;  // outcome decided once every log is made
};

std::string qsoText(int kHz, int minute, const std::string& own, const std::string& sentReport,
                    int sentSerial, const std::string& sentRegion, const std::string& worked,
                    const std::string& rcvdReport, int rcvdSerial, const std::string& rcvdRegion) {
    char buffer[160];
    // Minutes count from 0900: minute 67 becomes 1007, and minute 124, after the end, 1104.
    // Serials have at least three digits, so 7 is written 007.
    std::snprintf(buffer, sizeof buffer,
                  "QSO: %5d CW 2022-01-09 %02d%02d %-13s %s %03d %s %-13s %s %03d %s", kHz,
                  9 + minute / 60, minute % 60, own.c_str(), sentReport.c_str(), sentSerial,
                  sentRegion.c_str(), worked.c_str(), rcvdReport.c_str(), rcvdSerial,
                  rcvdRegion.c_str());
    return buffer;
}

}  // namespace

GeneratedContest generateContest(const ContestPlan& plan) {
    Random random(plan.seed);
    const int stationCount = plan.logsSent + plan.stationsWithoutLog;
    std::vector<Station> stations(static_cast<std::size_t>(stationCount));
    for (int i = 0; i < stationCount; ++i) {
        Station& s = stations[static_cast<std::size_t>(i)];
        s.country = i % static_cast<int>(kCountries.size());
        const CountryPlan& country = kCountries[static_cast<std::size_t>(s.country)];
        // Station 9 is in row 1, SM, gets the digit 2 from 9 / 8 = 1, and the suffix JAJJ:
        // SM2JAJJ. Prefix and digit repeat after 72 stations and the suffix after 529, so the same
        // whole call comes back only after 72 * 529 = 38088.
        s.call = std::string(country.prefix) + static_cast<char>('1' + (i / 8) % 9) + suffix(i);
        s.region = country.regions[static_cast<std::size_t>(
            random.below(static_cast<int>(country.regions.size())))];
        // The stations that send a log hold the first numbers, so a station's number is also its
        // place in lines further down.
        s.sendsLog = i < plan.logsSent;
    }
    auto station = [&](int i) -> Station& { return stations[static_cast<std::size_t>(i)]; };
    // A third of the stations without log, 13 of the default 40, get 70 % of the contacts meant
    // for such stations and a share of the rest. This helps them to the ten QSOs that make them
    // count, while the others stay rarer.
    const int popularWithoutLog = std::max(1, plan.stationsWithoutLog / 3);

    std::vector<Event> events;
    std::set<std::tuple<int, int, int>> worked;
    // A contact between two logs fills a line in both, one with a station without log only a
    // single line, so a little over half an event is needed for each line wanted: 300 logs of 60
    // QSOs give 10800 events.
    const long target = static_cast<long>(plan.logsSent) * plan.qsosPerLog * 6 / 10;
    // The limit on attempts ends the loop when the plan has too few pairs to reach the target: two
    // logs and no other station allow only two events, one on each band.
    for (long attempt = 0; static_cast<long>(events.size()) < target && attempt < target * 4;
         ++attempt) {
        Event e;
        e.a = random.below(plan.logsSent);
        if (plan.stationsWithoutLog > 0 && random.below(100) < 15) {
            e.b = plan.logsSent + (random.below(100) < 70 ? random.below(popularWithoutLog)
                                                         : random.below(plan.stationsWithoutLog));
        } else {
            e.b = random.below(plan.logsSent);
        }
        e.band = random.below(2);
        // The lower number goes first, so b working a is the same pair as a working b. A pair
        // meets once on a band at most, which leaves the planted repeats as the only dupes.
        if (e.a == e.b || !worked.insert({std::min(e.a, e.b), std::max(e.a, e.b), e.band}).second) {
            continue;
        }
        e.minute = random.below(120);
        e.kHz = (e.band == 0 ? 3510 : 7010) + random.below(51);
        const Station& b = station(e.b);
        if (b.sendsLog && random.below(100) < plan.mistakePercent) {
            e.mistake = static_cast<Mistake>(1 + random.below(9));
        } else if (!b.sendsLog && e.b - plan.logsSent < popularWithoutLog && random.below(100) < 5) {
            // Only the often worked stations get this mistake, because a wrong region shows in the
            // outcome only when the station's call counts.
            e.mistake = Mistake::RegionOfOtherCountry;
        }
        switch (e.mistake) {
            case Mistake::BustedCall: {
                std::string call = b.call;
                // Counts back from the last letter, so the change falls in the four letters of the
                // suffix: OH1AAAA may become OH1AAXA. A suffix has no letter after W, so the call
                // does change.
                const std::size_t place = call.size() - 1 - static_cast<std::size_t>(random.below(4));
                call[place] = static_cast<char>('X' + random.below(3));
                e.busted = call;
                break;
            }
            case Mistake::WrongRegion: {
                const auto& regions = kCountries[static_cast<std::size_t>(b.country)].regions;
                // TF has a single region, and the loop below would not end looking for another. A
                // wrong serial is planted instead.
                if (regions.size() < 2) {
                    e.mistake = Mistake::WrongSerial;
                    break;
                }
                do {
                    e.region = regions[static_cast<std::size_t>(
                        random.below(static_cast<int>(regions.size())))];
                } while (e.region == b.region);
                break;
            }
            case Mistake::RegionOfOtherCountry: {
                const auto& other =
                    kCountries[static_cast<std::size_t>((b.country + 1) % kCountries.size())];
                e.region = other.regions.front();
                break;
            }
            case Mistake::TimeOff:
                // The shift is 8 to 12 minutes, and the minute is drawn again so that a's later
                // time is 119 at most. Otherwise the line could fall after the contest and be zero
                // by the rules instead.
                e.shift = 8 + random.below(5);
                e.minute = random.below(120 - e.shift);
                break;
            case Mistake::Dupe:
                // The first contact is at minute 79 at the latest and the repeat at most 39 later,
                // at 118, so the repeat scores zero as a dupe and not for its time.
                e.minute = random.below(80);
                e.shift = 20 + random.below(20);
                break;
            case Mistake::AfterHours:
                e.minute = 120 + random.below(5);
                break;
            default:
                break;
        }
        events.push_back(std::move(e));
    }

    // Serial numbers in each station's own time order, a dupe's repeat numbered too.
    struct Sent {
        int minute;
        int event;
        int repeat;
    };
    std::vector<std::vector<Sent>> sends(static_cast<std::size_t>(stationCount));
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        const Event& e = events[static_cast<std::size_t>(i)];
        // A station numbers its QSOs by its own clock, so a's shifted time decides the serial.
        // With the true time the numbers in a's log would not rise with its times.
        const int aMinute = e.mistake == Mistake::TimeOff ? e.minute + e.shift : e.minute;
        sends[static_cast<std::size_t>(e.a)].push_back({aMinute, i, 0});
        if (e.mistake == Mistake::Dupe) {
            sends[static_cast<std::size_t>(e.a)].push_back({e.minute + e.shift, i, 1});
        }
        // b gives a number even when it sends no log or leaves the QSO out of it, since a has
        // copied that number. In the second case b's log shows a gap. A dupe's repeat takes no new
        // number from b.
        sends[static_cast<std::size_t>(e.b)].push_back({e.minute, i, 0});
    }
    std::vector<std::array<int, 2>> serialOfA(events.size()), serialOfB(events.size());
    for (int s = 0; s < stationCount; ++s) {
        auto& list = sends[static_cast<std::size_t>(s)];
        // No two entries are equal in all three values, so the order does not depend on how a
        // library's sort treats ties, and the serials come out the same everywhere.
        std::sort(list.begin(), list.end(), [](const Sent& x, const Sent& y) {
            return std::tie(x.minute, x.event, x.repeat) < std::tie(y.minute, y.event, y.repeat);
        });
        for (int n = 0; n < static_cast<int>(list.size()); ++n) {
            const Sent& sent = list[static_cast<std::size_t>(n)];
            const Event& e = events[static_cast<std::size_t>(sent.event)];
            auto& serials = e.a == s ? serialOfA : serialOfB;
            serials[static_cast<std::size_t>(sent.event)][static_cast<std::size_t>(sent.repeat)] =
                n + 1;
        }
    }

    std::vector<std::vector<Line>> lines(static_cast<std::size_t>(plan.logsSent));
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        const Event& e = events[static_cast<std::size_t>(i)];
        const Station& a = station(e.a);
        const Station& b = station(e.b);
        const int aSerial = serialOfA[static_cast<std::size_t>(i)][0];
        const int bSerial = serialOfB[static_cast<std::size_t>(i)][0];
        // a's line.
        int aMinute = e.minute;
        // The values start out as a correct copy of what b sent, and the switch below spoils the
        // one that the mistake names. Both outcomes start as Confirmed, so a case sets only those
        // that change.
        int aKHz = e.kHz;
        std::string aWorked = b.call;
        std::string rcvdReport = "599";
        int rcvdSerial = bSerial;
        std::string rcvdRegion = b.region;
        ExpectedQso aExpected(QsoOutcome::Confirmed);
        ExpectedQso bExpected(QsoOutcome::Confirmed);
        switch (e.mistake) {
            case Mistake::None: break;
            case Mistake::NotLoggedByOther: aExpected = ExpectedQso(QsoOutcome::NotInLog); break;
            case Mistake::BustedCall:
                aWorked = e.busted;
                aExpected = ExpectedQso(QsoOutcome::BustedCall, 0, b.call);
                bExpected = ExpectedQso(QsoOutcome::CallCopiedWrong);
                break;
            case Mistake::WrongSerial:
                rcvdSerial = bSerial + 1;
                aExpected = ExpectedQso(QsoOutcome::WrongExchange, kSerialWrong);
                break;
            case Mistake::WrongRegion:
                rcvdRegion = e.region;
                aExpected = ExpectedQso(QsoOutcome::WrongExchange, kRegionWrong);
                break;
            case Mistake::WrongReport:
                rcvdReport = "579";
                aExpected = ExpectedQso(QsoOutcome::WrongExchange, kReportWrong);
                break;
            case Mistake::TimeOff:
                aMinute += e.shift;
                aExpected = ExpectedQso(QsoOutcome::TimeOff);
                bExpected = ExpectedQso(QsoOutcome::TimeOff);
                break;
            case Mistake::OutsideSegment:
                // Only a's line moves out of the segment. b's keeps the event's frequency and
                // stays Confirmed.
                aKHz = e.band == 0 ? 3600 : 7100;
                aExpected = ExpectedQso(QsoOutcome::ZeroByRules);
                break;
            case Mistake::Dupe: break;
            case Mistake::AfterHours:
                aExpected = ExpectedQso(QsoOutcome::ZeroByRules);
                bExpected = ExpectedQso(QsoOutcome::ZeroByRules);
                break;
            case Mistake::RegionOfOtherCountry: rcvdRegion = e.region; break;
        }
        const bool withoutLog = !b.sendsLog;
        lines[static_cast<std::size_t>(e.a)].push_back(
            {aMinute, i, 0,
             qsoText(aKHz, aMinute, a.call, "599", aSerial, a.region, aWorked, rcvdReport,
                     rcvdSerial, rcvdRegion),
             aExpected, aWorked, withoutLog});
        if (e.mistake == Mistake::Dupe) {
            const int repeatMinute = e.minute + e.shift;
            // The repeat carries a's second serial but b's first one again, and only a logs it.
            // The first contact stays Confirmed in both logs.
            lines[static_cast<std::size_t>(e.a)].push_back(
                {repeatMinute, i, 1,
                 qsoText(e.kHz, repeatMinute, a.call, "599",
                         serialOfA[static_cast<std::size_t>(i)][1], a.region, b.call, "599",
                         bSerial, b.region),
                 ExpectedQso(QsoOutcome::ZeroByRules), b.call, false});
        }
        if (b.sendsLog && e.mistake != Mistake::NotLoggedByOther) {
            lines[static_cast<std::size_t>(e.b)].push_back(
                {e.minute, i, 0,
                 qsoText(e.kHz, e.minute, b.call, "599", bSerial, b.region, a.call, "599",
                         aSerial, a.region),
                 bExpected, a.call, false});
        }
    }

    // A station without log counts where its call is in ten QSOs of the logs.
    std::map<std::string, int> qsosWith;
    // Counts the calls as written, in all logs together, so it must come after the last line is
    // made and before any waiting outcome is decided.
    for (const auto& log : lines) {
        for (const Line& line : log) {
            ++qsosWith[line.worked];
        }
    }

    GeneratedContest contest;
    for (int s = 0; s < plan.logsSent; ++s) {
        const Station& st = station(s);
        auto& log = lines[static_cast<std::size_t>(s)];
        // The same order as for the serials, so the numbers a station sent rise down its log.
        std::sort(log.begin(), log.end(), [](const Line& x, const Line& y) {
            return std::tie(x.minute, x.event, x.repeat) < std::tie(y.minute, y.event, y.repeat);
        });
        GeneratedLog out;
        out.callsign = st.call;
        out.fileName = st.call + ".txt";
        // The check for CHECKLOG comes first and wins where both fit: station 190 leaves 5 by 37
        // and 3 by 11, and is a CHECKLOG.
        const char* op = s % 37 == 5 ? "CHECKLOG" : s % 11 == 3 ? "MULTI-OP" : "SINGLE-OP";
        out.text = "START-OF-LOG: 3.0\r\nCONTEST: NRAU-BALTIC-CW\r\nCALLSIGN: " + st.call +
                   "\r\nCATEGORY-OPERATOR: " + op + "\r\nCATEGORY-POWER: " +
                   (s % 3 == 0 ? "HIGH" : "LOW") + "\r\nCREATED-BY: Kobalog test contest\r\n";
        for (Line& line : log) {
            if (line.pendingWithoutLog) {
                const bool counted = qsosWith[line.worked] >= 10;
                const bool otherCountry = line.text.find(' ' + line.worked + ' ') != std::string::npos &&
                                          line.expected.outcome == QsoOutcome::Confirmed &&
                                          events[static_cast<std::size_t>(line.event)].mistake ==
                                              Mistake::RegionOfOtherCountry;
                // Too few QSOs outweigh a wrong region: with nine lines for the call the outcome
                // is NoLogNotCounted whatever region was copied, with ten the region decides.
                line.expected = ExpectedQso(!counted       ? QsoOutcome::NoLogNotCounted
                                            : otherCountry ? QsoOutcome::NoLogWrongRegion
                                                           : QsoOutcome::NoLogCounted);
            }
            out.text += line.text + "\r\n";
            // Added in step with the line's text, so the n-th outcome belongs to the n-th QSO line
            // of the file.
            out.expected.push_back(line.expected);
            ++contest.qsoLines;
        }
        out.text += "END-OF-LOG:\r\n";
        contest.logs.push_back(std::move(out));
    }
    return contest;
}

void writeContest(const GeneratedContest& contest, const std::string& folder) {
    std::filesystem::create_directories(folder);
    for (const GeneratedLog& log : contest.logs) {
        // Binary mode keeps the CR LF already in the text. In text mode Windows would write a
        // second CR before each LF. A file of the same name is replaced, while others in the
        // folder stay.
        std::ofstream file(std::filesystem::path(folder) / log.fileName, std::ios::binary);
        file << log.text;
    }
}

}  // namespace kobalog::contest
