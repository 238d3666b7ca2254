#pragma once
// The base of the popups that show horizontal pages swiped between: the page manager and its five
// page events, the swipes taken while the popup is open (only a swipe's end moves a page), and a
// page by its index. TPage is the page's behaviour; the subclass keeps the pages in page order.
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UxLibrary/Pages/UXLibPagesManager.h"
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureConsumers.h"
#include "Scripts/Game/Presentation/Managers/IInputGestureProducer.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popup {

template <class TData, class TPage>
class SwipePagesPopupBehaviour : public CVPopup<TData>, public Managers::Gestures::ISwipeGestureConsumer {
    using Base = CVPopup<TData>;

public:
    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibPagesManager> _pagesManager;

    bool OnSwipe(Managers::Gestures::InputGesturePhase phase, ::Utils::InputGestures::Gestures::SwipeGesture& gesture) override {
        using Direction = ::Utils::InputGestures::Gestures::SwipeGesture::Direction;
        if (phase != Managers::Gestures::InputGesturePhase::Ended) return true;
        auto* pages = _pagesManager.Get();
        if (gesture.SwipeDirection == Direction::FromLeftToRight) {
            Log::Debug("Swipe from left to right");
            if (pages != nullptr) pages->ShiftFromRightToLeft();
        } else if (gesture.SwipeDirection == Direction::FromRightToLeft) {
            Log::Debug("Swipe from right to left");
            if (pages != nullptr) pages->ShiftFromLeftToRight();
        }
        return true;
    }

    virtual void OnShowPages(int page) = 0;
    virtual void OnCompleteShowPages(int page) = 0;
    virtual void OnStartShiftPage(int page, int previousPage) = 0;
    virtual void OnCompleteShiftPage(int page, int previousPage) = 0;
    virtual void OnCompleteRemovePage(bool areAllPagesRemoved) = 0;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_pagesManager);
    }

protected:
    SwipePagesPopupBehaviour() = default;
    SwipePagesPopupBehaviour(const SwipePagesPopupBehaviour& other)
        : Base(other), ISwipeGestureConsumer(other), _pagesManager(other._pagesManager) {}

    // The pages in page order.
    virtual const std::vector<Engine::Ref<TPage>>& Pages() const = 0;

    // The page at that index; null outside the pages.
    TPage* Page(int index) const {
        const auto& pages = Pages();
        if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
        return pages[static_cast<std::size_t>(index)].Get();
    }

    // The manager's content hidden and its events to this popup; an event after the popup went does nothing.
    void BindPageEvents() {
        auto* pages = _pagesManager.Get();
        if (pages == nullptr) return;
        pages->DeactivateContentHolder();
        const Engine::Ref<SwipePagesPopupBehaviour> self(this);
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

    void SubscribeSwipes() {
        PresentationContext* context = Base::Context();
        if (auto* gestures = context != nullptr ? context->Gestures() : nullptr; gestures != nullptr && !_subscribed) {
            gestures->Subscribe(this, 0);
            _subscribed = true;
        }
    }
    void UnsubscribeSwipes() {
        PresentationContext* context = Base::Context();
        if (auto* gestures = context != nullptr ? context->Gestures() : nullptr; gestures != nullptr && _subscribed)
            gestures->Unsubscribe(this);
        _subscribed = false;
    }

private:
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popup
