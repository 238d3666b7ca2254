#pragma once
// Recording stand-ins for the managers and models the popup routing, the forced popups, the
// action queue and the train cards reach, and a fixture that wires them into PresentationServices
// with the real event bus, the real scheduler on the simulated clock and the real definitions file.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/Gifts/IGiftsModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/PassengerStation/IPassengerStationModel.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/IUpgradableBuildingModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/EraViewDefaults.h"
#include "Scripts/Game/Model/PassengerStationViewDefaults.h"
#include "Scripts/Game/Model/WarehouseViewDefaults.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/TrainAI/Station/ITrainyardStation.h"
#include "System/DateTime.h"
#include "TestSupport/EngineTest.h"

namespace PresentationStandIns {

namespace Ids = Game::Model::Identifiers;
namespace Managers = Game::Presentation::Managers;
using Game::Model::Trainyard::BuildingLevelDefinition;
using Game::Model::Trainyard::BuildingNextLevelDefinition;

// Records each processed input by its simple name with its JSON form.
class RecordingCommandProcessor final : public Quarrowe::Common::CommandProcessor<> {
public:
    struct Processed {
        std::string Name;
        nlohmann::ordered_json Json;
    };
    // No handler is registered, because Process records an input without executing it. A test sees
    // which commands were sent, but no model changes as a result.
    void InitializeCommands() override {}
    // The input is ignored, so every command gets the same result and the real validation rules
    // play no part.
    Quarrowe::Common::ValidationResult Validate(const Quarrowe::Common::CommandInput&) override {
        return Quarrowe::Common::ValidationResult(0);
    }
    // The JSON is taken at the moment of the call, so a record keeps the values the command had
    // then, even if the input changes or is destroyed afterwards.
    void Process(const Quarrowe::Common::CommandInput& input) override {
        processed.push_back({std::string(input.Type()->Name), input.ToJson()});
    }
    // Keeps the order of processing and any duplicates, so one comparison checks the whole
    // sequence of commands.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& p : processed) names.push_back(p.Name);
        return names;
    }
    std::vector<Processed> processed;
};

// The one key with its own text carries a placeholder, which shows whether the caller fills it:
// for "x" the caller should end up with "Factory x is locked". The placeholder is returned
// unfilled. Any other key comes back in brackets, such as "<SYS020>".
class BracketLocalization final : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    std::string Translate(std::string_view key) const override {
        if (key == "GUI195") return "Factory {0} is locked";
        return "<" + std::string(key) + ">";
    }
};

// Both calls write to the same list, so a test sees the text and the duration but not which of the
// two was used. The text is copied because a string view need not outlive the call.
class RecordingNotifications final : public Game::Presentation::INotificationManager {
public:
    void ShowFloatingText(std::string_view text, float duration) override {
        shown.emplace_back(std::string(text), duration);
    }
    void ShowFloatingTextHere(std::string_view text, float duration) override {
        shown.emplace_back(std::string(text), duration);
    }
    std::vector<std::pair<std::string, float>> shown;
};

struct Screens final : Managers::IScreenManager {
    // Tests start on the station. Assign another value to put the code on a different screen, or
    // clear it for no active screen; Navigator::FinishStation sets it back to the station.
    std::optional<Managers::ScreenEnum> active = Managers::ScreenEnum::Station;
    std::optional<Managers::ScreenEnum> ActiveScreen() const override { return active; }
    std::optional<Ids::RegionId> activeRegion;
    std::optional<Ids::RegionId> ActiveRegionId() const override { return activeRegion; }
};

// Closes the popups at once and switches screens when the test finishes the transition.
struct Navigator final : Managers::IScreenNavigatorManager {
    // Both pointers are borrowed and are set by PresentationTest::SetUp. Navigation to the station
    // or the depot uses popups without a check, so a navigator used on its own needs them set
    // first.
    Screens* screens = nullptr;
    Quarrowe::Common::Popups::RecordingPopupManager* popups = nullptr;
    std::vector<std::string> journal;
    // Holds one pending callback. A second NavigateToStation before FinishStation replaces the
    // first one, which then does not run.
    std::function<void()> stationCallback;
    struct DepotCall {
        Game::Presentation::Popups::LocomotiveDetailPopupParameters Parameters;
        std::function<void()> OnFinish;
    };
    std::vector<DepotCall> depotCalls;

    // The active screen is left as it was, so between this call and FinishStation a test can look
    // at the state in mid-transition: popups closed, old screen still active, callback waiting.
    void NavigateToStation(std::function<void()> onFinish) override {
        journal.push_back("station");
        popups->CloseAll();
        stationCallback = std::move(onFinish);
    }
    // The first callback has no name and is dropped. The finishing one is kept with the parameters
    // in depotCalls, and a test calls it from there, as no method here ends a depot transition or
    // changes the screen for it. The fake flag shows up in the journal text alone.
    void NavigateToDepot(Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters, std::function<void()>,
                         std::function<void()> onFinish, bool fake) override {
        journal.push_back(fake ? "depot (fake)" : "depot");
        popups->CloseAll();
        depotCalls.push_back({std::move(parameters), std::move(onFinish)});
    }
    void NavigateToCurrentEraMap() override { journal.push_back("era map"); }
    // Writes the journal entry and nothing else: popups stay open, and the two flags and the
    // optional number are not recorded.
    void NavigateToRegion(const Ids::RegionId& regionId, bool, bool, std::optional<int>) override {
        journal.push_back("region " + regionId.Id());
    }
    // The station transition is over: the station is shown and the callback runs.
    void FinishStation() {
        // The screen changes before the callback runs, so the callback already finds the station
        // active.
        screens->active = Managers::ScreenEnum::Station;
        // The stored callback is emptied before it is called. It may therefore start another
        // station navigation without losing the new callback, and a second FinishStation does not
        // run the old one again.
        auto callback = std::exchange(stationCallback, nullptr);
        if (callback) callback();
    }
};

