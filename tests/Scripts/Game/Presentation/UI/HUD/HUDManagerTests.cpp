#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::HUDState;
using Game::Presentation::HUDStateChanged;
using Game::Presentation::HUDStateRestored;
using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::HUDManager;
using Game::Presentation::Managers::HUDManagerBehaviour;
using Game::Presentation::Managers::ScreenEnum;
using Game::Presentation::UI::HUD::HUDUniversalPanelManager;
using Holder = HUDManagerBehaviour::Holder;
using Quarrowe::Common::UxLibrary::UXLibComponentState;
using Quarrowe::Common::UxLibrary::UXLibHUDComponent;
using MaterialId = Game::Model::Identifiers::MaterialId;

class HitTester final : public Engine::Cloneable<HitTester> {};

// Reports whatever screen a test last put in `active`, starting at the station. Changing it raises
// no event, so the HUD has to ask for the screen.
struct ScreenStandIn final : Game::Presentation::Managers::IScreenManager {
    std::optional<ScreenEnum> active = ScreenEnum::Station;
    std::optional<ScreenEnum> ActiveScreen() const override { return active; }
    std::optional<Game::Model::Identifiers::RegionId> ActiveRegionId() const override { return std::nullopt; }
};

struct CollectStandIn final : Game::Presentation::Managers::ICollectManager {
    bool inProgress = false;
    void Play(const MaterialId&, Engine::Transform*, Engine::Transform*, int, float) override {}
    bool IsCollectInProgress() const override { return inProgress; }
};

