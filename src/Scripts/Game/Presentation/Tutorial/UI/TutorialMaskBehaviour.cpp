/*
 * Places and sizes the cut-out around a target on each late update. Init stores the target and the
 * animation values, and UpdateMaskArea measures the target on screen and passes the result through
 * GetSize, which adds the opening animation. DeInit switches UpdateMaskArea to the fade, which no
 * longer reads the target and ends in DeInitImmediate. Opening and fade share the same timer and
 * size fields, so starting one replaces the other.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialMaskBehaviour.h"

#include "Engine/Math/Bounds.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/UI/Utils/RenderUtils.h"
#include "Scripts/Utils/CameraUtils.h"
#include "Scripts/Utils/UIRectExtensions.h"

namespace Game::Presentation::Tutorial {

void TutorialMaskBehaviour::Init(Engine::Transform* target, float duration, const Engine::Vector2& sizeOffset,
                                 bool circular) {
    _highlightTransform = Engine::Ref<Engine::Transform>(target);
    _sizeOffset = sizeOffset;
    _animateDurationLeft = duration;
    _animateDuration = duration;
    // On a screen 1000 wide the opening starts 200 larger on each axis.
    _animationSizeOffset = AnimationSizeOffsetScreenWidthPercentage * static_cast<float>(Engine::Screen::Width());
    if (Engine::Image* image = _image.Get()) image->SetSprite(circular ? _circularSprite : _rectangularSprite);
    // Cancels a running fade, and must come before UpdateMaskArea, which would otherwise carry on
    // with the fade.
    _isFadingOut = false;
    // Measured before the object is activated, so the mask does not show up with its previous
    // area.
    UpdateMaskArea();
    SceneObject()->SetActive(true);
}

void TutorialMaskBehaviour::DeInit(float duration) {
    // The flag stays set after the fade has ended and only Init clears it, so further calls have
    // no effect until the mask is shown again.
    if (_isFadingOut) return;
    _animateDurationLeft = duration;
    _animateDuration = duration;
    _isFadingOut = true;
    _animationSizeOffset =
        AnimationFadeOutSizeOffsetScreenWidthPercentage * static_cast<float>(Engine::Screen::Width());
}

void TutorialMaskBehaviour::DeInitImmediate() {
    if (Engine::UIRect* cutOut = _visibleUIRect.Get()) {
        cutOut->SetPosition(::Utils::CameraUtils::ScreenSpaceCenter());
        cutOut->SetSizeDelta(Engine::Vector2(0.0F, 0.0F));
    }
    SceneObject()->SetActive(false);
}

void TutorialMaskBehaviour::UpdateMaskArea() {
    Engine::UIRect* cutOut = _visibleUIRect.Get();
    if (_isFadingOut) {
        // A duration of zero skips the animation and hides the mask on the next update.
        if (_animateDurationLeft > 0.0F) {
            _animateDurationLeft -= Engine::Time::DeltaTime();
            if (_animateDurationLeft > 0.0F) {
                if (cutOut != nullptr) {
                    const float grow = _animateDurationLeft / _animateDuration * _animationSizeOffset;
                    cutOut->SetSizeDelta(cutOut->SizeDelta() + Engine::Vector2(grow, grow));
                }
                return;
            }
        }
        DeInitImmediate();
        return;
    }
    Engine::Transform* target = _highlightTransform.Get();
    // With the target gone the cut-out stays where it last was, until Init or DeInit is called.
    if (target == nullptr || cutOut == nullptr) return;
    float width = 0.0F;
    float height = 0.0F;
    Engine::Vector3 center;
    if (const auto* ui = dynamic_cast<const Engine::UIRect*>(target)) {
        const Engine::Rect rect = ::Utils::UIRectExtensions::GetObjectRectOnScreen(ui);
        width = rect.width;
        height = rect.height;
        center = Engine::Vector3(rect.x + rect.width / 2.0F, rect.y + rect.height / 2.0F, 0.0F);
    } else {
        // Takes the main camera of the moment and falls back on the last one found when there is
        // none.
        if (Engine::Camera* main = Engine::Camera::Main()) _activeCamera = Engine::Ref<Engine::Camera>(main);
        const Engine::Camera* camera = _activeCamera.Get();
        if (camera == nullptr) return;
        const Engine::Bounds bounds = RenderUtils::GetTransformCombinedWorldBounds(target, true);
        const Engine::Vector3 c = bounds.Center();
        const Engine::Vector3 e = bounds.Extents();
        // Four corners of the bounds stand for the screen edges: a left, b right, cc top and d
        // bottom. This relies on a view in which a falls left of b and cc above d. With a.x 300,
        // b.x 500, cc.y 400 and d.y 250 the area is 200 by 150, centred on (400, 325).
        const Engine::Vector3 a = camera->WorldToScreenPoint(c + Engine::Vector3(e.x, e.y, e.z));
        const Engine::Vector3 b = camera->WorldToScreenPoint(c + Engine::Vector3(-e.x, e.y, -e.z));
        const Engine::Vector3 cc = camera->WorldToScreenPoint(c + Engine::Vector3(e.x, e.y, -e.z));
        const Engine::Vector3 d = camera->WorldToScreenPoint(c + Engine::Vector3(-e.x, -e.y, e.z));
        width = b.x - a.x;
        height = cc.y - d.y;
        center = Engine::Vector3(a.x + width / 2.0F, cc.y - height / 2.0F, 0.0F);
    }
    cutOut->SetPosition(center);
    cutOut->SetSizeDelta(GetSize(width, height));
}

// Also advances the opening timer, so it must run once a frame; an extra call would shorten the
// animation.
Engine::Vector2 TutorialMaskBehaviour::GetSize(float width, float height) {
    Engine::Vector2 size(width + _sizeOffset.x, height + _sizeOffset.y);
    if (_animateDurationLeft > 0.0F) {
        _animateDurationLeft -= Engine::Time::DeltaTime();
        // Tested again after the subtraction, so the last step cannot shrink the area below its
        // final size. With 0.01 left and a frame of 0.016 the growth is skipped. It also keeps the
        // division below from meeting a zero duration.
        if (_animateDurationLeft > 0.0F) {
            const float grow = _animateDurationLeft / _animateDuration * _animationSizeOffset;
            size = size + Engine::Vector2(grow, grow);
        }
    }
    // A cut-out scaled to nothing on an axis keeps the screen size on that axis.
    if (const Engine::UIRect* cutOut = _visibleUIRect.Get()) {
        // The size is in screen units while the rect's own size is scaled when drawn: 200 on
        // screen at scale 2 needs 100.
        const Engine::Vector3 scale = cutOut->LossyScale();
        if (scale.x != 0.0F) size.x /= scale.x;
        if (scale.y != 0.0F) size.y /= scale.y;
    }
    return size;
}

void TutorialMaskBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_visibleUIRect);
    map(_image);
}

} // namespace Game::Presentation::Tutorial