// Four managers in one object, which SetUp puts into four service slots. The flags are
// independent, so a test turns on the one condition it is about and the others stay out of the
// way.
struct Flags final : Managers::ICameraManager,
                     Managers::ITutorialManager,
                     Managers::ISplinesManager,
                     Managers::ILowMemoryManager {
    bool trainBuyCinematic = false, talking = false, cameraFly = false, lowMemory = false;
    // Holds the simulated time of each low-memory query, which shows both how often and when the
    // code asked. It is mutable because the query is const.
    mutable std::vector<double> lowMemoryAsked;
    bool IsInTrainBuyCinematic() const override { return trainBuyCinematic; }
    struct Preset {
        Managers::CameraPresetTypeEnum Type;
        Engine::Transform* Parent;
        Engine::Vector3 FocusOffset;
        bool Instant;
    };
    std::vector<Preset> presets;
    void ActivatePreset(Managers::CameraPresetTypeEnum type, Engine::Transform* parent, Engine::Vector3 focusOffset,
                        const Game::Presentation::Camera::VirtualCameraControllerBaseData* data, bool instant) override {
        // A call that passes controller data fails the running test, but the preset is still
        // recorded, so the checks that follow have something to read.
        EXPECT_EQ(data, nullptr);
        presets.push_back({type, parent, focusOffset, instant});
    }
    bool IsCharacterTalking() const override { return talking; }
    bool AnyScreenChangedStationTriggers() const override { return false; }
    bool InCameraFly() const override { return cameraFly; }
    bool IsLowMemoryDevice() const override {
        lowMemoryAsked.push_back(Engine::Time::RealtimeSinceStartup());
        return lowMemory;
    }
};

// Keeps the job and the filter of each request side by side. A request without a job is recorded
// as an empty optional and so stays distinct from one with a job.
struct TrainBuilder final : Managers::ITrainBuilderManager {
    std::vector<std::pair<std::optional<Game::Model::Job::JobData>, std::string>> started;
    void StartBuildingTrain(const std::optional<Game::Model::Job::JobData>& job, const std::string& filter) override {
        started.emplace_back(job, filter);
    }
};

// Opening and camera moves share one list, which keeps their order. A move is told apart by its
// prefix: factory "x" opened gives "x", moved to gives "camera x".
struct IndustrialZone final : Managers::IIndustrialZoneManager {
    std::vector<std::string> opened;
    void OpenFactoryWithId(const Ids::FactoryId& id) override { opened.push_back(id.Id()); }
    void MoveToFactoryOnSlot(const Ids::FactoryId& id) override { opened.push_back("camera " + id.Id()); }
};

// One journal for all popups, so a test can check the order across kinds. A factory is written as
// its bare id, a wagon depot as "wagon_depot" with the category id, and the rest as fixed words.
struct FactoryPopups final : Managers::IAutoPopupManager {
    std::vector<std::string> opened;
    void OpenFactory(const Ids::FactoryId& id) override { opened.push_back(id.Id()); }
    void OpenWagonDepot(const Ids::WagonCategoryId& id) override { opened.push_back("wagon_depot " + id.Id()); }
    void OpenWarehouse() override { opened.push_back("warehouse"); }
    void OpenFuelStationUpgrade() override { opened.push_back("fuel_station_upgrade"); }
    void OpenCargoCranePopup() override { opened.push_back("cargo_crane"); }
    void OpenCargoCraneUpgradePopup() override { opened.push_back("cargo_crane_upgrade"); }
    void OpenMarketPopupCategoryGems() override { opened.push_back("market gem"); }
};

struct Collect final : Managers::ICollectManager {
    // Set by the test alone: Play does not turn it on, so playing a collect does not by itself
    // make one count as in progress.
    bool inProgress = false;
    bool IsCollectInProgress() const override { return inProgress; }
    struct Play_ {
        std::string Material;
        Engine::Transform* Source;
        Engine::Transform* Target;
        int Amount;
    };
    std::vector<Play_> plays;
    // The transforms are kept as bare pointers to compare with the expected ones and are not
    // dereferenced here. The last argument is not recorded.
    void Play(const Ids::MaterialId& id, Engine::Transform* source, Engine::Transform* target, int amount,
              float) override {
        plays.push_back({id.Id(), source, target, amount});
    }
};

// The defaults describe a running cargo train with vehicles that is neither loading nor leaving,
// so a test changes just the field that matters to it. Clicks are counted and have no effect on
// the state.
struct Train final : Game::Presentation::TrainAI::ITrainyardTrain {
    bool destroyed = false, vehicles = true, cargo = true, loadingTimer = false, leaving = false;
    Game::Model::Train::VehicleState state = Game::Model::Train::VehicleState::Running;
    // Null until a test supplies a transform, which also covers the case of a train whose leading
    // vehicle has none.
    Engine::Transform* leading = nullptr;
    std::string definitionId = "loco_steam_1";
    int clicks = 0;
    bool IsDestroyed() const override { return destroyed; }
    Game::Model::Train::VehicleState ConvoyState() const override { return state; }
    bool HasVehicles() const override { return vehicles; }
    Engine::Transform* LeadingVehicleTransform() const override { return leading; }
    bool IsCargoTrain() const override { return cargo; }
    std::string TrainDefinitionId() const override { return definitionId; }
    bool IsLoadingTimerActive() const override { return loadingTimer; }
    bool IsTrainLeavingStation() const override { return leaving; }
    void ClickOnTrain() override { ++clicks; }
};

// Plays both the manager and the station it hands out. The maps hold trains and transforms that
// belong to the test, so these must live as long as the code can ask for them. Being listed in one
// map or set does not enter a train in another.
struct Trainyard final : Game::Presentation::TrainAI::ITrainyardStation, Managers::ITrainyardManager {
    using TrainReference = Ids::TrainReference;
    std::map<std::string, Train*> trains;
    // The sets are independent of each other and of the train map. A reference can be in several
    // at once, or in one without any train behind it, and a test has to keep the combination
    // sensible.
    std::set<std::string> waitingForRail, arriving, atUnloadPoint, waitingForUnload;
    // By rail id, for both categories' unload points.
    std::map<std::string, Engine::Transform*> cargoUnloadPoints, passengerUnloadPoints;
    std::map<std::string, Train*> cargoTrains, passengerTrains;
    // Setting this to false makes Station return null, as when no station has been registered yet.
    bool registered = true;