// The HUD on a real application's presentation context, with a holder object under each of the
// sixteen holders and a universal panel of two slots.
class HUDManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<PresentationContext>();
        // The application shows only errors outside development builds; the tests read warnings.
        Engine::Debug::DefaultLogger().SetFilterLogType(Engine::LogType::Log);
        definitions = std::make_unique<::Definitions::GameDefinitions>("1", CORVALE_FIXTURE_DEFINITIONS);
        auto& services = presentation->Services();
        services.ScreenManager = &screens;
        services.NewPopups = &popups;
        services.CollectManager = &collect;
        services.Definitions = definitions.get();

        auto* root = Engine::SceneObject::Create("HUD");
        // The root stays inactive until the references below are wired, so whatever the behaviour
        // does on activation finds its holders, decoration and panel in place.
        root->SetActive(false);
        hud = root->AddComponent<HUDManagerBehaviour>();
        hud->CanvasHitTester = Engine::Ref<Engine::Behaviour>(root->AddComponent<HitTester>());
        // Holder values serve as indexes from 0 to HolderCount - 1, so they have to stay
        // contiguous for this loop and for Shown.
        for (std::size_t i = 0; i < HUDManagerBehaviour::HolderCount; ++i) {
            auto* holder = Engine::SceneObject::Create("Holder" + std::to_string(i));
            holder->Transform()->SetParent(Engine::Ref<Engine::Transform>(root->Transform()), false);
            hud->HolderRef(static_cast<Holder>(i)) =
                Engine::Ref<UXLibHUDComponent>(holder->AddComponent<UXLibHUDComponent>());
        }
        hud->CityDecoration = Engine::Ref<Engine::UIRect>(
            Engine::UIRect::Create("CityDecoration", Engine::Ref<Engine::Transform>(root->Transform())));
        auto* panelObject = Engine::SceneObject::Create("UniversalPanel");
        panelObject->Transform()->SetParent(Engine::Ref<Engine::Transform>(root->Transform()), false);
        panel = panelObject->AddComponent<HUDUniversalPanelManager>();
        for (int i = 0; i < 2; ++i) {
            auto* slot = Engine::SceneObject::Create("Slot" + std::to_string(i));
            slot->Transform()->SetParent(Engine::Ref<Engine::Transform>(panelObject->Transform()), false);
            panel->MaterialButtons.emplace_back(slot->AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>());
        }
        hud->UniversalPanelManager = Engine::Ref<HUDUniversalPanelManager>(panel);
        root->SetActive(true);
        manager = presentation->HUDManager();
    }
    void TearDown() override {
        if (app) app->Dispose();
        app.reset();
        definitions->Dispose();
        EngineTest::TearDown();
    }

    // Frames and application ticks until `seconds` of simulated time have passed.
    void Wait(double seconds) {
        // Each step runs a frame and then an application tick. The time is a running sum of
        // doubles, so a wait can take one step more than the division suggests: Wait(0.5) takes
        // five, but Wait(1.0) takes eleven, as ten additions of 0.1 end just below 1.0.
        for (double passed = 0; passed < seconds; passed += 0.1) {
            RunFrame(0.1);
            app->TickUpdate();
        }
    }
    void ShowFirstTime() { Wait(2.5); }

    // The holders on screen, as a state.
    HUDState Shown() const {
        // ORs together the bits of the holders that are shown. ShownDelayed counts as shown, so a
        // test need not wait for a delay to run out. With just Money and Gems up the result is
        // Money | Gems, which is Resources.
        HUDState shown = HUDState::None;
        for (std::size_t i = 0; i < HUDManagerBehaviour::HolderCount; ++i) {
            const UXLibComponentState state = hud->GetHolder(static_cast<Holder>(i))->CurrentState();
            if (state == UXLibComponentState::Shown || state == UXLibComponentState::ShownDelayed)
                shown = shown | HUDManagerBehaviour::BitOf(static_cast<Holder>(i));
        }
        return shown;
    }
    bool TapsOn() const { return hud->CanvasHitTester->Enabled(); }
    bool DecorationActive() const { return hud->CityDecoration->SceneObject()->ActiveSelf(); }

    // A popup opening puts a popup on the stack before the base announces its HUD state; closing
    // takes it off before the base gives the state back.
    void Open(const std::string& name, HUDState state) {
        auto popup = std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager::RecordedPopup>(std::any());
        popups.Show(popup);
        stack.push_back({name, popup});
        presentation->EventAggregator()->Trigger(HUDStateChanged{name, state});
    }
    void Close(const std::string& name, HUDState state) {
        // The search runs from the newest popup, so a name that is open twice loses its later
        // popup. std::next(it).base() is the forward iterator to the element `it` points at, and
        // the loop must stop after erase, which invalidates `it`. An unknown name removes nothing,
        // yet the event below still goes out; the cases with unknown or repeated closings depend
        // on that.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->first != name) continue;
            popups.Close(it->second.get());
            stack.erase(std::next(it).base());
            break;
        }
        presentation->EventAggregator()->Trigger(HUDStateRestored{name, state});
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    std::unique_ptr<::Definitions::GameDefinitions> definitions;
    PresentationContext* presentation = nullptr;
    ScreenStandIn screens;
    Quarrowe::Common::Popups::RecordingPopupManager popups;
    CollectStandIn collect;
    // Popups opened through Open and not yet closed, oldest first. It keeps them alive and lets
    // Close find them by name.
    std::vector<std::pair<std::string, std::shared_ptr<Quarrowe::Common::Popups::IPopup>>> stack;
    HUDManagerBehaviour* hud = nullptr;
    HUDUniversalPanelManager* panel = nullptr;
    HUDManager* manager = nullptr;
};

TEST_F(HUDManagerTest, TheHUDStaysHiddenUntilItsFirstShowingThenShowsTheCoreState) {
    RunFrame();
    EXPECT_EQ(manager->ActiveBehaviour(), hud);
    EXPECT_EQ(Shown(), HUDState::None);
    EXPECT_FALSE(TapsOn());
    Wait(1.5);
    EXPECT_EQ(Shown(), HUDState::None);
    Wait(1.0);
    EXPECT_EQ(Shown(), HUDState::WorldAll);
    EXPECT_EQ(hud->CurrentHUDState(), HUDState::WorldAll);
}

// One step of a popup sequence: open or close a popup, set or reset a sub-state, switch screen.
struct Step {
    enum Kind { Open, Close, Sub, Reset, Screen } kind;
    std::string name;
    HUDState state = HUDState::None;
    ScreenEnum screen = ScreenEnum::Station;
};
// The title is printed when a case fails. It cannot name the test, since GoogleTest does not
// accept its spaces and punctuation, so the suite uses Case0, Case1 and so on.
struct StackCase {
    const char* title;
    std::vector<Step> steps;
    HUDState expected;
};

