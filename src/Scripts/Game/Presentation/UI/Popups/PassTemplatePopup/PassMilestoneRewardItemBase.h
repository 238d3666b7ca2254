#pragma once
// The base of both passes' milestone items: a free and a premium reward cell, claimed strictly in
// row order. It says whether a cell may be claimed, keeps both cells' availability current and
// runs the claims both passes share: the cells' wiring, the plain or doubled claim, the claim
// doubled by a rewarded video, and a reward's details. What a pass claims and sends, and what it
// plays after a free claim, are its own. TRow is the pass's row record, TMilestone its milestone row.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/DoubleRewardManager.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/MilestoneRewardItemBehaviour.h"

namespace Game::Presentation::UI::Popups {

class PassMilestoneRewardItemSteps : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    virtual MilestoneRewardItemBehaviour* FreeRewardItem() const noexcept = 0;
    virtual MilestoneRewardItemBehaviour* PremiumRewardItem() const noexcept = 0;

    static constexpr const char* NoRewardWarning = "No reward available for the free milestone";
    static constexpr const char* WarehouseFullKey = "GUI171";
    static constexpr const char* VideoFailedKey = "SYS015";
    static constexpr const char* VideoFailedLog = "Video ad failed: ";
    static constexpr const char* VideoLogTag = "VideoReward";
    static constexpr float FloatingTextSeconds = 2.0F;
    static constexpr float CheckMarkDelay = 0.8F;

protected:
    PassMilestoneRewardItemSteps() = default;
    PassMilestoneRewardItemSteps(const PassMilestoneRewardItemSteps&) = default;

    // The key's text as a floating text.
    void ShowFloatingKey(const char* key) const;
    // The cell's doubleable flag, and its information dot for the rewards that have details.
    static void MarkRewardCell(MilestoneRewardItemBehaviour& cell, const Game::Model::ValueObjects::Item& reward);
    // A reward that names no material: its own icon, without the consumable description.
    void ShowRewardIcon(SharedWidgets::MaterialItemComponentBehaviour& tile,
                        const Game::Model::ValueObjects::Item& reward) const;
    static void SetClaimButtonsInteractable(MilestoneRewardItemBehaviour& cell, bool interactable);
    // A material flies from the cell to the HUD and the cell's check mark scales up.
    void StartCollectRewardProcess(const Game::Model::ValueObjects::Item& item, MilestoneRewardItemBehaviour& cell);
    // The doubling's own show when it takes the item, else the plain collect.
    void StartDoubleRewardProcess(SharedWidgets::DoubleRewardManager* doubling, const Game::Model::ValueObjects::Item& item,
                                  MilestoneRewardItemBehaviour& cell);
    void OnVideoAdFailed(const std::string& reason);
    // The rewarded video of that placement for the free cell's doubling; its buttons wait for the
    // answer. A rewarded video runs OnVideoAdSuccessful; any other answer (no ad manager: unknown)
    // explains the failure and gives the buttons back.
    void RequestDoublingVideo(Managers::AdPlacementId placement);
    // A locomotive is shown in the depot's showcase (its stats of statCategory) and reopenPass runs once
    // it closes; a wagon or a city building gets its tooltip at the cell.
    void ShowRewardDetails(const Game::Model::ValueObjects::Item& reward, MilestoneRewardItemBehaviour& cell,
                           int statCategory, std::function<void()> reopenPass);
    static void RemoveButtonListeners(std::initializer_list<MilestoneRewardItemBehaviour*> cells);

    // A cell of that side: hidden without a milestone; else set up (marked joined or not) with the
    // milestone's first reward and its buttons wired: claim (the free one doubled when the premium
    // row is bought and the reward doubleable), the free cell's video claim, and the offer.
    void SetupCell(MilestoneRewardItemBehaviour* cell, bool hasMilestone,
                   const std::optional<Game::Model::ValueObjects::Item>& reward, bool isPremium, bool isJoined);
    void ClaimFree(bool isEnabled);
    void ClaimPremium(bool isEnabled);
    // Only what the cell shows as claimable is claimed; a reward the warehouse has no room for is
    // refused with "GUI171". The cell shows claimed before the command is sent.
    void Claim(bool isPremium, bool isDoubled);
    void ClaimWithVideoReward(bool isEnabled);
    // The rewarded video's claim of the free reward, doubled.
    void OnVideoAdSuccessful();
    void SeeSideOffer(bool isPremium, bool isEnabled);

    // What the shared claims ask of the item and its pass.
    virtual std::optional<Game::Model::ValueObjects::Item> FirstRewardOf(bool isPremium) const = 0;
    virtual bool IsClaimable(bool isPremium) const = 0;
    virtual bool PremiumPurchased() const = 0;
    // The item a claim shows and tests against the warehouse, from the milestone's first reward;
    // none: nothing to claim.
    virtual std::optional<Game::Model::ValueObjects::Item> ClaimedItem(bool isPremium,
                                                                       const Game::Model::ValueObjects::Item& first) const = 0;
    virtual void SendClaim(bool isPremium, bool isDoubled) = 0;
    virtual void SendVideoClaim() = 0;
    virtual SharedWidgets::DoubleRewardManager* Doubling() const = 0;
    virtual Managers::AdPlacementId VideoPlacement() const = 0;
    // After the free reward's flight started (byVideo: after a rewarded video).
    virtual void OnFreeRewardCollecting(bool byVideo) { (void)byVideo; }
    virtual void SetupRewardItem(MilestoneRewardItemBehaviour& cell, const Game::Model::ValueObjects::Item& reward) = 0;
    virtual void SeeOffer(const Game::Model::ValueObjects::Item& reward, MilestoneRewardItemBehaviour& cell) = 0;

