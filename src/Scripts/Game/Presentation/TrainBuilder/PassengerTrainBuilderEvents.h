#pragma once
// Starts the passenger dispatch, for a job or for none.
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
};

} // namespace Game::Presentation::TrainBuilder
