// The trains' popups in the booted client with its real popup manager, against the test backend
// playing the trainyard: the HUD's trains button opens the train list, which lists the initial
// data's two trains on their trip, switches tabs, and sends "Locomotive:SpeedUp" for a tapped
// speed-up; the view button of an arrived train makes the camera follow it, which opens the
// train-follow popup naming it; its trains button opens the list again and its closing stops the
// follow; the same train viewed again from that list keeps the camera and the bar on it until it
// stands at its unload point. The new-line confirmation runs its action only when confirmed.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Content/BootedGameFixture.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/Identifiers/TrainReference.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainAI/Station/ITrainyardStation.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDTrainsButton.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDFuel.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationWarning/AutomatizationWarningPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/DurabilityConsumables/DurabilityConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FactoryConsumables/FactoryConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FuelStationConsumables/FuelStationConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationConsumables/PassengersStationConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainFollow/TrainFollowPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainList/TrainListPopupBehaviour.h"
#include "Scripts/Game/Presentation/WorldCamera/WorldCamera.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/String.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using BootState = CV2Application::AppStateManager::BootState;
using Game::Presentation::PresentationContext;
using Game::Presentation::UI::Popups::AutomatizationWarningPopup;
using Game::Presentation::UI::Popups::AutomatizationWarningPopupParameters;
using Game::Presentation::UI::Popups::DurabilityConsumablesPopupBehaviour;
using Game::Presentation::UI::Popups::FuelStationConsumablesPopupBehaviour;
using Game::Presentation::UI::Popups::StartingNewLinePopupBehaviour;
using Game::Presentation::UI::Popups::StartingNewLinePopupParameters;
using Game::Presentation::UI::Popups::TrainFollowPopupBehaviour;
using Game::Presentation::UI::Popups::TrainListItemBehaviour;
using Game::Presentation::UI::Popups::TrainListPopupBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace Ids = Game::Model::Identifiers;

using StopFollow = Game::Presentation::Camera::WorldCameraEvents::CameraStopFollowEvent;

// Keeps the target of each stop event in the order of arrival, so front() is the first follow that
// ended. A handler bound to a recorder holds its address, so it must be unregistered before the
// recorder goes out of scope.
struct StopRecorder {
    std::vector<Engine::Ref<Engine::Transform>> Stopped;
    void OnStop(const std::shared_ptr<StopFollow>& evt) { Stopped.push_back(evt->ObjectToStopFollow); }
};

