#pragma once
// A whole trainyard station in a scene, over the real rolling-stock models: its rails manager and
// its train managers, with stand-ins for the crane and passenger station (whose rails a test holds
// for a train), a command processor that records every command and plays the reserve-rail commands
// on those stand-ins, and the application's scheduler for the periodic checks.
//
// The yard: three parallel cargo lines (z = 0, 20, 40), each "start_N" at x = 0, "unload_N" (rail
// N) at x = 100, "teleport_N" (the unload point's connected wagon teleport) at x = 140 and "end_N"
// at x = 200, with the locomotive despawn point "despawn" at x = 170 on the first line; and one
// passenger line (z = 60): "pstart" at 0, "punload" (rail 1) at 100, its connected "pdespawn" at
// 150 and "pend" at 200; and two locomotive depot rails (z = 80, 100), "depot_entry_N" at 0 and
// "depot_end_N" (rail N, connected to its entry) at 120. The wagon depot: a gate line (z = 140)
// with "wgate" at x = 0 and "wdespawn" at 50 up to a junction at x = 100, where three branches
// start: the checkpoint branch (down to z = 120, then on to x = 200) with "wcheck" at x = 150 and
// its connected "wcheck_end" at 190; parking rail 1 (up to z = 160, then on) and parking rail 2
// (straight on at z = 140), each with "wrail_entry_N" at x = 120 and the stop "wrail_N" (connected
// to its entry) at 190. The entries and "wcheck_end" are end points: a train that reaches one as
// its last point is at the end of its path.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Model/PassengerStationViewDefaults.h"
#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneCommands.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneRailData.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/PassengerStation/IPassengerStationModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationRailData.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardFixture.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"

namespace TrainyardTests {

using Game::Model::Identifiers::RailId;

// The crane's rails by id, each held by the train a test or a reserve command puts on it.
struct CraneRails final : Game::Model::CargoCrane::ICargoCraneModel {
    using RailData = Game::Model::CargoCrane::CargoCraneRailData;
    std::function<System::DateTime()> now;
    int level = 9, craneRails = 3, wagonsOnPlatform = 2, mainRails = 0;
    std::vector<std::shared_ptr<RailData>> data;

    // Holds the rail for the locomotive until further notice.
    void Hold(const std::string& railId, const std::string& locomotive) {
        for (const auto& rail : data) {
            if (rail->Id.Id() != railId) continue;
            rail->Train = Game::Model::CargoCrane::CargoCraneTrainData{Ids::LocomotiveReferenceId(locomotive), {}, {}};
            rail->AvailableFrom = System::DateTime(2999, 12, 31, 0, 0, 0, System::DateTimeKind::Utc);
        }
    }
    const RailData* HeldFor(const Ids::LocomotiveReferenceId& reference) const {
        for (const auto& rail : data) {
            if (rail->Train && rail->Train->LocomotiveReference == reference && rail->AvailableFrom > now())
                return rail.get();
        }
        return nullptr;
    }

