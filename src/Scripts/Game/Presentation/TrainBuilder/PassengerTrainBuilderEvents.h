#pragma once
// The passenger dispatch's events: the opening of the passenger station screen for a job or for
// none, the screen's choices, which the passenger train builder answers, and the dispatch itself.
#include <functional>
#include <optional>
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"

namespace Game::Presentation::TrainBuilder {

struct PassengerTrainBuilderEvents {
    PassengerTrainBuilderEvents() = delete;
    struct OnPassengerTrainDispatchStartEvent {
        QUARROWE_VALUE_EVENT(
            OnPassengerTrainDispatchStartEvent,
            "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnPassengerTrainDispatchStartEvent");
        std::optional<Game::Model::Job::JobData> JobData;
    };
    struct OnJobSelectionStartEvent {
        QUARROWE_VALUE_EVENT(OnJobSelectionStartEvent,
                             "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnJobSelectionStartEvent");
    };
    // A job was chosen. The builder answers before the raise returns: the created action once it
    // holds a free passenger unload rail for the train, else the failure action.
    struct OnJobSelectedEvent {
        QUARROWE_VALUE_EVENT(OnJobSelectedEvent,
                             "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnJobSelectedEvent");
        Game::Model::Identifiers::JobId JobId;
        Game::Model::Identifiers::MaterialId MaterialId;
        std::function<void()> OnBuildTrainCreated;
        std::function<void()> OnBuildTrainFailed;
        bool ShowWarningMessage = false;
    };
    struct OnPassengerTrainSelectedEvent {
        QUARROWE_VALUE_EVENT(
            OnPassengerTrainSelectedEvent,
            "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnPassengerTrainSelectedEvent");
        Game::Model::Identifiers::PassengerTrainReferenceId ReferenceId;
        Game::Model::Identifiers::PassengerTrainId PassengerTrainId;
        std::string PassengerTrainAssetName;
    };
    struct OnPassengerTrainSelectionCanceledEvent {
        QUARROWE_VALUE_EVENT(
            OnPassengerTrainSelectionCanceledEvent,
            "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnPassengerTrainSelectionCanceledEvent");
    };
    // The screen sent its train.
    struct OnPassengerTrainDispatchEvent {
        QUARROWE_VALUE_EVENT(
            OnPassengerTrainDispatchEvent,
            "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnPassengerTrainDispatchEvent");
    };
};

} // namespace Game::Presentation::TrainBuilder
