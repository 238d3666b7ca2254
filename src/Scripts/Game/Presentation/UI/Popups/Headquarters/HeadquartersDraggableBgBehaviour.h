#pragma once
// The headquarters popup's background: a horizontal drag across SwipeScreenRatio of the screen's
// width runs the swipe-left or swipe-right callback (none is set by the popup), and a press and
// release over a building marker that lies under it in the same pointer cast reach that marker as
// its tap, so the background never swallows a marker's tap.
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEvents.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"

namespace Game::Presentation::UI::Popups {

class HeadquartersDraggableBgBehaviour final : public Engine::Cloneable<HeadquartersDraggableBgBehaviour>,
                                               public Engine::IDragHandler,
                                               public Engine::IBeginDragHandler,
                                               public Engine::IPointerDownHandler,
                                               public Engine::IPointerUpHandler {
public:
    static constexpr float MinSwipeScreenRatio = 0.05F;
    static constexpr float MaxSwipeScreenRatio = 0.9F;

    HeadquartersDraggableBgBehaviour() = default;
    HeadquartersDraggableBgBehaviour(const HeadquartersDraggableBgBehaviour& other)
        : Cloneable(other), _swipeScreenRatio(other._swipeScreenRatio) {}

    // Template setting, kept within [MinSwipeScreenRatio, MaxSwipeScreenRatio].
    float SwipeScreenRatio() const noexcept { return _swipeScreenRatio; }
    void SetSwipeScreenRatio(float value);

    // Either callback may be empty.
    void Init(std::function<void()> swipeLeftCallback, std::function<void()> swipeRightCallback);
    void ResetPosition(float positionX);

    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    // The smallest and largest pointer x of the current drag.
    float MinPositionX() const noexcept { return _minPositionX; }
    float MaxPositionX() const noexcept { return _maxPositionX; }

    std::string TypeName() const override { return "HeadquartersDraggableBgBehaviour"; }

private:
    float _swipeScreenRatio = 0.2F;
    std::function<void()> _swipeLeftCallback;
    std::function<void()> _swipeRightCallback;
    float _minPositionX = 0.0F;
    float _maxPositionX = 0.0F;
    Engine::Ref<Markers::MarkerBase<>> _lastPressedMarker;
};

} // namespace Game::Presentation::UI::Popups
