// The HUD of the running game, booted against the test backend: its buttons open their screens
// and popups, its amounts show the player's models, and the trains button signals the initial
// data's train as it travels, arrives and unloads.
#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Commands/CommandsSender.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Content/BootedGameFixture.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Message/MessageReadCommand.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/HUDManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Popups/CityBuildingsPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/EditCityRoadPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/SocialInvitePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDTrainsButton.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDFuel.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDMaterialsManager.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDPanels/HUDProfilePanel.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupParameters.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "TestBackend/TrainyardPlay.h"
#include "TestSupport/EngineTest.h"

namespace Content {
namespace {

using BootState = CV2Application::AppStateManager::BootState;
using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::ScreenEnum;
using Game::Presentation::UI::HUD::TrainState;
namespace Hud = Game::Presentation::UI::HUD;

// Finds the HUD's widgets by type in the running scene and compares them with the models and
// managers behind them. Taps go to the real buttons, and the inherited popup recorder tells what
// they asked to open.
class HudTest : public Testing::BootedGameTest {
protected:
    void Boot() {
        BootToGame();
        if (HasFatalFailure()) return;
        // The HUD shows itself a moment after the game scenes load.
        for (int second = 0; second < 3; ++second) RunFrame(1.0);
    }
    // Frames of one second of game time until done() holds, at most maxFrames of them; frames
    // while a collection is out do not count, and a run whose answer never comes ends (see GameClock).
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 240) {
        // The qualified name matters: an unqualified call would find this template again and
        // recurse without end. This version only supplies the default limit of 240 frames.
        return Testing::BootedGameTest::PlayUntil(done, maxFrames);
    }
};

TEST_F(HudTest, TheUISceneHoldsTheHudThatTheHudManagerReaches) {
    Boot();
    auto* hud = Find<Game::Presentation::Managers::HUDManagerBehaviour>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->SceneObject()->Scene(), Engine::SceneManager::GetSceneByName("UIScene"));
    auto* manager = Presentation().HUDManager();
    ASSERT_NE(manager, nullptr);
    // The manager and the search through the scene must lead to the same object; a second HUD
    // behaviour, or a stale one in the manager, would show here.
    EXPECT_EQ(manager->ActiveBehaviour(), hud);
    // Runs from zero up to Count, so it relies on the holders being numbered without gaps and on
    // Count being last. A holder added before Count is then checked too.
    for (int holder = 0; holder < static_cast<int>(Game::Presentation::Managers::HUDManagerBehaviour::Holder::Count);
         ++holder) {
        SCOPED_TRACE(holder);
        EXPECT_NE(hud->GetHolder(static_cast<Game::Presentation::Managers::HUDManagerBehaviour::Holder>(holder)), nullptr);
    }
}

TEST_F(HudTest, TheAmountsShowThePlayersMoneyGemsFuelAndEra) {
    Boot();
    const auto& services = Presentation().Services();
    ASSERT_NE(services.WarehouseModel, nullptr);
    auto* materials = Find<Hud::HUDMaterialsManager>();
    ASSERT_NE(materials, nullptr);
    using Game::Model::Warehouse::MaterialIds;
    for (const auto* material : {&MaterialIds::Money, &MaterialIds::Gems, &MaterialIds::PowerPart}) {
        SCOPED_TRACE(material->Id());
        auto* strategy = materials->StrategyOf(*material);
        ASSERT_NE(strategy, nullptr);
        // Compares the formatted text, not the number, so a label that shows the right amount in
        // another format fails as well.
        EXPECT_EQ(strategy->Button()->Text->Text(),
                  Utils::NumberExtensions::ToCV3Format(services.WarehouseModel->GetAmount(*material)));
    }
    auto* fuel = Find<Hud::HUDFuel>();
    ASSERT_NE(fuel, nullptr);
    ASSERT_NE(services.FuelStationModel, nullptr);
    // The bar's numbers are compared with the model directly. The label is only required to hold
    // some text, so its format can change without breaking this test.
    EXPECT_EQ(fuel->_progressBar->InternalData().currentValue, services.FuelStationModel->WarehouseStoredFuel());
    EXPECT_EQ(fuel->_progressBar->InternalData().maxValue, services.FuelStationModel->WarehouseTotalCapacity());
    EXPECT_EQ(fuel->_progressBar->Text->Text().empty(), false);
}

