/*
 * Shows one wagon of the depot and opens its offer when tapped. Init looks up the definition,
 * subscribes to depot and debug-text events, settles whether the wagon is basic or locked, and
 * then fills the name, capacity and amount. Later events repeat only RefreshName or Refresh, which
 * work from the stored _wagonDefinition and _isBasic. OnDestroy drops the button action and the
 * subscriptions.
 */
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/WagonDepotCardBehaviour.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonShopBuyDetail/WagonShopBuyDetailPopupParameters.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using DepotEvents = Game::Model::WagonDepot::WagonDepotEvents;
using PlayerEvents = Game::Model::Player::PlayerEvents;

// Accepts null, so callers can pass optional template references straight from Get().
void Show(Engine::Component* component, bool shown) {
    if (component != nullptr) component->SceneObject()->SetActive(shown);
}

void Align(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component) {
    if (component != nullptr && component->Layout) component->Layout->Align();
}

} // namespace

void WagonDepotCardBehaviour::Init(const Game::Model::Identifiers::WagonId& wagonId, bool isClickable) {
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    _wagonDefinition = definitions != nullptr && wagonId.HasValue()
                           ? definitions->Find<::Definitions::WagonDefinition>(wagonId.Id())
                           : nullptr;
    // An unknown wagon stops here, before any subscription is made, and leaves the card's widgets
    // as they were.
    if (_wagonDefinition == nullptr || definitions == nullptr) return;
    if (auto* image = _wagonImage.Get(); image != nullptr && context->HasAssets())
        context->Assets().LoadSprite(image, _wagonDefinition->PreviewSpriteId(), false);
    Subscribe(true);
    // A wagon counts as basic when a default-level definition exists for it. Basic wagons are
    // never locked or clickable, and show the unlimited text in place of an amount.
    _isBasic = ::Definitions::WagonDefaultLevelDefinitionExtension::GetWagonDefaultLevelDefinitionByWagonId(
                   *definitions, _wagonDefinition->Id()) != nullptr;
    if (auto* button = _cardButton.Get()) {
        // The era lock plays no part here, so a locked card stays interactable and OnBuy decides
        // what the tap does.
        button->SetInteractable(!_isBasic && isClickable);
        button->RemoveAllListeners();
        button->SetOnClickAction([self = Engine::Ref<WagonDepotCardBehaviour>(this)](bool isEnabled) {
            if (auto* card = self.Get()) card->OnBuy(isEnabled);
        });
    }
    // Reset because Init can be called again with another wagon, and a wagon without an offer
    // skips the block below.
    _isLocked = false;
    if (_wagonDefinition->RegularContentOfferId().HasValue()) {
        const auto offer = definitions->Find<::Definitions::RegularContentOfferDefinition>(
            _wagonDefinition->RegularContentOfferId().Id());
        const auto* era = context->Services().EraModel;
        // A missing offer or an offer without an era year counts as reached. A required year with
        // no era model to ask counts as not reached, so the wagon is shown locked.
        const bool reached = offer == nullptr || !offer->RequiredEraYear().HasValue() ||
                             (era != nullptr && era->VisitedEraYear(offer->RequiredEraYear()));
        _isLocked = !_isBasic && !reached;
        if (_isLocked) {
            // offer cannot be null here: _isLocked requires reached to be false, which takes an
            // offer that has a required year.
            if (auto* badge = _eraBadge.Get()) badge->SetBadge(offer->RequiredEraYear());
        }
    }
    if (auto* state = _state.Get()) state->ChangeStateTo(_isLocked ? _lockedState : _unlockState);
    RefreshName();
    if (auto* capacity = _capacity.Get(); capacity != nullptr && capacity->Text)
        capacity->Text->SetText(::Utils::NumberExtensions::ToCV3Format(_wagonDefinition->Capacity));
    Refresh();
}

void WagonDepotCardBehaviour::RefreshName() {
    auto* name = _name.Get();
    PresentationContext* context = Context();
    if (name == nullptr || name->Text == nullptr || _wagonDefinition == nullptr) return;
    std::string text = UI::Popup::PopupActions::Translate(context, _wagonDefinition->NameLocaKey);
    // The debug text is built from the raw id and appended to the translated name, which is why
    // toggling debug texts rebuilds the name.
    if (context != nullptr) text += context->AddDebugText(_wagonDefinition->IdRaw, true);
    name->Text->SetText(text);
    Align(name);
}

