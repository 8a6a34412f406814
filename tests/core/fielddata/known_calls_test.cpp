#include "fielddata/known_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kobalog {
namespace {

TEST(KnownCalls, ReadsMasterScpSkippingCommentsAndWhatIsNoCall) {
    const std::string file =
        "#\r\n# Release 2023.05.02.00\r\noh2bh\r\n  OH1AA \r\n\r\nOH0/DL1ABC\nOH 2XX\n"
        "OH2B\xC4\n#OH7QQ\nABCDEFGHIJKLMNOPQ\nLAST";
    EXPECT_EQ(readMasterScp(file),
              (std::vector<std::string>{"OH2BH", "OH1AA", "OH0/DL1ABC", "LAST"}));
    EXPECT_TRUE(readMasterScp("").empty());
}

TEST(KnownCalls, FindsACallExactlyAndTheCallsContainingAFragment) {
    const KnownCalls calls(
        {"OH2BH", "OH1AA", "oh2bh", "SM5AAA", "OH0/DL1ABC", "OH2BHA", "K1AA", "", "OH2 X"});
    EXPECT_EQ(calls.size(), 6U);
    EXPECT_TRUE(calls.contains("OH2BH"));
    EXPECT_TRUE(calls.contains("K1AA"));
    EXPECT_FALSE(calls.contains("OH2B"));
    EXPECT_FALSE(calls.contains("OH2BHAA"));
    EXPECT_FALSE(calls.contains(""));

    struct Case {
        const char* fragment;
        std::vector<std::string_view> found;
    };
    const Case cases[] = {
        {"2BH", {"OH2BH", "OH2BHA"}},
        {"1AA", {"K1AA", "OH1AA"}},
        {"aa", {"K1AA", "OH1AA", "SM5AAA"}},  // SM5AAA holds it twice, listed once
        {"A", {"K1AA", "OH0/DL1ABC", "OH1AA", "OH2BHA", "SM5AAA"}},
        {"/DL", {"OH0/DL1ABC"}},
        {"OH2BHA", {"OH2BHA"}},
        {"OH2BHAX", {}},
        {"Q", {}},
        {"", {}},
        {"O H", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calls.callsContaining(c.fragment, 100), c.found) << c.fragment;
        EXPECT_EQ(calls.occurrences(knownCallForm(c.fragment)).empty(), c.found.empty())
            << c.fragment;
    }
    EXPECT_EQ(calls.callsContaining("A", 2), (std::vector<std::string_view>{"K1AA", "OH0/DL1ABC"}));
    EXPECT_TRUE(KnownCalls().callsContaining("A", 5).empty());
    EXPECT_FALSE(KnownCalls().contains("A"));
}

// A call being typed is offered the calls it may turn out to be: those it starts, and those one
// letter put in, left out or changed away; not every call that merely holds its letters.
TEST(KnownCalls, OffersTheCallsATypedCallStartsOrIsOneEditFrom) {
    const KnownCalls calls({"OH2BH", "OH2BHA", "OH2BI", "OH2B", "OH1AA", "OH12BH", "SM5OH", "DL0OH",
                            "OH2BHXX", "O2BH", "K1AA"});
    struct Case {
        const char* typed;
        std::vector<std::string_view> offered;
    };
    const Case cases[] = {
        {"oh2bh", {"O2BH", "OH12BH", "OH2B", "OH2BH", "OH2BHA", "OH2BHXX", "OH2BI"}},
        {"OH", {"OH12BH", "OH1AA", "OH2B", "OH2BH", "OH2BHA", "OH2BHXX", "OH2BI"}},  // not SM5OH
        {"OH2BJ", {"OH2B", "OH2BH", "OH2BI"}},  // one letter changed
        {"K1A", {"K1AA"}},
        {"XX9XX", {}},
        {"", {}},
        {"O H", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calls.callsLike(c.typed, 100), c.offered) << c.typed;
    }
    EXPECT_EQ(calls.callsLike("OH", 2), (std::vector<std::string_view>{"OH12BH", "OH1AA"}));
}

}  // namespace
}  // namespace kobalog