// Each test begins with Boot and returns on a fatal failure, because an ASSERT in Boot ends only
// Boot. Popups are then looked up through the manager's instance, and time passes only in the
// frames a test plays.
class TrainListTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
    void TearDown() override {
        // Nothing the popups do here logs an error.
        for (const Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Exception}) {
            // Boot clears the log as its last step, so after a complete boot only lines logged by
            // the test itself count here. Each line becomes a failure of its own, and the test's
            // remaining checks have already run.
            for (const std::string& line : log.Conditions(type)) ADD_FAILURE() << line;
        }
        // The base class goes last, after the log has been read.
        BootedGameTest::TearDown();
    }
    // The trainyard play with its idle locomotive worn to `durability` of its 10, regenerating.
    void WearIdleLocomotive(int durability) {
        // This is a copy of the part; the edits below reach the server only through SetPart at the
        // end.
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) != "locomotive") continue;
            for (auto& locomotive : block["Data"]["Locomotives"]) {
                // The other locomotives keep their durability, so exactly one needs maintenance.
                if (locomotive.value("Reference", std::string()) != TestBackend::TrainyardPlay::IdleTrain) continue;
                locomotive["Durability"] = durability;
                // The stamp is renewed together with the durability, so that time passed since an
                // older stamp can't count as regeneration. The maintenance test reads exactly 4 of
                // 10.
                locomotive["DurabilityRegeneratedAt"] =
                    TestBackend::TrainyardPlay::Iso(TestBackend::TrainyardPlay::Clock::now());
            }
        }
        Server().InitialData().SetPart("1", blocks);
    }
    // The warehouse of the initial data without fuel.
    void EmptyFuel() {
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) != "warehouse") continue;
            for (auto& material : block["Data"]["Materials"]) {
                // Only the fuel is emptied. The coal stays, since the fuel test turns it into new
                // fuel.
                if (material.value("DefinitionId", std::string()) == "train_fuel") material["Amount"] = 0;
            }
        }
        Server().InitialData().SetPart("1", blocks);
    }
    // A negative durability leaves the locomotive as the play has it, while 0 is a real value and
    // is written.
    void Boot(int idleDurability = -1, bool withoutFuel = false) {
        // The order matters: the two edits rewrite data of the installed play, and the client
        // loads the result with the scene. An edit made after the scene starts would come too
        // late.
        TestBackend::TrainyardPlay::Install(Server(), {});
        if (idleDurability >= 0) WearIdleLocomotive(idleDurability);
        if (withoutFuel) EmptyFuel();
        WriteConfig();
        Engine::SceneManager::LoadScene("AppScene");
        ASSERT_TRUE(DriveUntil([this] {
            // A fatal error ends the wait as well, so a broken boot fails at the next check
            // instead of using up the whole time limit.
            return !states.empty() && (states.back() == BootState::GameSceneLoaded || states.back() == BootState::FatalError);
        }));
        ASSERT_EQ(states.back(), BootState::GameSceneLoaded);
        RunFrames(3);
        ASSERT_TRUE(PlayUntil(Testing::HudShown, 10)) << "the HUD never showed itself";
        // What the boot itself logged is dropped here, so that TearDown judges only what the
        // popups do.
        log.Clear();
    }
    // Frames of a second of game time, or of `frame` seconds (none while a collection is out),
    // until done() holds.
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 120, double frame = 1.0) {
        // Returns false when maxFrames run out before done() holds. With the defaults that is up
        // to 120 seconds of game time; 30 frames of 1/60 are half a second.
        return Testing::PlayFramesUntil(done, [this](double dt) { RunFrame(dt); }, maxFrames, frame);
    }
    // Counts a command by its name over all collections received so far, as one collection can
    // carry several commands. The count never restarts, so a test compares it with the number from
    // before its action. A missing field reads as empty and adds nothing.
    std::size_t Received(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }
    static TrainListPopupBehaviour* List() {
        auto* list = PopupManager::Instance().Get<TrainListPopupBehaviour>();
        // A popup that exists but is still opening or already closing gives null too, so waiting
        // for a non-null list means waiting until it is fully open.
        return list != nullptr && list->State() == PopupState::Open ? list : nullptr;
    }
    static TrainListItemBehaviour* Row(const std::string& locomotive) {
        auto* list = List();
        if (list == nullptr) return nullptr;
        // Searches only the trains in use; a locomotive in maintenance gives null here, just like
        // a closed list.
        for (auto* row : list->InUseRows()) {
            if (row->TrainReference().LocomotiveReferenceId().Id() == locomotive) return row;
        }
        return nullptr;
    }
    static std::string Badge(const TrainListPopupBehaviour& list, std::size_t tab) {
        const auto* notification = list._tabButtons.at(tab)->Notification.Get();
        // A badge that is missing yields a question mark, which makes the caller's comparison fail
        // with a readable value instead of reading through null. A tab number outside the list
        // throws from at().
        return notification != nullptr && notification->Text ? notification->Text->Text() : std::string("?");
    }
    std::string Translate(const std::string& key) { return Presentation().Localization().Translate(key); }
    // The list open while the play's first train rolls into the trainyard after its trip, short of
    // its unload point (a train standing there is only focused, not followed); null when it does not.
    Game::Presentation::TrainAI::ITrainyardStation* ListWhileTheFirstTrainRollsIn() {
        // Opens the list on tab 0, the trains in use.
        PopupManager::Instance().Open(Game::Presentation::Popups::TrainListPopupParameters{0});
        const Ids::TrainReference first(TestBackend::TrainyardPlay::FirstTrain, Ids::TrainTypeEnum::Cargo);
        auto* station = Presentation().Services().TrainyardManager->Station();
        if (station == nullptr) return nullptr;
        // The wait looks for a window in time: the train must already have its row and its
        // vehicles in the station, and must not yet stand at its unload point. If no frame falls
        // into that window within 90 seconds of game time, the caller gets null.
        const bool rolling = PlayUntil([&] {
            const auto* train = station->GetTrainByReference(first);
            return Row(TestBackend::TrainyardPlay::FirstTrain) != nullptr && train != nullptr && !train->IsDestroyed() &&
                   train->HasVehicles() && !station->IsTrainAtUnloadPoint(first);
        }, 90);
        return rolling ? station : nullptr;
    }
};

