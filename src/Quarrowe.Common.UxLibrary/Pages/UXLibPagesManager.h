#pragma once
// A carousel of equally wide pages side by side in one content holder, paged one at a time. With a
// usable graph every move is an animation (an event with attribute data, then the graph's
// completion event); without one the content moves at once. A page counts while its object is
// active itself; removing a page is the graph's work (it hides the page), after which the manager
// shows the page that takes its place.
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Pages/UXLibPageIndicatorsManager.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibPagesManager : public Engine::Cloneable<UXLibPagesManager> {
public:
    static constexpr const char* EVENT_NAME_SHOW = "OnShow";
    static constexpr const char* EVENT_NAME_SHIFT_PAGE = "OnShiftPage";
    static constexpr const char* EVENT_NAME_REMOVE_PAGE = "OnRemovePage";
    static constexpr const char* EVENT_NAME_REFRESH_PAGE = "OnRefreshPage";
    static constexpr const char* EVENT_NAME_PLAY_IMPOSSIBLE_SHIFT = "OnPlayImpossibleShift";
    static constexpr const char* EVENT_NAME_COMPLETE_ANIMATION = "OnCompleteAnimation";
    static constexpr const char* EVENT_NAME_COMPLETE_SHOW_PAGES = "OnCompleteShowPages";
    static constexpr const char* EVENT_NAME_COMPLETE_SHIFT_PAGE = "OnCompleteShiftPage";
    static constexpr const char* EVENT_NAME_COMPLETE_REMOVE_PAGE = "OnCompleteRemovePage";
    static constexpr const char* EVENT_NAME_COMPLETE_REFRESH_PAGE = "OnCompleteRefreshPage";

    UXLibPagesManager() = default;
    // A copy keeps the set-up, starts uninitialised and has no callbacks.
    UXLibPagesManager(const UXLibPagesManager& other);

    // Set up with the carousel.
    bool _arePageIndicators = false;
    Engine::Ref<Engine::UIRect> _contentHolder;
    Engine::Ref<UXLibHorizontalLayout> _contentLayout;
    Engine::Ref<UXLibPageIndicatorsManager> _pageIndicatorsManager;
    UXLibAnimations _animations;

    std::function<void(int)> OnShowPages;
    std::function<void(int)> OnCompleteShowPages;
    std::function<void(int, int)> OnStartShiftPage;
    std::function<void(int, int)> OnCompleteShiftPage;
    std::function<void(bool)> OnCompleteRemovePage;

    int PageIndex() const noexcept { return _pageIndex; }
    bool AreAnimationsPlaying() const noexcept { return _areAnimationsPlaying; }
    int CountOfPages() const;
    Engine::UIRect* Parent() const { return _contentHolder.Get(); }
    Engine::Vector2 PageSize() const noexcept { return _pageSize; }
    bool IsInitialized() const noexcept { return _isInternalInitialize; }

    // The index is taken as given. Nothing without an active page.
    void ShowPages(int pageIndex);
    void ShiftFromLeftToRight();
    void ShiftFromRightToLeft();
    void RemovePage();
    void DeactivateContentHolder();
    void CleanUp();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UXLibPagesManager"; }

protected:
    virtual void RefreshPagesAfterRemovePage();

private:
    void InternalInitialize();
    float PagePosition(int pageIndex) const;
    void PositionContent(int pageIndex);
    void SetIndicators();
    void Send(const char* eventName, bool stopAnimations);
    void Shift(bool isFromLeftToRight);
    void PlayImpossibleShift(bool isInitPosition);
    void SetContentX(float x);

    void OnCompleteAnimation(const Engine::UIGraph::GraphDataPtr& data);
    void OnCompleteShowPagesEvent(const Engine::UIGraph::GraphDataPtr& data);
    void OnCompleteShiftPageEvent(const Engine::UIGraph::GraphDataPtr& data);
    void OnCompleteRemovePageEvent(const Engine::UIGraph::GraphDataPtr& data);
    void OnCompleteRefreshPageEvent(const Engine::UIGraph::GraphDataPtr& data);

    Engine::Vector2 _pageSize{0.0F, 0.0F};
    bool _isInternalInitialize = false;
    int _previousPageIndex = 0;
    int _pageIndex = 0;
    bool _areAnimationsPlaying = false;
};

} // namespace Quarrowe::Common::UxLibrary
