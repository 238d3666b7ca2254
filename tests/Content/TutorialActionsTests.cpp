// Tutorial steps added to the booted client's running tutorial: each fires from its custom trigger
// and acts on the game around it (the video popup, the popup stack, the HUD's and crates' flags,
// the world camera).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Tutorial/Definitions/TutorialDefinition.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/HUDManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/CrateManager.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoPopupBehaviour.h"

namespace Content {
namespace {

using Quarrowe::Common::MakeHandler;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace Tutorial = Game::Presentation::Tutorial;
using WorldCameraEvents = Game::Presentation::Camera::WorldCameraEvents;

class TutorialActionsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    void SetUp() override {
        BootedGameTest::SetUp();
        BootToGame();
        manager = Presentation().TutorialManager();
        ASSERT_NE(manager, nullptr);
        bus = Presentation().Services().EventAggregator;
        ASSERT_NE(bus, nullptr);
        bus->Register<WorldCameraEvents::CameraStartFollowEvent>(MakeHandler<&TutorialActionsTest::OnFollow>(this), 0);
    }
    void TearDown() override {
        if (bus != nullptr)
            bus->Unregister<WorldCameraEvents::CameraStartFollowEvent>(MakeHandler<&TutorialActionsTest::OnFollow>(this));
        BootedGameTest::TearDown();
    }
    void OnFollow(const WorldCameraEvents::CameraStartFollowEvent& evt) { follows.push_back(evt); }

    // A step of group "test" that runs the action with the cells when "go_<id>" is raised.
    void AddStep(const std::string& id, const std::string& action, const std::vector<std::string>& cells) {
        ::Definitions::TutorialDefinition row;
        row.Id = id;
        row.Group = "test";
        row.Trigger = "CustomTrigger";
        row.t1 = "go_" + id;
        row.TriggerCount = -1;
        row.Action = action;
        std::string* p[] = {&row.p1, &row.p2, &row.p3, &row.p4, &row.p5, &row.p6, &row.p7, &row.p8};
        for (std::size_t i = 0; i < cells.size() && i < std::size(p); ++i) *p[i] = cells[i];
        manager->AddTutorialAction(row);
        manager->EnableGroup("test");
        ASSERT_TRUE(manager->IsEnabled);
        ASSERT_NE(manager->GetAction(id), nullptr);
        ASSERT_TRUE(DriveUntil([&] { return manager->IsGroupEnabled("test"); })) << "the group is not enabled";
    }
    void Fire(const std::string& id) {
        Tutorial::TutorialEvents::TutorialCustomTriggerEvent("go_" + id, std::nullopt);
        // The trigger runs its action on the tweening clock's next update.
        for (int i = 0; i < 3; ++i) Tick();
    }
    void Tick() { RunFrame(0.02); }
    bool IsOpen(const std::string& id) {
        return DriveUntil([&] {
            const auto* popup = PopupManager::Instance().Get(id);
            return popup != nullptr && popup->State() == PopupState::Open;
        });
    }
    bool IsGone(const std::string& id) {
        return DriveUntil([&] { return PopupManager::Instance().Get(id) == nullptr; });
    }

    Tutorial::TutorialManager* manager = nullptr;
    Quarrowe::Common::EventAggregator* bus = nullptr;
    std::vector<WorldCameraEvents::CameraStartFollowEvent> follows;
};

TEST_F(TutorialActionsTest, AShowVideoStepOpensTheVideoPopupSkippableAndStayingOpenAtTheEnd) {
    AddStep("video", "ShowVideo", {"Videos/Tutorial"});
    Fire("video");
    ASSERT_TRUE(IsOpen("video"));
    auto* video = PopupManager::Instance().Get<Game::Presentation::UI::Popups::VideoPopupBehaviour>();
    ASSERT_NE(video, nullptr);
    ASSERT_NE(video->ParametersOrNull(), nullptr);
    EXPECT_EQ(video->ParametersOrNull()->VideoAsset, "Videos/Tutorial");
    EXPECT_TRUE(video->ParametersOrNull()->IsSkippable);
    EXPECT_FALSE(video->ParametersOrNull()->AutoCloseOnEnd);
}

TEST_F(TutorialActionsTest, OpenPopupOpensByIdAndClosePopupClosesThatIdOrWithoutOneEveryPopup) {
    AddStep("open_info", "OpenPopup", {"city_info"});
    AddStep("open_settings", "OpenPopup", {"settings"});
    AddStep("close_settings", "ClosePopup", {"settings"});
    AddStep("close_all", "ClosePopup", {});
    AddStep("open_unknown", "OpenPopup", {"no_such_popup"});
    Fire("open_info");
    ASSERT_TRUE(IsOpen("city_info"));
    Fire("open_settings");
    ASSERT_TRUE(IsOpen("settings"));
    Fire("close_settings");
    ASSERT_TRUE(IsGone("settings"));
    EXPECT_TRUE(IsOpen("city_info"));
    Fire("open_unknown");
    Fire("close_all");
    EXPECT_TRUE(DriveUntil([] { return PopupManager::Instance().Peek() == nullptr; }));
}

TEST_F(TutorialActionsTest, TheFlagStepsBlockAndFreeTheCityButtonAndTheCrates) {
    AddStep("hide_city", "HideCityUI", {});
    AddStep("show_city", "ShowCityUI", {});
    AddStep("hide_crates", "HideCrates", {});
    AddStep("show_crates", "ShowCrates", {});
    AddStep("hide_premium", "HideCratesPremium", {});
    AddStep("show_premium", "ShowCratesPremium", {});
    auto* hud = Presentation().HUDManager();
    auto* crates = Presentation().CrateManager();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(crates, nullptr);
    Fire("hide_city");
    EXPECT_TRUE(hud->IsCityBlocked());
    Fire("show_city");
    EXPECT_FALSE(hud->IsCityBlocked());
    Fire("hide_crates");
    Fire("hide_premium");
    EXPECT_TRUE(crates->CrateBlocked());
    EXPECT_TRUE(crates->CratePremiumBlocked());
    Fire("show_crates");
    Fire("show_premium");
    EXPECT_FALSE(crates->CrateBlocked());
    EXPECT_FALSE(crates->CratePremiumBlocked());
}

TEST_F(TutorialActionsTest, CameraStartFollowSendsTheElementsNameWithoutTheTrainEndingAsTrainId) {
    struct Case {
        const char* element;
        const char* trainId;
    };
    const Case cases[] = {{"loco_7_train", "loco_7"}, {"station_roof", "station_roof"}};
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Engine::SceneObject* object = Engine::SceneObject::Create(c.element);
        object->AddComponent<Tutorial::TutorialElement>();
        const std::string id = "follow_" + std::to_string(step++);
        AddStep(id, "CameraStartFollow", {c.element, "12.5", "true", "30"});
        follows.clear();
        Fire(id);
        ASSERT_EQ(follows.size(), 1u);
        EXPECT_EQ(follows[0].TrainId, c.trainId);
        EXPECT_EQ(follows[0].FollowObject.Get(), object->Transform());
        EXPECT_EQ(follows[0].ZoomDistance, std::optional<float>(12.5F));
        EXPECT_TRUE(follows[0].LockPan);
        EXPECT_EQ(follows[0].Rotate, std::optional<float>(30.0F));
        EXPECT_TRUE(follows[0].ShouldCloseAllPopups);
        EXPECT_TRUE(follows[0].IsCargoTrain);
        EXPECT_FALSE(follows[0].IsRegionTrain);
    }
}

