/*
 * Keeps the cargo records in one session list, searched front to back by locomotive reference, and
 * raises TrainCargoChangedEvent after each change.
 */
#include "Scripts/Game/Model/TrainCargo/TrainCargoModel.h"

#include <algorithm>

namespace Game::Model::TrainCargo {

const TrainCargoData* TrainCargoModel::GetTrainCargoData(const Identifiers::LocomotiveReferenceId& reference) const {
    for (const TrainCargoData& cargo : Data().TrainCargos) {
        if (cargo.Reference == reference) return &cargo;
    }
    return nullptr;
}

void TrainCargoModel::AddTrainCargo(const TrainCargoData& trainCargoData) {
    // Appends without looking for an earlier record of the same locomotive; lookups and removals
    // act on the earliest one.
    Data().TrainCargos.push_back(trainCargoData);
    TriggerEvent(TrainCargoEvents::TrainCargoChangedEvent{});
}

void TrainCargoModel::RemoveAmountFromCargo(const Identifiers::LocomotiveReferenceId& reference, std::int32_t amount) {
    auto& cargos = Data().TrainCargos;
    const auto found = std::find_if(cargos.begin(), cargos.end(),
                                    [&](const TrainCargoData& cargo) { return cargo.Reference == reference; });
    if (found == cargos.end()) return;
    // Subtracted in 64 bits so the difference cannot overflow before it is tested. With 5 aboard,
    // taking 3 leaves 2, while taking 5 gives 0 and erases the record.
    const std::int64_t left = static_cast<std::int64_t>(found->MaterialAmount.Amount) - amount;
    if (left < 1) {
        cargos.erase(found);
    } else {
        found->MaterialAmount.Amount = static_cast<std::int32_t>(left);
    }
    TriggerEvent(TrainCargoEvents::TrainCargoChangedEvent{});
}

} // namespace Game::Model::TrainCargo