// The attention mark of a HUD button: the badge under its kit button.
template <class T>
Game::Presentation::SharedWidgets::GameNotificationBehaviour* MarkOf(T* member) {
    // A missing widget, an unassigned kit button and an absent badge all end as null, so one
    // assertion on the result covers the three.
    if (member == nullptr || !member->_button) return nullptr;
    // The true also finds a badge that is inactive, as it may be while there is nothing to mark.
    // The template keyword is needed because the object's type depends on T.
    return member->_button->SceneObject()->template GetComponentInChildren<Game::Presentation::SharedWidgets::GameNotificationBehaviour>(true);
}

// The news button's mark counts the unread messages while the button shows; once the last one is
// read the code goes quiet and the button hides.
TEST_F(HudTest, TheNewsButtonsMarkCountsTheUnreadMessagesUntilTheyAreRead) {
    using Mark = Game::Presentation::Managers::GameNotificationMarkTypeEnum;
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    auto* news = Find<Hud::HUDNewsButton>();
    auto* mark = MarkOf(news);
    // Also guards the use of the news button below: MarkOf returns null for a null button, so a
    // mark that exists means the button does too.
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return mark->IsAnyNotificationActive(); }, 90)) << "the initial data holds one unread message";
    // Looks at the whole chain of parents, so a button that is itself active under a hidden panel
    // would not pass.
    EXPECT_TRUE(news->SceneObject()->ActiveInHierarchy());
    EXPECT_EQ(mark->GetCurrentMarkType(), Mark::DOT_WITH_COUNT);

    Game::Model::Message::MessageReadCommandInput read;
    read.MessageDefinitionId = Game::Model::Identifiers::NewsMessageId("news_a");
    // Reads the message through the command alone, without opening the news popup, so the quiet
    // mark and the hidden button follow from the model's change.
    Presentation().ProcessCommand(read);
    auto* badges = Presentation().GameNotificationsManager();
    ASSERT_NE(badges, nullptr);
    // The notification goes quiet some frames after the command, so this waits for it. The button
    // is looked at right after, with no further frames granted.
    EXPECT_TRUE(PlayUntil(
        [&] { return !badges->IsActiveGameNotificationType(Game::Presentation::Managers::GameNotificationTypeEnum::MESSAGES_UNSEEN); },
        90));
    EXPECT_FALSE(news->SceneObject()->ActiveInHierarchy()) << "no unread message left";
}

// The opened popup's parameters type for each button that opens one.
struct PopupButtonCase {
    const char* name;
    std::type_index parameters;
};

template <class T>
Hud::UXLibButton* KitOf(T* member) {
    return member != nullptr ? member->_button.Get() : nullptr;
}

TEST_F(HudTest, EachButtonOpensItsPopupWhenTappedWhileInteractable) {
    Boot();
    auto* trains = Find<Hud::HUDTrainsButton>();
    auto* settings = Find<Hud::HUDSettingsButton>();
    auto* market = Find<Hud::HUDMarketButton>();
    ASSERT_NE(trains, nullptr);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(market, nullptr);
    // The types are kept as type_index because a type_info cannot be copied into a container.
    const std::vector<std::pair<Hud::UXLibButton*, std::type_index>> cases = {
        {trains->ImageButton.Get(), typeid(Game::Presentation::Popups::TrainListPopupParameters)},
        {settings->_button.Get(), typeid(Game::Presentation::UI::Popups::SettingsPopupParameters)},
        {market->_button.Get(), typeid(Game::Presentation::Popups::MarketPopupParameters)},
    };
    for (const auto& [button, type] : cases) {
        SCOPED_TRACE(type.name());
        ASSERT_NE(button, nullptr);
        popups->CloseAll();
        // Closing popups does not empty the recorded requests, so each case compares with the
        // count it started from.
        const std::size_t before = popups->Requests().size();
        // Taps the same button twice with only the flag changed in between. The count must stay
        // put after the first tap and grow by one after the second, so the flag alone makes the
        // difference.
        button->SetInteractable(false);
        button->Button->Click();
        EXPECT_EQ(popups->Requests().size(), before) << "no popup while not interactable";
        button->SetInteractable(true);
        button->Button->Click();
        // Fatal, because back() on the next line needs at least one request.
        ASSERT_EQ(popups->Requests().size(), before + 1);
        EXPECT_EQ(popups->Requests().back().Type, type);
    }
    // The train list was opened in the first case, and two more rounds of closing followed; it is
    // still recorded, exactly once.
    const auto lists = popups->OpenedWith<Game::Presentation::Popups::TrainListPopupParameters>();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists.front().InitialTab, 0);
    const auto markets = popups->OpenedWith<Game::Presentation::Popups::MarketPopupParameters>();
    ASSERT_EQ(markets.size(), 1u);
    EXPECT_EQ(markets.front().MarketCategoryId, Game::Presentation::Popups::MarketCategoryDefinition::CATEGORY_SPECIAL_OFFER);
}

