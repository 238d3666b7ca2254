/*
 * Covers several small presentation parts: blinking lights, translation with a default, the test
 * track, the object pools and tooltips. Except for the translation test, they run inside an
 * application that the fixture builds after the engine is set up and disposes before the engine is
 * torn down. Components that need their fields filled first are added to an inactive object, which
 * is activated once they are complete. Tests then run a frame where registration or destruction
 * has to take effect before it is checked.
 */
#include <gtest/gtest.h>

#include "Engine/Application.h"

#include <memory>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"
#include "Scripts/Game/Presentation/Lights/LightBlinkingBehaviour.h"
#include "Scripts/Game/Presentation/LocalizationExtensions.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/Managers/TestTrackManager.h"
#include "Scripts/Game/Presentation/Managers/TooltipManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::Lights::LightBlinkingBehaviour;
using Game::Presentation::Managers::TooltipLocation;
using Game::Presentation::Managers::TooltipTypeId;

class SmallManagersTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        // Borrowed from the application, so it must not be used once TearDown has reset app.
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
    }
    void TearDown() override {
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    // The engine frame comes first to move time on; the application's update then runs scheduled
    // work against the new time.
    void Tick(double seconds) {
        RunFrame(seconds);
        app->TickUpdate();
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
};

// --- Blinking lights ---------------------------------------------------------------------------

class BlinkingTest : public SmallManagersTest {
protected:
    // Builds the component on an inactive object so that it does not come alive before its list is
    // full. Activated earlier, it would start with no lights. The lamps are objects of their own,
    // not children, so they outlive the component's object.
    LightBlinkingBehaviour* Make(int lights) {
        auto* object = Engine::SceneObject::Create("Lamps");
        object->SetActive(false);
        auto* blinking = object->AddComponent<LightBlinkingBehaviour>();
        for (int i = 0; i < lights; ++i) {
            lamps.emplace_back(Engine::SceneObject::Create("Lamp " + std::to_string(i)));
            blinking->Lights.push_back(lamps.back());
        }
        object->SetActive(true);
        return blinking;
    }
    // Gives the index of the lit lamp, or -1 if none is lit. A second lit lamp is reported as a
    // failure, so the tests also check that at most one is on.
    int Lit() const {
        int lit = -1;
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            if (lamps[i]->ActiveSelf()) {
                EXPECT_EQ(lit, -1) << "two lamps lit";
                lit = static_cast<int>(i);
            }
        }
        return lit;
    }

    std::vector<Engine::Ref<Engine::SceneObject>> lamps;
};

TEST_F(BlinkingTest, ThreeLightsTakeTurnsFromTheNextTickThenEachPeriod) {
    LightBlinkingBehaviour* blinking = Make(3);
    EXPECT_EQ(Lit(), 0);
    Tick(0.02);
    EXPECT_EQ(Lit(), 1) << "the first scheduled step comes on the next scheduler tick";
    Tick(0.5);
    EXPECT_EQ(Lit(), 1);
    // The two half-second ticks together make up one period, so the light moves here and not at
    // the first of them.
    Tick(0.5);
    EXPECT_EQ(Lit(), 2);
    // From the last of three lamps the turn wraps round to lamp 0.
    Tick(1.0);
    EXPECT_EQ(Lit(), 0);

    // The lamps still exist afterwards. Two more periods would carry the light from lamp 0 to lamp
    // 2 if the step were still scheduled.
    Engine::Object::Destroy(blinking->SceneObject());
    RunFrame();
    Tick(1.0);
    Tick(1.0);
    EXPECT_EQ(Lit(), 0) << "a destroyed component steps no more";
}

// With no lights there is nothing to step to, so the index must stay at 0 through both the first
// step and a full period.
TEST_F(BlinkingTest, AnEmptyListDoesNothing) {
    LightBlinkingBehaviour* blinking = Make(0);
    Tick(0.02);
    Tick(1.0);
    EXPECT_EQ(blinking->BlinkingIndex(), 0);
}

// --- TranslateOrDefault ------------------------------------------------------------------------

