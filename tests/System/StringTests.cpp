/*
 * Pins down the text functions of System::String against fixed expected results. Text is held in
 * byte strings, but indexes, lengths and widths are counted in UTF-16 code units, and many cases
 * show where the two differ. Formatting comes first, with small types that each offer their text
 * in a different way; measuring, cutting, searching, case mapping, comparing, trimming, splitting
 * and joining follow. Failures are part of the contract: the exception type is checked, and in
 * places the message too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "System/Exception.h"
#include "System/String.h"

namespace {

using System::String;

struct Tile {
    int x = 0;
    int y = 0;
    std::string ToString() const { return String::Format("{0}_{1}", x, y); }
};

// Has one overload for a bare placeholder and one that receives the text after the colon, so {0}
// gives "plain" and {0:mm} gives "formatted:mm".
struct Span {
    int seconds = 0;
    std::string ToString() const { return "plain"; }
    std::string ToString(std::string_view format) const { return "formatted:" + std::string(format); }
};

} // namespace

namespace Game {
// Sits in a named namespace with a free ToString beside it, where argument-dependent lookup can
// find that function from inside Format.
struct Money {
    long long amount = 0;
};
// The qualified call is needed: inside Game the plain name finds this function, which does not
// take a long long.
std::string ToString(const Money& money) { return System::ToString(money.amount) + "$"; }
} // namespace Game

namespace {

enum class Era : int { Steam = 1, Diesel = 2 };
// Supplies the names that Format prints. The value 9 has no name and prints as a number, and the D
// format asks for the number even when a name exists.
SYSTEM_ENUM(Era, Steam, Diesel)

TEST(StringTests, FormatFillsPlaceholdersWithEachArgumentsText) {
    EXPECT_EQ(String::Format("{0}d {1}h", 2, 5), "2d 5h");
    EXPECT_EQ(String::Format("{0}: {1}, {2}: {3}", "Message", std::string("m"), std::string_view("Code"), 7),
              "Message: m, Code: 7");
    EXPECT_EQ(String::Format("{1}{0}{1}", 'a', "b"), "bab");
    EXPECT_EQ(String::Format("{0} {1}", true, false), "True False");
    // A float is printed with the digits it needs as a float: 0.1f gives 0.1, not the longer
    // digits it has as a double. Very large and very small values switch to an exponent of at
    // least two digits.
    EXPECT_EQ(String::Format("{0} {1} {2}", 0.1f, 1e20, 1e-5), "0.1 1E+20 1E-05");
    // X2 pads to two hex digits: 255 is FF, 0 is 00 and 133 is 85.
    EXPECT_EQ(String::Format("#{0:X2}{1:X2}{2:X2}", 255, 0, 133), "#FF0085");
    EXPECT_EQ(String::Format("{0:F2}s", 1.5f), "1.50s");
    EXPECT_EQ(String::Format("{0:D2}:{1:D2}:{2:D2}", 25, 3, 9), "25:03:09");
    EXPECT_EQ(String::Format("{0:P0}", 0.5f), "50 %");
    // A negative int shows its 32-bit two's complement, hence eight digits.
    EXPECT_EQ(String::Format("{0:X}", -1), "FFFFFFFF");
    EXPECT_EQ(String::Format("no items"), "no items");
}

TEST(StringTests, FormatTakesOptionalsPointersEnumsAndTypesWithAToString) {
    EXPECT_EQ(String::Format("[{0}]", std::optional<int>{}), "[]");
    EXPECT_EQ(String::Format("[{0}]", std::optional<int>{4}), "[4]");
    // A null pointer has to be caught before it is treated as text, since reading through it is
    // undefined behaviour.
    const char* none = nullptr;
    EXPECT_EQ(String::Format("[{0}]", none), "[]");
    // An empty pointer gives empty text; a set one gives the text of what it points to.
    std::shared_ptr<Tile> empty;
    EXPECT_EQ(String::Format("[{0}]", empty), "[]");
    EXPECT_EQ(String::Format("[{0}]", std::make_shared<Tile>(Tile{1, 2})), "[1_2]");
    EXPECT_EQ(String::Format("{0}", Tile{12, 7}), "12_7");
    EXPECT_EQ(String::Format("{0} {0:mm}", Span{}), "plain formatted:mm");
    EXPECT_EQ(String::Format("{0}", Game::Money{5}), "5$");
    EXPECT_EQ(String::Format("{0} {1} {2:D}", Era::Diesel, static_cast<Era>(9), Era::Steam), "Diesel 9 1");
}

TEST(StringTests, FormatEscapesAndAlignment) {
    // Read from the left: two braces make one literal brace, {0} is the item, and the last two
    // braces make the closing one.
    EXPECT_EQ(String::Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(String::Format("{{0}}"), "{0}");
    EXPECT_EQ(String::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(String::Format("[{0,-6}]", "ab"), "[ab    ]");
    // D2 is applied first and gives 07; the width of -3 then adds one space on the right. Spaces
    // around the width are allowed, unlike the space before the index in "{ 0}".
    EXPECT_EQ(String::Format("[{0, -3 :D2}]", 7), "[07 ]");
    // The width is a minimum and does not cut longer text.
    EXPECT_EQ(String::Format("[{0,1}]", "long"), "[long]");
    // Width counts UTF-16 units: an accented letter is one, an emoji two.
    EXPECT_EQ(String::Format("[{0,3}]", "\u00E9"), "[  \u00E9]");
    EXPECT_EQ(String::Format("[{0,3}]", "\U0001F682"), "[ \U0001F682]");
    // The first closing brace ends the item, and the next two are one literal brace.
    EXPECT_EQ(String::Format("{0:0}}}", 3), "3}");
}

TEST(StringTests, FormatErrorsThrowFormatException) {
    // Two arguments are supplied below, so these fail for their syntax and not for a missing
    // argument.
    const char* badSyntax[] = {"{",     "}",     "a } b", "{0",    "{x}",   "{0,}",
                               "{0,-}", "{0:D2", "{ 0}",  "{0,a}", "{0 1}", "{-1}"};
    for (const char* format : badSyntax) {
        SCOPED_TRACE(format);
        try {
            (void)String::Format(format, 1, 2);
            ADD_FAILURE() << "no exception";
        } catch (const System::FormatException& e) {
            EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
        }
    }
    // Well-formed items whose index is too high. With two arguments, 2 is the first index out of
    // range; 1000000 must get the same message rather than count as bad syntax.
    for (const char* format : {"{2}", "{0} {1} {2}", "{1000000}"}) {
        SCOPED_TRACE(format);
        try {
            (void)String::Format(format, 1, 2);
            ADD_FAILURE() << "no exception";
        } catch (const System::FormatException& e) {
            EXPECT_STREQ(e.what(),
                         "Index (zero based) must be greater than or equal to zero and less than the size of the "
                         "argument list.");
        }
    }
    // A placeholder without arguments is an error, whereas plain text without arguments passes.
    EXPECT_THROW((void)String::Format("{0}"), System::FormatException);
    EXPECT_THROW((void)String::Format("{0:Q}", 1), System::FormatException);
    // A precision above 99 is refused before any text is built.
    EXPECT_THROW((void)String::Format("{0:F99999999}", 1.5), System::FormatException);
    EXPECT_THROW((void)String::Format("{0:D100}", 1), System::FormatException);
}

TEST(StringTests, Utf16LengthCountsCodeUnits) {
    EXPECT_EQ(String::Utf16Length(""), 0);
    EXPECT_EQ(String::Utf16Length("abc"), 3);
    EXPECT_EQ(String::Utf16Length("Caf\u00E9"), 4);
    EXPECT_EQ(String::Utf16Length("\u4E2D\u6587"), 2);
    EXPECT_EQ(String::Utf16Length("\U0001F682!"), 3);
    // e followed by a combining acute accent is two units: units are counted, not characters.
    EXPECT_EQ(String::Utf16Length("e\u0301"), 2);
    // Neither byte can occur in valid UTF-8, and each counts as one unit.
    EXPECT_EQ(String::Utf16Length("\xFF\xFE"), 2);
}

TEST(StringTests, SubstringAndTruncateCutByCodeUnits) {
    EXPECT_EQ(String::Utf16Substring("Caf\u00E9 au lait", 3, 1), "\u00E9");
    // The space after the accented letter is unit 4, so "au" starts at unit 5, although that is
    // byte 6 in UTF-8.
    EXPECT_EQ(String::Utf16Substring("Caf\u00E9 au lait", 5), "au lait");
    EXPECT_EQ(String::Utf16Substring("a\U0001F682b", 1, 2), "\U0001F682");
    // A start equal to the length gives empty text; one more throws, as tested further down.
    EXPECT_EQ(String::Utf16Substring("abc", 3), "");
    EXPECT_EQ(String::Utf16Truncate("abcdefghij", 8), "abcdefgh");
    EXPECT_EQ(String::Utf16Truncate("short", 8), "short");
    EXPECT_EQ(String::Utf16Truncate("x", 0), "");
    EXPECT_EQ(String::Utf16Truncate(std::string(500, 'a'), 400).size(), 400u);
}

TEST(StringTests, ACutInsideASurrogatePairKeepsTheHalfAsAReplacementCharacter) {
    // Three units take a, b and the first half of the emoji. A lone half has no valid UTF-8 form,
    // so U+FFFD stands in; it is one unit, which keeps the length at 3.
    EXPECT_EQ(String::Utf16Truncate("ab\U0001F682", 3), "ab\uFFFD");
    EXPECT_EQ(String::Utf16Substring("\U0001F682c", 1), "\uFFFDc");
    EXPECT_EQ(String::Utf16Length(String::Utf16Truncate("ab\U0001F682", 3)), 3);
}

TEST(StringTests, SubstringOutsideTheTextThrows) {
    EXPECT_THROW((void)String::Utf16Substring("abc", -1), System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)String::Utf16Substring("abc", 4), System::ArgumentOutOfRangeException);
    // Start 1 plus length 3 reaches 4, one past the three units there are.
    EXPECT_THROW((void)String::Utf16Substring("abc", 1, 3), System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)String::Utf16Substring("abc", 0, -1), System::ArgumentOutOfRangeException);
}

TEST(StringTests, IndexOfCountsCodeUnits) {
    // The emoji is two units and the space one, so the word starts at 3.
    EXPECT_EQ(String::Utf16IndexOf("\U0001F682 train", "train"), 3);
    EXPECT_EQ(String::Utf16IndexOf("Caf\u00E9 caf\u00E9", "caf\u00E9"), 5);
    // Without regard to case the word at 0 would match, but the search starts at 1. The result
    // still counts from the start of the text.
    EXPECT_EQ(String::Utf16IndexOf("Caf\u00E9 caf\u00E9", "CAF\u00C9", 1, System::StringComparison::OrdinalIgnoreCase),
              5);
    EXPECT_EQ(String::Utf16IndexOf("abc", "d"), -1);
    // Empty text is found right where the search starts.
    EXPECT_EQ(String::Utf16IndexOf("abc", "", 2), 2);
    EXPECT_THROW((void)String::Utf16IndexOf("abc", "a", 4), System::ArgumentOutOfRangeException);
}

TEST(StringTests, InvariantCaseMappingCoversEuropeanScripts) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    // Each row is checked in both directions, so it may only hold letters whose mappings undo each
    // other.
    const Case cases[] = {
        {"station", "STATION"},
        {"\u00E0\u00E9\u00EE\u00F5\u00FC\u00E7\u00F8\u00FE", "\u00C0\u00C9\u00CE\u00D5\u00DC\u00C7\u00D8\u00DE"},
        {"\u0105\u0107\u0119\u0142\u0144\u015B\u017A\u017C", "\u0104\u0106\u0118\u0141\u0143\u015A\u0179\u017B"},
        {"\u010D\u0161\u017E\u0151\u0171", "\u010C\u0160\u017D\u0150\u0170"},
        {"\u03B1\u03B2\u03B3\u03AC\u03CE", "\u0391\u0392\u0393\u0386\u038F"},
        {"\u043F\u043E\u0435\u0437\u0434\u0451\u0457", "\u041F\u041E\u0415\u0417\u0414\u0401\u0407"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upper);
        EXPECT_EQ(String::ToUpperInvariant(c.lower), c.upper);
        EXPECT_EQ(String::ToLowerInvariant(c.upper), c.lower);
        EXPECT_TRUE(String::EqualsIgnoreCase(c.lower, c.upper));
    }
    // One-way mappings: final sigma and y with diaeresis.
    EXPECT_EQ(String::ToUpperInvariant("\u03C2"), "\u03A3");
    EXPECT_EQ(String::ToUpperInvariant("\u00FF"), "\u0178");
    EXPECT_EQ(String::ToLowerInvariant("\u0178"), "\u00FF");
    // Letters without a simple mapping stay as they are.
    EXPECT_EQ(String::ToUpperInvariant("\u00DF\u4E2D1"), "\u00DF\u4E2D1");
    // Unicode data maps dotless i to the plain capital I, but the invariant mapping keeps the two
    // apart.
    EXPECT_EQ(String::ToUpperInvariant("\u0131"), "\u0131");
    EXPECT_FALSE(String::EqualsIgnoreCase("abc", "abd"));
    EXPECT_FALSE(String::EqualsIgnoreCase("abc", "ab"));
}

// The units decide, not the UTF-8 bytes. U+1F682 is D83D DE82 in UTF-16, and D83D is below FF21;
// compared as bytes, F0 against EF would give the opposite order.
TEST(StringTests, OrdinalComparisonFollowsUtf16Order) {
    EXPECT_LT(String::CompareOrdinal("B", "a"), 0);
    EXPECT_EQ(String::CompareOrdinal("abc", "abc"), 0);
    EXPECT_LT(String::CompareOrdinal("ab", "abc"), 0);
    // A supplementary character sorts before U+FFxx in UTF-16 though its code point is higher.
    EXPECT_LT(String::CompareOrdinal("\U0001F682", "\uFF21"), 0);
    // Ordinal order puts B (0x42) before a (0x61); ignoring case reverses that.
    EXPECT_LT(String::CompareOrdinalIgnoreCase("a", "B"), 0);
    EXPECT_EQ(String::CompareOrdinalIgnoreCase("Station", "sTATION"), 0);
    EXPECT_GT(String::Compare("C", "b", System::StringComparison::OrdinalIgnoreCase), 0);
}

TEST(StringTests, TrimUsesTheRuntimesWhiteSpace) {
    // The no-break and ideographic spaces take several bytes in UTF-8, so trimming has to work on
    // whole characters.
    EXPECT_EQ(String::Trim(" \t\r\n x y \u00A0\u3000"), "x y");
    EXPECT_EQ(String::TrimStart("  x  "), "x  ");
    EXPECT_EQ(String::TrimEnd("  x  "), "  x");
    EXPECT_EQ(String::Trim("   "), "");
    EXPECT_EQ(String::Trim("\u200Bx"), "\u200Bx"); // a zero-width space is not white space
    EXPECT_EQ(String::Trim("--x-y--", "-"), "x-y");
    // The second argument is a set of characters to strip, not a suffix: both zeros go, and the 5
    // ends the run.
    EXPECT_EQ(String::TrimEnd("1.500", "0"), "1.5");
    EXPECT_EQ(String::Trim("\u00E9x\u00E9", "\u00E9"), "x");
}

TEST(StringTests, NullOrEmptyAndWhiteSpace) {
    const std::string* none = nullptr;
    const std::string blank = " \t";
    EXPECT_TRUE(String::IsNullOrEmpty(none));
    EXPECT_TRUE(String::IsNullOrEmpty(std::optional<std::string>{}));
    EXPECT_TRUE(String::IsNullOrEmpty(""));
    EXPECT_FALSE(String::IsNullOrEmpty(&blank));
    EXPECT_TRUE(String::IsNullOrWhiteSpace(&blank));
    EXPECT_TRUE(String::IsNullOrWhiteSpace(none));
    EXPECT_TRUE(String::IsNullOrWhiteSpace("\u2003"));
    EXPECT_FALSE(String::IsNullOrWhiteSpace(std::optional<std::string>{" a "}));
}

TEST(StringTests, SplitKeepsOrDropsEmptyEntries) {
    using V = std::vector<std::string>;
    using System::StringSplitOptions;
    EXPECT_EQ(String::Split("a,,b", ','), (V{"a", "", "b"}));
    EXPECT_EQ(String::Split("a,,b", ',', StringSplitOptions::RemoveEmptyEntries), (V{"a", "b"}));
    // Splitting empty text gives one empty entry, not none; dropping empty entries then leaves
    // nothing.
    EXPECT_EQ(String::Split("", ','), (V{""}));
    EXPECT_EQ(String::Split("", ',', StringSplitOptions::RemoveEmptyEntries), V{});
    EXPECT_EQ(String::Split("12;5;;7", ';', StringSplitOptions::RemoveEmptyEntries), (V{"12", "5", "7"}));
    EXPECT_EQ(String::Split("a, b", ','), (V{"a", " b"}));
    // Trimming comes before removal: the middle entry is a single space, becomes empty and is
    // dropped.
    EXPECT_EQ(String::Split(" a , ,b", ',', StringSplitOptions::TrimEntries | StringSplitOptions::RemoveEmptyEntries),
              (V{"a", "b"}));
    EXPECT_EQ(String::Split("a;b,c", {',', ';'}), (V{"a", "b", "c"}));
    // A separator at the end leaves an empty last entry.
    EXPECT_EQ(String::Split("a::b::", "::"), (V{"a", "b", ""}));
    // An empty separator splits nothing.
    EXPECT_EQ(String::Split("a::b", ""), (V{"a::b"}));
}

TEST(StringTests, JoinWritesEachValueAsFormatWould) {
    EXPECT_EQ(String::Join(", ", std::vector<std::string>{"a", "b"}), "a, b");
    EXPECT_EQ(String::Join(",", std::vector<int>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(String::Join(";", std::vector<Tile>{{1, 2}, {3, 4}}), "1_2;3_4");
    EXPECT_EQ(String::Join(",", std::vector<std::string>{}), "");
    EXPECT_EQ(String::Join("-", {"x", "y"}), "x-y");
}

TEST(StringTests, OrdinalSearchesAndReplace) {
    using System::StringComparison;
    EXPECT_TRUE(String::StartsWith("Region_12", "Region"));
    EXPECT_FALSE(String::StartsWith("Region_12", "region"));
    EXPECT_TRUE(String::StartsWith("Region_12", "region", StringComparison::OrdinalIgnoreCase));
    // A prefix longer than the text cannot match, and the comparison must not read past the end.
    EXPECT_FALSE(String::StartsWith("Re", "region", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(String::EndsWith("file.JSON", ".json", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(String::EndsWith("file.JSON", ".json"));
    EXPECT_TRUE(String::Contains("my-prod-key", "PROD", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(String::Contains("my-prod-key", "PROD"));
    EXPECT_EQ(String::Replace("a <highlight>b</highlight> <highlight>c", "<highlight>", "<b>"),
              "a <b>b</highlight> <b>c");
    // Matches are taken from the left without overlapping: the first two letters become b and the
    // third stays.
    EXPECT_EQ(String::Replace("aaa", "aa", "b"), "ba");
    // Empty text would match at every position, so it is refused.
    EXPECT_THROW((void)String::Replace("a", "", "b"), System::ArgumentException);
    EXPECT_EQ(String::PadLeft("7", 3, '0'), "007");
    // Padding counts units as well: the letter is two bytes but one unit, so it gets one space.
    EXPECT_EQ(String::PadRight("\u00E9", 2), "\u00E9 ");
}

} // namespace
