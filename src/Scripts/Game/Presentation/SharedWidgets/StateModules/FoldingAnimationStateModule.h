#pragma once
// A UI state module that folds or unfolds a card: expanding grows the main holder to its final
// size, then scales the secondary holder up and lays the layout out; folding runs the same two
// steps the other way round and hides the secondary holder at the end. Leaving the state in the
// middle sets the running tween's final value and runs none of the steps that would follow it.
#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/BaseUXLibUIStateModule.h"

namespace Game::Presentation::StateModules {

class FoldingAnimationStateModule
    : public Engine::Cloneable<FoldingAnimationStateModule, Quarrowe::Common::UxLibrary::BaseUXLibUIStateModule> {
public:
    // Set on the template.
    bool _isExpandAnimation = false;
    Engine::Ref<Engine::UIRect> _mainHolderRT;
    float _animationTime = 0.2F;
    Engine::Ease _animationEase = Engine::Ease::OutCubic;
    Engine::Vector2 _finalSize;
    Engine::Ref<Engine::UIRect> _secondaryHolderRT;
    float _secondaryAnimationTime = 0.2F;
    Engine::Ease _secondaryAnimationEase = Engine::Ease::OutCubic;
    Engine::Vector3 _secondaryFinalScale{1.0F, 1.0F, 1.0F};
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _layout;

    void Enter() override;
    void Exit() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_mainHolderRT);
        map(_secondaryHolderRT);
        map(_layout);
    }

private:
    Engine::Tween SizeTween();
    Engine::Tween ScaleTween();
    void SetLayoutActive(bool active);

    Engine::Tween _mainTween;
    Engine::Tween _secondaryTween;
};

// Scales its target up from nothing after a delay each time its state is entered.
class ScaleUpFromScratchStateModule
    : public Engine::Cloneable<ScaleUpFromScratchStateModule, Quarrowe::Common::UxLibrary::BaseUXLibUIStateModule> {
public:
    Engine::Ref<Engine::UIRect> _targetRT;
    float _animationTime = 0.2F;
    Engine::Ease _animationEase = Engine::Ease::OutBack;
    float _animationDelay = 0.0F;

    void Enter() override;
    void Exit() override;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_targetRT); }

private:
    Engine::Tween _tween;
};

} // namespace Game::Presentation::StateModules
