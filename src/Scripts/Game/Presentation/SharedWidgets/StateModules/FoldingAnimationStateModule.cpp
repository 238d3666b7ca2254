/*
 * Starts tweens when a UI state is entered and completes them when it is left, for a folding card
 * and for a simple scale-up. The card chains its steps through completion callbacks, each of which
 * creates the next tween. One template builds the size and scale tweens alike, with the caller
 * supplying how the value is read and written.
 */
#include "Scripts/Game/Presentation/SharedWidgets/StateModules/FoldingAnimationStateModule.h"

#include <memory>

#include "Engine/SceneObject.h"

namespace Game::Presentation::StateModules {

namespace {

// Does not clamp t: an ease such as OutBack passes 1 for a while, and the value overshoots with
// it. From 100 to 200, t = 1.1 gives 210.
Engine::Vector2 Lerp(const Engine::Vector2& from, const Engine::Vector2& to, float t) {
    return Engine::Vector2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
}
Engine::Vector3 Lerp(const Engine::Vector3& from, const Engine::Vector3& to, float t) {
    return Engine::Vector3(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t);
}

// A tween of a value of the rect from where it is at the first step to `to`; t runs from 0 to 1.
template <class TValue, class TGet, class TSet>
Engine::Tween RectTween(Engine::UIRect* rect, TValue to, float duration, Engine::Ease ease, TGet get, TSet set) {
    // Shared pointers, because the tween's callbacks outlive this call and have to see the same
    // start value and progress.
    auto from = std::make_shared<TValue>(get(*rect));
    auto progress = std::make_shared<float>(0.0F);
    Engine::Ref<Engine::UIRect> target(rect);
    return Engine::Tweens::To([progress] { return *progress; },
                              [progress, from, to, target, set](float t) {
                                  *progress = t;
                                  if (target) set(*target.Get(), Lerp(*from, to, t));
                              },
                              1.0F, duration)
        .OnStart([from, target, get] {
            // Read again when the tween begins, since the rect may have changed between the
            // tween's creation and its start, for instance during a delay.
            if (target) *from = get(*target.Get());
        })
        .SetEase(ease)
        .SetTarget(rect);
}

} // namespace

Engine::Tween FoldingAnimationStateModule::SizeTween() {
    Engine::UIRect* main = _mainHolderRT.Get();
    if (main == nullptr) return {};
    return RectTween(
               main, _finalSize, _animationTime, _animationEase,
               [](const Engine::UIRect& rect) { return rect.SizeDelta(); },
               [](Engine::UIRect& rect, const Engine::Vector2& size) { rect.SetSizeDelta(size); })
        .SetLink(main->SceneObject());
}

Engine::Tween FoldingAnimationStateModule::ScaleTween() {
    Engine::UIRect* secondary = _secondaryHolderRT.Get();
    if (secondary == nullptr) return {};
    Engine::Tween tween = RectTween(
        secondary, _secondaryFinalScale, _secondaryAnimationTime, _secondaryAnimationEase,
        [](const Engine::UIRect& rect) { return rect.LocalScale(); },
        [](Engine::UIRect& rect, const Engine::Vector3& scale) { rect.SetLocalScale(scale); });
    // Linked to the main holder rather than to the rect it scales, so both of the card's tweens
    // are tied to the same object.
    if (Engine::UIRect* main = _mainHolderRT.Get()) tween.SetLink(main->SceneObject());
    return tween;
}

void FoldingAnimationStateModule::SetLayoutActive(bool active) {
    Quarrowe::Common::UxLibrary::BaseUXLibLayout* layout = _layout.Get();
    if (layout == nullptr) return;
    layout->SceneObject()->SetActive(active);
    // Align follows the switch, so it works with the new active state.
    layout->Align();
}

void FoldingAnimationStateModule::Enter() {
    // The callbacks hold a reference they can test, not a bare this, because a tween may complete
    // after the module is gone.
    Engine::Ref<FoldingAnimationStateModule> self(this);
    if (_isExpandAnimation) {
        // Folding leaves this holder inactive, so it has to be switched on again for its scaling
        // to be seen.
        if (Engine::UIRect* secondary = _secondaryHolderRT.Get()) secondary->SceneObject()->SetActive(true);
        _mainTween = SizeTween();
        _mainTween.OnComplete([self] {
            if (!self) return;
            self->_secondaryTween = self->ScaleTween();
            self->_secondaryTween.OnComplete([self] {
                if (self) self->SetLayoutActive(true);
            });
        });
        return;
    }
    _secondaryTween = ScaleTween();
    _secondaryTween.OnComplete([self] {
        if (!self) return;
        self->_mainTween = self->SizeTween();
        // The layout goes off as the size tween starts, while the secondary holder stays active
        // until that tween has completed.
        self->SetLayoutActive(false);
        self->_mainTween.OnComplete([self] {
            if (!self) return;
            if (Engine::UIRect* secondary = self->_secondaryHolderRT.Get()) secondary->SceneObject()->SetActive(false);
        });
    });
}

void FoldingAnimationStateModule::Exit() {
    // False leaves the completion callbacks out. With them, completing the first step here would
    // start the second one after the state had been left.
    _secondaryTween.Complete(false);
    _mainTween.Complete(false);
}

void ScaleUpFromScratchStateModule::Enter() {
    Engine::UIRect* target = _targetRT.Get();
    if (target == nullptr) return;
    // Set at once, ahead of the delay, so the target does not stand at its old scale while
    // waiting; the tween then starts from 0.
    target->SetLocalScale(Engine::Vector3(0.0F, 0.0F, 0.0F));
    _tween = RectTween(
                 target, Engine::Vector3(1.0F, 1.0F, 1.0F), _animationTime, _animationEase,
                 [](const Engine::UIRect& rect) { return rect.LocalScale(); },
                 [](Engine::UIRect& rect, const Engine::Vector3& scale) { rect.SetLocalScale(scale); })
                 .SetDelay(_animationDelay);
}

void ScaleUpFromScratchStateModule::Exit() { _tween.Complete(false); }

} // namespace Game::Presentation::StateModules