TEST_F(TutorialActionsTest, SpawnTrainDrivesAFakeLoadedTrainFromTheOfferStartToTheCargoEndWithItsTrigger) {
    using Spawned = Game::Presentation::Train::TrainEvents::TutorialTrainSpawnedEvent;
    struct Case {
        const char* wagons;
        std::vector<std::string> vehicles;
    };
    const Case cases[] = {{"hopper_basic_1,hopper_basic_1", {"loco_steam_1", "hopper_basic_1", "hopper_basic_1"}},
                          {"empty", {"loco_steam_1"}}};
    auto* trainyard = Presentation().TrainyardManager();
    ASSERT_NE(trainyard, nullptr);
    auto* station = trainyard->GetTrainyardStation();
    ASSERT_NE(station, nullptr);
    ASSERT_NE(station->CargoTrainManager(), nullptr);
    std::vector<std::string> spawned;
    bus->Register<Spawned>(Quarrowe::Common::EventHandler<Spawned>::FromCallable(
        [&spawned](Spawned evt) { spawned.push_back(evt.CustomTriggerName); }));
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wagons);
        const std::string id = std::to_string(step++);
        AddStep("spawn_" + id, "SpawnTrain",
                {"0", "1", "loco_steam_1", c.wagons, "coal", "0.5", "20", "tutorial_train_" + id});
        spawned.clear();
        const auto before = station->CargoTrainManager()->SpawnedTrains().size();
        Fire("spawn_" + id);
        const auto& trains = station->CargoTrainManager()->SpawnedTrains();
        ASSERT_EQ(trains.size(), before + 1) << "no tutorial train";
        Game::Presentation::Trainyard::TrainyardTrain* train = trains.back().Get();
        ASSERT_NE(train, nullptr);
        const auto* convoy = train->ConvoyData();
        ASSERT_NE(convoy, nullptr);
        EXPECT_TRUE(convoy->IsFakeTrain);
        std::vector<std::string> vehicles;
        for (const auto& vehicle : convoy->VehiclesAssetData) vehicles.push_back(vehicle->Id);
        EXPECT_EQ(vehicles, c.vehicles);
        ASSERT_NE(convoy->Cargo, nullptr);
        EXPECT_EQ(*convoy->Cargo, std::vector<float>(c.vehicles.size() - 1, 0.5F));
        EXPECT_EQ(convoy->MaterialId.Id(), "coal");
        EXPECT_FLOAT_EQ(convoy->StartPositionPercentage, 0.01F);
        EXPECT_EQ(convoy->SqueezeAtEnd, Game::Model::Train::SqueezeAtEnd::Yes);
        std::vector<std::string> route;
        for (auto* point : train->NavigationManager()->RailPoints()) route.push_back(point->SceneObject()->Name());
        EXPECT_EQ(route, (std::vector<std::string>{"tutorial_start", "end"}));
        // Its spawn carries the step's custom trigger, which the tutorial raises.
        ASSERT_TRUE(DriveUntil([&] { return !spawned.empty(); })) << "the train never spawned";
        EXPECT_EQ(spawned, std::vector<std::string>{"tutorial_train_" + id});
    }
}

} // namespace
} // namespace Content
