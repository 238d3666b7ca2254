/*
 * Moves the content of a scroll rect so that it comes to rest on a whole unit. Each of the three
 * behaviours turns an index into a content position and eases towards it in Update; setting a
 * target index moves nothing by itself. Awake looks up the scroll rect and its content, and
 * without content Update does nothing. A drag suspends the easing, and its end picks the nearest
 * unit. The last two also keep a state, so that a released drag spins on before it snaps. The last
 * one shows repeated copies of its units and jumps by one copy to seem endless.
 */
#include "Quarrowe.Common.UxLibrary/Scrolls/SnapScrolls.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

// To the nearest whole number, halves to the even neighbour.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// The inner max keeps the upper bound from dropping below the lower one, which std::clamp does not
// allow; an empty list gives index 0.
int ClampIndex(int index, int count) { return std::clamp(index, 0, std::max(0, count - 1)); }

// Covers a share of the remaining distance, so repeated calls slow down near the goal: from 0 to
// -300 with 0.1 gives -30, then -57. The clamp lets a long frame land on the goal instead of
// passing it.
float Approach(float from, float to, float fraction) { return from + (to - from) * std::clamp(fraction, 0.0F, 1.0F); }

} // namespace

SnapToScroll::SnapToScroll(const SnapToScroll& other)
    : Cloneable(other), UnitSize(other.UnitSize), UnitCount(other.UnitCount), Offset(other.Offset),
      EasingSpeed(other.EasingSpeed), Threshold(other.Threshold), ScrollDirection(other.ScrollDirection) {}

void SnapToScroll::Awake() {
    Engine::ScrollRect* scroll = SceneObject()->GetComponent<Engine::ScrollRect>();
    _targetScrollView = Engine::Ref<Engine::ScrollRect>(scroll);
    _targetTransform = Engine::Ref<Engine::UIRect>(scroll != nullptr ? scroll->Content() : nullptr);
}

bool SnapToScroll::Vertical() const noexcept {
    return ScrollDirection == ScrollbarDirection::BottomToTop || ScrollDirection == ScrollbarDirection::TopToBottom;
}

// The content moves against the list: with LeftToRight, a UnitSize of 100 and an Offset of 0,
// index 3 is reached at -300. The opposite directions count upwards.
float SnapToScroll::PositionOf(int index) const {
    const float k = static_cast<float>(index);
    const bool negative =
        ScrollDirection == ScrollbarDirection::LeftToRight || ScrollDirection == ScrollbarDirection::TopToBottom;
    return negative ? -UnitSize * k - Offset : UnitSize * k - Offset;
}

void SnapToScroll::SetTargetIndex(int id) { _targetIndex = ClampIndex(id, UnitCount); }

void SnapToScroll::SetScrollViewActive(bool value) {
    if (Engine::ScrollRect* scroll = _targetScrollView.Get()) scroll->SetEnabled(value);
}

// Reports an index once, when it differs from the last one reported. It is recorded before the
// event, so a handler that leads back here does not raise it twice.
void SnapToScroll::Notify() {
    if (_targetIndex == _prevTargetIndex) return;
    _prevTargetIndex = _targetIndex;
    OnSnapPositionChanged(_targetIndex);
}

void SnapToScroll::Update() {
    Engine::UIRect* content = _targetTransform.Get();
    if (_isDragging || content == nullptr) return;
    Engine::Vector3 position = content->LocalPosition();
    // Refers into the local copy, so the move takes effect only through SetLocalPosition below,
    // and the other axis keeps its value.
    float& axis = Vertical() ? position.y : position.x;
    const float target = PositionOf(_targetIndex);
    // Within Threshold the content counts as settled and is left where it is; listeners hear of
    // the index only now, not when it is set.
    if (std::abs(axis - target) <= Threshold) {
        Notify();
        return;
    }
    axis = Approach(axis, target, Engine::Time::DeltaTime() * EasingSpeed);
    content->SetLocalPosition(position);
}

void SnapToScroll::OnBeginDrag(const Engine::PointerEventData&) { _isDragging = true; }

