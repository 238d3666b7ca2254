/*
 * Checks how SmartFormatter turns the items in braces into text. Arguments go in as FormatValues,
 * selectors such as "0.Name" are resolved step by step through the formatter's sources, and
 * whatever cannot be resolved ends in a FormatException. A string table entry is more lenient when
 * it gets no arguments at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Localization/SmartFormatter.h"
#include "System/Exception.h"

namespace EngineTests {
namespace {

using Engine::SmartFormatter;
using Engine::SmartObject;
using System::FormatValue;
using System::FormatValues;

// Resolves "twice" on an integer to its double, to show where a source sits in the chain.
class TwiceSource final : public Engine::ISelectorSource {
public:
    bool TryEvaluateSelector(Engine::SelectorInfo& info) override {
        const int* value = info.CurrentValue.As<int>();
        // Returning false leaves the selector unresolved by this source; it accepts nothing but
        // the word "twice" on an int.
        if (value == nullptr || info.SelectorText != "twice") return false;
        info.Result = *value * 2;
        return true;
    }
};

TEST(SmartFormatterTest, FormatsPositionalAndNamedItems) {
    SmartFormatter formatter;
    // Makes the dot a separator between selectors, which "{0.Name}" and "{Level.twice}" depend on.
    formatter.AddSelectorOperators(".");
    formatter.AddSource(std::make_unique<TwiceSource>());
    SmartObject player;
    player.Members["Name"] = std::string("Ada");
    player.Members["Level"] = 7;
    // A name without an index is looked up in the first argument, so {Name} and {0.Name} agree.
    // {Level.twice} first yields 7, which the custom source doubles to 14, and {1:N0} rounds
    // 1234.25 to 1,234.
    const FormatValues args{player, 1234.25};
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"Hi {Name}!", "Hi Ada!"}, {"{0.Name} at {Level}", "Ada at 7"},     {"{1:N0} coins", "1,234 coins"},
        {"{Level.twice}", "14"},   {"{{literal}} {Name}", "{literal} Ada"}, {"no items", "no items"},
    };
    for (const auto& [format, expected] : cases) {
        SCOPED_TRACE(format);
        EXPECT_EQ(formatter.Format(format, args), expected);
    }
}

TEST(SmartFormatterTest, UnresolvedSelectorsAndBadItemsAreFormatErrors) {
    SmartFormatter formatter;
    formatter.AddSelectorOperators(".");
    const FormatValues args{std::string("x")};
    // In turn: an unknown name, an index past the single argument, a member of a plain string, two
    // unbalanced braces and an empty item.
    for (const char* format : {"{Missing}", "{3}", "{0.Name}", "{", "}", "{}"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW(formatter.Format(format, args), System::FormatException);
    }
}

TEST(StringTableEntryTest, WithoutArgumentsAFormatThatNeedsThemComesBackAsItStands) {
    const std::vector<FormatValue> one{FormatValue(3)};
    // With no arguments the text returns unformatted, where Format would throw for {0}.
    EXPECT_EQ(Engine::StringTableEntry("{0} days").GetLocalizedString({}), "{0} days");
    EXPECT_EQ(Engine::StringTableEntry("{0} days").GetLocalizedString(one), "3 days");
    EXPECT_EQ(Engine::StringTableEntry("Restart").GetLocalizedString({}), "Restart");
}

} // namespace
} // namespace EngineTests