TEST_F(TrainListTest, TheTrainsButtonListsTheTrainsInUseSwitchesTabsAndSendsASpeedUp) {
    Boot();
    if (HasFatalFailure()) return;
    auto* trains = Find<Game::Presentation::UI::HUD::HUDTrainsButton>();
    ASSERT_NE(trains, nullptr);
    ASSERT_TRUE(trains->ImageButton);
    // Enabled by hand so that the click doesn't depend on the state in which the HUD left the
    // button.
    trains->ImageButton->SetInteractable(true);
    trains->ImageButton->Button->Click();
    // An open list isn't enough, as its rows may follow later, so the wait also asks for both of
    // the play's trains.
    ASSERT_TRUE(PlayUntil([] { return List() != nullptr && List()->InUseRows().size() == 2; }, 10));
    TrainListPopupBehaviour& list = *List();
    EXPECT_EQ(list.TabInUse(), "in-use");
    ASSERT_NE(Row(TestBackend::TrainyardPlay::FirstTrain), nullptr);
    ASSERT_NE(Row(TestBackend::TrainyardPlay::SecondTrain), nullptr);
    for (auto* row : list.InUseRows()) {
        EXPECT_TRUE(row->SceneObject()->ActiveSelf());
        EXPECT_FALSE(row->CurrentState().empty()) << "each row shows its train's state";
    }
    EXPECT_EQ(Row(TestBackend::TrainyardPlay::FirstTrain)->ShownMaterialAmount(), TestBackend::TrainyardPlay::FirstCargo);
    // The badges count the rows behind a tab, whichever tab is shown: two trains in use at 0, none
    // in maintenance at 2.
    EXPECT_EQ(Badge(list, 0), "2");
    EXPECT_EQ(Badge(list, 2), "0");
    EXPECT_FALSE(list._emptyListText->SceneObject()->ActiveSelf());

    // The maintenance tab: the in-use rows stay, hidden; no train needs maintenance.
    list._tabButtons.at(2)->Button->Click();
    EXPECT_EQ(list.TabInUse(), "maintenance");
    // Switching tabs hides the rows without removing them, so InUseRows() still returns both and
    // coming back only has to show them again.
    for (auto* row : list.InUseRows()) EXPECT_FALSE(row->SceneObject()->ActiveSelf());
    EXPECT_TRUE(list._emptyListText->SceneObject()->ActiveSelf());
    EXPECT_EQ(list._emptyListText->Text(), Translate("GUI157"));
    list._tabButtons.at(0)->Button->Click();
    EXPECT_EQ(list.TabInUse(), "in-use");
    for (auto* row : list.InUseRows()) EXPECT_TRUE(row->SceneObject()->ActiveSelf());

    // The speed-up pays fuel: once the second train's price is within the warehouse's fuel, a tap
    // sends the command.
    const auto* routes = Presentation().Services().TrainRouteModel;
    const auto* warehouse = Presentation().Services().WarehouseModel;
    const Ids::LocomotiveReferenceId away(TestBackend::TrainyardPlay::SecondTrain);
    // The cost is worked out anew at every check with the server's present time, because it
    // changes while the trip goes on. Tapping before it is covered by the fuel would not send the
    // command.
    ASSERT_TRUE(PlayUntil([&] {
        return warehouse->HasEnough(routes->CalculateTrainSpeedUpCost(away, Presentation().Services().ServerNow()));
    }, 90));
    // Zero before the tap makes the count of 1 below the work of this tap alone.
    ASSERT_EQ(Received("Locomotive:SpeedUp"), 0u);
    auto* row = Row(TestBackend::TrainyardPlay::SecondTrain);
    ASSERT_NE(row, nullptr);
    row->_speedUpButton->Button->Click();
    // Commands travel in collections, so the server sees the command only some frames after the
    // click.
    EXPECT_TRUE(PlayUntil([&] { return Received("Locomotive:SpeedUp") == 1; }, 20));
}