    Game::Presentation::TrainAI::ITrainyardStation* Station() const override {
        // The getter is const but hands out a station that can be changed. Casting const away is
        // valid as long as the object itself was not declared const, which holds for the fixture's
        // member.
        return registered ? const_cast<Trainyard*>(this) : nullptr;
    }
    // An unknown reference gives null. The lookup uses find, because the map's index operator
    // would insert an entry and cannot be used in a const method.
    Game::Presentation::TrainAI::ITrainyardTrain* GetTrainByReference(const TrainReference& r) const override {
        const auto found = trains.find(r.Reference());
        return found == trains.end() ? nullptr : found->second;
    }
    bool IsTrainWaitingForRail(const TrainReference& r) const override {
        return waitingForRail.contains(r.Reference());
    }
    bool IsTrainArrivingOnStation(const TrainReference& r) const override { return arriving.contains(r.Reference()); }
    bool IsTrainAtUnloadPoint(const TrainReference& r) const override { return atUnloadPoint.contains(r.Reference()); }
    bool IsTrainWaitingForUnload(const TrainReference& r) const override {
        return waitingForUnload.contains(r.Reference());
    }
    // Kept apart from the train references above: a mega job at the unload point is found by its
    // own id, whatever train carries it.
    std::set<std::string> megaJobsAtUnloadPoint;
    bool IsMegaJobAtUnloadPoint(const Ids::MegaJobIdentifiers::LocomotiveMegaJobId& megaJobId) const override {
        return megaJobsAtUnloadPoint.contains(megaJobId.Id());
    }
    Engine::Transform* GetRailPointTransform(Game::Model::Trainyard::RailPointCategoryEnum category,
                                             const Ids::RailId& rail,
                                             Game::Model::Trainyard::RailPointTypeEnum type) const override {
        // Unload points are the one kind modelled, so a request for another type gives null even
        // for a known rail.
        if (type != Game::Model::Trainyard::RailPointTypeEnum::Unload) return nullptr;
        // Each category has its own map, so the same rail id can lead to two different transforms.
        // A category other than Cargo reads the passenger map.
        const auto& points = category == Game::Model::Trainyard::RailPointCategoryEnum::Cargo ? cargoUnloadPoints
                                                                                              : passengerUnloadPoints;
        const auto found = points.find(rail.Id());
        return found == points.end() ? nullptr : found->second;
    }
    // Reads cargoTrains and not the general map, so a train the code looks up in both ways has to
    // be entered in both. The passenger lookup below works the same way with its own map.
    Game::Presentation::TrainAI::ITrainyardTrain* GetCargoTrainByLocomotiveReferenceId(
        const Ids::LocomotiveReferenceId& r) const override {
        const auto found = cargoTrains.find(r.Id());
        return found == cargoTrains.end() ? nullptr : found->second;
    }
    Game::Presentation::TrainAI::ITrainyardTrain* GetPassengerTrainByLocomotiveReferenceId(
        const Ids::PassengerTrainReferenceId& r) const override {
        const auto found = passengerTrains.find(r.Id());
        return found == passengerTrains.end() ? nullptr : found->second;
    }
};

struct ShopCategories final : Managers::IShopCategories {
    // The order is part of the answer: "gem" comes first and "currency" second. A new list is
    // built on each call, so a caller may change its copy.
    std::vector<Game::Presentation::Popups::ShopCategoryItem> GetDefaultCategories() const override {
        return {{Ids::MarketCategoryId("gem")}, {Ids::MarketCategoryId("currency")}};
    }
};

// The upgrade fields do not depend on each other or on a clock. For instance, canFinish stays
// false after finishedAt has passed, so a test sets each field the code will read.
struct Building final : Game::Model::Trainyard::IUpgradableBuildingModel {
    bool canFinish = false, upgrading = false;
    BuildingLevelDefinition level;
    // Empty means there is no further level, which is how Factories::HasAnotherLevel reads it.
    std::optional<BuildingNextLevelDefinition> next;
    System::DateTime finishedAt;
    bool CanFinishUpgrade() const override { return canFinish; }
    BuildingLevelDefinition LevelDefinition() const override { return level; }
    std::optional<BuildingNextLevelDefinition> NextLevelDefinition() const override { return next; }
    bool IsUpgrading() const override { return upgrading; }
    System::DateTime UpgradeFinishedAt() const override { return finishedAt; }
};

// One Building answers for all factories: the level and upgrade queries ignore which factory they
// are asked about. The set of owned ids decides which factories exist, but lookups such as the
// names and the products answer for factories outside it too.
struct Factories final : Game::Model::Factory::IFactoryModel, Game::Model::Factory::IFactoryDefinitions {
    Building building;
    std::set<std::string> owned;
    // Comes out sorted by id, not in the order a test added them, because the ids are held in a
    // set. Each record carries its id and otherwise default values.
    std::vector<Game::Model::Factory::FactoryData> GetFactories() const override {
        std::vector<Game::Model::Factory::FactoryData> factories;
        for (const std::string& id : owned) factories.push_back({Ids::FactoryId(id)});
        return factories;
    }
    std::optional<Game::Model::Factory::FactoryData> GetFactory(const Ids::FactoryId& id) const override {
        // A factory that is not owned gives an empty optional, which is how code tells a locked
        // factory from an owned one.
        if (!owned.contains(id.Id())) return std::nullopt;
        return Game::Model::Factory::FactoryData{id};
    }
    bool CanFinishUpgrade(const Game::Model::Factory::FactoryData&) const override { return building.canFinish; }
    BuildingLevelDefinition LevelDefinition(const Game::Model::Factory::FactoryData&) const override {
        return building.level;
    }
    std::optional<BuildingNextLevelDefinition> NextLevelDefinition(
        const Game::Model::Factory::FactoryData&) const override {
        return building.next;
    }
    bool IsUpgrading(const Game::Model::Factory::FactoryData&) const override { return building.upgrading; }
    System::DateTime UpgradeFinishedAt(const Game::Model::Factory::FactoryData&) const override {
        return building.finishedAt;
    }
    using Slot = Game::Model::Factory::FactorySlotData;
    using Data = Game::Model::Factory::FactoryData;
    std::vector<std::pair<Ids::MaterialId, std::int32_t>> GetFactoryMarkerData(const Ids::FactoryId&) const override {
        return {};
    }
    // No level is looked at: this is the same full list of owned factories.
    std::vector<Data> GetFactoriesFromLevelOne() const override { return GetFactories(); }
    bool IsInProduction(const Ids::FactoryId&) const override { return false; }
    bool AnyProductInFactory(const Ids::FactoryId&) const override { return false; }
    // No factory has slots here, so slot lookups give null and the finish times below give the
    // minimum date instead of a real moment.
    const Slot* GetEarliestFinishTimeSlot(const Ids::FactoryId&, System::DateTime) const override { return nullptr; }
    const Slot* GetLastFinishTimeSlot(const Ids::FactoryId&, System::DateTime) const override { return nullptr; }
    System::DateTime GetEarliestFinishTime(System::DateTime) const override { return System::DateTime::MinValue; }
    System::DateTime GetLastFinishTime(System::DateTime) const override { return System::DateTime::MinValue; }
    const Slot* GetSlot(const Ids::FactoryId&, const Ids::FactorySlotId&) const override { return nullptr; }
    const Slot* GetSlotByIndex(const Ids::FactoryId&, std::int32_t) const override { return nullptr; }
    bool HasMaxSlots(const Ids::FactoryId&) const override { return false; }
    bool CanFactoryFinishUpgrade(const Ids::FactoryId&) const override { return building.canFinish; }
    std::int32_t GetSlotGemPriceAmount(const Ids::FactoryId&) const override { return 0; }
    System::DateTime GetNearestTimeToRegenerateWorker(const Ids::FactoryId&) const override { return {}; }
    std::optional<Ids::FactorySlotId> GetFreeSlotId(const Ids::FactoryId&) const override { return std::nullopt; }
    bool HasMaxWorkers(const Ids::FactoryId&) const override { return false; }
    bool CanUpgrade(const Data&) const override { return false; }
    bool CanGemUpgrade(const Data&) const override { return false; }
    bool HasAnotherLevel(const Data&) const override { return building.next.has_value(); }
    void FinishUpgrade(const Ids::FactoryId&) override {}
    void ApplyEventFactoryScalingCoef(const Ids::FactoryId&, std::int32_t&,
                                      std::vector<Game::Model::ValueObjects::Item>&) const override {}
    // The names are built from the id, so factory "x" gives "x_name" and "x_desc", and a text
    // shows which factory it came from.
    Names GetFactoryNames(const Ids::FactoryId& id) const override { return {id.Id() + "_name", id.Id() + "_desc"}; }
    // Level 1 yields coal and diesel for any factory id and all other levels yield nothing, so
    // code that passes the wrong level is caught by an empty list.
    std::vector<Ids::MaterialId> GetFactoryLevelProducts(const Ids::FactoryId&, int level) const override {
        if (level != 1) return {};
        return {Ids::MaterialId("coal"), Ids::MaterialId("diesel")};
    }
};