    // Opens the popup of these parameters when run, with whatever context is current then.
    template <class TParameters>
    static std::function<void()> OpenLater(TParameters parameters) {
        return [parameters = std::move(parameters)] {
            PresentationContext* current = Context();
            if (current != nullptr && current->Services().NewPopups != nullptr) {
                TParameters copy = parameters;
                current->Services().NewPopups->Open(std::move(copy));
            }
        };
    }
};

template <class TRow, class TMilestone>
class PassMilestoneRewardItemBase : public PassMilestoneRewardItemSteps {
public:
    using MilestoneDefinition = TMilestone;

    // The first claim of a row needs the first milestone; every later one the milestone after the
    // row's last claimed one.
    bool CanClaimReward(const TRow& row, const TMilestone* milestone, bool isFirstReward) const {
        if (!row.LastClaimedMilestone) return isFirstReward;
        if (milestone == nullptr) return false;
        PresentationContext* context = Context();
        ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
        const auto last =
            definitions != nullptr ? definitions->Find<TMilestone>(row.LastClaimedMilestone.Id()) : nullptr;
        if (last == nullptr) return false;
        const auto next = last->NextMilestoneId();
        return next && *next == milestone->Id();
    }

    void MilestoneReached(bool isPremiumActive) {
        if (auto* cell = FreeRewardItem(); cell != nullptr && _freeRewardDef != nullptr) {
            cell->MilestoneReached = true;
            cell->RefreshAvailabilityState(CanClaimReward(Row(false), _freeRewardDef.get(), _isFirstFreeReward),
                                           isPremiumActive);
        }
        if (auto* cell = PremiumRewardItem(); cell != nullptr && _premiumRewardDef != nullptr) {
            cell->MilestoneReached = true;
            cell->RefreshAvailabilityState(CanClaimReward(Row(true), _premiumRewardDef.get(), _isFirstPremiumReward),
                                           isPremiumActive);
        }
    }

    void SetFreeRewardAsClaimed() {
        if (auto* cell = FreeRewardItem(); cell != nullptr && _freeRewardDef != nullptr) cell->SetAsClaimed();
    }
    void SetPremiumRewardAsClaimed() {
        if (auto* cell = PremiumRewardItem(); cell != nullptr && _premiumRewardDef != nullptr) cell->SetAsClaimed();
    }

    // Both cells against the rows as the model has them now; the premium row's purchase decides the premium look.
    void RefreshAvailability(bool isVideoAdAvailable) {
        const TRow premium = Row(true);
        if (auto* cell = FreeRewardItem(); cell != nullptr && _freeRewardDef != nullptr) {
            cell->IsVideoAdAvailable = isVideoAdAvailable;
            cell->RefreshAvailabilityState(CanClaimReward(Row(false), _freeRewardDef.get(), _isFirstFreeReward),
                                           premium.Purchased);
        }
        if (auto* cell = PremiumRewardItem(); cell != nullptr && _premiumRewardDef != nullptr) {
            cell->IsVideoAdAvailable = isVideoAdAvailable;
            cell->RefreshAvailabilityState(CanClaimReward(premium, _premiumRewardDef.get(), _isFirstPremiumReward),
                                           premium.Purchased);
        }
    }

protected:
    PassMilestoneRewardItemBase() = default;
    // The data of a set-up item is not copied.
    PassMilestoneRewardItemBase(const PassMilestoneRewardItemBase& other) : PassMilestoneRewardItemSteps(other) {}

    // The model's current record of that row, else the one last handed in.
    virtual TRow Row(bool isPremium) const = 0;

    std::optional<Game::Model::ValueObjects::Item> FirstRewardOf(bool isPremium) const override {
        return FirstReward(isPremium ? _premiumRewardDef.get() : _freeRewardDef.get());
    }
    bool IsClaimable(bool isPremium) const override {
        return isPremium ? CanClaimReward(Row(true), _premiumRewardDef.get(), _isFirstPremiumReward)
                         : CanClaimReward(Row(false), _freeRewardDef.get(), _isFirstFreeReward);
    }
    bool PremiumPurchased() const override { return Row(true).Purchased; }

    // The first reward item of the milestone; none without a milestone or rewards.
    static std::optional<Game::Model::ValueObjects::Item> FirstReward(const TMilestone* milestone) {
        if (milestone == nullptr) return std::nullopt;
        const auto& items = milestone->Reward().Items();
        if (!items || items->empty()) return std::nullopt;
        return items->front();
    }

    std::shared_ptr<const TMilestone> _freeRewardDef;
    std::shared_ptr<const TMilestone> _premiumRewardDef;
    bool _isFirstFreeReward = false;
    bool _isFirstPremiumReward = false;
};

} // namespace Game::Presentation::UI::Popups
