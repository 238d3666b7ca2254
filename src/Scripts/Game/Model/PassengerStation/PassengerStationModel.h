#pragma once
// The passenger station: passengers gather as the warehouse material "passenger", supplied by the
// city every second up to the capacity of the station's level; passenger trains hold its unload
// rails; its level is upgraded on a timer on the server clock and claimed. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/PassengerStationLevelDefinition.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/Trainyard/UpgradableBuildingView.h"
#include "Scripts/Game/Model/PassengerStation/IPassengerStationModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationSessionData.h"

namespace Game::Model::PassengerStation {

// One supply pass: the step between two passengers and what the pass does with the clock.
struct PassengerSupplyStep {
    // floor(3600 / supply + 0.51) seconds; 0 from 7347 an hour on, negative for a negative supply.
    std::int32_t StepSeconds = 0;
    // Passengers to add (0 when none).
    std::int32_t Added = 0;
    // Where the clock goes; none: it stays.
    std::optional<System::DateTime> RegeneratedAt;
};

class PassengerStationModel final : public ModelBase<PassengerStationSessionData>, public IPassengerStationModel {
public:
    QUARROWE_TYPE_NAME(PassengerStationModel, "Game.Model.PassengerStation.PassengerStationModel");
    static constexpr ModelAttribute Model{"passenger_station"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IPassengerStationModel>;
    using LevelRow = std::shared_ptr<const ::Definitions::PassengerStationLevelDefinition>;

    // Reads the level row and starts the one-second supply entry.
    void Init() override;
    // Looks up the next level and schedules the end of an upgrade still running (one that ended
    // while the game was closed raises no end event).
    void PostInit() override;
    void Dispose() override;

    int GetMaxAvailablePassengerRails() const override;
    int GetPassengerRailCount() const override { return static_cast<int>(Data().Rails.size()); }
    bool CreatePassengerRail(const std::string& railId) override;
    std::optional<Identifiers::RailId> GetPassengerRail(const std::string& railId) const override;
    std::optional<Identifiers::RailId> GetPassengerRailIdByReference(
        const Identifiers::PassengerTrainReferenceId& reference) const override;
    std::shared_ptr<const PassengerStationRailData> GetPassengerRailDataById(
        const Identifiers::RailId& railId) const override;

    const PassengerStationSessionData& GetData() const { return Data(); }
    const std::vector<std::shared_ptr<PassengerStationRailData>>& GetPassengerRails() const { return Data().Rails; }
    bool IsTrainAtUnloadPoint(const Identifiers::PassengerTrainReferenceId& reference) const {
        return GetPassengerRailIdByReference(reference).has_value();
    }
    std::shared_ptr<PassengerStationRailData> GetPassengerRailDataByReferenceId(
        const Identifiers::PassengerTrainReferenceId& reference) const;
    std::int32_t GetTotalPassengersCapacity() const;
    std::int32_t GetCurrentPassengers() const;
    bool HasMaxPassengers() const override { return GetCurrentPassengers() >= GetTotalPassengersCapacity(); }
    // Seconds to unload that many passengers at the level's rate, halves to even; a level that
    // unloads nothing ends as the runtime's conversion of the infinite time would.
    std::int32_t GetTotalManipulationTimeWithTrain(std::int32_t passengersCount) const override;
    void SetPassengerTrainToRail(const Identifiers::PassengerTrainReferenceId& reference,
                                 const Identifiers::RailId& railId);
    void ReleaseRail(const Identifiers::RailId& railId);
    std::int32_t GetPassengerRegenerationPerHour(bool subtractAutomationPassengers) const;
    std::int32_t GetTimeUntilNextPassengerRegeneration() const;
    std::int32_t GetTimeUntilMaxPassengerRegeneration() const;

    LevelRow LevelDefinition() const override { return _levelDefinition; }
    LevelRow NextLevelDefinition() const override { return _nextLevelDefinition; }
    System::DateTime UpgradeFinishedAt() const { return Data().UpgradeFinishedAt; }
    bool HasAnotherLevel() const { return _nextLevelDefinition != nullptr; }
    bool CanUpgrade() const override;
    bool IsUpgrading() const;
    bool CanFinishUpgrade() const override;
    // Hands "PassengerStation:FinishUpgrade" to the command processor.
    void FinishUpgrade();
    void BeginUpgrade();
    void SpeedUpUpgrade();
    // Without a next level: logged, nothing changes.
    void LevelUpBuilding();

    // The supply entry's pass.
    void UpdatePassengers();
    // What a pass does with the numbers given, the clock at regeneratedAt. A step of 0 (a supply of
    // 7347 an hour or more) adds nothing and leaves the clock: the time of a passenger rounds to 0.
    static PassengerSupplyStep ComputeSupply(std::int32_t current, std::int32_t capacity, std::int32_t supplyPerHour,
                                             System::DateTime regeneratedAt, System::DateTime now);

    // The upgrade members as the presentation reads every trainyard building.
    const Trainyard::IUpgradableBuildingModel& BuildingView() const { return _buildingView; }

private:
    Trainyard::UpgradableBuildingView<PassengerStationModel> _buildingView{this};
    std::int32_t WholeSecondsSinceRegeneration() const;
    void RefreshUpgradeTimer();
    void OnUpgradeTimer();

    LevelRow _levelDefinition;
    LevelRow _nextLevelDefinition;
};

} // namespace Game::Model::PassengerStation