// Only the depot's data is read; the line queries answer as for a depot without lines.
struct DepotIncome final : Game::Model::PassengerAutomation::IPassengerAutomationDepotModel {
    using LineId = Game::Model::Identifiers::PassengerAutomationLineId;
    Game::Model::PassengerAutomation::PassengerAutomationDepotSessionData data;
    // Returned by reference, so a change a test makes to data is also seen through a reference the
    // code already holds.
    const Game::Model::PassengerAutomation::PassengerAutomationDepotSessionData& GetData() const override {
        return data;
    }
    const Game::Model::PassengerAutomation::PassengerAutomationLineData* GetLineData(const LineId&) const override {
        return nullptr;
    }
    const Game::Model::PassengerAutomation::PassengerAutomationLineSlotData* GetSlotData(const LineId&,
                                                                                         std::int32_t) const override {
        return nullptr;
    }
    const Game::Model::PassengerAutomation::PassengerAutomationLineSlotData* GetSlotData(
        const LineId&, const Game::Model::Identifiers::PassengerAutomationLineSlotId&) const override {
        return nullptr;
    }
    std::int32_t GetCurrentIncomeAmountByLine(const LineId&) const override { return 0; }
    std::int32_t GetTotalIncomeProgressByLineInPercent(const LineId&) const override { return 0; }
    std::int32_t GetMilestoneProgressInPercent(const LineId&) const override { return 0; }
    std::int32_t GetPassengerUsedInLine(const LineId&) const override { return 0; }
    std::int32_t GetActiveLinesCount() const override { return 0; }
};

// Records the seen marks, the offers seen per recurrence and the warning day.
struct ClientStorage final : Game::Model::ClientStorageData::IClientStorageDataModel {
    std::vector<std::string> seenBuildings, seenFactories;
    // Each entry joins the offer id and its recurrence: offer "a" in recurrence 2 is "a___2". An
    // offer seen in recurrence 1 therefore counts as unseen when it returns in recurrence 2.
    std::set<std::string> seenOffers;
    System::DateTime warningDay;
    // Must be set before the warning day is stored, since calling an empty function throws. The
    // fixture points it at its own time value.
    std::function<System::DateTime()> serverTime;
    mutable std::vector<double> warningDayAsked;

    bool IsLocomotiveSeen(const LocomotiveId&) const override { return false; }
    void SetLocomotiveSeen(const LocomotiveId&) override {}
    bool IsPassengerTrainSeen(const PassengerTrainId&) const override { return false; }
    void SetPassengerTrainSeen(const PassengerTrainId&) override {}
    bool IsRegionSeen(const RegionId&) const override { return false; }
    void SetRegionSeen(const RegionId&) override {}
    bool IsRegionLocationSeen(const LocationId&) const override { return false; }
    void SetRegionLocationSeen(const LocationId&) override {}
    bool IsSpecialOfferSeen(const SpecialOfferId& id, std::int32_t recurrence) const override {
        return seenOffers.contains(id.Id() + "___" + std::to_string(recurrence));
    }
    void SetSpecialOfferSeen(const SpecialOfferId& id, std::int32_t recurrence) override {
        seenOffers.insert(id.Id() + "___" + std::to_string(recurrence));
    }
    // The mark is not kept: the setter below does nothing, so this stays false afterwards. The
    // other paired marks here that record nothing behave alike.
    bool IsSpecialOfferExpireSoonSeen(const SpecialOfferId&, std::int32_t) const override { return false; }
    void SetSpecialOfferExpireSoonSeen(const SpecialOfferId&, std::int32_t) override {}
    bool IsPassengerAutomationLineSeen(const PassengerAutomationLineId&) const override { return false; }
    void SetPassengerAutomationLineSeen(const PassengerAutomationLineId&) override {}
    bool IsPassengerAutomationIncomeClaimSeen() const override { return false; }
    void SetPassengerAutomationIncomeClaimSeen() override {}
    bool IsTrainYardBuildingUpgradeSeen(const TrainYardBuildingId&, std::int32_t) const override { return false; }
    void SetTrainYardBuildingUpgradeSeen(const TrainYardBuildingId&, std::int32_t) override {}
    bool IsTrainYardBuildingSeen(const TrainYardBuildingId&) const override { return false; }
    // The call is written down, duplicates included, but the query above still answers false. A
    // test can check that the mark was made, though not that later code sees it.
    void SetTrainYardBuildingSeen(const TrainYardBuildingId& id) override { seenBuildings.push_back(id.Id()); }
    bool IsFactoryBuildingUpgradeSeen(const FactoryId&, const FactoryLevelId&) const override { return false; }
    void SetFactoryBuildingUpgradeSeen(const FactoryId&, const FactoryLevelId&) override {}
    bool IsFactoryBuildingSeen(const FactoryId&) const override { return false; }
    void SetFactoryBuildingSeen(const FactoryId& id) override { seenFactories.push_back(id.Id()); }
    bool IsCargoAutomationLineSeen(const CargoAutomationLineId&) const override { return false; }
    void SetCargoAutomationLineSeen(const CargoAutomationLineId&) override {}
    bool IsCargoAutomationLineIncomeClaimSeen(const CargoAutomationLineId&) const override { return false; }
    void SetCargoAutomationLineIncomeClaimSeen(const CargoAutomationLineId&) override {}
    bool IsHintSet(std::string_view) const override { return false; }
    std::int32_t GetHint(std::string_view) const override { return 0; }
    void SetHint(std::string_view, std::int32_t) override {}
    bool IsSettingSet(std::string_view) const override { return false; }
    // No setting is stored, so the caller gets its own default back, and the setters below change
    // nothing.
    bool GetBoolSetting(std::string_view, bool defaultValue) const override { return defaultValue; }
    std::int32_t GetIntSetting(std::string_view, std::int32_t defaultValue) const override { return defaultValue; }
    void SetSetting(std::string_view, bool) override {}
    void SetSetting(std::string_view, std::int32_t) override {}
    // Only the day is kept: with the fixture's time at noon, the stored value is midnight of that
    // day. Two warnings on the same day therefore store the same value.
    void SetShitDeviceDateTime() override { warningDay = serverTime().Date(); }
    // Each query is noted with the simulated time, which lets a test check when the code asks and
    // whether it asks again. Until something is stored, the answer is a default date.
    System::DateTime GetShitDeviceDateTime() const override {
        warningDayAsked.push_back(Engine::Time::RealtimeSinceStartup());
        return warningDay;
    }
};

