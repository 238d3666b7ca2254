/*
 * Moves a holder of side-by-side pages so that the current one shows, through graph events or at
 * once. ShowPages comes first: it initialises, then places content and indicators, and shifts and
 * removals do nothing before it. An animated move sets attributes, raises _areAnimationsPlaying
 * and sends its event; the flag holds back further shifts and removals until a completion event
 * clears it. The index changes when a shift starts, so callbacks at both ends of the shift get the
 * new page. While pages remain, a removal is followed by a refresh animation.
 */
#include "Quarrowe.Common.UxLibrary/Pages/UXLibPagesManager.h"

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

using Listener = Engine::UIGraph::GraphController::Listener;

} // namespace

UXLibPagesManager::UXLibPagesManager(const UXLibPagesManager& other)
    : Cloneable(other), _arePageIndicators(other._arePageIndicators), _contentHolder(other._contentHolder),
      _contentLayout(other._contentLayout), _pageIndicatorsManager(other._pageIndicatorsManager),
      _animations(other._animations) {}

void UXLibPagesManager::RemapReferences(const Engine::ReferenceMap& map) {
    map(_contentHolder);
    map(_contentLayout);
    map(_pageIndicatorsManager);
    _animations.RemapReferences(map);
}

// Counts direct children by their own active flag, so pages still count while the holder itself is
// hidden, and a page drops out once its own object is switched off.
int UXLibPagesManager::CountOfPages() const {
    const Engine::UIRect* holder = _contentHolder.Get();
    if (holder == nullptr) return 0;
    int count = 0;
    for (int i = 0; i < holder->ChildCount(); ++i) {
        if (holder->GetChild(i)->SceneObject()->ActiveSelf()) ++count;
    }
    return count;
}

// The holder x that brings a page to the left edge. With page width 300 and spacing 20, index 2
// gives -600 - 40 = -640. It needs _pageSize, so InternalInitialize has to run first.
float UXLibPagesManager::PagePosition(int pageIndex) const {
    const float spacing = _contentLayout.Get() != nullptr ? _contentLayout->Spacing() : 0.0F;
    const auto i = static_cast<float>(pageIndex);
    return -(_pageSize.x * i) - (spacing * i);
}

void UXLibPagesManager::SetContentX(float x) {
    Engine::UIRect* holder = _contentHolder.Get();
    if (holder == nullptr) return;
    Engine::Vector2 position = holder->AnchoredPosition();
    position.x = x;
    holder->SetAnchoredPosition(position);
}

// Runs once until CleanUp lowers the flag, so the listeners are not added twice. It needs a live
// holder; ShowPages makes sure of that by counting at least one page in it first.
void UXLibPagesManager::InternalInitialize() {
    if (_isInternalInitialize) return;
    Engine::UIRect* holder = _contentHolder.Get();
    const Engine::Vector2 left(0.0F, 0.5F);
    // With the pivot and both anchors on the left edge, x 0 lines the holder up with its parent's
    // left edge, which is the origin PagePosition counts from.
    holder->SetPivot(left);
    holder->SetAnchorMin(left);
    holder->SetAnchorMax(left);
    // The first child, active or not, gives the width used for every page. It is measured only
    // here, so a later change of size shows up after CleanUp and another ShowPages.
    const auto* first = holder->ChildCount() > 0 ? dynamic_cast<const Engine::UIRect*>(holder->GetChild(0)) : nullptr;
    _pageSize = first != nullptr ? first->SizeDelta() : Engine::Vector2(0.0F, 0.0F);
    _animations.AddListener(EVENT_NAME_COMPLETE_ANIMATION, Listener::Bind<&UXLibPagesManager::OnCompleteAnimation>(this));
    _animations.AddListener(EVENT_NAME_COMPLETE_SHOW_PAGES,
                            Listener::Bind<&UXLibPagesManager::OnCompleteShowPagesEvent>(this));
    _animations.AddListener(EVENT_NAME_COMPLETE_SHIFT_PAGE,
                            Listener::Bind<&UXLibPagesManager::OnCompleteShiftPageEvent>(this));
    _animations.AddListener(EVENT_NAME_COMPLETE_REMOVE_PAGE,
                            Listener::Bind<&UXLibPagesManager::OnCompleteRemovePageEvent>(this));
    _animations.AddListener(EVENT_NAME_COMPLETE_REFRESH_PAGE,
                            Listener::Bind<&UXLibPagesManager::OnCompleteRefreshPageEvent>(this));
    _isInternalInitialize = true;
}

