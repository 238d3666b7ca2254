/*
 * Drives one offer card from binding to purchase. Init stores the ids and definitions, scales the
 * rewards, registers for market, coin and ad events and ends in UpdateState, the refresh those
 * events lead back to. The price block calls back into OfferAvailable for its state and BuyItem
 * for a tap. The model's offer is not stored: the methods that need it look it up by id through
 * Offer and handle null. Init has to come first, since the rest relies on what it sets.
 */
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"

#include <limits>
#include <utility>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/BonusCoins/IBonusCoinsModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Market/Definitions/MarketDefinitions.h"
#include "Scripts/Game/Model/Market/IMarketModel.h"
#include "Scripts/Game/Model/Market/MarketCommands.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Popups {

namespace {
constexpr const char* LogTag = "ShopItemBehaviour";
using Cards::ButtonsOfferManager;

// Only the first item decides; a missing or empty price list is not a coin price.
bool IsNuvoCoinPrice(const Game::Model::ValueObjects::ItemCollectionVO& price) {
    const auto& items = price.Items();
    return items && !items->empty() && items->front().Value == Game::Model::Warehouse::MaterialIds::NuvoCoin.Id();
}
} // namespace

// Ids, definitions, scaled rewards, BuyClicked and the subscription flags start at their defaults,
// so the copy's own Init registers it for events.
ShopItemBehaviour::ShopItemBehaviour(const ShopItemBehaviour& other)
    : Cloneable(other), _cardVisualBehaviour(other._cardVisualBehaviour), _availableCounter(other._availableCounter),
      _timer(other._timer), _bottomHolder(other._bottomHolder), _offerManager(other._offerManager),
      _collectSource(other._collectSource), _isNuvoCoinShopItem(other._isNuvoCoinShopItem) {}

ShopItemBehaviour::~ShopItemBehaviour() = default;

void ShopItemBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_cardVisualBehaviour);
    map(_availableCounter);
    map(_timer);
    map(_bottomHolder);
    map(_offerManager);
    map(_collectSource);
}

// A missing context, game model or market model also gives null, so callers need a single check.
const Game::Model::Market::MarketOffer* ShopItemBehaviour::Offer() const {
    PresentationContext* context = Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* markets = models != nullptr ? models->GetReadOnly<Game::Model::Market::IMarketModel>() : nullptr;
    return markets != nullptr ? markets->GetMarketOffer(_marketOfferId) : nullptr;
}

void ShopItemBehaviour::Init(const Game::Model::Identifiers::MarketReferenceId& marketReferenceId,
                             const Game::Model::Identifiers::MarketOfferId& marketOfferId, bool collectRewardsAutomatic) {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    PresentationServices& services = context->Services();
    ::Definitions::GameDefinitions& definitions = Require(services.Definitions);
    _marketReferenceId = marketReferenceId;
    // Has to be set before Offer() is called below, because the lookup uses this id.
    _marketOfferId = marketOfferId;
    _marketOfferDefinition = definitions.Get<::Definitions::MarketOfferDefinition>(marketOfferId.Id());
    _marketOfferPresentationDefinition = definitions.Get<::Definitions::MarketOfferPresentationDefinition>(
        _marketOfferDefinition->OfferPresentationId().Id());
    const Game::Model::Market::MarketOffer* offer = Offer();
    if (offer == nullptr) throw System::InvalidOperationException("No market holds the offer " + marketOfferId.Id());
    _collectRewardsAutomatic = collectRewardsAutomatic;

    const auto& warehouse = Require(services.WarehouseModel);
    const auto& rewards = offer->Rewards.Items();
    // A missing reward list becomes an empty vector, so later code only has to test for emptiness.
    _scaledRewards = rewards ? warehouse.ScaleItems(*rewards, false) : std::vector<Game::Model::ValueObjects::Item>{};

    if (auto* visual = _cardVisualBehaviour.Get()) {
        // An offer without rewards keeps the card's material as it was; the background is still
        // set.
        if (!_scaledRewards.empty())
            visual->SetMaterial(_scaledRewards.front().ToMaterial(), _marketOfferPresentationDefinition->UiOfferImage, "");
        visual->SetBackgroundState(_marketOfferPresentationDefinition->UiBackgroundColor);
    }

    // The flags keep a repeated Init from registering twice. The market and ad handlers clear
    // theirs when they unregister themselves.
    if (!_marketSubscribed) {
        RegisterEvent<&ShopItemBehaviour::OnMarketChanged>();
        _marketSubscribed = true;
    }
    if (!_coinsSubscribed) {
        RegisterEvent<&ShopItemBehaviour::OnNuvoCoinPendingStatusUpdated>();
        _coinsSubscribed = true;
    }
    if (!_adSubscribed) {
        RegisterEvent<&ShopItemBehaviour::OnAdAvailable>();
        _adSubscribed = true;
    }

    if (auto* counter = _availableCounter.Get()) {
        // The callbacks given to the counter and the price block hold a Ref and test it on each
        // call, so they may outlive the card; the counter then gets 0.
        counter->Init(Cards::AvailableCounterBehaviour::CountFunction(
            [self = Engine::Ref<ShopItemBehaviour>(this)] {
                const auto* card = self.Get();
                return card != nullptr ? card->GetOfferAvailabilityCount() : 0;
            }));
    }
    if (auto* prices = _offerManager.Get()) {
        prices->SetOnVideoAdAvailableAction([self = Engine::Ref<ShopItemBehaviour>(this)] {
            if (auto* card = self.Get()) card->UpdateState();
        });
    }
    UpdateState();
}