// Stock by material id; a material without stock has none.
struct Warehouse final : Game::Model::Testing::WarehouseViewDefaults {
    std::map<std::string, std::int32_t> stock;
    // There is room for any material, so a full warehouse cannot be tested through this one.
    bool CanAdd(const Game::Model::ValueObjects::Material&, bool) const override { return true; }
    // A zero amount is enough even for a material without stock. Otherwise the stock must reach
    // the amount: with 30 in stock, 30 passes and 31 does not, and a missing material fails.
    bool HasEnough(const Game::Model::ValueObjects::Material& m) const override {
        const auto found = stock.find(m.DefinitionId.Id());
        return m.Amount == 0 || (found != stock.end() && found->second >= m.Amount);
    }
    // The list form does not look at the stock and says no even to an empty list. Code that should
    // see the stock has to ask for single materials.
    bool HasEnough(const std::vector<Game::Model::ValueObjects::Item>&) const override { return false; }
    std::int32_t GetAmount(const Ids::MaterialId& id) const override {
        const auto found = stock.find(id.Id());
        return found == stock.end() ? 0 : found->second;
    }
    // Both flags are written on each call, so a caller may pass them uninitialised. The amount
    // comes back unchanged, as without any reduction.
    std::int32_t ApplyMoneyReduction(std::int32_t amount, bool& isReduced, bool& isMax) const override {
        isReduced = isMax = false;
        return amount;
    }
};

// The year is fixed, so era changes cannot be played through this class; the remaining era queries
// fall back to the base defaults.
struct Era final : Game::Model::Testing::EraViewDefaults {
    Ids::EraYearId GetCurrentEraYear() const override { return Ids::EraYearId("1930"); }
};

// Open jobs by id; their types are those of the definitions file's job rows.
struct Jobs final : Game::Model::Job::IJobModel {
    using JobData = Game::Model::Job::JobData;
    // Decides which jobs exist. Removing an id makes the next lookup give null.
    std::set<std::string> open;
    const JobData* GetJobData(const Ids::JobId& id) const override {
        // The empty id is turned away first, so it gives null even if an empty string were in the
        // set.
        if (!id || !open.contains(id.Id())) return nullptr;
        // The record is made on the first request and reused after that. Map entries do not move
        // when others are added, so a pointer returned earlier stays valid while more jobs are
        // looked up.
        JobData& record = records[id.Id()];
        record.DefinitionId = id;
        return &record;
    }
    // Stays empty even when jobs are open; they can be reached by id alone. The member list exists
    // because the method returns a reference and needs an object that outlives the call.
    const std::vector<JobData>& GetJobs() const override { return none; }
    std::vector<JobData> GetJobsInEra(const Ids::EraId&) const override { return {}; }
    std::vector<JobData> GetJobsInRegion(const Ids::RegionId&) const override { return {}; }
    std::vector<JobData> GetJobsInLocation(const Ids::LocationId&) const override { return {}; }
    std::vector<JobData> GetJobsInLocations(const std::unordered_set<Ids::LocationId>&) const override { return {}; }
    const JobData* GetRawMaterialJobData(const Ids::MaterialId&) const override { return nullptr; }
    bool SortJobsByTypeThenOrder(const JobData&, const JobData&) const override { return false; }

private:
    mutable std::map<std::string, JobData> records;
    std::vector<JobData> none;
};

struct Routes final : Game::Model::TrainRoute::ITrainRouteModel {
    using TrainRouteData = Game::Model::TrainRoute::TrainRouteData;
    // Maps a job id to the train that is on it. A job without an entry has no route.
    std::map<std::string, Ids::TrainReference> byJob;
    // One price for any train at any time, 30 fuel unless a test changes it, so an expected cost
    // does not depend on the remaining travel time.
    Game::Model::ValueObjects::Material price{Ids::MaterialId("fuel"), 30};
    Game::Model::ValueObjects::Material CalculateTrainSpeedUpCost(const Ids::LocomotiveReferenceId&,
                                                                  System::DateTime) const override {
        return price;
    }
    Game::Model::ValueObjects::Material CalculateTrainSpeedUpCost(const Ids::PassengerTrainReferenceId&,
                                                                  System::DateTime) const override {
        return price;
    }
    // The train and the job id are written into the record again on each call, so a test may give
    // the job another train and an earlier pointer shows it after the next lookup. Its other
    // fields keep their defaults.
    const TrainRouteData* GetTrainRouteByJobId(const Ids::JobId& id) const override {
        const auto found = byJob.find(id.Id());
        if (found == byJob.end()) return nullptr;
        TrainRouteData& record = records[id.Id()];
        record.TrainReference = found->second;
        record.JobDefinitionId = id;
        return &record;
    }
    const TrainRouteData* GetTrainRouteByTrainReference(const Ids::LocomotiveReferenceId&) const override {
        return nullptr;
    }
    const TrainRouteData* GetTrainRouteByTrainReference(const Ids::PassengerTrainReferenceId&) const override {
        return nullptr;
    }
    void AddTrainRoute(const TrainRouteData&) override {}
    bool TrainIsAtTheStation(const Ids::LocomotiveReferenceId&) const override { return false; }
    bool TrainIsAtTheStation(const Ids::PassengerTrainReferenceId&) const override { return false; }
    bool TrainIsInUse(const Ids::LocomotiveReferenceId&) const override { return false; }
    bool TrainIsInUse(const Ids::PassengerTrainReferenceId&) const override { return false; }
    // Does not consult byJob: it says no even for a job that has a route above.
    bool IsAnyTrainOnJob(const Ids::JobId&) const override { return false; }
    bool TrainIsLoading(const Ids::LocomotiveReferenceId&) const override { return false; }
    bool TrainIsLoading(const Ids::PassengerTrainReferenceId&) const override { return false; }
    void RemoveTrainRoute(const Ids::PassengerTrainReferenceId&) override {}
    void RemoveTrainRoute(const Ids::LocomotiveReferenceId&) override {}
    bool IsAnyPassengerTrainOnRoute() const override { return false; }
    bool IsAnyLocomotiveOnRoute() const override { return false; }
    std::vector<TrainRouteData> GetTrainRoutesInRegion(const Ids::RegionId&) const override { return {}; }
    const std::vector<TrainRouteData>& GetTrainRoutes() const override { return none; }

private:
    mutable std::map<std::string, TrainRouteData> records;
    std::vector<TrainRouteData> none;
};