// The buttons over one kit button field of their own share the tap's binding: a tap opens the
// button's popup only while the kit button is interactable (the invite's also while it is not).
TEST_F(HudTest, EveryPopupButtonOverItsOwnKitButtonOpensItsPopupOnlyWhileInteractable) {
    Boot();
    namespace P = Game::Presentation;
    namespace UIP = Game::Presentation::UI::Popups;
    struct Case {
        const char* name;
        Hud::UXLibButton* button;
        std::type_index parameters;
        // True for the invite alone: its tap counts in both states, so its expected counts are one
        // higher from the first tap on.
        bool tapsWhenNotInteractable;
        // Shown in the city's HUD state (else in the station's).
        bool city = true;
    };
    // Turns a widget that was not found into null instead of crashing while the table is built.
    // The loop then reports it under the name of its case.
    auto kit = [](auto* member) -> Hud::UXLibButton* { return member != nullptr ? member->_button.Get() : nullptr; };
    // The two shop widgets keep their kit button in a field of another name, so they need a getter
    // of their own.
    auto shop = [](auto* member) -> Hud::UXLibButton* {
        return member != nullptr ? member->_uxLibButton.Get() : nullptr;
    };
    const std::vector<Case> cases = {
        {"road", kit(Find<Hud::HUDRoadButton>()), typeid(P::EditCityRoadPopupParameters), false},
        {"inventory", kit(Find<Hud::HUDBuildingsInventoryButton>()), typeid(P::BuildingsInventoryPopupParameters),
         false},
        {"residential shop", shop(Find<Hud::HUDShopResidentialBuildingsButton>()),
         typeid(P::ShopResidentialBuildingsPopupParameters), false},
        {"service shop", shop(Find<Hud::HUDShopServiceBuildingsButton>()), typeid(P::ShopServiceBuildingsPopupParameters),
         false},
        {"settings", kit(Find<Hud::HUDSettingsButton>()), typeid(UIP::SettingsPopupParameters), false, false},
        {"social invite", kit(Find<Hud::HUDSocialInviteButton>()), typeid(UIP::SocialInvitePopupParameters), true, false},
    };
    // The HUD's state is switched for each case, since a button belongs to either the city's state
    // or the station's.
    auto* hud = Presentation().HUDManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.button, nullptr);
        popups->CloseAll();
        if (c.city) hud->ChangeHUDStateToCity();
        else hud->ChangeHUDStateToMain();
        // A second of game time lets the HUD follow the new state before the tap.
        RunFrame(1.0);
        // Taken after the state change, so a popup that the change itself might open is not
        // counted as the tap's.
        const std::size_t before = popups->Requests().size();
        c.button->SetInteractable(false);
        c.button->Button->Click();
        // Starting from 4 requests, the road button gives 4 and then 5, the invite 5 and then 6.
        // Fatal, since the later checks build on this count.
        ASSERT_EQ(popups->Requests().size(), before + (c.tapsWhenNotInteractable ? 1 : 0));
        c.button->SetInteractable(true);
        c.button->Button->Click();
        ASSERT_EQ(popups->Requests().size(), before + (c.tapsWhenNotInteractable ? 2 : 1));
        EXPECT_EQ(popups->Requests().back().Type, c.parameters);
    }
}

