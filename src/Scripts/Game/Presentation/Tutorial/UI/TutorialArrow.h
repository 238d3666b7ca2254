#pragma once
// The tutorial's pointing arrow. On the canvas it sits under its target; targeted at a world
// point it puts itself on that point's screen position every frame. It can also play a looping
// drag gesture between two targets, whose ends are taken once, when the gesture starts.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Animator;
class Image;
class TrailRenderer;
class Transform;
class UIRect;
}

namespace Game::Presentation::Tutorial {

class TutorialArrow final : public Engine::Cloneable<TutorialArrow> {
public:
    static constexpr float DragPauseSeconds = 0.7F;

    TutorialArrow() = default;
    // A copy keeps the trail it was given; it takes its own parts and runs no gesture.
    TutorialArrow(const TutorialArrow& other) : Engine::Cloneable<TutorialArrow>(other), _trail(other._trail) {}

    void Set3DTarget(const Engine::Vector3& worldPosition, const Engine::Vector3& screenOffset);
    // The screen position of the transform's centre.
    static Engine::Vector3 GetPositionOfObject(const Engine::Transform* transform);
    void DragFromTo(Engine::Transform* start, const Engine::Vector3& startOffset, Engine::Transform* end,
                    const Engine::Vector3& endOffset, float duration);
    void Hide();

    void SetTrail(Engine::TrailRenderer* trail);
    bool Is3DTargeted() const noexcept { return _is3DTargeted; }
    bool IsDragging() const noexcept { return _dragDropSequence.IsActive(); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "TutorialArrow"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdatePosition();
    void StartDragCycle();
    void DragToEnd();
    void DragPauseAtEnd();

    Engine::Ref<Engine::UIRect> _uiRect;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::TrailRenderer> _trail;
    // The step of the drag gesture that runs now; killing it ends the gesture.
    Engine::Tween _dragDropSequence;
    bool _is3DTargeted = false;
    Engine::Vector3 _worldPosition;
    Engine::Vector3 _screenOffset;
    Engine::Vector3 _dragStart;
    Engine::Vector3 _dragEnd;
    float _dragDuration = 0.0F;
};

} // namespace Game::Presentation::Tutorial