class HUDStateStack : public HUDManagerTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(HUDStateStack, ShowsTheLastOpenPopupsStateOrTheCore) {
    ShowFirstTime();
    // No frame runs between the steps or before the check, so a step has to change the holders'
    // states within its own call.
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
        case Step::Open: Open(step.name, step.state); break;
        case Step::Close: Close(step.name, step.state); break;
        case Step::Sub: manager->SetHUDSubState(step.state); break;
        case Step::Reset: manager->ResetHUDSubState(); break;
        case Step::Screen: screens.active = step.screen; break;
        }
    }
    EXPECT_EQ(Shown(), GetParam().expected) << GetParam().title;
}

const HUDState RF = HUDState::ResourcesAndFuel;
const HUDState R = HUDState::Resources;

// Each case starts from a new fixture with WorldAll as the core state. Entries go by name: in the
// case with one name twice, b keeps Fuel, the first close drops that entry so that a's RF returns,
// and the second close finds no b. In the map case a is still open when b closes, yet the core is
// shown, because the screen has changed since the popups opened. The last two cases show that a
// sub-state is still accepted once the popups are closed, while a reset then has no popup state to
// return to.
INSTANTIATE_TEST_SUITE_P(
    Cases, HUDStateStack,
    ::testing::Values(
        StackCase{"B over A", {{Step::Open, "a", RF}, {Step::Open, "b", R}}, R},
        StackCase{"B closes: A again", {{Step::Open, "a", RF}, {Step::Open, "b", R}, {Step::Close, "b", R}}, RF},
        StackCase{"both close: the core",
                  {{Step::Open, "a", RF}, {Step::Open, "b", R}, {Step::Close, "b", R}, {Step::Close, "a", RF}},
                  HUDState::WorldAll},
        StackCase{"A below closes: B stays", {{Step::Open, "a", RF}, {Step::Open, "b", R}, {Step::Close, "a", RF}}, R},
        StackCase{
            "A's sub-state comes back after B",
            {{Step::Open, "a", RF}, {Step::Sub, "", HUDState::Money}, {Step::Open, "b", R}, {Step::Close, "b", R}},
            HUDState::Money},
        StackCase{"a reset returns to the popup's own state",
                  {{Step::Open, "a", RF}, {Step::Sub, "", HUDState::Money}, {Step::Reset, ""}},
                  RF},
        StackCase{"one name twice: the first state stays, the second close does nothing",
                  {{Step::Open, "a", RF},
                   {Step::Open, "b", HUDState::Fuel},
                   {Step::Open, "b", R},
                   {Step::Close, "b", R},
                   {Step::Close, "b", R}},
                  RF},
        StackCase{"an unknown name closing is ignored", {{Step::Open, "a", RF}, {Step::Close, "x", R}}, RF},
        StackCase{"the last popup hiding everything: the holders stay hidden",
                  {{Step::Open, "a", HUDState::HideEverythingImmediately},
                   {Step::Close, "a", HUDState::HideEverythingImmediately}},
                  HUDState::None},
        StackCase{"a popup opened on the map closes at the station: full restore",
                  {{Step::Screen, "", HUDState::None, ScreenEnum::Map},
                   {Step::Open, "a", RF},
                   {Step::Open, "b", R},
                   {Step::Screen, "", HUDState::None, ScreenEnum::Station},
                   {Step::Close, "b", R}},
                  HUDState::WorldAll},
        StackCase{"a sub-state after every popup closed is applied under the last name",
                  {{Step::Open, "a", RF}, {Step::Close, "a", RF}, {Step::Sub, "", HUDState::Fuel}},
                  HUDState::Fuel},
        StackCase{"a reset after every popup closed does nothing",
                  {{Step::Open, "a", RF}, {Step::Close, "a", RF}, {Step::Sub, "", HUDState::Fuel}, {Step::Reset, ""}},
                  HUDState::Fuel}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return "Case" + std::to_string(info.index); });

