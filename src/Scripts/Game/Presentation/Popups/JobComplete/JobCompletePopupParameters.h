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

// What every rewards popup with one claim button is opened with: its title's key, the rewards and
// what the claim runs (empty for nothing).
struct RewardsClaimPopupParameters {
    RewardsClaimPopupParameters() = default;
    RewardsClaimPopupParameters(std::string popupTitleLoca, Game::Model::ValueObjects::ItemCollectionVO rewards,
                                std::function<void()> onClaimCallback)
        : PopupTitleLoca(std::move(popupTitleLoca)), Rewards(std::move(rewards)),
          OnClaimCallback(std::move(onClaimCallback)) {}

    std::string PopupTitleLoca;
    Game::Model::ValueObjects::ItemCollectionVO Rewards;
    std::function<void()> OnClaimCallback;
};

struct JobCompletePopupParameters : RewardsClaimPopupParameters {
    static constexpr std::string_view PopupId = "job_complete";
    using RewardsClaimPopupParameters::RewardsClaimPopupParameters;
};

struct JobCompleteUpgradePopupParameters : RewardsClaimPopupParameters {
    static constexpr std::string_view PopupId = "job_complete_upgrade";

    JobCompleteUpgradePopupParameters() = default;
    JobCompleteUpgradePopupParameters(std::string popupTitleLoca, Game::Model::ValueObjects::ItemCollectionVO rewards,
                                      std::function<void()> onClaimCallback,
                                      Game::Model::Identifiers::RegionId navigateToRegionId)
        : RewardsClaimPopupParameters(std::move(popupTitleLoca), std::move(rewards), std::move(onClaimCallback)),
          NavigateToRegionId(std::move(navigateToRegionId)) {}

    Game::Model::Identifiers::RegionId NavigateToRegionId;
};

} // namespace Game::Presentation::Popups
