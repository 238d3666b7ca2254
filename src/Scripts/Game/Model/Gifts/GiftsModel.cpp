/*
 * Keeps the session's gift list and diverts gifts that carry the cross-promotion decoration to the
 * warehouse. AddGift and RemoveGift change the list first and trigger GiftChangedEvent afterwards,
 * so a handler reads the new state. PostInit sorts the stored gifts with IsCrossPromotion and
 * hands the matches to ReceiveCrossPromotion. The lookups return copies, so editing a result
 * leaves the list as it was.
 */
#include "Scripts/Game/Model/Gifts/GiftsModel.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"

namespace Game::Model::Gifts {

std::optional<GiftData> GiftsModel::GetGiftData(const Identifiers::GiftReferenceId& referenceId) const {
    const auto& gifts = Data().Gifts;
    const auto found =
        std::find_if(gifts.begin(), gifts.end(), [&](const GiftData& gift) { return gift.Reference == referenceId; });
    if (found == gifts.end()) return std::nullopt;
    return *found;
}

std::optional<GiftData> GiftsModel::GetFirstGiftData() const {
    if (Data().Gifts.empty()) return std::nullopt;
    return Data().Gifts.front();
}

void GiftsModel::AddGift(GiftData giftData) {
    // Copied before the move below, because the event still needs the reference once giftData has
    // been moved from.
    const Identifiers::GiftReferenceId reference = giftData.Reference;
    Data().Gifts.push_back(std::move(giftData));
    Context()->EventAggregator()->Trigger(GiftsEvents::GiftChangedEvent{reference});
}

void GiftsModel::RemoveGift(const Identifiers::GiftReferenceId& referenceId) {
    auto& gifts = Data().Gifts;
    const auto found =
        std::find_if(gifts.begin(), gifts.end(), [&](const GiftData& gift) { return gift.Reference == referenceId; });
    if (found == gifts.end()) return;
    gifts.erase(found);
    Context()->EventAggregator()->Trigger(GiftsEvents::GiftChangedEvent{referenceId});
}

bool GiftsModel::IsCrossPromotion(const GiftData& gift) {
    return !gift.Rewards.IsEmpty() && gift.Rewards.HasMaterial(Warehouse::MaterialIds::CV2CrosspromoDecoration);
}

void GiftsModel::ReceiveCrossPromotion(GameModelContext& context, const GiftData& gift) {
    auto& warehouse = context.Require<Rewards::IWarehouseRewardTarget>();
    for (const ValueObjects::Item& item : *gift.Rewards.Items()) {
        // Items of other categories are passed over, so a mixed gift yields just its materials
        // here.
        if (item.Id == ::Definitions::ItemCategoryEnum::material) {
            warehouse.Add(Identifiers::MaterialId(item.Value), item.Amount);
        }
    }
    context.EventAggregator()->TriggerAsync(CV2CrossPromoReceivedEvent{});
}

void GiftsModel::PostInit() {
    auto& gifts = Data().Gifts;
    // Runs from the back so that an erase shifts only gifts already visited: with three gifts,
    // erasing index 1 moves the last one into its place and the loop goes on to 0. An empty list
    // ends at the first test.
    for (std::size_t index = gifts.size(); index-- > 0;) {
        if (IsCrossPromotion(gifts[index])) {
            // A copy, since the erase destroys the list's own element before the rewards are read.
            const GiftData gift = gifts[index];
            gifts.erase(gifts.begin() + static_cast<std::ptrdiff_t>(index));
            ReceiveCrossPromotion(*Context(), gift);
        } else {
            Context()->EventAggregator()->Trigger(GiftsEvents::GiftChangedEvent{gifts[index].Reference});
        }
    }
}

} // namespace Game::Model::Gifts
