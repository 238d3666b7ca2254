/*
 * Runs the steps of a pass row with a free and a premium reward cell: filling the cells, wiring
 * their buttons, claiming, doubling by video and showing details. SetupCell installs click actions
 * that lead to ClaimFree, ClaimPremium, ClaimWithVideoReward or SeeSideOffer. A direct claim is
 * checked first; then the buttons are locked, the animation starts, the cell is marked claimed and
 * the claim is sent. The video path waits in between: RequestDoublingVideo shows the ad, and its
 * answer goes to OnVideoAdSuccessful or OnVideoAdFailed. Cells and rewards are fetched anew at
 * each step, since the row may have changed meanwhile.
 */
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassMilestoneRewardItemBase.h"

#include <utility>

#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/InfoTooltipType02Behaviour.h"
#include "System/Enum.h"

namespace Game::Presentation::UI::Popups {

namespace {

using ::Definitions::ItemCategoryEnum;
using Game::Model::ValueObjects::Item;
using Quarrowe::Common::UxLibrary::UXLibButton;

} // namespace

// Without localization the key itself is shown; without a context or a notification manager
// nothing is.
void PassMilestoneRewardItemSteps::ShowFloatingKey(const char* key) const {
    PresentationContext* context = Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    if (services == nullptr || services->Notifications == nullptr) return;
    const std::string text = services->Localization != nullptr ? services->Localization->Translate(key) : key;
    services->Notifications->ShowFloatingText(text, FloatingTextSeconds);
}

// Must run before the cell's refresh, which reads IsDoubleable. The dot marks the same four
// categories that ShowRewardDetails can open, so a category added to one belongs in the other too.
void PassMilestoneRewardItemSteps::MarkRewardCell(MilestoneRewardItemBehaviour& cell, const Item& reward) {
    cell.IsDoubleable = reward.IsDoubleable;
    const bool hasDetails = reward.Id == ItemCategoryEnum::locomotive || reward.Id == ItemCategoryEnum::wagon ||
                            reward.Id == ItemCategoryEnum::residential_building ||
                            reward.Id == ItemCategoryEnum::service_building;
    if (auto* dot = cell.BlueCircleInfoIndicator.Get()) dot->SceneObject()->SetActive(hasDetails);
}

void PassMilestoneRewardItemSteps::ShowRewardIcon(SharedWidgets::MaterialItemComponentBehaviour& tile,
                                                  const Item& reward) const {
    PresentationContext* context = Context();
    // When no assets are available the image keeps the sprite it had, and that alone decides below
    // whether it is shown.
    if (context != nullptr && context->HasAssets() && tile.Image() != nullptr) {
        ItemVisualData visual;
        context->Assets().LoadSprite(tile.Image(), reward, visual);
    }
    // A reward without a picture of its own (an era year) shows none rather than a blank box.
    if (Engine::Image* icon = tile.Image()) icon->SetEnabled(icon->Sprite() != nullptr);
    tile.SetConsumableDescriptorActive(false);
}

// Locks the plain and the doubled claim together, so one cannot be pressed while the other is
// running; OfferButton stays usable.
void PassMilestoneRewardItemSteps::SetClaimButtonsInteractable(MilestoneRewardItemBehaviour& cell, bool interactable) {
    if (auto* button = cell.ClaimButton.Get()) button->SetInteractable(interactable);
    if (auto* button = cell.ClaimDoubleVideoRewardButton.Get()) button->SetInteractable(interactable);
}

// Purely visual: the claim itself is sent by the callers. Only materials fly to their target and
// get the check mark animation; for other categories this returns at once.
void PassMilestoneRewardItemSteps::StartCollectRewardProcess(const Item& item, MilestoneRewardItemBehaviour& cell) {
    if (item.Id != ItemCategoryEnum::material) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (Managers::ICollectManager* collect = context->Services().CollectManager) {
        collect->Play(Game::Model::Identifiers::MaterialId(item.Value), cell.CollectSource.Get(), nullptr, item.Amount,
                      0.0F);
    }
    if (Managers::VisualFeedbackManager* feedback = context->VisualFeedbackManager()) {
        feedback->PlayScaleUpFromScratch(cell.CheckMarkImageRT.Get(), CheckMarkDelay);
    }
}

void PassMilestoneRewardItemSteps::StartDoubleRewardProcess(SharedWidgets::DoubleRewardManager* doubling,
                                                            const Item& item, MilestoneRewardItemBehaviour& cell) {
    // When there is no doubling manager, or it declines the item, the plain collect animation
    // plays instead; the claim still goes on as doubled.
    if (doubling != nullptr && doubling->StartProcess(item, &cell)) return;
    StartCollectRewardProcess(item, cell);
}

void PassMilestoneRewardItemSteps::OnVideoAdFailed(const std::string& reason) {
    ShowFloatingKey(VideoFailedKey);
    Log::Error(std::string(VideoFailedLog) + reason, VideoLogTag);
}

// Locks the claim buttons for as long as the video runs. Only a failed answer unlocks them again;
// after a rewarded one the cell goes on to its claimed look.
void PassMilestoneRewardItemSteps::RequestDoublingVideo(Managers::AdPlacementId placement) {
    PresentationContext* context = Context();
    MilestoneRewardItemBehaviour* cell = FreeRewardItem();
    if (context == nullptr || cell == nullptr) return;
    SetClaimButtonsInteractable(*cell, false);
    // The answer can arrive after this row is gone, so it holds a Ref and asks it again instead of
    // keeping a raw pointer. The free cell is looked up again for the same reason.
    auto answer = [self = Engine::Ref<PassMilestoneRewardItemSteps>(this)](bool rewarded, bool,
                                                                          Managers::AdFailReason reason) {
        PassMilestoneRewardItemSteps* item = self.Get();
        if (item == nullptr) return;
        if (rewarded) {
            item->OnVideoAdSuccessful();
            return;
        }
        item->OnVideoAdFailed(System::Enum::ToString(reason));
        if (auto* free = item->FreeRewardItem()) SetClaimButtonsInteractable(*free, true);
    };
    Managers::IAdManager* ads = context->Ads();
    if (ads == nullptr) {
        // A missing ad manager takes the same path as a failed video: message, log entry and
        // unlocked buttons. The answer is called here before the move below, which would leave it
        // empty.
        answer(false, false, Managers::AdFailReason::Unknown);
        return;
    }
    ads->ShowRewardedVideo(placement, std::move(answer));
}

// Init comes before the reward is set up, so that SetupRewardItem already finds the joined and
// premium flags of this milestone. Without a milestone the cell is hidden and its buttons are left
// unwired.
void PassMilestoneRewardItemSteps::SetupCell(MilestoneRewardItemBehaviour* cell, bool hasMilestone,
                                             const std::optional<Item>& reward, bool isPremium, bool isJoined) {
    if (cell == nullptr) return;
    if (!hasMilestone) {
        cell->SceneObject()->SetActive(false);
        return;
    }
    cell->Init(isJoined, isPremium);
    // A milestone that gives nothing shows no tile.
    if (reward) {
        SetupRewardItem(*cell, *reward);
    } else if (auto* tile = cell->MaterialItemComponent()) {
        tile->SceneObject()->SetActive(false);
    }
    // The click actions outlive this call, so they capture a Ref and do nothing once it no longer
    // resolves.
    const Engine::Ref<PassMilestoneRewardItemSteps> self(this);
    const auto wire = [](const Engine::Ref<UXLibButton>& button, UXLibButton::ClickAction action) {
        if (auto* target = button.Get()) target->SetOnClickAction(std::move(action));
    };
    // The doubled claim button is wired for the free cell alone, as a premium reward is never
    // doubled.
    if (isPremium) {
        wire(cell->ClaimButton, [self](bool isEnabled) {
            if (auto* item = self.Get()) item->ClaimPremium(isEnabled);
        });
    } else {
        wire(cell->ClaimButton, [self](bool isEnabled) {
            if (auto* item = self.Get()) item->ClaimFree(isEnabled);
        });
        wire(cell->ClaimDoubleVideoRewardButton, [self](bool isEnabled) {
            if (auto* item = self.Get()) item->ClaimWithVideoReward(isEnabled);
        });
    }
    wire(cell->OfferButton, [self, isPremium](bool isEnabled) {
        if (auto* item = self.Get()) item->SeeSideOffer(isPremium, isEnabled);
    });
}

// The reward is read at the time of the click, not captured when the button was wired, so the
// details match the row's current milestone.
void PassMilestoneRewardItemSteps::SeeSideOffer(bool isPremium, bool isEnabled) {
    if (!isEnabled) return;
    MilestoneRewardItemBehaviour* cell = isPremium ? PremiumRewardItem() : FreeRewardItem();
    const auto reward = FirstRewardOf(isPremium);
    if (cell != nullptr && reward) SeeOffer(*reward, *cell);
}

void PassMilestoneRewardItemSteps::ClaimFree(bool isEnabled) {
    if (!isEnabled) return;
    const auto reward = FirstRewardOf(false);
    // Premium owners get a doubleable free reward doubled without a video, which matches the
    // automatic look chosen by the cell. With premium and a reward that is not doubleable, this is
    // a plain claim.
    Claim(false, PremiumPurchased() && reward && reward->IsDoubleable);
}

void PassMilestoneRewardItemSteps::ClaimPremium(bool isEnabled) {
    if (!isEnabled) return;
    Claim(true, false);
}

// Every check comes before the first change, so a refused claim leaves the cell and its buttons as
// they were and can be tried again.
void PassMilestoneRewardItemSteps::Claim(bool isPremium, bool isDoubled) {
    MilestoneRewardItemBehaviour* cell = isPremium ? PremiumRewardItem() : FreeRewardItem();
    const auto reward = FirstRewardOf(isPremium);
    if (!reward) {
        Log::Warning(NoRewardWarning);
        return;
    }
    PresentationContext* context = Context();
    if (context == nullptr || cell == nullptr) return;
    // Only what the cell shows as claimable is sent: a claim out of row order, of an unreached
    // milestone or a second time would be shown as granted without being granted.
    if (cell->RewardClaimed || !cell->MilestoneReached || (isPremium && !PremiumPurchased()) || !IsClaimable(isPremium)) {
        return;
    }
    const auto item = ClaimedItem(isPremium, *reward);
    if (!item) return;
    PresentationServices& services = context->Services();
    const Game::Model::Warehouse::IWarehouseModel* warehouse = services.WarehouseModel;
    // Only materials that take up warehouse space are checked, and the doubling is passed along:
    // 10 units claimed as doubled need room for 20.
    if (warehouse != nullptr && warehouse->IsMaterialThatFillsWarehouse(*item) &&
        !warehouse->CanAdd(item->ToMaterial(), isDoubled)) {
        ShowFloatingKey(WarehouseFullKey);
        return;
    }
    // From here on the claim is going through. The buttons are locked before the animation starts,
    // so another click cannot start it twice.
    SetClaimButtonsInteractable(*cell, false);
    if (isDoubled) {
        StartDoubleRewardProcess(Doubling(), *item, *cell);
    } else {
        StartCollectRewardProcess(*item, *cell);
    }
    // The hook runs while RewardClaimed is still false; its argument tells a plain or automatic
    // claim (false) from a video claim (true).
    if (!isPremium) OnFreeRewardCollecting(false);
    // Marked claimed without waiting for a reply to SendClaim, so the cell changes at once and a
    // repeated click stops at the check above.
    cell->RewardClaimed = true;
    cell->RefreshAvailabilityState(false, false);
    SendClaim(isPremium, isDoubled);
    if (services.GamePopups.PlayUISound) {
        services.GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim);
    }
}

