/*
 * Keeps a page for each valid full-screen offer and takes it through showing, shifting and
 * removal. Opening adds pages for offers not yet listed, ordered by priority and expiry; handlers
 * for each page transition then switch 3D rendering, animations and stars. An index must mean the
 * same page in _offers and in the pages manager, so both change together. Removed pages wait in
 * _offersForDestroy until the popup next opens or closes, while live pages are kept for the next
 * opening.
 */
#include "Scripts/Game/Presentation/UI/Popups/SpecialOffers/SpecialOffersPopupBehaviour.h"

#include <random>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/SpecialOffer/Definitions/SpecialOfferDefinitions.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferCommands.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/Rendering/Cv3RenderSettings.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/NumberFormat.h"

namespace Game::Presentation::UI::Popups {

namespace {

// The length check comes first because the subtraction is unsigned: for "Offer" against
// "LocomotiveOffer", 5 - 15 would wrap to a huge position and compare would throw.
bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
} // namespace

SpecialOffersPopupBehaviour::SpecialOffersPopupBehaviour(const SpecialOffersPopupBehaviour& other)
    : Cloneable(other), _mixItemsOfferTemplate(other._mixItemsOfferTemplate), _locomotiveOfferTemplate(other._locomotiveOfferTemplate),
      _starsShineCanvasList(other._starsShineCanvasList), _specialOfferAnimations(other._specialOfferAnimations),
      _shadowDistance(other._shadowDistance) {}

void SpecialOffersPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_mixItemsOfferTemplate);
    map(_locomotiveOfferTemplate);
    map(_starsShineCanvasList);
    map(_specialOfferAnimations.GraphController);
}

void SpecialOffersPopupBehaviour::Init() {
    DeactivateShineStars();
    BindPageEvents();
}

// Pages from an earlier opening are still listed, so only offers without a page get a new one.
// Removed pages are destroyed first, before sibling positions are worked out. The shadow distance
// set here stays until OnClosed clears it.
void SpecialOffersPopupBehaviour::OnOpen() {
    Base::OnOpen();
    DestroyExpiredOffers();
    Rendering::Cv3RenderSettings::SetShadowDistanceOverride(_shadowDistance);
    PresentationContext* context = Base::Context();
    const auto* offers = context != nullptr ? context->Services().SpecialOfferModel : nullptr;
    if (offers == nullptr) return;
    for (const auto& offer : offers->GetValidFullScreenSpecialOffers()) {
        bool shown = false;
        for (const auto& page : _offers) shown = shown || (page.Get() != nullptr && page->OfferId() == offer.DefinitionId());
        if (!shown) InitializeNewSpecialOffer(offer);
    }
}

void SpecialOffersPopupBehaviour::InitializeNewSpecialOffer(const Game::Model::SpecialOffer::SpecialOfferData& offer) {
    auto* pages = _pagesManager.Get();
    Engine::UIRect* holder = pages != nullptr ? pages->Parent() : nullptr;
    if (holder == nullptr) return;
    const int index = GetOfferOrderedIndex(offer);
    // The callback holds a Ref instead of a bare this, so an expiry that arrives after the popup
    // is gone does nothing.
    const auto expired = [self = Engine::Ref<SpecialOffersPopupBehaviour>(this)](BaseSpecialOfferBehaviour& page) {
        if (auto* popup = self.Get()) popup->OnOfferExpired(page);
    };
    BaseSpecialOfferBehaviour* page = nullptr;
    // The end of the placement chooses the page: "ShopLocomotiveOffer" would give a locomotive
    // page, and anything else, an empty placement included, the mixed one.
    if (EndsWith(offer.Definition().Placement, "LocomotiveOffer")) {
        auto* locomotive = Engine::Instantiate(_locomotiveOfferTemplate, Engine::Ref<Engine::Transform>(holder));
        locomotive->SceneObject()->SetActive(true);
        locomotive->Transform()->SetSiblingIndex(index);
        locomotive->Init(_specialOfferAnimations, offer, expired);
        page = locomotive;
    } else {
        auto* mixed = Engine::Instantiate(_mixItemsOfferTemplate, Engine::Ref<Engine::Transform>(holder));
        mixed->SceneObject()->SetActive(true);
        mixed->Transform()->SetSiblingIndex(index);
        mixed->Init(_specialOfferAnimations, offer, expired);
        page = mixed;
    }
    _offers.insert(_offers.begin() + index, Engine::Ref<BaseSpecialOfferBehaviour>(page));
}