// The list's rows are clones of one template, named alike after their locomotive's kind: a touch
// path takes the second of them by its number among its siblings, and its speed-up is sent for
// that row's train alone.
TEST_F(TrainListTest, ATouchPathWithASiblingNumberTapsTheSecondOfTheClonedRows) {
    Boot();
    if (HasFatalFailure()) return;
    auto* trains = Find<Game::Presentation::UI::HUD::HUDTrainsButton>();
    ASSERT_NE(trains, nullptr);
    trains->ImageButton->SetInteractable(true);
    trains->ImageButton->Button->Click();
    ASSERT_TRUE(PlayUntil([] { return List() != nullptr && List()->InUseRows().size() == 2; }, 10));
    const std::vector<TrainListItemBehaviour*> rows = List()->InUseRows();
    // The premise of the test: with equal names, a path without a number couldn't tell the rows
    // apart.
    ASSERT_EQ(rows[0]->SceneObject()->Name(), rows[1]->SceneObject()->Name());
    const std::string row = rows[0]->SceneObject()->Name();
    // Siblings are numbered from 1, so #1 is rows[0] and #2 is rows[1]; #3 goes past the last row
    // and finds nothing.
    EXPECT_EQ(Engine::TouchPlayer::FindByPath(row + "#1"), rows[0]->SceneObject());
    EXPECT_EQ(Engine::TouchPlayer::FindByPath(row + "#2"), rows[1]->SceneObject());
    EXPECT_EQ(Engine::TouchPlayer::FindByPath(row + "#3"), nullptr);
    // Both ids are copied now, to be searched for later in the command the server receives.
    const Ids::LocomotiveReferenceId second = rows[1]->TrainReference().LocomotiveReferenceId();
    const Ids::LocomotiveReferenceId first = rows[0]->TrainReference().LocomotiveReferenceId();
    const auto* routes = Presentation().Services().TrainRouteModel;
    const auto* warehouse = Presentation().Services().WarehouseModel;
    // Waits on the second train's price, as that is the train whose button the script taps.
    ASSERT_TRUE(PlayUntil([&] {
        return warehouse->HasEnough(routes->CalculateTrainSpeedUpCost(second, Presentation().Services().ServerNow()));
    }, 90));
    const std::string speedUp = rows[1]->_speedUpButton->SceneObject()->Name();
    // The buttons share their name as well, so the row's number is the only part of the path that
    // picks the train.
    ASSERT_EQ(speedUp, rows[0]->_speedUpButton->SceneObject()->Name());
    // The script is a single step, a tap on the row's path with #2, a slash and the button's name.
    auto parsed = Engine::ParseTouchScript("tap " + row + "#2/" + speedUp + "\n");
    ASSERT_FALSE(parsed.error);
    Engine::TouchPlayer player(std::move(parsed.steps));
    // The condition itself drives the script: each check advances the player by one step and ends
    // the wait once it no longer plays. That covers success and failure alike, and the next line
    // tells them apart, printing the player's message on failure.
    ASSERT_TRUE(PlayUntil([&] { return player.Advance() != Engine::TouchPlayer::State::Playing; }, 10));
    ASSERT_EQ(player.CurrentState(), Engine::TouchPlayer::State::Finished)
        << (player.Failure() ? player.Failure()->message : std::string());
    ASSERT_TRUE(PlayUntil([&] { return Received("Locomotive:SpeedUp") == 1; }, 20));
    for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
        for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
            if (sent.value("Command", std::string()) != "Locomotive:SpeedUp") continue;
            // The whole command is searched as text, so the check doesn't depend on which field
            // holds the id. It must name the second row's locomotive and nowhere the first's.
            EXPECT_NE(sent.dump().find(second.Id()), std::string::npos) << sent.dump();
            EXPECT_EQ(sent.dump().find(first.Id()), std::string::npos) << sent.dump();
        }
    }
}

TEST_F(TrainListTest, ViewingAnArrivedTrainOpensTheFollowPopupWhoseButtonOpensTheListAndWhoseCloseStopsTheFollow) {
    Boot();
    if (HasFatalFailure()) return;
    const Ids::TrainReference first(TestBackend::TrainyardPlay::FirstTrain, Ids::TrainTypeEnum::Cargo);
    auto* station = ListWhileTheFirstTrainRollsIn();
    ASSERT_NE(station, nullptr);
    // The helper returned with this row present and no frame has run since, so the row is still
    // there to click.
    Row(TestBackend::TrainyardPlay::FirstTrain)->_viewTrainButton->Button->Click();
    ASSERT_TRUE(PlayUntil([] {
        auto* follow = PopupManager::Instance().Get<TrainFollowPopupBehaviour>();
        return follow != nullptr && follow->State() == PopupState::Open;
    }, 20));
    EXPECT_EQ(List(), nullptr) << "following a train closes the popups";
    auto* follow = PopupManager::Instance().Get<TrainFollowPopupBehaviour>();
    // Fatal, because the target is compared further down with the one the stop event names.
    ASSERT_TRUE(follow->GetFollowedTrain());
    EXPECT_TRUE(follow->_trainsButton->IsVisible());
    ASSERT_TRUE(follow->_trainName->IsVisible());
    // GUI420 is a format whose argument is the locomotive's translated name, so the bar has to
    // show the train by its kind.
    EXPECT_EQ(follow->_trainName->Text->Text(),
              System::String::Format(Translate("GUI420"), Translate("loco_steam_name")));

    follow->_trainsButton->Button->Click();
    ASSERT_TRUE(PlayUntil([] { return List() != nullptr; }, 10));
    EXPECT_EQ(List()->TabInUse(), "in-use");
    EXPECT_NE(PopupManager::Instance().Get<TrainFollowPopupBehaviour>(), nullptr) << "the follow popup stays";

    StopRecorder recorder;
    auto& bus = *Presentation().Services().EventAggregator;
    // The handler is kept because the same one has to be given back to Unregister.
    const auto handler = Quarrowe::Common::MakeHandler<&StopRecorder::OnStop>(&recorder);
    // Registered only now, shortly before the close, so stops from the earlier steps aren't
    // recorded.
    bus.Register<StopFollow>(handler);
    // Copied before the close, since the popup that knows the target is gone afterwards.
    const Engine::Ref<Engine::Transform> target = follow->GetFollowedTrain();
    PopupManager::Instance().Close(std::string("train_follow"), 0, true);
    PlayUntil([] { return PopupManager::Instance().Get<TrainFollowPopupBehaviour>() == nullptr; }, 10);
    // Comes before the ASSERT below, which may leave the test early. Otherwise the bus would keep
    // a handler pointing at a recorder that no longer exists. For the same reason the wait above
    // isn't asserted.
    bus.Unregister<StopFollow>(handler);
    ASSERT_FALSE(recorder.Stopped.empty());
    EXPECT_EQ(recorder.Stopped.front(), target);
}

