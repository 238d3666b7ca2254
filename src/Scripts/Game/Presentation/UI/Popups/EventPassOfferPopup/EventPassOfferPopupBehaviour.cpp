/*
 * Runs two popups that sell the premium rows of an event pass. Init looks up the pass definition,
 * binds each buy button to a pack through PassPackButton, shows the amount of progress material
 * the booster pack brings, and registers for a purchase event. A tap goes through the popup to its
 * PassPackButton, which starts the purchase; the popup runs the opener's callback and closes when
 * the bought event arrives, not at the tap. OnClosed undoes Init by dropping the registration and
 * then releasing the pack buttons.
 */
#include "Scripts/Game/Presentation/UI/Popups/EventPassOfferPopup/EventPassOfferPopupBehaviour.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/EventPass/Definitions/EventPassDefinitions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::MakeHandler;
using PassEvents = Game::Model::EventPass::EventPassEvents;

// Null without a context or a definitions service; both Init methods then return before they bind
// a button or register an event. The shared pointer keeps the definition alive while Init reads
// from it.
std::shared_ptr<const ::Definitions::EventPassDefinition> PassDefinition(PresentationContext* context,
                                                                        const Game::Model::Identifiers::EventPassId& id) {
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    return definitions != nullptr ? definitions->Find<::Definitions::EventPassDefinition>(id.Id()) : nullptr;
}

// The bonus's icon and text, then its layout.
void ShowBonus(PresentationContext* context, Quarrowe::Common::UxLibrary::UXLibBasicComponent* bonus,
               const ::Definitions::EventPassDefinition& pass, const std::string& text) {
    if (bonus == nullptr) return;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // The icon needs an image slot, an asset source and definitions; if one is absent only the
    // icon is skipped, and the text is still set.
    if (bonus->Image && context->HasAssets() && definitions != nullptr) {
        if (const auto material = definitions->Find<::Definitions::MaterialDefinition>(pass.ProgressMaterialIdRaw)) {
            context->Assets().LoadSprite(bonus->Image.Get(), material->SpriteId, false);
        }
    }
    if (bonus->Text) bonus->Text->SetText(text);
    // Aligned last, so the layout works with the new text already in place.
    if (bonus->Layout) bonus->Layout->Align();
}

} // namespace

void EventPassOfferPopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    const EventPassOfferPopupParameters& parameters = this->Parameters();
    const auto pass = PassDefinition(context, parameters.EventPassId);
    if (pass == nullptr) return;
    // Copied out of the parameters because the availability predicates outlive this call; they
    // keep the value as it was at Init.
    const bool joined = parameters.HasJoinedEvent;
    // The tap handlers hold this Ref and test it on each tap instead of keeping a bare this
    // pointer.
    const Engine::Ref<EventPassOfferPopupBehaviour> self(this);
    _premium.Bind(
        context, _premiumBuyButton.Get(), pass->PassRowOnlyPackId(),
        [self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClickBuyPremium(isEnabled);
        },
        [joined] { return joined; });
    // The pack comes back from Bind so that its rewards can be counted below; it is null when the
    // offer model has no such pack.
    const auto* booster = _superPremium.Bind(
        context, _superPremiumBuyButton.Get(), pass->PassRowBoosterPackId(),
        [self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClickBuySuperPremium(isEnabled);
        },
        [joined] { return joined; });
    // Counts only the booster pack's rewards. Two entries of 200 and 50 of the progress material
    // give 250; a null booster gives 0, and the bonus is still shown.
    const std::int32_t bonus = PassPackButton::Bonus(booster, pass->ProgressMaterialId());
    ShowBonus(context, _superPremiumBonus.Get(), *pass, ::Utils::NumberExtensions::ToCV3Format(bonus));
    // Unregistering first lets Init run again on the same popup without leaving two registrations
    // of the same handler.
    this->template UnregisterEvent<PassEvents::EventPassBoughtEvent>(
        MakeHandler<&EventPassOfferPopupBehaviour::EventPassBought>(this));
    this->template RegisterEvent<PassEvents::EventPassBoughtEvent>(
        MakeHandler<&EventPassOfferPopupBehaviour::EventPassBought>(this));
}