// No popup has been opened, so there is nothing for a sub-state to belong to. None would leave the
// holders hidden if it were applied, so WorldAll staying up shows that the call was dropped.
TEST_F(HUDManagerTest, ASubStateBeforeAnyPopupDoesNothing) {
    ShowFirstTime();
    manager->SetHUDSubState(HUDState::None);
    EXPECT_EQ(Shown(), HUDState::WorldAll);
}

TEST_F(HUDManagerTest, HidingEverythingTurnsTapsOffUntilTheNextStateIsApplied) {
    ShowFirstTime();
    hud->SetHUDComponentsClicking(true);
    Open("cover", HUDState::HideEverythingImmediately);
    EXPECT_FALSE(TapsOn());
    for (std::size_t i = 0; i < HUDManagerBehaviour::HolderCount; ++i)
        EXPECT_EQ(hud->GetHolder(static_cast<Holder>(i))->CurrentState(), UXLibComponentState::HiddenImmediate);
    Close("cover", HUDState::HideEverythingImmediately);
    // Half a second gives a delayed change time to land; taps still being off shows that closing
    // this popup applied no new state.
    Wait(0.5);
    EXPECT_FALSE(TapsOn());
    EXPECT_EQ(hud->CurrentHUDState(), HUDState::WorldAll) << "the immediate hide leaves the applied state alone";
}

TEST_F(HUDManagerTest, TheCoreStateBeforeTheFirstShowingIsOnlyRemembered) {
    RunFrame();
    // Before the first showing the call changes just the core state, so nothing appears now and
    // City takes the place of WorldAll when the delay ends.
    manager->ChangeHUDStateToCity();
    EXPECT_EQ(Shown(), HUDState::None);
    ShowFirstTime();
    EXPECT_EQ(Shown(), HUDState::City);

    // In the city a popup hides the decoration and its closing brings it back.
    Open("a", R);
    EXPECT_FALSE(DecorationActive());
    Close("a", R);
    EXPECT_TRUE(DecorationActive());
    EXPECT_EQ(Shown(), HUDState::City);
}

TEST_F(HUDManagerTest, BackToMainClosesThePopupsUnlessATrainIsFollowed) {
    ShowFirstTime();
    manager->ChangeHUDStateToCity();
    EXPECT_EQ(Shown(), HUDState::City);

    presentation->EventAggregator()->Trigger(
        std::make_shared<Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent>());
    // While a train is followed the switch stores WorldAll as the core but leaves City on the
    // holders. The call is repeated after the follow ends, and this time it reaches them.
    manager->ChangeHUDStateToMain();
    EXPECT_EQ(hud->CoreHUDState(), HUDState::WorldAll);
    EXPECT_EQ(Shown(), HUDState::City) << "a followed train freezes the switch";

    presentation->EventAggregator()->Trigger(
        std::make_shared<Game::Presentation::Camera::WorldCameraEvents::CameraStoppedFollowEvent>());
    manager->ChangeHUDStateToMain();
    EXPECT_EQ(Shown(), HUDState::WorldAll);
}

