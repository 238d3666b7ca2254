#pragma once
// The tests of a job's train conditions against a locomotive or a passenger train, over the stored
// (unboosted) stats.
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"

namespace Game::Model::Job {

class TrainConditionExtensions {
public:
    TrainConditionExtensions() = delete;
    // Every condition in order; the first failing one decides. An empty list is always met.
    static bool IsTrainConditionValid(const std::vector<::Definitions::TrainCondition>& trainConditions,
                                      const Locomotive::LocomotiveData& locomotiveData,
                                      const ::Definitions::LocomotiveDefinition& locomotiveDefinition);
    // The same for a passenger train: its capacity answers "PassengerCapacity", and "Power" names no
    // stat of it.
    static bool IsTrainConditionValid(const std::vector<::Definitions::TrainCondition>& trainConditions,
                                      const PassengerTrain::PassengerTrainData& passengerTrainData,
                                      const ::Definitions::PassengerTrainDefinition& passengerTrainDefinition);
    // "attribute_power" for any text that names no stat.
    static std::string GetStatNameSprite(std::string_view statName);
    // "attribute_diesel" for any text that names no engine kind.
    static std::string GetEngineNameSprite(std::string_view engineType);
};

} // namespace Game::Model::Job