TEST_F(TrainListTest, ViewingTheFollowedTrainAgainFromTheBarsListKeepsTheCameraOnItUntilItStandsAtItsUnloadPoint) {
    Boot();
    if (HasFatalFailure()) return;
    const Ids::TrainReference first(TestBackend::TrainyardPlay::FirstTrain, Ids::TrainTypeEnum::Cargo);
    auto* station = ListWhileTheFirstTrainRollsIn();
    ASSERT_NE(station, nullptr);
    // A reference instead of a pointer, so that the loop can notice if the train is destroyed on
    // the way.
    const Engine::Ref<Engine::Transform> lead(station->GetTrainByReference(first)->LeadingVehicleTransform());
    auto* camera = Find<Game::Presentation::Camera::WorldCamera>();
    ASSERT_NE(camera, nullptr);
    // The game's own frames from here on: 1/60 s each.
    constexpr double Frame = 1.0 / 60.0;
    // Gives the follow popup only while it is fully open, and null while it opens, closes or is
    // absent.
    const auto bar = [] {
        auto* follow = PopupManager::Instance().Get<TrainFollowPopupBehaviour>();
        return follow != nullptr && follow->State() == PopupState::Open ? follow : nullptr;
    };
    Row(TestBackend::TrainyardPlay::FirstTrain)->_viewTrainButton->Button->Click();
    ASSERT_TRUE(PlayUntil([&] { return bar() != nullptr; }, 30, Frame));
    bar()->_trainsButton->Button->Click();
    ASSERT_TRUE(PlayUntil([] { return Row(TestBackend::TrainyardPlay::FirstTrain) != nullptr; }, 30, Frame));
    // The followed train viewed again from the list its bar opened: the list closes, the bar stays.
    Row(TestBackend::TrainyardPlay::FirstTrain)->_viewTrainButton->Button->Click();
    // Both starting points are taken after the second click and before the next frame, so they
    // belong to the same moment and the two movements can be compared at the end.
    const Engine::Vector3 trainFrom = lead->Position();
    const Engine::Vector3 cameraFrom = camera->Transform()->Position();
    bool arrived = false;
    // 300 frames of 1/60 second are five seconds, within which the train must reach its unload
    // point.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        RunFrame(Frame);
        ASSERT_NE(lead.Get(), nullptr);
        // Checked in every frame, also after the arrival: the train has to stay inside the
        // picture, not just be the camera's target.
        const Engine::Vector2 seen = camera->WorldToScreenPoint(lead->Position());
        EXPECT_TRUE(seen.x > 0.0F && seen.x < camera->PixelWidth() && seen.y > 0.0F && seen.y < camera->PixelHeight())
            << "the train left the view " << frame << " frames after the view";
        arrived = arrived || station->IsTrainAtUnloadPoint(first);
        // The follow is meant to end once the train stands, so the three checks below apply only
        // before that. The flag stays set, so they don't come back if the station's answer should
        // change.
        if (arrived) continue;
        ASSERT_TRUE(camera->IsFollowing()) << "the follow ended " << frame << " frames after the view";
        EXPECT_EQ(camera->FollowController()->FollowedObject(), lead.Get());
        EXPECT_NE(bar(), nullptr) << "the bar closed " << frame << " frames after the view";
    }
    EXPECT_TRUE(arrived) << "the train never reached its unload point";
    EXPECT_EQ(List(), nullptr);
    // The camera went along with the train, and the follow ended with its bar as it stood.
    const Engine::Vector3 trainMoved = lead->Position() - trainFrom;
    // Proves a real journey; without it, the comparison below would say little about the camera.
    EXPECT_GT(trainMoved.Magnitude(), 20.0F);
    // The camera's movement may differ from the train's by less than a quarter of its length: if
    // the train went 40 units, by less than 10. That leaves room for the camera to settle while
    // ruling out one that stayed behind.
    EXPECT_LT((camera->Transform()->Position() - cameraFrom - trainMoved).Magnitude(), 0.25F * trainMoved.Magnitude());
    EXPECT_FALSE(camera->IsFollowing());
    EXPECT_EQ(bar(), nullptr);
}

