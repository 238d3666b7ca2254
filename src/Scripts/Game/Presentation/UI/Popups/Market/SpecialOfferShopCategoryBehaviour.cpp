/*
 * Fills a shop section from one special offer and removes it once nothing in it can be bought.
 * Init orders the packs by price and makes a card for each pack with purchases left. After that
 * two things can end the section: the repeating timer refresh, when the offer is no longer
 * available, and a purchase that uses up the last card. Both go through RemoveSelf, whose _removed
 * flag keeps the removal from running twice. The section also records in client storage that the
 * player has seen the offer.
 */
#include "Scripts/Game/Presentation/UI/Popups/Market/SpecialOfferShopCategoryBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponentExtensions.h"
#include "Scripts/Game/Model/SpecialOffer/Definitions/SpecialOfferDefinitions.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/TimeSpanUtils.h"

namespace Game::Presentation::UI::Popups {

namespace {
using Game::Model::SpecialOffer::SpecialOfferPackData;
} // namespace

// The offer data, the cards, the timer and the event subscription flag are not copied, so a copy
// starts unfilled and registers for events itself.
SpecialOfferShopCategoryBehaviour::SpecialOfferShopCategoryBehaviour(const SpecialOfferShopCategoryBehaviour& other)
    : Cloneable(other), _singleCardTemplate(other._singleCardTemplate),
      _singleBonusCardTemplate(other._singleBonusCardTemplate), _bundleCardTemplate(other._bundleCardTemplate),
      _multipleItemsCardTemplate(other._multipleItemsCardTemplate), _debugOfferIdText(other._debugOfferIdText),
      _notification(other._notification) {}

void SpecialOfferShopCategoryBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    BaseShopCategory::RemapReferences(map);
    map(_singleCardTemplate);
    map(_singleBonusCardTemplate);
    map(_bundleCardTemplate);
    map(_multipleItemsCardTemplate);
    map(_debugOfferIdText);
    map(_notification);
}

// An unknown price is reported as 0, which places such packs ahead of those with a positive price:
// 4.99, unknown and 1.99 are shown as unknown, 1.99, 4.99.
System::Decimal SpecialOfferShopCategoryBehaviour::GetProductPrice(
    const Game::Model::Identifiers::PaymentReferenceId& referenceId) const {
    PresentationContext* context = Context();
    if (context == nullptr || !context->Services().GetProductReference) return System::Decimal(0);
    const auto product = context->Services().GetProductReference(referenceId);
    return product != nullptr ? product->GetPrice() : System::Decimal(0);
}