    const std::vector<std::shared_ptr<RailData>>& GetCraneRails() const override { return data; }
    int GetMaxAvailableCraneRails() const override { return craneRails; }
    int GetMaxAvailableMainRails() const override { return mainRails; }
    int GetCraneRailCount() const override { return static_cast<int>(data.size()); }
    bool CreateCraneRail(const std::string& id) override {
        if (GetCraneRail(id)) return false;
        data.push_back(std::make_shared<RailData>());
        data.back()->Id = RailId(id);
        return true;
    }
    std::optional<RailId> GetCraneRail(const std::string& id) const override {
        for (const auto& rail : data) {
            if (rail->Id.Id() == id) return rail->Id;
        }
        return std::nullopt;
    }
    std::optional<RailId> GetCargoRailIdByReferenceId(const Ids::LocomotiveReferenceId& reference) const override {
        const RailData* rail = HeldFor(reference);
        return rail != nullptr ? std::optional<RailId>(rail->Id) : std::nullopt;
    }
    std::shared_ptr<const RailData> GetCargoRailDataByReferenceId(const Ids::LocomotiveReferenceId&) const override {
        return nullptr;
    }
    Ids::CargoCraneLevelId GetCurrentCraneLevelId() const override { return Ids::CargoCraneLevelId(level); }
    int Level() const override { return level; }
    std::shared_ptr<const RailData> GetCraneRailData(const RailId& id) const override {
        for (const auto& rail : data) {
            if (rail->Id == id) return rail;
        }
        return nullptr;
    }
    int GetTotalManipulationTimeWithTrain(int) const override { return 10; }
    float GetTotalManipulationTimeWithTrain(const ::Definitions::CargoCraneLevelDefinition&, int) const override {
        return 10.0f;
    }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    bool IsLocomotiveOnUnloadPoint(const Ids::LocomotiveReferenceId& reference) const override {
        return HeldFor(reference) != nullptr;
    }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    LevelRow LevelDefinition() const override { return nullptr; }
    LevelRow NextLevelDefinition() const override { return nullptr; }
    bool IsAutoDetachEnabled() const override { return false; }
    bool HasAnotherLevel() const override { return false; }
    float GetPeronLenght() const override { return 0; }
    int GetMaxWagonCountOnPeron(const Ids::LocomotiveReferenceId&) const override { return wagonsOnPlatform; }
    int GetMaxWagonCountOnPeron(const std::vector<Game::Model::WagonDepot::WagonData>*,
                                const ::Definitions::WagonDefinition&) const override {
        return wagonsOnPlatform;
    }
};

// The passenger station's rails by id, each naming the passenger train a test or a command puts on it.
struct PassengerRails final : Game::Model::Testing::PassengerStationViewDefaults {
    using RailData = Game::Model::PassengerStation::PassengerStationRailData;
    int max = 1;
    std::vector<std::shared_ptr<RailData>> data;

    void Hold(const std::string& railId, const std::string& passengerTrain) {
        for (const auto& rail : data) {
            if (rail->Id.Id() != railId) continue;
            rail->Train = Game::Model::PassengerStation::PassengerTrainRailData{};
            rail->Train->PassengerTrainReference = Ids::PassengerTrainReferenceId(passengerTrain);
            rail->AvailableFrom = System::DateTime(2999, 12, 31, 0, 0, 0, System::DateTimeKind::Utc);
        }
    }
    void Release(const std::string& passengerTrain) {
        for (const auto& rail : data) {
            if (rail->Train && rail->Train->PassengerTrainReference.Id() == passengerTrain) rail->Train.reset();
        }
    }
    int GetMaxAvailablePassengerRails() const override { return max; }
    int GetPassengerRailCount() const override { return static_cast<int>(data.size()); }
    bool CreatePassengerRail(const std::string& id) override {
        if (GetPassengerRail(id)) return false;
        data.push_back(std::make_shared<RailData>());
        data.back()->Id = RailId(id);
        return true;
    }
    std::optional<RailId> GetPassengerRail(const std::string& id) const override {
        for (const auto& rail : data) {
            if (rail->Id.Id() == id) return rail->Id;
        }
        return std::nullopt;
    }
    std::optional<RailId> GetPassengerRailIdByReference(
        const Ids::PassengerTrainReferenceId& reference) const override {
        for (const auto& rail : data) {
            if (rail->Train && rail->Train->PassengerTrainReference == reference) return rail->Id;
        }
        return std::nullopt;
    }
    std::shared_ptr<const RailData> GetPassengerRailDataById(const RailId& id) const override {
        for (const auto& rail : data) {
            if (rail->Id == id) return rail;
        }
        return nullptr;
    }
    std::int32_t GetTotalManipulationTimeWithTrain(std::int32_t) const override { return 10; }
};

struct NoFuelStation final : Game::Model::FuelStation::IFuelStationModel {
    int Level() const override { return 0; }
    int StationTotalCapacity() const override { return 0; }
    int StationAvailableCapacity() const override { return 0; }
    int WarehouseStoredFuel() const override { return 0; }
    int WarehouseTotalCapacity() const override { return 0; }
    LevelRow LevelDefinition() const override { return nullptr; }
    LevelRow NextLevelDefinition() const override { return nullptr; }
    System::DateTime NextRefuelAt() const override { return {}; }
    System::TimeSpan TimeLeftToNextRefuel() const override { return {}; }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    bool TrainShouldLeaveFuelStation() const override { return false; }
    void SetTrainLeftFuelStation() override {}
    float GetSecondsToFullRefuel() const override { return -1; }
    float GetRefuelIntervalDuration() const override { return 0; }
    bool HasAnotherLevel() const override { return false; }
    int GetWagonCount() const override { return 0; }
    bool StationCapacityIsFull() const override { return false; }
};

// Records each command as "wire-less name rail reference" and plays the reserve-rail commands on
// the stand-ins, as the real commands do on the models.
class StationCommands final : public Quarrowe::Common::CommandProcessor<> {
public:
    CraneRails* crane = nullptr;
    PassengerRails* passengers = nullptr;
    std::vector<std::string> lines;