void PassMilestoneRewardItemSteps::ClaimWithVideoReward(bool isEnabled) {
    if (!isEnabled) return;
    const auto reward = FirstRewardOf(false);
    if (!reward) {
        Log::Warning(NoRewardWarning);
        return;
    }
    PresentationContext* context = Context();
    MilestoneRewardItemBehaviour* cell = FreeRewardItem();
    if (context == nullptr || cell == nullptr) return;
    // The same conditions as in Claim, without the premium one because only the free cell offers a
    // video. They are tested before the ad, so nobody watches one for a reward that cannot be
    // claimed.
    if (cell->RewardClaimed || !cell->MilestoneReached || !IsClaimable(false)) return;
    const auto item = ClaimedItem(false, *reward);
    if (!item) return;
    PresentationServices& services = context->Services();
    const Game::Model::Warehouse::IWarehouseModel* warehouse = services.WarehouseModel;
    // Space for the doubled amount is checked before the video, while refusing still costs the
    // player nothing. IsDoubleable stands in for the doubling flag, since this path always aims at
    // a doubled claim.
    if (warehouse != nullptr && warehouse->IsMaterialThatFillsWarehouse(*item) &&
        !warehouse->CanAdd(item->ToMaterial(), item->IsDoubleable)) {
        OnVideoAdFailed(services.Localization != nullptr ? services.Localization->Translate(WarehouseFullKey)
                                                         : std::string(WarehouseFullKey));
        return;
    }
    RequestDoublingVideo(VideoPlacement());
}

