#pragma once
// The locomotive depot: its level decides how many depot rails exist and how fast locomotives and
// passenger trains regain durability. It upgrades like every trainyard building: pay materials or
// gems, wait on the server clock (the end only announces), and claim to apply the level.
// Main thread only.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/Trainyard/UpgradableBuildingView.h"
#include "System/DateTime.h"

namespace Game::Model::Warehouse {
class IWarehouseModel;
}

namespace Game::Model::LocomotiveDepot {

// The "locomotive_depot" block.
struct LocomotiveDepotSessionData {
    std::int32_t Level = 0;
    // The zero date-time while no upgrade runs and after a claim.
    System::DateTime UpgradeFinishedAt;
};
QUARROWE_BACKEND_JSON_DECLARE(LocomotiveDepotSessionData);

class ILocomotiveDepotModel : public virtual IReadOnlyModel {
public:
    virtual std::int32_t GetLevel() const = 0;
    virtual std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> LevelDefinition() const = 0;
    // None at the last level.
    virtual std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> NextLevelDefinition() const = 0;
    virtual System::DateTime UpgradeFinishedAt() const = 0;
    // A next level exists, its price is held and its era year visited; a running upgrade is not looked at.
    virtual bool CanUpgrade() const = 0;
    virtual bool IsUpgrading() const = 0;
    // A finish time is set (neither the zero date nor 1970-01-01) and has passed.
    virtual bool CanFinishUpgrade() const = 0;
    // Claims through "LocomotiveDepot:FinishUpgrade".
    virtual void FinishUpgrade() = 0;
    virtual std::int32_t GetMaxAvailableRails() const = 0;
    virtual bool HasAnotherLevel() const = 0;
};

class LocomotiveDepotModel final : public ModelBase<LocomotiveDepotSessionData>,
                                   public ILocomotiveDepotModel,
                                   public RollingStock::ILocomotiveDepotRegeneration {
public:
    QUARROWE_TYPE_NAME(LocomotiveDepotModel, "Game.Model.LocomotiveDepot.LocomotiveDepotModel");
    static constexpr ModelAttribute Model{"locomotive_depot"};
    using RegistryBases =
        Quarrowe::Common::Utils::TypeList<ILocomotiveDepotModel, RollingStock::ILocomotiveDepotRegeneration>;

    // Takes the warehouse, looks the next level up and arms the end-of-upgrade timer again.
    void PostInit() override;
    void Dispose() override;

    std::int32_t GetLevel() const override { return Data().Level; }
    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> LevelDefinition() const override {
        return _levelDefinition;
    }
    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> NextLevelDefinition() const override {
        return _nextLevelDefinition;
    }
    System::DateTime UpgradeFinishedAt() const override { return Data().UpgradeFinishedAt; }
    bool CanUpgrade() const override;
    bool IsUpgrading() const override;
    bool CanFinishUpgrade() const override;
    void FinishUpgrade() override;
    // 0 without a level row.
    std::int32_t GetMaxAvailableRails() const override { return _levelDefinition ? _levelDefinition->RailsCount : 0; }
    bool HasAnotherLevel() const override { return _nextLevelDefinition != nullptr; }

    // 0 without a level row.
    std::int32_t RegeneratedDurabilityPerHour() const override;
    // Infinite for a rate of 0 and without a level row.
    float GetSecondsToGenerateOneDurability() const override;

    const LocomotiveDepotSessionData& GetData() const { return Data(); }
    // The row of Level + 1; DefinitionNotFoundException when the table has none.
    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> GetNextLevelDefinition() const;

    // Without a next level an error is logged and nothing changes.
    void BeginUpgrade();
    void SpeedUpUpgrade();
    void LevelUpBuilding();

    // The upgrade members as the presentation reads every trainyard building.
    const Trainyard::IUpgradableBuildingModel& BuildingView() const { return _buildingView; }

protected:
    // The row of the block's level; none when the table lacks it.
    void Init() override;

private:
    void RefreshNextLevel();
    void RefreshUpgradeTimer();
    void OnUpgradeTimer();

    const Warehouse::IWarehouseModel* _warehouseModel = nullptr;
    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::LocomotiveDepotLevelDefinition> _nextLevelDefinition;
    Trainyard::UpgradableBuildingView<LocomotiveDepotModel> _buildingView{this};
};

} // namespace Game::Model::LocomotiveDepot