    void InitializeCommands() override {}
    Quarrowe::Common::ValidationResult Validate(const Quarrowe::Common::CommandInput&) override {
        return Quarrowe::Common::ValidationResult(0);
    }
    void Process(const Quarrowe::Common::CommandInput& input) override {
        if (const auto* reserve = input.TryGet<Game::Model::CargoCrane::CargoCraneReserveRailInput>()) {
            lines.push_back("CargoCrane:ReserveRail " + reserve->RailId.Id() + " " + reserve->LocomotiveReference.Id());
            if (crane != nullptr) crane->Hold(reserve->RailId.Id(), reserve->LocomotiveReference.Id());
            if (auto* point = reserve->RailPoint.Point()) point->SetIsReserved(true);
            return;
        }
        if (const auto* reserve = input.TryGet<Game::Model::PassengerStation::PassengerStationReserveRailInput>()) {
            lines.push_back("PassengerStation:ReserveRail " + reserve->RailId.Id() + " " +
                            reserve->PassengerTrainReference.Id());
            if (passengers != nullptr) passengers->Hold(reserve->RailId.Id(), reserve->PassengerTrainReference.Id());
            if (auto* point = reserve->RailPoint.Point()) point->SetIsReserved(true);
            return;
        }
        lines.push_back(std::string(input.Type()->Name));
    }
};

class TrainyardStationTest : public TrainyardTest {
protected:
    void SetUp() override {
        TrainyardTest::SetUp();
        for (const char* asset : {"hopper_basic_1_asset", "hopper_large_asset"}) {
            Engine::Templates::Register(
                asset, [](Engine::SceneObject& root) { root.AddComponent<VehicleView>()->cargo = true; });
        }
        Engine::Templates::Register(Game::Presentation::Trainyard::TrainyardCargoTrainManager::ShuntingLocomotiveAsset,
                                    [](Engine::SceneObject& root) { root.AddComponent<VehicleView>()->length = 7.0f; });
        crane.now = [this] { return now; };
        commands.crane = &crane;
        commands.passengers = &passengerRails;
    }
    void TearDown() override {
        if (stationObject != nullptr) Engine::Object::Destroy(stationObject);
        TrainyardTest::TearDown();
    }

