/*
 * Binds a card to one special-offer pack. Init stores the pack id and passes the pack's data to
 * the price block, counter, badge, ribbon and visual, whichever of them the template has. The pack
 * itself is not kept: later counts are looked up in the game model by the stored id, so Refresh
 * only has to tell the counter to update. The debug text is written in Init and again whenever the
 * toggle event arrives, for which the card registers once and unregisters in OnDestroy.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/SpecialOfferCards/ShopOfferCardBehaviour.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "System/String.h"

namespace Game::Presentation::UI::Cards {

// _specialOfferPackId and _subscribed are left out on purpose of the list: a copy that took over
// _subscribed as true would skip its own registration in Init. A new slot has to be added both
// here and in RemapReferences.
ShopOfferCardBehaviour::ShopOfferCardBehaviour(const ShopOfferCardBehaviour& other)
    : Cloneable(other), _badgeManager(other._badgeManager), _ribbonManager(other._ribbonManager),
      _availableCounter(other._availableCounter), _offerManager(other._offerManager),
      _notificationBehaviour(other._notificationBehaviour), _visualBehaviour(other._visualBehaviour),
      _backgroundStateManager(other._backgroundStateManager), _debugPackIdText(other._debugPackIdText) {}

void ShopOfferCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_badgeManager);
    map(_ribbonManager);
    map(_availableCounter);
    map(_offerManager);
    map(_notificationBehaviour);
    map(_visualBehaviour);
    map(_backgroundStateManager);
    map(_debugPackIdText);
}

// Each lookup runs only if the one before it succeeded, so a missing context, model or pack all
// end in 0, which reads as sold out.
std::int32_t ShopOfferCardBehaviour::AvailablePurchases() const {
    PresentationContext* context = Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* offers = models != nullptr ? models->GetReadOnly<Game::Model::SpecialOffer::ISpecialOfferModel>() : nullptr;
    const auto* pack = offers != nullptr ? offers->TryGetSpecialOfferPack(_specialOfferPackId) : nullptr;
    return pack != nullptr ? pack->AvailablePurchasesCount() : 0;
}

void ShopOfferCardBehaviour::Init(const Game::Model::SpecialOffer::SpecialOfferPackData& pack) {
    // Stored first, because the purchase callback, the debug text and the counter function below
    // all use it.
    _specialOfferPackId = pack.DefinitionId();
    if (auto* prices = _offerManager.Get()) {
        // The callback captures its own copy of the id and not the card, so it can run after the
        // card is gone.
        prices->SetSpecialOffer(pack, [] { return true; }, [id = _specialOfferPackId](bool) {
            Log::Debug(System::String::Format("*** Offer purchase {0}", id.ToString()), LogTag);
        });
    }
    WriteDebugText();
    if (auto* counter = _availableCounter.Get()) {
        // The counter keeps this function beyond Init, so it holds a Ref and asks for the card on
        // each call; once the card is gone the count is 0.
        counter->Init(AvailableCounterBehaviour::CountFunction([self = Engine::Ref<ShopOfferCardBehaviour>(this)] {
            const auto* card = self.Get();
            return card != nullptr ? card->AvailablePurchases() : 0;
        }));
    }
    const auto& row = pack.PackDefinition();
    const auto* visual = pack.VisualDefinition();
    // A pack without a visual definition gives empty badge, ribbon and sprite names, while the
    // background is left in its present state.
    const std::string badge = visual != nullptr ? visual->Badge : std::string();
    const std::string ribbon = visual != nullptr ? visual->Ribbon : std::string();
    if (auto* badges = _badgeManager.Get()) badges->SetBadge(row.BadgeNumber, row.BadgeLoca, badge);
    if (auto* ribbons = _ribbonManager.Get()) ribbons->SetRibbon(row.RibbonText, ribbon);
    if (auto* shown = _visualBehaviour.Get()) shown->Init(pack.Reward(), visual != nullptr ? visual->SpriteId : std::string());
    if (visual != nullptr) SetBackground(visual->BackgroundColor);
    // Init may run again for another pack; the flag keeps the handler from being registered twice.
    // Without a context the flag stays false, so a later Init can still subscribe.
    if (!_subscribed && Context() != nullptr) {
        RegisterEvent<&ShopOfferCardBehaviour::OnDebugTextsToggled>();
        _subscribed = true;
    }
}

void ShopOfferCardBehaviour::WriteDebugText() {
    auto* text = _debugPackIdText.Get();
    PresentationContext* context = Context();
    if (text == nullptr || context == nullptr) return;
    text->SetText(context->AddDebugText(System::String::Format("Id: {0}", _specialOfferPackId.ToString()), false));
}

void ShopOfferCardBehaviour::Refresh() {
    if (auto* counter = _availableCounter.Get()) counter->UpdateCounter();
}

bool ShopOfferCardBehaviour::HasAnyAvailableOffer() const {
    const auto* counter = _availableCounter.Get();
    // The counter's answer is preferred when the template has one; otherwise the live count
    // decides, so 1 purchase left gives true and 0 gives false.
    return counter != nullptr ? counter->IsAvailable() : AvailablePurchases() > 0;
}

void ShopOfferCardBehaviour::SetBackground(const std::string& backgroundState) {
    if (auto* states = _backgroundStateManager.Get()) states->ChangeStateTo(backgroundState);
}

void ShopOfferCardBehaviour::OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent&) {
    WriteDebugText();
}

void ShopOfferCardBehaviour::OnDestroy() {
    if (!_subscribed) return;
    // Cleared even when there is no context to unregister from, so a second call does nothing.
    _subscribed = false;
    if (Context() != nullptr) UnregisterEvent<&ShopOfferCardBehaviour::OnDebugTextsToggled>();
}

} // namespace Game::Presentation::UI::Cards
