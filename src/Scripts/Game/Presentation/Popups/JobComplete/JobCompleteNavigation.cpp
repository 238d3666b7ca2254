/*
 * Chooses the popup that shows a finished job's rewards. OpenMegaJobCompletePopup passes the
 * rewards to RegionOfCompletedRewards, and a region found there goes into the upgrade popup's
 * parameters, while no region leads to the plain mega job popup. The search reads the location
 * definitions and, for unlock keys, the unlock key model through read-only pointers.
 */
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompleteNavigation.h"

#include <utility>

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/UnlockKey/IUnlockKeyModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupParameters.h"

namespace Game::Presentation::Popups {

std::optional<Game::Model::Identifiers::RegionId> RegionOfCompletedRewards(
    const PresentationServices& services, const Game::Model::ValueObjects::ItemCollectionVO& rewards) {
    namespace Model = Game::Model;
    if (services.Definitions == nullptr || !rewards.Items()) return std::nullopt;
    const auto* keys =
        services.GameModel != nullptr ? services.GameModel->GetReadOnly<Model::UnlockKey::IUnlockKeyModel>() : nullptr;
    // The cast of a null model gives null, so without the model unlock keys are skipped below but
    // visual upgrades still find their region.
    const auto* locations = dynamic_cast<const Model::Rewards::IUnlockKeyRewardTarget*>(keys);
    for (const Model::ValueObjects::Item& item : *rewards.Items()) {
        if (item.Id == ::Definitions::ItemCategoryEnum::location_visual_upgrade) {
            const auto location = services.Definitions->Find<::Definitions::LocationDefinition>(item.Value);
            // An unknown location ends the search with no region, and later rewards are not tried.
            if (location == nullptr) return std::nullopt;
            return location->RegionId();
        }
        if (item.Id != ::Definitions::ItemCategoryEnum::unlock_key || keys == nullptr || locations == nullptr) continue;
        const Model::Identifiers::UnlockKeyId key(item.Value);
        const auto unlocked = locations->GetLocationDefinitionsByUnlockKey(key);
        if (!unlocked) continue;
        // The key must still be missing here. For a location needing keys A and B and a reward of
        // B: with A held the missing list is just B and the region is returned; with neither held
        // it has two entries, and with both held it is empty, so the reward is skipped.
        const auto missing = keys->GetMissingKeys(unlocked->UnlockByKeys);
        if (missing.size() != 1 || missing.front() != key) continue;
        const auto location = services.Definitions->Find<::Definitions::LocationDefinition>(unlocked->Id.Id());
        if (location == nullptr) return std::nullopt;
        return location->RegionId();
    }
    return std::nullopt;
}

void OpenMegaJobCompletePopup(const PresentationServices& services, const std::string& nameLocaKey,
                              const Game::Model::ValueObjects::ItemCollectionVO& rewards,
                              std::function<void()> onClaimCallback) {
    auto* popups = services.NewPopups;
    if (popups == nullptr) return;
    if (const auto region = RegionOfCompletedRewards(services, rewards)) {
        // This branch returns after moving the callback, so the move below never takes an emptied
        // one.
        popups->Open(JobCompleteUpgradePopupParameters(nameLocaKey, rewards, std::move(onClaimCallback), *region));
        return;
    }
    popups->Open(MegaJobCompletePopupParameters(nameLocaKey, rewards, std::move(onClaimCallback)));
}

} // namespace Game::Presentation::Popups
