#pragma once
// "passenger_station": the passenger dispatch, a job step and a train step in one popup, and what
// the two steps see of it.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"

namespace Game::Presentation::SharedWidgets {
class BaseJobTrainCardBehaviour;
}

namespace Game::Presentation::Popups {

struct PassengersStationPopupParameters {
    static constexpr std::string_view PopupId = "passenger_station";
    // The job to open the train step on; none: the job step.
    std::optional<Game::Model::Job::JobData> SelectedJobData;
};

class IPassengersStationPopup {
public:
    virtual ~IPassengersStationPopup() = default;
    virtual void InitJobSelection() = 0;
    // Asks the train builder for a rail for the job; the train step opens once it has one, else the
    // failure action runs (none: nothing).
    virtual void InitWithSelectedJob(const Game::Model::Job::JobData& jobData, std::function<void()> onFailedCallback,
                                     bool showWarningMessage) = 0;
    virtual void OnTrainSend(const Game::Model::PassengerTrain::PassengerTrainData& passengerTrainData) = 0;
    virtual std::optional<Game::Model::Job::JobData> GetJobData() const = 0;
    virtual void RegisterCardsForAnimation(
        const std::vector<Engine::Ref<SharedWidgets::BaseJobTrainCardBehaviour>>& cards) = 0;
};

} // namespace Game::Presentation::Popups