// Every owned train has the fixture's first stat row.
struct RollingStock final : Game::Model::Locomotive::ILocomotiveModel,
                            Game::Model::PassengerTrain::IPassengerTrainModel,
                            Game::Model::CargoCrane::ICargoCraneModel {
    std::set<std::string> owned;
    // Maps a locomotive reference to the id of the cargo rail it stands on. The rail lookup and
    // the unload point query both read it, so one entry sets both answers.
    std::map<std::string, std::string> cargoRails;
    using LocomotiveData = Game::Model::Locomotive::LocomotiveData;
    using LocomotiveList = std::vector<LocomotiveData>;
    using TrainConditions = std::vector<::Definitions::TrainCondition>;
    using StatDefinition = ::Definitions::LocomotiveStatDefinition;
    // The pointer leads into a map whose entries stay in place, so it remains valid while other
    // locomotives are looked up. The reference and the stat id are set again on each call.
    const LocomotiveData* GetLocomotiveData(const Ids::LocomotiveReferenceId& r) const override {
        if (!owned.contains(r.Id())) return nullptr;
        LocomotiveData& record = locomotives[r.Id()];
        record.Reference = r;
        record.StatDefinitionId = Ids::LocomotiveStatId("stat_era_1_1");
        return &record;
    }
    // The lists stay empty whatever is owned. Code that walks them finds no locomotive, while a
    // lookup by reference does.
    const LocomotiveList& GetLocomotives() const override { return noLocomotives; }
    LocomotiveList GetLocomotivesToDispatchAndIncludeEnRoute(const TrainConditions*) const override { return {}; }
    LocomotiveList GetLocomotivesToDispatch(const TrainConditions*) const override { return {}; }
    const LocomotiveData* GetLocomotiveDataByLocomotiveId(const Ids::LocomotiveId&) const override { return nullptr; }
    std::vector<std::string> GetNamesOfOwnedLocomotives() const override { return {}; }
    bool IsTrain(const LocomotiveData&) const override { return false; }
    std::int32_t CalculateLocomotiveMaxDurabilityForNextLevel(const Ids::LocomotiveReferenceId&) const override {
        return 0;
    }
    double GetTravelTimeInSeconds(std::int32_t, const Ids::LocomotiveReferenceId&) const override { return 0; }
    std::int32_t GetTravelTimeInSeconds(std::int32_t, std::int32_t) const override { return 0; }
    std::int32_t GetLocomotivePower(const Ids::LocomotiveReferenceId&) const override { return 0; }
    LocomotiveList GetLocomotivesInUse() const override { return {}; }
    const Game::Model::ValueObjects::IPrice* GetStatUpgradePricePower(const StatDefinition&,
                                                                      std::int32_t) const override {
        return nullptr;
    }
    std::shared_ptr<const ::Definitions::LocomotiveUpgradePriceDefinition> GetStatUpgradeDefinition(
        const StatDefinition&, std::int32_t) const override {
        return nullptr;
    }
    std::int32_t GetAdvancedWagonsCountUsedInAllLocomotives(const Ids::WagonId&) const override { return 0; }
    std::int32_t GetTimeToFullyRegenerateDurability(const Ids::LocomotiveReferenceId&) const override { return 0; }
    std::int32_t GetTimeToRegenerateToDurability(const Ids::LocomotiveReferenceId&, std::int32_t) const override {
        return 0;
    }
    bool CanUpgradeLocomotive(const Ids::LocomotiveReferenceId&) const override { return false; }
    bool DidTrainCompleteJob(const Ids::LocomotiveReferenceId&, const Ids::JobId&) const override { return false; }
    bool HasLevelToUpgradeAdvancedStat(std::int32_t, const StatDefinition&) const override { return false; }
    bool IsLocomotiveRegeneratingDurability(const LocomotiveData&) const override { return false; }
    bool OwnsLocomotive(const Ids::LocomotiveId&) const override { return false; }
    // The model resolves no stat rows. Code that needs one has to take the stat id from
    // GetLocomotiveData and look it up in the real definitions.
    std::shared_ptr<const StatDefinition> GetLocomotiveStatDefinition(
        const Ids::LocomotiveReferenceId&) const override {
        return nullptr;
    }
    std::shared_ptr<const StatDefinition> GetLocomotiveStatDefinition(const Ids::EraId&, std::int32_t) const override {
        return nullptr;
    }
    std::shared_ptr<const StatDefinition> GetLocomotiveStatDefinition(const Ids::LocomotiveId&,
                                                                      std::int32_t) const override {
        return nullptr;
    }
    std::shared_ptr<const ::Definitions::LocomotiveDefinition> GetLocomotiveDefinitionByReference(
        std::string_view) const override {
        return nullptr;
    }
    LocomotiveList GetLocomotivesReceivedInEra(const Ids::EraId*) const override { return {}; }
    Ids::PassengerTrainId GetPassengerTrainDefinitionId(const Ids::PassengerTrainReferenceId&) const override {
        return {};
    }
    std::int32_t GetPassengerTrainFuelEfficiency(const Ids::PassengerTrainReferenceId&) const override { return 0; }
    // Returned by value, unlike the locomotive record, so the caller holds a snapshot and a later
    // change of passengerStat shows up in the next call. All owned passenger trains share that one
    // stat id, which a test sets beforehand.
    std::optional<Game::Model::Train::PassengerTrainSessionData::PassengerTrainData> GetPassengerTrainData(
        const Ids::PassengerTrainReferenceId& r) const override {
        if (!owned.contains(r.Id())) return std::nullopt;
        Game::Model::Train::PassengerTrainSessionData::PassengerTrainData data;
        data.StatDefinitionId = Ids::PassengerTrainStatId(passengerStat);
        return data;
    }
    bool OwnsPassengerTrainId(const Ids::PassengerTrainId&) const override { return false; }
    std::vector<Game::Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData> GetPassengerTrainsInUse()
        const override {
        return {};
    }
    const std::vector<Game::Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData>& GetPassengerTrains()
        const override {
        return noPassengerTrains;
    }
    std::vector<Game::Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData> noPassengerTrains;
    std::shared_ptr<const Definitions::PassengerTrainStatDefinition> GetPassengerTrainStatDefinition(
        const Game::Model::Identifiers::EraId&, std::int32_t) const override {
        return nullptr;
    }
    int GetMaxAvailableCraneRails() const override { return 0; }
    int GetMaxAvailableMainRails() const override { return 0; }
    int GetCraneRailCount() const override { return 0; }
    bool CreateCraneRail(const std::string&) override { return false; }
    std::optional<Ids::RailId> GetCraneRail(const std::string&) const override { return std::nullopt; }
    std::shared_ptr<const Game::Model::CargoCrane::CargoCraneRailData> GetCraneRailData(
        const Ids::RailId&) const override {
        return nullptr;
    }
    const std::vector<std::shared_ptr<Game::Model::CargoCrane::CargoCraneRailData>>& GetCraneRails() const override {
        return noCraneRails;
    }
    std::shared_ptr<const Game::Model::CargoCrane::CargoCraneRailData> GetCargoRailDataByReferenceId(
        const Game::Model::Identifiers::LocomotiveReferenceId&) const override {
        return nullptr;
    }
    // Built from Level, so the id and the number cannot disagree.
    Game::Model::Identifiers::CargoCraneLevelId GetCurrentCraneLevelId() const override {
        return Game::Model::Identifiers::CargoCraneLevelId(Level());
    }
    int GetTotalManipulationTimeWithTrain(int) const override { return 0; }
    float GetTotalManipulationTimeWithTrain(const ::Definitions::CargoCraneLevelDefinition&, int) const override {
        return 0;
    }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    // Derived from the rail lookup: a locomotive is on an unload point exactly when cargoRails has
    // an entry for it.
    bool IsLocomotiveOnUnloadPoint(const Game::Model::Identifiers::LocomotiveReferenceId& r) const override {
        return GetCargoRailIdByReferenceId(r).has_value();
    }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    LevelRow LevelDefinition() const override { return nullptr; }
    LevelRow NextLevelDefinition() const override { return nullptr; }
    bool IsAutoDetachEnabled() const override { return false; }
    bool HasAnotherLevel() const override { return false; }
    float GetPeronLenght() const override { return 0; }
    int GetMaxWagonCountOnPeron(const Game::Model::Identifiers::LocomotiveReferenceId&) const override { return 0; }
    int GetMaxWagonCountOnPeron(const std::vector<Game::Model::WagonDepot::WagonData>*,
                                const ::Definitions::WagonDefinition&) const override {
        return 0;
    }
    std::vector<std::shared_ptr<Game::Model::CargoCrane::CargoCraneRailData>> noCraneRails;
    int Level() const override { return 1; }
    std::optional<Ids::RailId> GetCargoRailIdByReferenceId(const Ids::LocomotiveReferenceId& r) const override {
        const auto found = cargoRails.find(r.Id());
        // No rail is an empty optional and not an empty id, so the caller can test for it
        // directly.
        if (found == cargoRails.end()) return std::nullopt;
        return Ids::RailId(found->second);
    }
    std::string passengerStat;

private:
    mutable std::map<std::string, LocomotiveData> locomotives;
    LocomotiveList noLocomotives;
};

