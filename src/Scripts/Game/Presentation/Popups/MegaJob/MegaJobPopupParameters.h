#pragma once
// "mega_job" (fill a mega job's slots and dispatch it from the train on its rail) and
// "mega_job_complete" (the rewards of a finished mega job with one claim button).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Game::Presentation::Popups {

struct MegaJobPopupParameters {
    static constexpr std::string_view PopupId = "mega_job";

    std::shared_ptr<Game::Model::MegaJob::LocomotiveMegaJobData> LocomotiveMegaJobData;
    Engine::Ref<Game::Model::Trainyard::RailPoint> RailPoint;
};

struct MegaJobCompletePopupParameters {
    static constexpr std::string_view PopupId = "mega_job_complete";

    MegaJobCompletePopupParameters() = default;
    MegaJobCompletePopupParameters(std::string popupTitleLoca, Game::Model::ValueObjects::ItemCollectionVO rewards,
                                   std::function<void()> onClaimCallback)
        : PopupTitleLoca(std::move(popupTitleLoca)), Rewards(std::move(rewards)),
          OnClaimCallback(std::move(onClaimCallback)) {}

    std::string PopupTitleLoca;
    Game::Model::ValueObjects::ItemCollectionVO Rewards;
    std::function<void()> OnClaimCallback;
};

} // namespace Game::Presentation::Popups