std::int32_t ShopItemBehaviour::GetOfferAvailabilityCount() const {
    const auto* offer = Offer();
    if (_marketOfferDefinition == nullptr || offer == nullptr) return 0;
    // A limit of 5 with 2 purchases leaves 3. A negative limit means unlimited and gives a
    // negative result, such as -1 with 3 purchases giving -4; UpdateState hides the counter in
    // that case.
    return _marketOfferDefinition->AvailabilityCount - offer->PurchasedCount;
}

void ShopItemBehaviour::UpdateState() {
    const Game::Model::Market::MarketOffer* offer = Offer();
    if (offer == nullptr || _marketOfferDefinition == nullptr) {
        Log::Warning("The offer " + _marketOfferId.Id() + " is gone from the markets", LogTag);
        return;
    }
    auto* prices = _offerManager.Get();
    if (prices != nullptr) {
        const auto self = Engine::Ref<ShopItemBehaviour>(this);
        // Availability is passed as a function, so it is judged from the model when the price
        // block asks and not frozen at this refresh.
        prices->SetMarketOffer(
            *offer,
            [self] {
                const auto* card = self.Get();
                return card != nullptr && card->OfferAvailable();
            },
            [self](bool) {
                if (auto* card = self.Get()) card->BuyItem();
            });
    }
    auto* counter = _availableCounter.Get();
    if (counter != nullptr) counter->UpdateCounter();

    bool bottom = true;
    bool timer = false;
    bool counted = true;
    // The video case is tested first, so a video price with no reward available shows the timer
    // even on an unlimited offer. Otherwise an unlimited offer hides the bottom holder and the
    // counter, and a limited one shows both without the timer.
    if (prices != nullptr && prices->Type() == ButtonsOfferManager::OfferType::Video && !prices->HasVideoRewardAvailable()) {
        timer = true;
        counted = false;
    } else if (_marketOfferDefinition->AvailabilityCount < 0) {
        bottom = false;
        counted = false;
    }
    if (auto* holder = _bottomHolder.Get()) holder->SetActive(bottom);
    if (auto* shown = _timer.Get()) shown->SetActive(timer);
    if (counter != nullptr) counter->SceneObject()->SetActive(counted);
}

bool ShopItemBehaviour::OfferAvailable() const {
    const auto* offer = Offer();
    if (offer == nullptr || _marketOfferDefinition == nullptr) return false;
    const std::int32_t limit = _marketOfferDefinition->AvailabilityCount;
    // A limit of 3 with 3 purchases leaves 0 and is sold out; a negative limit skips the test.
    if (limit >= 0 && limit - offer->PurchasedCount <= 0) return false;
    const auto& items = offer->Price.Items();
    // With no price items there is nothing to afford, so passing the limit test is enough.
    if (!items || items->empty()) return true;
    PresentationContext* context = Context();
    if (context == nullptr) return false;
    const auto* warehouse = context->Services().WarehouseModel;
    const bool holds = warehouse != nullptr && warehouse->HasEnough(*items);
    if (!IsNuvoCoinPrice(offer->Price)) return holds;
    const auto* models = context->Services().GameModel;
    const auto* coins = models != nullptr ? models->GetReadOnly<Game::Model::BonusCoins::IBonusCoinsModel>() : nullptr;
    // A coin price needs enough in the warehouse and no transaction still pending; without the
    // coin model the offer counts as unavailable.
    return holds && coins != nullptr && !coins->HasPendingTransaction();
}

