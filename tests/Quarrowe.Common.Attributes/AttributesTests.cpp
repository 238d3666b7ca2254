/*
 * Checks what the attribute classes decide and hold without any editor or scene around them. One
 * test passes values of different types to Match and compares the verdicts; the other reads the
 * fields that the constructors set. The attributes are plain values here, so the tests share no
 * state and need no order.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Quarrowe.Common.Attributes/BindUIElement.h"
#include "Quarrowe.Common.Attributes/ButtonAttribute.h"
#include "Quarrowe.Common.Attributes/DependencyAttribute.h"
#include "Quarrowe.Common.Attributes/HideScriptAttribute.h"
#include "Quarrowe.Common.Attributes/ReadOnlyAttribute.h"
#include "Quarrowe.Common.Attributes/ReorderableListAttribute.h"

namespace {

using namespace Quarrowe::Common::Attributes;

TEST(BindUIElementsTest, MatchesArraysAndListsOnly) {
    BindUIElements bind;
    int cArray[3] = {};
    std::array<float, 2> stdArray{};
    std::vector<std::string> list;
    // Text can be iterated like a list but must not count as one; the same goes for the map below.
    std::string text = "abc";
    std::map<int, int> map;
    // A null pointer that still has a list type. It must be refused although its type would match,
    // which the untyped null cannot show.
    const std::vector<int>* absentList = nullptr;
    struct Case {
        const char* what;
        MatchTarget target;
        bool expected;
    };
    for (const Case& c :
         {Case{"null", MatchTarget::Null(), false}, Case{"absent list", MatchTarget::Of(absentList), false},
          Case{"C array", MatchTarget::Of(cArray), true}, Case{"std::array", MatchTarget::Of(stdArray), true},
          Case{"list", MatchTarget::Of(list), true}, Case{"text", MatchTarget::Of(text), false},
          Case{"map", MatchTarget::Of(map), false}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bind.Match(c.target), c.expected);
    }
    // The other binding annotations keep the base's identity match.
    BindUIElement single;
    EXPECT_FALSE(single.Match(MatchTarget::Of(list)));
    // The cast passes the object as its base type, so the target is the attribute itself and
    // matches by identity.
    EXPECT_TRUE(single.Match(MatchTarget::Of(static_cast<const Attribute&>(single))));
}

TEST(AttributeDefaultsTest, ConstructorsGiveTheDocumentedDefaults) {
    BindUIButton button;
    EXPECT_FALSE(button.overwrite);
    EXPECT_EQ(button.customName, "");
    BindUIElement named(true, "Title");
    EXPECT_TRUE(named.overwrite);
    EXPECT_EQ(named.customName, "Title");

    ButtonAttribute plain;
    // No text given is kept apart from an empty text, hence the optional.
    EXPECT_FALSE(plain.text.has_value());
    EXPECT_FALSE(plain.label.has_value());
    EXPECT_EQ(plain.selectedEnableMode, EButtonEnableMode::Always);
    ButtonAttribute findPath("Find Path!");
    EXPECT_EQ(findPath.text, "Find Path!");
    EXPECT_EQ(System::ToString(EButtonEnableMode::Playmode), "Playmode");
    EXPECT_EQ(static_cast<int>(EButtonEnableMode::Editor), 1);

    DependencyAttribute dependency("_target");
    EXPECT_TRUE(dependency.value());
    EXPECT_EQ(dependency.dependencyName(), "_target");
    // The second argument replaces the default of true.
    EXPECT_FALSE(DependencyAttribute("_target", false).value());
}

} // namespace
