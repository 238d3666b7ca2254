#pragma once
// The use and buy flow the consumables popups share over their consumable rows (TRow): a card's
// use flies the consumable to the collect target and sends the use, unless the target is full; a
// market card's purchase waits for the market's change and then uses what it bought. The held count
// is the warehouse's. The subclass supplies the full test and its text, the use command and its
// cards' background.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/ConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"
#include "System/Event.h"

namespace Game::Presentation::UI::Popup {

template <class TData, class TRow>
class ConsumablesPopupFlow : public ConsumablesPopupBehaviour<TData> {
    using Base = ConsumablesPopupBehaviour<TData>;

public:
    using Row = TRow;
    using Card = UI::Popups::ConsumableItemBehaviour;
    using ShopCard = UI::Popups::ShopItemBehaviour;

    // Whether what the consumables fill is full now.
    virtual bool IsFull() const = 0;

    void OnUseClicked(Card& card) {
        PresentationContext* context = Base::Context();
        if (IsFull()) {
            PopupActions::ShowFloatingText(context, FullTextKey(), 2.0F);
            return;
        }
        const auto found = std::find_if(_consumableItems.begin(), _consumableItems.end(),
                                        [&card](const auto& entry) { return entry.first.Get() == &card; });
        if (found == _consumableItems.end()) return;
        const Row row = found->second;
        const std::int32_t before = Held(row);
        // A card that shows nothing held has nothing to use.
        if (before < 1) return;
        if (auto* collect = context != nullptr ? context->Services().CollectManager : nullptr)
            collect->Play(row->MaterialId(), card.CollectSource(), this->_collectTarget.Get(), CollectAmount(row), 0.0F);
        UseConsumable(row);
        const std::int32_t after = Held(row);
        if (before != after) ShowCard(card, row, after);
        if (after == 0) this->RefreshConsumables(false);
    }

    void OnShopItemBuyClicked(ShopCard* card) {
        for (const auto& item : _shopItems) {
            if (card == nullptr || item.Card.Get() != card) continue;
            card->CollectRewards(IsFull() ? nullptr : this->_collectTarget.Get());
            _shopItemsWaitingForPurchase.push_back(item.Object);
            return;
        }
    }

    void ContinueWithConsumablePurchase() {
        while (!_shopItemsWaitingForPurchase.empty()) {
            const Engine::Ref<Engine::SceneObject> waiting = _shopItemsWaitingForPurchase.front();
            _shopItemsWaitingForPurchase.pop_front();
            const ShopItem* item = FindShopItem(waiting.Get());
            if (item == nullptr) continue;
            if (IsFull()) {
                PopupActions::ShowFloatingText(Base::Context(), "GUI169", 2.0F);
            } else {
                UseConsumable(item->Consumable);
            }
        }
        this->RefreshConsumables(false);
    }

    // The consumable cards now shown and the row each uses.
    const std::vector<std::pair<Engine::Ref<Card>, Row>>& ConsumableItems() const noexcept { return _consumableItems; }
    std::size_t ShopItemCount() const noexcept { return _shopItems.size(); }

protected:
    struct ShopItem {
        Engine::Ref<Engine::SceneObject> Object;
        Engine::Ref<ShopCard> Card;
        Row Consumable;
    };

    ConsumablesPopupFlow() = default;
    // The template's references; the cards and the purchases waiting are the instance's own.
    ConsumablesPopupFlow(const ConsumablesPopupFlow& other) : Base(other) {}

    // The floating text of a use while full.
    virtual const char* FullTextKey() const = 0;
    // The amount the use's flight shows.
    virtual std::int32_t CollectAmount(const Row&) const { return 0; }
    virtual void UseConsumable(const Row& row) = 0;
    // The look of every consumable card of the popup.
    virtual const char* CardBackgroundState() const = 0;

    // What the warehouse holds of the row's consumable; 0 without a warehouse.
    std::int32_t Held(const Row& row) const {
        PresentationContext* context = Base::Context();
        const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
        return warehouse != nullptr ? warehouse->GetAmount(row->MaterialId()) : 0;
    }

    // The card shows what is held; its use comes back to OnUseClicked while the popup lives.
    void ShowCard(Card& card, const Row& row, std::int32_t held) {
        const Engine::Ref<ConsumablesPopupFlow> self(this);
        card.SetAsConsumable(row->MaterialId(), held, CardBackgroundState(), [self](Card& used) {
            if (auto* popup = self.Get()) popup->OnUseClicked(used);
        });
    }

    void ClearCards() {
        this->ClearItems();
        _consumableItems.clear();
        _shopItems.clear();
    }

    // A card for each row that `keep` passes and that is held or the latest of its family, then
    // shown.
    template <class Rows, class Keep>
    void ShowRows(const Rows& rows, Keep keep, const Engine::Ref<ShopCard>& shopCardTemplate, bool collectRewardsAutomatic,
                  const Engine::Ref<Card>& cardTemplate, bool useAnimations) {
        for (const auto& row : rows) {
            if (!keep(row)) continue;
            const std::int32_t held = Held(row);
            if (held >= 1 || this->IsConsumableMaxScaled(row->MaterialId()))
                AddConsumableItem(row, held, shopCardTemplate, collectRewardsAutomatic, cardTemplate);
        }
        this->ShowConsumableItems(useAnimations);
    }

    // A row's card: a market card when none is held and a market offers it, else a consumable card
    // showing what is held.
    void AddConsumableItem(const Row& row, std::int32_t held, const Engine::Ref<ShopCard>& shopCardTemplate,
                           bool collectRewardsAutomatic, const Engine::Ref<Card>& cardTemplate) {
        if (held == 0 && shopCardTemplate) {
            if (const auto offer = this->IsInMarket(row->MaterialId())) {
                auto* card = Engine::Instantiate(shopCardTemplate, this->_content);
                Engine::SceneObject* object = card->SceneObject();
                object->SetActive(true);
                card->Init(offer->Market->MarketReference, offer->Offer->Id(), collectRewardsAutomatic);
                card->BuyClicked += System::Event<ShopCard*>::Handler::template Bind<&ConsumablesPopupFlow::OnShopItemBuyClicked>(this);
                this->items.emplace_back(object);
                _shopItems.push_back(ShopItem{Engine::Ref<Engine::SceneObject>(object), Engine::Ref<ShopCard>(card), row});
                return;
            }
        }
        auto* card = this->CreateCard(cardTemplate);
        if (card == nullptr) return;
        _consumableItems.emplace_back(card, row);
        ShowCard(*card, row, held);
    }

    const ShopItem* FindShopItem(const Engine::SceneObject* object) const {
        for (const auto& item : _shopItems) {
            if (object != nullptr && item.Object.Get() == object) return &item;
        }
        return nullptr;
    }

    // What a purchase bought is used on the next tick.
    void OnMarketChanged(const Game::Model::Market::MarketModelEvents::MarketChangedEvent&) {
        if (Base::Context() == nullptr || Base::Context()->Services().Scheduler == nullptr) return;
        this->ScheduleOnNextTick(
            Quarrowe::Common::UpdateScheduler::ScheduledUpdate::template Bind<&ConsumablesPopupFlow::ContinueWithConsumablePurchase>(
                this));
    }

    std::vector<std::pair<Engine::Ref<Card>, Row>> _consumableItems;
    std::vector<ShopItem> _shopItems;
    std::deque<Engine::Ref<Engine::SceneObject>> _shopItemsWaitingForPurchase;
};

} // namespace Game::Presentation::UI::Popup
