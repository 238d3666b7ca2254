#pragma once
// The cut-out of the focus overlay: the part of the dark screen left uncovered around one element.
// Shown, it starts larger by a fifth of the screen width and shrinks linearly to the element's
// size (plus the size offset) over the given duration, then frames the element every frame; a
// fade widens it a little and ends with the mask hidden.
#include <memory>

#include "Engine/Camera.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"

namespace Engine {
class Image;
class Sprite;
class UIRect;
}

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Tutorial {

class TutorialMaskBehaviour final
    : public Engine::Cloneable<TutorialMaskBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr float AnimationSizeOffsetScreenWidthPercentage = 0.2F;
    static constexpr float AnimationFadeOutSizeOffsetScreenWidthPercentage = 0.02F;

    TutorialMaskBehaviour() = default;
    TutorialMaskBehaviour(const TutorialMaskBehaviour&) = default;

    std::shared_ptr<const Engine::Sprite> _rectangularSprite;
    std::shared_ptr<const Engine::Sprite> _circularSprite;
    Engine::Ref<Engine::UIRect> _visibleUIRect;
    Engine::Ref<Engine::Image> _image;

    void Init(Engine::Transform* target, float duration, const Engine::Vector2& sizeOffset, bool circular);
    // Ignored while a fade runs.
    void DeInit(float duration);
    void DeInitImmediate();
    void UpdateMaskArea();
    Engine::Vector2 GetSize(float width, float height);

    bool IsFadingOut() const noexcept { return _isFadingOut; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "TutorialMaskBehaviour"; }

protected:
    // After the other updates, so the element has moved for this frame.
    void LateUpdate() override { UpdateMaskArea(); }

private:
    Engine::Ref<Engine::Transform> _highlightTransform;
    Engine::Ref<Engine::Camera> _activeCamera;
    Engine::Vector2 _sizeOffset;
    bool _isFadingOut = false;
    float _animateDurationLeft = 0.0F;
    float _animateDuration = 0.0F;
    float _animationSizeOffset = 0.0F;
};

} // namespace Game::Presentation::Tutorial
