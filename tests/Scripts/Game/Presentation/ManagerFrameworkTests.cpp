/*
 * Drives the presentation context through a manager's whole life: creation from the ordered list,
 * Init, PostInit, behaviour registration, scheduling and Dispose. The fixture builds a real
 * application, whose construction already creates the managers, and InitializeModel then loads
 * data and raises the event that starts the Init and PostInit walks. A step listener records which
 * manager is reached when, and those records are compared with the table below. Events and
 * scheduled calls are delivered by the application's tick, so a test must tick before it looks at
 * their results. Tests of failures and of small manager lists use a bare context of their own.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/Time.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/RateBox/RateBoxModel.h"
#include "Scripts/Game/Presentation/Managers/ActionQueue.h"
#include "Scripts/Game/Presentation/Managers/AppsFlyerManager.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Quarrowe.Common.Localization/LocalizationResources.h"
#include "Engine/Resources.h"
#include "Scripts/Game/Presentation/Managers/ManagerRegistry.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureManager.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/PresentationContextNonComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/DateTime.h"
#include "System/TimeSpan.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation {
namespace {

using Game::Model::GameModelContext;
using Managers::ManagerBase;
using Managers::ManagerRegistry;
using Step = PresentationContext::ManagerStep;

// The manager table, in creation order.
const std::vector<std::string> ManagerTable = {
    "MarkerManager",
    "NotificationManager",
    "PaymentConfirmationManager",
    "PreferencesManager",
    "ScreenManager",
    "VfxManager",
    "AssetManager",
    "PlayerPresenter",
    "ScreenNavigatorManager",
    "ItemPresenter",
    "DebugPresenter",
    "TutorialManager",
    "ActionQueue",
    "AdManager",
    "AppsFlyerManager",
    "AutomaticGameReloaderManager",
    "AutoPopupManager",
    "BonusCoinsManager",
    "CameraManager",
    "CarManager",
    "CityManager",
    "CollectManager",
    "CrateManager",
    "FontManager",
    "ForcedPopupManager",
    "GrayscaleManager",
    "HUDManager",
    "IndustrialZoneManager",
    "InitManager",
    "InputManager",
    "ItemAnimatorManager",
    "LogoManager",
    "LowMemoryManager",
    "MapManager",
    "MaterialSpriteManager",
    "MusicManager",
    "PassengerTrainBuilderManager",
    "PathFindingManager",
    "PathRegulationManager",
    "PaymentsManager",
    "PoolManager",
    "PostProcessingManager",
    "RegionManager",
    "RenderTextureManager",
    "RewardManager",
    "SettingsManager",
    "SharedMaterialManager",
    "SoundManager",
    "SplinesManager",
    "TestTrackManager",
    "TooltipManager",
    "TrackingAuthorizationManager",
    "TrainBuilderManager",
    "TrainyardManager",
    "VisualFeedbackManager",
    "VisualUpgradeManager",
    "InputGestureManager",
    "GameNotificationsManager",
};

// Owns the application, and borrows the model and presentation contexts from it as raw pointers.
// Those two must not be used once the application has been reset.
class ManagerFrameworkTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        model = &app->GetContext<GameModelContext>();
        presentation = &app->GetContext<PresentationContext>();
        // The model asks the fixture for the server time at each call, so it sees whatever the
        // member now holds.
        model->SetServerTimeSource([this] { return now; });
    }
    void TearDown() override {
        // Some tests dispose the application themselves, so this can be the second Dispose on the
        // same object. The check covers a set-up that ended before the application was made.
        if (app) app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // Definitions and the player's data, then the model's initialised event, delivered at the next
    // tick as the session raises it.
    void InitializeModel(const std::string& blocks = "") {
        // Definitions are loaded before the player's data, and both before the event, because the
        // managers' Init reads them.
        model->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        Game::Model::InitialData data(Game::Model::GameModels());
        // The blocks are spliced into the Data array as JSON text, so several must be separated by
        // commas. The default empty text gives an empty array, which LoadData accepts.
        data.ParseData(Quarrowe::Common::Backend::Json::parse(R"({"Success": true, "Data": [)" + blocks + "]}")
                           .get<Quarrowe::Common::Backend::InitialDataResponse>());
        // A failed ASSERT returns from this helper only: the calling test is marked as failed but
        // carries on.
        ASSERT_TRUE(model->LoadData(data));
        // TriggerAsync only queues the event. The tick on the next line delivers it, and the
        // managers are initialised within that tick.
        model->EventAggregator()->TriggerAsync(GameModelContext::OnInitialized{model});
        app->TickUpdate();
    }

    // One frame, then the application's tick (its scheduler among it).
    void Tick(double seconds) {
        // The frame moves the engine's clock and the tick then runs what has fallen due, so the
        // order decides which time a scheduled call sees.
        RunFrame(seconds);
        app->TickUpdate();
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    GameModelContext* model = nullptr;
    PresentationContext* presentation = nullptr;
    // Stands still unless a test changes it: ticking moves the engine's clock but not this one.
    // Delays to a server time are therefore measured from noon.
    System::DateTime now{2024, 5, 1, 12, 0, 0, System::DateTimeKind::Utc};
};

TEST_F(ManagerFrameworkTest, TheManagerListHoldsTheTableInOrder) {
    const auto types = Managers::GameManagers().Types();
    // The sizes must match before the loop, which indexes both lists by the table's positions.
    ASSERT_EQ(types.size(), ManagerTable.size());
    EXPECT_TRUE(Managers::GameManagers().Faults().empty());
    for (std::size_t i = 0; i < ManagerTable.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i + 1));
        EXPECT_EQ(types[i].ClassName, ManagerTable[i]);
        EXPECT_NE(types[i].Create, nullptr);
    }
}

TEST_F(ManagerFrameworkTest, TheContextCreatesOneManagerPerListEntryInOrder) {
    // Nothing has been initialised here: constructing the application was enough to create the
    // managers.
    ASSERT_EQ(presentation->ManagerCount(), ManagerTable.size());
    for (std::size_t i = 0; i < ManagerTable.size(); ++i) {
        SCOPED_TRACE(ManagerTable[i]);
        EXPECT_EQ(presentation->ManagerEntryAt(i).ClassName, ManagerTable[i]);
    }
    // Creating the context also sets the static pointers through which managers and plain classes
    // reach it.
    EXPECT_EQ(ManagerBase<>::Context(), presentation);
    EXPECT_EQ(PresentationContextNonComponent::Context(), presentation);
    EXPECT_NE(presentation->Screens(), nullptr);
    // The named accessor and the lookup by class must lead to the same object, not to two screen
    // managers.
    EXPECT_EQ(presentation->GetManager<Managers::ScreenManager>(), presentation->Screens());
    EXPECT_NE(presentation->Gestures(), nullptr);
    EXPECT_NE(presentation->Ads(), nullptr);
}

// The list's last stand-in, the attribution manager, is its area's own class now: the manager
// the list made at its place is the one the context finds by that class.
TEST_F(ManagerFrameworkTest, TheAttributionManagerOfTheListIsTheAreasOwnClass) {
    // The count itself serves as the mark for not found, since it is one past the last valid
    // index. The ASSERT after the loop rejects it.
    std::size_t index = presentation->ManagerCount();
    for (std::size_t i = 0; i < presentation->ManagerCount(); ++i) {
        if (presentation->ManagerEntryAt(i).ClassName == "AppsFlyerManager") index = i;
    }
    ASSERT_LT(index, presentation->ManagerCount());
    auto* attribution = dynamic_cast<Managers::AppsFlyerManager*>(&presentation->ManagerAt(index));
    ASSERT_NE(attribution, nullptr);
    EXPECT_EQ(presentation->GetManager<Managers::AppsFlyerManager>(), attribution);
}

TEST_F(ManagerFrameworkTest, InitReachesEveryManagerButSettingsThenPostInitReachesAllInTableOrder) {
    std::vector<std::string> inits;
    std::vector<std::string> postInits;
    // The listener is set before InitializeModel because both walks run inside that call.
    presentation->SetManagerStepListener([&](Step step, const ManagerRegistry::Entry& entry) {
        if (step == Step::Init) {
            // Checked at each Init, this shows that the first walk is complete before the second
            // begins, which comparing the two lists alone would not show.
            EXPECT_TRUE(postInits.empty()) << entry.ClassName << " initialised after a PostInit";
            inits.emplace_back(entry.ClassName);
        }
        if (step == Step::PostInit) postInits.emplace_back(entry.ClassName);
    });
    InitializeModel();

    std::vector<std::string> expectedInits = ManagerTable;
    // The settings manager gets no Init step but does get a PostInit. The table has 58 entries, so
    // 57 are left for Init.
    std::erase(expectedInits, "SettingsManager");
    EXPECT_EQ(inits.size(), 57u);
    EXPECT_EQ(inits, expectedInits);
    EXPECT_EQ(postInits, ManagerTable);
    EXPECT_NE(presentation->Definitions(), nullptr);

    // The handler ran once: a second event reaches no manager.
    inits.clear();
    postInits.clear();
    // The same event is raised again, with the records emptied first, so a repeated walk would
    // show up in either list.
    model->EventAggregator()->TriggerAsync(GameModelContext::OnInitialized{model});
    app->TickUpdate();
    EXPECT_TRUE(inits.empty());
    EXPECT_TRUE(postInits.empty());
}

TEST_F(ManagerFrameworkTest, TheServicesRecordHoldsTheGameModelsJobRouteAndLocomotiveModels) {
    InitializeModel();
    const PresentationServices& services = presentation->Services();
    const auto* jobs = model->Get<Game::Model::Job::JobModel>();
    const auto* routes = model->Get<Game::Model::TrainRoute::TrainRouteModel>();
    const auto* locomotives = model->Get<Game::Model::Locomotive::LocomotiveModel>();
    ASSERT_NE(jobs, nullptr);
    ASSERT_NE(routes, nullptr);
    ASSERT_NE(locomotives, nullptr);
    // The services hold interface pointers, so each model is cast to its interface first. With
    // several bases the interface part can lie at another address than the model, and the cast
    // accounts for that.
    EXPECT_EQ(services.JobModel, static_cast<const Game::Model::Job::IJobModel*>(jobs));
    EXPECT_EQ(services.TrainRouteModel, static_cast<const Game::Model::TrainRoute::ITrainRouteModel*>(routes));
    EXPECT_EQ(services.LocomotiveModel, static_cast<const Game::Model::Locomotive::ILocomotiveModel*>(locomotives));
}

TEST_F(ManagerFrameworkTest, ThePopupManagerSetAfterTheServicesWereFilledIsTheOneTheServicesHold) {
    InitializeModel();
    auto replacement = std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager>();
    // The services were filled while the model was initialised, so replacing the popup manager now
    // has to update their pointer too. Otherwise presenters would go on using the old one.
    presentation->SetNewPopups(replacement);
    EXPECT_EQ(presentation->Services().NewPopups, replacement.get());
    EXPECT_EQ(&presentation->NewPopups(), replacement.get());
}

TEST_F(ManagerFrameworkTest, AManagersInitThatThrowsEndsTheWalkThere) {
    // Without definitions the unlock-key check of the init manager fails.
    std::vector<std::string> inits;
    presentation->SetManagerStepListener([&](Step step, const ManagerRegistry::Entry& entry) {
        if (step != Step::Dispose) inits.emplace_back(entry.ClassName);
    });
    // The event is raised directly and not through InitializeModel, so the managers start with no
    // definitions loaded.
    model->EventAggregator()->TriggerAsync(GameModelContext::OnInitialized{model});
    app->TickUpdate();
    ASSERT_FALSE(inits.empty());
    // The listener hears of a step before the manager's method runs, so the manager that throws is
    // the last one recorded. It is 29th in the table, hence 29 entries, and none after it is
    // reached.
    EXPECT_EQ(inits.back(), "InitManager");
    EXPECT_EQ(inits.size(), 29u);
    // The exception does not escape the tick: it is caught and logged, exactly once.
    EXPECT_EQ(log.Conditions(Engine::LogType::Exception).size(), 1u);
}

TEST_F(ManagerFrameworkTest, DisposeWalksEveryManagerInOrderAndClearsTheStaticContexts) {
    std::vector<std::string> disposed;
    presentation->SetManagerStepListener([&](Step step, const ManagerRegistry::Entry& entry) {
        if (step == Step::Dispose) disposed.emplace_back(entry.ClassName);
    });
    // Disposing the application disposes the context, which tells the listener about each manager
    // on the way. The model was never initialised, so Dispose does not depend on Init having run.
    app->Dispose();
    EXPECT_EQ(disposed, ManagerTable);
    // Cleared pointers keep later code from reaching a context that is gone, and let the next
    // test's application set its own.
    EXPECT_EQ(ManagerBase<>::Context(), nullptr);
    EXPECT_EQ(PresentationContextNonComponent::Context(), nullptr);
}

TEST_F(ManagerFrameworkTest, GetManagerOfAClassThatIsNotRegisteredIsNone) {
    // The managers derive from this base, yet it finds none of them: the lookup goes by a
    // manager's own class and not by its ancestors.
    EXPECT_EQ(presentation->GetManager<Managers::ManagerBase<>>(), nullptr);
    // A context that was never given a manager list answers with null and zero, so its accessors
    // can be called before CreateManagers.
    PresentationContext bare;
    EXPECT_EQ(bare.Screens(), nullptr);
    EXPECT_EQ(bare.ManagerCount(), 0u);
}

TEST_F(ManagerFrameworkTest, RegisteringABehaviourWithAnAbsentManagerLogsOneError) {
    PresentationContext bare;
    log.Clear();
    // The behaviour is null as well, but the missing manager is what gets reported, and only once.
    bare.Register<Managers::ScreenManager>(nullptr);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error),
              (std::vector<std::string>{
                  "[PresentationContext] Failed to register behaviour to ScreenManager. Manager not found!"}));
}

TEST_F(ManagerFrameworkTest, AStartedBehaviourRegistersAtOnceAndTheLastStartedOneIsActive) {
    auto* markers = presentation->Markers();
    ASSERT_NE(markers, nullptr);
    EXPECT_EQ(markers->ActiveBehaviour(), nullptr);

    auto* first = Engine::SceneObject::Create("Markers")->AddComponent<Managers::MarkerManagerBehaviour>();
    // The behaviour registers itself when it starts, which takes a frame. AddComponent alone is
    // not enough.
    RunFrame();
    // Before the game model is initialised.
    EXPECT_EQ(markers->ActiveBehaviour(), first);

    auto* second = Engine::SceneObject::Create("Markers again")->AddComponent<Managers::MarkerManagerBehaviour>();
    RunFrame();
    // The first behaviour still exists, but the later registration takes its place, so there is
    // one active behaviour at a time.
    EXPECT_EQ(markers->ActiveBehaviour(), second);

    // A behaviour of another type clears it; a destroyed one reads as none.
    markers->Register(Engine::SceneObject::Create("Other")->AddComponent<Managers::CameraManagerBehaviour>());
    EXPECT_EQ(markers->ActiveBehaviour(), nullptr);
    markers->Register(second);
    // The destroyed object is gone after the next frame. Nothing unregisters the behaviour here,
    // so the manager itself must notice that its reference is dead.
    Engine::Object::Destroy(second->SceneObject());
    RunFrame();
    EXPECT_EQ(markers->ActiveBehaviour(), nullptr);
    EXPECT_FALSE(log.Contains("Failed to register behaviour"));
}

// A manager whose scheduling operations a test may call.
class ProbeManager final : public ManagerBase<> {
public:
    // The base class keeps its scheduling methods from outside callers, and the using declarations
    // below make them public on this class.
    QUARROWE_TYPE_NAME(ProbeManager, "Game.Presentation.Managers.Testing.ProbeManager");
    using ManagerBase::Schedule;
    using ManagerBase::ScheduleAt;
    using ManagerBase::ScheduleOnceAt;
    using ManagerBase::ScheduleOnNextTick;
    using ManagerBase::Unschedule;

    // Records the engine's real time, so a test can check both how often and when it was called.
    void Fire() { calls.push_back(Engine::Time::RealtimeSinceStartup()); }
    // Builds a new callback at each call, bound to the same method and object. Unschedule can
    // therefore be given a second one and still find the entry made with the first.
    ScheduledUpdate Update() { return Callback<&ProbeManager::Fire>(); }

    std::vector<double> calls;
};

TEST_F(ManagerFrameworkTest, AServerTimeAlreadyPastRunsAtTheNextSchedulerRunOnce) {
    ProbeManager probe;
    // The target lies five minutes before the server's present time, so there is no delay left to
    // wait for.
    probe.ScheduleOnceAt(probe.Update(), now - System::TimeSpan::FromMinutes(5));
    app->TickUpdate();
    // Scheduling does not call the handler on the spot, and a tick without a frame does not
    // either. Of the three full ticks that follow, one alone runs it.
    EXPECT_TRUE(probe.calls.empty());
    Tick(0.02);
    Tick(0.02);
    Tick(1.0);
    EXPECT_EQ(probe.calls.size(), 1u);
}

TEST_F(ManagerFrameworkTest, AServerTimeAheadRunsAfterItsDistanceThenEveryPeriod) {
    ProbeManager probe;
    const double start = Engine::Time::RealtimeSinceStartup();
    // The first call is due at 30 s and then one every 60 s: 30, 90 and 150. The next would come
    // at 210, beyond the 160 ticks of one second.
    probe.ScheduleAt(probe.Update(), now + System::TimeSpan::FromSeconds(30), System::TimeSpan::FromSeconds(60));
    for (int i = 0; i < 160; ++i) Tick(1.0);
    ASSERT_EQ(probe.calls.size(), 3u);
    // The scheduler runs once per one-second tick, so a call may come up to a tick away from its
    // exact time.
    EXPECT_NEAR(probe.calls[0] - start, 30.0, 1.0);
    EXPECT_NEAR(probe.calls[1] - start, 90.0, 1.0);
    EXPECT_NEAR(probe.calls[2] - start, 150.0, 1.0);

    probe.Unschedule(probe.Update());
    // These 70 ticks reach from 160 to 230 s, past the call that would have been due at 210, so an
    // unchanged count proves the removal.
    for (int i = 0; i < 70; ++i) Tick(1.0);
    EXPECT_EQ(probe.calls.size(), 3u);
}

TEST_F(ManagerFrameworkTest, UnregisteringAHandlerNeverRegisteredChangesNothingAndUnscheduleWithoutSchedulerIsQuiet) {
    ProbeManager probe;
    probe.ScheduleOnNextTick(probe.Update());
    // With the application disposed there is no scheduler to remove the entry from. Unschedule
    // must then do nothing, since managers may call it while shutting down.
    app->Dispose();
    EXPECT_NO_THROW(probe.Unschedule(probe.Update()));
}

TEST_F(ManagerFrameworkTest, DebugTextOnlyForATesterWithDebugTextsOn) {
    InitializeModel(R"({"Type": "player", "Data": {"Level": 1, "IsTester": true}})");
    // Being a tester is not enough: until debug texts are switched on, the result is empty.
    EXPECT_EQ(presentation->AddDebugText("GUI148", true), "");
    model->Get<Game::Model::Player::PlayerModel>()->ToggleDebugTexts();
    // The second argument decides whether a line break comes first, so that the text can be
    // appended to a label that already has content.
    EXPECT_EQ(presentation->AddDebugText("GUI148", true), "\n<color=#ff00ffff>[GUI148]</color>");
    EXPECT_EQ(presentation->AddDebugText("GUI148", false), "<color=#ff00ffff>[GUI148]</color>");
}

// Managers of a test's own list, with one whose Dispose throws.
std::vector<std::string> g_disposed;
// The three probes note their names in a shared list when disposed, which shows both that they
// were reached and in which order.
class FirstProbe final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(FirstProbe, "Game.Presentation.Managers.Testing.FirstProbe");
    void Dispose() override { g_disposed.emplace_back("FirstProbe"); }
};
class ThrowingProbe final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(ThrowingProbe, "Game.Presentation.Managers.Testing.ThrowingProbe");
    void Dispose() override {
        // The name is noted before the throw, so the list shows that this manager was reached
        // although its Dispose failed.
        g_disposed.emplace_back("ThrowingProbe");
        throw std::runtime_error("dispose failed");
    }
};
class LastProbe final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(LastProbe, "Game.Presentation.Managers.Testing.LastProbe");
    void Dispose() override { g_disposed.emplace_back("LastProbe"); }
};

TEST_F(ManagerFrameworkTest, OneManagerThrowingInDisposeDoesNotStopTheOthers) {
    // The list is global and outlives a test, so entries of an earlier run are dropped first.
    g_disposed.clear();
    static const ManagerRegistry probes = ManagerRegistry::Of<FirstProbe, ThrowingProbe, LastProbe>();
    PresentationContext bare;
    // CreateManagers takes a list of registries, here a single one, and makes the managers in the
    // order in which that registry names them.
    const std::vector<const ManagerRegistry*> modules{&probes};
    bare.CreateManagers(&modules);
    ASSERT_EQ(bare.ManagerCount(), 3u);
    log.Clear();
    // The exception is caught for each manager separately: it neither leaves Dispose nor keeps the
    // last probe from its turn.
    EXPECT_NO_THROW(bare.Dispose());
    EXPECT_EQ(g_disposed, (std::vector<std::string>{"FirstProbe", "ThrowingProbe", "LastProbe"}));
    EXPECT_TRUE(log.Conditions(Engine::LogType::Error).empty());
}

TEST_F(ManagerFrameworkTest, NoModuleListCreatesNothingAndLogsTheError) {
    PresentationContext bare;
    log.Clear();
    // A null list is a reported error and not a crash, and the context stays usable with no
    // managers.
    bare.CreateManagers(nullptr);
    EXPECT_EQ(bare.ManagerCount(), 0u);
    EXPECT_EQ(
        log.Conditions(Engine::LogType::Error),
        (std::vector<std::string>{"[PresentationContext] Error constructing managers: no assemblies were specified"}));
}

TEST_F(ManagerFrameworkTest, AfterLateInitTheContextQueuesActionsAndForwardsTheRateBoxToTheForcedPopups) {
    InitializeModel();
    int runs = 0;
    auto action = System::Delegate<void()>::FromCallable([&runs] { ++runs; });
    // A handle means that the action was accepted, and null that it was turned down.
    auto handle = presentation->EnqueueAction(action);
    EXPECT_NE(handle, nullptr);
    // The same action again is refused.
    EXPECT_EQ(presentation->EnqueueAction(action), nullptr);

    auto* rateBox = model->Get<Game::Model::RateBox::RateBoxModel>();
    ASSERT_NE(rateBox, nullptr);
    // Initialising may already have queued popups, so the check is for one more than before and
    // not for a fixed number.
    const std::size_t queued = presentation->ForcedPopupManager()->QueuedCount();
    rateBox->OnRateBoxOpenRequestedFromServer();
    EXPECT_EQ(presentation->ForcedPopupManager()->QueuedCount(), queued + 1);
    EXPECT_FALSE(log.Contains("No presentation to open the rate box"));
}

TEST_F(ManagerFrameworkTest, TheContextReachesTheSessionsRecordsAndTheApplicationsConfiguration) {
    auto& session = app->GetContext<CV2Application::Networking::MainContext>();
    // Addresses are compared, not contents: the context must hand out the session's own record and
    // not a copy of it.
    EXPECT_EQ(&presentation->SessionInfo(), &session.SessionInfo());
    EXPECT_EQ(presentation->EventTracking(), session.EventTracking());
    EXPECT_NE(presentation->EventTracking(), nullptr);
    EXPECT_EQ(&presentation->AppConfig(), &app->AppConfig());
    EXPECT_FALSE(presentation->SessionInfo().LoginData.has_value());
}

TEST_F(ManagerFrameworkTest, WithTheShippedLanguageDataTheContextMakesTheStringTableServiceAtConstruction) {
    // Without the configuration (this fixture's application) there is none.
    EXPECT_FALSE(presentation->HasLocalization());
    EXPECT_EQ(presentation->LocalizationService(), nullptr);

    // The folder must be registered before the second application is made, because the context
    // decides at construction whether there is a localization service.
    Quarrowe::Common::Localization::LocalizationResources::RegisterFolder(std::string(CORVALE_SOURCE_DATA) +
                                                                          "/Localization");
    auto second = std::make_unique<Quarrowe::CorvaleApplication>();
    auto& context = second->GetContext<PresentationContext>();
    Quarrowe::Common::Localization::ILocalization* service = context.LocalizationService();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(Quarrowe::Common::Localization::LocalizationProvider::GetActiveInstance(), service);
    // Made, not started: the boot starts it.
    EXPECT_FALSE(service->IsInitialized());
    // A service that has not started has no strings loaded, so a key comes back unchanged.
    EXPECT_EQ(context.Localization().Translate("SYS008"), "SYS008");
    // Disposing the application disposes the service and forgets it as the active instance.
    second->Dispose();
    second.reset();
    EXPECT_EQ(Quarrowe::Common::Localization::LocalizationProvider::GetActiveInstance(), nullptr);
}

} // namespace
} // namespace Game::Presentation
