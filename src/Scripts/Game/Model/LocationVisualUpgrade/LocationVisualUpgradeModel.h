#pragma once
// Counts, per region location, the look stages the player earned as rewards and has not applied
// yet. Rewards add a stage; collecting the location's upgrade takes one. Each change raises
// LocationVisualUpgradeChangedEvent synchronously.
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/LocationVisualUpgrade/LocationVisualUpgradeSessionData.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/RollingStockServices.h"

namespace Game::Model::LocationVisualUpgrade {

class ILocationVisualUpgradeModel : public virtual IReadOnlyModel {
public:
    virtual const LocationVisualUpgradeSessionData& GetData() const = 0;
    // The first entry of the location; null when it has none.
    virtual const LocationVisualUpgradeData* GetVisualUpgradeData(const Identifiers::LocationId& locationId) const = 0;
    // The first entry of the location exists and counts a stage.
    virtual bool HasVisualUpgradeAvailable(const Identifiers::LocationId& locationId) const = 0;
};

class LocationVisualUpgradeModel final : public ModelBase<LocationVisualUpgradeSessionData>,
                                         public ILocationVisualUpgradeModel,
                                         public Rewards::ILocationVisualUpgradeRewardTarget,
                                         public RollingStock::ILocationVisualUpgradeCounter {
public:
    QUARROWE_TYPE_NAME(LocationVisualUpgradeModel, "Game.Model.LocationVisualUpgrade.LocationVisualUpgradeModel");
    static constexpr ModelAttribute Model{"location_visual_upgrade"};
    using RegistryBases =
        Quarrowe::Common::Utils::TypeList<ILocationVisualUpgradeModel, Rewards::ILocationVisualUpgradeRewardTarget,
                                          RollingStock::ILocationVisualUpgradeCounter>;
    static constexpr const char* LogTag = "LocationVisualUpgradeModel";

    const LocationVisualUpgradeSessionData& GetData() const override { return Data(); }
    const LocationVisualUpgradeData* GetVisualUpgradeData(const Identifiers::LocationId& locationId) const override;
    bool HasVisualUpgradeAvailable(const Identifiers::LocationId& locationId) const override;

    // Adds one stage, making the location's entry when it has none.
    void IncrementVisualUpgrade(const Identifiers::LocationId& locationId) override;
    // Takes one stage from the first entry of the location that has one; without any, logs the
    // error and changes nothing.
    void DecrementVisualUpgrade(const Identifiers::LocationId& locationId) override;
};

} // namespace Game::Model::LocationVisualUpgrade
