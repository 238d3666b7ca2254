#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBanksPopupBehaviour.h"

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"
#include "Scripts/Game/Presentation/Managers/IInputGestureProducer.h"

namespace Game::Presentation::UI::Popups {

using SwipeDirection = ::Utils::InputGestures::Gestures::SwipeGesture::Direction;

void PiggyBanksPopupBehaviour::Init() {
    InitPageManager();
    _piggyBanks.clear();
    auto* pages = _pagesManager.Get();
    Engine::UIRect* holder = pages != nullptr ? pages->Parent() : nullptr;
    if (holder == nullptr) return;
    // Hidden first: a destroyed page goes only at the end of the frame, and the page manager counts
    // the active ones.
    for (int i = 0; i < holder->ChildCount(); ++i) holder->GetChild(i)->SceneObject()->SetActive(false);
    Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(holder);
    const PiggyBankBehaviour* prototype = _piggyBankTemplate.Get();
    if (prototype == nullptr) return;
    for (int index = 0; index < PageCount; ++index) {
        auto* page = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(holder));
        page->SceneObject()->SetActive(true);
        page->Init(_piggyBankAnimations, index);
        _piggyBanks.emplace_back(page);
    }
}

void PiggyBanksPopupBehaviour::InitPageManager() {
    auto* pages = _pagesManager.Get();
    if (pages == nullptr) return;
    pages->DeactivateContentHolder();
    const Engine::Ref<PiggyBanksPopupBehaviour> self(this);
    pages->OnShowPages = [self](int page) {
        if (auto* popup = self.Get()) popup->OnShowPages(page);
    };
    pages->OnCompleteShowPages = [self](int page) {
        if (auto* popup = self.Get()) popup->OnCompleteShowPages(page);
    };
    pages->OnStartShiftPage = [self](int page, int previous) {
        if (auto* popup = self.Get()) popup->OnStartShiftPage(page, previous);
    };
    pages->OnCompleteShiftPage = [self](int page, int previous) {
        if (auto* popup = self.Get()) popup->OnCompleteShiftPage(page, previous);
    };
    pages->OnCompleteRemovePage = [self](bool all) {
        if (auto* popup = self.Get()) popup->OnCompleteRemovePage(all);
    };
}

void PiggyBanksPopupBehaviour::ShowPages() {
    auto* pages = _pagesManager.Get();
    if (pages == nullptr) return;
    int first = 0;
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
    PresentationContext* context = Base::Context();
    if (auto* gestures = context != nullptr ? context->Gestures() : nullptr; gestures != nullptr && !_subscribed) {
        gestures->Subscribe(this, 0);
        _subscribed = true;
    }
}

void PiggyBanksPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* pages = _pagesManager.Get()) pages->CleanUp();
    PresentationContext* context = Base::Context();
    if (auto* gestures = context != nullptr ? context->Gestures() : nullptr; gestures != nullptr && _subscribed)
        gestures->Unsubscribe(this);
    _subscribed = false;
}

bool PiggyBanksPopupBehaviour::OnSwipe(Managers::Gestures::InputGesturePhase phase,
                                       ::Utils::InputGestures::Gestures::SwipeGesture& gesture) {
    if (phase != Managers::Gestures::InputGesturePhase::Ended) return true;
    auto* pages = _pagesManager.Get();
    if (gesture.SwipeDirection == SwipeDirection::FromLeftToRight) {
        Log::Debug("Swipe from left to right");
        if (pages != nullptr) pages->ShiftFromRightToLeft();
    } else if (gesture.SwipeDirection == SwipeDirection::FromRightToLeft) {
        Log::Debug("Swipe from right to left");
        if (pages != nullptr) pages->ShiftFromLeftToRight();
    }
    return true;
}

PiggyBankBehaviour* PiggyBanksPopupBehaviour::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(_piggyBanks.size())) return nullptr;
    return _piggyBanks[static_cast<std::size_t>(index)].Get();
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
    if (auto* page = pages != nullptr ? Page(pages->PageIndex()) : nullptr) {
        page->ActivateImmediately();
        page->PlayActivateAnimation();
    }
}

} // namespace Game::Presentation::UI::Popups