TEST_F(TrainListTest, AWornLocomotiveIsListedInMaintenanceAndItsRepairUsesAConsumableForIt) {
    // The idle locomotive starts with 4 of its 10 durability, which puts it into maintenance.
    Boot(4);
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(Game::Presentation::Popups::TrainListPopupParameters{2});
    ASSERT_TRUE(PlayUntil([] { return List() != nullptr && List()->MaintenanceRows().size() == 1; }, 10));
    TrainListPopupBehaviour& list = *List();
    EXPECT_EQ(list.TabInUse(), "maintenance");
    // The trains on their trip have their rows, hidden on this tab.
    EXPECT_EQ(list.InUseRows().size(), 2u);
    for (auto* row : list.InUseRows()) EXPECT_FALSE(row->SceneObject()->ActiveSelf());
    auto* row = list.MaintenanceRows().front();
    EXPECT_TRUE(row->SceneObject()->ActiveSelf());
    EXPECT_EQ(row->_power->Text->Text(), "4/10");
    EXPECT_EQ(row->_trainName->Text(), Translate("loco_steam_name"));
    // The in-use trains are not counted here, so the badge shows only the worn locomotive.
    EXPECT_EQ(Badge(list, 2), "1");
    EXPECT_FALSE(list._emptyListText->SceneObject()->ActiveSelf());

    row->_fixButton->Button->Click();
    ASSERT_TRUE(PlayUntil([] {
        auto* popup = PopupManager::Instance().Get<DurabilityConsumablesPopupBehaviour>();
        return popup != nullptr && popup->State() == PopupState::Open;
    }, 10));
    auto* repair = PopupManager::Instance().Get<DurabilityConsumablesPopupBehaviour>();
    // The popup can be open before its texts are filled, so up to three more frames are allowed
    // for the name.
    ASSERT_TRUE(PlayUntil([&] { return !repair->_locomotiveNameText->Text().empty(); }, 3));
    EXPECT_EQ(repair->_locomotiveNameText->Text(), Translate("loco_steam_name"));
    EXPECT_EQ(repair->_locomotiveLevelText->Text(), "1");
    // The test data's repair kit is made of coal, of which the warehouse holds some.
    ASSERT_EQ(repair->ConsumableItems().size(), 1u);
    const auto* warehouse = Presentation().Services().WarehouseModel;
    const auto coal = Ids::MaterialId("coal");
    const int held = warehouse->GetAmount(coal);
    // At least one coal is needed, or the use below would have nothing to take.
    ASSERT_GT(held, 0);
    repair->ConsumableItems().front().first->_useButton->Button->Click();
    // No frame has run since the click, so the client changes its own warehouse and locomotive at
    // once and doesn't wait for the server; the command follows later.
    EXPECT_EQ(warehouse->GetAmount(coal), held - 1);
    const auto* locomotive = Presentation().Services().LocomotiveModel->GetLocomotiveData(
        Ids::LocomotiveReferenceId(TestBackend::TrainyardPlay::IdleTrain));
    ASSERT_NE(locomotive, nullptr);
    // The kit lifts the durability from 4 to 9, still below 10, so the upper limit plays no part
    // in this result.
    EXPECT_EQ(locomotive->Durability, 9);
    EXPECT_TRUE(PlayUntil([&] { return Received("Locomotive:UseDurabilityConsumable") == 1; }, 20));
}

TEST_F(TrainListTest, TheHudsFuelCounterOpensTheFuelConsumablesWhoseCoalTurnsIntoFuel) {
    // The durability is left alone and the fuel is emptied, which makes room for what the coal
    // will turn into.
    Boot(-1, true);
    if (HasFatalFailure()) return;
    const auto* warehouse = Presentation().Services().WarehouseModel;
    auto* counter = Find<Game::Presentation::UI::HUD::HUDFuel>();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->_progressBar && counter->_progressBar->Button);
    counter->_progressBar->SetInteractable(true);
    counter->_progressBar->Button->Click();
    ASSERT_TRUE(PlayUntil([] {
        auto* popup = PopupManager::Instance().Get<FuelStationConsumablesPopupBehaviour>();
        return popup != nullptr && popup->State() == PopupState::Open;
    }, 10));
    auto* fuel = PopupManager::Instance().Get<FuelStationConsumablesPopupBehaviour>();
    const auto* station = Presentation().Services().FuelStationModel;
    EXPECT_EQ(fuel->_fuelStationLevelText->Text(), "Level " + std::to_string(station->Level()));
    // The test data's coal turns into fuel; the player holds some.
    ASSERT_EQ(fuel->ConsumableItems().size(), 1u);
    const auto coal = Ids::MaterialId("coal");
    const int coalHeld = warehouse->GetAmount(coal);
    const int stored = station->WarehouseStoredFuel();
    // A full store couldn't take more fuel, and the increase checked below could never show.
    ASSERT_LT(stored, station->WarehouseTotalCapacity());
    fuel->ConsumableItems().front().first->_useButton->Button->Click();
    EXPECT_EQ(warehouse->GetAmount(coal), coalHeld - 1);
    // Only the rise is checked, not the amount a piece of coal yields, so the test holds when that
    // yield changes in the test data.
    EXPECT_GT(station->WarehouseStoredFuel(), stored);
    EXPECT_TRUE(PlayUntil([&] { return Received("Warehouse:UseMaterialConsumable") == 1; }, 20));
}

