#pragma once
// The animated pointing hand: taps ("Tap") or drags ("Drag") over a target. On a UI target it
// follows the element every frame and hides while the element is inactive; when the element
// goes, it waits, hidden, for an element of the same name to be created or renamed. On a world
// marker the marker system carries it. It goes away only through Hide (the channel's HideHand,
// a tap on its button when so set), which hands it back to whoever showed it.
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Tutorial/Events/TutorialEventRecords.h"

namespace Engine {
class SkeletonGraphic;
class UIRect;
}

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Tutorial {

struct TutorialHandEvent {
    std::string ElementName;
    bool IsMarker = false;
    std::string AnimationName;
    bool IsMirrored = false;
    float Scale = 0.0F;
    float Rotation = 0.0F;
    float OffsetX = 0.0F;
    float OffsetY = 0.0F;
    float TargetX = 0.0F;
    float TargetY = 0.0F;
};

class TutorialHand final
    : public Engine::Cloneable<TutorialHand, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* TapAnimation = "Tap";
    static constexpr const char* DragAnimation = "Drag";

    TutorialHand() = default;
    TutorialHand(const TutorialHand& other);

    Engine::Ref<Engine::UIRect> MainHolder;
    Engine::Ref<Engine::UIRect> MovementHolder;
    Engine::Ref<Engine::UIRect> ScaleRotateHolder;
    Engine::Ref<Engine::SkeletonGraphic> HandSkeleton;
    Engine::Ease DragEasingType = Engine::Ease::InOutCubic;
    float DragStartTweenDelay = 0.1F;
    float DragEndTweenDelay = 0.2F;

    void Init(const TutorialHandEvent& handEvent, std::function<void()> onHideCallback);
    void FollowUI(Engine::Transform* transform);
    void SetHandVisible(bool visible);
    void WaitForElementSpawn();
    void Hide();

    bool IsVisible() const noexcept { return _isVisible; }
    bool IsWaitingForElementSpawn() const noexcept { return _waitingForElementSpawn; }
    const TutorialHandEvent& Event() const noexcept { return _event; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "TutorialHand"; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnDragAnimationComplete();
    void OnVisualElementCreated(const VisualElementCreatedEvent& evt);
    void OnVisualElementRenamed(const VisualElementRenamedEvent& evt);
    void OnElementAppeared(TutorialElement* element);
    void StopWaiting() noexcept;
    void UnsubscribeDrag() noexcept;

    float _dragAnimDuration = 0.0F;
    TutorialHandEvent _event;
    std::function<void()> _onHideCallback;
    bool _followUI = false;
    bool _waitingForElementSpawn = false;
    bool _isVisible = false;
    Engine::Ref<Engine::Transform> _followedUITransform;
    bool _hideSubscribed = false;
    bool _dragSubscribed = false;
};

} // namespace Game::Presentation::Tutorial
