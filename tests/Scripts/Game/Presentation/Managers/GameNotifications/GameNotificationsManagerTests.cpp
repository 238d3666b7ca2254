#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphNode.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManager.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManagerBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::GameNotificationEvents;
using Game::Presentation::Managers::GameNotificationMarkTypeEnum;
using Game::Presentation::Managers::GameNotificationPrefsData;
using Game::Presentation::Managers::GameNotificationsManager;
using Game::Presentation::Managers::GameNotificationsManagerBehaviour;
using Game::Presentation::Managers::GameNotificationTypeEnum;
using Game::Presentation::Managers::GameNotificationTypePriority;
using Game::Presentation::SharedWidgets::GameNotificationBehaviour;
using Code = GameNotificationTypeEnum;
using Mark = GameNotificationMarkTypeEnum;

// The badge manager of a real application's presentation context, ticked by its scene behaviour;
// the checks are the test's own, each recording that it ran and reporting what the test set.
class GameNotificationsTest : public TestSupport::EngineTest {
public:
    void OnChanged(const GameNotificationEvents::GameNotificationChangedEvent& evt) {
        changed.push_back(evt.NotificationTypesChanged);
    }

protected:
    struct Result {
        bool condition = false;
        std::vector<std::string> ids;
        int count = 1;
    };

    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<PresentationContext>();
        // The application shows only errors outside development builds; the tests read warnings.
        Engine::Debug::DefaultLogger().SetFilterLogType(Engine::LogType::Log);
        manager = presentation->GameNotificationsManager();
        presentation->EventAggregator()->Register<GameNotificationEvents::GameNotificationChangedEvent>(
            Quarrowe::Common::MakeHandler<&GameNotificationsTest::OnChanged>(this));
        Engine::SceneObject::Create("Badges")->AddComponent<GameNotificationsManagerBehaviour>();
        RunFrame();
    }
    void TearDown() override {
        if (app) app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    void AddCheck(Code code) {
        manager->SetCheck(code, [this, code] {
            ran.push_back(code);
            const Result& r = results[code];
            manager->RefreshNotificationType(code, r.condition, r.ids, r.count);
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    PresentationContext* presentation = nullptr;
    GameNotificationsManager* manager = nullptr;
    std::map<Code, Result> results;
    std::vector<Code> ran;
    std::vector<std::vector<Code>> changed;
};

TEST_F(GameNotificationsTest, OneQueuedCodeIsCheckedPerFrameInRegistrationOrder) {
    for (Code code : {Code::WAREHOUSE_UPGRADE, Code::WAREHOUSE_UNSEEN, Code::SOCIAL_INVITE_REWARD}) AddCheck(code);
    results[Code::SOCIAL_INVITE_REWARD].condition = true;
    manager->RefreshAll();
    EXPECT_EQ(manager->RefreshQueue(),
              (std::vector<Code>{Code::WAREHOUSE_UPGRADE, Code::WAREHOUSE_UNSEEN, Code::SOCIAL_INVITE_REWARD}));

    Frames(2);
    EXPECT_EQ(ran, (std::vector<Code>{Code::WAREHOUSE_UPGRADE, Code::WAREHOUSE_UNSEEN}));
    EXPECT_FALSE(manager->IsActiveGameNotificationType(Code::SOCIAL_INVITE_REWARD)) << "not checked yet";
    EXPECT_TRUE(changed.empty()) << "inactive codes that stay inactive change nothing";
    Frames(1);
    EXPECT_TRUE(manager->IsActiveGameNotificationType(Code::SOCIAL_INVITE_REWARD));
    EXPECT_EQ(changed, (std::vector<std::vector<Code>>{{Code::SOCIAL_INVITE_REWARD}}));
    Frames(3);
    EXPECT_EQ(ran.size(), 3u) << "an empty queue runs nothing";
}

TEST_F(GameNotificationsTest, TheQueueHoldsEachCodeOnceAndIgnoresCodesWithoutACheck) {
    AddCheck(Code::HQ_UNSEEN);
    AddCheck(Code::HQ_ACHIEVEMENTS_CLAIM);
    manager->AddTypeToRefreshList(Code::HQ_UNSEEN);
    manager->AddTypeToRefreshList(Code::HQ_ACHIEVEMENTS_CLAIM);
    manager->AddTypeToRefreshList(Code::HQ_UNSEEN);
    manager->AddTypeToRefreshList(Code::NONE);
    EXPECT_EQ(manager->RefreshQueue(), (std::vector<Code>{Code::HQ_UNSEEN, Code::HQ_ACHIEVEMENTS_CLAIM}));
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning),
              (std::vector<std::string>{"Notification check not found: NONE"}));

    // A code queued again while its own check runs leaves the queue with the check.
    manager->SetCheck(Code::HQ_UNSEEN, [this] {
        ran.push_back(Code::HQ_UNSEEN);
        manager->AddTypeToRefreshList(Code::HQ_UNSEEN);
        manager->RefreshNotificationType(Code::HQ_UNSEEN, false, 1);
    });
    Frames(1);
    EXPECT_EQ(manager->RefreshQueue(), (std::vector<Code>{Code::HQ_ACHIEVEMENTS_CLAIM}));
}

TEST_F(GameNotificationsTest, AResultCountsAsAChangeOnlyForANewStateOrCount) {
    AddCheck(Code::FACTORY_UPGRADE);
    auto check = [&](bool condition, std::vector<std::string> ids, int count) {
        results[Code::FACTORY_UPGRADE] = {condition, std::move(ids), count};
        manager->AddTypeToRefreshList(Code::FACTORY_UPGRADE);
        Frames(1);
        return changed.size();
    };
    std::int32_t count = 0;
    EXPECT_EQ(check(true, {"A"}, 1), 1u);
    EXPECT_EQ(check(true, {"B"}, 1), 1u) << "same count: the old ids stay, no event";
    EXPECT_TRUE(manager->IsActiveGameNotificationType(Code::FACTORY_UPGRADE, "A", count));
    EXPECT_FALSE(manager->IsActiveGameNotificationType(Code::FACTORY_UPGRADE, "B", count));
    EXPECT_EQ(check(true, {"B"}, 2), 2u);
    EXPECT_TRUE(manager->IsActiveGameNotificationType(Code::FACTORY_UPGRADE, "B", count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(check(false, {}, 0), 3u);
    EXPECT_EQ(check(false, {}, 0), 3u) << "inactive stays inactive";
}

struct ActiveCase {
    std::vector<std::string> asked;
    bool active;
    int count;
};

class ActiveQuery : public GameNotificationsTest, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(ActiveQuery, AnyIdCountsAndTheCountIsTheLastIdsAnswer) {
    manager->RefreshNotificationType(Code::REGION_UNSEEN, true, {"A", "C"}, 3);
    std::int32_t count = -1;
    EXPECT_EQ(manager->IsActiveGameNotificationType(Code::REGION_UNSEEN, GetParam().asked, count), GetParam().active);
    EXPECT_EQ(count, GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActiveQuery,
                         ::testing::Values(ActiveCase{{}, true, 3}, ActiveCase{{""}, true, 3},
                                           ActiveCase{{"A"}, true, 3}, ActiveCase{{"B"}, false, 0},
                                           ActiveCase{{"A", "B"}, true, 0}, ActiveCase{{"B", "C"}, true, 3}));

TEST_F(GameNotificationsTest, OnlyTheFirstRegistrationOfACodeQueuesIt) {
    AddCheck(Code::MESSAGES_UNSEEN);
    manager->RegisterBehaviourType(Code::MESSAGES_UNSEEN);
    Frames(1);
    manager->RegisterBehaviourType(Code::MESSAGES_UNSEEN);
    EXPECT_TRUE(manager->RefreshQueue().empty());
    manager->UnregisterBehaviourType(Code::MESSAGES_UNSEEN);
    manager->UnregisterBehaviourType(Code::MESSAGES_UNSEEN);
    manager->UnregisterBehaviourType(Code::MESSAGES_UNSEEN);
    EXPECT_TRUE(manager->RegisteredBehaviourTypes().empty());
    manager->RegisterBehaviourType(Code::MESSAGES_UNSEEN);
    EXPECT_EQ(manager->RefreshQueue(), std::vector<Code>{Code::MESSAGES_UNSEEN});
}

TEST(GameNotificationTypePriorityTest, FiftyTwoListedCodesAndTheRestRankFirst) {
    EXPECT_EQ(GameNotificationTypePriority::Priority().size(), 52u);
    EXPECT_EQ(GameNotificationTypePriority::PositionOf(Code::CARGO_CRANE_UPGRADE), 0);
    EXPECT_EQ(GameNotificationTypePriority::PositionOf(Code::WAREHOUSE_UPGRADE), 3);
    EXPECT_EQ(GameNotificationTypePriority::PositionOf(Code::WAREHOUSE_UPGRADE_CLAIM), 41);
    EXPECT_EQ(GameNotificationTypePriority::PositionOf(Code::SOCIAL_INVITE_REWARD), 51);
    for (Code absent : {Code::NONE, Code::OFFER_FULLSCREEN_UNSEEN, Code::OFFER_EXPIRE_SOON_UNSEEN,
                        Code::OFFER_EXPIRE_SOON_FULSCREEN_UNSEEN})
        EXPECT_EQ(GameNotificationTypePriority::PositionOf(absent), -1) << System::Enum::ToString(absent);
}

// The stored record, read back: empty and "null" give an empty record quietly, text that is no
// record logs the error.
struct PrefsCase {
    const char* stored;
    bool logsError;
    std::size_t locomotives;
};

class PrefsLoad : public GameNotificationsTest, public ::testing::WithParamInterface<PrefsCase> {};

TEST_P(PrefsLoad, ReadsTheRecordOrFallsBackToAnEmptyOne) {
    Game::Presentation::PreferencesManager preferences([] { return std::optional<std::string>("p1"); });
    preferences.SetString(GameNotificationsManager::PLAYER_PREFS_KEY, GetParam().stored);
    manager->SetPreferences(&preferences);
    manager->Load();
    EXPECT_EQ(manager->Data().LocomotiveSeen.size(), GetParam().locomotives);
    EXPECT_EQ(!log.Conditions(Engine::LogType::Error).empty(), GetParam().logsError);
    if (GetParam().logsError) {
        const std::string error = log.Conditions(Engine::LogType::Error).front();
        EXPECT_EQ(error.rfind("Exception: ", 0), 0u) << error;
        EXPECT_NE(error.find(" Cannot deserialize pref data. Allocating default."), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsLoad,
                         ::testing::Values(PrefsCase{"", false, 0}, PrefsCase{"null", false, 0},
                                           PrefsCase{"not json", true, 0},
                                           PrefsCase{R"({"LocomotiveSeen":["l1","l2"],"Other":1})", false, 2},
                                           PrefsCase{R"({"LocomotiveSeen":5})", true, 0}));

TEST_F(GameNotificationsTest, ABurstOfChangesIsSavedOnceTwoSecondsAfterTheLast) {
    Game::Presentation::PreferencesManager preferences([] { return std::optional<std::string>("p1"); });
    auto* prefsObject = Engine::SceneObject::Create("Prefs");
    prefsObject->AddComponent<Game::Presentation::PreferencesManagerBehaviour>()->SetManager(&preferences);
    RunFrame();
    manager->SetPreferences(&preferences);
    manager->DEBUG_ResetData();
    for (int i = 0; i < 10; ++i) RunFrame(0.1);
    manager->SetDirty();
    for (int i = 0; i < 19; ++i) RunFrame(0.1);
    EXPECT_EQ(preferences.GetString(GameNotificationsManager::PLAYER_PREFS_KEY), "");
    for (int i = 0; i < 3; ++i) RunFrame(0.1);
    EXPECT_EQ(preferences.GetString(GameNotificationsManager::PLAYER_PREFS_KEY),
              R"({"IsDirty":true,"LocomotiveSeen":[],"PassengerTrainSeen":[],"RegionSeen":[],)"
              R"("RegionLocationSeen":[],"SpecialOfferSeen":[],"TrainYardBuildingSeen":[],)"
              R"("TrainYardBuildingUpgradeSeen":[],"FactoryBuildingSeen":[],"FactoryBuildingUpgradeSeen":[]})");
    EXPECT_FALSE(manager->Data().IsDirty);
}

// A badge view with every look, each look's state named as the view expects.
class GameNotificationViewTest : public GameNotificationsTest {
protected:
    GameNotificationBehaviour* View(std::vector<GameNotificationBehaviour::GameNotificationData> entries) {
        auto* root = Engine::SceneObject::Create("Badge");
        root->SetActive(false);
        auto* view = root->AddComponent<GameNotificationBehaviour>();
        view->GameNotificationTypes = std::move(entries);
        auto* holder = Engine::SceneObject::Create("Holder");
        holder->Transform()->SetParent(Engine::Ref<Engine::Transform>(root->Transform()), false);
        view->Holder = Engine::Ref<Engine::SceneObject>(holder);
        auto* textObject = Engine::SceneObject::Create("RedText");
        textObject->Transform()->SetParent(Engine::Ref<Engine::Transform>(holder->Transform()), false);
        auto* redText = textObject->AddComponent<Quarrowe::Common::UxLibrary::UXLibGameNotification>();
        redText->Text = Engine::Ref<Engine::TextComponent>(textObject->AddComponent<Engine::TextComponent>());
        view->RedTextNotification = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibGameNotification>(redText);
        auto* states = root->AddComponent<Quarrowe::Common::UxLibrary::UXLibUIStateManager>();
        for (const char* name : {"None", "New", "RedDot", "RedText", "RedWarning", "Done", "Upgrade"})
            states->States.push_back(std::make_shared<Quarrowe::Common::UxLibrary::UXLibUIState>(
                name, std::vector<Engine::Ref<Engine::UIRect>>{},
                std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibUIStateModule>>{}));
        view->StateManager = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>(states);
        root->SetActive(true);
        return view;
    }
    void Set(Code code, bool active, std::vector<std::string> ids = {}, int count = 1) {
        manager->RefreshNotificationType(code, active, std::move(ids), count);
        presentation->EventAggregator()->Trigger(GameNotificationEvents::GameNotificationChangedEvent{{code}});
    }
    static std::string State(GameNotificationBehaviour* view) { return view->StateManager->CurrentStateName(); }
};

TEST_F(GameNotificationViewTest, TheActiveCodeLatestInPriorityDecidesTheLook) {
    auto* view = View({{Code::WAREHOUSE_UPGRADE_CLAIM, Mark::DONE_MARK},
                       {Code::WAREHOUSE_UPGRADE, Mark::UPGRADE_MARK},
                       {Code::OFFER_FULLSCREEN_UNSEEN, Mark::NEW_MARK},
                       {Code::OFFER_UNSEEN, Mark::FULL_MARK}});
    EXPECT_FALSE(view->IsAnyNotificationActive());
    EXPECT_EQ(manager->RegisteredBehaviourTypes().size(), 4u);

    Set(Code::WAREHOUSE_UPGRADE, true);
    EXPECT_TRUE(view->IsAnyNotificationActive());
    EXPECT_EQ(view->GetCurrentMarkType(), Mark::UPGRADE_MARK);
    EXPECT_EQ(State(view), "Upgrade");
    Set(Code::WAREHOUSE_UPGRADE_CLAIM, true);
    EXPECT_EQ(view->GetCurrentMarkType(), Mark::DONE_MARK) << "the claim (41) outranks the upgrade (3)";
    Set(Code::WAREHOUSE_UPGRADE_CLAIM, false);
    Set(Code::WAREHOUSE_UPGRADE, false);
    Set(Code::OFFER_FULLSCREEN_UNSEEN, true);
    EXPECT_EQ(view->GetCurrentMarkType(), Mark::NEW_MARK) << "an unlisted code alone still shows";
    Set(Code::OFFER_UNSEEN, true);
    EXPECT_EQ(view->GetCurrentMarkType(), Mark::FULL_MARK) << "the unlisted code sorts first";

    view->SetHiddenByOverrideFunc([] { return false; });
    EXPECT_FALSE(view->IsAnyNotificationActive());
    view->SetHiddenByOverrideFunc({});
    EXPECT_TRUE(view->IsAnyNotificationActive());

    view->SceneObject()->SetActive(false);
    EXPECT_TRUE(manager->RegisteredBehaviourTypes().empty());
}

TEST_F(GameNotificationViewTest, ACountOfTenOrMoreReadsNinePlus) {
    auto* view = View({{Code::ERA_PASS_REWARD, Mark::DOT_WITH_COUNT}});
    for (const auto& [count, text] :
         std::vector<std::pair<int, std::string>>{{1, "1"}, {9, "9"}, {10, "9+"}, {57, "9+"}}) {
        Set(Code::ERA_PASS_REWARD, true, {}, count);
        EXPECT_EQ(view->RedTextNotification->Text->Text(), text) << count;
    }
    EXPECT_EQ(State(view), "RedText");
}

TEST_F(GameNotificationViewTest, AnEntryWithIdsShowsOnlyForItsIds) {
    auto* view = View({{Code::FACTORY_UNSEEN, Mark::NEW_MARK}});
    view->SetUniqueId("factory_2");
    Set(Code::FACTORY_UNSEEN, true, {"factory_1"});
    EXPECT_FALSE(view->IsAnyNotificationActive());
    Set(Code::FACTORY_UNSEEN, true, {"factory_1", "factory_2"}, 2);
    EXPECT_TRUE(view->IsAnyNotificationActive());
    EXPECT_EQ(view->NotificationTypesIntoString(), "FACTORY_UNSEEN,");
}

TEST_F(GameNotificationViewTest, TheSharedGraphPlaysOnTheHolderOfTheLookItPrepares) {
    auto* view = View({{Code::ERA_PASS_REWARD, Mark::DOT_WITH_COUNT}});
    auto* look = view->RedTextNotification.Get();
    auto* holder = Engine::UIRect::Create("RedTextHolder", Engine::Ref<Engine::Transform>(look->Transform()));
    look->MainHolder = Engine::Ref<Engine::UIRect>(holder);
    auto* graph = view->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    view->NotificationGraphController = Engine::Ref<Engine::UIGraph::GraphController>(graph);
    Engine::UIGraph::GraphSystem::StartRecording();
    Set(Code::ERA_PASS_REWARD, true, {}, 3);
    Engine::UIGraph::GraphSystem::StopRecording();
    const Engine::UIGraph::RecordedGraphEvent* play = nullptr;
    for (const auto& recorded : Engine::UIGraph::GraphSystem::Recorded()) {
        if (recorded.EventName == "OnPlay" && recorded.Controller.Get() == graph) play = &recorded;
    }
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->HasData);
    EXPECT_EQ(Engine::UIGraph::GraphNode::TargetOf(&play->Data), holder);
    Engine::UIGraph::GraphSystem::ClearRecorded();
}

// The families on the game model built from the fixture definitions and empty player data.
TEST_F(GameNotificationsTest, TheBuildingFamiliesQueueTheirCodesAtInitAndFollowTheSeenMarks) {
    auto* model = &app->GetContext<Game::Model::GameModelContext>();
    model->SetServerTimeSource([] { return System::DateTime(2024, 5, 1, 12, 0, 0, System::DateTimeKind::Utc); });
    model->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
    Game::Model::InitialData data(Game::Model::GameModels());
    data.ParseData(Quarrowe::Common::Backend::Json::parse(R"({"Success": true, "Data": []})")
                       .get<Quarrowe::Common::Backend::InitialDataResponse>());
    ASSERT_TRUE(model->LoadData(data));
    model->EventAggregator()->TriggerAsync(Game::Model::GameModelContext::OnInitialized{model});
    app->TickUpdate();

    EXPECT_EQ(manager->RefreshQueue(), (std::vector<Code>{Code::CARGO_CRANE_UPGRADE,
                                                          Code::CARGO_CRANE_UNSEEN,
                                                          Code::CARGO_CRANE_UPGRADE_UNSEEN,
                                                          Code::CARGO_CRANE_UPGRADE_CLAIM,
                                                          Code::FUEL_STATION_UPGRADE,
                                                          Code::FUEL_STATION_UNSEEN,
                                                          Code::FUEL_STATION_UPGRADE_UNSEEN,
                                                          Code::FUEL_STATION_UPGRADE_CLAIM,
                                                          Code::WAGON_DEPOT_UPGRADE,
                                                          Code::WAGON_DEPOT_UNSEEN,
                                                          Code::WAGON_DEPOT_UPGRADE_UNSEEN,
                                                          Code::WAGON_DEPOT_UPGRADE_CLAIM,
                                                          Code::WAREHOUSE_UPGRADE,
                                                          Code::WAREHOUSE_UNSEEN,
                                                          Code::WAREHOUSE_UPGRADE_UNSEEN,
                                                          Code::WAREHOUSE_UPGRADE_CLAIM,
                                                          Code::FACTORY_UPGRADE,
                                                          Code::FACTORY_UNSEEN,
                                                          Code::FACTORY_UPGRADE_UNSEEN,
                                                          Code::FACTORY_UPGRADE_CLAIM,
                                                          Code::HQ_UNSEEN,
                                                          Code::HQ_ACHIEVEMENTS_CLAIM,
                                                          Code::SUPPLY_DEPOT_UPGRADE,
                                                          Code::SUPPLY_DEPOT_UNSEEN,
                                                          Code::SUPPLY_DEPOT_UPGRADE_UNSEEN,
                                                          Code::SUPPLY_DEPOT_UPGRADE_CLAIM,
                                                          Code::SUPPLY_DEPOT_INCOME_CLAIM,
                                                          Code::SUPPLY_DEPOT_LINE_UNSEEN,
                                                          Code::SUPPLY_DEPOT_INCOME_CLAIM_UNSEEN}));
    Frames(29);
    EXPECT_TRUE(manager->RefreshQueue().empty());
    EXPECT_TRUE(manager->IsActiveGameNotificationType(Code::WAREHOUSE_UNSEEN));
    EXPECT_TRUE(manager->IsActiveGameNotificationType(Code::HQ_UNSEEN));
    EXPECT_FALSE(manager->IsActiveGameNotificationType(Code::WAREHOUSE_UPGRADE_CLAIM));

    // Looking at the warehouse clears its badge once a preferences change re-queues it.
    auto* seen = model->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>();
    ASSERT_NE(seen, nullptr);
    seen->SetTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::Warehouse);
    presentation->EventAggregator()->Trigger(GameNotificationEvents::GameNotificationPrefsDataChangedEvent{});
    // Every family's unseen codes, one per frame.
    EXPECT_EQ(manager->RefreshQueue().size(), 14u);
    Frames(14);
    EXPECT_TRUE(manager->RefreshQueue().empty());
    EXPECT_FALSE(manager->IsActiveGameNotificationType(Code::WAREHOUSE_UNSEEN));
    EXPECT_TRUE(manager->IsActiveGameNotificationType(Code::HQ_UNSEEN));

    // After Dispose no family reacts to events.
    manager->Dispose();
    presentation->EventAggregator()->Trigger(GameNotificationEvents::GameNotificationPrefsDataChangedEvent{});
    EXPECT_TRUE(manager->RefreshQueue().empty());
}

} // namespace
} // namespace ScriptsTests
