/*
 * Checks how separated lists in text turn into strings, numbers, booleans, enum values and number
 * pairs, how collections are joined back into text, and which messages bad input raises. Most
 * failing calls go through one helper that turns the exception into its message, so messages are
 * compared word for word. The last fixture switches the process to a locale with a decimal comma
 * and puts the old one back, because other tests share that locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <map>

#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Quarrowe.Common.Utils/FormatExtensions.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/ParseUtils.h"
#include "System/Exception.h"

namespace ParseTests {
// Sits in a named namespace because the expected messages spell the type as ParseTests.ActionEnum;
// renaming the namespace or the enum changes those texts.
enum class ActionEnum : int { None = 0, Show = 1, Hide = 2 };
SYSTEM_ENUM(ActionEnum, None, Show, Hide)
} // namespace ParseTests

namespace {

using ParseTests::ActionEnum;
using Utils::ParseUtils;

// Returns the message of a System::Exception, or the text "no error" when nothing is thrown, so a
// call that wrongly succeeds shows up as a mismatch. Other exception types are not caught and fail
// the test.
template <typename F>
std::string ErrorOf(F&& call) {
    try {
        call();
    } catch (const System::Exception& e) {
        return e.Message();
    }
    return "no error";
}

TEST(ParseUtils, SplitsDropEmptyEntriesAndKeepBlanks) {
    EXPECT_EQ(ParseUtils::GetArrayFromCommaString("a,,b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ParseUtils::GetArrayFromCommaString("a,,b", true), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(ParseUtils::GetArrayFromCommaString("a, b"), (std::vector<std::string>{"a", " b"}));
    EXPECT_EQ(ParseUtils::GetStringArrayFromCommaString(""), std::vector<std::string>{});
    // The set keeps the order of first appearance: from b,a,b,,c the second b and the empty entry
    // fall away and b, a, c remain.
    const auto set = ParseUtils::GetHashSetFromCommaString("b,a,b,,c");
    EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), (std::vector<std::string>{"b", "a", "c"}));
}

TEST(ParseUtils, NumbersAndBooleans) {
    EXPECT_EQ(ParseUtils::GetIntArrayFromString("12;5;;7", ";"), (std::vector<int>{12, 5, 7}));
    EXPECT_EQ(ParseUtils::GetIntListFromCommaString(" 1,-2,+3"), (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(ParseUtils::GetFloatArrayFromCommaString("0.5,1e2,-3"), (std::vector<float>{0.5f, 100.0f, -3.0f}));
    EXPECT_EQ(ParseUtils::GetDoubleArrayFromCommaString("0.1"), (std::vector<double>{0.1}));
    // Blanks around an entry and letter case do not matter here, while the string split above
    // keeps blanks.
    EXPECT_EQ(ParseUtils::GetBoolArrayFromCommaString("true, FALSE ,True"), (std::vector<bool>{true, false, true}));
}

TEST(ParseUtils, BadInputRaisesTheFixedMessages) {
    // The calls run while the array is built. One bad entry fails the whole list, and the messages
    // of the number and boolean lists quote the complete input, such as 12;x and not just x.
    const std::pair<std::string, std::string> cases[] = {
        {ErrorOf([] { ParseUtils::GetIntArrayFromString("12;x", ";"); }),
         "Failed to parse float array, original: 12;x"},
        {ErrorOf([] { ParseUtils::GetIntListFromCommaString("1,2.5"); }), "Failed to parse int list, original: 1,2.5"},
        {ErrorOf([] { ParseUtils::GetFloatArrayFromCommaString("1;5"); }),
         "Failed to parse float array, original: 1;5"},
        {ErrorOf([] { ParseUtils::GetDoubleArrayFromCommaString("x"); }), "Failed to parse double array, original: x"},
        {ErrorOf([] { ParseUtils::GetBoolArrayFromCommaString("yes"); }), "Failed to parse bool array, original: yes"},
        {ErrorOf([] { ParseUtils::GetArrayFromCommaString(std::nullopt); }),
         "ParseUtils GetStringListFromCommaString is null"},
        {ErrorOf([] { ParseUtils::GetStringArrayFromCommaString(std::nullopt); }),
         "ParseUtils GetIntListFromCommaString is null"},
        {ErrorOf([] { ParseUtils::GetHashSetFromCommaString(std::nullopt); }),
         "ParseUtils GetHashSetFromCommaString is null"},
        {ErrorOf([] { ParseUtils::GetIntListFromCommaString(std::nullopt); }),
         "ParseUtils GetIntListFromCommaString is null"},
        {ErrorOf([] { ParseUtils::GetIntArrayFromString(std::nullopt, ";"); }),
         "ParseUtils GetIntListFromCommaString is null"},
        {ErrorOf([] { ParseUtils::GetFloatArrayFromCommaString(std::nullopt); }),
         "ParseUtils GetFloatListFromCommaString is null"},
        {ErrorOf([] { ParseUtils::GetDoubleArrayFromCommaString(std::nullopt); }),
         "ParseUtils GetFloatListFromCommaString is null"},
        {ErrorOf([] { ParseUtils::GetBoolArrayFromCommaString(std::nullopt); }),
         "ParseUtils GetBoolListFromCommaString is null"},
        {ErrorOf([] { ParseUtils::ParseBuffDurations(std::nullopt); }),
         "ParseUtils GetStringListFromCommaString is null"},
        {ErrorOf([] { ParseUtils::GetEnumArrayFromCommaString<ActionEnum>(std::nullopt); }),
         "ParseUtils GetEnumListFromCommaString is null for type ParseTests.ActionEnum"},
        {ErrorOf([] { ParseUtils::GetEnumArrayFromCommaString<ActionEnum>("Show,Jump"); }),
         "ParseUtils failed to parse: Failed to parse value: Jump to enum: ParseTests.ActionEnum! id: "},
        {ErrorOf([] { ParseUtils::GetEnumListFromCommaString<ActionEnum>("Jump"); }), "ParseUtils unknown enum value!"},
        {ErrorOf([] { ParseUtils::GetHashSetFromCommaString<ActionEnum>("Jump"); }),
         "Failed to parse value: Jump to enum: ParseTests.ActionEnum! id: "},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // With true as second argument a null gives an empty list instead of an exception. In
    // GetArrayFromCommaString true means something else: there it keeps empty entries.
    EXPECT_EQ(ParseUtils::GetIntListFromCommaString(std::nullopt, true), std::vector<int>{});
    EXPECT_EQ(ParseUtils::GetEnumArrayFromCommaString<ActionEnum>(std::nullopt, true), std::vector<ActionEnum>{});
    EXPECT_EQ(ParseUtils::GetEnumListFromCommaString<ActionEnum>(std::nullopt, true), std::vector<ActionEnum>{});
}

TEST(ParseUtils, EnumEntriesIgnoreCase) {
    // An entry may also be the number of a value: 2 is read as Hide, so Hide appears twice. The
    // array keeps such repeats; the set below merges Hide and hide.
    EXPECT_EQ(ParseUtils::GetEnumArrayFromCommaString<ActionEnum>("show,,HIDE,2"),
              (std::vector<ActionEnum>{ActionEnum::Show, ActionEnum::Hide, ActionEnum::Hide}));
    EXPECT_EQ(ParseUtils::GetEnumListFromCommaString<ActionEnum>("Hide"), std::vector<ActionEnum>{ActionEnum::Hide});
    EXPECT_EQ(ParseUtils::GetHashSetFromCommaString<ActionEnum>("Hide,hide,Show").size(), 2u);
}

TEST(ParseUtils, BuffDurations) {
    // A single number stands for both ends, so 5 gives (5, 5). A minus at the front is a sign and
    // not a separator, so -3 gives (-3, -3), and of 7-8-9 only the first two numbers count.
    const auto pairs = ParseUtils::ParseBuffDurations("5,10-20,-3,,7-8-9");
    EXPECT_EQ(pairs, (std::vector<Engine::Vector2Int>{{5, 5}, {10, 20}, {-3, -3}, {7, 8}}));
    EXPECT_THROW(ParseUtils::ParseBuffDurations("10-"), System::FormatException);
    EXPECT_THROW(ParseUtils::ParseBuffDurations("x"), System::FormatException);
    // The number is well formed but beyond the int range, which ends at 2147483647, so the
    // exception type differs from the one for bad text.
    EXPECT_THROW(ParseUtils::ParseBuffDurations("99999999999"), System::OverflowException);
}

TEST(ParseUtils, Joins) {
    EXPECT_EQ(ParseUtils::GetStringFromListOfString(std::vector<std::string>{}), "");
    // The GetStringFrom functions and the dictionary join put a comma after each entry, the last
    // included; the list and array forms of GetCommaString put it only between entries.
    EXPECT_EQ(ParseUtils::GetStringFromListOfString(std::vector<std::string>{"x"}), "x,");
    EXPECT_EQ(ParseUtils::GetStringFromArrayString(std::vector<std::string>{"a", "b"}), "a,b,");
    tsl::ordered_set<std::string> set{"z", "a"};
    EXPECT_EQ(ParseUtils::GetStringFromHashSet(set), "z,a,");
    EXPECT_EQ(ParseUtils::GetCommaStringFromList(std::vector<int>{1, 2, 3}), "1,2,3");
    const std::optional<int> withGap[] = {1, std::nullopt, 3};
    // A missing value becomes an empty entry, so the later values keep their places.
    EXPECT_EQ(ParseUtils::GetCommaStringFromArray<std::optional<int>>(withGap), "1,,3");
    EXPECT_EQ(ParseUtils::GetCommaStringFromList(std::vector<ActionEnum>{ActionEnum::Show}), "Show");
    const std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
    EXPECT_EQ(ParseUtils::GetCommaStringFromDictionary(dict), "a:1,b:2,");
}

// The process locale has a decimal comma; parsing stays invariant.
class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, because a later setlocale call may overwrite the text that the
        // returned pointer leads to.
        _previous = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (scripts/setup generates it)";
        }
        _previousGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
    }
    void TearDown() override {
        std::setlocale(LC_ALL, _previous.c_str());
        // TearDown also runs after a skip in SetUp; the C++ locale was not replaced then, so the
        // optional is empty and there is nothing to restore.
        if (_previousGlobal) std::locale::global(*_previousGlobal);
    }

private:
    std::string _previous;
    std::optional<std::locale> _previousGlobal;
};

TEST_F(DecimalCommaLocale, ParsingUsesTheInvariantCulture) {
    // Proves first that the comma locale is in force; otherwise the checks below could pass
    // without saying anything.
    ASSERT_EQ(std::strtod("1,5", nullptr), 1.5) << "the C library reads the process locale";

    float value = 0;
    EXPECT_TRUE(Quarrowe::Common::Utils::FormatExtensions::TryParseFloat("1.5", value));
    EXPECT_EQ(value, 1.5f);
    EXPECT_FALSE(Quarrowe::Common::Utils::FormatExtensions::TryParseFloat("1,5", value));
    EXPECT_EQ(ParseUtils::GetFloatArrayFromCommaString("0.5,2.25"), (std::vector<float>{0.5f, 2.25f}));
    EXPECT_EQ(ParseUtils::GetDoubleArrayFromCommaString("0.125"), (std::vector<double>{0.125}));
    // The point is the group separator in German, so a parser that followed the locale could read
    // 1000 here.
    EXPECT_THROW(ParseUtils::GetIntArrayFromString("1.000", ";"), System::Exception) << "no group separator either";
    EXPECT_EQ(System::ToString(2.5f), "2.5");
}

} // namespace
