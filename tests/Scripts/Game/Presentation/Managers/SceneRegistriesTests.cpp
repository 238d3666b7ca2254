#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/TooltipManager.h"
#include "Engine/SceneObject.h"
#include "PresentationStandIns.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/City/CityBehaviour.h"
#include "Scripts/Game/Presentation/IndustrialZone/IndustrialZoneSlot.h"
#include "Scripts/Game/Presentation/Managers/RegionManagerEvents.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/IndustrialZoneManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/MapManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/RegionManager.h"
#include "Scripts/Game/Presentation/Popups/RegionPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Region/MapRegionBehaviour.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

namespace Ids = Game::Model::Identifiers;
using Game::Presentation::Camera::WorldCameraEvents;
using Game::Presentation::IndustrialZone::IndustrialZoneSlot;
using Game::Presentation::Managers::CameraPresetTypeEnum;
using Game::Presentation::Managers::IndustrialZoneManager;
using Game::Presentation::Managers::MapManager;
using Game::Presentation::Managers::RegionManager;
using Game::Presentation::Managers::RegionManagerEvents;
using Game::Presentation::Region::MapRegionBehaviour;
using FactoryBuilt = Game::Model::Factory::FactoryModelEvents::FactoryBuildEvent;

// --- Region manager ----------------------------------------------------------------------------

class RegionManagerTest : public PresentationStandIns::PresentationTest {
protected:
    // The services in s come from the base fixture, so its setup runs first. Init follows
    // construction before any test triggers an event.
    void SetUp() override {
        PresentationTest::SetUp();
        manager = std::make_unique<RegionManager>(s);
        manager->Init();
    }
    // The manager goes before the base teardown because it was built on services and a bus that
    // belong to the base fixture.
    void TearDown() override {
        manager.reset();
        PresentationTest::TearDown();
    }
    void Announce(const char* location) {
        bus.Trigger(RegionManagerEvents::LocationToShowNewEvent{Ids::LocationId(location)});
    }

    std::unique_ptr<RegionManager> manager;
};

// Waiting locations are counted, not just flagged. Two announcements bring location_b to 2, the
// first removal leaves 1 and it still waits, the second reaches 0 and it no longer does. The
// unknown id has no check of its own; it must pass without disturbing that count.
TEST_F(RegionManagerTest, ALocationWithItsCinematicWaitsOnceForEachAnnouncement) {
    // location_b plays the show-new cinematic in the fixture's definitions, location_a does not.
    Announce("location_b");
    Announce("location_b");
    Announce("location_a");
    Announce("location_unknown");
    const Ids::LocationId b("location_b");
    EXPECT_TRUE(manager->IsLocationToShowNew(b));
    EXPECT_FALSE(manager->IsLocationToShowNew(Ids::LocationId("location_a")));
    manager->RemoveLocationToShowNew(b);
    EXPECT_TRUE(manager->IsLocationToShowNew(b));
    manager->RemoveLocationToShowNew(b);
    EXPECT_FALSE(manager->IsLocationToShowNew(b));
}

TEST_F(RegionManagerTest, TheCameraStoppingOpensTheRegionPopupOnlyWhileARegionIsShown) {
    // No region is active yet, so the event has nothing to open. The active region is read when
    // the event arrives, which is why setting it afterwards is enough for the next one.
    bus.Trigger(std::make_shared<WorldCameraEvents::CameraStoppedFollowEvent>());
    EXPECT_TRUE(popups.Requests().empty());
    screens.activeRegion = Ids::RegionId("region_2");
    bus.Trigger(std::make_shared<WorldCameraEvents::CameraStoppedFollowEvent>());
    const auto opened = popups.OpenedWith<Game::Presentation::RegionPopupParameters>();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].RegionId, Ids::RegionId("region_2"));
}

