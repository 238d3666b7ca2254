#pragma once
// The cargo crane as the trainyard, the train building and the crane screens read it: its level,
// its rails and who holds them, the crane's time for a train and the wagons that fit its platform.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Game/Model/CargoCrane/CargoCraneRailData.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"
#include "System/DateTime.h"

namespace Definitions {
class CargoCraneLevelDefinition;
class WagonDefinition;
} // namespace Definitions

namespace Game::Model::CargoCrane {

class ICargoCraneModel : public virtual IReadOnlyModel {
public:
    using LevelRow = std::shared_ptr<const ::Definitions::CargoCraneLevelDefinition>;

    // In creation order.
    virtual const std::vector<std::shared_ptr<CargoCraneRailData>>& GetCraneRails() const = 0;
    // The unload-rails count and the main-rails count of the current level.
    virtual int GetMaxAvailableCraneRails() const = 0;
    virtual int GetMaxAvailableMainRails() const = 0;
    virtual int GetCraneRailCount() const = 0;
    // True when a new rail was made for the id; an id already present changes nothing.
    virtual bool CreateCraneRail(const std::string& railId) = 0;
    // The crane rail whose id text equals railId, if any.
    virtual std::optional<Identifiers::RailId> GetCraneRail(const std::string& railId) const = 0;
    // The rail held by that locomotive's train until a time still ahead; none when it has none.
    virtual std::optional<Identifiers::RailId> GetCargoRailIdByReferenceId(
        const Identifiers::LocomotiveReferenceId& reference) const = 0;
    virtual std::shared_ptr<const CargoCraneRailData> GetCargoRailDataByReferenceId(
        const Identifiers::LocomotiveReferenceId& reference) const = 0;
    virtual Identifiers::CargoCraneLevelId GetCurrentCraneLevelId() const = 0;
    // The level number.
    virtual int Level() const = 0;
    // The record of that rail, shared with the model; null when the crane has no such rail.
    virtual std::shared_ptr<const CargoCraneRailData> GetCraneRailData(const Identifiers::RailId& railId) const = 0;
    // The crane's whole seconds for a train of that many wagons at the current level, boosted.
    virtual int GetTotalManipulationTimeWithTrain(int wagonCount) const = 0;
    // The same at the given level, unrounded.
    virtual float GetTotalManipulationTimeWithTrain(const ::Definitions::CargoCraneLevelDefinition& definition,
                                                    int wagonCount) const = 0;
    virtual bool CanUpgrade() const = 0;
    virtual bool IsUpgrading() const = 0;
    virtual bool CanFinishUpgrade() const = 0;
    // Claims through "CargoCrane:FinishUpgrade".
    virtual void FinishUpgrade() = 0;
    virtual bool IsLocomotiveOnUnloadPoint(const Identifiers::LocomotiveReferenceId& reference) const = 0;
    virtual System::DateTime UpgradeFinishedAt() const = 0;
    virtual LevelRow LevelDefinition() const = 0;
    // None at the last level.
    virtual LevelRow NextLevelDefinition() const = 0;
    // Trains detach by themselves while the level is below the tutorial's setting.
    virtual bool IsAutoDetachEnabled() const = 0;
    virtual bool HasAnotherLevel() const = 0;
    virtual float GetPeronLenght() const = 0;
    // The wagons of that locomotive's train that fit the platform; 0 without a locomotive record.
    virtual int GetMaxWagonCountOnPeron(const Identifiers::LocomotiveReferenceId& locomotive) const = 0;
    virtual int GetMaxWagonCountOnPeron(const std::vector<WagonDepot::WagonData>* advancedWagons,
                                        const ::Definitions::WagonDefinition& defaultWagonDefinition) const = 0;
};

} // namespace Game::Model::CargoCrane
