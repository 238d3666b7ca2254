#pragma once
// "mega_job" (fill a mega job's slots and dispatch it from the train on its rail) and
// "mega_job_complete" (the rewards of a finished mega job with one claim button).
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupParameters.h"

namespace Game::Presentation::Popups {

struct MegaJobPopupParameters {
    static constexpr std::string_view PopupId = "mega_job";

    std::shared_ptr<Game::Model::MegaJob::LocomotiveMegaJobData> LocomotiveMegaJobData;
    Engine::Ref<Game::Model::Trainyard::RailPoint> RailPoint;
};

struct MegaJobCompletePopupParameters : RewardsClaimPopupParameters {
    static constexpr std::string_view PopupId = "mega_job_complete";
    using RewardsClaimPopupParameters::RewardsClaimPopupParameters;
};

} // namespace Game::Presentation::Popups