TEST_F(HudTest, TheMapButtonTakesThePlayerToTheCurrentErasMap) {
    Boot();
    auto* map = Find<Hud::HUDMapButton>();
    ASSERT_NE(map, nullptr);
    // Every popup closes on the way to the map, whose scene the era's row names.
    popups->Open(Game::Presentation::Popups::TrainListPopupParameters{});
    // Read after the popup is open and just before the tap, so calls made while booting do not
    // count. A single further call is expected, and at once, before any frame runs.
    const int closes = popups->CloseAllCalls();
    map->ImageButton->Button->Click();
    EXPECT_EQ(popups->CloseAllCalls(), closes + 1);
    // The change of screen takes frames, so it is waited for, at most 20 of them. Only then is the
    // scene's name checked.
    ASSERT_TRUE(PlayUntil([this] { return Presentation().Screens()->ActiveScreen() == ScreenEnum::Map; }, 20));
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("Map1930"));
}

TEST_F(HudTest, TheHudTakesTapsOnceItHasShownItselfAfterTheLoading) {
    Boot();
    auto* hud = Find<Game::Presentation::Managers::HUDManagerBehaviour>();
    ASSERT_NE(hud, nullptr);
    // The reference is tested first, so that a scene without the component fails here and is not
    // dereferenced below.
    ASSERT_TRUE(hud->CanvasHitTester);
    EXPECT_TRUE(hud->CanvasHitTester->IsActiveAndEnabled()) << "the visibility change played to its end";
}

TEST_F(HudTest, TheTrainsButtonFollowsTheInitialDataTrainThroughItsArrivalAndUnloading) {
    // Installed before booting, so that the client finds these trains in the first data it loads.
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    Boot();
    auto* button = Find<Hud::HUDTrainsButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->RoutesStateTable(), nullptr);
    const Game::Model::Identifiers::TrainReference first(TestBackend::TrainyardPlay::FirstTrain,
                                                         Game::Model::Identifiers::TrainTypeEnum::Cargo);
    // Each summary the button went through, with its label, and every state of the first train.
    std::vector<TrainState> summaries;
    std::vector<std::string> labels;
    std::vector<TrainState> firstStates;
    // Starts true and is combined with "and", so a single frame of arriving without the signal
    // turns it false for good. It would also stay true if the button never arrived, which the
    // check of summaries[1] rules out.
    bool signalWhileArriving = true;
    bool tapped = false;
    // Called once a frame. It records a value only when it differs from the last one, so EnRoute,
    // EnRoute, Arriving leaves two entries and not three. Its return value is not used.
    auto watch = [&] {
        if (summaries.empty() || summaries.back() != button->HUDTrainsButtonState()) {
            summaries.push_back(button->HUDTrainsButtonState());
            // Taken in the same step as the state, so labels[i] is the text shown when
            // summaries[i] began. The two lists must grow together, as the checks at the end read
            // them by one index.
            labels.push_back(button->ImageButton->Text->Text());
        }
        if (button->HUDTrainsButtonState() == TrainState::Arriving)
            signalWhileArriving = signalWhileArriving && button->IsSignalizationAnimation();
        const TrainState state = button->RoutesStateTable()->StateOf(first);
        if (firstStates.empty() || firstStates.back() != state) firstStates.push_back(state);
        // The player taps the train's marker once it stands at its unload point.
        auto* station = Presentation().TrainyardManager()->GetTrainyardStation();
        auto* cargo = station != nullptr ? station->CargoTrainManager() : nullptr;
        // The station and its cargo trains may not exist yet in early frames; that is no failure,
        // the next frame looks again. After the tap there is nothing more to look for.
        if (cargo == nullptr || tapped) return false;
        for (const auto& handle : cargo->SpawnedTrains()) {
            auto* train = handle.Get();
            if (train != nullptr && train->MarkerManager() != nullptr && train->MarkerManager()->IsOnStationMarkerShown()) {
                tapped = true;
                train->MarkerManager()->ClickMarker();
            }
        }
        return false;
    };
    // Until the first train has unloaded and is done with.
    const auto seen = [&](TrainState state) {
        return std::find(firstStates.begin(), firstStates.end(), state) != firstStates.end();
    };
    // None by itself would not do as an end, since a train with no job has that state too; Arrived
    // must have been seen before. The result is not asserted here: if the frames run out, the path
    // check below names the step that is missing.
    PlayUntil([&] {
        watch();
        return seen(TrainState::Arrived) && button->RoutesStateTable()->StateOf(first) == TrainState::None;
    });
    // Any failure from here on also prints the labels the button went through.
    SCOPED_TRACE(::testing::PrintToString(labels));
    EXPECT_TRUE(tapped);
    // The first train: out, queued for its rail, rolling to its unload point, waiting there for
    // its unloading, unloaded, and then no longer a train on a job.
    const std::vector<TrainState> path = {TrainState::EnRoute,       TrainState::WaitingForRail, TrainState::Arriving,
                                          TrainState::ReadyToUnload, TrainState::Arrived,        TrainState::None};
    auto at = firstStates.begin();
    for (const TrainState step : path) {
        // Each search starts from the last hit, so the steps must come in this order, while other
        // states in between are tolerated. As no state occurs twice in the path, one entry cannot
        // serve for two steps.
        at = std::find(at, firstStates.end(), step);
        ASSERT_NE(at, firstStates.end()) << "missing " << System::Enum::ToString(step) << " in "
                                         << ::testing::PrintToString(firstStates);
    }
    // The button: counting down while both trains are away, then signalling the arrival and
    // showing the arrived label once the train stands at its unload point.
    ASSERT_GE(summaries.size(), 3u);
    EXPECT_EQ(summaries[0], TrainState::EnRoute);
    EXPECT_EQ(summaries[1], TrainState::Arriving);
    EXPECT_EQ(summaries[2], TrainState::Arrived);
    // The number depends on the moment it was read, so only the unit at the end of the countdown
    // is pinned. The two later labels are fixed words and are compared whole.
    EXPECT_TRUE(labels[0].ends_with("s")) << labels[0];
    EXPECT_EQ(labels[1], "ARRIVING");
    EXPECT_EQ(labels[2], "ARRIVED");
    EXPECT_TRUE(signalWhileArriving);
}

