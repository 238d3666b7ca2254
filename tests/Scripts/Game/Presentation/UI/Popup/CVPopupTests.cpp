/*
 * Runs CVPopup subclasses through the real PopupManager and checks what opening, hiding, reopening
 * and closing a popup does to its surroundings. The fixture replaces the game's services with
 * lambdas and event handlers that write into its own fields, and the tests compare those records
 * with the expected ones. A test first registers templates with AddTemplate, then calls Start to
 * inject the manager and activate the popup parent, and only then opens popups. The manager, the
 * closing-sound flags and the journal are static state that outlives a test, so SetUp resets them
 * before anything else is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "TestSupport/EngineTest.h"

namespace {

using namespace Game::Presentation::UI::Popup;
using Game::Presentation::HUDState;
using Game::Presentation::HUDStateChanged;
using Game::Presentation::HUDStateRestored;
using Game::Presentation::PresentationContext;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupModule;
using Quarrowe::Common::Popups::PopupState;
using Strings = std::vector<std::string>;

// Popups have no pointer to the fixture, so Init reports through this function-local static. It
// keeps its entries from test to test, which is why SetUp clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The static PopupId ties three things together: GamePopup returns it from PopupId(), tests close
// by it, and AddTemplate must be given the same string. A template registered under another id
// would not match the popup.
struct ShopParameters {
    static constexpr std::string_view PopupId = "shop";
    int Tab = 0;
};
struct BankParameters {
    static constexpr std::string_view PopupId = "bank";
};
struct CoverParameters {
    static constexpr std::string_view PopupId = "cover";
};

// Each instantiation is a class of its own, so static state kept per class, such as the
// closing-sound flag, is separate for ShopPopup and BankPopup while two shops share it. The tests
// on sounds and screen panels depend on this.
template <class TData>
class GamePopup : public Engine::Cloneable<GamePopup<TData>, CVPopup<TData>> {
public:
    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(TData::PopupId); }

protected:
    // Journals each run, so a test can tell a reopen, which adds a second "shop:Init", from a
    // popup that is merely shown again.
    void Init() override { Journal().push_back(PopupId() + ":Init"); }
};
using ShopPopup = GamePopup<ShopParameters>;
using BankPopup = GamePopup<BankParameters>;
using CoverPopup = GamePopup<CoverParameters>;

class CVPopupTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        // The manager is a singleton, so popups left by an earlier test would otherwise still be
        // on its stack.
        PopupManager::ResetInstance();
        // The cooldown flags are process-wide; an earlier test's scheduler is gone.
        ShopPopup::ClearClosingSound();
        BankPopup::ClearClosingSound();
        CoverPopup::ClearClosingSound();
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        settings = Engine::Resources::Create<Quarrowe::Common::Popups::PopupsSettings>("GamePopupTests/Settings");
        // Must be the folder AddTemplate registers under: id "shop" becomes
        // "GamePopupTests/Popups/shop".
        settings->PopupsFolder = "GamePopupTests/Popups";
        settings->StackCapacity = 10;
        context = std::make_shared<PresentationContext>();
        // The context is injected statically for all popups over PresentationContext and passed as
        // a raw pointer. TearDown releases the same pointer while the fixture still holds the
        // object.
        Quarrowe::Common::Popups::Popup<PresentationContext>::InjectContext(context.get());
        auto& services = context->Services();
        services.EventAggregator = &events;
        services.Scheduler = &scheduler;
        // These hooks capture the fixture, so they may only be called while it lives; resetting
        // the manager at the start of TearDown comes before any member is destroyed.
        auto& game = services.GamePopups;
        game.RegisterPopupBlur = [this](const Engine::Component*) { ++blurred; };
        game.UnregisterPopupBlur = [this](const Engine::Component*) { --blurred; };
        // Returns a copy of the list as it is at the time of the call, so screens a test adds
        // after SetUp are included.
        game.ActiveScreens = [this] { return screens; };
        game.AreLocationMarkersActive = [this] { return markersActive; };
        game.SetLocationMarkersActive = [this](bool active) { markersActive = active; };
        // Sounds are recorded by enum name, which lets the tests compare against readable text
        // such as "ui_close".
        game.PlayUISound = [this](Game::Model::ValueObjects::UISoundEffects sound) {
            sounds.push_back(std::string(System::Enum::ToString(sound)));
        };
        // All four handlers append to the one hud list, so the tests can check the order between
        // different event types and not just their number.
        events.Register<HUDStateChanged>(Quarrowe::Common::MakeHandler<&CVPopupTest::OnHud>(this));
        events.Register<HUDStateRestored>(Quarrowe::Common::MakeHandler<&CVPopupTest::OnHudRestored>(this));
        events.Register<OnPopupOpened>(Quarrowe::Common::MakeHandler<&CVPopupTest::OnOpened>(this));
        events.Register<OnPopupClosed>(Quarrowe::Common::MakeHandler<&CVPopupTest::OnClosed>(this));
    }
    // The order matters: the manager holds raw pointers to the pool and the events, so it goes
    // first, then the context, then the pool, and the engine last.
    void TearDown() override {
        PopupManager::ResetInstance();
        Quarrowe::Common::Popups::Popup<PresentationContext>::ReleaseContext(context.get());
        pool.reset();
        EngineTest::TearDown();
    }

    // A template of the popup class under id; configure sets its template fields.
    template <class TPopup>
    void AddTemplate(const std::string& id, std::function<void(TPopup&, Engine::SceneObject&)> configure = {}) {
        // The builder captures id and configure by value because it is stored and can run after
        // AddTemplate has returned. configure runs once the popup component exists, and an empty
        // one is skipped.
        Engine::Resources::RegisterTemplate("GamePopupTests/Popups/" + id, [id, configure](Engine::SceneObject& root) {
            root.SetName(id);
            auto* popup = root.AddComponent<TPopup>();
            if (configure) configure(*popup, root);
        });
    }
    // Brings the framework up. The three popup classes are registered whichever templates a test
    // has added, so a test needs templates just for the popups it opens.
    PopupManager& Start() {
        PopupModule module;
        module.AddPopup<ShopPopup>().AddPopup<BankPopup>().AddPopup<CoverPopup>();
        PopupManager& manager = PopupManager::Instance();
        manager.Inject(&events, pool.get(), {module});
        auto* parent = Engine::SceneObject::Create("PopupsParent");
        // The object stays inactive while the component is added, so that the settings are already
        // in place when activation starts it.
        parent->SetActive(false);
        parent->AddComponent<Quarrowe::Common::Popups::PopupsParent>()->SetSettings(
            Engine::Ref<Quarrowe::Common::Popups::PopupsSettings>(settings));
        parent->SetActive(true);
        return manager;
    }
    // Gives null both when the stack is empty and when the top popup is of another class.
    template <class TPopup>
    TPopup* Top() {
        return dynamic_cast<TPopup*>(PopupManager::Instance().Peek());
    }
    // Passes game and real time and runs the scheduler, as the application's ticks do.
    void Wait(double seconds) {
        // Advances in steps of 0.1 and rounds up: Wait(0.6) runs six steps, Wait(0.25) runs three.
        // Time moves before the scheduler ticks, so a task that falls due in a step runs in that
        // same step.
        for (double passed = 0; passed < seconds; passed += 0.1) {
            RunFrame(0.1);
            scheduler.Tick();
        }
    }
    // Gives the screen exactly one panel and lists it in screens, from where popups reach it
    // through the ActiveScreens hook.
    Game::Presentation::Screens::UIScreenBehaviour* AddScreen(const std::string& name) {
        auto* screen =
            Engine::SceneObject::Create(name)->AddComponent<Game::Presentation::Screens::StationUIScreenBehaviour>();
        auto* panel = Engine::SceneObject::Create(name + "Panel");
        screen->ScreenPanels.emplace_back(panel);
        screens.push_back(screen);
        return screen;
    }
    static bool PanelShown(const Game::Presentation::Screens::UIScreenBehaviour* screen) {
        return screen->IsActiveAny();
    }
    // With kit set, the same object carries a UXLibButton next to the Engine::Button. That second
    // component has its own interactable switch, which the back button test uses.
    Engine::Button* AddButton(Engine::SceneObject& root, const std::string& name, bool kit) {
        auto* object = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(root.Transform()));
        auto* button = object->AddComponent<Engine::Button>();
        if (kit) object->AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
        return button;
    }

    // The state is written as its number, so opening a shop with state None gives
    // "changed:shop:0".
    void OnHud(const HUDStateChanged& evt) {
        hud.push_back("changed:" + evt.PopupName + ":" + std::to_string(static_cast<int>(evt.State)));
    }
    void OnHudRestored(const HUDStateRestored& evt) {
        hud.push_back("restored:" + evt.PopupName + ":" + std::to_string(static_cast<int>(evt.State)));
    }
    void OnOpened(const OnPopupOpened& evt) { hud.push_back("opened:" + evt.PopupName + ":" + evt.PopupId); }
    void OnClosed(const OnPopupClosed& evt) { hud.push_back("closed:" + evt.PopupName + ":" + evt.PopupId); }

    Quarrowe::Common::EventAggregator events;
    Quarrowe::Common::UpdateScheduler::Scheduler scheduler;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    Quarrowe::Common::Popups::PopupsSettings* settings = nullptr;
    std::shared_ptr<PresentationContext> context;
    std::vector<Game::Presentation::Screens::UIScreenBehaviour*> screens;
    // Starts true, so a popup that turns the markers off leaves a visible change.
    bool markersActive = true;
    // Registrations minus unregistrations: 0 after a close means they were balanced, and a
    // negative value would mean one unregistration too many.
    int blurred = 0;
    Strings sounds;
    Strings hud;
};

// No frame runs between the calls and the checks, so an event that was deferred to a later frame
// would fail here. Closing mirrors opening: closed is sent before the HUD state is restored.
TEST_F(CVPopupTest, APopupTellsTheHudAndTheGameWhenItOpensAndCloses) {
    AddTemplate<ShopPopup>("shop");
    Start();
    PopupManager::Instance().Open(ShopParameters{});
    EXPECT_EQ(hud, (Strings{"changed:shop:0", "opened:shop:shop"})) << "synchronously, with HUD state None";
    EXPECT_EQ(Journal(), (Strings{"shop:Init"}));
    PopupManager::Instance().Close("shop");
    EXPECT_EQ(hud, (Strings{"changed:shop:0", "opened:shop:shop", "closed:shop:shop", "restored:shop:0"}));
    EXPECT_EQ(sounds, (Strings{"ui_close"}));
}

TEST_F(CVPopupTest, TheCloseSoundPlaysOncePerHalfSecondAndPopupClass) {
    AddTemplate<ShopPopup>("shop");
    AddTemplate<BankPopup>("bank");
    Start();
    auto& popups = PopupManager::Instance();
    popups.Open(ShopParameters{});
    popups.Open(ShopParameters{});
    popups.Open(BankParameters{});
    // Bank plays the first sound and the first shop the second. The other shop closes at the same
    // game time, while its class is still cooling down, and stays silent.
    popups.CloseSpecific("bank");
    popups.CloseSpecific("shop");
    popups.CloseSpecific("shop");
    EXPECT_EQ(sounds, (Strings{"ui_close", "ui_close"})) << "one per class";
    EXPECT_TRUE(ShopPopup::IsClosingSoundPlaying());
    // Longer than the half second, so the shop's flag has been cleared and its next close adds the
    // third sound.
    Wait(0.6);
    EXPECT_FALSE(ShopPopup::IsClosingSoundPlaying());
    popups.Open(ShopParameters{});
    popups.Close("shop");
    EXPECT_EQ(sounds.size(), 3U);
}

TEST_F(CVPopupTest, AHiddenPopupClosedUnderAnotherPlaysNoSound) {
    AddTemplate<ShopPopup>("shop");
    AddTemplate<CoverPopup>("cover", [](CoverPopup& popup, Engine::SceneObject&) { popup.SetFullscreen(true); });
    Start();
    auto& popups = PopupManager::Instance();
    popups.Open(ShopParameters{});
    popups.Open(CoverParameters{});
    // Must hold for the test to mean anything: if the fullscreen cover had not hidden the shop,
    // the silence below would say nothing about hidden popups.
    ASSERT_EQ(popups.Get("shop")->State(), PopupState::Hidden);
    popups.CloseBelow("cover");
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(hud.back(), "restored:shop:0");
}

// Hidden panels are tracked per popup class: they come back when the last popup of that class that
// hides them closes, whatever other classes have open.
TEST_F(CVPopupTest, ScreenPanelsStayHiddenWhileAnotherPopupOfTheClassHidesThem) {
    auto* screen = AddScreen("Station");
    AddTemplate<ShopPopup>("shop", [](ShopPopup& popup, Engine::SceneObject&) { popup.DisableScreenPanels = true; });
    AddTemplate<BankPopup>("bank", [](BankPopup& popup, Engine::SceneObject&) { popup.DisableScreenPanels = true; });
    Start();
    auto& popups = PopupManager::Instance();
    popups.Open(ShopParameters{});
    popups.Open(ShopParameters{});
    EXPECT_FALSE(PanelShown(screen));
    // The second argument picks the instance: 2 is the shop opened second, 1 the one opened first.
    popups.CloseSpecific("shop", 2);
    EXPECT_FALSE(PanelShown(screen)) << "the first shop still hides them";
    popups.CloseSpecific("shop", 1);
    EXPECT_TRUE(PanelShown(screen));

    popups.Open(ShopParameters{});
    popups.Open(BankParameters{});
    // The shop is still open and also hides panels, yet closing the only bank shows them again.
    popups.CloseSpecific("bank");
    EXPECT_TRUE(PanelShown(screen)) << "each class has its own set";
}

TEST_F(CVPopupTest, MarkersAndTheBlurFollowThePopup) {
    AddTemplate<ShopPopup>("shop", [](ShopPopup& popup, Engine::SceneObject&) {
        popup.DisableLocationMarkers = true;
        popup.ShowBlurredBackground = true;
    });
    Start();
    PopupManager::Instance().Open(ShopParameters{});
    EXPECT_FALSE(markersActive);
    EXPECT_EQ(blurred, 1);
    PopupManager::Instance().Close("shop");
    EXPECT_TRUE(markersActive);
    EXPECT_EQ(blurred, 0);
}

TEST_F(CVPopupTest, ACloseButtonClosesOnlyWhileItIsInteractable) {
    AddTemplate<ShopPopup>("shop", [this](ShopPopup& popup, Engine::SceneObject& root) {
        popup.CloseButtons.emplace_back(AddButton(root, "Close", false));
    });
    Start();
    PopupManager::Instance().Open(ShopParameters{});
    ShopPopup* shop = Top<ShopPopup>();
    Engine::Button* close = shop->CloseButtons[0].Get();
    close->SetInteractable(false);
    // Fires the click event directly, without pointer input, so the popup's handler has to respect
    // the interactable flag.
    close->OnClick().Invoke();
    EXPECT_EQ(shop->State(), PopupState::Open);
    close->SetInteractable(true);
    close->OnClick().Invoke();
    EXPECT_EQ(shop->State(), PopupState::Closed);
    // shop and close are still read after the popup has closed; no frame is run in between.
    EXPECT_EQ(close->OnClick().RuntimeListenerCount(), 0) << "unwired once closed";
}

// The press goes to the first custom button that is both active and interactable, and otherwise to
// the close button. HiddenBack stays inactive throughout, so index 1 is the custom button that
// gets switched on and off.
TEST_F(CVPopupTest, TheBackButtonPrefersACustomButtonAndHonoursADisabledKitCloseButton) {
    AddTemplate<ShopPopup>("shop", [this](ShopPopup& popup, Engine::SceneObject& root) {
        Engine::Button* hidden = AddButton(root, "HiddenBack", false);
        hidden->SceneObject()->SetActive(false);
        Engine::Button* disabled = AddButton(root, "DisabledBack", false);
        disabled->SetInteractable(false);
        popup.CustomBackButtons = {Engine::Ref<Engine::Button>(hidden), Engine::Ref<Engine::Button>(disabled)};
        popup.CloseButtons.emplace_back(AddButton(root, "KitClose", true));
    });
    Start();
    PopupManager::Instance().Open(ShopParameters{});
    ShopPopup* shop = Top<ShopPopup>();
    auto* kit = shop->CloseButtons[0]->SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
    // With no usable custom button the press reaches the kit button. It is disabled, so
    // HandleBackButton returns true, meaning handled, and the popup stays open.
    kit->SetInteractable(false);
    EXPECT_TRUE(PopupManager::Instance().HandleBackButton());
    EXPECT_EQ(shop->State(), PopupState::Open) << "a disabled kit close button swallows the press";

    int customClicks = 0;
    shop->CustomBackButtons[1]->SetInteractable(true);
    shop->CustomBackButtons[1]->OnClick().AddListener(System::Delegate<void()>::FromCallable([&] { ++customClicks; }));
    // The custom button now takes the press alone: its listener counts one click, and the popup is
    // not closed even though a close button exists.
    PopupManager::Instance().HandleBackButton();
    EXPECT_EQ(customClicks, 1);
    EXPECT_EQ(shop->State(), PopupState::Open);

    shop->CustomBackButtons[1]->SetInteractable(false);
    kit->SetInteractable(true);
    PopupManager::Instance().HandleBackButton();
    EXPECT_EQ(shop->State(), PopupState::Closed);
}

TEST_F(CVPopupTest, AReopenRunsInitAgainWithoutNewHudEvents) {
    AddTemplate<ShopPopup>("shop");
    AddTemplate<CoverPopup>("cover", [](CoverPopup& popup, Engine::SceneObject&) { popup.SetFullscreen(true); });
    Start();
    PopupManager::Instance().Open(ShopParameters{});
    PopupManager::Instance().Open(CoverParameters{});
    // Both records are emptied after the cover has opened, so what follows comes only from closing
    // it and bringing the shop back.
    hud.clear();
    Journal().clear();
    PopupManager::Instance().Close("cover");
    EXPECT_EQ(Journal(), (Strings{"shop:Init"}));
    EXPECT_EQ(hud, (Strings{"closed:cover:cover", "restored:cover:0"}));
}

TEST_F(CVPopupTest, WithoutTheTutorialsLeaveTheCloseStepsAreSkipped) {
    AddTemplate<ShopPopup>("shop", [](ShopPopup& popup, Engine::SceneObject&) { popup.DisableLocationMarkers = true; });
    Start();
    PopupManager::Instance().Open(ShopParameters{});
    ShopPopup* shop = Top<ShopPopup>();
    // Set through the ICVPopup interface after opening. The close itself still goes through, but
    // the sound, the marker reset and the closed event are left out; the restored HUD event is
    // still sent.
    static_cast<ICVPopup*>(shop)->SetTutorialCloseable(false);
    PopupManager::Instance().Close("shop");
    EXPECT_EQ(shop->State(), PopupState::Closed);
    EXPECT_FALSE(markersActive) << "not restored";
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(hud.back(), "restored:shop:0");
    // Counted over the whole list, because the last entry is the restored event and would not
    // reveal a closed event before it.
    EXPECT_EQ(std::count(hud.begin(), hud.end(), "closed:shop:shop"), 0);
}

// The ids are written out because the constant names do not give them: WagonDepot is "wagon_depo"
// and PassengersStationInfo is "passenger_station_info". Renaming a constant must leave its string
// alone.
TEST_F(CVPopupTest, PopupIdsHoldEveryGamePopupId) {
    EXPECT_EQ(PopupIds::TrainList, "train_list");
    EXPECT_EQ(PopupIds::NuvoId, "nuvo_id");
    EXPECT_EQ(PopupIds::PassengersStationInfo, "passenger_station_info");
    EXPECT_EQ(PopupIds::WagonDepot, "wagon_depo");
    EXPECT_EQ(PopupIds::UpdatePopup, "update");
    EXPECT_EQ(PopupIds::SocialInvite, "social_invite");
}

} // namespace
