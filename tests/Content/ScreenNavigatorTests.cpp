// The screen navigator in the running game's scenes: the real screen manager and its containers,
// popups recorded.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Engine/Logger.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/RegionPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using Game::Model::Identifiers::EraId;
using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::ScreenEnum;
using Game::Presentation::Managers::ScreenNavigatorManager;
using Game::Presentation::Popups::HeadquartersPopupParameters;
using Game::Presentation::Popups::HeadquartersState;
using Game::Presentation::Popups::LocomotiveDetailPopupParameters;
using Game::Presentation::Popups::MapPopupParameters;
using RecordingPopups = Quarrowe::Common::Popups::RecordingPopupManager;

// The era as the navigator reads it: era_2 current, each era's map named after it.
class Eras final : public Game::Model::Era::IEraModel {
public:
    std::vector<EraId> GetCurrentAndPreviousEras() const override { return {EraId("era_1"), EraId("era_2")}; }
    EraId GetCurrentEra() const override { return EraId("era_2"); }
    Game::Model::Identifiers::EraYearId GetCurrentEraYear() const override { return {}; }
    bool IsEraUnlocked(const EraId&) const override { return true; }
    std::optional<EraId> GetPreviousEra(const EraId&) const override { return std::nullopt; }
    std::pair<std::int32_t, std::int32_t> GetMapPointProgressInEra(const EraId&) const override { return {0, 0}; }
    bool HasCollectedAllMapPoints(const EraId&) const override { return false; }
    std::int32_t GetEraIdOrderIndex(const EraId&) const override { return 0; }
    bool VisitedEraYear(const Game::Model::Identifiers::EraYearId&) const override { return true; }
    std::optional<EraId> GetNextEra(const EraId&) const override { return std::nullopt; }
    std::optional<std::string> GetNextEraName(const EraId&) const override { return std::nullopt; }
    // The result has to name a scene registered in SetUp: era_2 gives map_of_era_2. A new era here
    // without its scene would leave the navigator with no map to load.
    std::string GetEraMapAsset(const EraId& eraId) const override { return "map_of_" + eraId.ToString(); }
    std::string GetCurrentEraMapAsset() const override { return GetEraMapAsset(GetCurrentEra()); }
};

// Keeps the era of every map-loaded event in order of arrival, so a test can see a second,
// unwanted event as well as a missing one.
struct EraMapsLoaded {
    void On(Game::Model::Era::EraModelEvents::EraMapLoadedEvent evt) { eras.push_back(evt.EraId.ToString()); }
    std::vector<std::string> eras;
};

struct CinematicsHidden {
    void On(Game::Presentation::Managers::CinematicEvents::CinematicHide) { ++count; }
    int count = 0;
};

// Loads the app scene, swaps in the recording popups and the fixed eras, then loads the game's
// scenes on top, so each test starts on the station screen. The services and the event bus are
// given plain pointers to members of this fixture, which must therefore outlive their use.
class ScreenNavigatorTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAll();
        // The scenes the navigator names, each with one object.
        for (const char* scene : {"region_7", "map_of_era_1", "map_of_era_2", "HQScene", "DepotScene"}) {
            Engine::SceneManager::RegisterScene(std::string("Assets/Scenes/") + scene + ".scene",
                                                [](Engine::Scene) { Engine::SceneObject::Create("Content"); });
        }
        Engine::SceneManager::LoadScene("AppScene");
        RunFrames(2);
        // The context is there only once the app scene has run, hence the load and the two frames
        // before it.
        context = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context();
        ASSERT_NE(context, nullptr);
        // The recorder goes into both the context and its services, before the game's scenes load,
        // so that those scenes already start with it. The services get a plain pointer; the
        // fixture's shared pointer keeps the recorder alive.
        context->SetNewPopups(popups);
        context->Services().NewPopups = popups.get();
        context->Services().EraModel = &eras;
        auto* bus = context->EventAggregator();
        // Registered before the scenes load, so an event raised during loading would be counted
        // too. The counts the tests expect start from here.
        bus->Register<Game::Model::Era::EraModelEvents::EraMapLoadedEvent>(
            Quarrowe::Common::MakeHandler<&EraMapsLoaded::On>(&mapsLoaded));
        bus->Register<Game::Presentation::Managers::CinematicEvents::CinematicHide>(
            Quarrowe::Common::MakeHandler<&CinematicsHidden::On>(&cinematics));
        Engine::SceneManager::LoadSceneAsync("GameScene", Engine::LoadSceneMode::Additive);
        Engine::SceneManager::LoadSceneAsync(UIScenePath, Engine::LoadSceneMode::Additive);
        Engine::SceneManager::LoadSceneAsync(WorldScenePath, Engine::LoadSceneMode::Additive);
        // The three loads are asynchronous and need frames to finish; the navigator is fetched
        // after them.
        RunFrames(3);
        navigator = context->ScreenNavigator();
        ASSERT_NE(navigator, nullptr);
        ASSERT_EQ(Active(), ScreenEnum::Station);
    }
    void TearDown() override {
        // TearDown runs even when SetUp stopped at a failed ASSERT, so the context may still be
        // null. The era model is taken out of the services before the base teardown, because it
        // points into this fixture.
        if (context != nullptr) context->Services().EraModel = nullptr;
        EngineTest::TearDown();
    }

    // Empty when no screen is active, and then unequal to every ScreenEnum value, so a comparison
    // simply fails.
    std::optional<ScreenEnum> Active() { return context->Screens()->ActiveScreen(); }
    // Frames enough for a switch and its after-transition action.
    void Settle() { RunFrames(4); }
    // Gives a test something to close. It opens a region popup, so a test that uses it would find
    // this one among the region popups from Opened.
    void OpenSomePopup() { popups->Open(Game::Presentation::RegionPopupParameters{}); }
    template <class T>
    std::vector<T> Opened() const {
        // A history, not what is open now: a popup that has been closed is still counted.
        return popups->OpenedWith<T>();
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    PresentationContext* context = nullptr;
    ScreenNavigatorManager* navigator = nullptr;
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    Eras eras;
    EraMapsLoaded mapsLoaded;
    CinematicsHidden cinematics;
};

