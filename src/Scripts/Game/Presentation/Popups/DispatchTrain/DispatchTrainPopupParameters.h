#pragma once
// Opens the cargo dispatch screen, for a job chosen beforehand (which skips the job step) and the
// filter the job step opens with.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Scripts/Game/Model/Job/JobSessionData.h"

namespace Game::Presentation::Popups {

struct DispatchTrainPopupParameters {
    static constexpr std::string_view PopupId = "dispatch_train";

    DispatchTrainPopupParameters() = default;
    DispatchTrainPopupParameters(std::optional<Game::Model::Job::JobData> jobData,
                                 std::optional<std::string> preselectedFilterItemId)
        : SelectedJobData(std::move(jobData)), PreselectedFilterItemId(std::move(preselectedFilterItemId)) {}

    std::optional<Game::Model::Job::JobData> SelectedJobData;
    // "default", "story", "event" or "materials"; none keeps the job step's last filter.
    std::optional<std::string> PreselectedFilterItemId;
};

} // namespace Game::Presentation::Popups
