#pragma once
// Starts the cargo dispatch, for a job to preselect (or none) and a filter item (or none).
#include <optional>
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"

namespace Game::Presentation::TrainBuilder {

struct TrainBuilderEvents {
    TrainBuilderEvents() = delete;
    struct OnTrainDispatchStartEvent {
        QUARROWE_VALUE_EVENT(OnTrainDispatchStartEvent,
                             "Game.Presentation.TrainBuilder.TrainBuilderEvents+OnTrainDispatchStartEvent");
        std::optional<Game::Model::Job::JobData> JobData;
        // Empty for none.
        std::string PreselectedFilterItemId;
    };
};

} // namespace Game::Presentation::TrainBuilder