// The listing every consumables popup shares, over each: opened, it shows one card per consumable
// of its kind, each with the warehouse's amount and the popup's colour; the repair kit and the fuel
// are made of the coal the player holds.
TEST_F(TrainListTest, EveryConsumablesPopupListsItsKindsConsumablesWithTheWarehousesAmountInItsColour) {
    // A worn locomotive and an empty fuel store, so that the repair and the fuel popup both have a
    // use for their consumables.
    Boot(4, true);
    if (HasFatalFailure()) return;
    namespace UIP = Game::Presentation::UI::Popups;
    namespace PP = Game::Presentation::Popups;
    using Card = UIP::ConsumableItemBehaviour;
    // The cards with the material each uses; null while the popup is not open.
    using Listed = std::optional<std::vector<std::pair<Card*, Ids::MaterialId>>>;
    // Generic because the popups are separate types that share only the calls used here. No value
    // means the popup isn't open; an empty list means it is open without cards. The loop below
    // waits on the first and checks the second.
    const auto listed = [](auto* popup) -> Listed {
        if (popup == nullptr || popup->State() != PopupState::Open) return std::nullopt;
        std::vector<std::pair<Card*, Ids::MaterialId>> cards;
        for (const auto& [card, row] : popup->ConsumableItems()) cards.emplace_back(card.Get(), row->MaterialId());
        return cards;
    };
    // One popup under test: the id it is closed by, how to open it, how to read its cards, the
    // state name its cards must show, and whether at least one card is required.
    struct Member {
        const char* id;
        std::function<void()> open;
        std::function<Listed()> cards;
        const char* colour;
        bool holdsOne;
    };
    // The repair popup works on one locomotive, so it needs to be told which; the worn one is
    // chosen.
    PP::DurabilityConsumablesPopupParameters repair;
    repair.LocomotiveReferenceId = Ids::LocomotiveReferenceId(TestBackend::TrainyardPlay::IdleTrain);
    const std::vector<Member> members{
        {"durability_consumables", [repair] { PopupManager::Instance().Open(repair); },
         [&] { return listed(PopupManager::Instance().Get<UIP::DurabilityConsumablesPopupBehaviour>()); },
         Card::RepairKitBackgroundState, true},
        {"fuel_station_consumables", [] { PopupManager::Instance().Open(PP::FuelStationConsumablesPopupParameters{}); },
         [&] { return listed(PopupManager::Instance().Get<UIP::FuelStationConsumablesPopupBehaviour>()); },
         Card::FuelBackgroundState, true},
        {"passengers_station_consumables",
         [] { PopupManager::Instance().Open(UIP::PassengersStationConsumablesPopupParameters{}); },
         [&] { return listed(PopupManager::Instance().Get<UIP::PassengersStationConsumablesPopupBehaviour>()); },
         Card::PassengerBackgroundState, false},
        {"factory_consumables",
         [] { PopupManager::Instance().Open(PP::FactoryConsumablesPopupParameters{Ids::FactoryId("workshop")}); },
         [&] { return listed(PopupManager::Instance().Get<UIP::FactoryConsumablesPopupBehaviour>()); },
         Card::WorkersBackgroundState, false},
    };
    const auto* warehouse = Presentation().Services().WarehouseModel;
    ASSERT_NE(warehouse, nullptr);
    for (const Member& member : members) {
        SCOPED_TRACE(member.id);
        member.open();
        ASSERT_TRUE(PlayUntil([&] { return member.cards().has_value(); }, 10)) << "it did not open";
        // The condition never holds, so this simply plays two more frames to let the cards take
        // their final state; its result is ignored on purpose.
        PlayUntil([] { return false; }, 2);
        const auto cards = *member.cards();
        // The other two popups may be empty with this data. For them the loop over the cards can
        // run zero times, and then only the opening and closing are tested.
        if (member.holdsOne) {
            EXPECT_FALSE(cards.empty());
        }
        for (const auto& [card, material] : cards) {
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->_colorStateManager->CurrentStateName(), member.colour) << material.Id();
            // The amount comes from the warehouse at the moment of the check, so no number is
            // fixed here: with 7 held, the text is 7, then x and a space, then the translation.
            EXPECT_EQ(card->_inventoryAmountText->Text(),
                      std::to_string(warehouse->GetAmount(material)) + "x " + Translate("GUI108"))
                << material.Id();
        }
        // Each popup is closed and gone before the next opens, so a card can't be read from the
        // wrong one.
        PopupManager::Instance().Close(member.id);
        ASSERT_TRUE(PlayUntil([&] { return !member.cards().has_value(); }, 10)) << "it did not close";
    }
}