class CountingLocalization final : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    std::string Translate(std::string_view key) const override {
        ++asked;
        // Missing keys come back as the key itself.
        return key == "GUI001" ? "Hello" : std::string(key);
    }
    // Mutable because Translate is const and still has to count its calls.
    mutable int asked = 0;
};

TEST(TranslateOrDefault, AnEmptyKeyGivesTheDefaultWithoutAskingOtherKeysGoToTheLocalization) {
    CountingLocalization localization;
    using Game::Presentation::LocalizationExtensions;
    EXPECT_EQ(LocalizationExtensions::TranslateOrDefault(localization, "", "fallback"), "fallback");
    EXPECT_EQ(localization.asked, 0);
    EXPECT_EQ(LocalizationExtensions::TranslateOrDefault(localization, "GUI001", "fallback"), "Hello");
    // The provider knows no such key and returns the key itself, which is passed on unchanged. The
    // default replaces an empty key, not a missing translation.
    EXPECT_EQ(LocalizationExtensions::TranslateOrDefault(localization, "GUI404", "fallback"), "GUI404");
    EXPECT_EQ(localization.asked, 2);
}

// --- Test track --------------------------------------------------------------------------------

TEST_F(SmallManagersTest, TheTestTrackForwardsOnlyWhileItsControllerLives) {
    Game::Presentation::Managers::TestTrackManager& track = *presentation->TestTrack();
    // Both calls must be harmless while no controller has registered.
    track.SpawnTrain({"loco_a"});
    track.SetTrainSpeedMultiplier(3.0F);
    EXPECT_EQ(track.TestTrackController(), nullptr);

    // A release build has no test track: its controller registers nothing.
    Engine::Application::SetIsDevelopmentBuild(false);
    Engine::SceneObject::Create("Release")->AddComponent<Game::Presentation::Debug::DebugTrainTrackController>();
    EXPECT_EQ(track.TestTrackController(), nullptr);

    // The flag has to be set before the controller is created, because the controller registers as
    // it is added, with no frame in between.
    Engine::Application::SetIsDevelopmentBuild(true);
    auto* controller =
        Engine::SceneObject::Create("Track")->AddComponent<Game::Presentation::Debug::DebugTrainTrackController>();
    EXPECT_EQ(track.TestTrackController(), controller);
    // Without a station the spawn request reaches no train.
    track.SpawnTrain({"loco_a", "wagon_b"});
    EXPECT_TRUE(controller->TrainsToSpawn.empty());
    track.SetTrainSpeedMultiplier(4.0F);
    EXPECT_EQ(controller->SpeedMultiplier(), 4.0F);

    // Destruction takes effect with the frame. After it the manager must give null, not a pointer
    // to the dead controller, and a spawn request must again do nothing.
    Engine::Object::Destroy(controller->SceneObject());
    RunFrame();
    track.SpawnTrain({"loco_c"});
    EXPECT_EQ(track.TestTrackController(), nullptr);
}

// --- Pools -------------------------------------------------------------------------------------

TEST_F(SmallManagersTest, ThePoolManagerMakesBothPoolsWithTheManager) {
    Game::Presentation::Managers::PoolManager& pools = *presentation->Pool();
    const auto& parent = pools.GetConvoyPool().PoolParent();
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->SceneObject()->Name(), "[ConvoyPool]");
    // The parent is inactive, so objects parked under it are inactive in the hierarchy. Its scene
    // keeps it across scene changes.
    EXPECT_FALSE(parent->SceneObject()->ActiveSelf());
    EXPECT_EQ(parent->SceneObject()->Scene(), Engine::Scene::DontDestroyOnLoadScene());
    EXPECT_TRUE(pools.GetConvoyPool().Vehicles().empty());
    // The cast gives both sides the same interface type, so the comparison is between pointers to
    // the same base.
    EXPECT_EQ(pools.GetConvoyPool().AssetManager(),
              static_cast<Game::Presentation::Train::IVehicleAssets*>(presentation->AssetManager()))
        << "the context's asset manager";
    const auto& parked = pools.GetSceneObjectPool().PoolParent();
    ASSERT_TRUE(parked);
    EXPECT_EQ(parked->SceneObject()->HideFlags(), Engine::HideFlags::HideInHierarchy);
}

