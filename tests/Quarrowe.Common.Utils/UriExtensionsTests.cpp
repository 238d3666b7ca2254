/*
 * Pins down how query strings are read and extended, and which HTTP codes count as success.
 * Parsing is driven by a table of URIs with their expected pairs; appending and status codes are
 * checked directly with literal values.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Utils/HttpExtensions.h"
#include "Quarrowe.Common.Utils/UriExtensions.h"
#include "System/Exception.h"

namespace UtilsTests {
namespace {

using Quarrowe::Common::Utils::HttpExtensions;
using Quarrowe::Common::Utils::UriExtensions;
using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Parse(const std::string& uri) {
    Pairs pairs;
    // Copies the result in iteration order, so the comparisons check the order of parameters as
    // well as their content.
    for (const auto& [name, value] : UriExtensions::ParseQueryString(uri)) pairs.emplace_back(name, value);
    return pairs;
}

struct ParseCase {
    std::string uri;
    Pairs expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the URI when a case fails.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.uri; }

class ParseQueryString : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseQueryString, FindsTheParametersThePatternMatches) { EXPECT_EQ(Parse(GetParam().uri), GetParam().expected); }

// Entries without a usable name or value are skipped and parsing goes on: "?flag&b=2" gives just
// b. A value runs past a second equals sign, so "a=b=c" gives "b=c", but stops at "?" or "#".
// Percent escapes stay undecoded, as "%41" shows. The generator names the tests by index, from
// Case0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseQueryString,
    ::testing::Values(ParseCase{"https://x.example/confirm?deep_link_value=confirm&deep_link_sub1=abc",
                                {{"deep_link_value", "confirm"}, {"deep_link_sub1", "abc"}}},
                      ParseCase{"https://x.example/path", {}}, ParseCase{"https://x.example/?a=b=c", {{"a", "b=c"}}},
                      ParseCase{"https://x.example/?.a=1&b=2", {{"b", "2"}}},
                      ParseCase{"https://x.example/?a.b_c=1", {{"a.b_c", "1"}}},
                      ParseCase{"https://x.example/?flag&b=2", {{"b", "2"}}},
                      ParseCase{"https://x.example/?a=&b=2", {{"b", "2"}}},
                      ParseCase{"https://x.example/?a=1?b=2", {{"a", "1"}, {"b", "2"}}},
                      ParseCase{"https://x.example/?a%20b=1&c=%41", {{"c", "%41"}}},
                      ParseCase{"https://x.example/?bad name=1&c=2", {{"c", "2"}}},
                      ParseCase{"https://x.example/?a=1#frag&b=2", {{"a", "1"}}}, ParseCase{"?x=1", {{"x", "1"}}},
                      ParseCase{"https://x.example/?", {}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return "Case" + std::to_string(info.index); });

// A repeat is an error; neither the first nor the last value wins.
TEST(ParseQueryStringErrors, ARepeatedNameIsADuplicateKeyError) {
    EXPECT_THROW(UriExtensions::ParseQueryString("https://x.example/?a=1&a=2"), System::ArgumentException);
}

TEST(AppendQueryParam, StartsOrContinuesTheQuery) {
    EXPECT_EQ(UriExtensions::AppendQueryParam("https://x.example/faq", "node", "faq"),
              "https://x.example/faq?node=faq");
    EXPECT_EQ(UriExtensions::AppendQueryParam("https://x.example/faq?a=1", "node", "faq"),
              "https://x.example/faq?a=1&node=faq");
}

// Name and value are both escaped, byte by byte: "ü" becomes %C3%BC, its two UTF-8 bytes. Letters,
// digits and "-._~" pass unchanged, and the base "u" shows that no full URL is required.
TEST(AppendQueryParam, EncodesWhatWouldChangeTheUrl) {
    EXPECT_EQ(UriExtensions::AppendQueryParam("https://x.example/", "n&x", "a b&c=d#e/ü"),
              "https://x.example/?n%26x=a%20b%26c%3Dd%23e%2F%C3%BC");
    EXPECT_EQ(UriExtensions::AppendQueryParam("u", "a-b._~", "Z9"), "u?a-b._~=Z9");
}

TEST(HttpExtensions, SuccessIsTheTwoHundredRange) {
    // Both edges are tested from each side: 199 and 300 fail, 200 and 299 pass. The first entry
    // spells out std::pair so that the list's element type can be deduced.
    for (auto [code, success] :
         {std::pair{199, false}, {200, true}, {204, true}, {299, true}, {300, false}, {404, false}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(HttpExtensions::IsSuccessStatusCode(code), success);
    }
}

} // namespace
} // namespace UtilsTests