TEST_F(HudTest, TheTrainsMarkersComeAndGoWithItsArrivalAndUnloading) {
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    Boot();
    auto* markers = Presentation().GetManager<Game::Presentation::Managers::MarkerManager>();
    ASSERT_NE(markers, nullptr);
    ASSERT_TRUE(markers->Exists());
    const Game::Model::Identifiers::LocomotiveReferenceId first(TestBackend::TrainyardPlay::FirstTrain);
    // What the train's anchor shows, frame by frame: "" for nothing, else the marker and its state.
    std::vector<std::string> shown;
    bool tapped = false;
    // Reads the anchor, taps the marker when it first appears, records what was shown and says
    // whether the run is over. It serves directly as the condition of PlayUntil.
    auto watch = [&] {
        auto* station = Presentation().TrainyardManager()->GetTrainyardStation();
        auto* cargo = station != nullptr ? station->CargoTrainManager() : nullptr;
        // Null while the train is not in the yard. The frame then counts as showing nothing, which
        // is the expected first entry.
        auto* train = cargo != nullptr ? cargo->GetTrainByLocomotiveReferenceId(first) : nullptr;
        std::string now;
        if (train != nullptr && train->MarkerManager() != nullptr) {
            auto* manager = train->MarkerManager();
            if (auto* onStation = manager->OnStationTrainMarker()) now = "OnStation:" + onStation->StateName();
            // Comes after the station marker so that the timer wins if both are present in one
            // frame.
            if (manager->TrainTimerMarker() != nullptr) now = "Timer";
            // The text for this frame was taken before the tap, so the marker is recorded even if
            // the tap removes it at once.
            if (!tapped && manager->OnStationTrainMarker() != nullptr) {
                tapped = true;
                manager->ClickMarker();
            }
        }
        if (shown.empty() || shown.back() != now) shown.push_back(now);
        // An empty anchor after the tap is not enough, as the train may still hold its cargo. The
        // run ends only when the train is gone or has no cargo data left.
        return tapped && now.empty() && (train == nullptr || train->CargoManager() == nullptr ||
                                         !train->CargoManager()->GetTrainCargoData());
    };
    ASSERT_TRUE(PlayUntil(watch)) << ::testing::PrintToString(shown);
    // Nothing while it is away and rolls in; the cargo to unload at its unload point; the
    // unloading's timer after the tap; nothing once the cargo is in the warehouse.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "OnStation:Material", "Timer", ""}));
}

