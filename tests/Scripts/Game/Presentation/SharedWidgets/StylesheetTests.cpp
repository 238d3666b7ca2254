/*
 * Checks how a stylesheet answers lookups by style type and name. A sheet is created under a path,
 * its lists are filled, and it is then fetched with Resources::Load, because loading builds the
 * index that GetStyle reads. The captured log tells whether a lookup reported a missing style.
 */
#include <gtest/gtest.h>

#include "Engine/Resources.h"
#include "Scripts/Game/Presentation/SharedWidgets/Styles/Stylesheet.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace Game::Presentation::Styles;

ButtonStyle Button(const char* name, bool isDefault = false) {
    ButtonStyle style;
    style.Name = name;
    style.IsDefault = isDefault;
    return style;
}

class StylesheetTest : public TestSupport::EngineTest {
protected:
    // The asset as the store hands it out, which indexes it.
    Stylesheet* Load(const std::string& path) { return Engine::Resources::Load<Stylesheet>(path); }
    TestSupport::LogCapture log;
};

struct LookupCase {
    const char* name;
    std::vector<ButtonStyle> styles;
    const char* lookup;
    // The Name of the style found; null for none.
    const char* found;
};

TEST_F(StylesheetTest, LookupsFindTheNamedStyleOrTheDefault) {
    // A name that is not found falls back to the first style marked as default, or to the first in
    // the list when none is marked. With Secondary and Purchase both marked, "Absent" therefore
    // gives Secondary. An empty name takes the same way.
    const LookupCase cases[] = {
        {"named", {Button("Primary"), Button("Secondary")}, "Secondary", "Secondary"},
        {"no default marked", {Button("Primary"), Button("Secondary")}, "Absent", "Primary"},
        {"first marked default",
         {Button("Primary"), Button("Secondary", true), Button("Purchase", true)},
         "Absent",
         "Secondary"},
        {"empty name", {Button("Primary"), Button("Secondary", true)}, "", "Secondary"},
        {"empty list", {}, "Primary", nullptr},
    };
    int index = 0;
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A path for each case, Styles/Sheet0 to Styles/Sheet4, so that no case meets a sheet
        // already indexed for another.
        const std::string path = "Styles/Sheet" + std::to_string(index++);
        auto* sheet = Engine::Resources::Create<Stylesheet>(path);
        sheet->ButtonStyles() = c.styles;
        // Cleared after the setup, so the records checked below come from the load and the lookup
        // alone.
        log.Clear();
        const ButtonStyle* style = Load(path)->GetStyle<ButtonStyle>(c.lookup);
        if (c.found == nullptr) {
            EXPECT_EQ(style, nullptr);
            EXPECT_TRUE(log.Contains("No style is available for type 'ButtonStyle' with name 'Primary'."));
        } else {
            ASSERT_NE(style, nullptr);
            EXPECT_EQ(style->Name, c.found);
            EXPECT_TRUE(log.Records().empty());
        }
    }
}

TEST_F(StylesheetTest, ALaterStyleOfOneNameWinsAndLaterListChangesAreNotSeen) {
    auto* sheet = Engine::Resources::Create<Stylesheet>("Styles/Duplicates");
    ButtonStyle first = Button("Primary");
    // Only the first of the two has a sprite, so a null sprite in the result identifies the
    // second.
    first.EnabledSprite = std::make_shared<Engine::Sprite>();
    ButtonStyle second = Button("Primary");
    sheet->ButtonStyles() = {first, second};
    ColorStyle warning;
    warning.Name = std::string(TextColor::Warning);
    warning.Color = Engine::Color(1.0F, 0.5F, 0.0F, 1.0F);
    sheet->ColorStyles() = {warning};
    Load("Styles/Duplicates");

    EXPECT_EQ(sheet->GetStyle<ButtonStyle>("Primary")->EnabledSprite, nullptr);
    const Engine::Color color = *sheet->GetStyle<ColorStyle>(TextColor::Warning);
    EXPECT_EQ(color.g, 0.5F);
    sheet->ButtonStyles().push_back(Button("Purchase"));
    sheet->IndexStyles();
    // The new style is in the list but not in the index, even after the repeated IndexStyles. The
    // lookup misses and falls back to the first style, since none is marked as default.
    EXPECT_EQ(sheet->GetStyle<ButtonStyle>("Purchase")->Name, "Primary") << "indexed once";
    // The sheet has no text styles at all, so the fallback finds nothing either.
    EXPECT_EQ(sheet->GetStyle<TextStyle>("Title"), nullptr);
}

} // namespace