TEST_F(TrainListTest, TheNewLinePopupShowsItsLineAndRunsItsActionOnlyWhenConfirmed) {
    Boot();
    if (HasFatalFailure()) return;
    int confirmed = 0;
    // Opens the popup for a line of the given length, with everything else the same each time. The
    // wait's result isn't checked here; the callers assert the returned pointer, which is null if
    // the popup never came up.
    const auto open = [&](std::int32_t seconds) {
        PopupManager::Instance().Open(StartingNewLinePopupParameters(
            [&confirmed] { ++confirmed; }, "GUI462", "GUI504", 1250, Ids::UISpriteId("icon_money"),
            Game::Model::ValueObjects::ItemCollectionVO(Game::Model::ValueObjects::Item(Ids::MaterialId("coal"), 40)),
            seconds));
        PlayUntil([] {
            auto* popup = PopupManager::Instance().Get<StartingNewLinePopupBehaviour>();
            return popup != nullptr && popup->State() == PopupState::Open;
        }, 10);
        return PopupManager::Instance().Get<StartingNewLinePopupBehaviour>();
    };
    const auto closed = [] { return PopupManager::Instance().Get<StartingNewLinePopupBehaviour>() == nullptr; };

    // 5400 seconds are one and a half hours, which the popup must show as 1h; the 1800 seconds
    // further down are half an hour and show as 0h.
    auto* popup = open(5400);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_firstInfoText->Text(), Translate("GUI462"));
    EXPECT_EQ(popup->_secondInfoText->Text(), Translate("GUI504"));
    EXPECT_EQ(popup->_incomePerTime->Texts.at(0)->Text(), "40");
    EXPECT_EQ(popup->_incomePerTime->Texts.at(1)->Text(), " / 1h") << "whole hours, the fraction dropped";
    // The price of 1250 is shown with a space between the thousands and the hundreds.
    EXPECT_EQ(popup->_amount->Text->Text(), "1 250");
    // Closed by its close button: nothing runs.
    ASSERT_FALSE(popup->CloseButtons.empty());
    popup->CloseButtons.front()->Click();
    // The check for zero comes only after the popup is gone, so an action run late in the closing
    // would be caught too.
    ASSERT_TRUE(PlayUntil(closed, 10));
    EXPECT_EQ(confirmed, 0);

    popup = open(1800);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_incomePerTime->Texts.at(1)->Text(), " / 0h");
    popup->_confirmButton->Button->Click();
    // Counted right after the click, before any frame: the action runs in the click itself. The
    // second count, after the popup has closed, makes sure that the close doesn't run it again.
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(PlayUntil(closed, 10));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(TrainListTest, TheAutomationWarningRunsItsChangeOnceAfterItsCloseBeganAndNothingOnTheBackButton) {
    Boot();
    if (HasFatalFailure()) return;
    // Holds one entry per run of the action, so its size tells how often the change ran and each
    // entry tells how far the closing had come by then.
    std::vector<PopupState> stateAtConfirm;
    const auto open = [&] {
        PopupManager::Instance().Open(AutomatizationWarningPopupParameters(Translate("GUI022"), Translate("GUI025"), [&] {
            // A popup that is already gone is recorded as closed, so the action can run at any
            // stage of the closing without reading through null.
            auto* popup = PopupManager::Instance().Get<AutomatizationWarningPopup>();
            stateAtConfirm.push_back(popup != nullptr ? popup->State() : PopupState::Closed);
        }));
        PlayUntil([] {
            auto* popup = PopupManager::Instance().Get<AutomatizationWarningPopup>();
            return popup != nullptr && popup->State() == PopupState::Open;
        }, 10);
        return PopupManager::Instance().Get<AutomatizationWarningPopup>();
    };
    const auto closed = [] { return PopupManager::Instance().Get<AutomatizationWarningPopup>() == nullptr; };

    auto* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_modularComponent->TitleText->Text(), Translate("GUI022"));
    EXPECT_EQ(popup->_modularComponent->Texts.at(0)->Text(), Translate("GUI025"));
    // The back button must be taken by the popup and close it, yet count as a refusal: the list of
    // runs stays empty.
    ASSERT_TRUE(PopupManager::Instance().HandleBackButton());
    ASSERT_TRUE(PlayUntil(closed, 10));
    EXPECT_TRUE(stateAtConfirm.empty());

    popup = open();
    ASSERT_NE(popup, nullptr);
    popup->_modularComponent->Buttons.at(0)->Button->Click();
    // No frame is played between the click and this check, so the change has to run during the
    // click.
    ASSERT_EQ(stateAtConfirm.size(), 1u);
    EXPECT_NE(stateAtConfirm.front(), PopupState::Open) << "the close began before the change ran";
    ASSERT_TRUE(PlayUntil(closed, 10));
    // Checked again after the popup is gone, because finishing the close must not run the change a
    // second time.
    EXPECT_EQ(stateAtConfirm.size(), 1u);
}

} // namespace
} // namespace Content