// The passenger station's rails, a train on one by its reference.
struct PassengerPlatforms final : Game::Model::Testing::PassengerStationViewDefaults {
    std::map<std::string, std::string> passengerRails;
    // The rail counts stay 0 whatever passengerRails holds, so occupying a rail does not make one
    // available.
    int GetMaxAvailablePassengerRails() const override { return 0; }
    int GetPassengerRailCount() const override { return 0; }
    bool CreatePassengerRail(const std::string&) override { return false; }
    std::optional<Ids::RailId> GetPassengerRail(const std::string&) const override { return std::nullopt; }
    // The passenger side of RollingStock's cargo rail lookup: a train without an entry stands on
    // no rail.
    std::optional<Ids::RailId> GetPassengerRailIdByReference(const Ids::PassengerTrainReferenceId& r) const override {
        const auto found = passengerRails.find(r.Id());
        if (found == passengerRails.end()) return std::nullopt;
        return Ids::RailId(found->second);
    }
    std::shared_ptr<const Game::Model::PassengerStation::PassengerStationRailData> GetPassengerRailDataById(
        const Ids::RailId&) const override {
        return nullptr;
    }
    int GetTotalManipulationTimeWithTrain(int) const override { return 0; }
};

struct Gifts final : Game::Model::Gifts::IGiftsModel {
    // At most one gift exists. Handing it out does not use it up, so a test that plays a claimed
    // gift clears or replaces this field itself.
    std::optional<Game::Model::Gifts::GiftData> first;
    mutable std::vector<double> asked;
    std::optional<Game::Model::Gifts::GiftData> GetGiftData(const Ids::GiftReferenceId& id) const override {
        // The optional is tested before its reference is read, since reading an empty one is
        // undefined. An id other than the gift's gives nothing.
        if (first && first->Reference == id) return first;
        return std::nullopt;
    }
    // Notes the simulated time of each query, so a test can check how often the code polls for
    // gifts; the lookup by id is not noted.
    std::optional<Game::Model::Gifts::GiftData> GetFirstGiftData() const override {
        asked.push_back(Engine::Time::RealtimeSinceStartup());
        return first;
    }
};