// The route states on their own, over a station whose scene has not started (it reports nothing):
// what the times alone decide.
class RouteStateTest : public TestSupport::EngineTest {
protected:
    // Seconds after a fixed noon in UTC, so no result depends on the real clock: At(100) is
    // 12:01:40.
    static System::DateTime At(int seconds) {
        return System::DateTime(2024, 5, 1, 12, 0, 0, System::DateTimeKind::Utc).AddSeconds(seconds);
    }
    // Built on first use and then kept. The fixture is made anew for each test, so a station is
    // shared only by the calls within one test.
    const Game::Presentation::TrainAI::TrainyardStation& Station() {
        if (_station == nullptr) {
            auto* object = Engine::SceneObject::Create("Station");
            // Must come before the component is added: on an active object the station could start
            // up, and these tests need one that reports nothing.
            object->SetActive(false);
            _station = object->AddComponent<Game::Presentation::TrainAI::TrainyardStation>();
        }
        return *_station;
    }

private:
    Game::Presentation::TrainAI::TrainyardStation* _station = nullptr;
};

TEST_F(RouteStateTest, AJobRouteCountsTheWholeTripUntilItDepartsThenWhatIsLeft) {
    Game::Model::TrainRoute::TrainRouteData route;
    route.TrainReference = Game::Model::Identifiers::TrainReference("loco", Game::Model::Identifiers::TrainTypeEnum::Cargo);
    route.Schedule.DepartureAt = At(100);
    route.Schedule.ArrivalAt = At(160);
    // One state object goes through all the cases in rising time, so each update starts from what
    // the one before it left.
    Hud::TrainRouteState state(route);
    struct Case {
        int now;
        double left;
        TrainState expected;
    };
    // The trip runs from 100 to 160. At 0 and at 100 the full 60 seconds are left, at 130 it is
    // 160 - 130 = 30. The arrival second itself already counts as over, and at 170 the rest is
    // -10: it is not cut off at zero.
    for (const Case& c : {Case{0, 60.0, TrainState::EnRoute}, Case{100, 60.0, TrainState::EnRoute},
                          Case{130, 30.0, TrainState::EnRoute}, Case{160, 0.0, TrainState::None},
                          Case{170, -10.0, TrainState::None}}) {
        SCOPED_TRACE(c.now);
        // Asked before the update, so the time left must come from the schedule and the given
        // time, not from a state set earlier in the same turn.
        EXPECT_DOUBLE_EQ(state.GetDurationLeft(At(c.now)).TotalSeconds(), c.left);
        state.UpdateRouteState(Station(), At(c.now));
        EXPECT_EQ(state.State(), c.expected);
    }
}

TEST_F(RouteStateTest, AMegaJobFinishedBeforeItWasUnlockedIsNoTripWhateverItsTimes) {
    auto megaJob = std::make_shared<Game::Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData>();
    megaJob->UnlockedAt = At(50);
    megaJob->FinishedAt = At(40);
    Hud::MegaJobRouteState notRunning(megaJob);
    // At 0 the finish at 40 still lies ahead, so the time left is not what rules the trip out; the
    // finish being earlier than the unlock at 50 is.
    notRunning.UpdateRouteState(Station(), At(0));
    EXPECT_EQ(notRunning.State(), TrainState::None);
    // A copy, so the unlock time of 50 carries over while the new finish leaves the first state's
    // data as it was.
    auto running = std::make_shared<Game::Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData>(*megaJob);
    running->FinishedAt = At(90);
    Hud::MegaJobRouteState trip(running);
    // With the finish at 90 the order of the times is right, and at 60 the trip is under way with
    // 90 - 60 = 30 seconds left.
    trip.UpdateRouteState(Station(), At(60));
    EXPECT_EQ(trip.State(), TrainState::EnRoute);
    EXPECT_DOUBLE_EQ(trip.GetDurationLeft(At(60)).TotalSeconds(), 30.0);
    trip.UpdateRouteState(Station(), At(90));
    EXPECT_EQ(trip.State(), TrainState::None) << "over, and its train reported nowhere";
}

} // namespace
} // namespace Content