TEST_F(ScreenNavigatorTest, TheStationWhileOnTheStationOnlyClosesThePopupsAndRunsNoCallback) {
    OpenSomePopup();
    int finished = 0;
    navigator->NavigateToStation([&finished] { ++finished; });
    Settle();
    EXPECT_TRUE(popups->IsEmpty());
    EXPECT_EQ(cinematics.count, 1);
    // With the station already shown no switch takes place, and the callback is not run even after
    // the settling frames.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Active(), ScreenEnum::Station);
}

TEST_F(ScreenNavigatorTest, ARegionOpensItsPopupForTheRegion) {
    navigator->NavigateToRegion(Game::Model::Identifiers::RegionId("region_7"));
    Settle();
    EXPECT_EQ(Active(), ScreenEnum::Region);
    const auto regions = Opened<Game::Presentation::RegionPopupParameters>();
    ASSERT_EQ(regions.size(), 1U);
    EXPECT_EQ(regions[0].RegionId, Game::Model::Identifiers::RegionId("region_7"));
}

TEST_F(ScreenNavigatorTest, ADisposedNavigatorsPendingTransitionDoesNothing) {
    navigator->NavigateToRegion(Game::Model::Identifiers::RegionId("region_7"));
    // Disposed before any frame runs, while the transition is still pending. The screen changes
    // all the same, but the navigator's own follow-up, opening the region popup, must not happen.
    navigator->Dispose();
    Settle();
    EXPECT_EQ(Active(), ScreenEnum::Region) << "the switch itself is the screen manager's";
    EXPECT_TRUE(Opened<Game::Presentation::RegionPopupParameters>().empty());
}

TEST_F(ScreenNavigatorTest, TheDepotsLeaveActionIsKeptUntilTheReturnToTheStation) {
    int left = 0;
    // No frame runs before the two checks that follow, so the kept action and the one CloseAll are
    // effects of the call itself, not of the transition.
    navigator->NavigateToDepot(LocomotiveDetailPopupParameters{}, [&left] { ++left; }, nullptr, false);
    EXPECT_TRUE(navigator->HasPostDepotDeinitAction());
    EXPECT_EQ(popups->CloseAllCalls(), 1);
    navigator->NavigateToRegion(Game::Model::Identifiers::RegionId("region_7"));
    Settle();
    ASSERT_EQ(Active(), ScreenEnum::Region);
    // Going on to another screen does not use the action up; the return to the station does.
    EXPECT_EQ(left, 0);
    navigator->NavigateToStation(nullptr);
    Settle();
    EXPECT_EQ(Active(), ScreenEnum::Station);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(navigator->HasPostDepotDeinitAction());
    // A second round without the depot: the count stays at 1, so the action was dropped once it
    // had run.
    navigator->NavigateToRegion(Game::Model::Identifiers::RegionId("region_7"));
    Settle();
    navigator->NavigateToStation(nullptr);
    Settle();
    EXPECT_EQ(left, 1);
}

TEST_F(ScreenNavigatorTest, TheHeadquartersLoadsItsSceneThenOpensItsPopupOnTheStateAndIsNotReloadedWhileShown) {
    navigator->NavigateToHQ(HeadquartersState::COMPANY_PROFILE);
    Settle();
    EXPECT_EQ(Active(), ScreenEnum::HQ);
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("HQScene"));
    const auto opened = Opened<HeadquartersPopupParameters>();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].HeadquartersState, HeadquartersState::COMPANY_PROFILE);
    OpenSomePopup();
    // The state differs from the first call, yet the screen is already shown: the popup opened
    // just above is closed and the new state opens nothing.
    navigator->NavigateToHQ(HeadquartersState::DEFAULT);
    Settle();
    EXPECT_TRUE(popups->IsEmpty()) << "the popups close";
    EXPECT_EQ(Opened<HeadquartersPopupParameters>().size(), 1U) << "nothing is reopened on the shown screen";
}

TEST_F(ScreenNavigatorTest, TheCurrentErasMapLoadsItsSceneOpensTheMapPopupAndRaisesTheMapLoadedEvent) {
    navigator->NavigateToCurrentEraMap();
    Settle();
    EXPECT_EQ(Active(), ScreenEnum::Map);
    EXPECT_TRUE(Engine::SceneManager::IsSceneLoaded("map_of_era_2"));
    const auto maps = Opened<MapPopupParameters>();
    ASSERT_EQ(maps.size(), 1U);
    EXPECT_EQ(maps[0].EraId, EraId("era_2"));
    // Comparing the whole list also checks that the event came once: a repeat would give two
    // entries.
    EXPECT_EQ(mapsLoaded.eras, (std::vector<std::string>{"era_2"}));
    navigator->NavigateToStation(nullptr);
    Settle();
    EXPECT_EQ(Active(), ScreenEnum::Station);
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded("map_of_era_2")) << "the map's scene goes with its screen";
}

} // namespace
} // namespace Content