// Offers built straight from rows made here; every lookup but the available list answers nothing.
struct Offers final : Game::Model::SpecialOffer::ISpecialOfferModel {
    using SpecialOfferData = Game::Model::SpecialOffer::SpecialOfferData;
    std::vector<SpecialOfferData> available;
    mutable std::vector<double> asked;
    // A live offer with the placement "Fullscreen" or "Instore".
    void Add(std::string id, bool isPopup, bool forceAtStart, bool fullScreen, int priority, int recurrence = 1) {
        auto row = std::make_shared<::Definitions::SpecialOfferDefinition>();
        row->IdRaw = id;
        row->IsPopup = isPopup;
        row->IsForcePopupAtSessionStart = forceAtStart;
        row->Placement = fullScreen ? "Fullscreen" : "Instore";
        row->Priority = priority;
        auto session = std::make_shared<Game::Model::SpecialOffer::SpecialOfferSessionData>();
        // The id is moved here as its last use. The row took its copy earlier, and swapping the
        // two would leave the row with an unspecified id.
        session->DefinitionId = Ids::SpecialOfferId(std::move(id));
        session->Recurrence = recurrence;
        available.emplace_back(session, row, std::vector<Game::Model::SpecialOffer::SpecialOfferPackData>{});
    }
    // Adds to the caller's list without clearing it, in the order of the Add calls and not by
    // priority, so sorting is left to the caller. The time is ignored, and an offer does not run
    // out until a test removes it.
    void GetAvailableSpecialOffers(std::vector<SpecialOfferData>& offers, System::DateTime) const override {
        asked.push_back(Engine::Time::RealtimeSinceStartup());
        offers.insert(offers.end(), available.begin(), available.end());
    }
    const SpecialOfferData* TryGetSpecialOfferByPackId(const Ids::SpecialOfferPackId&) const override {
        return nullptr;
    }
    const Game::Model::SpecialOffer::SpecialOfferPackData* TryGetSpecialOfferPack(
        const Ids::SpecialOfferPackId&) const override {
        return nullptr;
    }
    std::vector<SpecialOfferData> GetValidFullScreenSpecialOffers() const override { return {}; }
    std::vector<SpecialOfferData> GetValidFullScreenSpecialOffersWithLocomotive() const override { return {}; }
    std::vector<SpecialOfferData> GetValidShopSpecialOffers() const override { return {}; }
    const SpecialOfferData* GetOffer(const Ids::SpecialOfferId&) const override { return nullptr; }
    bool OfferContainsLocomotive(const Ids::SpecialOfferId&) const override { return false; }
    void GetSpecialOffers(std::vector<SpecialOfferData>&,
                          const std::function<bool(const SpecialOfferData&)>&) const override {}
};

// Every stand-in wired into one PresentationServices on the engine's simulated clock.
class PresentationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The definitions are read afresh for each test, so nothing one test does to them carries
        // over to the next.
        definitions = std::make_unique<::Definitions::GameDefinitions>("1", CORVALE_FIXTURE_DEFINITIONS);
        navigator.screens = &screens;
        navigator.popups = &popups;
        // Reads now when it is called and not when it is set up, so a test that assigns now moves
        // the client storage and the server time below together.
        clientStorage.serverTime = [this] { return now; };
        // From here on the services get plain addresses of the fixture's members. Nothing is
        // handed over, and code built on s must not outlive the fixture.
        s.EventAggregator = &bus;
        s.Scheduler = &scheduler;
        s.CommandProcessor = &commands;
        s.Definitions = definitions.get();
        s.ServerTime = [this] { return now; };
        s.NewPopups = &popups;
        s.Localization = &localization;
        s.Notifications = &notifications;
        s.ScreenManager = &screens;
        s.ScreenNavigatorManager = &navigator;
        // One object fills these four slots, so a flag set on flags reaches the camera, tutorial,
        // splines and low-memory queries alike.
        s.CameraManager = &flags;
        s.TutorialManager = &flags;
        s.SplinesManager = &flags;
        s.LowMemoryManager = &flags;
        s.TrainBuilderManager = &trainBuilder;
        s.IndustrialZoneManager = &industrialZone;
        s.CollectManager = &collect;
        s.AutoPopupManager = &factoryPopups;
        // The pointer converts to the manager side of the object; code gets the station side by
        // calling Station, which can be null.
        s.TrainyardManager = &station;
        s.ShopCategories = &shopCategories;
        s.WarehouseBuilding = &warehouseBuilding;
        s.LocomotiveDepotBuilding = &locoDepotBuilding;
        s.WagonDepotBuilding = &wagonDepotBuilding;
        s.FuelStationBuilding = &fuelStationBuilding;
        s.CargoCraneBuilding = &cargoCraneBuilding;
        s.SupplyDepotBuilding = &supplyDepotBuilding;
        s.PassengerStationBuilding = &passengerStationBuilding;
        // The model and the definitions are the same object, so ownership and level data come from
        // one place in a test.
        s.FactoryModel = &factories;
        s.FactoryDefinitions = &factories;
        s.PassengerAutomationDepotModel = &depotIncome;
        s.ClientStorage = &clientStorage;
        s.WarehouseModel = &warehouse;
        s.EraModel = &era;
        s.JobModel = &jobs;
        s.TrainRouteModel = &routes;
        s.LocomotiveModel = &rollingStock;
        s.PassengerTrainModel = &rollingStock;
        s.CargoCraneModel = &rollingStock;
        s.PassengerStationModel = &passengerStation;
        s.GiftsModel = &gifts;
        s.SpecialOfferModel = &offers;
    }
    void TearDown() override {
        // The scheduler goes first, so no scheduled work is left that could still use the
        // definitions. The base fixture, which owns the engine clock, comes last.
        scheduler.Dispose();
        definitions->Dispose();
        definitions.reset();
        EngineTest::TearDown();
    }

    // Runs the scheduler every eighth of a simulated second (a step that adds up exactly) until
    // `seconds` since start-up.
    void AdvanceTo(double seconds) {
        while (Engine::Time::RealtimeSinceStartup() < seconds) {
            // The clock moves before the tick, so work that falls due at this step already sees
            // the new time.
            Clock().AdvanceRealTime(0.125);
            scheduler.Tick();
        }
    }

public:
    // The server time is separate from the simulated clock: AdvanceTo leaves it alone. A test
    // about offers or days changes it by assignment.
    System::DateTime now = System::DateTime(2026, 5, 4, 12, 0, 0, System::DateTimeKind::Utc);
    std::unique_ptr<::Definitions::GameDefinitions> definitions;
    Quarrowe::Common::EventAggregator bus;
    Quarrowe::Common::UpdateScheduler::Scheduler scheduler;
    RecordingCommandProcessor commands;
    Quarrowe::Common::Popups::RecordingPopupManager popups;
    BracketLocalization localization;
    RecordingNotifications notifications;
    Screens screens;
    Navigator navigator;
    Flags flags;
    TrainBuilder trainBuilder;
    IndustrialZone industrialZone;
    Collect collect;
    FactoryPopups factoryPopups;
    Trainyard station;
    ShopCategories shopCategories;
    // Seven separate objects, so one building can be ready to finish its upgrade while the others
    // stay idle. Factories has a building of its own.
    Building warehouseBuilding, locoDepotBuilding, wagonDepotBuilding, fuelStationBuilding, cargoCraneBuilding,
        supplyDepotBuilding, passengerStationBuilding;
    Factories factories;
    DepotIncome depotIncome;
    ClientStorage clientStorage;
    Warehouse warehouse;
    Era era;
    Jobs jobs;
    Routes routes;
    RollingStock rollingStock;
    PassengerPlatforms passengerStation;
    Gifts gifts;
    Offers offers;
    // Declared last, so it is destroyed before the members it points to.
    Game::Presentation::PresentationServices s;
};

} // namespace PresentationStandIns
