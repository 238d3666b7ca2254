#pragma once
// The rewards of a finished job with one claim button: "job_complete", and "job_complete_upgrade",
// which shows a region of the map once it has closed.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Game::Presentation::Popups {

struct JobCompletePopupParameters {
    static constexpr std::string_view PopupId = "job_complete";

    JobCompletePopupParameters() = default;
    JobCompletePopupParameters(std::string popupTitleLoca, Game::Model::ValueObjects::ItemCollectionVO rewards,
                               std::function<void()> onClaimCallback)
        : PopupTitleLoca(std::move(popupTitleLoca)), Rewards(std::move(rewards)),
          OnClaimCallback(std::move(onClaimCallback)) {}

    std::string PopupTitleLoca;
    Game::Model::ValueObjects::ItemCollectionVO Rewards;
    // Empty for none.
    std::function<void()> OnClaimCallback;
};

struct JobCompleteUpgradePopupParameters {
    static constexpr std::string_view PopupId = "job_complete_upgrade";

    JobCompleteUpgradePopupParameters() = default;
    JobCompleteUpgradePopupParameters(std::string popupTitleLoca, Game::Model::ValueObjects::ItemCollectionVO rewards,
                                      std::function<void()> onClaimCallback,
                                      Game::Model::Identifiers::RegionId navigateToRegionId)
        : PopupTitleLoca(std::move(popupTitleLoca)), Rewards(std::move(rewards)),
          OnClaimCallback(std::move(onClaimCallback)), NavigateToRegionId(std::move(navigateToRegionId)) {}

    std::string PopupTitleLoca;
    Game::Model::ValueObjects::ItemCollectionVO Rewards;
    std::function<void()> OnClaimCallback;
    Game::Model::Identifiers::RegionId NavigateToRegionId;
};

} // namespace Game::Presentation::Popups