void UXLibPagesManager::PositionContent(int pageIndex) {
    SetContentX(0.0F);
    if (pageIndex != 0) SetContentX(PagePosition(pageIndex));
    if (UXLibHorizontalLayout* layout = _contentLayout.Get()) layout->LateAlign();
}

void UXLibPagesManager::SetIndicators() {
    if (!_arePageIndicators) return;
    if (UXLibPageIndicatorsManager* indicators = _pageIndicatorsManager.Get()) {
        indicators->SetIndicator(_pageIndex, CountOfPages());
        indicators->ActivateObject();
    }
}

void UXLibPagesManager::Send(const char* eventName, bool stopAnimations) {
    // Raised before Play, so that a completion event arriving during Play can lower it. Raised
    // afterwards, it would stay up and block later shifts.
    _areAnimationsPlaying = true;
    _animations.Play(eventName, stopAnimations);
}

void UXLibPagesManager::ShowPages(int pageIndex) {
    if (CountOfPages() == 0) return;
    InternalInitialize();
    _pageIndex = pageIndex;
    PositionContent(_pageIndex);
    SetIndicators();
    if (_animations.IsPossibleToUse()) {
        _animations.SetAttribute("pageIndex", pageIndex);
        Send(EVENT_NAME_SHOW, true);
        if (OnShowPages) OnShowPages(pageIndex);
    } else {
        // No graph event is sent on this path, so the holder is switched on directly, which also
        // undoes DeactivateContentHolder.
        if (Engine::UIRect* holder = _contentHolder.Get()) holder->SceneObject()->SetActive(true);
        if (OnShowPages) OnShowPages(_pageIndex);
    }
}

void UXLibPagesManager::ShiftFromLeftToRight() {
    if (!_isInternalInitialize) return;
    // With 3 active pages, index 1 can move on (2 < 3), while index 2 cannot (3 < 3 fails) and
    // plays the impossible shift instead.
    if (_pageIndex + 1 < CountOfPages()) {
        Shift(true);
    } else {
        PlayImpossibleShift(false);
    }
}

void UXLibPagesManager::ShiftFromRightToLeft() {
    if (!_isInternalInitialize) return;
    if (_pageIndex < 1) {
        PlayImpossibleShift(true);
    } else {
        Shift(false);
    }
}

void UXLibPagesManager::Shift(bool isFromLeftToRight) {
    const int step = isFromLeftToRight ? 1 : -1;
    if (_animations.IsPossibleToUse()) {
        // A shift asked for during an animation is dropped, not queued. The test comes before the
        // index changes, so a dropped call leaves the index on the page being shown.
        if (_areAnimationsPlaying) return;
        _previousPageIndex = _pageIndex;
        _pageIndex += step;
        _animations.SetAttribute("pageIndex", _pageIndex);
        _animations.SetAttribute("shiftPos", Engine::Vector2(PagePosition(_pageIndex), 0.0F));
        _animations.SetAttribute("previousPageIndex", _previousPageIndex);
        const UXLibPageIndicatorsManager* indicators = _pageIndicatorsManager.Get();
        // The marker's target is one point gap from its present x; without an indicators manager
        // the attribute is zero.
        _animations.SetAttribute("indicatorShiftPos",
                                 indicators != nullptr ? indicators->GetShiftPos(isFromLeftToRight)
                                                       : Engine::Vector2(0.0F, 0.0F));
        Send(EVENT_NAME_SHIFT_PAGE, true);
        if (OnStartShiftPage) OnStartShiftPage(_pageIndex, _previousPageIndex);
        return;
    }
    // Without a graph the content jumps and no event is sent, so OnStartShiftPage is the only
    // callback for this move.
    _previousPageIndex = _pageIndex;
    _pageIndex += step;
    SetContentX(PagePosition(_pageIndex));
    if (OnStartShiftPage) OnStartShiftPage(_pageIndex, _previousPageIndex);
}

void UXLibPagesManager::PlayImpossibleShift(bool isInitPosition) {
    if (!_animations.IsPossibleToUse() || _areAnimationsPlaying) return;
    _animations.SetAttribute("isInitPosition", isInitPosition);
    Send(EVENT_NAME_PLAY_IMPOSSIBLE_SHIFT, false);
}

