/*
 * Turns a finished CrossCheckResult into lines of English text, CSV and HTML; nothing here changes
 * the result or scores a QSO again. Entrants are passed around as indexes into result.entrants,
 * and logOf leads from such an index to the log whose cells and QSO lines are quoted.
 * resultsCategory builds the group name by which ranking, tables and summary sort the entrants.
 * The builders return their lines without touching the disk; writeCrossCheckFiles calls them in
 * turn and hands each result to the writer.
 */
#include "crosscheck/crosscheck_reports.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "contest/contests.h"
#include "formats/file_names.h"
#include "text/file_path.h"
#include "text/text.h"

namespace kobalog {

namespace {

// Any mode other than Cw reads as SSB. The text goes into group names, the CSV and the names of
// the report files, so a change here renames groups and files too.
std::string modeName(Mode mode) {
    return mode == Mode::Cw ? "CW" : "SSB";
}

// Two numberings meet here: `entrant` counts in result.entrants, and the `log` field found there
// counts in result.received.logs. Neither index is checked, so the caller must pass one within
// range. The reference points into `result` and lives no longer than it.
const ReceivedLog& logOf(const CrossCheckResult& result, int entrant) {
    return result.received.logs[static_cast<std::size_t>(
        result.entrants[static_cast<std::size_t>(entrant)].log)];
}

// Only exactly 1 takes the singular: 1 gives "1 point", 0 gives "0 points".
std::string pointsText(std::int32_t points) {
    return std::to_string(points) + (points == 1 ? " point" : " points");
}

// Trims the cell and nothing more: no digits are checked or rearranged, so a damaged time is shown
// as it stands in the log.
std::string hhmm(std::string_view timeCell) {
    return std::string(trimmedView(timeCell));
}

// Quotes a field only when a comma, quote or line break in it would otherwise split the column or
// the row; other text goes out unchanged. The text A"B,C comes out as "A""B,C".
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        // A quote within a quoted field is written twice, or a reader would take it for the
        // field's end.
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// Goes over the input once and appends to a separate string, so the ampersand of an entity just
// written is not escaped a second time.
std::string htmlText(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// The text for a QSO of outcome ZeroByRules. zeroReason has Dupe as its default, so it says
// something only for that outcome, and relatedRow only for a dupe.
std::string zeroReasonText(const CheckedQso& qso) {
    switch (qso.zeroReason) {
        case ZeroPointReason::Dupe:
            // Rows count from 0 in the sheet and from 1 in the text: relatedRow 4 is told as row
            // 5.
            return "dupe (first QSO in row " + std::to_string(qso.relatedRow + 1) + ")";
        case ZeroPointReason::OutsideNrau: return "station outside the NRAU countries";
        case ZeroPointReason::OutsideSegments: return "frequency outside the contest's segments";
        case ZeroPointReason::OutsideHours: return "time outside the contest's hours";
        case ZeroPointReason::AfterContest: return "time after the contest's end";
        case ZeroPointReason::TimeNotHhmm: return "time not HHMM (a damaged QSO line)";
    }
    // Reached only by a reason without a case above; the QSO's sentence then ends after its
    // points.
    return {};
}

// The share with one decimal, so 1 of 3 gives "33.3 %". An empty contest has a whole of 0 and
// gives "0.0 %" instead of a division by zero.
std::string percent(std::uint64_t part, std::uint64_t whole) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f %%",
                  whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return buffer;
}

// `right` sets the text against the right edge, with the spaces in front, as suits numbers: "42"
// at width 9 gets seven spaces before it. Text as long as the width or longer is returned whole,
// so a large number pushes the columns out of line but loses no digit.
std::string padded(std::string text, std::size_t width, bool right = true) {
    if (text.size() < width) {
        text.insert(right ? 0 : text.size(), width - text.size(), ' ');
    }
    return text;
}

}  // namespace

// This string is the key of a group: rankedEntrants compares it exactly, and it also becomes the
// heading of the HTML page and part of the file names.
std::string resultsCategory(const CrossCheckResult& result, int entrant) {
    const ReceivedLog& log = logOf(result, entrant);
    return modeName(log.mode) + " " + log.category;
}

std::vector<std::string> resultsCategories(const CrossCheckResult& result) {
    // The set drops repeated names and keeps them sorted. Names come from the entrants alone, so
    // every group has at least one.
    std::set<std::string> names;
    for (int i = 0; i < static_cast<int>(result.entrants.size()); ++i) {
        names.insert(resultsCategory(result, i));
    }
    return {names.begin(), names.end()};
}

// The numbers returned are indexes into result.entrants, to be passed on to logOf and the report
// functions, not indexes into received.logs.
std::vector<int> rankedEntrants(const CrossCheckResult& result, const std::string& category) {
    std::vector<int> ranked;
    for (int i = 0; i < static_cast<int>(result.entrants.size()); ++i) {
        if (category.empty() || resultsCategory(result, i) == category) {
            ranked.push_back(i);
        }
    }
    // Higher score first, equal scores by call. The sort is stable, so two entrants alike in both
    // stay in the order of result.entrants and the output is the same on each run.
    std::stable_sort(ranked.begin(), ranked.end(), [&](int a, int b) {
        const auto& x = result.entrants[static_cast<std::size_t>(a)];
        const auto& y = result.entrants[static_cast<std::size_t>(b)];
        if (x.checked.score != y.checked.score) {
            return x.checked.score > y.checked.score;
        }
        return logOf(result, a).callsign < logOf(result, b).callsign;
    });
    return ranked;
}

// `qso` must be one of this entrant's own, as its row is read from this entrant's sheet. Each
// sentence starts with the points, then says what the outcome means, filled in from the fields
// that outcome sets.
std::string outcomeText(const CrossCheckResult& result, int entrant, const CheckedQso& qso) {
    const ReceivedLog& log = logOf(result, entrant);
    const std::string points = pointsText(qso.points) + ": ";
    // A line whose frequency is no number has row -1 and no cell to read, so the call stays empty;
    // its sentence does not use it.
    const std::string worked =
        qso.row >= 0 ? toCapitals(trimmedView(log.sheet.cell(kColWorkedCall, qso.row))) : "";
    // Null when no other log was matched. The outcomes WrongExchange, CallCopiedWrong and TimeOff
    // read the other sheet without a further test, so a QSO with one of them must carry both
    // otherLog and otherRow.
    const ReceivedLog* other =
        qso.otherLog >= 0 ? &result.received.logs[static_cast<std::size_t>(qso.otherLog)] : nullptr;
    // What the other station sent is read from its own log, at the row matched with this QSO.
    auto theirCell = [&](int column) {
        return std::string(trimmedView(other->sheet.cell(column, qso.otherRow)));
    };
    auto myCell = [&](int column) {
        return std::string(trimmedView(log.sheet.cell(column, qso.row)));
    };
    switch (qso.outcome) {
        case QsoOutcome::Confirmed: return points + "confirmed by " + worked + "'s log";
        case QsoOutcome::WrongExchange: {
            std::string text = points + "received exchange copied wrong:";
            // The bits are tested one by one, as several fields may be wrong in one QSO. With
            // wrongFields 3, report and number are both told, each with the value received here
            // and the one the other log says was sent.
            if (qso.wrongFields & kReportWrong) {
                text += " report " + myCell(kColRcvdReport) + ", sent " + theirCell(kColSentReport) + ";";
            }
            if (qso.wrongFields & kSerialWrong) {
                text += " number " + myCell(kColRcvdSerial) + ", sent " + theirCell(kColSentSerial) + ";";
            }
            if (qso.wrongFields & kRegionWrong) {
                text += " region " + myCell(kColRcvdRegion) + ", sent " + theirCell(kColSentRegion) + ";";
            }
            // Each field's part ends in a semicolon, and the last one is dropped here. With no bit
            // set it is the colon after "wrong" that goes, so the sentence still ends cleanly.
            text.pop_back();
            if (!qso.multiplier) {
                text += " (no multiplier)";
            }
            return text;
        }
        case QsoOutcome::IncompleteExchange:
            return points + "the sent or received exchange lacks its report, number or region";
        case QsoOutcome::NotInLog:
            return points + "not in " + worked + "'s log (NIL)";
        // Here `worked` did send a log, and otherCall is the near call that it holds in place of
        // the entrant's own.
        case QsoOutcome::CallCopiedWrong:
            return points + "not in " + worked + "'s log (NIL): " + worked + " logged " +
                   qso.otherCall + " at " + hhmm(other->sheet.cell(kColTime, qso.otherRow)) +
                   ", your call copied wrong";
        // The reverse of the case above: the entrant's logged call is the wrong one, and otherCall
        // is the right call, whose log has the QSO.
        case QsoOutcome::BustedCall:
            return points + "busted call: " + worked + " is wrong, " + qso.otherCall +
                   "'s log holds this QSO";
        case QsoOutcome::TimeOff:
            return points + "time differs by more than " +
                   std::to_string(result.toleranceMinutes) + " minutes from " + worked +
                   "'s log (" + hhmm(other->sheet.cell(kColTime, qso.otherRow)) + ")";
        // otherCall is optional for this outcome. When set, it names a near station whose log has
        // a QSO with the entrant, told as a hint while the QSO still counts.
        case QsoOutcome::NoLogCounted:
            return points + "no log from " + worked + ", counted: in " +
                   std::to_string(qso.qsosWithStation) + " QSOs of the logs received" +
                   (qso.otherCall.empty() ? "" : "; " + qso.otherCall + "'s log holds a QSO with you then");
        case QsoOutcome::NoLogNotCounted:
            return points + "no log from " + worked + ", in " +
                   std::to_string(qso.qsosWithStation) + " QSOs of the logs received" +
                   (qso.unique ? " (unique: in no other log)" : "");
        case QsoOutcome::NoLogWrongRegion:
            return points + "no log from " + worked + ", and its region " +
                   myCell(kColRcvdRegion) + " is not of its country";
        case QsoOutcome::ZeroByRules: return points + zeroReasonText(qso);
        case QsoOutcome::FrequencyNotNumber: return points + "the frequency is no number";
    }
    return {};
}

// The lines come in a fixed order: heading, claimed against checked, counts, the QSOs with their
// reasons, the uniques, and the rules last. Each QSO's reason comes from outcomeText, so the
// report and other users of that sentence agree.
std::vector<std::string> entrantReport(const CrossCheckResult& result, int entrant) {
    const EntrantResult& e = result.entrants[static_cast<std::size_t>(entrant)];
    const ReceivedLog& log = logOf(result, entrant);
    std::vector<std::string> lines;
    lines.push_back("Cross-check report for " + log.callsign + ", " + trim(log.contest) + " " +
                    modeName(log.mode) + ", " + log.category);
    lines.push_back("Log file: " + log.fileName);
    lines.push_back("Checked against " + std::to_string(result.entrants.size()) +
                    " logs; the times of a QSO in two logs may differ by " +
                    std::to_string(result.toleranceMinutes) + " minutes.");
    lines.push_back("");
    // A label of 18 characters and two numbers of 9 make each row 36 wide. The header row below
    // uses the same widths, and a label longer than 18 would shift its numbers.
    auto row = [&](const char* label, std::int64_t claimed, std::int64_t checked) {
        lines.push_back(padded(label, 18, false) + padded(std::to_string(claimed), 9) +
                        padded(std::to_string(checked), 9));
    };
    lines.push_back(padded("", 18, false) + padded("Claimed", 9) + padded("Checked", 9));
    row("QSOs 80 m", e.claimed.qsos80, e.checked.qsos80);
    row("QSOs 40 m", e.claimed.qsos40, e.checked.qsos40);
    row("Points 80 m", e.claimed.points80, e.checked.points80);
    row("Points 40 m", e.claimed.points40, e.checked.points40);
    row("Multipliers 80 m", e.claimed.mults80, e.checked.mults80);
    row("Multipliers 40 m", e.claimed.mults40, e.checked.mults40);
    row("Score", e.claimed.score, e.checked.score);
    lines.push_back("");
    lines.push_back("Confirmed " + std::to_string(e.confirmed) + ", not in log " +
                    std::to_string(e.notInLog) + ", busted calls " + std::to_string(e.busted) +
                    ", exchanges copied wrong " + std::to_string(e.wrongExchange) +
                    ", times off " + std::to_string(e.timeOff) + ", stations without log " +
                    std::to_string(e.withoutLog) + ", zero by the rules " +
                    std::to_string(e.zeroByRules) + ".");
    lines.push_back("Claimed QSOs count every QSO line; checked QSOs only those that score.");
    lines.push_back("");
    lines.push_back("QSOs that lost points:");
    // Counts the lines without a row met so far. Such QSOs have no row to be looked up by, so the
    // first is paired with the first entry of qsosLeftOut, the second with the second; both lists
    // must therefore keep the same order.
    std::size_t leftOut = 0;
    bool any = false;
    for (const CheckedQso& qso : e.qsos) {
        const bool lost = qso.outcome != QsoOutcome::Confirmed;
        if (!lost) {
            continue;
        }
        any = true;
        if (qso.row < 0) {
            lines.push_back(leftOut < log.qsosLeftOut.size() ? log.qsosLeftOut[leftOut++] : "QSO:");
        } else {
            // The original line is found by its row field, not by its position in log.qsos. When
            // there is none, a bare "QSO:" stands in, so the reason below it still has a line to
            // follow.
            const auto found = std::find_if(log.qsos.begin(), log.qsos.end(),
                                            [&](const ReceivedQso& q) { return q.row == qso.row; });
            lines.push_back(found != log.qsos.end() ? found->line : "QSO:");
        }
        lines.push_back("    " + outcomeText(result, entrant, qso));
        // The other log's line is shown under the reason where a QSO was found there. NoLogCounted
        // is left out: its otherLog may name only a near station, which the sentence already
        // mentions.
        if (qso.otherLog >= 0 && qso.otherRow >= 0 && qso.outcome != QsoOutcome::NoLogCounted) {
            const ReceivedLog& other = result.received.logs[static_cast<std::size_t>(qso.otherLog)];
            const auto theirs =
                std::find_if(other.qsos.begin(), other.qsos.end(),
                             [&](const ReceivedQso& q) { return q.row == qso.otherRow; });
            if (theirs != other.qsos.end()) {
                lines.push_back("    " + other.callsign + "'s log: " + theirs->line);
            }
        }
    }
    if (!any) {
        lines.push_back("    none");
    }
    // A second pass over all QSOs, as a unique call is listed whatever its outcome. Only QSOs with
    // a row have a call cell to read.
    std::vector<std::string> uniques;
    for (const CheckedQso& qso : e.qsos) {
        if (qso.unique && qso.row >= 0) {
            uniques.push_back(toCapitals(trimmedView(log.sheet.cell(kColWorkedCall, qso.row))));
        }
    }
    if (!uniques.empty()) {
        lines.push_back("");
        std::string line = "Calls in no other log (uniques, told apart; the score follows the "
                           "rule for stations without log):";
        for (const std::string& call : uniques) {
            line += " " + call;
        }
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back(e.rulesLine);
    if (!result.countriesChecked) {
        lines.push_back("No country file was at hand: the countries of the calls were not checked.");
    }
    return lines;
}

// An empty `category` lists the entrants of all groups in one table. The header has 28 columns and
// the fields are added below in the same order, so a new column must go in at the same place in
// both.
std::vector<std::string> resultsCsv(const CrossCheckResult& result, const std::string& category) {
    std::vector<std::string> lines = {
        "RANK,CALL,MODE,CATEGORY,REGION,CLAIMED_QSOS,CLAIMED_POINTS,CLAIMED_MULTS,CLAIMED_SCORE,"
        "QSOS_80M,QSOS_40M,POINTS_80M,POINTS_40M,MULTS_80M,MULTS_40M,QSOS,POINTS,MULTS,SCORE,"
        "CONFIRMED,NIL,BUSTED,WRONG_EXCHANGE,TIME_OFF,NO_LOG,ZERO_BY_RULES,UNIQUES,FILE"};
    int rank = 0;
    for (int i : rankedEntrants(result, category)) {
        const EntrantResult& e = result.entrants[static_cast<std::size_t>(i)];
        const ReceivedLog& log = logOf(result, i);
        std::string line;
        // Puts the comma before the field, which is why the rank is assigned to `line` first,
        // without one. Text and numbers both pass through csvField, so a comma in a file name or
        // category stays within its column.
        auto add = [&](const std::string& field) {
            line += ',';
            line += csvField(field);
        };
        auto number = [&](std::int64_t value) { add(std::to_string(value)); };
        // The rank is the place in this list: it starts at 1 for each table, so an entrant may be
        // 5th in the table of all and 1st in its group.
        line = std::to_string(++rank);
        add(log.callsign);
        add(modeName(log.mode));
        add(log.category);
        add(log.sentRegion);
        number(e.claimed.qsos());
        number(e.claimed.points());
        number(e.claimed.mults());
        number(e.claimed.score);
        number(e.checked.qsos80);
        number(e.checked.qsos40);
        number(e.checked.points80);
        number(e.checked.points40);
        number(e.checked.mults80);
        number(e.checked.mults40);
        number(e.checked.qsos());
        number(e.checked.points());
        number(e.checked.mults());
        number(e.checked.score);
        number(e.confirmed);
        number(e.notInLog);
        number(e.busted);
        number(e.wrongExchange);
        number(e.timeOff);
        number(e.withoutLog);
        number(e.zeroByRules);
        number(e.uniques);
        add(log.fileName);
        lines.push_back(std::move(line));
    }
    return lines;
}

// The page declares windows-1252, so the lines must be written in that encoding for letters beyond
// ASCII to show right. The twelve headings and the cells of each row follow the same order.
std::vector<std::string> resultsHtml(const CrossCheckResult& result, const std::string& category) {
    std::vector<std::string> lines = {
        "<!DOCTYPE html>",
        "<html><head><meta charset=\"windows-1252\"><title>" + htmlText(category) +
            "</title>",
        "<style>table{border-collapse:collapse}td,th{padding:2px 8px;border-bottom:1px solid "
        "#ccc}td.n{text-align:right}</style></head><body>",
        "<h1>" + htmlText(category) + "</h1>",
        "<table><tr><th>Rank</th><th>Call</th><th>Region</th><th>Claimed QSOs</th><th>Claimed "
        "score</th><th>QSOs</th><th>Points</th><th>Multipliers</th><th>Score</th><th>NIL</th>"
        "<th>Busted</th><th>Wrong exchange</th></tr>"};
    int rank = 0;
    for (int i : rankedEntrants(result, category)) {
        const EntrantResult& e = result.entrants[static_cast<std::size_t>(i)];
        const ReceivedLog& log = logOf(result, i);
        // Numbers need no escaping and are set to the right by the class; text from the logs goes
        // through htmlText instead.
        auto cell = [](std::int64_t value) {
            return "<td class=\"n\">" + std::to_string(value) + "</td>";
        };
        lines.push_back("<tr>" + cell(++rank) + "<td>" + htmlText(log.callsign) + "</td><td>" +
                        htmlText(log.sentRegion) + "</td>" + cell(e.claimed.qsos()) +
                        cell(e.claimed.score) + cell(e.checked.qsos()) + cell(e.checked.points()) +
                        cell(e.checked.mults()) + cell(e.checked.score) + cell(e.notInLog) +
                        cell(e.busted) + cell(e.wrongExchange) + "</tr>");
    }
    lines.push_back("</table></body></html>");
    return lines;
}

// The error counts are summed over the entrants, while the QSOs and the confirmed ones are the
// totals already held in the result.
std::vector<std::string> contestSummary(const CrossCheckResult& result) {
    std::uint64_t notInLog = 0, busted = 0, wrong = 0, timeOff = 0, withoutLog = 0, uniques = 0;
    for (const EntrantResult& e : result.entrants) {
        notInLog += e.notInLog;
        busted += e.busted;
        wrong += e.wrongExchange;
        timeOff += e.timeOff;
        withoutLog += e.withoutLog;
        uniques += e.uniques;
    }
    // Files that could not be read as logs count as received too: 40 logs and 2 unread files give
    // 42 received.
    const std::size_t received = result.received.logs.size() + result.received.unread.size();
    std::vector<std::string> lines = {
        "Files received: " + std::to_string(received),
        "Logs checked: " + std::to_string(result.entrants.size()),
        "QSOs: " + std::to_string(result.qsos),
        "Confirmed: " + std::to_string(result.confirmed) + " (" +
            percent(result.confirmed, result.qsos) + ")",
        "Not in log: " + std::to_string(notInLog) + ", busted calls: " + std::to_string(busted) +
            ", exchanges copied wrong: " + std::to_string(wrong) +
            ", times off: " + std::to_string(timeOff) +
            ", QSOs with stations without log: " + std::to_string(withoutLog) +
            " (uniques: " + std::to_string(uniques) + ")",
    };
    for (const std::string& category : resultsCategories(result)) {
        lines.push_back(category + ": " + std::to_string(rankedEntrants(result, category).size()) +
                        " logs");
    }
    // The heading appears only when there is a file to list under it, each with the reason noted
    // when it was read.
    if (!result.received.unread.empty()) {
        lines.push_back("Files not checked:");
        for (const UnreadLog& unread : result.received.unread) {
            lines.push_back("    " + unread.fileName + ": " + unread.reason);
        }
    }
    return lines;
}

// The mode is part of the name so that a station's CW and SSB logs get separate reports.
std::string entrantReportName(const CrossCheckResult& result, int entrant) {
    const ReceivedLog& log = logOf(result, entrant);
    return portableFileName(log.callsign) + "_" + modeName(log.mode) + ".txt";
}

// An error thrown by the writer ends the whole run and passes to the caller; files written before
// it stay in the folder.
void writeCrossCheckFiles(const CrossCheckResult& result, const std::string& folder,
                          const TextFileWriter& writer) {
    const std::filesystem::path base = filePath(folder);
    writer.write(pathText(base / "summary.txt"), contestSummary(result));
    // Without a category this is the table of all entrants; the loop below writes one for each
    // group.
    writer.write(pathText(base / "results.csv"), resultsCsv(result));
    for (const std::string& category : resultsCategories(result)) {
        std::string name = portableFileName(category);
        // Group names hold spaces, at least the one after the mode. If portableFileName leaves "CW
        // SINGLE-OP LOW" as it is, the file becomes results_CW_SINGLE-OP_LOW.csv.
        std::replace(name.begin(), name.end(), ' ', '_');
        writer.write(pathText(base / filePath("results_" + name + ".csv")), resultsCsv(result, category));
        writer.write(pathText(base / filePath("results_" + name + ".html")),
                     resultsHtml(result, category));
    }
    const std::filesystem::path reports = base / "reports";
    std::error_code error;
    // The folder must be there before the first report is written into it. One left from an
    // earlier run is no error, and with the error_code a file system error does not throw here.
    std::filesystem::create_directories(reports, error);
    for (int i = 0; i < static_cast<int>(result.entrants.size()); ++i) {
        writer.write(pathText(reports / filePath(entrantReportName(result, i))), entrantReport(result, i));
    }
}

}  // namespace kobalog