void ShopItemBehaviour::BuyItem() {
    const Game::Model::Market::MarketOffer* offer = Offer();
    if (offer == nullptr || _marketOfferDefinition == nullptr) return;
    if (_marketOfferDefinition->IsInApp()) {
        BuyClicked.Invoke(this);
        return;
    }
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    // Copied out now, because BuyClicked listeners run before the command is sent and the offer
    // pointer should not be relied on after them.
    const std::int32_t slot = offer->Slot;
    // The automatic flight sits in the else branch, so a coin-priced offer sets the pending status
    // and plays no flight here.
    if (IsNuvoCoinPrice(offer->Price)) {
        auto* coins = services.GameModel != nullptr
                          ? services.GameModel->GetReadOnly<Game::Model::BonusCoins::IBonusCoinsModel>()
                          : nullptr;
        if (coins != nullptr) coins->SetActivePendingStatus();
    } else if (_collectRewardsAutomatic) {
        CollectRewardAnimations(_scaledRewards, nullptr);
    }
    BuyClicked.Invoke(this);
    Require(services.CommandProcessor).Process(Game::Model::Market::MarketOfferPurchaseInput{_marketReferenceId, slot});
}

void ShopItemBehaviour::CollectRewards(Engine::Transform* collectTarget) {
    // Keeps an owner's call from adding a second flight to the one BuyItem plays.
    if (_collectRewardsAutomatic) return;
    CollectRewardAnimations(_scaledRewards, collectTarget);
}

// Plays animations only and changes no amounts; without a context or a collect manager nothing is
// shown.
void ShopItemBehaviour::CollectRewardAnimations(const std::vector<Game::Model::ValueObjects::Item>& rewardItems,
                                                Engine::Transform* target) const {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    if (services.CollectManager == nullptr) return;
    Engine::Transform* source = _collectSource.Get();
    for (const auto& item : rewardItems) {
        // Rewards of other categories are skipped, as this flight is played by material id.
        if (item.Id != ::Definitions::ItemCategoryEnum::material) continue;
        const auto row = services.Definitions != nullptr
                             ? services.Definitions->Find<::Definitions::MaterialDefinition>(item.Value)
                             : nullptr;
        // Only a row that is found and marked hidden suppresses the flight; a material without a
        // row still flies.
        if (row != nullptr && row->Hidden) continue;
        services.CollectManager->Play(Game::Model::Identifiers::MaterialId(item.Value), source, target, item.Amount, 0.0F);
    }
}

bool ShopItemBehaviour::IsActiveInScene() const {
    const Engine::SceneObject* object = SceneObject();
    return object != nullptr && object->ActiveInHierarchy();
}

void ShopItemBehaviour::OnMarketChanged(const Game::Model::Market::MarketModelEvents::MarketChangedEvent& evt) {
    // An inactive card drops its registration instead of refreshing. Clearing the flag keeps
    // Unsubscribe from unregistering a second time and lets another Init register again.
    if (!IsActiveInScene()) {
        _marketSubscribed = false;
        UnregisterEvent<&ShopItemBehaviour::OnMarketChanged>();
        return;
    }
    if (evt.MarketReferenceId == _marketReferenceId) UpdateState();
}

void ShopItemBehaviour::OnAdAvailable(const Managers::AdEvents::OnAdAvailable&) {
    if (!IsActiveInScene()) {
        _adSubscribed = false;
        UnregisterEvent<&ShopItemBehaviour::OnAdAvailable>();
        return;
    }
    // The refresh is handed to the scheduler instead of running inside the event. The delay is the
    // smallest positive double: above zero, yet practically none.
    ScheduleOnce(Callback<&ShopItemBehaviour::UpdateState>(), std::numeric_limits<double>::denorm_min());
}

void ShopItemBehaviour::OnNuvoCoinPendingStatusUpdated(const Game::Model::BonusCoins::BonusCoinsEvents::OnPendingStatusUpdated&) {
    // Init registers every card for this event, and the template's flag decides which ones
    // refresh. Unlike the other two handlers, this one does not test whether the card is active.
    if (_isNuvoCoinShopItem) UpdateState();
}

void ShopItemBehaviour::Unsubscribe() {
    // Without a context the flags stay as they are and nothing is unregistered.
    if (Context() == nullptr) return;
    if (_marketSubscribed) UnregisterEvent<&ShopItemBehaviour::OnMarketChanged>();
    if (_adSubscribed) UnregisterEvent<&ShopItemBehaviour::OnAdAvailable>();
    if (_coinsSubscribed) UnregisterEvent<&ShopItemBehaviour::OnNuvoCoinPendingStatusUpdated>();
    _marketSubscribed = _adSubscribed = _coinsSubscribed = false;
}

void ShopItemBehaviour::OnDestroy() {
    Unsubscribe();
    // A refresh scheduled by OnAdAvailable may still be waiting, and it must not run on a
    // destroyed card.
    if (Context() != nullptr) Unschedule(Callback<&ShopItemBehaviour::UpdateState>());
}

} // namespace Game::Presentation::UI::Popups