// Only starts the animation. The index and the layout are dealt with in OnCompleteRemovePageEvent,
// once the page count reflects the removal.
void UXLibPagesManager::RemovePage() {
    if (!_isInternalInitialize || !_animations.IsPossibleToUse() || _areAnimationsPlaying) return;
    _animations.SetAttribute("pageIndex", _pageIndex);
    Send(EVENT_NAME_REMOVE_PAGE, false);
}

void UXLibPagesManager::RefreshPagesAfterRemovePage() {
    if (!_isInternalInitialize) return;
    // The following page slides into the removed one's index, so the index usually stands. After
    // removing the last of 3 pages, index 2 equals the new count 2 and steps back to 1.
    if (_pageIndex == CountOfPages()) --_pageIndex;
    PositionContent(_pageIndex);
    SetIndicators();
    _animations.SetAttribute("pageIndex", _pageIndex);
    Send(EVENT_NAME_REFRESH_PAGE, false);
}

void UXLibPagesManager::DeactivateContentHolder() {
    if (Engine::UIRect* holder = _contentHolder.Get()) holder->SceneObject()->SetActive(false);
    SetContentX(0.0F);
    if (UXLibPageIndicatorsManager* indicators = _pageIndicatorsManager.Get()) indicators->DeactivateObject();
}

void UXLibPagesManager::CleanUp() {
    _animations.StopAnimations();
    // These removals mirror the additions in InternalInitialize. A listener added there needs its
    // removal here, since the next ShowPages adds the whole set again.
    _animations.RemoveListener(EVENT_NAME_COMPLETE_ANIMATION,
                               Listener::Bind<&UXLibPagesManager::OnCompleteAnimation>(this));
    _animations.RemoveListener(EVENT_NAME_COMPLETE_SHOW_PAGES,
                               Listener::Bind<&UXLibPagesManager::OnCompleteShowPagesEvent>(this));
    _animations.RemoveListener(EVENT_NAME_COMPLETE_SHIFT_PAGE,
                               Listener::Bind<&UXLibPagesManager::OnCompleteShiftPageEvent>(this));
    _animations.RemoveListener(EVENT_NAME_COMPLETE_REMOVE_PAGE,
                               Listener::Bind<&UXLibPagesManager::OnCompleteRemovePageEvent>(this));
    _animations.RemoveListener(EVENT_NAME_COMPLETE_REFRESH_PAGE,
                               Listener::Bind<&UXLibPagesManager::OnCompleteRefreshPageEvent>(this));
    OnShowPages = nullptr;
    OnCompleteShowPages = nullptr;
    OnStartShiftPage = nullptr;
    OnCompleteShiftPage = nullptr;
    if (UXLibPageIndicatorsManager* indicators = _pageIndicatorsManager.Get()) indicators->CleanUp();
    _isInternalInitialize = false;
}

void UXLibPagesManager::OnCompleteAnimation(const Engine::UIGraph::GraphDataPtr&) { _areAnimationsPlaying = false; }

void UXLibPagesManager::OnCompleteShowPagesEvent(const Engine::UIGraph::GraphDataPtr&) {
    // Lowered before the callback, so that the callback itself can start a shift or removal.
    _areAnimationsPlaying = false;
    if (OnCompleteShowPages) OnCompleteShowPages(_pageIndex);
}

void UXLibPagesManager::OnCompleteShiftPageEvent(const Engine::UIGraph::GraphDataPtr&) {
    _areAnimationsPlaying = false;
    if (OnCompleteShiftPage) OnCompleteShiftPage(_pageIndex, _previousPageIndex);
}

void UXLibPagesManager::OnCompleteRemovePageEvent(const Engine::UIGraph::GraphDataPtr&) {
    // Has to come before the refresh, which sends its own event and raises the flag again;
    // lowering it afterwards would hide that running animation.
    _areAnimationsPlaying = false;
    if (CountOfPages() > 0) {
        RefreshPagesAfterRemovePage();
    } else if (OnCompleteRemovePage) {
        // True reports that no active page is left, and no refresh runs. With pages left, the
        // callback waits for the refresh to complete and gets false.
        OnCompleteRemovePage(true);
    }
}

void UXLibPagesManager::OnCompleteRefreshPageEvent(const Engine::UIGraph::GraphDataPtr&) {
    _areAnimationsPlaying = false;
    if (OnCompleteRemovePage) OnCompleteRemovePage(false);
}

} // namespace Quarrowe::Common::UxLibrary
