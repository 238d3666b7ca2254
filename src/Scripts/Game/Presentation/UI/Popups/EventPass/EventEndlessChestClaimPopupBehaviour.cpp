/*
 * Shows the reward of one endless chest and sends the claim for it. Init reads the purchase type
 * of the pass from the model and stores it, and the reward tile, the colours and the claim itself
 * are then derived from that one stored value. It therefore has to be read before
 * SetupRewardElement and SetState run. A tap on the button sends the claim command and closes the
 * popup.
 */
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventEndlessChestClaimPopupBehaviour.h"

#include "Scripts/Game/Model/EventPass/EventPassCommands.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"

namespace Game::Presentation::UI::Popups {

namespace {
using Game::Model::EventPass::EventPassRowPurchaseType;
}

void EventEndlessChestClaimPopupBehaviour::Init() {
    const EventEndlessChestClaimPopupParameters& parameters = this->Parameters();
    const auto& items = parameters.Rewards.Items();
    // A chest without items has nothing to show or claim, so the popup closes before the button
    // gets its action.
    if (!items || items->empty()) {
        this->CloseSelf();
        return;
    }
    PresentationContext* context = Base::Context();
    const Game::Model::IGameModelContext* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* passes = models != nullptr ? models->GetReadOnly<Game::Model::EventPass::IEventPassModel>() : nullptr;
    // Without a model the pass counts as not bought, so the reward is shown and claimed undoubled.
    _passPurchaseType = passes != nullptr ? passes->GetPremiumPassPurchaseType(parameters.EventRunId)
                                          : EventPassRowPurchaseType::NotPurchased;
    SetupRewardElement(parameters.Rewards);
    if (auto* button = _claimButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<EventEndlessChestClaimPopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->ClaimReward(isEnabled);
        });
    }
    SetState();
}

bool EventEndlessChestClaimPopupBehaviour::IsDoubled() const {
    // Both conditions are needed: a bought pass does not double a reward that is not eligible, and
    // an eligible reward stays single without a purchase. The tile and the claim command both ask
    // here, so the amount shown and the flag sent agree.
    return this->Parameters().Rewards.CanBeDoubled() && _passPurchaseType != EventPassRowPurchaseType::NotPurchased;
}

void EventEndlessChestClaimPopupBehaviour::SetupRewardElement(const Game::Model::ValueObjects::ItemCollectionVO& rewards) {
    // Doubling comes before the warehouse scales the item, so the scaling works on the doubled
    // amount. Only the first item of the collection reaches the tile.
    const Game::Model::ValueObjects::ItemCollectionVO shown = IsDoubled() ? rewards.GetDouble() : rewards;
    const auto& items = shown.Items();
    auto* tile = _materialItemComponent.Get();
    if (tile == nullptr || !items || items->empty()) return;
    PresentationContext* context = Base::Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    tile->SetItem(warehouse != nullptr ? warehouse->ScaleItem(items->front(), false) : items->front());
}

void EventEndlessChestClaimPopupBehaviour::SetState() {
    auto* colors = _colorStateManager.Get();
    switch (_passPurchaseType) {
    case EventPassRowPurchaseType::SuperPremiumPurchased:
        if (colors != nullptr) colors->ChangeStateTo(_superPremiumState);
        break;
    case EventPassRowPurchaseType::PremiumPurchased:
        if (colors != nullptr) colors->ChangeStateTo(_premiumState);
        break;
    // Covers NotPurchased, the one case in which the note about doubling is switched, and it
    // appears only for a reward that a purchase would double.
    default:
        if (colors != nullptr) colors->ChangeStateTo(_defaultState);
        if (auto* note = _doubleInfoHolder.Get()) note->SetActive(this->Parameters().Rewards.CanBeDoubled());
        break;
    }
}

void EventEndlessChestClaimPopupBehaviour::ClaimReward(bool isEnabled) {
    // Once closing, a second tap would claim the same chest again.
    if (!isEnabled || this->State() != Quarrowe::Common::Popups::PopupState::Open) return;
    const EventEndlessChestClaimPopupParameters& parameters = this->Parameters();
    PresentationContext* context = Base::Context();
    if (context != nullptr && context->Services().CommandProcessor != nullptr) {
        // The command carries the doubled flag and not the doubled items; the reward itself is
        // identified by the milestone id and the row.
        context->Services().CommandProcessor->Process(Game::Model::EventPass::EventPassClaimMilestoneRewardsInput{
            parameters.DefinitionId, parameters.FreeEventPassRow, IsDoubled(), parameters.EventPassId});
    }
    this->CloseSelf();
}

void EventEndlessChestClaimPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_materialItemComponent);
    map(_claimButton);
    map(_doubleInfoHolder);
    map(_colorStateManager);
}

} // namespace Game::Presentation::UI::Popups
