#pragma once
// The cargo aboard the cargo trains, from the backend's "TrainCargo:Load" until the last unit is
// unloaded into the warehouse.
#include <memory>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoSessionData.h"

namespace Game::Model::TrainCargo {

class ITrainCargoModel : public virtual IReadOnlyModel {
public:
    // The first record of the locomotive; null when it carries none.
    virtual const TrainCargoData* GetTrainCargoData(
        const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const = 0;
};

class TrainCargoModel final : public ModelBase<TrainCargoSessionData>, public ITrainCargoModel {
public:
    QUARROWE_TYPE_NAME(TrainCargoModel, "Game.Model.TrainCargo.TrainCargoModel");
    static constexpr ModelAttribute Model{"train_cargo"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ITrainCargoModel>;

    const TrainCargoData* GetTrainCargoData(
        const Identifiers::LocomotiveReferenceId& locomotiveReferenceId) const override;
    void AddTrainCargo(const TrainCargoData& trainCargoData);
    // Removes the record once less than 1 would be left; the record is found by its reference.
    void RemoveAmountFromCargo(const Identifiers::LocomotiveReferenceId& reference, std::int32_t amount);

    // Lives as long as the model: work the model deferred checks it before it runs.
    std::weak_ptr<const void> Liveness() const { return _alive; }
    void Dispose() override { _alive.reset(); }

private:
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

} // namespace Game::Model::TrainCargo