void SpecialOfferShopCategoryBehaviour::Init(const Game::Model::SpecialOffer::SpecialOfferData& specialOfferData,
                                             Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* parentLayout,
                                             bool useAnimations, bool isInitPopup, RemoveAction actionRemoveShopCategory) {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    _specialOfferData = specialOfferData;
    const auto& packs = specialOfferData.Packs();
    if (auto* title = _categoryText.Get(); title != nullptr && !packs.empty())
        title->SetText(UI::Popup::PopupActions::Translate(context, packs.front().PackDefinition().NameLocaKey));
    if (auto* layout = _itemsLayout.Get(); layout != nullptr && parentLayout != nullptr) layout->RegisterParentLayout(parentLayout);
    if (auto* parent = _itemsParent.Get()) {
        for (int i = parent->ChildCount() - 1; i >= 0; --i) {
            Engine::SceneObject* child = parent->GetChild(i)->SceneObject();
            // Hidden before being destroyed, so the old child is out of sight even if its
            // destruction takes effect later.
            child->SetActive(false);
            Engine::Object::Destroy(child);
        }
    }
    // Has to be stored before the cards are made, since Init itself may call RemoveSelf, which
    // uses it.
    _actionRemoveShopCategory = std::move(actionRemoveShopCategory);

    struct Ordered {
        // Points into the caller's offer data, which must stay alive until the card loop has
        // ended.
        const SpecialOfferPackData* Pack;
        System::Decimal Price;
    };
    std::vector<Ordered> ordered;
    for (const SpecialOfferPackData& pack : packs) ordered.push_back({&pack, GetProductPrice(pack.PaymentReferenceId())});
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ordered& a, const Ordered& b) {
        if (a.Price != b.Price) return a.Price < b.Price;
        // Equal prices, among them several unknown ones, are ordered by definition id, so the
        // result does not depend on the order of the packs.
        return a.Pack->DefinitionId().Id() < b.Pack->DefinitionId().Id();
    });
    WriteDebugText();

    Engine::Ref<Engine::Transform> parent(_itemsParent.Get());
    for (const Ordered& entry : ordered) {
        const SpecialOfferPackData& pack = *entry.Pack;
        if (pack.AvailablePurchasesCount() <= 0) continue;
        const auto& items = pack.Reward().Items();
        // One reward takes the single card, two the bonus card, three or four the multiple items
        // card. Five or more take the bundle card, and so does a pack without a reward list, which
        // counts as 0.
        const std::size_t count = items ? items->size() : 0;
        const Engine::Ref<Cards::ShopOfferCardBehaviour>& cardTemplate =
            count == 1 ? _singleCardTemplate
                       : count == 2 ? _singleBonusCardTemplate
                                    : (count == 3 || count == 4) ? _multipleItemsCardTemplate : _bundleCardTemplate;
        auto* card = Engine::Instantiate(cardTemplate, parent);
        card->SceneObject()->SetActive(true);
        card->Init(pack);
        _offerCards.emplace_back(card);
    }
    // Leaves before a timer is scheduled or an event registered, so there is nothing further to
    // undo.
    if (_offerCards.empty()) {
        RemoveSelf();
        return;
    }
    if (auto* notification = _notification.Get()) notification->SetUniqueIds({specialOfferData.DefinitionId().ToString()});
    if (auto* header = _headerLayout.Get()) header->Align();
    RefreshTimer();
    // The refresh above removes the section when the offer has already run out. Going on would
    // schedule a timer for an object that is being destroyed.
    if (_removed) return;
    if (_timeScheduler) _timeScheduler->Dispose();
    _timeScheduler = Schedule(Callback<&SpecialOfferShopCategoryBehaviour::RefreshTimer>(), 1.0, 1.0);
    ShowAnimations(useAnimations, isInitPopup);
    if (auto* layout = _itemsLayout.Get()) layout->LateAlign();
    // Guards against registering twice if Init runs again; OnDestroy uses the same flag to
    // unregister only what was registered.
    if (!_subscribed) {
        RegisterEvent<&SpecialOfferShopCategoryBehaviour::OnPurchaseFinished>();
        RegisterEvent<&SpecialOfferShopCategoryBehaviour::OnDebugTextsToggled>();
        _subscribed = true;
    }
}

// Runs in Init and again whenever debug texts are toggled, so the label is rewritten after each
// change.
void SpecialOfferShopCategoryBehaviour::WriteDebugText() {
    PresentationContext* context = Context();
    if (auto* text = _debugOfferIdText.Get(); text != nullptr && context != nullptr && _specialOfferData)
        text->SetText(context->AddDebugText("Id: " + _specialOfferData->DefinitionId().ToString(), false));
}

void SpecialOfferShopCategoryBehaviour::OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent&) {
    WriteDebugText();
}

void SpecialOfferShopCategoryBehaviour::RefreshTimer() {
    PresentationContext* context = Context();
    if (context == nullptr || !_specialOfferData || _removed) return;
    const System::DateTime now = context->Services().ServerNow();
    // The model's live offer: purchases change it, not the section's copy.
    const auto* offers = context->Services().SpecialOfferModel;
    const auto* live = offers != nullptr ? offers->GetOffer(_specialOfferData->DefinitionId()) : nullptr;
    // Without a live offer in the model the stored copy decides about availability and remaining
    // time.
    const auto& offer = live != nullptr ? *live : *_specialOfferData;
    if (!offer.IsAvailableForPurchase(now)) {
        RemoveSelf();
        return;
    }
    if (auto* timer = _timer.Get())
        Quarrowe::Common::UxLibrary::UXLibBasicComponentExtensions::SetTextAndAlign(
            *timer, ::Utils::TimeSpanUtils::ToAutoFormattedString(offer.ExpireAt() - now));
}

