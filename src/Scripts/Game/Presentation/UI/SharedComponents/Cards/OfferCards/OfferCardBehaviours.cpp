/*
 * Joins a shop offer to its card: the price, a test for whether the buy button may be used and the
 * owner's buy callback go together to the price block. The test is a closure rather than a result,
 * so warehouse, era and depot are read anew each time it runs. Setting an offer also registers for
 * market events, and on the building card for warehouse events; the handlers refresh the button,
 * and a market change recounts what is left first. Destroying a card undoes these registrations
 * and clears the sold-out plate's listeners.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardBehaviours.h"

#include <utility>

#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/BonusCoins/IBonusCoinsModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Market/MarketSessionData.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"

namespace Game::Presentation::UI::Cards {

namespace {
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibUIStateManager;

// Without a state manager the change is dropped silently, so callers need no check of their own.
void ChangeStateOf(UXLibUIStateManager* states, const std::string& state) {
    if (states != nullptr) states->ChangeStateTo(state);
}

// Sold-out plates are never interactable and their taps do nothing.
void DisablePlate(UXLibButton* plate) {
    if (plate == nullptr) return;
    plate->SetInteractable(false);
    plate->SetOnClickAction([](bool) {});
}

// Counterpart of the handler setup, for OnDestroy: closures stored on a button, with the
// definitions and owner actions they hold, are let go together with the card.
void ReleasePlate(UXLibButton* plate) {
    if (plate != nullptr) plate->RemoveAllListeners();
}
} // namespace

// Reads the balance but reserves and deducts nothing, so the answer is good only for the moment of
// the call. A missing service that the price needs counts as a refusal, not as an error.
bool OfferCardRules::CanPay(PresentationContext* context, const Game::Model::ValueObjects::ItemCollectionVO& price) {
    if (context == nullptr) return false;
    const PresentationServices& services = context->Services();
    const auto& items = price.Items();
    // The first item alone decides whether the coin test applies. A price of 50 coins is refused
    // while a transaction is pending, even if the warehouse holds 80.
    if (items && !items->empty() && items->front().Value == Game::Model::Warehouse::MaterialIds::NuvoCoin.Id()) {
        const auto* coins = services.GameModel != nullptr
                                ? services.GameModel->GetReadOnly<Game::Model::BonusCoins::IBonusCoinsModel>()
                                : nullptr;
        if (coins == nullptr || coins->HasPendingTransaction()) return false;
    }
    // An absent or empty item list means a free offer, which passes without a warehouse model.
    if (!items || items->empty()) return true;
    return services.WarehouseModel != nullptr && services.WarehouseModel->HasEnough(*items);
}

// --- What the cards share ---

OfferCardBase::OfferCardBase(const OfferCardBase& other)
    : NuvoEngineBehavior(other), _offerSetter(other._offerSetter), _availableCounter(other._availableCounter),
      _soldOutButton(other._soldOutButton), _stateManager(other._stateManager), _buyState(other._buyState),
      _soldOutState(other._soldOutState) {}

// Each Ref that the copy constructor copies is passed to the map, so a new Ref field has to be
// added in both places. Derived cards call this first and then map their own fields.
void OfferCardBase::RemapReferences(const Engine::ReferenceMap& map) {
    map(_offerSetter);
    map(_availableCounter);
    map(_soldOutButton);
    map(_stateManager);
}

void OfferCardBase::ChangeState(const std::string& state) { ChangeStateOf(_stateManager.Get(), state); }

// The predicate captures a copy of the price and nothing of the card, since Context() is static;
// neither the offer nor the card has to outlive this call for it to work.
void OfferCardBase::ShowMarketOffer(const Game::Model::Market::MarketOffer& marketOffer,
                                    ButtonsOfferManager::Callback onOfferBuyButtonClickedAction) {
    if (auto* setter = _offerSetter.Get()) {
        setter->SetMarketOffer(
            marketOffer, [price = marketOffer.Price] { return OfferCardRules::CanPay(Context(), price); },
            std::move(onOfferBuyButtonClickedAction));
    }
    // Buy is shown without looking at the counter, so a caller that wants the sold-out check must
    // run UpdateCounter afterwards.
    ChangeState(_buyState);
}

// Moves the state in one direction only: a count above zero does not bring Buy back. A card
// without a counter never becomes sold out through this path.
void OfferCardBase::UpdateCounter() {
    auto* counter = _availableCounter.Get();
    if (counter == nullptr) return;
    counter->UpdateCounter();
    if (!counter->IsAvailable()) ChangeState(_soldOutState);
}

void OfferCardBase::SetSoldOut() { ChangeState(_soldOutState); }

// The recount comes first, so the card's state is up to date before the button's predicate runs
// again.
void OfferCardBase::OnMarketChanged(const Game::Model::Market::MarketModelEvents::MarketChangedEvent&) {
    UpdateCounter();
    if (auto* setter = _offerSetter.Get()) setter->RefreshButtonInteractable();
}

// The flag keeps repeated offers from registering the handler twice. Without a context it stays
// false, so a later call can still register. The copy constructor leaves it out, so a clone starts
// unregistered and subscribes for itself.
void OfferCardBase::SubscribeToMarket() {
    if (_marketSubscribed || Context() == nullptr) return;
    RegisterEvent<&OfferCardBase::OnMarketChanged>();
    _marketSubscribed = true;
}

// The flag is cleared before the context is tested, so a second call does nothing even when the
// context was already gone.
void OfferCardBase::UnsubscribeFromMarket() {
    if (!_marketSubscribed) return;
    _marketSubscribed = false;
    if (Context() != nullptr) UnregisterEvent<&OfferCardBase::OnMarketChanged>();
}

// --- City building card ---

CityBuildingCardBehaviour::CityBuildingCardBehaviour(const CityBuildingCardBehaviour& other)
    : Cloneable(other), _cardVisual(other._cardVisual), _eraBadge(other._eraBadge), _placeButton(other._placeButton),
      _lockedState(other._lockedState), _placeState(other._placeState) {}

void CityBuildingCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    OfferCardBase::RemapReferences(map);
    map(_cardVisual);
    map(_eraBadge);
    map(_placeButton);
}

void CityBuildingCardBehaviour::Awake() { DisablePlate(_soldOutButton.Get()); }

// Both registrations are undone independently, each behind its own flag, so this also works for a
// card that never received an offer.
void CityBuildingCardBehaviour::OnDestroy() {
    if (_currencySubscribed) {
        _currencySubscribed = false;
        if (Context() != nullptr) UnregisterEvent<&CityBuildingCardBehaviour::OnOfferCurrencyChanged>();
    }
    UnsubscribeFromMarket();
    ReleasePlate(_soldOutButton.Get());
}

// Warehouse changes matter here because the price may become payable, or stop being so, without
// any market event. The early return also covers the market part, as both registrations are made
// in the same call.
void CityBuildingCardBehaviour::Subscribe() {
    if (_currencySubscribed || Context() == nullptr) return;
    RegisterEvent<&CityBuildingCardBehaviour::OnOfferCurrencyChanged>();
    _currencySubscribed = true;
    SubscribeToMarket();
}

void CityBuildingCardBehaviour::SetCardVisual(const ::Definitions::BuildingServiceDefinition& building,
                                              const ::Definitions::BuildingServiceStatDefinition& stat) {
    if (auto* visual = _cardVisual.Get()) visual->SetServiceBuilding(building, stat);
}

void CityBuildingCardBehaviour::SetCardVisual(const ::Definitions::BuildingResidentialDefinition& building,
                                              const ::Definitions::BuildingResidentialStatDefinition& stat) {
    if (auto* visual = _cardVisual.Get()) visual->SetResidentialBuilding(building, stat);
}

// Shows an offer that is tied to an era. The offer is shared into the closures, which keeps it
// alive for as long as the price block may ask about it.
void CityBuildingCardBehaviour::SetRegularOffer(std::shared_ptr<const ::Definitions::RegularContentOfferDefinition> offer,
                                                ButtonsOfferManager::Callback onOfferBuyButtonClickedAction) {
    if (offer == nullptr) throw System::ArgumentNullException("offer");
    if (auto* badge = _eraBadge.Get()) badge->SetBadge(offer->RequiredEraYear());
    // Used twice: once below for the card's state and again inside the predicate. A missing
    // context or era model counts as not reached, which locks the card.
    const auto eraReached = [offer] {
        PresentationContext* context = Context();
        const auto* era = context != nullptr ? context->Services().EraModel : nullptr;
        return era != nullptr && era->VisitedEraYear(offer->RequiredEraYear());
    };
    if (auto* setter = _offerSetter.Get()) {
        setter->SetRegularContentOffer(
            *offer, [offer, eraReached] { return eraReached() && OfferCardRules::CanPay(Context(), offer->Price()); },
            std::move(onOfferBuyButtonClickedAction));
    }
    // The state is chosen once, at this call. Later events refresh the button but do not turn
    // Locked into Buy; for that the owner sets the offer again.
    ChangeState(eraReached() ? _buyState : _lockedState);
    Subscribe();
}

void CityBuildingCardBehaviour::SetMarketOffer(const Game::Model::Market::MarketOffer& marketOffer,
                                               ButtonsOfferManager::Callback onOfferBuyButtonClickedAction) {
    ShowMarketOffer(marketOffer, std::move(onOfferBuyButtonClickedAction));
    Subscribe();
}

// Turns the card from selling into placing stored buildings. The count is captured by value, so
// the counter keeps reporting the number given here until SetPlace is called again.
void CityBuildingCardBehaviour::SetPlace(std::int32_t availableCount, std::function<void()> placeBuildingAction) {
    ChangeState(_placeState);
    if (auto* counter = _availableCounter.Get()) counter->Init(AvailableCounterBehaviour::CountFunction([availableCount] {
        return availableCount;
    }));
    if (auto* button = _placeButton.Get()) {
        // Added to what the button already runs on a tap.
        UXLibButton::ClickAction previous = button->OnClickAction();
        // The earlier action was read before this replaces it and runs first, with the same flag.
        // Each call of SetPlace wraps the one before, so two calls on one card make a tap run both
        // placing actions.
        button->SetOnClickAction([previous = std::move(previous), action = std::move(placeBuildingAction)](bool flag) {
            if (previous) previous(flag);
            if (action) action();
        });
    }
    // Has to follow both the Place state and the counter's Init: it counts with the new function
    // and replaces Place with the sold-out state when nothing is available.
    UpdateCounter();
}

void CityBuildingCardBehaviour::OnOfferCurrencyChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent&) {
    if (auto* setter = _offerSetter.Get()) setter->RefreshButtonInteractable();
}


// --- Train card ---

TrainCardBehaviour::TrainCardBehaviour(const TrainCardBehaviour& other)
    : Cloneable(other), _previewTrainButton(other._previewTrainButton), _trainVisual(other._trainVisual) {}

void TrainCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    OfferCardBase::RemapReferences(map);
    map(_previewTrainButton);
    map(_trainVisual);
}

void TrainCardBehaviour::Awake() {
    // The preview stays untappable until BindPreview gives it something to open.
    if (auto* preview = _previewTrainButton.Get()) preview->SetInteractable(false);
    DisablePlate(_soldOutButton.Get());
}

void TrainCardBehaviour::OnDestroy() {
    UnsubscribeFromMarket();
    ReleasePlate(_soldOutButton.Get());
    ReleasePlate(_previewTrainButton.Get());
}

// The order matters: ShowMarketOffer sets Buy, then the recount may override it with the sold-out
// state. Reversed, a train with none left would be shown as buyable.
void TrainCardBehaviour::SetMarketOffer(const Game::Model::Market::MarketOffer& marketOffer,
                                        ButtonsOfferManager::Callback onOfferBuyButtonClickedAction) {
    ShowMarketOffer(marketOffer, std::move(onOfferBuyButtonClickedAction));
    UpdateCounter();
    SubscribeToMarket();
}

// Shared by both preview setters. Old listeners are removed before the new handler is set, so
// binding again replaces the earlier preview instead of opening two. The action is called
// unchecked and must not be empty.
void TrainCardBehaviour::BindPreview(std::function<void()> open) {
    auto* preview = _previewTrainButton.Get();
    if (preview == nullptr) return;
    preview->SetInteractable(true);
    preview->RemoveAllListeners();
    preview->SetOnClickAction([open = std::move(open)](bool) { open(); });
}

void TrainCardBehaviour::SetLocomotivePreviewButton(std::shared_ptr<const ::Definitions::LocomotiveDefinition> locomotive,
                                                    std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> stat,
                                                    std::function<void()> navigateToDepotPostInitAction) {
    // The button keeps a Ref to the card instead of a bare this, and the tap does nothing once
    // that no longer resolves. The definitions are held by shared pointer until then.
    BindPreview([self = Engine::Ref<TrainCardBehaviour>(this), locomotive, stat, navigateToDepotPostInitAction] {
        if (auto* card = self.Get()) card->OpenLocomotivePreview(locomotive, stat, navigateToDepotPostInitAction);
    });
}

void TrainCardBehaviour::SetPassengerTrainPreviewButton(
    std::shared_ptr<const ::Definitions::PassengerTrainDefinition> passengerTrain,
    std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> stat,
    std::function<void()> navigateToDepotPostInitAction) {
    BindPreview([self = Engine::Ref<TrainCardBehaviour>(this), passengerTrain, stat, navigateToDepotPostInitAction] {
        if (auto* card = self.Get()) card->OpenPassengerTrainPreview(passengerTrain, stat, navigateToDepotPostInitAction);
    });
}

namespace {
// Opens the depot on a list with a single entry, hence index 0. The entry carries either a
// locomotive or a passenger train, whichever pair the caller filled. The showcase flag is set on
// both the entry and the popup parameters.
void NavigateToShowcase(Popups::LocomotiveDetailData data, std::function<void()> postInit) {
    data.IsShowcase = true;
    Popups::LocomotiveDetailPopupParameters parameters;
    parameters.CurrentIndex = 0;
    parameters.List.push_back(std::move(data));
    parameters.Showcase = true;
    parameters.TrainCinematicStart = false;
    PresentationContext* context = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context();
    auto* navigator = context != nullptr ? context->Services().ScreenNavigatorManager : nullptr;
    // Unlike the predicates, which answer false when a service is missing, a preview tap without a
    // navigator throws.
    if (navigator == nullptr) throw System::NullReferenceException();
    navigator->NavigateToDepot(std::move(parameters), std::move(postInit), nullptr, false);
}
} // namespace

void TrainCardBehaviour::OpenLocomotivePreview(std::shared_ptr<const ::Definitions::LocomotiveDefinition> locomotive,
                                               std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> stat,
                                               std::function<void()> navigateToDepotPostInitAction) {
    Popups::LocomotiveDetailData data;
    data.LocomotiveDefinition = std::move(locomotive);
    data.LocomotiveStatDefinition = std::move(stat);
    NavigateToShowcase(std::move(data), std::move(navigateToDepotPostInitAction));
}

void TrainCardBehaviour::OpenPassengerTrainPreview(
    std::shared_ptr<const ::Definitions::PassengerTrainDefinition> passengerTrain,
    std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> stat,
    std::function<void()> navigateToDepotPostInitAction) {
    Popups::LocomotiveDetailData data;
    data.PassengerTrainDefinition = std::move(passengerTrain);
    data.PassengerTrainStatDefinition = std::move(stat);
    NavigateToShowcase(std::move(data), std::move(navigateToDepotPostInitAction));
}


// --- Wagon card ---

WagonCardBehaviour::WagonCardBehaviour(const WagonCardBehaviour& other)
    : Cloneable(other), _wagonCardVisual(other._wagonCardVisual) {}

void WagonCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    OfferCardBase::RemapReferences(map);
    map(_wagonCardVisual);
}

void WagonCardBehaviour::Awake() { DisablePlate(_soldOutButton.Get()); }

void WagonCardBehaviour::OnDestroy() {
    UnsubscribeFromMarket();
    ReleasePlate(_soldOutButton.Get());
}

// An unknown depot or level counts as full. The comparison is strict: with a capacity of 10, a
// filled capacity of 9 leaves room and 10 does not.
bool WagonCardBehaviour::DepotHasRoom() const {
    PresentationContext* context = Context();
    const auto* depot = context != nullptr ? context->Services().WagonDepotModel : nullptr;
    if (depot == nullptr) return false;
    const auto level = depot->LevelDefinition();
    return level != nullptr && depot->GetFilledCapacity() < level->Capacity;
}

// Does not go through ShowMarketOffer, because a wagon needs depot room as well as the price and
// its taps are filtered before they reach the owner.
void WagonCardBehaviour::SetMarketOffer(const Game::Model::Market::MarketOffer& marketOffer,
                                        ButtonsOfferManager::Callback onOfferBuyButtonClickedAction) {
    const Game::Model::ValueObjects::ItemCollectionVO price = marketOffer.Price;
    const auto self = Engine::Ref<WagonCardBehaviour>(this);
    if (auto* setter = _offerSetter.Get()) {
        setter->SetMarketOffer(
            marketOffer,
            [self, price] {
                const auto* card = self.Get();
                return card != nullptr && card->DepotHasRoom() && OfferCardRules::CanPay(Context(), price);
            },
            [self, price, callback = std::move(onOfferBuyButtonClickedAction)](bool isEnabled) {
                // The price block may still run these closures after the card is gone, so each
                // resolves the Ref before using it.
                const auto* card = self.Get();
                if (card == nullptr) return;
                if (!isEnabled && (!card->DepotHasRoom() || !OfferCardRules::CanPay(Context(), price))) {
                    if (PresentationContext* context = Context()) ShowText(*context, DepotFullKey, NotificationSeconds);
                    return;
                }
                // Reached by enabled taps, and by disabled ones when room and price both hold by
                // now; the owner receives the flag unchanged.
                if (callback) callback(isEnabled);
            });
    }
    ChangeState(_buyState);
    SubscribeToMarket();
}


} // namespace Game::Presentation::UI::Cards