void WagonDepotCardBehaviour::Refresh() {
    auto* amount = _amount.Get();
    auto* price = _price.Get();
    // Hidden first, so the early returns below leave no price showing for a basic wagon or one
    // without an offer.
    Show(price, false);
    if (_wagonDefinition == nullptr) return;
    // Amount and unlimited text exclude each other, and both branches set the two, so a card
    // reused for another kind of wagon does not keep the old one.
    if (_isBasic) {
        Show(amount, false);
        Show(_unlimitedText.Get(), true);
        return;
    }
    Show(amount, true);
    Show(_unlimitedText.Get(), false);
    if (!_wagonDefinition->RegularContentOfferId().HasValue()) return;
    PresentationContext* context = Context();
    const auto* depot = context != nullptr ? context->Services().WagonDepotModel : nullptr;
    // Without a depot model the count is 0, which leads to the price being shown rather than the
    // amount.
    const std::int32_t count = depot != nullptr ? depot->GetAdvancedWagonsTotalCount(_wagonDefinition->Id()) : 0;
    if (amount != nullptr && amount->Text) {
        amount->Text->SetText(std::to_string(count) + "x");
        Align(amount);
    }
    ::Definitions::GameDefinitions* definitions = context->Services().Definitions;
    const auto offer = definitions != nullptr ? definitions->Find<::Definitions::RegularContentOfferDefinition>(
                                                    _wagonDefinition->RegularContentOfferId().Id())
                                              : nullptr;
    const auto& items = offer != nullptr ? offer->Price().Items() : nullptr;
    // Only the first item of the price is shown, both as number and as icon; further items would
    // not appear on the card.
    if (price != nullptr && items != nullptr && !items->empty()) {
        if (price->Text) price->Text->SetText(::Utils::NumberExtensions::ToCV3Format(items->front().Amount));
        if (price->Image && context->HasAssets()) {
            ItemVisualData visuals;
            context->Assets().LoadSprite(price->Image.Get(), items->front(), visuals);
        }
        Align(price);
    }
    // Owned wagons replace the price: a count of 3 shows "3x" and no price, while a count of 0
    // hides the amount and shows the price.
    Show(amount, count > 0);
    Show(price, count == 0);
}

// A locked look can still be tapped: the tap asks the wagon's era, the look the offer's era year.
void WagonDepotCardBehaviour::OnBuy(bool isEnabled) {
    // The offer id is what the detail popup is opened with, so a wagon without one has nothing to
    // open.
    if (!isEnabled || _wagonDefinition == nullptr || !_wagonDefinition->RegularContentOfferId().HasValue()) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const auto* era = context->Services().EraModel;
    // A missing era model is treated like a locked era, and the tap does nothing.
    if (era == nullptr || !era->IsEraUnlocked(_wagonDefinition->EraId())) return;
    if (auto* popups = context->Services().NewPopups)
        popups->Open(WagonShopBuyDetailPopupParameters{_wagonDefinition->RegularContentOfferId()});
}

// The event's content is ignored; the count is read afresh from the depot model for whichever
// wagon this card shows.
void WagonDepotCardBehaviour::OnWagonDepotChanged(const DepotEvents::WagonDepotChangedEvent&) { Refresh(); }

void WagonDepotCardBehaviour::OnDebugTextsToggled(const PlayerEvents::DebugTextsToggledEvent&) { RefreshName(); }

void WagonDepotCardBehaviour::Subscribe(bool on) {
    // Repeated calls with the same value do nothing, so a second Init does not register the
    // handlers twice, and OnDestroy on a card that never subscribed unregisters nothing.
    if (on == _subscribed) return;
    _subscribed = on;
    if (on) {
        RegisterEvent<&WagonDepotCardBehaviour::OnWagonDepotChanged>();
        RegisterEvent<&WagonDepotCardBehaviour::OnDebugTextsToggled>();
    } else {
        UnregisterEvent<&WagonDepotCardBehaviour::OnWagonDepotChanged>();
        UnregisterEvent<&WagonDepotCardBehaviour::OnDebugTextsToggled>();
    }
}

void WagonDepotCardBehaviour::OnDestroy() {
    if (auto* button = _cardButton.Get()) button->RemoveAllListeners();
    Subscribe(false);
}

} // namespace Game::Presentation::UI::Popups