// A holder registered for the material wins; otherwise a visible currency goes to the universal
// panel, and the rest falls back to the warehouse bar. The lookup is not a pure query: it takes a
// universal slot itself.
TEST_F(HUDManagerTest, ARewardFliesToItsElementTheUniversalPanelOrTheWarehouse) {
    ShowFirstTime();
    EXPECT_EQ(hud->GetHUDComponent(MaterialId("gem")), hud->GetHolder(Holder::Gems));
    EXPECT_EQ(hud->GetHUDComponent(MaterialId("power_part")), hud->GetHolder(Holder::UpgradeParts));

    // A hidden currency and an unknown material go to the warehouse bar; a visible currency takes a
    // universal slot.
    EXPECT_EQ(hud->GetHUDComponent(MaterialId("level_point")), hud->GetHolder(Holder::WarehouseCollect));
    EXPECT_EQ(hud->GetHUDComponent(MaterialId("no_such_material")), hud->GetHolder(Holder::WarehouseCollect));
    EXPECT_TRUE(panel->Materials().empty());
    // Set before the lookup so that the state change that follows finds an animation running and
    // leaves event_coin in its slot.
    collect.inProgress = true;
    EXPECT_EQ(hud->GetHUDComponent(MaterialId("event_coin")), hud->GetHolder(Holder::UniversalPanel));
    EXPECT_EQ(panel->Materials(), std::vector<MaterialId>{MaterialId("event_coin")});

    // A state without the universal panel clears it only once no collect animation runs.
    Open("a", R);
    EXPECT_EQ(panel->Materials().size(), 1u);
    // With the animation over, the next state change clears the panel: closing the popup brings
    // back WorldAll, which does not include the universal panel.
    collect.inProgress = false;
    Close("a", R);
    EXPECT_TRUE(panel->Materials().empty());

    // The first registration of a material stays.
    hud->RegisterMaterialId(MaterialId("gem"), Engine::Ref<UXLibHUDComponent>(hud->GetHolder(Holder::Money)));
    EXPECT_EQ(hud->GetHUDComponent(MaterialId("gem")), hud->GetHolder(Holder::Gems));
    // gem already had a holder, so the registration for Money was ignored. Unregistering frees the
    // material, and then Money can take it.
    hud->UnregisterMaterialId(MaterialId("gem"));
    hud->RegisterMaterialId(MaterialId("gem"), Engine::Ref<UXLibHUDComponent>(hud->GetHolder(Holder::Money)));
    EXPECT_EQ(hud->GetHUDComponent(MaterialId("gem")), hud->GetHolder(Holder::Money));
}

TEST_F(HUDManagerTest, TheUniversalPanelFillsItsSlotsWithoutGapsAndWarnsWhenFull) {
    // Traced over the two slots: a takes the first, the repeated a finds itself already placed, b
    // takes the second, and c and d each log a warning. For the same reason b can be added again
    // below although the panel is full, while e cannot.
    panel->SetMaterials({MaterialId("a"), MaterialId("a"), MaterialId("b"), MaterialId("c"), MaterialId("d")});
    EXPECT_EQ(panel->Materials(), (std::vector<MaterialId>{MaterialId("a"), MaterialId("b")}));
    EXPECT_FALSE(panel->HasEmptyUniversalButton());
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning),
              (std::vector<std::string>{
                  "Unable to add material c to HUDUniversalPanelManager. HUDUniversalPanelManager is full.",
                  "Unable to add material d to HUDUniversalPanelManager. HUDUniversalPanelManager is full."}));
    EXPECT_TRUE(panel->TryAddMaterial(MaterialId("b")));
    EXPECT_FALSE(panel->TryAddMaterial(MaterialId("e")));
    EXPECT_TRUE(panel->MaterialButtons[1]->SceneObject()->ActiveSelf());
    panel->Clear();
    EXPECT_EQ(panel->FirstEmptyUniversalButtonIndex(), 0);
    EXPECT_FALSE(panel->MaterialButtons[0]->SceneObject()->ActiveSelf());
}

// With no behaviour registered, questions get false or null and commands are dropped, so callers
// may use the manager before a HUD exists.
TEST(HUDManagerWithoutBehaviour, EveryCallDoesNothing) {
    HUDManager manager;
    EXPECT_FALSE(manager.IsCityBlocked());
    manager.SetHUDSubState(HUDState::Money);
    manager.ChangeHUDStateToCity();
    manager.SetUniversalPanel({MaterialId("gem")});
    EXPECT_EQ(manager.ActiveBehaviour(), nullptr);
}

// The numbers pin the bit layout, so moving a holder's bit or changing one of these composites
// fails here. 900 is 512 + 256 + 128 + 4, 2060 is 2048 + 8 + 4, and 5120 is 4096 + 1024. The last
// check expects an exact union to print the composite's name, not the two holders' names.
TEST(HUDStateValues, CompositesAreTheirHoldersBits) {
    EXPECT_EQ(static_cast<int>(HUDState::WorldAll), 1971230);
    EXPECT_EQ(static_cast<int>(HUDState::City), 900);
    EXPECT_EQ(static_cast<int>(HUDState::ResourcesAndUniversalPanel), 2060);
    EXPECT_EQ(static_cast<int>(HUDState::EventPanels), 5120);
    EXPECT_EQ(System::Enum::ToString(HUDState::Money | HUDState::Gems), "Resources");
}

} // namespace
} // namespace ScriptsTests
