#pragma once
// The passenger dispatch's events: for a job or for none, and the dispatch flow itself.
#include <optional>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"

namespace Game::Presentation::TrainBuilder {

struct PassengerTrainBuilderEvents {
    PassengerTrainBuilderEvents() = delete;
    struct OnPassengerTrainDispatchStartEvent {
        QUARROWE_VALUE_EVENT(
            OnPassengerTrainDispatchStartEvent,
            "Game.Presentation.TrainBuilder.PassengerTrainBuilderEvents+OnPassengerTrainDispatchStartEvent");
        std::optional<Game::Model::Job::JobData> JobData;
    };
    // Starts the passenger dispatch flow.
    struct OnPassengerTrainDispatchEvent {
        QUARROWE_VALUE_EVENT(
            OnPassengerTrainDispatchEvent,
            "Game.Presentation.TrainBuilder.PassengerTrainBuilderEvents+OnPassengerTrainDispatchEvent");
    };
};

} // namespace Game::Presentation::TrainBuilder
