#pragma once
// The use and buy flow the consumables popups share over their consumable rows (TRow): a card's
// use flies the consumable to the collect target and sends the use, unless the target is full; a
// market card's purchase waits for the market's change and then uses what it bought. The subclass
// supplies the full test and its text, the use command, which rows it lists and the cards' look;
// the held count is the warehouse's unless it says otherwise.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/CommonEvents.h"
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

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Card> _consumableItemTemplate;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(TData::PopupId); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_image);
        map(_progressBar);
        map(_consumableItemTemplate);
    }

    // Every listed row held, or the latest of its scale family, gets its card anew.
    void RefreshConsumables(bool useAnimations) override {
        this->ClearItems();
        _consumableItems.clear();
        _shopItems.clear();
        BeforeRefreshCards();
        auto* definitions = this->Definitions();
        if (definitions == nullptr) return;
        for (const auto& row : *definitions->template Get<std::remove_const_t<typename Row::element_type>>()) {
            if (!IsListed(row)) continue;
            const std::int32_t held = Held(row);
            if (held >= 1 || this->IsConsumableMaxScaled(row->MaterialId()))
                AddConsumableItem(row, held, ShopCardTemplate(), CollectRewardsAutomatic(), _consumableItemTemplate);
        }
        this->ShowConsumableItems(useAnimations);
    }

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
    ConsumablesPopupFlow(const ConsumablesPopupFlow& other)
        : Base(other), _image(other._image), _progressBar(other._progressBar),
          _consumableItemTemplate(other._consumableItemTemplate) {}

    // A market's change can finish a purchase as long as the popup lives.
    void Awake() override {
        Base::Awake();
        if (Base::Context() == nullptr || Base::Context()->Services().EventAggregator == nullptr) return;
        _marketSubscribed = true;
        this->template RegisterEvent<MarketChanged>(Quarrowe::Common::MakeHandler<&ConsumablesPopupFlow::OnMarketChanged>(this));
    }
    void OnDestroy() override {
        if (_marketSubscribed && Base::Context() != nullptr) {
            _marketSubscribed = false;
            this->template UnregisterEvent<MarketChanged>(
                Quarrowe::Common::MakeHandler<&ConsumablesPopupFlow::OnMarketChanged>(this));
        }
        Base::OnDestroy();
    }

    // The floating text of a use while full.
    virtual const char* FullTextKey() const = 0;
    // The amount the use's flight shows.
    virtual std::int32_t CollectAmount(const Row&) const { return 0; }
    // The amount the warehouse holds.
    virtual std::int32_t Held(const Row& row) const {
        PresentationContext* context = Base::Context();
        const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
        return warehouse != nullptr ? warehouse->GetAmount(row->MaterialId()) : 0;
    }
    virtual void UseConsumable(const Row& row) = 0;
    // The consumable card's background state.
    virtual const char* CardBackgroundState() const = 0;
    // Shows what is held; its use runs the use flow.
    virtual void ShowCard(Card& card, const Row& row, std::int32_t held) {
        const Engine::Ref<ConsumablesPopupFlow> self(this);
        card.SetAsConsumable(row->MaterialId(), held, CardBackgroundState(), [self](Card& used) {
            if (auto* popup = self.Get()) popup->OnUseClicked(used);
        });
    }
    // The market card of a row none of which is held, and whether it collects its rewards itself.
    virtual const Engine::Ref<ShopCard>& ShopCardTemplate() const = 0;
    virtual bool CollectRewardsAutomatic() const { return false; }
    // Whether the list shows this row at all.
    virtual bool IsListed(const Row&) const { return true; }
    // Runs before a refresh makes the cards.
    virtual void BeforeRefreshCards() {}
    // The texts that change with time (and the bar unless a flight is under way), once a second.
    virtual void RefreshEachSecond() = 0;
    virtual void RefreshProgressBar() = 0;

    // What opening shows: the cards, the refresh each second and the bar, and each flight's end
    // brings the bar up to date at once. Closing stops both.
    void StartShowing() {
        this->RefreshConsumables(true);
        this->ScheduleEachSecond(EachSecond());
        RefreshProgressBar();
        HearCollects();
    }
    void StopShowing() {
        StopHearingCollects();
        this->Unschedule(EachSecond());
    }
    void HearCollects() {
        StopHearingCollects();
        this->template RegisterEvent<CollectComplete>(
            Quarrowe::Common::MakeHandler<&ConsumablesPopupFlow::OnCollectComplete>(this));
    }
    void StopHearingCollects() {
        this->template UnregisterEvent<CollectComplete>(
            Quarrowe::Common::MakeHandler<&ConsumablesPopupFlow::OnCollectComplete>(this));
    }

    // The bar at value of maximum, and the counter at the collect target (when it has one) at value.
    void ShowFill(std::int32_t value, std::int32_t maximum) {
        if (auto* bar = _progressBar.Get()) bar->SetProgress(value, maximum, true);
        auto* target = this->_collectTarget.Get();
        auto* counter = target != nullptr
                            ? target->SceneObject()->template GetComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>()
                            : nullptr;
        if (auto* text = counter != nullptr ? counter->Text.Get() : nullptr) text->SetText(std::to_string(value));
    }
    // A flight of the collect manager is under way: the bar waits for its end.
    bool IsCollecting() const {
        PresentationContext* context = Base::Context();
        const auto* collect = context != nullptr ? context->Services().CollectManager : nullptr;
        return collect != nullptr && collect->IsCollectInProgress();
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

private:
    using CollectComplete = Game::Model::CollectSystemEvents::CollectCompleteEvent;
    Quarrowe::Common::UpdateScheduler::ScheduledUpdate EachSecond() {
        return Quarrowe::Common::UpdateScheduler::ScheduledUpdate::template Bind<&ConsumablesPopupFlow::RefreshEachSecond>(
            this);
    }
    void OnCollectComplete(const CollectComplete& evt) { this->OnCompleteCollect(evt.MaterialId); }
    using MarketChanged = Game::Model::Market::MarketModelEvents::MarketChangedEvent;
    bool _marketSubscribed = false;
};

// The flow over the rows of one consumable definition.
template <class TData, class TDefinition>
using ConsumablesPopupOf = ConsumablesPopupFlow<TData, std::shared_ptr<const TDefinition>>;

} // namespace Game::Presentation::UI::Popup