void SnapToScroll::OnEndDrag(const Engine::PointerEventData&) {
    _isDragging = false;
    const Engine::UIRect* content = _targetTransform.Get();
    if (content == nullptr) return;
    const Engine::Vector3 position = content->LocalPosition();
    float a = position.x;
    switch (ScrollDirection) {
    case ScrollbarDirection::LeftToRight:
        a = position.x;
        break;
    case ScrollbarDirection::RightToLeft:
        a = -position.x;
        break;
    case ScrollbarDirection::BottomToTop:
        a = -position.y;
        break;
    case ScrollbarDirection::TopToBottom:
        a = position.y;
        break;
    }
    // With LeftToRight, a UnitSize of 100 and an Offset of 20, content released at -270 gives (270
    // - 20) / 100 = 2.5, which rounds to the even 2. Update then eases to that unit.
    _targetIndex = ClampIndex(std::abs(RoundHalfEven((-a - Offset) / UnitSize)), UnitCount);
}

SnapScrollHorizontalBehaviour::SnapScrollHorizontalBehaviour(const SnapScrollHorizontalBehaviour& other)
    : Cloneable(other), UnitWidth(other.UnitWidth), ElementsLayoutGroup(other.ElementsLayoutGroup),
      UnitCount(other.UnitCount), SnapEasingSpeed(other.SnapEasingSpeed), PositionThreshold(other.PositionThreshold),
      FreeSpinDeceleration(other.FreeSpinDeceleration), CustomSnapPosition(other.CustomSnapPosition) {}

void SnapScrollHorizontalBehaviour::Awake() {
    Engine::ScrollRect* scroll = SceneObject()->GetComponent<Engine::ScrollRect>();
    _targetScrollView = Engine::Ref<Engine::ScrollRect>(scroll);
    _scrollRectTransform = Engine::Ref<Engine::UIRect>(SceneObject()->GetComponent<Engine::UIRect>());
    _contentTransform = Engine::Ref<Engine::UIRect>(scroll != nullptr ? scroll->Content() : nullptr);
}

float SnapScrollHorizontalBehaviour::Spacing() const {
    const Engine::HorizontalOrVerticalLayoutGroup* group = ElementsLayoutGroup.Get();
    return group != nullptr ? group->Spacing() : 0.0F;
}

bool SnapScrollHorizontalBehaviour::IsScrollViewActive() const {
    const Engine::ScrollRect* scroll = _targetScrollView.Get();
    return scroll != nullptr && scroll->IsActiveAndEnabled();
}

void SnapScrollHorizontalBehaviour::SetScrollViewActive(bool value) {
    if (Engine::ScrollRect* scroll = _targetScrollView.Get()) scroll->SetEnabled(value);
}

float SnapScrollHorizontalBehaviour::SnapCentre() const {
    const Engine::UIRect* rect = _scrollRectTransform.Get();
    const float width = rect != nullptr ? rect->Rect().width : 0.0F;
    return width / 2.0F + static_cast<float>(CustomSnapPosition);
}

// Gives the content position that puts the middle of a unit on the snap centre. With a view 500
// wide, no custom shift, units of 100 and spacing 10, index 2 lies at 250 - 220 - 50 = -20.
float SnapScrollHorizontalBehaviour::PositionOf(int index) const {
    return SnapCentre() - (UnitWidth + Spacing()) * static_cast<float>(index) - UnitWidth * 0.5F;
}

// Solves PositionOf for the index. With the same sizes, x = -90 gives (250 + 90 - 50) / 110, about
// 2.64, so index 3. Positions beyond either end give the first or last unit.
int SnapScrollHorizontalBehaviour::NearestIndex(float x) const {
    return ClampIndex(RoundHalfEven((SnapCentre() - x - UnitWidth * 0.5F) / (UnitWidth + Spacing())), UnitCount);
}

float SnapScrollHorizontalBehaviour::ContentX() const {
    const Engine::UIRect* content = _contentTransform.Get();
    return content != nullptr ? content->AnchoredPosition().x : 0.0F;
}

void SnapScrollHorizontalBehaviour::SetContentX(float x) {
    Engine::UIRect* content = _contentTransform.Get();
    if (content == nullptr) return;
    Engine::Vector2 position = content->AnchoredPosition();
    position.x = x;
    content->SetAnchoredPosition(position);
}

