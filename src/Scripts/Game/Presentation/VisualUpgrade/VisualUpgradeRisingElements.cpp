/*
 * Moves one part in local space between StartingPoint and its parent's origin. Init comes first:
 * it clears old tweens, places the part and stores the callback that Hide reports to. Show leads
 * to Rise, and a rise goes straight on into Hide when HidesOnShow says so.
 */
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeRisingElements.h"

#include "Engine/Random.h"
#include "Engine/Tween/TransformTweens.h"
#include "System/Exception.h"

namespace Game::Presentation::VisualUpgrade {

namespace {

Engine::Transform* Checked(const Engine::Ref<Engine::Transform>& part) {
    // An element without its part throws here, before Init has moved anything or stored the
    // callback.
    if (!part) throw System::NullReferenceException();
    return part.Get();
}

} // namespace

// Kills the part's tweens and puts it at its starting point.
void VisualUpgradeRisingElement::Init(VisualUpgradeHideCallback onHide) {
    Engine::Transform* transform = Checked(Part());
    Engine::Tweens::Kill(transform);
    transform->SetLocalPosition(StartingPoint);
    _onHideCallback = std::move(onHide);
}

void VisualUpgradeRisingElement::Rise(float delay) {
    Engine::TransformTweens::LocalMove(Checked(Part()), Engine::Vector3::zero, ShowAnimTime)
        .SetDelay(delay)
        .SetEase(ShowEasingType)
        .OnComplete([this] {
            // Asked when the rise ends, not when it begins, so the flag's value at that moment
            // decides.
            if (HidesOnShow()) Hide();
        });
}

void VisualUpgradeRisingElement::Hide() {
    Engine::Transform* transform = Checked(Part());
    const float delay = HideDelay();
    // Stops a rise that is still waiting or running, which would otherwise move the part along
    // with the sink. The sink then starts from wherever the part stands.
    Engine::Tweens::Kill(transform);
    Engine::TransformTweens::LocalMove(transform, StartingPoint, HideAnimTime)
        .SetDelay(delay)
        .SetEase(HideEasingType)
        .OnComplete([this] { Call(_onHideCallback, this); });
}

void VisualUpgradeScaffoldingBehaviour::Init(VisualUpgradeHideCallback onHide, bool hideOnShow) {
    _hideOnShow = hideOnShow;
    Init(std::move(onHide));
}

void VisualUpgradeFenceBehaviour::Init(VisualUpgradeHideCallback onHide, bool hideOnShow) {
    _usedRandomDelay = 0.0F;
    _hideOnShow = hideOnShow;
    // The qualified call matters: a plain Init(onHide) would pick the fence's own override and set
    // the random wait back to RandomDelay.
    VisualUpgradeRisingElement::Init(std::move(onHide));
}

void VisualUpgradeFenceBehaviour::Init(VisualUpgradeHideCallback onHide) {
    _usedRandomDelay = RandomDelay;
    VisualUpgradeRisingElement::Init(std::move(onHide));
}

// A draw of 0.4 with a used delay of 0.5 waits 0.2 seconds. HideDelay draws anew, so pieces that
// rose in one order may sink in another.
void VisualUpgradeFenceBehaviour::Show() { Rise(Engine::Random::value() * _usedRandomDelay); }

float VisualUpgradeFenceBehaviour::HideDelay() { return Engine::Random::value() * _usedRandomDelay; }

} // namespace Game::Presentation::VisualUpgrade