// Finds the first page the new offer must precede: one of lower priority, or of equal priority and
// later expiry. Full ties go behind, and pages without data are stepped over. With priorities 5,
// 3, 3 expiring at 9, 10 and 12, an offer of priority 3 expiring at 11 passes the first two and
// stops at index 2.
int SpecialOffersPopupBehaviour::GetOfferOrderedIndex(const Game::Model::SpecialOffer::SpecialOfferData& offer) const {
    int index = 0;
    for (const auto& listed : _offers) {
        const auto* page = listed.Get();
        const auto* data = page != nullptr ? page->SpecialOfferData() : nullptr;
        if (data != nullptr) {
            if (offer.Priority() > data->Priority()) break;
            if (offer.Priority() == data->Priority() && offer.ExpireAt() < data->ExpireAt()) break;
        }
        ++index;
    }
    return index;
}

void SpecialOffersPopupBehaviour::OnOpened() {
    Base::OnOpened();
    const auto& force = Parameters().OfferToForce;
    if (force) ShowOffer(force);
    else ShowPages();
    SubscribeSwipes();
}

// An id without a page leaves the index at 0, so the first page is asked for instead.
void SpecialOffersPopupBehaviour::ShowOffer(const Game::Model::Identifiers::SpecialOfferId& id) {
    auto* pages = _pagesManager.Get();
    if (pages == nullptr) return;
    int index = 0;
    for (int i = 0; i < static_cast<int>(_offers.size()); ++i) {
        if (const auto* page = Page(i); page != nullptr && page->OfferId() == id) {
            index = i;
            break;
        }
    }
    pages->ShowPages(index);
}

void SpecialOffersPopupBehaviour::ShowPages() {
    auto* pages = _pagesManager.Get();
    if (pages == nullptr) return;
    int index = 0;
    for (int i = 0; i < static_cast<int>(_offers.size()); ++i) {
        if (const auto* page = Page(i); page != nullptr && page->HasNotification()) {
            index = i;
            break;
        }
    }
    pages->ShowPages(index);
}

void SpecialOffersPopupBehaviour::OnShowPages(int page) {
    if (auto* shown = Page(page)) shown->ActivateImmediately();
}

// An offer that ran out during the opening animation was left in place by OnOfferExpired, so it is
// checked here before any activation plays.
void SpecialOffersPopupBehaviour::OnCompleteShowPages(int page) {
    if (_offers.empty()) return;
    auto* shown = Page(page);
    if (shown == nullptr) return;
    if (shown->Expired()) {
        RemoveExpiredOffer(*shown);
        return;
    }
    shown->PlayActivateAnimation();
    PlayShineStars();
}

// The next page gets its 3D rendering before it slides in, while the previous one keeps its own
// until OnCompleteShiftPage, as it is still in view.
void SpecialOffersPopupBehaviour::OnStartShiftPage(int page, int previousPage) {
    StopShineStars();
    if (auto* next = Page(page)) next->ActivateImmediately();
    if (auto* previous = Page(previousPage)) previous->PlayDeactivateAnimation();
}

// If the page reached is still valid, the one left behind is marked as seen and gives up its 3D
// rendering, now that it is out of view.
void SpecialOffersPopupBehaviour::OnCompleteShiftPage(int page, int previousPage) {
    auto* next = Page(page);
    if (next != nullptr && next->Expired()) {
        RemoveExpiredOffer(*next);
        return;
    }
    MarkOfferAsSeen(previousPage);
    if (auto* previous = Page(previousPage)) previous->DeactivateImmediately();
    if (next != nullptr) {
        next->PlayActivateAnimation();
        PlayShineStars();
    }
}

// The page that took the removed one's place may have expired as well and is then removed in turn.
// A live one had no shift to prepare it, so its 3D rendering and its animation are both started
// here.
void SpecialOffersPopupBehaviour::OnCompleteRemovePage(bool areAllPagesRemoved) {
    if (areAllPagesRemoved) {
        CloseSelf();
        return;
    }
    const auto* pages = _pagesManager.Get();
    auto* page = pages != nullptr ? Page(pages->PageIndex()) : nullptr;
    if (page == nullptr) return;
    if (page->Expired()) {
        RemoveExpiredOffer(*page);
        return;
    }
    page->ActivateImmediately();
    page->PlayActivateAnimation();
    PlayShineStars();
}

// The event goes out even when removal has to wait. A page is removed at once only if it is in
// view and no animation is running; otherwise the handlers that end a transition find Expired()
// set once that page is current.
void SpecialOffersPopupBehaviour::OnOfferExpired(BaseSpecialOfferBehaviour& page) {
    TriggerEvent(Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferExpiredEvent{page.OfferId()});
    auto* pages = _pagesManager.Get();
    if (pages == nullptr || pages->AreAnimationsPlaying()) return;
    if (Page(pages->PageIndex()) == &page) RemoveExpiredOffer(page);
}

// The entry is erased before RemovePage: from A, B, C with B removed, index 1 already names C when
// the removal completes. The page object is queued rather than destroyed, so it still exists while
// the manager removes it.
void SpecialOffersPopupBehaviour::RemoveExpiredOffer(BaseSpecialOfferBehaviour& page) {
    page.CleanUp();
    for (auto it = _offers.begin(); it != _offers.end(); ++it) {
        if (it->Get() == &page) {
            _offers.erase(it);
            break;
        }
    }
    _offersForDestroy.emplace_back(&page);
    StopShineStars();
    if (auto* pages = _pagesManager.Get()) pages->RemovePage();
}

