#pragma once
// The cargo crane: its level decides how many crane rails and main rails the trainyard has, how
// fast the crane handles wagons and how long its loading platform is. Arriving cargo trains hold a
// crane rail from their reservation until their release. It upgrades like every trainyard building:
// pay materials or gems, wait on the server clock (the end only announces), and claim to apply the
// level. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneSessionData.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/Trainyard/UpgradableBuildingView.h"

namespace Definitions {
class GameDefinitions;
}

namespace Game::Model::Warehouse {
class IWarehouseModel;
}

namespace Game::Model::CargoCrane {

// How many wagons fit the loading platform.
struct CargoCraneLevelDefinitionExtension {
    CargoCraneLevelDefinitionExtension() = delete;
    // The length of a wagon whose definition gives none.
    static constexpr std::int32_t DEFAULT_WAGON_LENGHT = 9;

    // The advanced wagons in list order, each entry as far as it fits, then as many default wagons
    // as still fit. An absent list is skipped; a wagon of length 0 or less counts as the default
    // length. A wagon id missing from the definitions is DefinitionNotFoundException.
    static std::int32_t CalculateWagonCountOnPeron(::Definitions::GameDefinitions& definitions,
                                                   const std::vector<WagonDepot::WagonData>* advancedWagons,
                                                   const ::Definitions::WagonDefinition& defaultWagonDefinition,
                                                   float peronLenght);
};

class CargoCraneModel final : public ModelBase<CargoCraneSessionData>,
                              public ICargoCraneModel,
                              public RollingStock::ICargoCraneTrainRails {
public:
    QUARROWE_TYPE_NAME(CargoCraneModel, "Game.Model.CargoCrane.CargoCraneModel");
    static constexpr ModelAttribute Model{"cargo_crane"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ICargoCraneModel, RollingStock::ICargoCraneTrainRails>;

    // Arms the end-of-upgrade timer again.
    void PostInit() override;
    void Dispose() override;

    const std::vector<std::shared_ptr<CargoCraneRailData>>& GetCraneRails() const override { return Data().Rails; }
    // 0 without a level row.
    int GetMaxAvailableCraneRails() const override;
    int GetMaxAvailableMainRails() const override;
    int GetCraneRailCount() const override { return static_cast<int>(Data().Rails.size()); }
    bool CreateCraneRail(const std::string& railId) override;
    std::optional<Identifiers::RailId> GetCraneRail(const std::string& railId) const override;
    std::optional<Identifiers::RailId> GetCargoRailIdByReferenceId(
        const Identifiers::LocomotiveReferenceId& reference) const override;
    std::shared_ptr<const CargoCraneRailData> GetCargoRailDataByReferenceId(
        const Identifiers::LocomotiveReferenceId& reference) const override;
    Identifiers::CargoCraneLevelId GetCurrentCraneLevelId() const override { return Data().LevelDefinitionId; }
    // 0 for a block without a level.
    int Level() const override;
    // The first rail with that id loses its train and is available from the server time; an id no
    // rail has changes nothing.
    void ReleaseRail(const Identifiers::RailId& locomotiveRailId) override;
    std::shared_ptr<const CargoCraneRailData> GetCraneRailData(const Identifiers::RailId& craneRailId) const override;
    // The rail of the locomotive's reservation; none when it holds none.
    std::optional<System::DateTime> GetRailAvailableFrom(
        const Identifiers::LocomotiveReferenceId& locomotiveReference) const override;

    // floor(seconds + 0.51); 0 without a level row.
    int GetTotalManipulationTimeWithTrain(int wagonCount) const override;
    // wagonCount / boosted rate x 100. A boosted rate of 0 or less handles nothing: 0 wagons take 0 s,
    // any more take forever (infinity), which the int form reports as the largest whole number.
    float GetTotalManipulationTimeWithTrain(const ::Definitions::CargoCraneLevelDefinition& definition,
                                            int wagonCount) const override;

    bool CanUpgrade() const override;
    bool IsUpgrading() const override;
    bool CanFinishUpgrade() const override;
    void FinishUpgrade() override;
    bool IsLocomotiveOnUnloadPoint(const Identifiers::LocomotiveReferenceId& reference) const override {
        return GetCargoRailIdByReferenceId(reference).has_value();
    }
    System::DateTime UpgradeFinishedAt() const override { return Data().UpgradeFinishedAt; }
    LevelRow LevelDefinition() const override { return _levelDefinition; }
    LevelRow NextLevelDefinition() const override { return _nextLevelDefinition; }
    bool IsAutoDetachEnabled() const override;
    bool HasAnotherLevel() const override { return _nextLevelDefinition != nullptr; }
    // 0 without a level row.
    float GetPeronLenght() const override;
    int GetMaxWagonCountOnPeron(const Identifiers::LocomotiveReferenceId& locomotive) const override;
    int GetMaxWagonCountOnPeron(const std::vector<WagonDepot::WagonData>* advancedWagons,
                                const ::Definitions::WagonDefinition& defaultWagonDefinition) const override;

    const CargoCraneSessionData& GetData() const { return Data(); }
    // The rail takes the locomotive's train and is held until further notice (2999-12-31); whatever
    // held it before is replaced. An id no rail has changes nothing.
    void ReserveRail(const Identifiers::RailId& railId, const Identifiers::LocomotiveReferenceId& reference);

    // Without a next level an error is logged and nothing changes.
    void BeginUpgrade();
    void SpeedUpUpgrade();
    void LevelUpBuilding();

    // The upgrade members as the presentation reads every trainyard building.
    const Trainyard::IUpgradableBuildingModel& BuildingView() const { return _buildingView; }

protected:
    // Takes the warehouse and looks the current and next level rows up; a level missing from the
    // table leaves the crane without rails.
    void Init() override;

private:
    void RefreshNextLevel();
    void RefreshUpgradeTimer();
    void OnUpgradeTimer();

    LevelRow _levelDefinition;
    LevelRow _nextLevelDefinition;
    const Warehouse::IWarehouseModel* _warehouseModel = nullptr;
    Trainyard::UpgradableBuildingView<CargoCraneModel> _buildingView{this};
};

} // namespace Game::Model::CargoCrane
