/*
 * Tests the wording of findings apart from any log: the catalogue of message templates, the link
 * from problems to messages, the filling of placeholders, the order of severities and the counts.
 * Code looks a message up by using its enum value as an index into the catalogue, so the first two
 * tests guard the order and completeness of the enum and the tables against each other.
 */
#include "check/findings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "check_test_support.h"

namespace kobalog {
namespace {

TEST(Findings, TheCatalogueListsEveryMessageOnceWithAWholeTemplate) {
    const auto catalogue = messageCatalogue();
    // Nothing stands after the last real message, so its value is their number; a message added
    // without a template fails here.
    ASSERT_EQ(catalogue.size(), static_cast<std::size_t>(FindingMessage::Nothing));
    std::set<std::string_view> templates;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const MessageTemplate& entry = catalogue[i];
        EXPECT_EQ(static_cast<std::size_t>(entry.id), i);
        EXPECT_EQ(englishTemplate(entry.id), entry.english);
        // The insert fails for a text already seen, so two messages with the same words are
        // caught.
        EXPECT_TRUE(templates.insert(entry.english).second) << entry.english;
        // Placeholders run %1..%9 without a gap, so that every argument is shown; a count shows
        // as %n, in the words for 1 too.
        for (std::size_t n = 1; n <= placeholdersOf(entry.english); ++n) {
            // Appended, not "%" + string: GCC 12 at -O3 reports a false -Wrestrict overlap.
            std::string placeholder = "%";
            // countAt counts from 0 and placeholders from 1: with countAt 1, the second
            // placeholder is looked for as %n and the first as %1.
            placeholder += n == entry.countAt + 1 ? "n" : std::to_string(n);
            EXPECT_NE(entry.english.find(placeholder), std::string_view::npos) << entry.english;
            if (entry.counted()) {
                EXPECT_NE(entry.englishOne.find(placeholder), std::string_view::npos)
                    << entry.englishOne;
            }
        }
    }
    EXPECT_TRUE(englishTemplate(FindingMessage::Nothing).empty());
}

TEST(Findings, EachFindingMessageBelongsToExactlyOneProblem) {
    std::vector<int> owners(messageCatalogue().size(), 0);
    for (std::size_t p = 0; p < kProblemCount; ++p) {
        const auto problem = static_cast<Problem>(p);
        EXPECT_FALSE(messagesOf(problem).empty()) << p;
        for (FindingMessage message : messagesOf(problem)) {
            // Counts how many problems claim a message: 0 would be a message no problem uses, 2
            // one that cannot be traced back to its problem.
            ++owners[static_cast<std::size_t>(message)];
        }
    }
    for (std::size_t m = 0; m < owners.size(); ++m) {
        const auto message = static_cast<FindingMessage>(m);
        // The severities and the counts are the only sentences about no single problem.
        const bool aboutTheLog = message >= FindingMessage::SeverityError;
        // This relies on the enum's order: the messages from SeverityError on belong to no
        // problem, so a problem's message has to stand before it.
        EXPECT_EQ(owners[m], aboutTheLog ? 0 : 1) << englishTemplate(message);
    }
}

TEST(Findings, TemplatesAreFilledInOnePass) {
    const std::vector<std::string> arguments{"a%2", "b"};
    // The %2 that comes in with the first argument is left alone; filling one placeholder after
    // the other could turn it into b.
    EXPECT_EQ(fillTemplate("%2 then %1", arguments), "b then a%2");
    // A placeholder without its argument stays, as QString::arg leaves it.
    EXPECT_EQ(fillTemplate("%1 %3 100% %", arguments), "a%2 %3 100% %");
    EXPECT_EQ(englishText({FindingMessage::SentRegionNotOwn, {"KE", "PP"}}),
              "Sent region KE differs from your own region PP");
}

TEST(Findings, SeveritiesWeighInTheirOrder) {
    EXPECT_TRUE(isWorse(Severity::Error, Severity::Warning));
    EXPECT_TRUE(isWorse(Severity::Warning, Severity::Hint));
    EXPECT_FALSE(isWorse(Severity::Hint, Severity::Error));
    // Equal severities are not worse than each other, so the order is strict.
    EXPECT_FALSE(isWorse(Severity::Warning, Severity::Warning));
    EXPECT_EQ(severityName(Severity::Hint), "Hint");
}

TEST(Findings, CountsTakeTheSingularOfOneAndThePluralOfTheRest) {
    struct Case {
        int errors, warnings, hints;
        const char* text;
    };
    // Errors and warnings are both named as soon as one count is above zero, with the plural for
    // 0. Hints are named only when there are some.
    for (const Case& c : {
             Case{0, 0, 0, "Log clean"},
             Case{1, 1, 0, "1 error, 1 warning"},
             Case{1, 2, 0, "1 error, 2 warnings"},
             Case{2, 1, 0, "2 errors, 1 warning"},
             Case{0, 0, 1, "0 errors, 0 warnings, 1 hint"},
             Case{1, 1, 2, "1 error, 1 warning, 2 hints"},
             Case{1, 3, 1, "1 error, 3 warnings, 1 hint"},
             Case{5, 1, 1, "5 errors, 1 warning, 1 hint"},
         }) {
        EXPECT_EQ(findingCountsText(c.errors, c.warnings, c.hints), c.text);
    }
}

}  // namespace
}  // namespace kobalog
