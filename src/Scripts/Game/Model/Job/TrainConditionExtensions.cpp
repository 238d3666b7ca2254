/*
 * Decides whether a train satisfies a job's conditions and picks sprite ids for stat and engine
 * names. Both public checks pass the train's session data and its definition's engine type to one
 * template, which calls the MeetsStat overload for that kind of train. Conditions are joined by
 * "and", and a condition of an unhandled type does not restrict the train. Names are matched as
 * exact text, including case.
 */
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"

#include "Scripts/Definitions/UISpriteIds.h"

namespace Game::Model::Job {

using ::Definitions::TrainCondition;
using ::Definitions::TrainConditionTypeEnum;

namespace {

// Maps the condition's stat name to the locomotive's stored value and compares it with the
// required amount.
bool MeetsStat(const TrainCondition& condition, const Locomotive::LocomotiveData& locomotive) {
    const std::string name = condition.stat_name.value_or(std::string());
    std::int32_t value = 0;
    if (name == "Power") {
        value = locomotive.Stats.Power.Power;
    } else if (name == "Durability") {
        value = locomotive.Stats.Durability.Durability;
    } else if (name == "FuelEfficiency") {
        value = locomotive.Stats.FuelEfficiency.FuelEfficiency;
    } else if (name == "Speed") {
        value = locomotive.Stats.Speed.Speed;
    } else {
        // An absent or unknown stat name sets no requirement, so the condition counts as met.
        return true;
    }
    // The amount is an inclusive minimum: for 40, a value of 40 passes and 39 fails.
    return value >= condition.amount;
}

// The passenger train's version has its own set of names. "Power" is not among them, so a
// condition on it reaches the final branch and is met.
bool MeetsStat(const TrainCondition& condition, const PassengerTrain::PassengerTrainData& train) {
    const std::string name = condition.stat_name.value_or(std::string());
    std::int32_t value = 0;
    if (name == "PassengerCapacity") {
        value = train.Stats.PassengerCapacity.Capacity;
    } else if (name == "Durability") {
        value = train.Stats.Durability.Durability;
    } else if (name == "FuelEfficiency") {
        value = train.Stats.FuelEfficiency.FuelEfficiency;
    } else if (name == "Speed") {
        value = train.Stats.Speed.Speed;
    } else {
        return true;
    }
    return value >= condition.amount;
}

// TTrain needs an EventId and a MeetsStat overload. The engine type is passed separately because
// it comes from the definition, not from the train's session data.
template <class TTrain>
bool AllMet(const std::vector<TrainCondition>& trainConditions, const TTrain& train, const std::string& engineType) {
    for (const TrainCondition& condition : trainConditions) {
        switch (condition.type) {
        case TrainConditionTypeEnum::engine_type:
            // An absent engine type is compared as empty text, not skipped, so it rejects a train
            // whose definition names one.
            if (engineType != condition.engine_type.value_or(std::string())) return false;
            break;
        case TrainConditionTypeEnum::stat:
            if (!MeetsStat(condition, train)) return false;
            break;
        case TrainConditionTypeEnum::event_train:
            // A train with no event id, or an empty one, belongs to no event; a condition without
            // an event id is met by no train.
            if (!train.EventId || train.EventId.Id().empty() || !condition.event_id ||
                train.EventId.Id() != *condition.event_id)
                return false;
            break;
        default: break;
        }
    }
    return true;
}

} // namespace

bool TrainConditionExtensions::IsTrainConditionValid(const std::vector<TrainCondition>& trainConditions,
                                                     const PassengerTrain::PassengerTrainData& passengerTrainData,
                                                     const ::Definitions::PassengerTrainDefinition& definition) {
    return AllMet(trainConditions, passengerTrainData, definition.EngineTypeRaw);
}

bool TrainConditionExtensions::IsTrainConditionValid(const std::vector<TrainCondition>& trainConditions,
                                                     const Locomotive::LocomotiveData& locomotiveData,
                                                     const ::Definitions::LocomotiveDefinition& locomotiveDefinition) {
    return AllMet(trainConditions, locomotiveData, locomotiveDefinition.EngineTypeRaw);
}

// "Power" needs no branch of its own because its sprite is also the fallback.
std::string TrainConditionExtensions::GetStatNameSprite(std::string_view statName) {
    if (statName == "Durability") return ::Definitions::UISpriteIds::AttributeDurabilityId.Id();
    if (statName == "FuelEfficiency") return ::Definitions::UISpriteIds::AttributeFuelEfficiencyId.Id();
    if (statName == "Speed") return ::Definitions::UISpriteIds::AttributeSpeedId.Id();
    return ::Definitions::UISpriteIds::AttributePowerId.Id();
}

// "diesel" likewise gets its sprite from the fallback.
std::string TrainConditionExtensions::GetEngineNameSprite(std::string_view engineType) {
    if (engineType == "electric") return ::Definitions::UISpriteIds::AttributeElectric.Id();
    if (engineType == "steam") return ::Definitions::UISpriteIds::AttributeSteam.Id();
    return ::Definitions::UISpriteIds::AttributeDiesel.Id();
}

} // namespace Game::Model::Job
