#pragma once
// What the presentation asks of the trainyard's station and of the trains on it: where a train
// stands and what it does. The trainyard manager's station and its trains implement it.
#include <string>

#include "Engine/Transform.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Train/TrainSessionData.h"
#include "Scripts/Game/Model/Train/VehicleState.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPointTypeEnum.h"

namespace Game::Presentation::TrainAI {

class ITrainyardTrain {
public:
    virtual ~ITrainyardTrain() = default;
    // A destroyed train reads as none to every caller.
    virtual bool IsDestroyed() const = 0;
    virtual Game::Model::Train::VehicleState ConvoyState() const = 0;
    virtual bool HasVehicles() const = 0;
    // The transform of the convoy's leading vehicle; null without vehicles.
    virtual Engine::Transform* LeadingVehicleTransform() const = 0;
    virtual bool IsCargoTrain() const = 0;
    // The text of the locomotive's definition id for a cargo train, of the passenger train's otherwise.
    virtual std::string TrainDefinitionId() const = 0;
    // The train's cargo manager runs its loading timer.
    virtual bool IsLoadingTimerActive() const = 0;
    // The train's navigation manager says it is leaving the station.
    virtual bool IsTrainLeavingStation() const = 0;
    // Acts as a tap on the train.
    virtual void ClickOnTrain() = 0;
};

class ITrainyardStation {
public:
    virtual ~ITrainyardStation() = default;
    // Null when the reference has no train in the trainyard.
    virtual ITrainyardTrain* GetTrainByReference(const Game::Model::Identifiers::TrainReference& reference) const = 0;
    virtual bool IsTrainWaitingForRail(const Game::Model::Identifiers::TrainReference& reference) const = 0;
    virtual bool IsTrainArrivingOnStation(const Game::Model::Identifiers::TrainReference& reference) const = 0;
    virtual bool IsTrainAtUnloadPoint(const Game::Model::Identifiers::TrainReference& reference) const = 0;
    virtual bool IsTrainWaitingForUnload(const Game::Model::Identifiers::TrainReference& reference) const = 0;
    // Whether the mega job's train stands at an unload point of the main rails.
    virtual bool IsMegaJobAtUnloadPoint(
        const Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& megaJobId) const = 0;
    // The transform of the first rail point of that category and type on the rail; null when none.
    virtual Engine::Transform* GetRailPointTransform(Game::Model::Trainyard::RailPointCategoryEnum category,
                                                     const Game::Model::Identifiers::RailId& railId,
                                                     Game::Model::Trainyard::RailPointTypeEnum type) const = 0;
    virtual ITrainyardTrain* GetCargoTrainByLocomotiveReferenceId(
        const Game::Model::Identifiers::LocomotiveReferenceId& reference) const = 0;
    virtual ITrainyardTrain* GetPassengerTrainByLocomotiveReferenceId(
        const Game::Model::Identifiers::PassengerTrainReferenceId& reference) const = 0;
};

} // namespace Game::Presentation::TrainAI