// --- Tooltips ----------------------------------------------------------------------------------

class InfoTooltip : public Engine::Cloneable<InfoTooltip, Quarrowe::Common::UxLibrary::UXLibTooltip> {};
// No template of this class is registered, so a request for it must come back null.
class PriceTooltip : public Engine::Cloneable<PriceTooltip, Quarrowe::Common::UxLibrary::UXLibTooltip> {};

// Follows a tooltip from template to reuse. A request is matched by class and type id; a match is
// cloned under the canvas, and a hidden clone is taken again before a new one is made.
TEST_F(SmallManagersTest, TooltipsOfAClassAreShownNextToTheTargetAndReused) {
    Game::Presentation::Managers::TooltipManager& tooltips =
        *presentation->GetManager<Game::Presentation::Managers::TooltipManager>();
    Engine::UIRect* target = Engine::UIRect::Create("Button");
    EXPECT_EQ(tooltips.ShowTooltip<InfoTooltip>(target, TooltipTypeId::TypeId02, TooltipLocation::Top), nullptr)
        << "no behaviour registered";

    auto* templates = Engine::SceneObject::Create("Templates");
    // The inactive parent keeps the template itself from appearing in the scene.
    templates->SetActive(false);
    auto* info = Engine::UIRect::Create("Info", templates->Transform())->SceneObject()->AddComponent<InfoTooltip>();
    info->SetTypeId(TooltipTypeId::TypeId02);
    // No frame runs between hiding the tooltip and asking for it again, so hiding must finish at
    // once and not wait for an animation.
    info->Animations.Enabled = false;
    Engine::UIRect* canvas = Engine::UIRect::Create("Tooltip canvas");
    auto* object = Engine::SceneObject::Create("TooltipManagerBehaviour");
    object->SetActive(false);
    auto* behaviour = object->AddComponent<Game::Presentation::Managers::TooltipManagerBehaviour>();
    behaviour->SetTooltipTemplates({Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTooltip>(info)});
    behaviour->SetTooltipCanvas(Engine::Ref<Engine::Transform>(canvas));
    object->SetActive(true);
    // The manager finds the behaviour after this frame, once it has started with its templates and
    // canvas set.
    RunFrame();

    InfoTooltip* shown = tooltips.ShowTooltip<InfoTooltip>(target, TooltipTypeId::TypeId02, TooltipLocation::Top);
    ASSERT_NE(shown, nullptr);
    // The caller gets a clone, and the template stays under its own parent.
    EXPECT_NE(shown, info);
    EXPECT_EQ(shown->Transform()->Parent(), canvas);
    EXPECT_TRUE(shown->SceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(shown->IsExecution);
    EXPECT_EQ(shown->TypeId(), TooltipTypeId::TypeId02);
    // Still showing: a second one; once hidden, the first is reused.
    InfoTooltip* second = tooltips.ShowTooltip<InfoTooltip>(target, TooltipTypeId::TypeId02, TooltipLocation::Left);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, shown);
    shown->SetIsVisible(false);
    EXPECT_EQ(tooltips.ShowTooltip<InfoTooltip>(target, TooltipTypeId::TypeId02, TooltipLocation::Left), shown);
    EXPECT_TRUE(shown->SceneObject()->ActiveSelf());
    // The class matches but no template has this type id, so the hidden or showing clones of
    // another id are not handed out.
    EXPECT_EQ(tooltips.ShowTooltip<InfoTooltip>(target, TooltipTypeId::TypeId05, TooltipLocation::Left), nullptr);
    EXPECT_EQ(tooltips.ShowTooltip<PriceTooltip>(target, TooltipTypeId::TypeId01, TooltipLocation::Auto), nullptr);
}

} // namespace
} // namespace ScriptsTests
