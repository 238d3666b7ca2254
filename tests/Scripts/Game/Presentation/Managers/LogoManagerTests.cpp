/*
 * Checks how LogoManager looks up colour and sprite definitions by id, first with no behaviour
 * registered and then with one whose settings hold sprites. Register gives the manager three logo
 * sprites and one background sprite and leaves the decoration sprites empty, so one setup covers
 * direct hits, fallbacks and an empty list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"
#include "TestSupport/EngineTest.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::Managers::LogoManager;
using Game::Presentation::Managers::LogoManagerBehaviour;

class LogoManagerTest : public TestSupport::EngineTest {
protected:
    void Register() {
        auto* behaviour = Engine::SceneObject::Create("Logo")->AddComponent<LogoManagerBehaviour>();
        // List order matters: the lookups expect id 1 to give logo_b and id 2 to give logo_c,
        // while id 3 is past the end and falls back to logo_a.
        for (const char* name : {"logo_a", "logo_b", "logo_c"})
            behaviour->Settings.LogoSprites.push_back({name, std::make_shared<Engine::Sprite>(Engine::Sprite{name})});
        behaviour->Settings.BackgroundSprites.push_back({"bg_a", nullptr});
        manager.Register(behaviour);
    }
    LogoManager manager;
};

TEST_F(LogoManagerTest, BeforeRegistrationEveryLookupGivesNothing) {
    EXPECT_FALSE(manager.GetLogoColorDefinition(0).has_value());
    EXPECT_FALSE(manager.GetBackgroundSpriteDefinition(0).has_value());
}

TEST_F(LogoManagerTest, UnknownIdsFallBackToTheFirstDefinition) {
    Register();
    EXPECT_EQ(manager.GetLogoColorDefinition(3)->Value, "#FF4500");
    EXPECT_EQ(manager.GetBackgroundColorDefinition(8)->Value, "#87CEEB");
    const auto beyond = manager.GetDecorationColorDefinition(12);
    EXPECT_EQ(beyond->Id, 0);
    EXPECT_EQ(beyond->Value, "#FFFFFF");
    EXPECT_EQ(manager.GetLogoSpriteDefinition(2)->SpriteId, "logo_c");
    EXPECT_EQ(manager.GetLogoSpriteDefinition(3)->SpriteId, "logo_a");
    EXPECT_EQ(manager.GetLogoSpriteDefinition(1)->Sprite->name, "logo_b");
    // With no decoration sprite there is no first definition to fall back to, so the result is
    // empty.
    EXPECT_FALSE(manager.GetDecorationSpriteDefinition(0).has_value());
    EXPECT_EQ(manager.GetBackgroundSpriteDefinition(5)->SpriteId, "bg_a");
}

TEST_F(LogoManagerTest, EachLayerHasItsOwnColourList) {
    Register();
    // The write must reach the manager's own list, not a copy, or the next lookup would still give
    // the old value.
    manager.LogoColorDefinitions()[0].Value = "#000000";
    EXPECT_EQ(manager.GetLogoColorDefinition(0)->Value, "#000000");
    EXPECT_EQ(manager.GetDecorationColorDefinition(0)->Value, "#FFFFFF");
    EXPECT_EQ(manager.GetBackgroundColorDefinition(0)->Value, "#FFFFFF");
    EXPECT_EQ(manager.GetBackgroundColorDefinitions().size(), 9U);
}

} // namespace
} // namespace ScriptsTests