    // Cargo locomotives "loco_ref_1".. that form trains (a basic wagon level) unless idle, none
    // with a route.
    static std::string Locomotives(int count, bool idle = false) {
        std::string list;
        for (int i = 1; i <= count; ++i) {
            if (i > 1) list += ",";
            list += R"({"DefinitionId": "loco_steam_1", "Reference": "loco_ref_)" + std::to_string(i) +
                    R"(", "Level": 1, "Durability": 10, )" +
                    (idle ? std::string() : std::string(R"("BasicWagonLevelDefinitionId": "hopper_level_1",)")) + R"(
                    "Stats": {"Power": {"Power": 4, "Level": 1}, "Durability": {"Durability": 10, "Level": 1},
                              "Speed": {"Speed": 75, "Level": 1}, "FuelEfficiency": {"FuelEfficiency": 2, "Level": 1}},
                    "Wagons": [], "WagonCapacity": 0, "EraDefinitionId": "era_1", "WasSpedUp": false,
                    "StatDefinitionId": "stat_era_1_1"})";
        }
        return R"({"Locomotives": [)" + list + R"(], "UnassignedLocomotives": []})";
    }
    // Routes of those locomotives that arrive an hour from now: they are away.
    static std::string RoutesAway(int count, System::DateTime now) {
        std::string list;
        for (int i = 1; i <= count; ++i) {
            if (i > 1) list += ",";
            list += R"({"TrainReference": "loco_ref_)" + std::to_string(i) +
                    R"(", "JobDefinitionId": "job_coal_1", "Schedule": {"DepartureAt": ")" + Iso(now) +
                    R"(", "ArrivalAt": ")" + Iso(now + System::TimeSpan::FromHours(1)) + R"("}})";
        }
        return R"({"TrainRoutes": [)" + list + "]}";
    }

    static Game::Model::Trainyard::TrainyardDescription Yard() {
        using T = RailPointTypeEnum;
        using C = Game::Model::Trainyard::RailPointCategoryEnum;
        Game::Model::Trainyard::TrainyardDescription yard;
        const auto line = [&](float z) {
            Game::Model::Trainyard::RailroadScenePath path;
            for (int x = 0; x <= 200; x += 2) path.RailroadPath.emplace_back(static_cast<float>(x), 0.0f, z);
            yard.RailroadScenePaths.push_back(path);
        };
        const auto point = [&](std::string id, T type, C category, std::string railId, float x, float z,
                               std::string connected = {}) {
            Game::Model::Trainyard::RailPointDescription description;
            description.Id = std::move(id);
            description.RailPointType = type;
            description.RailPointCategory = category;
            description.RailId = std::move(railId);
            description.Position = Engine::Vector3(x, 0.0f, z);
            description.ConnectedActionRailPoint = std::move(connected);
            yard.RailPoints.push_back(description);
        };
        for (int n = 1; n <= 3; ++n) {
            const float z = static_cast<float>((n - 1) * 20);
            const std::string rail = std::to_string(n);
            line(z);
            point("start_" + rail, T::Start, C::Cargo, rail, 0.0f, z);
            point("unload_" + rail, T::Unload, C::Cargo, rail, 100.0f, z, "teleport_" + rail);
            point("teleport_" + rail, T::CargoWagonTeleport, C::Utility, "", 140.0f, z);
            point("end_" + rail, T::End, C::Cargo, rail, 200.0f, z);
            yard.StartPoints.push_back("start_" + rail);
            yard.UnloadPoints.push_back("unload_" + rail);
            yard.EndPoints.push_back("end_" + rail);
        }
        point("despawn", T::LocomotiveDespawn, C::Utility, "", 170.0f, 0.0f);
        yard.LocomotiveDespawnPoint = "despawn";
        line(60.0f);
        point("pstart", T::Start, C::Passenger, "1", 0.0f, 60.0f);
        point("punload", T::Unload, C::Passenger, "1", 100.0f, 60.0f, "pdespawn");
        point("pdespawn", T::PassengerTrainDespawn, C::Utility, "", 150.0f, 60.0f);
        point("pend", T::End, C::Passenger, "1", 200.0f, 60.0f);
        // Two locomotive depot rails: the entry at x = 0, the inner end at x = 120.
        for (int n = 1; n <= 2; ++n) {
            const float z = static_cast<float>(60 + n * 20);
            const std::string rail = std::to_string(n);
            line(z);
            point("depot_entry_" + rail, T::RunThrough, C::Cargo, rail, 0.0f, z);
            point("depot_end_" + rail, T::LocomotiveDepotRail, C::Cargo, rail, 120.0f, z, "depot_entry_" + rail);
        }
        // The wagon depot.
        {
            Game::Model::Trainyard::RailroadScenePath gate;
            for (int x = 0; x <= 100; x += 2) gate.RailroadPath.emplace_back(static_cast<float>(x), 0.0f, 140.0f);
            yard.RailroadScenePaths.push_back(gate);
            const auto branch = [&](float z) {
                Game::Model::Trainyard::RailroadScenePath path;
                const int step = z < 140.0f ? -2 : 2;
                for (int zz = 140; zz != static_cast<int>(z); zz += step)
                    path.RailroadPath.emplace_back(100.0f, 0.0f, static_cast<float>(zz));
                for (int x = 100; x <= 200; x += 2) path.RailroadPath.emplace_back(static_cast<float>(x), 0.0f, z);
                yard.RailroadScenePaths.push_back(path);
            };
            branch(120.0f);
            branch(160.0f);
            branch(140.0f);
            point("wgate", T::RunThrough, C::Utility, "", 0.0f, 140.0f);
            point("wdespawn", T::RunThrough, C::Utility, "", 50.0f, 140.0f);
            point("wcheck", T::RunThrough, C::Utility, "", 150.0f, 120.0f, "wcheck_end");
            point("wcheck_end", T::End, C::Utility, "", 190.0f, 120.0f);
            for (int n = 1; n <= 2; ++n) {
                const float z = n == 1 ? 160.0f : 140.0f;
                const std::string rail = std::to_string(n);
                point("wrail_entry_" + rail, T::End, C::Utility, "", 120.0f, z);
                point("wrail_" + rail, T::WagonDepotSplit, C::Utility, "", 190.0f, z, "wrail_entry_" + rail);
            }
        }
        yard.StartPoints.push_back("pstart");
        yard.UnloadPoints.push_back("punload");
        yard.EndPoints.push_back("pend");
        return yard;
    }

    // The services over the loaded models with the stand-ins and the application's scheduler.
    void WireStationServices() {
        WireServices();
        services.Scheduler = app->Scheduler();
        services.CommandProcessor = &commands;
        services.CargoCraneModel = &crane;
        services.TrainCargoModel = &Cargos();
        services.PassengerStationModel = &passengerRails;
    }
    // Creates the station; its train managers come with the next frame, when the scene starts.
    void StartStation() {
        stationObject = Engine::SceneObject::Create("Station");
        stationObject->SetActive(false);
        station = stationObject->AddComponent<Game::Presentation::TrainAI::TrainyardStation>();
        station->SetDescription(Yard());
        station->SetModels(&crane, &passengerRails, &fuel);
        station->SetManagers(&trainyard, &builder);
        station->SetServices(&services);
        stationObject->SetActive(true);
        RunFrame();
    }
    Game::Presentation::Trainyard::TrainyardCargoTrainManager& Cargo() { return *station->CargoTrainManager(); }
    RailPoint* At(const std::string& id) const { return station->Layout()->GetRailPoint(id); }

    // A frame of dt: server time and the clock move, then the station moves its trains and the
    // application ticks its scheduler.
    void Step(float dt = 0.05f) {
        now = now + System::TimeSpan::FromSeconds(dt);
        RunFrame(dt);
        station->OnFrameUpdate(dt, false);
        app->TickUpdate();
    }
    void Seconds(float seconds, float dt = 0.05f) {
        for (float t = 0.0f; t < seconds; t += dt) Step(dt);
    }
    // Steps until the condition holds, at most the seconds given.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 60.0f) {
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    // The rail point ids of the train's path.
    static std::vector<std::string> PathOf(const TrainyardTrain* train) {
        std::vector<std::string> ids;
        if (train == nullptr || train->NavigationManager() == nullptr) return ids;
        for (const RailPoint* point : train->NavigationManager()->RailPoints()) {
            ids.push_back(point != nullptr ? point->SceneObject()->Name() : std::string("-"));
        }
        return ids;
    }
    static std::string ReferenceOf(const TrainyardTrain* train) {
        return train != nullptr && train->LocomotiveReference() ? train->LocomotiveReference()->Id() : std::string("-");
    }
    template <class List>
    static std::vector<std::string> References(const List& trains) {
        std::vector<std::string> references;
        for (const auto& train : trains) references.push_back(ReferenceOf(train.Get()));
        return references;
    }

    CraneRails crane;
    PassengerRails passengerRails;
    NoFuelStation fuel;
    StationCommands commands;
    Engine::SceneObject* stationObject = nullptr;
    Game::Presentation::TrainAI::TrainyardStation* station = nullptr;
};

} // namespace TrainyardTests