// Replaces any callback still waiting from an earlier call. An empty function is accepted, as
// Update tests it before calling.
void SnapScrollHorizontalBehaviour::ScrollToTargetIndex(int index, std::function<void()> onScrollStopped) {
    _onScrollStopped = std::move(onScrollStopped);
    _state = State::ScrollToIndex;
    _targetIndex = ClampIndex(index, UnitCount);
}

void SnapScrollHorizontalBehaviour::SetTargetIndex(int index) { _targetIndex = ClampIndex(index, UnitCount); }

void SnapScrollHorizontalBehaviour::Notify() {
    if (_targetIndex == _prevTargetIndex) return;
    _prevTargetIndex = _targetIndex;
    OnSnapPositionChanged(_targetIndex);
}

void SnapScrollHorizontalBehaviour::Update() {
    if (_contentTransform.Get() == nullptr) return;
    const float x = ContentX();
    if (_state == State::Dragging) {
        const float dt = Engine::Time::DeltaTime();
        // A frame without time measures nothing (the speed would not be a number).
        if (dt > 0.0F) _lastDragSpeed = (_lastDragPosition - x) / dt;
        _lastDragPosition = x;
        return;
    }
    // Keeps the step within fixed bounds, so a stalled frame cannot throw the content far and a
    // frame without time still makes progress.
    const float dt = std::clamp(Engine::Time::DeltaTime(), _safeMinTimeDelta, _safeMaxTimeDelta);
    if (_state == State::ScrollToIndex) {
        const float target = PositionOf(_targetIndex);
        if (std::abs(x - target) <= PositionThreshold) {
            Notify();
        } else {
            SetContentX(Approach(x, target, SnapEasingSpeed * dt));
        }
    } else if (_state == State::FreeSpin) {
        _scrollSpeed = Approach(_scrollSpeed, 0.0F, FreeSpinDeceleration * dt);
        const float moved = x - _scrollSpeed * dt;
        SetContentX(moved);
        const Engine::UIRect* content = _contentTransform.Get();
        const float contentWidth = content != nullptr ? content->Rect().width : 0.0F;
        const float centre = SnapCentre();
        // The limits are the positions at which the last and the first unit sit on the snap
        // centre. Units of 100 with spacing 10 make five units 540 wide, so with a centre of 250
        // they are -240 and 200. Beyond them the speed drops to zero, which ends the spin.
        if (moved < centre - contentWidth + UnitWidth * 0.5F || moved > centre - UnitWidth * 0.5F) _scrollSpeed = 0.0F;
    }
    // Tested apart from the movement above, so a spin that has just become slow enough changes to
    // snapping in the same frame.
    if (_state == State::FreeSpin) {
        if (std::abs(_scrollSpeed) < _minSpeedToSnap) {
            _targetIndex = NearestIndex(ContentX());
            // A callback from an earlier ScrollToTargetIndex is dropped without being run, because
            // the target is now the unit nearest to where the spin ended.
            _onScrollStopped = nullptr;
            _state = State::ScrollToIndex;
            Notify();
        }
    } else if (_state == State::ScrollToIndex && _onScrollStopped) {
        // Taken out and cleared before the call, so it runs once, and a handler that calls
        // ScrollToTargetIndex can store a new callback that survives.
        const auto onScrollStopped = std::move(_onScrollStopped);
        _onScrollStopped = nullptr;
        onScrollStopped();
    }
}

void SnapScrollHorizontalBehaviour::OnBeginDrag(const Engine::PointerEventData&) {
    if (OnDragStarted) OnDragStarted();
    _state = State::Dragging;
    _lastDragSpeed = 0.0F;
    // Gives the first dragging frame a starting point to measure from, while the zeroed speed
    // keeps an earlier drag from leaking into this one.
    _lastDragPosition = ContentX();
}

void SnapScrollHorizontalBehaviour::OnEndDrag(const Engine::PointerEventData&) {
    _state = State::FreeSpin;
    // A first choice only: the spin goes on with the drag speed, and Update picks again where it
    // ends.
    _targetIndex = NearestIndex(ContentX());
    _scrollSpeed = _lastDragSpeed;
}

} // namespace Quarrowe::Common::UxLibrary