TEST_F(RegionManagerTest, AfterDisposeNothingIsHeard) {
    manager->Dispose();
    // A second Dispose must be harmless. Both kinds of event are then sent under conditions that
    // would otherwise have an effect: a location with a cinematic, and an active region.
    manager->Dispose();
    Announce("location_b");
    screens.activeRegion = Ids::RegionId("region_2");
    bus.Trigger(std::make_shared<WorldCameraEvents::CameraStoppedFollowEvent>());
    EXPECT_FALSE(manager->IsLocationToShowNew(Ids::LocationId("location_b")));
    EXPECT_TRUE(popups.Requests().empty());
}

// Has no behaviour of its own; it exists so that a slot's building has a transform different from
// the slot's and the two focus targets can be told apart.
class FactoryBuilding final : public Engine::Cloneable<FactoryBuilding> {};

// --- Industrial zone ---------------------------------------------------------------------------

class IndustrialZoneTest : public PresentationStandIns::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        manager = std::make_unique<IndustrialZoneManager>(s);
        manager->Init();
    }
    void TearDown() override {
        manager.reset();
        PresentationTest::TearDown();
    }
    // The slot starts without a Building; a test that needs one assigns it afterwards.
    IndustrialZoneSlot* MakeSlot(const char* factory) {
        auto* slot = Engine::SceneObject::Create(std::string("Slot ") + factory)->AddComponent<IndustrialZoneSlot>();
        slot->FactoryId = Ids::FactoryId(factory);
        return slot;
    }
    // Keeps the given order, which matters when two slots share a factory id, since the first
    // match wins.
    std::vector<Engine::Ref<IndustrialZoneSlot>> Slots(std::initializer_list<IndustrialZoneSlot*> slots) {
        std::vector<Engine::Ref<IndustrialZoneSlot>> refs;
        for (IndustrialZoneSlot* slot : slots) refs.emplace_back(slot);
        return refs;
    }

    std::unique_ptr<IndustrialZoneManager> manager;
};

TEST_F(IndustrialZoneTest, AnUnlockBeforeTheZoneIsLoadedIsBuiltWhenTheSlotsArrive) {
    IndustrialZoneSlot* bakery = MakeSlot("bakery");
    IndustrialZoneSlot* mill = MakeSlot("mill");
    IndustrialZoneSlot* smelter = MakeSlot("smelter");
    factories.owned = {"mill"};
    factories.owned.insert("bakery");
    // With no slots known, the event cannot build anything, and it is not needed later either: the
    // catch-up goes by what the model owns.
    bus.Trigger(FactoryBuilt{Ids::FactoryId("bakery")});
    EXPECT_EQ(bakery->Builds(), 0);

    // On arrival each slot is checked against the owned factories. The mill is built although no
    // event was ever sent for it, and the smelter is left alone because it is not owned.
    manager->AddSlots(Slots({bakery, mill, smelter}));
    EXPECT_EQ(bakery->Builds(), 1);
    EXPECT_EQ(mill->Builds(), 1);
    EXPECT_EQ(smelter->Builds(), 0);

    // Once the slots are there, each unlock builds its own factory only; a factory the model does
    // not hold builds nothing.
    factories.owned.insert("smelter");
    bus.Trigger(FactoryBuilt{Ids::FactoryId("smelter")});
    // The refinery is neither owned nor present as a slot, so this event must leave every count as
    // it was.
    bus.Trigger(FactoryBuilt{Ids::FactoryId("refinery")});
    EXPECT_EQ(smelter->Builds(), 1);
    EXPECT_EQ(bakery->Builds(), 1);
}