void EventPassOfferPopupBehaviour::OnClickBuyPremium(bool isEnabled) { _premium.OnClick(Base::Context(), isEnabled); }

void EventPassOfferPopupBehaviour::OnClickBuySuperPremium(bool isEnabled) {
    _superPremium.OnClick(Base::Context(), isEnabled);
}

void EventPassOfferPopupBehaviour::EventPassBought(const PassEvents::EventPassBoughtEvent&) {
    // The callback is copied before it runs, so it stays valid even if the parameters change
    // during the call. Closing comes after it, and an empty callback is skipped.
    const auto callback = this->Parameters().OnEventPassBought;
    if (callback) callback();
    this->CloseSelf();
}

void EventPassOfferPopupBehaviour::OnClosed() {
    Base::OnClosed();
    // Has to name the same event type and method as the registration in Init, or the handler would
    // stay registered after closing.
    this->template UnregisterEvent<PassEvents::EventPassBoughtEvent>(
        MakeHandler<&EventPassOfferPopupBehaviour::EventPassBought>(this));
    _premium.Release();
    _superPremium.Release();
}

// The copy constructor takes over the template's references as they are, and this passes each one
// through the map. A new Ref field therefore has to be added in both places.
void EventPassOfferPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_premiumRewards);
    map(_superPremiumRewards);
    map(_premiumBuyButton);
    map(_superPremiumBonus);
    map(_superPremiumBuyButton);
    map(_salePriceText);
}

// Same sequence as the other popup's Init, but with a single button, the booster-only pack and the
// upgrade event. Here too a missing pass definition ends Init before anything is bound.
void EventPassSuperPremiumPassOfferPopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    const EventPassSuperPremiumPassOfferPopupParameters& parameters = this->Parameters();
    const auto pass = PassDefinition(context, parameters.EventPassId);
    if (pass == nullptr) return;
    const bool joined = parameters.HasJoinedEvent;
    const Engine::Ref<EventPassSuperPremiumPassOfferPopupBehaviour> self(this);
    const auto* booster = _booster.Bind(
        context, _buyButton.Get(), pass->PassRowBoosterOnlyPackId(),
        [self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClickBuy(isEnabled);
        },
        [joined] { return joined; });
    const std::int32_t bonus = PassPackButton::Bonus(booster, pass->ProgressMaterialId());
    // The amount is written with a plus sign: 250 gives "+250", and a missing pack gives "+0".
    ShowBonus(context, _superPremiumBonus.Get(), *pass, System::String::Format("+{0}", bonus));
    this->template UnregisterEvent<PassEvents::EventPassUpgradeBoughtEvent>(
        MakeHandler<&EventPassSuperPremiumPassOfferPopupBehaviour::EventPassUpgradeBoughtEvent>(this));
    this->template RegisterEvent<PassEvents::EventPassUpgradeBoughtEvent>(
        MakeHandler<&EventPassSuperPremiumPassOfferPopupBehaviour::EventPassUpgradeBoughtEvent>(this));
}

void EventPassSuperPremiumPassOfferPopupBehaviour::OnClickBuy(bool isEnabled) {
    _booster.OnClick(Base::Context(), isEnabled);
}

void EventPassSuperPremiumPassOfferPopupBehaviour::EventPassUpgradeBoughtEvent(
    const PassEvents::EventPassUpgradeBoughtEvent& evt) {
    // An upgrade of another pass leaves this popup open and its callback unrun.
    if (evt.EventPassId != this->Parameters().EventPassId) return;
    const auto callback = this->Parameters().OnEventPassBought;
    if (callback) callback();
    this->CloseSelf();
}

void EventPassSuperPremiumPassOfferPopupBehaviour::OnClosed() {
    Base::OnClosed();
    this->template UnregisterEvent<PassEvents::EventPassUpgradeBoughtEvent>(
        MakeHandler<&EventPassSuperPremiumPassOfferPopupBehaviour::EventPassUpgradeBoughtEvent>(this));
    _booster.Release();
}

// Covers the Ref fields only; the two state names are plain strings and need no mapping.
void EventPassSuperPremiumPassOfferPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_buyButton);
    map(_reward01);
    map(_reward02);
    map(_reward03);
    map(_superPremiumBonus);
    map(_stateManager);
}

} // namespace Game::Presentation::UI::Popups