// Reacts only to the section's own offer, and within it to the card of the purchased pack. A card
// that still has something to sell is refreshed and stays.
void SpecialOfferShopCategoryBehaviour::OnPurchaseFinished(
    const Game::Model::SpecialOffer::SpecialOfferEvents::OnSpecialOfferPurchased& evt) {
    if (!_specialOfferData || evt.OfferId != _specialOfferData->DefinitionId()) return;
    const auto found = std::find_if(_offerCards.begin(), _offerCards.end(), [&evt](const auto& card) {
        return card.Get() != nullptr && card->SpecialOfferPackId() == evt.PackId;
    });
    if (found == _offerCards.end()) return;
    Cards::ShopOfferCardBehaviour* card = found->Get();
    card->Refresh();
    if (card->HasAnyAvailableOffer()) return;
    // The raw card pointer was taken beforehand because erasing invalidates the iterator.
    _offerCards.erase(found);
    card->SceneObject()->SetActive(false);
    // Destroyed immediately so that the alignment and the child count below no longer include this
    // card. With a delayed destruction the last card would still be counted and the section would
    // stay.
    Engine::Object::DestroyImmediate(card->SceneObject());
    if (auto* layout = _itemsLayout.Get()) layout->LateAlign();
    auto* parent = _itemsParent.Get();
    if (parent == nullptr || parent->ChildCount() == 0) RemoveSelf();
}

void SpecialOfferShopCategoryBehaviour::RemoveSelf() {
    if (_removed) return;
    // Set first, so a call that comes back here during the callback returns at once. The callback
    // runs before the object is destroyed and still receives a usable section.
    _removed = true;
    Deinit();
    if (_actionRemoveShopCategory) _actionRemoveShopCategory(*this);
    SceneObject()->SetActive(false);
    Engine::Object::Destroy(SceneObject());
}

void SpecialOfferShopCategoryBehaviour::OnCategoryVisible() {
    // A mark still pending is moved, not doubled: it marks the same offer, and the section's
    // destruction marks it in any case.
    if (_specialOfferData && !_removed) ScheduleOnce(Callback<&SpecialOfferShopCategoryBehaviour::MarkOfferAsSeen>(), 2.0);
}

// The mark is stored by offer id and recurrence, so another recurrence of the same offer is marked
// separately.
void SpecialOfferShopCategoryBehaviour::MarkOfferAsSeen() {
    PresentationContext* context = Context();
    if (context == nullptr || !_specialOfferData) return;
    auto* storage = context->Services().ClientStorage;
    if (storage == nullptr) return;
    storage->SetSpecialOfferSeen(_specialOfferData->DefinitionId(), _specialOfferData->Recurrence());
    // The second mark is written only if the offer is close to expiring at this moment. The server
    // time is checked for presence before it is read.
    if (context->Services().ServerTime && _specialOfferData->IsExpiringSoon(context->Services().ServerNow()))
        storage->SetSpecialOfferExpireSoonSeen(_specialOfferData->DefinitionId(), _specialOfferData->Recurrence());
}

void SpecialOfferShopCategoryBehaviour::ShowAnimations(bool useAnimations, bool isInitPopup) {
    if (!useAnimations) return;
    if (auto* graph = _graphController.Get())
        graph->SendEvent(isInitPopup ? ShopCategoryBehaviour::ShowOnOpenEvent : ShopCategoryBehaviour::ShowOnCategoryChangeEvent);
}

// Stops only the timer; the event registrations and a pending seen mark last until OnDestroy.
void SpecialOfferShopCategoryBehaviour::Deinit() {
    if (_timeScheduler) _timeScheduler->Dispose();
    _timeScheduler.reset();
}

void SpecialOfferShopCategoryBehaviour::OnDestroy() {
    // The pending call is cancelled first, so it cannot fire on a destroyed section, and the mark
    // is then made directly.
    Unschedule(Callback<&SpecialOfferShopCategoryBehaviour::MarkOfferAsSeen>());
    MarkOfferAsSeen();
    Deinit();
    if (_subscribed) {
        UnregisterEvent<&SpecialOfferShopCategoryBehaviour::OnPurchaseFinished>();
        UnregisterEvent<&SpecialOfferShopCategoryBehaviour::OnDebugTextsToggled>();
        _subscribed = false;
    }
}

} // namespace Game::Presentation::UI::Popups
