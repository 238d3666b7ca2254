/*
 * Builds the pages from one template and passes page events on to them. Init must have filled
 * _piggyBanks before OnOpened shows the first page and listens for swipes; OnClosed undoes both.
 * During a shift the incoming page is made active at the start and animated at the end, while the
 * outgoing one does the reverse.
 */
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBanksPopupBehaviour.h"

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"

namespace Game::Presentation::UI::Popups {

void PiggyBanksPopupBehaviour::Init() {
    // Bound ahead of the early returns, so this step is done even when no page is built.
    BindPageEvents();
    _piggyBanks.clear();
    auto* pages = _pagesManager.Get();
    Engine::UIRect* holder = pages != nullptr ? pages->Parent() : nullptr;
    if (holder == nullptr) return;
    // Hidden first: a destroyed page goes only at the end of the frame, and the page manager counts
    // the active ones.
    for (int i = 0; i < holder->ChildCount(); ++i) holder->GetChild(i)->SceneObject()->SetActive(false);
    Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(holder);
    const PiggyBankBehaviour* prototype = _piggyBankTemplate.Get();
    // Without a template the old children are still gone and the list stays empty.
    if (prototype == nullptr) return;
    for (int index = 0; index < PageCount; ++index) {
        auto* page = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(holder));
        // Switched on before Init, so the page is active when its first animation is played,
        // whatever the template's own state.
        page->SceneObject()->SetActive(true);
        // The index also picks the page's state, so index 3 becomes the OfferLastChange page by
        // default.
        page->Init(_piggyBankAnimations, index);
        _piggyBanks.emplace_back(page);
    }
}

void PiggyBanksPopupBehaviour::ShowPages() {
    auto* pages = _pagesManager.Get();
    if (pages == nullptr) return;
    int first = 0;
    // Finds the first page that still exists: if entry 0 is gone and 1 is there, it starts at 1.
    // With none left it passes 0.
    for (int i = 0; i < static_cast<int>(_piggyBanks.size()); ++i) {
        if (_piggyBanks[static_cast<std::size_t>(i)].Get() != nullptr) {
            first = i;
            break;
        }
    }
    pages->ShowPages(first);
}

void PiggyBanksPopupBehaviour::OnOpened() {
    Base::OnOpened();
    ShowPages();
    SubscribeSwipes();
}

void PiggyBanksPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* pages = _pagesManager.Get()) pages->CleanUp();
    UnsubscribeSwipes();
}

void PiggyBanksPopupBehaviour::OnShowPages(int pageIndex) {
    if (auto* page = Page(pageIndex)) page->ActivateImmediately();
}

void PiggyBanksPopupBehaviour::OnCompleteShowPages(int pageIndex) {
    if (_piggyBanks.empty()) return;
    if (auto* page = Page(pageIndex)) page->PlayActivateAnimation();
}

void PiggyBanksPopupBehaviour::OnStartShiftPage(int pageIndex, int previousPageIndex) {
    if (auto* page = Page(pageIndex)) page->ActivateImmediately();
    if (auto* previous = Page(previousPageIndex)) previous->PlayDeactivateAnimation();
}

void PiggyBanksPopupBehaviour::OnCompleteShiftPage(int pageIndex, int previousPageIndex) {
    if (auto* previous = Page(previousPageIndex)) previous->DeactivateImmediately();
    if (auto* page = Page(pageIndex)) page->PlayActivateAnimation();
}

void PiggyBanksPopupBehaviour::OnCompleteRemovePage(bool areAllPagesRemoved) {
    if (areAllPagesRemoved) {
        CloseSelf();
        return;
    }
    const auto* pages = _pagesManager.Get();
    // The page now in view gets both activation steps here, which a shift would spread over its
    // start and end.
    if (auto* page = pages != nullptr ? Page(pages->PageIndex()) : nullptr) {
        page->ActivateImmediately();
        page->PlayActivateAnimation();
    }
}

} // namespace Game::Presentation::UI::Popups
