/*
 * Shows an offer as one of six button states: free, video ad, in-app purchase, gems, currency or
 * sold out. Each of the three setters stores the owner's predicate and callback, picks the state
 * from the offer's data and records it in _type. Taps on the buttons that can be used come back to
 * the stored callback, by way of OnClick, OnAdClicked or OnIAPClick. Awake wires the buttons,
 * while the in-app button is bound to its product by the setters, and OnDestroy releases both.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/ButtonsOfferManager.h"

#include <utility>

#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/BonusCoins/IBonusCoinsModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Market/Definitions/MarketDefinitions.h"
#include "Scripts/Game/Model/Market/MarketSessionData.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "Scripts/Game/Model/ValueObjects/MaterialExtensions.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Cards {

namespace {
constexpr const char* LogTag = "ButtonsOfferManager";
using Quarrowe::Common::UxLibrary::UXLibButton;

// Only the first item of a price counts; further ones are ignored. Null stands for a missing or
// empty list. The result points into the collection, so the setters copy the item into _offerPrice
// to keep it.
const Game::Model::ValueObjects::Item* FirstItem(const Game::Model::ValueObjects::ItemCollectionVO& items) {
    const auto& list = items.Items();
    return list && !list->empty() ? &list->front() : nullptr;
}
} // namespace

// Without localization the key itself is shown; without a notification service nothing is.
void ShowText(PresentationContext& context, const char* key, float seconds) {
    PresentationServices& services = context.Services();
    if (services.Notifications == nullptr) return;
    const std::string text = services.Localization != nullptr ? services.Localization->Translate(key) : std::string(key);
    services.Notifications->ShowFloatingText(text, seconds);
}

// Takes over the references and state names only. Predicate, callback, price, bound product and
// the subscription flag stay behind, so a copy needs its own Awake and a setter call before it can
// sell anything.
ButtonsOfferManager::ButtonsOfferManager(const ButtonsOfferManager& other)
    : Cloneable(other), _freeButton(other._freeButton), _videoAdButton(other._videoAdButton),
      _inAppPurchasesButton(other._inAppPurchasesButton), _gemsBuyButton(other._gemsBuyButton),
      _currencyBuyButton(other._currencyBuyButton), _soldOutButton(other._soldOutButton),
      _stateManager(other._stateManager), _freeState(other._freeState), _videoAdState(other._videoAdState),
      _inAppPurchasesState(other._inAppPurchasesState), _gemsBuyState(other._gemsBuyState),
      _currencyBuyState(other._currencyBuyState), _soldOutState(other._soldOutState) {}

ButtonsOfferManager::~ButtonsOfferManager() = default;

// The handlers are set once and look up the callback at the time of the tap, so a later setter
// call changes what a tap does without new wiring. They hold a Ref that is resolved at each tap,
// not a bare this.
void ButtonsOfferManager::Awake() {
    const auto self = Engine::Ref<ButtonsOfferManager>(this);
    const auto onClick = [self](bool isEnabled) {
        if (auto* manager = self.Get()) manager->OnClick(isEnabled);
    };
    if (auto* button = _freeButton.Get()) button->SetOnClickAction(onClick);
    if (auto* button = _currencyBuyButton.Get()) button->SetOnClickAction(onClick);
    // The real-money button's taps come through its store strategy, bound with the product.
    if (auto* button = _soldOutButton.Get()) button->SetOnClickAction([](bool) {});
    if (auto* video = _videoAdButton.Get()) {
        video->Initialize(
            [self] {
                if (auto* manager = self.Get()) manager->OnAdClicked();
            },
            nullptr);
    }
    if (auto* gems = _gemsBuyButton.Get()) {
        gems->Initialize([self] {
            // Gem taps are passed on as enabled, so OnClick skips its own check of means for them.
            if (auto* manager = self.Get()) manager->OnClick(true);
        });
    }
    if (Context() != nullptr) {
        RegisterEvent<&ButtonsOfferManager::OnNuvoCoinPendingStatusUpdated>();
        // Remembers that there was a context to register with, so OnDestroy does not unregister
        // what was never registered.
        _subscribed = true;
    }
}

void ButtonsOfferManager::OnDestroy() {
    for (auto* button : {_freeButton.Get(), _currencyBuyButton.Get(), _inAppPurchasesButton.Get(), _soldOutButton.Get()}) {
        if (button != nullptr) button->RemoveAllListeners();
    }
    if (auto* video = _videoAdButton.Get()) video->CleanUp();
    if (auto* gems = _gemsBuyButton.Get()) gems->CleanUp();
    ReleaseProduct();
    if (_subscribed) {
        _subscribed = false;
        UnregisterEvent<&ButtonsOfferManager::OnNuvoCoinPendingStatusUpdated>();
    }
    // From here on a late tap finds no callback, and Interactable answers false.
    _onButtonClickedAction = nullptr;
    _buttonInteractableFunc = nullptr;
}

void ButtonsOfferManager::ChangeState(const std::string& state) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
}

// Without a predicate the answer is false, so a button stays disabled until a setter has supplied
// one.
bool ButtonsOfferManager::Interactable() const { return _buttonInteractableFunc && _buttonInteractableFunc(); }

void ButtonsOfferManager::RefreshButtonInteractable() {
    if (auto* button = _currencyBuyButton.Get()) button->SetInteractable(Interactable());
}

// The first matching case wins: sold out, in-app, no price, ad, gems, then currency. An exhausted
// gem offer is therefore shown as sold out, not with its price. An offer without a definition row
// skips the first two cases and is judged by its price alone.
void ButtonsOfferManager::SetMarketOffer(const Game::Model::Market::MarketOffer& marketOffer,
                                         Predicate buttonInteractable, Callback onButtonClicked) {
    _buttonInteractableFunc = std::move(buttonInteractable);
    _onButtonClickedAction = std::move(onButtonClicked);
    // The sold-out, in-app and free cases return without setting a price, so one left from the
    // previous offer would make LacksMeans check the wrong amount.
    _offerPrice.reset();
    // Done before the cases are told apart, so the currency case at the end needs no call of its
    // own.
    RefreshButtonInteractable();

    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto row = definitions != nullptr
                         ? definitions->Find<::Definitions::MarketOfferDefinition>(marketOffer.DefinitionId.Id())
                         : nullptr;
    if (row == nullptr) Log::Warning("No market_offer row " + marketOffer.DefinitionId.Id(), LogTag);
    // Only an exact match is sold out: a purchase count above the limit is not.
    if (row != nullptr && row->AvailabilityCount == marketOffer.PurchasedCount) {
        ChangeState(_soldOutState);
        if (auto* button = _soldOutButton.Get()) button->SetInteractable(false);
        _type = OfferType::SoldOut;
        return;
    }
    if (row != nullptr && row->IsInApp()) {
        ChangeState(_inAppPurchasesState);
        BindProduct(row->PaymentReferenceId());
        _type = OfferType::IAP;
        return;
    }
    const Game::Model::ValueObjects::Item* price = FirstItem(marketOffer.Price);
    if (price == nullptr) {
        // An offer without a price is taken for free.
        Log::Warning("Market offer without price " + marketOffer.DefinitionId.Id(), LogTag);
        if (auto* button = _freeButton.Get()) button->SetInteractable(Interactable());
        ChangeState(_freeState);
        _type = OfferType::Free;
        return;
    }
    _offerPrice = *price;
    // For an ad the price is no amount to pay: its Amount carries the placement id, so an Amount
    // of 7 selects placement 7. OnAdClicked does not look at _offerPrice, so this number is not
    // compared with any balance.
    if (price->Value == AdPriceValue) {
        ChangeState(_videoAdState);
        if (auto* video = _videoAdButton.Get()) video->SetAd(static_cast<Managers::AdPlacementId>(price->Amount));
        _type = OfferType::Video;
        return;
    }
    if (price->Value == Game::Model::Warehouse::MaterialIds::Gems.Id()) {
        if (auto* gems = _gemsBuyButton.Get()) {
            const auto self = Engine::Ref<ButtonsOfferManager>(this);
            gems->Initialize([self] {
                if (auto* manager = self.Get()) manager->OnClick(true);
            });
            gems->SetPriceGems(price->Amount);
        }
        ChangeState(_gemsBuyState);
        _type = OfferType::Gem;
        return;
    }
    ShowCurrencyPrice(*price);
    ChangeState(_currencyBuyState);
    _type = OfferType::Currency;
}

// Knows only two outcomes, free and currency. A missing price and one that IsFree accepts both
// give the free button, and a price in gems is shown on the currency button here, unlike in
// SetMarketOffer.
void ButtonsOfferManager::SetRegularContentOffer(const ::Definitions::RegularContentOfferDefinition& offer,
                                                 Predicate buttonInteractable, Callback onButtonClicked) {
    _buttonInteractableFunc = std::move(buttonInteractable);
    _onButtonClickedAction = std::move(onButtonClicked);
    const Game::Model::ValueObjects::Item* price = FirstItem(offer.Price());
    _offerPrice.reset();
    if (price != nullptr) _offerPrice = *price;
    if (price == nullptr || Game::Model::ValueObjects::MaterialExtensions::IsFree(price->ToMaterial())) {
        if (auto* button = _freeButton.Get()) button->SetInteractable(Interactable());
        ChangeState(_freeState);
        _type = OfferType::Free;
        return;
    }
    ShowCurrencyPrice(*price);
    RefreshButtonInteractable();
    ChangeState(_currencyBuyState);
    _type = OfferType::Currency;
}

// A pack is sold for real money in every case, so no item price is kept and the payment reference
// alone decides what the button buys.
void ButtonsOfferManager::SetSpecialOffer(const Game::Model::SpecialOffer::SpecialOfferPackData& pack,
                                          Predicate buttonInteractable, Callback onButtonClicked) {
    _buttonInteractableFunc = std::move(buttonInteractable);
    _onButtonClickedAction = std::move(onButtonClicked);
    _offerPrice.reset();
    RefreshButtonInteractable();
    ChangeState(_inAppPurchasesState);
    _type = OfferType::IAP;
    BindProduct(pack.PaymentReferenceId());
}

// Fills the currency button with icon and amount. The icon needs a price of the material category
// that also has a definition row; the amount is written either way.
void ButtonsOfferManager::ShowCurrencyPrice(const Game::Model::ValueObjects::Item& price) {
    auto* button = _currencyBuyButton.Get();
    PresentationContext* context = Context();
    if (button == nullptr || context == nullptr) return;
    ::Definitions::GameDefinitions* definitions = context->Services().Definitions;
    const bool known = price.Id == ::Definitions::ItemCategoryEnum::material && definitions != nullptr &&
                       definitions->Find<::Definitions::MaterialDefinition>(price.Value) != nullptr;
    if (known && context->HasAssets()) {
        ItemVisualData visuals;
        context->Assets().LoadSprite(button->Image.Get(), Game::Model::ValueObjects::Item(price.ToMaterial()), visuals);
    } else {
        // Without a material row there is no icon to show: the amount alone.
        Log::Warning("No material row for the price " + price.Value, LogTag);
    }
    if (button->Text) button->Text->SetText(::Utils::NumberExtensions::ToCV3Format(price.Amount));
    // Comes last, so that the layout is aligned with the new text in place.
    if (auto* layout = button->Layout.Get()) layout->Align();
}

// Ties the in-app button to a store product. The former product is released first, so two
// strategies do not hold the same button at once.
void ButtonsOfferManager::BindProduct(const Game::Model::Identifiers::PaymentReferenceId& referenceId) {
    PresentationContext* context = Context();
    ReleaseProduct();
    if (context != nullptr && context->Services().GetProductReference)
        _productReference = context->Services().GetProductReference(referenceId);
    auto* button = _inAppPurchasesButton.Get();
    // Without a product reference no strategy is made, and the button gets no purchase handler.
    if (button == nullptr || !_productReference) return;
    _buttonStrategy = std::make_unique<SharedWidgets::InAppUXLibButtonStrategy>(context, _productReference, nullptr);
    const auto self = Engine::Ref<ButtonsOfferManager>(this);
    _buttonStrategy->Init(*button, [self](bool isEnabled) {
        if (auto* manager = self.Get()) manager->OnIAPClick(isEnabled);
    });
}

// The strategy was built on the product reference, so it is disposed and dropped before the
// reference is let go. With nothing bound the call has no effect, which lets BindProduct and
// OnDestroy call it without asking.
void ButtonsOfferManager::ReleaseProduct() {
    if (_buttonStrategy) _buttonStrategy->Dispose();
    _buttonStrategy.reset();
    _productReference.reset();
}

// The last setter must have chosen the ad state as well; a loaded video behind another state does
// not count.
bool ButtonsOfferManager::HasVideoRewardAvailable() const {
    const auto* video = _videoAdButton.Get();
    return _type == OfferType::Video && video != nullptr && video->IsVideoAvailable();
}

void ButtonsOfferManager::SetOnVideoAdAvailableAction(std::function<void()> action) {
    if (auto* video = _videoAdButton.Get()) video->SetOnVideoAdAvailableAction(std::move(action));
}

// Tells OnClick whether a tap on a disabled button ends here. For a price of 50 NuvoCoin, a
// balance of 40 shows the message and gives true; a balance of 60 gives true without a message
// while a transaction is pending, and false otherwise. An offer without a price lacks nothing.
bool ButtonsOfferManager::LacksMeans() const {
    if (!_offerPrice) return false;
    PresentationContext* context = Context();
    if (context == nullptr) return true;
    const auto notEnough = [context] {
        ShowText(*context, NotEnoughKey, NotificationSeconds);
        return true;
    };
    // NuvoCoin balances come from the bonus coins model; all other prices are checked against the
    // warehouse.
    if (_offerPrice->Value == Game::Model::Warehouse::MaterialIds::NuvoCoin.Id()) {
        const auto* models = context->Services().GameModel;
        const auto* coins = models != nullptr ? models->GetReadOnly<Game::Model::BonusCoins::IBonusCoinsModel>() : nullptr;
        if (coins == nullptr || coins->BalanceAmount() < _offerPrice->Amount) return notEnough();
        return coins->HasPendingTransaction();
    }
    const auto* warehouse = context->Services().WarehouseModel;
    if (warehouse == nullptr || !warehouse->HasEnough(_offerPrice->ToMaterial())) return notEnough();
    return false;
}

// A disabled tap is not simply swallowed: if the means suffice, the button is disabled for some
// other reason, and the callback receives false so the owner can respond.
void ButtonsOfferManager::OnClick(bool isEnabled) {
    if (!isEnabled && LacksMeans()) return;
    // Calls a local copy, because the callback may lead to a setter that replaces
    // _onButtonClickedAction while it is still running.
    if (const auto callback = _onButtonClickedAction) callback(isEnabled);
    // Asked after the callback, whose purchase may have changed the answer; the three buttons then
    // get the same value.
    const bool interactable = Interactable();
    if (auto* button = _currencyBuyButton.Get()) button->SetInteractable(interactable);
    if (auto* button = _freeButton.Get()) button->SetInteractable(interactable);
    if (auto* gems = _gemsBuyButton.Get()) gems->SetInteractable(interactable);
}

// An ad costs nothing, so there is neither a check of means nor a refresh of the other buttons.
void ButtonsOfferManager::OnAdClicked() {
    if (const auto callback = _onButtonClickedAction) callback(true);
}

void ButtonsOfferManager::OnIAPClick(bool isEnabled) {
    if (!isEnabled) return;
    if (_productReference) _productReference->Buy();
    // Runs as soon as Buy returns and carries no result of the purchase; true only says that the
    // tap was accepted.
    if (const auto callback = _onButtonClickedAction) callback(true);
    RefreshButtonInteractable();
}

void ButtonsOfferManager::OnNuvoCoinPendingStatusUpdated(
    const Game::Model::BonusCoins::BonusCoinsEvents::OnPendingStatusUpdated&) {
    // A pending transaction blocks NuvoCoin prices, which appear on the currency button, so the
    // predicate is asked again only in that state.
    if (_type == OfferType::Currency) RefreshButtonInteractable();
}

} // namespace Game::Presentation::UI::Cards