void SpecialOffersPopupBehaviour::MarkOfferAsSeen(int pageIndex) {
    if (_offers.empty()) return;
    const auto* page = Page(pageIndex);
    PresentationContext* context = Base::Context();
    if (page == nullptr || context == nullptr) return;
    const auto* offers = context->Services().SpecialOfferModel;
    // The model's entry is preferred; the page's own copy stands in when the model no longer has
    // the offer.
    const auto* offer = offers != nullptr ? offers->GetOffer(page->OfferId()) : nullptr;
    if (offer == nullptr) offer = page->SpecialOfferData();
    if (offer == nullptr) return;
    if (auto* storage = context->Services().ClientStorage) {
        storage->SetSpecialOfferSeen(offer->DefinitionId(), offer->Recurrence());
        if (context->Services().ServerTime && offer->IsExpiringSoon(context->Services().ServerNow()))
            storage->SetSpecialOfferExpireSoonSeen(offer->DefinitionId(), offer->Recurrence());
    }
    // The id is a whole number in the definitions; one that is not is sent as 0.
    std::int32_t id = 0;
    System::Int32::TryParse(offer->DefinitionId().ToString(), id);
    UI::Popup::PopupActions::Process(context, Game::Model::SpecialOffer::SpecialOfferPresentCommandInput{id});
}

// Shifting marks only pages left behind, so the one in view is marked here, before the pages are
// reset; without a pages manager, page 0 stands in for it.
void SpecialOffersPopupBehaviour::OnClosed() {
    Base::OnClosed();
    auto* pages = _pagesManager.Get();
    if (pages != nullptr) pages->CleanUp();
    MarkOfferAsSeen(pages != nullptr ? pages->PageIndex() : 0);
    StopShineStars();
    UnsubscribeSwipes();
    DeactivateOffers();
    DestroyExpiredOffers();
    Rendering::Cv3RenderSettings::SetShadowDistanceOverride(std::nullopt);
    PresentationContext* context = Base::Context();
    const auto* parameters = ParametersOrNull();
    // Applies only to a forced offer, and only a TrainyardStation can send the train; for another
    // kind of station the cast yields null and nothing happens.
    if (parameters != nullptr && parameters->OfferToForce && context != nullptr && context->Services().TrainyardManager != nullptr) {
        if (auto* station = dynamic_cast<TrainAI::TrainyardStation*>(context->Services().TrainyardManager->Station()))
            station->SendOfferTrainOutOfRail(parameters->OfferToForce);
    }
}

void SpecialOffersPopupBehaviour::PlayShineStars() {
    if (_starsShineCanvasList.empty()) return;
    PresentationContext* context = Base::Context();
    auto* feedback = context != nullptr ? context->VisualFeedbackManager() : nullptr;
    static std::minstd_rand random(std::random_device{}());
    // The bounds are inclusive, so three canvases give 0 to 2. An empty list has to be turned away
    // above, as size() - 1 would wrap around.
    auto* canvas = _starsShineCanvasList[std::uniform_int_distribution<std::size_t>(0, _starsShineCanvasList.size() - 1)(random)].Get();
    if (feedback != nullptr && canvas != nullptr) feedback->PlayShineObjects(canvas, false);
}

// Which canvas was picked is not remembered, so all of them are stopped.
void SpecialOffersPopupBehaviour::StopShineStars() {
    for (const auto& canvas : _starsShineCanvasList)
        if (auto* live = canvas.Get()) live->Stop();
}

void SpecialOffersPopupBehaviour::DeactivateShineStars() {
    for (const auto& canvas : _starsShineCanvasList)
        if (auto* live = canvas.Get()) live->SceneObject()->SetActive(false);
}

// The pages stay in _offers after closing, so each releases its 3D rendering and replays its
// initial animation, ready for the next opening.
void SpecialOffersPopupBehaviour::DeactivateOffers() {
    for (const auto& listed : _offers) {
        if (auto* page = listed.Get()) {
            page->DeactivateImmediately();
            page->PlayInitializeAnimation();
        }
    }
}

void SpecialOffersPopupBehaviour::DestroyExpiredOffers() {
    while (!_offersForDestroy.empty()) {
        auto* page = _offersForDestroy.front().Get();
        _offersForDestroy.pop_front();
        if (page == nullptr) continue;
        // Moved out of the pages' holder first, so that it no longer counts among the siblings
        // whose order must match _offers.
        page->Transform()->SetParent(Engine::Ref<Engine::Transform>(Transform()), false);
        page->SceneObject()->SetActive(false);
        Engine::Object::Destroy(page->SceneObject());
    }
}

} // namespace Game::Presentation::UI::Popups