TEST_F(IndustrialZoneTest, OpeningAFactoryFocusesItsSlotAndOpensItThroughTheRouting) {
    IndustrialZoneSlot* mill = MakeSlot("mill");
    IndustrialZoneSlot* other = MakeSlot("mill");
    auto* building = Engine::SceneObject::Create("Mill building")->AddComponent<FactoryBuilding>();
    mill->Building = Engine::Ref<Engine::Component>(building);
    // Before the slots arrive this is a silent no-op: no camera preset is recorded, and the popup
    // list checked at the end holds no entry from it.
    manager->OpenFactoryWithId(Ids::FactoryId("mill"));
    EXPECT_TRUE(flags.presets.empty()) << "no slots yet";

    manager->AddSlots(Slots({mill, other}));
    // Three calls, two presets. Opening focuses the slot and asks the routing for a popup, moving
    // focuses the building assigned to the slot and opens nothing, and the smelter has no slot, so
    // it does neither.
    manager->OpenFactoryWithId(Ids::FactoryId("mill"));
    manager->MoveToFactoryOnSlot(Ids::FactoryId("mill"));
    manager->OpenFactoryWithId(Ids::FactoryId("smelter"));
    // An assertion rather than an expectation, because the lines below index both entries.
    ASSERT_EQ(flags.presets.size(), 2U);
    EXPECT_EQ(flags.presets[0].Parent, mill->Transform()) << "the first matching slot";
    EXPECT_EQ(flags.presets[1].Parent, building->Transform());
    for (const auto& preset : flags.presets) {
        EXPECT_EQ(preset.Type, CameraPresetTypeEnum::building);
        EXPECT_EQ(preset.FocusOffset, Engine::Vector3::zero);
        EXPECT_FALSE(preset.Instant);
    }
    EXPECT_EQ(factoryPopups.opened, std::vector<std::string>{"mill"});
    // An empty id matches no slot and gives null instead of falling back to the first one.
    EXPECT_EQ(manager->GetFactoryIndustrialSlot(Ids::FactoryId()), nullptr);
}

// --- Scene components in the running presentation -----------------------------------------------

class SceneRegistryComponentsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        // Points into the application and is not owned, so it is valid only until the application
        // is reset in TearDown.
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
    }
    void TearDown() override {
        // Dispose is called while the engine fixture is still up, and the application object is
        // released before the base teardown.
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    MapRegionBehaviour* MakeRegion(const char* id) {
        auto* object = Engine::SceneObject::Create(id);
        // The region registers under its id when its object becomes active. Adding the component
        // to an inactive object leaves time to set RegionId first; on an active one it would
        // register before the id was known.
        object->SetActive(false);
        auto* region = object->AddComponent<MapRegionBehaviour>();
        region->RegionId = Ids::RegionId(id);
        object->SetActive(true);
        return region;
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
};

// The map holds one entry per region id, not per instance. The second region overwrites the first,
// and when the first is destroyed the entry for region_1 is removed, so the lookup gives null even
// though the second region still exists.
TEST_F(SceneRegistryComponentsTest, ASecondRegionReplacesTheFirstAndTheFirstsDestructionRemovesIt) {
    MapManager& map = *presentation->Map();
    MapRegionBehaviour* first = MakeRegion("region_1");
    EXPECT_EQ(map.GetMapRegion(Ids::RegionId("region_1")), first);
    MapRegionBehaviour* second = MakeRegion("region_1");
    EXPECT_EQ(map.GetMapRegion(Ids::RegionId("region_1")), second);
    Engine::Object::Destroy(first->SceneObject());
    // Destroy takes effect during the frame, so the lookup is checked only after one has run.
    RunFrame();
    EXPECT_EQ(map.GetMapRegion(Ids::RegionId("region_1")), nullptr);
    EXPECT_EQ(map.GetMapRegion(Ids::RegionId("region_9")), nullptr);
}

TEST_F(SceneRegistryComponentsTest, TheCityRegistersWhenCreated) {
    auto* city = Engine::SceneObject::Create("City")->AddComponent<Game::Presentation::City::CityBehaviour>();
    // No frame is run before this check: the city registers as soon as the component is added,
    // unlike the slot holder, which waits for its start.
    EXPECT_EQ(presentation->City()->CityBehaviour(), city);
    Engine::Object::Destroy(city->SceneObject());
    RunFrame();
    EXPECT_EQ(presentation->City()->CityBehaviour(), nullptr);
}

TEST_F(SceneRegistryComponentsTest, TheSlotHolderHandsItsSlotsOverWhenStarted) {
    auto* slot = Engine::SceneObject::Create("Slot")->AddComponent<IndustrialZoneSlot>();
    slot->FactoryId = Ids::FactoryId("mill");
    auto* holder = Engine::SceneObject::Create("Holder")
                       ->AddComponent<Game::Presentation::IndustrialZone::IndustrialZoneSlotsHolder>();
    // Filled before the first frame, because the holder passes on whatever it contains when it
    // starts.
    holder->Slots.emplace_back(slot);
    // The slots are optional: no value means that no holder has reported yet, which is different
    // from a holder with an empty list.
    EXPECT_FALSE(presentation->IndustrialZone()->Slots().has_value());
    RunFrame();
    ASSERT_TRUE(presentation->IndustrialZone()->Slots().has_value());
    EXPECT_EQ(presentation->IndustrialZone()->GetFactoryIndustrialSlot(Ids::FactoryId("mill")), slot);

    // A tap on the slot goes to the manager, which focuses the slot through the camera manager.
    PresentationStandIns::Flags camera;
    PresentationStandIns::FactoryPopups routing;
    presentation->Services().CameraManager = &camera;
    presentation->Services().AutoPopupManager = &routing;
    EXPECT_EQ(Engine::ExecutePointerClick(*slot->SceneObject(), Engine::PointerEventData()), 1);
    ASSERT_EQ(camera.presets.size(), 1U);
    EXPECT_EQ(camera.presets[0].Parent, slot->Transform());
    EXPECT_EQ(routing.opened, std::vector<std::string>{"mill"});
}

TEST_F(SceneRegistryComponentsTest, OnceTheModelIsReadyTheManagersReachEachOtherThroughTheContext) {
    auto& model = app->GetContext<Game::Model::GameModelContext>();
    // A fixed clock keeps loading independent of the time on the machine that runs the test.
    model.SetServerTimeSource([] { return System::DateTime(2026, 5, 1, 12, 0, 0, System::DateTimeKind::Utc); });
    model.LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
    Game::Model::InitialData data(Game::Model::GameModels());
    // A successful response with an empty data list is the smallest input that LoadData accepts
    // here; the definitions are loaded before it.
    data.ParseData(Quarrowe::Common::Backend::Json::parse(R"({"Success": true, "Data": []})")
                       .get<Quarrowe::Common::Backend::InitialDataResponse>());
    ASSERT_TRUE(model.LoadData(data));
    // TriggerAsync only queues the event, and the update tick delivers it. The service pointers
    // are compared after that tick, because being initialized is what connects them.
    model.EventAggregator()->TriggerAsync(Game::Model::GameModelContext::OnInitialized{&model});
    app->TickUpdate();

    const Game::Presentation::PresentationServices& services = presentation->Services();
    // Pointers are compared, so each service must be the very manager the context holds, not an
    // equal copy.
    EXPECT_EQ(services.IndustrialZoneManager, presentation->IndustrialZone());
    EXPECT_EQ(services.ScreenManager, presentation->Screens());
    EXPECT_EQ(services.AutoPopupManager, presentation->AutoPopupManager());
    EXPECT_EQ(services.TooltipManager, presentation->GetManager<Game::Presentation::Managers::TooltipManager>());

    // The region manager hears the model's announcements on the application's bus.
    model.EventAggregator()->Trigger(RegionManagerEvents::LocationToShowNewEvent{Ids::LocationId("location_b")});
    EXPECT_TRUE(presentation->RegionManager()->IsLocationToShowNew(Ids::LocationId("location_b")));
}

} // namespace
} // namespace ScriptsTests