namespace Quarrowe::Common::UxLibrary {

RouletteInfiniteScrollBehaviour::RouletteInfiniteScrollBehaviour(const RouletteInfiniteScrollBehaviour& other)
    : Cloneable(other), OnDragStarted(other.OnDragStarted), UnitWidth(other.UnitWidth), UnitCount(other.UnitCount),
      Offset(other.Offset), SnapEasingSpeed(other.SnapEasingSpeed), Threshold(other.Threshold),
      InfiniteScrollSpeed(other.InfiniteScrollSpeed), Acceleration(other.Acceleration),
      FreeSpinDeceleration(other.FreeSpinDeceleration), BreakingSoftness(other.BreakingSoftness) {}

void RouletteInfiniteScrollBehaviour::Awake() {
    Engine::ScrollRect* scroll = SceneObject()->GetComponent<Engine::ScrollRect>();
    _targetScrollView = Engine::Ref<Engine::ScrollRect>(scroll);
    _targetTransform = Engine::Ref<Engine::UIRect>(scroll != nullptr ? scroll->Content() : nullptr);
}

float RouletteInfiniteScrollBehaviour::PositionOf(int index) const {
    return -UnitWidth * static_cast<float>(index) - Offset;
}

float RouletteInfiniteScrollBehaviour::ContentX() const {
    const Engine::UIRect* content = _targetTransform.Get();
    return content != nullptr ? content->LocalPosition().x : 0.0F;
}

void RouletteInfiniteScrollBehaviour::SetContentX(float x) {
    Engine::UIRect* content = _targetTransform.Get();
    if (content == nullptr) return;
    Engine::Vector3 position = content->LocalPosition();
    position.x = x;
    content->SetLocalPosition(position);
}

void RouletteInfiniteScrollBehaviour::SetScrollViewActive(bool value) {
    if (Engine::ScrollRect* scroll = _targetScrollView.Get()) scroll->SetEnabled(value);
}

// Clamps first, then maps a unit of any copy to its place in the first one. With 30 units in
// copies of 10, index 14 becomes 4, and 35 is clamped to 29 and becomes 9.
int RouletteInfiniteScrollBehaviour::ReduceIndex(int index) const {
    const int n = CopyUnits();
    const int clamped = ClampIndex(index, UnitCount);
    // Fewer than three laid-out units leave no copy to reduce into.
    return n != 0 ? clamped % n : clamped;
}

// Chooses which copy of the unit to scroll to: the middle one, or the one nearest to the content.
// With 30 units of width 100 and no Offset, index 4 also exists as 14 and 24, at -400, -1400 and
// -2400; content at -1250 selects 14. On a tie the lower index wins.
void RouletteInfiniteScrollBehaviour::SetTargetIndex(int index, bool scrollToClosest) {
    _targetIndex = ReduceIndex(index);
    const int n = CopyUnits();
    if (!scrollToClosest) {
        _scrollTargetIndex = n + _targetIndex;
        return;
    }
    const float x = ContentX();
    const int candidates[] = {_targetIndex, _targetIndex + UnitCount / 3, _targetIndex + (2 * UnitCount) / 3};
    _scrollTargetIndex = candidates[0];
    float nearest = std::abs(x - PositionOf(candidates[0]));
    for (int candidate : {candidates[1], candidates[2]}) {
        const float distance = std::abs(x - PositionOf(candidate));
        if (distance < nearest) {
            nearest = distance;
            _scrollTargetIndex = candidate;
        }
    }
}

void RouletteInfiniteScrollBehaviour::ScrollToTargetIndex(int index) {
    _state = State::ScrollToIndex;
    SetTargetIndex(index, true);
}

// Starts from rest and lets UpdateSpeed accelerate. The scroll rect is disabled here and the
// stopping code does not enable it again, so a caller that wants dragging back uses
// SetScrollViewActive.
void RouletteInfiniteScrollBehaviour::StartInfiniteScrolling() {
    _state = State::InfiniteScrolling;
    SetScrollViewActive(false);
    _scrollSpeed = 0.0F;
    _stopScrollAt = std::numeric_limits<float>::max();
}

// Aims beside the unit and not at its exact position: for a unit at -1400 with width 100, a
// fraction of 0.35 stops at -1435 or -1365. The final snap then eases over the rest. The distance
// is taken last because it depends on _stopScrollAt, and StateStep compares against it.
void RouletteInfiniteScrollBehaviour::StopInfiniteScrollingAtTargetIndex(int index,
                                                                         std::function<void()> onScrollStopped) {
    _targetIndex = ReduceIndex(index);
    _scrollTargetIndex = CopyUnits() + _targetIndex;
    _onScrollStopped = std::move(onScrollStopped);
    const float base = PositionOf(_scrollTargetIndex);
    const float fraction = Engine::Random::Range(0.4F, 0.3F);
    const bool before = Engine::Random::value() > 0.5F;
    _stopScrollAt = before ? base - UnitWidth * fraction : base + UnitWidth * fraction;
    _state = State::StopRequested;
    _lastDistanceToStop = DistanceToStop();
}

// Jumps without easing. Entering Stopping at zero speed makes the next Update run a waiting
// callback and change over to ScrollToIndex.
void RouletteInfiniteScrollBehaviour::SnapToCurrentTarget() {
    _scrollSpeed = 0.0F;
    SetContentX(PositionOf(_targetIndex));
    _state = State::Stopping;
}

// Measures how far the content must still travel left. Once past the point, the next copy is the
// goal: with a copy length of 1000 and a stop at -1435, the distance is 35 at -1400 but 995 at
// -1440. StateStep recognises the passing by this jump.
float RouletteInfiniteScrollBehaviour::DistanceToStop() const {
    float distance = ContentX() - _stopScrollAt;
    if (distance <= 0.0F) distance += CopyLength();
    return distance;
}

void RouletteInfiniteScrollBehaviour::Notify() {
    if (_targetIndex == _prevTargetIndex) return;
    _prevTargetIndex = _targetIndex;
    const int n = CopyUnits();
    // Listeners receive the index within one copy, not the position in the repeated list.
    OnSnapPositionChanged(n != 0 ? _targetIndex % n : _targetIndex);
}

void RouletteInfiniteScrollBehaviour::SnapStep(float dt) {
    const int n = CopyUnits();
    const float copy = CopyLength();
    // The copies look alike: moving the content by one copy does not change the picture.
    if (_scrollTargetIndex < n) {
        SetContentX(ContentX() - copy);
        _scrollTargetIndex += n;
    } else if (_scrollTargetIndex >= (2 * UnitCount) / 3 && n != 0) {
        SetContentX(ContentX() + copy);
        _scrollTargetIndex = n + _scrollTargetIndex % n;
    }
    const float x = ContentX();
    const float target = PositionOf(_scrollTargetIndex);
    if (std::abs(x - target) <= Threshold) {
        Notify();
    } else {
        SetContentX(Approach(x, target, SnapEasingSpeed * dt));
    }
}

void RouletteInfiniteScrollBehaviour::UpdateSpeed(float dt) {
    switch (_state) {
    case State::InfiniteScrolling:
    case State::StopRequested:
        _scrollSpeed = Approach(_scrollSpeed, std::abs(InfiniteScrollSpeed), Acceleration * dt);
        break;
    case State::FreeSpin: _scrollSpeed = Approach(_scrollSpeed, 0.0F, FreeSpinDeceleration * dt); break;
    case State::Stopping: {
        const float distance = DistanceToStop();
        // Passed the stop point, or standing on it: no distance left to brake over.
        if (distance > _lastDistanceToStop || distance <= 0.0F) {
            _scrollSpeed = 0.0F;
            break;
        }
        // A speed v reaches zero over a distance d with the constant deceleration v * v / (2 * d):
        // 1000 over 1000 needs 500 per second. It is worked out anew each frame, and a positive
        // BreakingSoftness increases it.
        _scrollSpeed -= _scrollSpeed * _scrollSpeed / (2.0F * distance) * (1.0F + BreakingSoftness) * dt;
        // The braking shrinks with the square of the speed, so without this cut-off the content
        // would creep on for a long time.
        if (_scrollSpeed <= Threshold) _scrollSpeed = 0.0F;
        break;
    }
    default: break;
    }
}

// Moves the content and keeps it in the middle copy. With a copy length of 1000, p = -2010 becomes
// -1010 and p = -990 becomes -1990. One copy is corrected per call, so a single step must stay
// shorter than that; the capped frame time in Update helps to limit it.
void RouletteInfiniteScrollBehaviour::SpinStep(float dt) {
    UpdateSpeed(dt);
    const float copy = CopyLength();
    float p = ContentX() - _scrollSpeed * dt + Offset;
    if (p >= -copy) p -= copy;
    if (p <= -2.0F * copy) p += copy;
    SetContentX(p - Offset);
}

// Keeps both forms of the result: with units of 100, copies of 10 and no Offset, content at -1260
// gives 13 as the scroll target and 3 as the unit itself.
void RouletteInfiniteScrollBehaviour::PickNearestIndex() {
    const int k = std::abs(RoundHalfEven((-ContentX() - Offset) / UnitWidth));
    _scrollTargetIndex = ClampIndex(k, UnitCount);
    const int n = CopyUnits();
    _targetIndex = n != 0 ? _scrollTargetIndex % n : _scrollTargetIndex;
}

void RouletteInfiniteScrollBehaviour::StateStep() {
    switch (_state) {
    case State::StopRequested:
        // The spin keeps its speed until the stop point has been passed once; only then does
        // braking begin, with about a whole copy to slow down over. The fall-through handles
        // content already at rest in the same frame.
        if (DistanceToStop() <= _lastDistanceToStop) break;
        _state = State::Stopping;
        [[fallthrough]];
    case State::Stopping:
        if (_scrollSpeed <= 0.0F) {
            if (_onScrollStopped) {
                const auto onScrollStopped = std::move(_onScrollStopped);
                _onScrollStopped = nullptr;
                onScrollStopped();
            }
            _state = State::ScrollToIndex;
            // The content may have stopped nearer to another copy of the target, so the closest
            // one is chosen to avoid a long slide back.
            SetTargetIndex(_targetIndex, true);
        }
        break;
    case State::FreeSpin:
        if (std::abs(_scrollSpeed) < _minSpeedToSnap) {
            PickNearestIndex();
            _state = State::ScrollToIndex;
            SetTargetIndex(_targetIndex, true);
        }
        break;
    default: break;
    }
}

void RouletteInfiniteScrollBehaviour::Update() {
    if (_targetTransform.Get() == nullptr) return;
    if (_state == State::Dragging) {
        const float dt = Engine::Time::DeltaTime();
        const float x = ContentX();
        // A frame without time measures nothing (the speed would not be a number).
        if (dt > 0.0F) _lastDragSpeed = (_lastDragPosition - x) / dt;
        _lastDragPosition = x;
        return;
    }
    // Limits the movement after a stalled frame; a frame without time moves nothing.
    const float dt = std::min(Engine::Time::DeltaTime(), _safeMaxTimeDelta);
    if (_state == State::ScrollToIndex) {
        SnapStep(dt);
    } else {
        SpinStep(dt);
    }
    StateStep();
    // Must follow StateStep, which compares the new distance with that of the frame before; saving
    // it earlier would hide the jump that marks the passing of the stop point.
    if (_state != State::ScrollToIndex) _lastDistanceToStop = DistanceToStop();
}

void RouletteInfiniteScrollBehaviour::OnBeginDrag(const Engine::PointerEventData&) {
    if (OnDragStarted) OnDragStarted();
    _state = State::Dragging;
    _lastDragSpeed = 0.0F;
    _lastDragPosition = ContentX();
}

void RouletteInfiniteScrollBehaviour::OnEndDrag(const Engine::PointerEventData&) {
    _state = State::FreeSpin;
    // Updates the target at release, while the spin goes on with the last drag speed; StateStep
    // picks once more when it has slowed down.
    PickNearestIndex();
    _scrollSpeed = _lastDragSpeed;
}

} // namespace Quarrowe::Common::UxLibrary
