#pragma once
// Scroll views that come to rest with one unit at a fixed place: each takes over its scroll view's
// content whenever the player is not dragging. SnapToScroll eases the content to the nearest unit
// along one of four directions; SnapScrollHorizontalBehaviour flings horizontally, slows down,
// stops a fling at the ends and snaps the unit nearest its snap centre, respecting the units'
// layout spacing; RouletteInfiniteScrollBehaviour is an endless horizontal wheel (its units laid out
// three times, the content kept in the middle copy) that also spins by itself and stops on a
// chosen unit with a braked overshoot or undershoot. Each tells listeners the index it settles on,
// once per change.
#include <functional>
#include <limits>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "System/Event.h"

namespace Quarrowe::Common::UxLibrary {

// The scroll bar's direction the content snaps along.
enum class ScrollbarDirection : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class SnapToScroll : public Engine::Cloneable<SnapToScroll>,
                     public Engine::IBeginDragHandler,
                     public Engine::IEndDragHandler {
public:
    SnapToScroll() = default;
    // A copy keeps the set-up and starts at rest on unit 0.
    SnapToScroll(const SnapToScroll& other);

    System::Event<int> OnSnapPositionChanged;
    float UnitSize = 350.0F;
    int UnitCount = 5;
    float Offset = 0.0F;
    float EasingSpeed = 10.0F;
    float Threshold = 0.1F;
    ScrollbarDirection ScrollDirection = ScrollbarDirection::LeftToRight;

    void SetTargetIndex(int id);
    int TargetIndex() const noexcept { return _targetIndex; }
    void InvalidateCallbackState() noexcept { _prevTargetIndex = -1; }
    void SetScrollViewActive(bool value);
    // The content's coordinate along the scrolling axis where unit k rests.
    float PositionOf(int index) const;

    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;
    std::string TypeName() const override { return "SnapToScroll"; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool Vertical() const noexcept;
    void Notify();

    int _targetIndex = 0;
    int _prevTargetIndex = 0;
    Engine::Ref<Engine::ScrollRect> _targetScrollView;
    Engine::Ref<Engine::UIRect> _targetTransform;
    bool _isDragging = false;
};

class SnapScrollHorizontalBehaviour : public Engine::Cloneable<SnapScrollHorizontalBehaviour>,
                                      public Engine::IBeginDragHandler,
                                      public Engine::IEndDragHandler {
public:
    enum class State : int { Dragging = 0, FreeSpin = 1, ScrollToIndex = 2 };
    static constexpr float _safeMaxTimeDelta = 0.1F;
    static constexpr float _safeMinTimeDelta = 0.01F;
    static constexpr float _minSpeedToSnap = 20.0F;

    SnapScrollHorizontalBehaviour() = default;
    // A copy keeps the set-up and starts at rest, with nothing notified.
    SnapScrollHorizontalBehaviour(const SnapScrollHorizontalBehaviour& other);

    System::Event<int> OnSnapPositionChanged;
    std::function<void()> OnDragStarted;
    float UnitWidth = 350.0F;
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> ElementsLayoutGroup;
    int UnitCount = 5;
    float SnapEasingSpeed = 5.0F;
    float PositionThreshold = 0.5F;
    float FreeSpinDeceleration = 0.1F;
    int CustomSnapPosition = 0;

    // The callback runs at the first update after the call, before the content has arrived.
    void ScrollToTargetIndex(int index, std::function<void()> onScrollStopped = {});
    void SetTargetIndex(int index);
    void Reset() noexcept { _prevTargetIndex = -1; }
    float Spacing() const;
    bool IsScrollViewActive() const;
    void SetScrollViewActive(bool value);
    State CurrentState() const noexcept { return _state; }
    int TargetIndex() const noexcept { return _targetIndex; }
    float ScrollSpeed() const noexcept { return _scrollSpeed; }
    // The content's anchored x where unit k's centre lies on the snap centre.
    float PositionOf(int index) const;
    int NearestIndex(float x) const;

    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(ElementsLayoutGroup); }
    std::string TypeName() const override { return "SnapScrollHorizontalBehaviour"; }

protected:
    void Awake() override;
    void Update() override;

private:
    float SnapCentre() const;
    float ContentX() const;
    void SetContentX(float x);
    void Notify();

    State _state = State::ScrollToIndex;
    float _lastDragPosition = 0.0F;
    float _lastDragSpeed = 0.0F;
    int _targetIndex = 0;
    int _prevTargetIndex = -1;
    float _scrollSpeed = 0.0F;
    std::function<void()> _onScrollStopped;
    Engine::Ref<Engine::ScrollRect> _targetScrollView;
    Engine::Ref<Engine::UIRect> _scrollRectTransform;
    Engine::Ref<Engine::UIRect> _contentTransform;
};

class RouletteInfiniteScrollBehaviour : public Engine::Cloneable<RouletteInfiniteScrollBehaviour>,
                                        public Engine::IBeginDragHandler,
                                        public Engine::IEndDragHandler {
public:
    enum class State : int {
        Dragging = 0,
        FreeSpin = 1,
        ScrollToIndex = 2,
        InfiniteScrolling = 3,
        StopRequested = 4,
        Stopping = 5
    };
    static constexpr float _safeMaxTimeDelta = 0.1F;
    static constexpr float _minSpeedToSnap = 20.0F;

    RouletteInfiniteScrollBehaviour() = default;
    // A copy keeps the set-up and starts resting on unit 0.
    RouletteInfiniteScrollBehaviour(const RouletteInfiniteScrollBehaviour& other);

    // The unit index within one copy (0 .. UnitCount / 3 - 1).
    System::Event<int> OnSnapPositionChanged;
    std::function<void()> OnDragStarted;
    float UnitWidth = 350.0F;
    // Laid-out units: three copies of the real ones.
    int UnitCount = 5;
    float Offset = 0.0F;
    float SnapEasingSpeed = 5.0F;
    // Position tolerance of a snap, and the speed under which braking ends.
    float Threshold = 0.5F;
    float InfiniteScrollSpeed = 100.0F;
    float Acceleration = 2.0F;
    float FreeSpinDeceleration = 0.1F;
    float BreakingSoftness = 0.5F;

    void ScrollToTargetIndex(int index);
    void StartInfiniteScrolling();
    // Brakes after the wheel next passes a point 0.3 to 0.4 of a unit before or after the unit,
    // calls back once it rests there, then eases onto the unit.
    void StopInfiniteScrollingAtTargetIndex(int index, std::function<void()> onScrollStopped);
    void SnapToCurrentTarget();
    void InvalidateCallbackState() noexcept { _prevTargetIndex = -1; }
    void SetScrollViewActive(bool value);

    State CurrentState() const noexcept { return _state; }
    int TargetIndex() const noexcept { return _targetIndex; }
    int ScrollTargetIndex() const noexcept { return _scrollTargetIndex; }
    float ScrollSpeed() const noexcept { return _scrollSpeed; }
    float StopScrollAt() const noexcept { return _stopScrollAt; }
    // Units per copy.
    int CopyUnits() const noexcept { return UnitCount / 3; }
    // The content's local x where laid-out unit k rests.
    float PositionOf(int index) const;

    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;
    std::string TypeName() const override { return "RouletteInfiniteScrollBehaviour"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetTargetIndex(int index, bool scrollToClosest);
    int ReduceIndex(int index) const;
    float CopyLength() const { return UnitWidth * static_cast<float>(CopyUnits()); }
    float DistanceToStop() const;
    void SnapStep(float dt);
    void SpinStep(float dt);
    void UpdateSpeed(float dt);
    void StateStep();
    void PickNearestIndex();
    void Notify();
    float ContentX() const;
    void SetContentX(float x);

    State _state = State::ScrollToIndex;
    float _lastDragPosition = 0.0F;
    float _lastDragSpeed = 0.0F;
    int _targetIndex = 0;
    int _prevTargetIndex = 0;
    int _scrollTargetIndex = 0;
    float _scrollSpeed = 0.0F;
    float _stopScrollAt = std::numeric_limits<float>::max();
    float _lastDistanceToStop = 0.0F;
    std::function<void()> _onScrollStopped;
    Engine::Ref<Engine::ScrollRect> _targetScrollView;
    Engine::Ref<Engine::UIRect> _targetTransform;
};

} // namespace Quarrowe::Common::UxLibrary
