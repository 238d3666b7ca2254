/*
 * Tests the badge notifications from the queue of codes up to the badge on screen. Codes enter the
 * manager's refresh queue, the scene behaviour runs the check of one code per frame, the check
 * reports through RefreshNotificationType, and a changed result goes out as an event that badge
 * views react to. The base fixture sets this up with checks controlled by the test; one derived
 * fixture builds views, another loads player data so that the real families supply the checks.
 * Since a frame handles one code, the frame counts in the tests are exact and depend on the
 * queue's length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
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
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataEvents.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskEvents.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Message/MessagesEvents.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteEvents.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferEvents.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModelEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskEvents.h"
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
#include "TestBackend/InitialDataRoutes.h"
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
    // Keeps the code list of each event as one entry, so a test can tell how many events came as
    // well as which codes each one carried.
    void OnChanged(const std::shared_ptr<GameNotificationEvents::GameNotificationChangedEvent>& evt) {
        changed.push_back(evt->NotificationTypesChanged);
    }

protected:
    // What a test's check will report. The defaults describe an inactive code, so a code for which
    // the test sets nothing reports no badge.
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
        // The handler points at this fixture and stays registered for the whole test. That holds
        // because TearDown destroys the application while the fixture still exists.
        presentation->EventAggregator()->Register<GameNotificationEvents::GameNotificationChangedEvent>(
            Quarrowe::Common::MakeHandler<&GameNotificationsTest::OnChanged>(this));
        Engine::SceneObject::Create("Badges")->AddComponent<GameNotificationsManagerBehaviour>();
        // Runs a frame before any test adds a check, so that the frames counted later start from a
        // behaviour that is already in the scene.
        RunFrame();
    }
    // The application is disposed and destroyed before the engine is torn down, since its objects
    // live in the engine's scene. The null test covers a SetUp that stopped before the application
    // was created.
    void TearDown() override {
        if (app) app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // Installs a check that reads its result when it runs, not when it is added, so a test may set
    // or change the result afterwards. Looking up a code without an entry creates the inactive
    // default. The check reports back to the manager as a real one does; putting the code in the
    // queue is left to the test.
    void AddCheck(Code code) {
        manager->SetCheck(code, [this, code] {
            ran.push_back(code);
            const Result& r = results[code];
            manager->RefreshNotificationType(code, r.condition, r.ids, r.count);
        });
    }
    // With one check per frame, the number of frames is also the largest number of queued codes
    // that get checked.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // This pointer and the manager below are borrowed from the application and must not be used
    // once TearDown has reset it.
    PresentationContext* presentation = nullptr;
    GameNotificationsManager* manager = nullptr;
    std::map<Code, Result> results;
    // Codes in the order their checks ran, with repeats kept, so both order and number of runs can
    // be compared.
    std::vector<Code> ran;
    // One inner list per change event; an empty outer list means that no event was raised at all.
    std::vector<std::vector<Code>> changed;
};

// Three codes are queued and the third is the active one. After two frames the first two have run
// and reported inactive, which changes nothing; the third frame checks the last code and raises
// the single event.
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

// The second add of HQ_UNSEEN neither duplicates it nor moves it behind the other code. NONE has
// no check, so it is left out of the queue and logs one warning.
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
        // The code still counts as queued while its check runs, so this add must not leave an
        // entry behind. If it did, a check that queues its own code would run again on every round
        // and the queue would never empty.
        manager->AddTypeToRefreshList(Code::HQ_UNSEEN);
        manager->RefreshNotificationType(Code::HQ_UNSEEN, false, 1);
    });
    Frames(1);
    EXPECT_EQ(manager->RefreshQueue(), (std::vector<Code>{Code::HQ_ACHIEVEMENTS_CLAIM}));
}

// New ids with the same count are not a change: they are dropped and the old ids stay. Going from
// {"A"} with 1 to {"B"} with 1 keeps "A", while {"B"} with 2 replaces it. A caller that wants new
// ids to take effect therefore depends on the count changing too.
TEST_F(GameNotificationsTest, AResultCountsAsAChangeOnlyForANewStateOrCount) {
    AddCheck(Code::FACTORY_UPGRADE);
    // Returns the number of events since the start of the test, not those of this call. The
    // expected values 1, 1, 2, 3, 3 are running totals, and a repeated number means the call
    // raised nothing.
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

// The ids asked about, and the answer and count the query should give for them.
struct ActiveCase {
    std::vector<std::string> asked;
    bool active;
    int count;
};

class ActiveQuery : public GameNotificationsTest, public ::testing::WithParamInterface<ActiveCase> {};

// The code is active for "A" and "C" with count 3. Asking for "A" and "B" gives active, because
// one match is enough, but count 0, because "B" is asked last and is not held. Asking for "B" and
// "C" ends on a match and gives 3.
TEST_P(ActiveQuery, AnyIdCountsAndTheCountIsTheLastIdsAnswer) {
    manager->RefreshNotificationType(Code::REGION_UNSEEN, true, {"A", "C"}, 3);
    // Starts at a value that no case expects, so a query that left the count untouched would fail
    // even where 0 is the right answer.
    std::int32_t count = -1;
    EXPECT_EQ(manager->IsActiveGameNotificationType(Code::REGION_UNSEEN, GetParam().asked, count), GetParam().active);
    EXPECT_EQ(count, GetParam().count);
}

// An empty list and a single empty id both ask about the code as a whole, so they get its full
// count without matching an id.
INSTANTIATE_TEST_SUITE_P(Cases, ActiveQuery,
                         ::testing::Values(ActiveCase{{}, true, 3}, ActiveCase{{""}, true, 3},
                                           ActiveCase{{"A"}, true, 3}, ActiveCase{{"B"}, false, 0},
                                           ActiveCase{{"A", "B"}, true, 0}, ActiveCase{{"B", "C"}, true, 3}));

// Registrations are counted per code. Two are made and three are removed; the extra removal must
// not push the count below zero, or the registration that follows would not be taken as the first
// and would not queue the code.
TEST_F(GameNotificationsTest, OnlyTheFirstRegistrationOfACodeQueuesIt) {
    AddCheck(Code::MESSAGES_UNSEEN);
    manager->RegisterBehaviourType(Code::MESSAGES_UNSEEN);
    // Runs the check and so empties the queue; after that, anything in the queue could come from
    // the second registration alone.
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

// Positions count from 0, so the last of the 52 codes is at 51. A code that is not listed gets -1
// and thus sorts before the listed ones, which the view relies on when several codes are active.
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
    // The stored text, whether reading it must log an error, and how many seen locomotives the
    // record holds afterwards.
    const char* stored;
    bool logsError;
    std::size_t locomotives;
};

class PrefsLoad : public GameNotificationsTest, public ::testing::WithParamInterface<PrefsCase> {};

// A record that cannot be read must leave the manager with a usable empty one, so the locomotive
// count is checked in the failing cases as well. The preferences have to be set before Load, which
// reads the stored text from them.
TEST_P(PrefsLoad, ReadsTheRecordOrFallsBackToAnEmptyOne) {
    Game::Presentation::PreferencesManager preferences([] { return std::optional<std::string>("p1"); });
    preferences.SetString(GameNotificationsManager::PLAYER_PREFS_KEY, GetParam().stored);
    manager->SetPreferences(&preferences);
    manager->Load();
    EXPECT_EQ(manager->Data().LocomotiveSeen.size(), GetParam().locomotives);
    EXPECT_EQ(!log.Conditions(Engine::LogType::Error).empty(), GetParam().logsError);
    if (GetParam().logsError) {
        const std::string error = log.Conditions(Engine::LogType::Error).front();
        // Searching backwards from position 0 can match there alone, so this tests that the
        // message begins with the prefix.
        EXPECT_EQ(error.rfind("Exception: ", 0), 0u) << error;
        EXPECT_NE(error.find(" Cannot deserialize pref data. Allocating default."), std::string::npos) << error;
    }
}

// An unknown key such as "Other" is ignored and the rest is still read. A known key of the wrong
// type, here a number in place of a list, rejects the whole record just as text that is not JSON
// does.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsLoad,
                         ::testing::Values(PrefsCase{"", false, 0}, PrefsCase{"null", false, 0},
                                           PrefsCase{"not json", true, 0},
                                           PrefsCase{R"({"LocomotiveSeen":["l1","l2"],"Other":1})", false, 2},
                                           PrefsCase{R"({"LocomotiveSeen":5})", true, 0}));

// The reset counts as the first change and SetDirty, one second later, as the second. After 19
// more frames of 0.1 s, 2.9 s have passed since the first but 1.9 s since the second, and nothing
// is stored yet: the later change restarted the wait. Three more frames bring it to 2.2 s and the
// text is there.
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
    // The stored text says IsDirty is true although the record in memory is clean afterwards, so
    // the flag is cleared after the text has been made. The comparison is on the exact text, so
    // adding, renaming or reordering a field of the record changes this expectation.
    EXPECT_EQ(preferences.GetString(GameNotificationsManager::PLAYER_PREFS_KEY),
              R"({"IsDirty":true,"LocomotiveSeen":[],"PassengerTrainSeen":[],"RegionSeen":[],)"
              R"("RegionLocationSeen":[],"SpecialOfferSeen":[],"TrainYardBuildingSeen":[],)"
              R"("TrainYardBuildingUpgradeSeen":[],"FactoryBuildingSeen":[],"FactoryBuildingUpgradeSeen":[]})");
    EXPECT_FALSE(manager->Data().IsDirty);
}

// A badge view with every look, each look's state named as the view expects.
class GameNotificationViewTest : public GameNotificationsTest {
protected:
    // Builds the badge on an inactive object and activates it as the last step. Activation is when
    // the view registers its codes with the manager, so its entries, holder, text and state
    // manager have to be in place by then.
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
        // The states have no rects and no modules, so switching between them changes nothing but
        // the current state's name, which is what the tests read. A look whose name is absent here
        // could not be selected.
        for (const char* name : {"None", "New", "RedDot", "RedText", "RedWarning", "Done", "Upgrade"})
            states->States.push_back(std::make_shared<Quarrowe::Common::UxLibrary::UXLibUIState>(
                name, std::vector<Engine::Ref<Engine::UIRect>>{},
                std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibUIStateModule>>{}));
        view->StateManager = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>(states);
        root->SetActive(true);
        return view;
    }
    // Skips the queue and the check: the result is stored directly and the change event raised by
    // hand, so the view reacts without a frame. The order matters, because the view has to find
    // the new result in the manager when it hears the event.
    void Set(Code code, bool active, std::vector<std::string> ids = {}, int count = 1) {
        manager->RefreshNotificationType(code, active, std::move(ids), count);
        presentation->EventAggregator()->Trigger(std::make_shared<GameNotificationEvents::GameNotificationChangedEvent>(
            std::vector<GameNotificationTypeEnum>{code}));
    }
    static std::string State(GameNotificationBehaviour* view) { return view->StateManager->CurrentStateName(); }
};

// The order of the entries does not decide: the claim is listed first, yet it wins because of its
// later position, 41 against 3. Each entry brings its own mark, so the winning code also
// determines the look.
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
    // Both listed codes are switched off so that the unlisted offer code stands alone. At position
    // -1 it loses to any listed code, but with no rival it still has to show.
    Set(Code::WAREHOUSE_UPGRADE_CLAIM, false);
    Set(Code::WAREHOUSE_UPGRADE, false);
    Set(Code::OFFER_FULLSCREEN_UNSEEN, true);
    EXPECT_EQ(view->GetCurrentMarkType(), Mark::NEW_MARK) << "an unlisted code alone still shows";
    Set(Code::OFFER_UNSEEN, true);
    EXPECT_EQ(view->GetCurrentMarkType(), Mark::FULL_MARK) << "the unlisted code sorts first";

    // The function's result is used as the visibility: returning false hides the badge although
    // two codes are active. Setting an empty function removes the override, and the codes decide
    // again.
    view->SetHiddenByOverrideFunc([] { return false; });
    EXPECT_FALSE(view->IsAnyNotificationActive());
    view->SetHiddenByOverrideFunc({});
    EXPECT_TRUE(view->IsAnyNotificationActive());

    // Deactivating the object has to undo the registration made on activation; otherwise the
    // manager would go on counting a badge that is no longer shown.
    view->SceneObject()->SetActive(false);
    EXPECT_TRUE(manager->RegisteredBehaviourTypes().empty());
}

TEST_F(GameNotificationViewTest, ACountOfTenOrMoreReadsNinePlus) {
    auto* view = View({{Code::ERA_PASS_REWARD, Mark::DOT_WITH_COUNT}});
    // The values sit on both sides of the limit: 9 is still written out, and 10 is the first to
    // become "9+". Every step changes the count, so each result is taken as new.
    for (const auto& [count, text] :
         std::vector<std::pair<int, std::string>>{{1, "1"}, {9, "9"}, {10, "9+"}, {57, "9+"}}) {
        Set(Code::ERA_PASS_REWARD, true, {}, count);
        EXPECT_EQ(view->RedTextNotification->Text->Text(), text) << count;
    }
    EXPECT_EQ(State(view), "RedText");
}

// With a unique id set, the code being active is not enough; the id has to be among those
// reported. "factory_1" alone leaves the badge for "factory_2" hidden.
TEST_F(GameNotificationViewTest, AnEntryWithIdsShowsOnlyForItsIds) {
    auto* view = View({{Code::FACTORY_UNSEEN, Mark::NEW_MARK}});
    view->SetUniqueId("factory_2");
    Set(Code::FACTORY_UNSEEN, true, {"factory_1"});
    EXPECT_FALSE(view->IsAnyNotificationActive());
    // The count goes to 2 along with the second id. With the count left at 1 the manager would
    // keep the old id list and "factory_2" would not be found.
    Set(Code::FACTORY_UNSEEN, true, {"factory_1", "factory_2"}, 2);
    EXPECT_TRUE(view->IsAnyNotificationActive());
    EXPECT_EQ(view->NotificationTypesIntoString(), "FACTORY_UNSEEN,");
}

// The graph controller sits on the view's root and is shared by the looks, so the event that
// starts it has to carry the object to animate. The test checks that this is the main holder of
// the text look, not the root the controller is attached to.
TEST_F(GameNotificationViewTest, TheSharedGraphPlaysOnTheHolderOfTheLookItPrepares) {
    auto* view = View({{Code::ERA_PASS_REWARD, Mark::DOT_WITH_COUNT}});
    auto* look = view->RedTextNotification.Get();
    auto* holder = Engine::UIRect::Create("RedTextHolder", Engine::Ref<Engine::Transform>(look->Transform()));
    look->MainHolder = Engine::Ref<Engine::UIRect>(holder);
    auto* graph = view->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    // An empty graph will do, because the test examines the recorded event and not what the graph
    // does with it.
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    view->NotificationGraphController = Engine::Ref<Engine::UIGraph::GraphController>(graph);
    // Recording starts after the view is built and ends right after the change, so events from
    // activating the badge are not among those searched.
    Engine::UIGraph::GraphSystem::StartRecording();
    Set(Code::ERA_PASS_REWARD, true, {}, 3);
    Engine::UIGraph::GraphSystem::StopRecording();
    const Engine::UIGraph::RecordedGraphEvent* play = nullptr;
    for (const auto& recorded : Engine::UIGraph::GraphSystem::Recorded()) {
        // Matches on the controller as well as on the name, since another graph could also receive
        // an OnPlay. If there are several matches, the last one is kept.
        if (recorded.EventName == "OnPlay" && recorded.Controller.Get() == graph) play = &recorded;
    }
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->HasData);
    EXPECT_EQ(Engine::UIGraph::GraphNode::TargetOf(&play->Data), holder);
    // The recorder is shared by the whole process, so the list is emptied for later tests. This
    // comes last because the pointer above refers to an entry in that list.
    Engine::UIGraph::GraphSystem::ClearRecorded();
}

// The families on the game model built from the fixture definitions and empty player data.
TEST_F(GameNotificationsTest, TheBuildingFamiliesQueueTheirCodesAtInitAndFollowTheSeenMarks) {
    auto* model = &app->GetContext<Game::Model::GameModelContext>();
    // A fixed server time keeps rules that depend on the date from changing with the day the tests
    // are run.
    model->SetServerTimeSource([] { return System::DateTime(2024, 5, 1, 12, 0, 0, System::DateTimeKind::Utc); });
    model->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
    Game::Model::InitialData data(Game::Model::GameModels());
    data.ParseData(Quarrowe::Common::Backend::Json::parse(R"({"Success": true, "Data": []})")
                       .get<Quarrowe::Common::Backend::InitialDataResponse>());
    ASSERT_TRUE(model->LoadData(data));
    // The event is handed over for later delivery, so the application needs the tick that follows
    // before the families hear that the model is ready and queue their codes.
    model->EventAggregator()->TriggerAsync(Game::Model::GameModelContext::OnInitialized{model});
    app->TickUpdate();

    // Every code of the fifteen families, in the families' order and each family's own.
    const std::vector<int> startQueue{102,  101,  103,  104,  901,  1101, 202,  201,  203,  204,  801,  802,  803,  804,
                                      504,  502,  501,  503,  505,  506,  507,  508,  703,  701,  702,  302,  301,  303,
                                      304,  305,  602,  601,  603,  604,  402,  401,  403,  404,  1002, 1001, 1003, 1004,
                                      1201, 1202, 1301, 1502, 1501, 1402, 1401, 1403, 1404, 1405, 1407, 1406, 1601};
    // The queue is compared as numbers so that a mismatch prints the same values as the expected
    // list.
    std::vector<int> queued;
    for (Code code : manager->RefreshQueue()) queued.push_back(static_cast<int>(code));
    EXPECT_EQ(queued, startQueue);
    // The list above has 14 + 14 + 14 + 13 = 55 codes. After 54 frames one must be left, which
    // shows that no frame checked two; a family that gains a code changes both this number and the
    // list.
    Frames(54);
    EXPECT_FALSE(manager->RefreshQueue().empty()) << "one code per frame: the last waits for the 55th";
    Frames(1);
    EXPECT_TRUE(manager->RefreshQueue().empty());
    EXPECT_TRUE(manager->IsActiveGameNotificationType(Code::WAREHOUSE_UNSEEN));
    EXPECT_TRUE(manager->IsActiveGameNotificationType(Code::HQ_UNSEEN));
    EXPECT_FALSE(manager->IsActiveGameNotificationType(Code::WAREHOUSE_UPGRADE_CLAIM));

    // Looking at the warehouse clears its badge once a preferences change re-queues it.
    auto* seen = model->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>();
    ASSERT_NE(seen, nullptr);
    seen->SetTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::Warehouse);
    presentation->EventAggregator()->Trigger(
        std::make_shared<GameNotificationEvents::GameNotificationPrefsDataChangedEvent>());
    // Every family's unseen codes (22), and those the mark's client storage change queued besides:
    // the four offer codes and the station's income claim; one per frame.
    EXPECT_EQ(manager->RefreshQueue().size(), 27u);
    Frames(27);
    EXPECT_TRUE(manager->RefreshQueue().empty());
    // The station's own headquarters badge stays on while this one goes off, so the mark affects
    // the building it names and not the whole group of unseen codes.
    EXPECT_FALSE(manager->IsActiveGameNotificationType(Code::WAREHOUSE_UNSEEN));
    EXPECT_TRUE(manager->IsActiveGameNotificationType(Code::HQ_UNSEEN));

    // After Dispose no family reacts to events.
    manager->Dispose();
    presentation->EventAggregator()->Trigger(
        std::make_shared<GameNotificationEvents::GameNotificationPrefsDataChangedEvent>());
    EXPECT_TRUE(manager->RefreshQueue().empty());
}

// The families over a player made of the given blocks and client storage entries, every start-up
// check run.
class GameNotificationFamiliesTest : public GameNotificationsTest {
protected:
    using Blocks = std::vector<std::pair<std::string, std::string>>;

    // Builds the player from the shipped blocks, loads it, announces the model and then runs
    // frames until the start-up checks are done. When it returns, the queue is empty and the
    // results reflect the case's data. Clock and definitions are set before the data is loaded,
    // because the data refers to definitions by id.
    void Load(const Blocks& blocks, const Blocks& storage = {}) {
        using Json = Quarrowe::Common::Backend::Json;
        model = &app->GetContext<Game::Model::GameModelContext>();
        model->SetServerTimeSource([] { return System::DateTime(2026, 6, 1, 12, 0, 0, System::DateTimeKind::Utc); });
        model->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        // The shipped player, with the case's blocks in place of the shipped ones.
        Json data = Json::array();
        for (const auto& shipped : TestBackend::InitialDataEndpoints::BlocksFromFolder(CORVALE_INITIAL_DATA)) {
            // Works on a copy made from the block's text, so replacing its data leaves the shipped
            // block as it was.
            Json block = Json::parse(shipped.dump());
            const std::string type = block.value("Type", std::string());
            // A case replaces the whole data of a block, not single fields. Types are matched
            // against the shipped blocks, so a case block whose type is not among them would have
            // no effect.
            for (const auto& [caseType, caseBlock] : blocks)
                if (caseType == type) block["Data"] = Json::parse(caseBlock);
            // Storage entries are added to those the block already holds, after any replacement. A
            // seen mark is thus given as a key and its text, such as "region_seen" with
            // "region_coast", without writing out the whole block.
            if (type == "client_storage_data")
                for (const auto& [key, entry] : storage) block["Data"]["ClientData"].push_back({{"Key", key}, {"Data", entry}});
            data.push_back(std::move(block));
        }
        Game::Model::InitialData initial(Game::Model::GameModels());
        initial.ParseData(Json{{"Success", true}, {"Data", data}}.get<Quarrowe::Common::Backend::InitialDataResponse>());
        ASSERT_TRUE(model->LoadData(initial));
        model->EventAggregator()->TriggerAsync(Game::Model::GameModelContext::OnInitialized{model});
        app->TickUpdate();
        Settle();
    }
    // Frames until no code waits (the models' start-up events queue some again).
    void Settle() {
        // The limit of 200 frames turns a code that keeps re-queuing itself into a failure instead
        // of an endless loop. It leaves ample room for the 55 codes queued at start-up, at one per
        // frame.
        for (int frame = 0; frame < 200 && !manager->RefreshQueue().empty(); ++frame) RunFrame();
        // Errors that were logged do not fail the test by themselves; they are collected as the
        // message, so that a queue that got stuck is reported with a likely cause.
        std::string errors;
        for (const auto type : {Engine::LogType::Error, Engine::LogType::Exception})
            for (const std::string& line : log.Conditions(type)) errors += line + "\n";
        ASSERT_TRUE(manager->RefreshQueue().empty()) << errors;
    }
    // The waiting codes as numbers, in the order in which they will be checked.
    std::vector<int> Queued() const {
        std::vector<int> codes;
        for (Code code : manager->RefreshQueue()) codes.push_back(static_cast<int>(code));
        return codes;
    }

    // Null until Load has run. It points into the application, like the other context pointers.
    Game::Model::GameModelContext* model = nullptr;
};

// One badge rule: the player data and seen marks to start from, the code to look at, and its
// expected state, ids and count. An empty id list means the case makes no statement about ids, not
// that they were found to be empty.
struct RuleCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> blocks;
    std::vector<std::pair<std::string, std::string>> storage;
    Code code;
    bool active;
    std::vector<std::string> ids;
    int count;
};

// GoogleTest finds this function by the type of its argument and then prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const RuleCase& rule, std::ostream* out) { *out << rule.name; }

class BadgeRule : public GameNotificationFamiliesTest, public ::testing::WithParamInterface<RuleCase> {};

// The code is first asked about as a whole, with an empty id, and then for each id the case names.
// The last query uses an id that no object has: it must be refused, which shows that the rule
// reported particular objects and not just an active code. Cases without ids skip it.
TEST_P(BadgeRule, TheCodeIsActiveForTheObjectsItsRuleNames) {
    const RuleCase& rule = GetParam();
    Load(rule.blocks, rule.storage);
    std::int32_t count = -1;
    EXPECT_EQ(manager->IsActiveGameNotificationType(rule.code, std::string_view(), count), rule.active);
    EXPECT_EQ(count, rule.count);
    for (const std::string& id : rule.ids) EXPECT_TRUE(manager->IsActiveGameNotificationType(rule.code, id, count)) << id;
    if (!rule.ids.empty()) {
        EXPECT_FALSE(manager->IsActiveGameNotificationType(rule.code, "not_listed", count));
    }
}

// The unlock date lies before the tests' server time, so the region counts as open. Whether it has
// been looked at is not part of this block but of the client storage.
const std::pair<std::string, std::string> kCoastUnlocked{
    "region", R"({"Regions": [{"DefinitionId": "region_coast", "UnlockedAt": "2026-01-01T00:00:00Z",
                  "CompletedStoryJobCount": 0, "CompletedLocomotiveMegaJobCount": 0}]})"};
// Both keys of a location opened by a tap, which the keys alone do not open; its region unlocked.
const std::pair<std::string, std::string> kTapKeysHeld{
    "unlock_key", R"({"UnlockKeys": [{"DefinitionId": "key_location_b", "ValidFrom": "2026-01-01T00:00:00Z"},
                                     {"DefinitionId": "key_location_b2", "ValidFrom": "2026-01-01T00:00:00Z"}]})"};
// The region of "location_b". It goes together with the keys above and the first era in the cases
// on key locations.
const std::pair<std::string, std::string> kRegion1Unlocked{
    "region", R"({"Regions": [{"DefinitionId": "region_1", "UnlockedAt": "2026-01-01T00:00:00Z",
                  "CompletedStoryJobCount": 0, "CompletedLocomotiveMegaJobCount": 0}]})"};
// A location record by itself makes the location unseen; the storage entry below is what clears
// it.
const std::pair<std::string, std::string> kPortRecord{
    "location", R"({"Locations": [{"DefinitionId": "location_coast_port", "UnlockedAt": "2026-01-01T00:00:00Z",
                    "Enabled": true, "VisualIndex": 1}]})"};
const std::pair<std::string, std::string> kPortSeen{"region_location_seen", "location_coast_port"};
// Two open passenger lines and the given uncollected income. The argument is pasted between the
// brackets of the item list, so an empty string means no income and several items have to be
// joined with commas by the caller.
std::pair<std::string, std::string> Depot(const std::string& income) {
    return {"passenger_automation_depot",
            R"({"Lines": [{"DefinitionId": "passenger_line_2", "Slots": [], "Active": false, "UnlockedAt": "2026-01-01T00:00:00Z"},
                          {"DefinitionId": "passenger_line_3", "Slots": [], "Active": false, "UnlockedAt": "2026-01-01T00:00:00Z"}],
               "CurrentIncome": {"Items": []}, "UncollectedIncome": {"Items": [)" + income + R"(]},
               "UsedPassengersAmount": 0, "CreatedAt": "2026-01-01T00:00:00Z",
               "LastRecalculatedAt": "2026-01-01T00:00:00Z", "NextCollectAvailableAt": "2026-01-01T00:00:00Z"})"};
}
// One offer of the given definition (102 in the store, 101 full-screen, 103 neither) and its pack.
std::pair<std::string, std::string> Offer(const std::string& id, int pack, const std::string& expireAt, int recurrence) {
    // The offer's id is written as a quoted string while the pack's is a bare number, so the two
    // parameters differ in type. The start date is before the tests' server time, so the offer is
    // already running, whatever end the caller picks.
    return {"special_offer", R"({"Offers": [{"DefinitionId": ")" + id + R"(", "ExpireAt": ")" + expireAt +
                                 R"(", "AvailableFrom": "2026-05-01T00:00:00Z", "Packs": [{"DefinitionId": )" +
                                 std::to_string(pack) + R"(, "Purchases": 0}], "Recurrence": )" +
                                 std::to_string(recurrence) + "}]}"};
}
// Two hours and two days after the tests' server time.
const std::string kSoon = "2026-06-01T14:00:00Z";
// Together with the value above this brackets the warning period: an offer with two hours left
// counts as expiring soon, one with two days left does not.
const std::string kLater = "2026-06-03T12:00:00Z";
// The Capacity of 0 in this block is not the limit the rule uses: the cases below expect 99
// passengers to leave room and 100 to fill the station.
std::pair<std::string, std::string> StationAtLevel1() {
    return {"passenger_station", R"({"LevelDefinitionId": 1, "Capacity": 0, "PassengersRegeneratedAt": "2026-06-01T12:00:00Z",
                                    "UpgradeFinishedAt": "0001-01-01T00:00:00Z", "Rails": []})"};
}
// Waiting passengers are stored as a warehouse material, so the station's badge is tested by
// replacing the warehouse block.
std::pair<std::string, std::string> Passengers(int amount) {
    return {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "passenger", "Amount": )" +
                             std::to_string(amount) + R"(}], "NextRefuelAt": "0001-01-01T00:00:00Z",
                             "UpgradeFinishedAt": "0001-01-01T00:00:00Z"})"};
}
const std::string kMoney5 = R"({"Id": 1, "Value": "money", "Amount": 5, "IsDoubleable": false, "Weight": 0})";
// Placed before the item with amount 5, this makes the claim badge stay off: the first item
// decides, and the income behind it is not considered.
const std::string kMoney0 = R"({"Id": 1, "Value": "money", "Amount": 0, "IsDoubleable": false, "Weight": 0})";
// Puts the player in the first era. The locomotive below belongs to that era, and the case that
// leaves this block out expects no badge for it.
const std::pair<std::string, std::string> kEra1{
    "era", R"({"DefinitionId": "era_1", "YearDefinitionId": "1930", "UnlockedAt": "2026-01-01T00:00:00Z"})"};
// One owned locomotive of the first era. It is not assigned to any list of waiting ones, and its
// definition id is the text that the seen mark has to contain.
const std::pair<std::string, std::string> kEventLocomotive{
    "locomotive", R"({"Locomotives": [{"DefinitionId": "loco_event_1", "Reference": "loco_ref_1", "Level": 1,
                     "Durability": 10, "Stats": {"Power": {"Power": 2, "Level": 1}, "Durability": {"Durability": 10, "Level": 1},
                     "Speed": {"Speed": 75, "Level": 1}, "FuelEfficiency": {"FuelEfficiency": 2, "Level": 1}},
                     "Wagons": [], "WagonCapacity": 0, "EraDefinitionId": "era_1", "WasSpedUp": false,
                     "StatDefinitionId": "stat_era_1_1"}], "UnassignedLocomotives": []})"};

// Most rules come in pairs that differ in one input, so a failure points at that input. Seen marks
// of offers join id and recurrence: for offer 102 in recurrence 3, "102___2" belongs to an earlier
// round and leaves the badge on, while "102___3" clears it. With the clock at noon on 1 June 2026,
// an invite link from 1 May makes the reward due, and one from twelve hours before does not. The
// last argument turns the case names into test names, so they have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, BadgeRule,
    ::testing::Values(
        RuleCase{"UnlockedRegionNotLookedAt", {kCoastUnlocked}, {}, Code::REGION_UNSEEN, true, {"region_coast"}, 1},
        RuleCase{"RegionLookedAt", {kCoastUnlocked}, {{"region_seen", "region_coast"}}, Code::REGION_UNSEEN, false, {}, 0},
        RuleCase{"LockedRegion", {}, {}, Code::REGION_UNSEEN, false, {}, 0},
        RuleCase{"LocationWithAllKeysHeld", {kEra1, kRegion1Unlocked, kTapKeysHeld}, {}, Code::REGION_LOCATION_UNLOCK,
                 true, {"location_b"}, 1},
        RuleCase{"KeysHeldIsUnseenEvenWhenLookedAt", {kEra1, kRegion1Unlocked, kTapKeysHeld},
                 {{"region_location_seen", "location_b"}}, Code::REGION_LOCATION_UNSEEN, true, {"location_b"}, 1},
        RuleCase{"NoKeysAndNoLocationRecord", {}, {}, Code::REGION_LOCATION_UNSEEN, false, {}, 0},
        RuleCase{"LocationRecordNotLookedAt", {kPortRecord}, {}, Code::REGION_LOCATION_UNSEEN, true,
                 {"location_coast_port"}, 1},
        RuleCase{"LocationRecordLookedAt", {kPortRecord}, {kPortSeen}, Code::REGION_LOCATION_UNSEEN, false, {}, 0},
        RuleCase{"UnreadMessages",
                 {{"message", R"({"Messages": [
                    {"DefinitionId": "news_a", "ExpireAt": "2030-01-01T00:00:00Z", "GeneratedAt": "2026-01-01T00:00:00Z"},
                    {"DefinitionId": "news_b", "ExpireAt": "2030-01-01T00:00:00Z", "GeneratedAt": "2026-01-01T00:00:00Z",
                     "ReadAt": "2026-02-01T00:00:00Z"},
                    {"DefinitionId": "news_c", "ExpireAt": "2030-01-01T00:00:00Z", "GeneratedAt": "2026-01-01T00:00:00Z"}]})"}},
                 {}, Code::MESSAGES_UNSEEN, true, {"news_a", "news_c"}, 2},
        RuleCase{"PassengerLinesNotLookedAt", {Depot("")}, {{"passenger_automation_line_seen", "passenger_line_2"}},
                 Code::PASSENGER_STATION_LINE_UNSEEN, true, {"passenger_line_3"}, 1},
        RuleCase{"IncomeWhoseFirstMaterialIsZero", {Depot(kMoney0 + "," + kMoney5)}, {},
                 Code::PASSENGER_STATION_INCOME_CLAIM, false, {}, 0},
        RuleCase{"IncomeWaiting", {Depot(kMoney5)}, {}, Code::PASSENGER_STATION_INCOME_CLAIM, true, {}, 1},
        RuleCase{"IncomeClaimNotLookedAt", {Depot(kMoney5)}, {}, Code::PASSENGER_STATION_INCOME_CLAIM_UNSEEN, true, {}, 1},
        RuleCase{"IncomeClaimLookedAt", {Depot(kMoney5)}, {{"passenger_automation_line_income_claim_seen", "1"}},
                 Code::PASSENGER_STATION_INCOME_CLAIM_UNSEEN, false, {}, 0},
        RuleCase{"OwnedEventLocomotiveOfTheEraNotLookedAt", {kEra1, kEventLocomotive}, {},
                 Code::LOCOMOTIVE_DEPOT_LOCOMOTIVE_AND_TRAIN_UNSEEN, true, {}, 1},
        RuleCase{"OwnedLocomotiveLookedAt", {kEra1, kEventLocomotive}, {{"locomotive_seen", "loco_event_1"}},
                 Code::LOCOMOTIVE_DEPOT_LOCOMOTIVE_AND_TRAIN_UNSEEN, false, {}, 0},
        RuleCase{"OwnedLocomotiveOfAnotherEra", {kEventLocomotive}, {}, Code::LOCOMOTIVE_DEPOT_LOCOMOTIVE_AND_TRAIN_UNSEEN,
                 false, {}, 0},
        RuleCase{"ShopOfferNotLookedAt", {Offer("102", 503, kLater, 3)}, {}, Code::OFFER_UNSEEN, true, {"102"}, 1},
        RuleCase{"ShopOfferLookedAtInAnEarlierRecurrence", {Offer("102", 503, kLater, 3)},
                 {{"special_offer_seen", "102___2"}}, Code::OFFER_UNSEEN, true, {"102"}, 1},
        RuleCase{"ShopOfferLookedAtInThisRecurrence", {Offer("102", 503, kLater, 3)}, {{"special_offer_seen", "102___3"}},
                 Code::OFFER_UNSEEN, false, {}, 0},
        RuleCase{"OfferNotShownInTheStore", {Offer("103", 503, kLater, 1)}, {}, Code::OFFER_UNSEEN, false, {}, 0},
        RuleCase{"FullscreenOfferIsNoShopOffer", {Offer("101", 502, kLater, 1)}, {}, Code::OFFER_UNSEEN, false, {}, 0},
        RuleCase{"FullscreenOfferNotLookedAt", {Offer("101", 502, kLater, 1)}, {}, Code::OFFER_FULLSCREEN_UNSEEN, true,
                 {"101"}, 1},
        RuleCase{"ShopOfferExpiringSoon", {Offer("102", 503, kSoon, 3)}, {}, Code::OFFER_EXPIRE_SOON_UNSEEN, true, {"102"},
                 1},
        RuleCase{"ShopOfferExpiringSoonWarningLookedAt", {Offer("102", 503, kSoon, 3)},
                 {{"special_offer_expire_soon_seen", "102___3"}}, Code::OFFER_EXPIRE_SOON_UNSEEN, false, {}, 0},
        RuleCase{"ShopOfferFarFromItsEnd", {Offer("102", 503, kLater, 3)}, {}, Code::OFFER_EXPIRE_SOON_UNSEEN, false, {},
                 0},
        RuleCase{"FullscreenOfferExpiringSoon", {Offer("101", 502, kSoon, 1)}, {},
                 Code::OFFER_EXPIRE_SOON_FULSCREEN_UNSEEN, true, {"101"}, 1},
        RuleCase{"StationHoldingItsCapacity", {StationAtLevel1(), Passengers(100)}, {}, Code::PASSENGER_STATION_FULL,
                 true, {}, 1},
        RuleCase{"StationBelowItsCapacity", {StationAtLevel1(), Passengers(99)}, {}, Code::PASSENGER_STATION_FULL, false,
                 {}, 0},
        RuleCase{"InviteRewardDue", {{"social_invite", R"({"LastLinkWithRewardsGeneratedAt": "2026-05-01T00:00:00Z"})"}},
                 {}, Code::SOCIAL_INVITE_REWARD, true, {}, 1},
        RuleCase{"InviteRewardNotDueYet",
                 {{"social_invite", R"({"LastLinkWithRewardsGeneratedAt": "2026-06-01T00:00:00Z"})"}}, {},
                 Code::SOCIAL_INVITE_REWARD, false, {}, 0},
        RuleCase{"NoEventPassRewards", {}, {}, Code::EVENT_PASS_REWARD, false, {}, 0}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Each row raises one event on an empty queue and compares the entire queue with the expected
// list, so a code too many fails as well as a missing one. The order is that of the families and
// of the codes within them, not numeric: a material change gives 502 before 302.
TEST_F(GameNotificationFamiliesTest, EachEventRequeuesTheCodesOfTheFamiliesThatHearItInTheirOrder) {
    Load({});
    auto* bus = presentation->EventAggregator();
    struct Row {
        const char* name;
        std::function<void()> raise;
        std::vector<int> queued;
    };
    // The lambdas capture local variables by reference, which works because they are called within
    // this test. The handlers run during Trigger, so the queue can be read right after it.
    const std::vector<Row> rows{
        {"material", [&] { bus->Trigger(Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent{}); },
         {102, 202, 502, 302, 602, 402, 1002, 1402}},
        {"client storage",
         [&] { bus->Trigger(Game::Model::ClientStorageData::ClientStorageDataEvents::ClientStorageDataChangedEvent{}); },
         {801, 802, 803, 804, 501, 503, 506, 508}},
        {"era year", [&] { bus->Trigger(Game::Model::Era::EraModelEvents::EraYearChangedEvent{}); },
         {102, 202, 502, 701, 702, 302, 304, 602, 402, 1002, 1402}},
        {"keys", [&] { bus->Trigger(Game::Model::UnlockKey::UnlockKeyModelEvents::UnlockKeyModelKedChangedEvent{}); },
         {703, 702}},
        {"event", [&] { bus->Trigger(Game::Model::Event::EventModelEvents::EventChangedEvent{}); }, {1101, 703, 702, 1002}},
        {"offer expiring", [&] { bus->Trigger(Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferExpireSoonEvent{}); },
         {803, 804}},
        {"passengers", [&] { bus->Trigger(Game::Model::PassengerStation::PassengerStationEvents::PassengerChangedEvent{}); },
         {504, 502}},
        {"daily task", [&] { bus->Trigger(Game::Model::DailyTask::DailyTaskEvents::DailyTaskChangedEvent{}); }, {1501, 1502}},
        {"weekly task", [&] { bus->Trigger(Game::Model::WeeklyTask::WeeklyTaskEvents::WeeklyTaskChangedEvent{}); }, {1502}},
        {"era pass", [&] { bus->Trigger(Game::Model::EraPass::EraPassEvents::EraPassHasUnClaimedRewards{}); }, {901}},
        {"messages", [&] { bus->Trigger(Game::Model::Message::MessagesEvents::MessagesReadStatusChangesEvent{}); }, {1301}},
        {"invite", [&] { bus->Trigger(Game::Model::SocialInvite::SocialInviteEvents::SocialInviteRewardChangedEvent{}); },
         {1601}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.raise();
        EXPECT_EQ(Queued(), row.queued);
        // Works off this row's codes before the next event. Codes left waiting would appear in the
        // next row's list, and those queued again would keep their old place.
        Settle();
    }
}

// Storing the mark and re-checking the badge are separate steps. A storage change queues the offer
// codes and some of the station's, but not 701, so the region's badge keeps its old result until
// another event, here the change of era year, queues that code.
TEST_F(GameNotificationFamiliesTest, MarkingTheRegionSeenClearsItsBadgeOnlyWhenItsCheckRunsAgain) {
    Load({kCoastUnlocked});
    std::int32_t count = 0;
    ASSERT_TRUE(manager->IsActiveGameNotificationType(Code::REGION_UNSEEN, "region_coast", count));
    auto* seen = model->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>();
    seen->SetRegionSeen(Game::Model::Identifiers::RegionId("region_coast"));
    // Runs the checks that the storage change did queue, so the badge that is still on below is
    // not merely waiting for its turn.
    Settle();
    EXPECT_TRUE(manager->IsActiveGameNotificationType(Code::REGION_UNSEEN)) << "the storage change does not re-queue 701";
    presentation->EventAggregator()->Trigger(Game::Model::Era::EraModelEvents::EraYearChangedEvent{});
    Settle();
    EXPECT_FALSE(manager->IsActiveGameNotificationType(Code::REGION_UNSEEN));
    EXPECT_NE(std::find(changed.begin(), changed.end(), std::vector<Code>{Code::REGION_UNSEEN}), changed.end());
}

} // namespace
} // namespace ScriptsTests