// Finishes the claim that ClaimWithVideoReward began. Cell, reward and context are fetched again
// because time has passed since the click, and a missing one ends the claim before anything is
// shown or sent.
void PassMilestoneRewardItemSteps::OnVideoAdSuccessful() {
    const auto reward = FirstRewardOf(false);
    PresentationContext* context = Context();
    MilestoneRewardItemBehaviour* cell = FreeRewardItem();
    if (!reward || context == nullptr || cell == nullptr) return;
    // The panel is asked to take the material before the doubling animation starts.
    if (Managers::HUDManager* hud = context->HUDManager()) {
        hud->TryAddToUniversalPanel(Game::Model::Identifiers::MaterialId(reward->Value));
    }
    const auto item = ClaimedItem(false, *reward);
    if (!item) return;
    StartDoubleRewardProcess(Doubling(), *item, *cell);
    OnFreeRewardCollecting(true);
    // As in Claim, the cell is marked and redrawn before sending; the refresh arguments are not
    // read for a claimed cell.
    cell->RewardClaimed = true;
    cell->RefreshAvailabilityState(false, false);
    SendVideoClaim();
}

// Locomotives open in the depot and leave the pass, so only they use reopenPass and statCategory.
// Wagons and buildings get a tooltip beside the cell, and any other category does nothing.
void PassMilestoneRewardItemSteps::ShowRewardDetails(const Item& reward, MilestoneRewardItemBehaviour& cell,
                                                     int statCategory, std::function<void()> reopenPass) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    if (reward.Id == ItemCategoryEnum::locomotive) {
        if (services.ScreenNavigatorManager == nullptr || services.Definitions == nullptr) return;
        Game::Presentation::Popups::LocomotiveDetailData data;
        data.LocomotiveDefinition = services.Definitions->Find<::Definitions::LocomotiveDefinition>(reward.Value);
        // An id without a definition opens nothing, rather than a depot screen with no locomotive
        // to show.
        if (data.LocomotiveDefinition == nullptr) return;
        if (const auto* locomotives = services.LocomotiveModel) {
            // The reference id is filled in only for a locomotive the player already owns; the
            // stat definition is looked up either way.
            if (const auto* owned =
                    locomotives->GetLocomotiveDataByLocomotiveId(Game::Model::Identifiers::LocomotiveId(reward.Value))) {
                data.LocomotiveReferenceId = owned->Reference;
            }
            data.LocomotiveStatDefinition =
                locomotives->GetLocomotiveStatDefinition(Game::Model::Identifiers::LocomotiveId(reward.Value), statCategory);
        }
        data.IsShowcase = true;
        Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters;
        parameters.CurrentIndex = 0;
        // The list holds this single locomotive, which is why CurrentIndex is 0.
        parameters.List.push_back(std::move(data));
        parameters.Showcase = true;
        parameters.TrainCinematicStart = false;
        // reopenPass is handed over as a callback, so the depot can bring the player back to the
        // pass.
        services.ScreenNavigatorManager->NavigateToDepot(std::move(parameters), std::move(reopenPass), nullptr, false);
        return;
    }
    if (reward.Id == ItemCategoryEnum::wagon || reward.Id == ItemCategoryEnum::residential_building ||
        reward.Id == ItemCategoryEnum::service_building) {
        if (services.TooltipManager == nullptr) return;
        if (auto* tooltip = PresentationExtensions::ShowTooltip<SharedWidgets::InfoTooltipType02Behaviour>(
                services, cell.TooltipPoint.Get(), Managers::TooltipTypeId::TypeId01, Managers::TooltipLocation::Right)) {
            tooltip->Init(context, reward);
        }
    }
}

// Undoes the wiring of SetupCell. All three buttons are cleared whichever cell it is, so the
// caller need not know which were wired; null cells are skipped, so a row with one cell can pass
// both.
void PassMilestoneRewardItemSteps::RemoveButtonListeners(std::initializer_list<MilestoneRewardItemBehaviour*> cells) {
    for (MilestoneRewardItemBehaviour* cell : cells) {
        if (cell == nullptr) continue;
        for (const auto& button : {cell->ClaimButton, cell->ClaimDoubleVideoRewardButton, cell->OfferButton}) {
            if (auto* target = button.Get()) target->SetOnClickAction(nullptr);
        }
    }
}

} // namespace Game::Presentation::UI::Popups
