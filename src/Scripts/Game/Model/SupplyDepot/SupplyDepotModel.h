#pragma once
// The supply depot: absent until its keys unlock it, then at the lowest level of the level table,
// upgraded on a timer that runs on the server clock and claimed level by level. Main thread only.
#include <memory>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/SupplyDepotLevelDefinition.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/Trainyard/UpgradableBuildingView.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotSessionData.h"

namespace Game::Model::SupplyDepot {

class ISupplyDepotModel : public virtual IReadOnlyModel {
public:
    virtual const SupplyDepotSessionData& GetData() const = 0;
    virtual bool CanFinishUpgrade() const = 0;
    // Null while the depot is locked.
    virtual std::shared_ptr<const ::Definitions::SupplyDepotLevelDefinition> LevelDefinition() const = 0;
    // Null at the last level and while the depot is locked.
    virtual std::shared_ptr<const ::Definitions::SupplyDepotLevelDefinition> NextLevelDefinition() const = 0;
    virtual System::DateTime UpgradeFinishedAt() const = 0;
    virtual bool IsUpgrading() const = 0;
    virtual bool CanUpgrade() const = 0;
    // Hands "SupplyDepot:FinishUpgrade" to the command processor.
    virtual void FinishUpgrade() = 0;
};

class SupplyDepotModel final : public ModelBase<SupplyDepotSessionData>, public ISupplyDepotModel {
public:
    QUARROWE_TYPE_NAME(SupplyDepotModel, "Game.Model.SupplyDepot.SupplyDepotModel");
    static constexpr ModelAttribute Model{"supply_depot"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ISupplyDepotModel>;

    void Init() override;
    // Schedules the end of an upgrade still running; one that ended while the game was closed
    // raises no end event.
    void PostInit() override;
    void Dispose() override;

    const SupplyDepotSessionData& GetData() const override { return Data(); }
    bool CanFinishUpgrade() const override;
    std::shared_ptr<const ::Definitions::SupplyDepotLevelDefinition> LevelDefinition() const override {
        return _levelDefinition;
    }
    std::shared_ptr<const ::Definitions::SupplyDepotLevelDefinition> NextLevelDefinition() const override {
        return _nextLevelDefinition;
    }
    System::DateTime UpgradeFinishedAt() const override { return Data().UpgradeFinishedAt; }
    bool IsUpgrading() const override;
    bool CanUpgrade() const override;
    void FinishUpgrade() override;

    // Nothing for none; otherwise the level row and the next one of the same depot.
    void SetLevel(const Identifiers::SupplyDepotLevelId& supplyDepotLevelId);
    // The lowest level of the whole level table, with its depot.
    void Unlock();
    void BeginUpgrade();
    void SpeedUpUpgrade();
    void TriggerUpgradeEnded();
    // Without a next level: logged, nothing changes (the caller has checked).
    void LevelUpBuilding();

    // The upgrade members as the presentation reads every trainyard building.
    const Trainyard::IUpgradableBuildingModel& BuildingView() const { return _buildingView; }

private:
    Trainyard::UpgradableBuildingView<SupplyDepotModel> _buildingView{this};
    void RefreshUpdateEndScheduler();

    std::shared_ptr<const ::Definitions::SupplyDepotLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::SupplyDepotLevelDefinition> _nextLevelDefinition;
};

} // namespace Game::Model::SupplyDepot
